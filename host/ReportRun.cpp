// The steps of one headless report run (ReportRun): each one logs what it
// did and returns false, having said why, when the run cannot go on.

#include "host/ReportRun.h"

#include "host/PluginLibrary.h"
#include "host/ReportDriver.h"

#include "base/FormDrive.h"
#include "ui/Application.h"
#include "ui/Unattended.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QWidget>

#include <exception>
#include <utility>

namespace {

void focus(QWidget* w) {
  if (!w) return;
  w->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
}

}  // namespace

ReportRun::ReportRun(PluginLibrary& plugin, const ReportOptions& options, QStringList& log,
                     std::function<void(const QString&)> tell)
    : plugin_(plugin), o_(options), log_(log), out_(options.saida, options.databaseFolder), tell_(std::move(tell)) {}

ReportRun::~ReportRun() {
  if (gated_) ui::Unattended::SetGate(std::move(previousGate_));
}

bool ReportRun::Go() {
  if (const QString why = out_.Refusal(); !why.isEmpty()) {
    log_ << why;
    return false;
  }
  RefuseWindows();
  if (!OpenForm()) return false;
  if (Refused()) {
    log_ << QStringLiteral("The report form asked for an answer while it opened; nobody can give one here");
    log_ << QStringLiteral("No report was produced");
    return false;
  }
  if (!FillForm()) return false;
  if (Refused()) {
    log_ << QStringLiteral("No report was produced");
    return false;
  }
  QString why;
  temp_ = out_.Begin(why);
  if (temp_.isEmpty()) {
    log_ << why;
    return false;
  }
  Preview();
  return PutInPlace();
}

void ReportRun::RefuseWindows() {
  // Nobody can answer a window here: each one is said once and not shown
  // (a message box gets the answer that changes nothing), and the run ends.
  // The preview is the drive's own.
  previousGate_ = ui::Unattended::CurrentGate();
  ui::Unattended::SetGate([this](const ui::ModalWindow& w) {
    if (w.window && w.window->objectName() == QLatin1String(base::form_drive::kPreview)) return true;
    Refuse(QStringLiteral("[%1] %2").arg(w.caption, w.text));
    return false;
  });
  gated_ = true;
}

void ReportRun::Refuse(const QString& said) {
  refused_ << said;
  if (tell_)
    tell_(said);
  else
    log_ << said;
}

bool ReportRun::OpenForm() {
  plugin_.Ex_F_RComissoesCompra(false);
  QApplication::processEvents();
  form_ = ReportDriver::TopLevel(QLatin1String(base::form_drive::kReportForm));
  if (!form_) {
    log_ << QStringLiteral("The report form %1 did not appear").arg(QLatin1String(base::form_drive::kReportForm));
    return false;
  }
  log_ << QStringLiteral("Opened the report form modelessly");
  form_->activateWindow();
  QApplication::setActiveWindow(form_);
  return true;
}

bool ReportRun::MoveTo(QWidget* w) {
  const qsizetype before = refused_.size();
  focus(w);
  if (refused_.size() == before) return true;
  if (last_)
    log_ << QStringLiteral("The report form refused %1 = %2").arg(QLatin1String(last_->control), last_->value.toString());
  return false;
}

QString ReportRun::LineChoices(QObject* control, const QVariant& value) const {
  auto* combo = qobject_cast<QComboBox*>(control);
  if (!combo) return {};
  // Say which lines there are, so the user can pick one.
  QStringList lines;
  for (int i = 0; i < combo->count(); ++i)
    lines << QStringLiteral("%1 (%2)").arg(combo->itemData(i).toString(), combo->itemText(i));
  const QString company = o_.empresa ? QString::number(*o_.empresa, 'g', 15) : QStringLiteral("?");
  return lines.isEmpty() ? QStringLiteral(": company %1 has no production lines; use --linha 0").arg(company)
                         : QStringLiteral(": company %1 has no production line %2; its lines are %3")
                               .arg(company, value.toString(), lines.join(QStringLiteral(", ")));
}

