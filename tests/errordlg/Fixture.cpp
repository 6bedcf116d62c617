// The library is loaded, attached and released through its real entry
// points; a statement hook traces every statement and can make one fail.

#include "tests/errordlg/Fixture.h"

#include <QSet>

#include "shell/RComissoesCompra.h"

#include "report/Report.h"
#include "tests/support/Pdf.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPrinter>
#include <QRegularExpression>

#include <stdexcept>

// The hook is installed before the host connection opens and the library loads, so their
// statements are traced as well. Attach clears the trace afterwards.
Library::Library(bool attach) {
  hook_ = db::Engine::Instance().AddStatementHook([this](const QString& sql) {
    trace << sql;
    // Counts down only on statements containing the fragment, in any letter case. With FailOn(f,
    // m, 2), the first match passes and the second throws db::Error(m). Once the countdown is
    // zero, later matches pass.
    if (failCountdown_ > 0 && sql.contains(failFragment_, Qt::CaseInsensitive) && --failCountdown_ == 0)
      throw db::Error(failMessage_);
  });
  host.SetSessionName(QStringLiteral("Default"));
  host.SetDatabaseName(QStringLiteral("HostDatabase"));
  host.SetDriverName(QStringLiteral("ORACLE"));
  host.SetLoginPrompt(false);
  // Copies the server's connection parameters, so the host connection reaches the same in-memory
  // server.
  host.Params() = server.Params();
  host.Open();
  biblioteca::Load();
  if (attach) Attach();
}

// The library's exit and unload run before the hook is removed, so their statements are still
// traced.
Library::~Library() {
  biblioteca::LibExit();
  biblioteca::Unload();
  db::Engine::Instance().RemoveStatementHook(hook_);
}

void Library::Attach() {
  // Clearing after DBSync leaves only statements issued after attachment.
  biblioteca::DBSync(host.GetHandle());
  trace.clear();
}

void Library::SetEmpresa(double codigo) {
  db::Query q;
  q.SetDatabaseName(QStringLiteral("HostDatabase"));
  q.SetSQLText(QStringLiteral("BEGIN ZOVEK.PKG_ZOVEK.SET_EMPRESA(:empresa); END;"));
  q.ParamByName(QStringLiteral("empresa")).SetAsFloat(codigo);
  q.ExecSQL();
}

void Library::AddPendente(double empresa, const QString& data, double chave, const QString& especie,
                          const QString& documento, const QString& descricao) {
  server.Exec(QStringLiteral("insert into zovek_fis.contabilizacao_pendente "
                             "(codigo_empresa, data, chave, especie, documento, descricao_erro) "
                             "values (:e, :d, :c, :esp, :doc, :descr)"),
              {{"e", empresa}, {"d", data}, {"c", chave}, {"esp", especie}, {"doc", documento}, {"descr", descricao}});
}

int Library::Count(const QString& table) const {
  // table is concatenated into the statement text, so it must be a name the tests control.
  return server.Scalar(QStringLiteral("select count(*) from ") + table).toInt();
}

void Library::FailOn(const QString& fragment, const QString& message, int occurrence) {
  failFragment_ = fragment;
  failMessage_ = message;
  failCountdown_ = occurrence;
}

// Polls every 10 ms. The timer keeps firing inside nested modal event loops, which is how actions
// run while a dialog's exec blocks the test.
ModalScript::ModalScript() {
  timer_.setInterval(10);
  connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
  timer_.start();
}

ModalScript::~ModalScript() { timer_.stop(); }

void ModalScript::Expect(const char* className, std::function<void(QWidget*)> action) {
  steps_.push_back({className, std::move(action)});
}

// Windows whose scripted action is running: a nested script must wait for its
// own window instead of taking the one still on top while the next one opens.
static QSet<QWidget*> busyWindows;

void ModalScript::Poll() {
  QWidget* w = QApplication::activeModalWidget();
  // A window whose action is still running is skipped, so a nested poll waits for its own window.
  if (!w || !w->isVisible() || busyWindows.contains(w)) return;
  // Keys reach a form only once its window is active; activation comes late on some platforms.
  if (!w->isActiveWindow() && ++waits_ < 200) {
    w->activateWindow();
    return;
  }
  waits_ = 0;
  seen_ << QString::fromLatin1(w->metaObject()->className());
  // Only the front step is compared. A window of another class does not advance the script and is
  // recorded as unexpected.
  if (!steps_.empty() && w->inherits(steps_.front().className)) {
    Step s = std::move(steps_.front());
    steps_.pop_front();
    // The window stays marked for the whole action, which may spin nested event loops and polls.
    busyWindows.insert(w);
    s.action(w);
    busyWindows.remove(w);
    return;
  }
  unexpected_ << QString::fromLatin1(w->metaObject()->className());
  // Unexpected dialogs are rejected so the test goes on; other modal widgets are only recorded.
  if (auto* d = qobject_cast<QDialog*>(w)) d->done(QDialog::Rejected);
}

ShowLog::ShowLog() { qApp->installEventFilter(this); }
ShowLog::~ShowLog() { qApp->removeEventFilter(this); }

// Returning false lets every event reach its target; only Show events of top-level widgets are
// logged.
bool ShowLog::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
    shown << QString::fromLatin1(o->metaObject()->className());
  return false;
}

PdfPrinter::PdfPrinter() {
  // When cancel is set, returning false answers Cancel. Otherwise files are numbered from 1 in the
  // temporary folder: print1.pdf, then print2.pdf.
  report::Report::SetPrintDialogHook([this](QPrinter& printer) {
    if (cancel) return false;
    const QString f = dir_.filePath(QStringLiteral("print%1.pdf").arg(files.size() + 1));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(f);
    files << f;
    return true;
  });
}

// Clearing the hook stops later printings from calling into the destroyed object.
PdfPrinter::~PdfPrinter() { report::Report::SetPrintDialogHook(nullptr); }

QString PdfText(const QString& file, const QRectF& crop) {
  QStringList args;
  // A null crop passes no crop arguments; coordinates are truncated to whole points.
  if (!crop.isNull())
    args << "-x" << QString::number(int(crop.x())) << "-y" << QString::number(int(crop.y())) << "-W"
         << QString::number(int(crop.width())) << "-H" << QString::number(int(crop.height()));
  return pdf::Text(file, args);
}

QString Simplified(const QString& s) { return s.simplified(); }