bool ReportRun::FillForm() {
  // In tab order, so each field's exit handler runs as the user's would.
  namespace names = base::form_drive;
  if (o_.empresa) steps_.push_back({names::kEmpresa, *o_.empresa});
  if (o_.assessor) steps_.push_back({names::kAssessor, *o_.assessor});
  if (o_.dataInicial) steps_.push_back({names::kDataInicial, *o_.dataInicial});
  if (o_.dataFinal) steps_.push_back({names::kDataFinal, *o_.dataFinal});
  if (o_.linha) steps_.push_back({names::kLinha, *o_.linha});
  if (o_.layout) steps_.push_back({names::kLayout, *o_.layout});

  visualiza_ = form_->findChild<QObject*>(QLatin1String(names::kVisualiza));
  if (!visualiza_) {
    log_ << QStringLiteral("The report form has no %1").arg(QLatin1String(names::kVisualiza));
    return false;
  }
  for (const Step& s : steps_) {
    auto* control = form_->findChild<QWidget*>(QLatin1String(s.control));
    if (!control) {
      log_ << QStringLiteral("The report form has no control %1").arg(QLatin1String(s.control));
      return false;
    }
    if (!MoveTo(control)) return false;
    if (!ReportDriver::SetControlValue(control, s.value)) {
      const QString why = QLatin1String(s.control) == QLatin1String(names::kLinha) ? LineChoices(control, s.value) : QString();
      log_ << QStringLiteral("Cannot set %1 to %2%3").arg(QLatin1String(s.control), s.value.toString(), why);
      return false;
    }
    log_ << QStringLiteral("%1 := %2").arg(QLatin1String(s.control), s.value.toString());
    last_ = &s;
  }
  if (auto* button = qobject_cast<QWidget*>(visualiza_); button && !MoveTo(button)) return false;
  return true;
}

bool ReportRun::ServePreview() {
  QWidget* preview = ReportDriver::TopLevel(QLatin1String(base::form_drive::kPreview));
  if (!preview) return false;
  // A failure while saving is the host's to report, not the error
  // dialog's: it is a file that failed, not the database.
  ui::Application& app = ui::Application::Instance();
  const ui::Application::ExceptionHandler previous = app.OnException();
  app.SetOnException([this](QObject*, std::exception_ptr e) { failure_ = ui::ExceptionMessage(e); });
  try {
    bool ok = false;
    if (!QMetaObject::invokeMethod(preview, base::form_drive::kSaveAsPdf, Qt::DirectConnection, Q_RETURN_ARG(bool, ok),
                                   Q_ARG(QString, temp_)))
      failure_ = QStringLiteral("The preview %1 has no %2")
                     .arg(QLatin1String(base::form_drive::kPreview), QLatin1String(base::form_drive::kSaveAsPdfSignature));
    saved_ = ok && failure_.isEmpty();
  } catch (const std::exception& e) {
    failure_ = QString::fromUtf8(e.what());
  } catch (...) {
    failure_ = QStringLiteral("unknown failure while saving the preview");
  }
  app.SetOnException(previous);
  preview->close();
  return true;
}

void ReportRun::Preview() {
  // The preview runs its own modal loop inside the click: serve it from there.
  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (ServePreview()) poll.stop();
  });
  poll.start();
  log_ << QStringLiteral("Clicked %1").arg(QLatin1String(base::form_drive::kVisualiza));
  ReportDriver::Click(visualiza_);  // the timer stops with this frame, also on a throw
}

bool ReportRun::PutInPlace() {
  if (!saved_ && failure_.isEmpty()) ServePreview();  // a preview shown modelessly
  if (!failure_.isEmpty()) {
    // The preview names the temporary file; the user knows the target.
    const QString prefix = QStringLiteral("Cannot write the file %1: ").arg(temp_);
    const QString reason = failure_.startsWith(prefix) ? failure_.mid(prefix.size()) : failure_;
    log_ << QStringLiteral("Cannot write the report to %1: %2").arg(out_.Path(), reason);
  }
  if (!saved_ || Refused()) {
    log_ << QStringLiteral("No report was produced");
    return false;
  }
  if (out_.Written() <= 0) {
    log_ << QStringLiteral("Cannot write the report to %1: the preview wrote nothing").arg(out_.Path());
    log_ << QStringLiteral("No report was produced");
    return false;
  }
  const QString target = out_.Target();
  QString why;
  if (!out_.Commit(why)) {
    log_ << why;
    log_ << QStringLiteral("No report was produced");
    return false;
  }
  if (!target.isEmpty() && target != out_.Path())
    log_ << QStringLiteral("Saved the report as %1 (the file %2)").arg(out_.Path(), target);
  else
    log_ << QStringLiteral("Saved the report as %1").arg(out_.Path());
  return true;
}
