#include "host/ReportDriver.h"

#include "host/PluginLibrary.h"
#include "host/ReportFile.h"

#include "ui/Application.h"
#include "ui/Messages.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <exception>

namespace {

struct Step {
  const char* control;
  QVariant value;
};

// What a window says: its labels' and text boxes' texts.
QString WindowText(QWidget* w) {
  QStringList texts;
  for (QWidget* c : w->findChildren<QWidget*>()) {
    QString t;
    if (auto* label = qobject_cast<QLabel*>(c)) t = label->text();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(c)) t = plain->toPlainText();
    else if (auto* rich = qobject_cast<QTextEdit*>(c)) t = rich->toPlainText();
    t = t.simplified();
    if (!t.isEmpty() && c->isVisibleTo(w)) texts << t;
  }
  return texts.join(QStringLiteral(" | "));
}

void focus(QWidget* w) {
  if (!w) return;
  w->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
}

}  // namespace

QString ReportDriver::UnwritableReason(const QString& path) { return ReportFile(path).Refusal(); }

QWidget* ReportDriver::TopLevel(const QString& objectName) {
  QWidget* found = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == objectName && w->isVisible()) found = w;
  return found;
}

bool ReportDriver::SetControlValue(QObject* control, const QVariant& value) {
  // A list: the item whose key is the value, chosen as the user would.
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    if (combo->count() == 0 && value.toDouble() == 0) {
      combo->setCurrentIndex(-1);
      return true;
    }
    for (int i = 0; i < combo->count(); ++i) {
      const QVariant key = combo->itemData(i);
      if (key.isValid() && (key == value || key.toString() == value.toString() ||
                            (key.canConvert<double>() && key.toDouble() == value.toDouble()))) {
        combo->setCurrentIndex(i);
        emit combo->activated(i);
        return true;
      }
    }
    return false;
  }
  // A radio group: its n-th button.
  const QList<QRadioButton*> radios = control->findChildren<QRadioButton*>();
  if (!radios.isEmpty()) {
    const int n = value.toInt();
    if (n < 0 || n >= radios.size()) return false;
    radios.at(n)->click();
    return true;
  }
  for (const char* p : {"Value", "value", "Date", "date", "KeyValue", "ItemIndex", "currentIndex"}) {
    const int i = control->metaObject()->indexOfProperty(p);
    if (i < 0) continue;
    QVariant v = value;
    const QMetaProperty mp = control->metaObject()->property(i);
    if (v.canConvert(mp.metaType())) v.convert(mp.metaType());
    if (control->setProperty(p, v)) return true;
  }
  // A text box: the value typed the way the user types it.
  const QMetaProperty user = control->metaObject()->userProperty();
  if (!user.isValid()) return false;
  if (user.metaType().id() == QMetaType::QString) {
    QString text;
    if (value.typeId() == QMetaType::QDate)
      text = value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    else if (value.typeId() == QMetaType::Double)
      text = QString::number(value.toDouble(), 'g', 15);
    else
      text = value.toString();
    return user.write(control, text);
  }
  return user.write(control, value);
}

bool ReportDriver::Click(QObject* control) {
  if (auto* b = qobject_cast<QAbstractButton*>(control)) {
    b->click();
    return true;
  }
  if (auto* a = qobject_cast<QAction*>(control)) {
    a->trigger();
    return true;
  }
  return QMetaObject::invokeMethod(control, "click", Qt::DirectConnection);
}

bool ReportDriver::Run(const ReportOptions& o, QStringList& log) {
  ReportFile out(o.saida, o.databaseFolder);
  if (const QString why = out.Refusal(); !why.isEmpty()) {
    log << why;
    return false;
  }
  // Nobody can answer a message box here: each is noted once, answered with
  // Ok (a question with No), and ends the run.
  std::vector<ui::MessageRequest> messages;
  ui::Messages::SetResponder([&](const ui::MessageRequest& r) {
    messages.push_back(r);
    switch (r.buttons) {
      case ui::MsgButtons::Ok: return ui::MsgResult::Ok;
      case ui::MsgButtons::OkCancel: return ui::MsgResult::Cancel;
      case ui::MsgButtons::YesNo: case ui::MsgButtons::YesNoCancel: return ui::MsgResult::No;
    }
    return ui::MsgResult::Ok;
  });
  struct ResponderReset {
    ~ResponderReset() { ui::Messages::SetResponder({}); }
  } responderReset;
  size_t shown = 0;
  auto noteMessages = [&] {
    for (; shown < messages.size(); ++shown)
      log << QStringLiteral("[%1] %2").arg(messages[shown].caption, messages[shown].text.trimmed());
  };

  plugin_.Ex_F_RComissoesCompra(false);
  QApplication::processEvents();
  QWidget* form = TopLevel(QStringLiteral("F_RComissoesCompra"));
  if (!form) {
    noteMessages();
    log << QStringLiteral("The report form F_RComissoesCompra did not appear");
    return false;
  }
  log << QStringLiteral("Opened the report form modelessly");
  form->activateWindow();
  QApplication::setActiveWindow(form);

  // In tab order, so each field's exit handler runs as the user's would.
  std::vector<Step> steps;
  if (o.empresa) steps.push_back({"edEmpresa", *o.empresa});
  if (o.assessor) steps.push_back({"Edit2", *o.assessor});
  if (o.dataInicial) steps.push_back({"AdrockDateTimeEdit1", *o.dataInicial});
  if (o.dataFinal) steps.push_back({"AdrockDateTimeEdit2", *o.dataFinal});
  if (o.linha) steps.push_back({"DBLookupComboBox2", *o.linha});
  if (o.layout) steps.push_back({"RdgTipo", *o.layout});

  QObject* visualiza = form->findChild<QObject*>(QStringLiteral("B_Visualiza"));
  if (!visualiza) {
    log << QStringLiteral("The report form has no B_Visualiza");
    return false;
  }
  // Leaving a field runs its check; one that says something refused the value.
  const Step* last = nullptr;
  auto moveTo = [&](QWidget* w) {
    const size_t before = messages.size();
    focus(w);
    if (messages.size() == before) return true;
    noteMessages();
    if (last) log << QStringLiteral("The report form refused %1 = %2").arg(QLatin1String(last->control), last->value.toString());
    return false;
  };
  for (const Step& s : steps) {
    auto* control = form->findChild<QWidget*>(QLatin1String(s.control));
    if (!control) {
      log << QStringLiteral("The report form has no control %1").arg(QLatin1String(s.control));
      return false;
    }
    if (!moveTo(control)) return false;
    if (!SetControlValue(control, s.value)) {
      QString why;
      if (auto* combo = qobject_cast<QComboBox*>(control); combo && QLatin1String(s.control) == "DBLookupComboBox2") {
        // Say which lines there are, so the user can pick one.
        QStringList lines;
        for (int i = 0; i < combo->count(); ++i)
          lines << QStringLiteral("%1 (%2)").arg(combo->itemData(i).toString(), combo->itemText(i));
        const QString company = o.empresa ? QString::number(*o.empresa, 'g', 15) : QStringLiteral("?");
        why = lines.isEmpty()
                  ? QStringLiteral(": company %1 has no production lines; use --linha 0").arg(company)
                  : QStringLiteral(": company %1 has no production line %2; its lines are %3")
                        .arg(company, s.value.toString(), lines.join(QStringLiteral(", ")));
      }
      noteMessages();
      log << QStringLiteral("Cannot set %1 to %2%3").arg(QLatin1String(s.control), s.value.toString(), why);
      return false;
    }
    log << QStringLiteral("%1 := %2").arg(QLatin1String(s.control), s.value.toString());
    last = &s;
  }
  if (auto* button = qobject_cast<QWidget*>(visualiza); button && !moveTo(button)) return false;

  QString why;
  const QString temp = out.Begin(why);
  if (temp.isEmpty()) {
    log << why;
    return false;
  }
  bool saved = false;
  QString failure;
  auto savePreview = [&]() -> bool {
    QWidget* preview = TopLevel(QStringLiteral("F_Preview"));
    if (!preview) return false;
    // A failure while saving is the host's to report, not the error
    // dialog's: it is a file that failed, not the database.
    ui::Application& app = ui::Application::Instance();
    const ui::Application::ExceptionHandler previous = app.OnException();
    app.SetOnException([&](QObject*, std::exception_ptr e) { failure = ui::ExceptionMessage(e); });
    try {
      bool ok = false;
      if (!QMetaObject::invokeMethod(preview, "SaveAsPdf", Qt::DirectConnection, Q_RETURN_ARG(bool, ok), Q_ARG(QString, temp)))
        failure = QStringLiteral("The preview F_Preview has no SaveAsPdf(QString)");
      saved = ok && failure.isEmpty();
    } catch (const std::exception& e) {
      failure = QString::fromUtf8(e.what());
    } catch (...) {
      failure = QStringLiteral("unknown failure while saving the preview");
    }
    app.SetOnException(previous);
    preview->close();
    return true;
  };
  // The preview runs its own modal loop inside the click: serve it from there.
  QTimer poll;
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (savePreview()) poll.stop();
  });
  poll.start();
  // Nobody can answer a window here: one that the drive did not ask for (the
  // error dialog of a failure) is read, noted and closed, never waited on.
  QStringList unexpected;
  QTimer watchdog;
  watchdog.setInterval(50);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || w->objectName() == QLatin1String("F_Preview")) return;
    unexpected << QStringLiteral("[%1] %2").arg(w->windowTitle(), WindowText(w));
    if (auto* dialog = qobject_cast<QDialog*>(w))
      dialog->reject();
    else
      w->close();
  });
  watchdog.start();
  log << QStringLiteral("Clicked B_Visualiza");
  try {
    Click(visualiza);
  } catch (...) {
    poll.stop();
    watchdog.stop();
    throw;
  }
  poll.stop();
  watchdog.stop();
  noteMessages();
  log << unexpected;
  if (!saved && failure.isEmpty()) savePreview();  // a preview shown modelessly
  if (!failure.isEmpty()) {
    // The preview names the temporary file; the user knows the target.
    const QString prefix = QStringLiteral("Cannot write the file %1: ").arg(temp);
    const QString reason = failure.startsWith(prefix) ? failure.mid(prefix.size()) : failure;
    log << QStringLiteral("Cannot write the report to %1: %2").arg(out.Path(), reason);
  }
  if (!saved || !unexpected.isEmpty() || messages.size() > 0) {
    log << QStringLiteral("No report was produced");
    return false;
  }
  if (QFileInfo(temp).size() == 0) {
    log << QStringLiteral("Cannot write the report to %1: the preview wrote nothing").arg(out.Path());
    log << QStringLiteral("No report was produced");
    return false;
  }
  const QString target = out.Target();
  if (!out.Commit(why)) {
    log << why;
    log << QStringLiteral("No report was produced");
    return false;
  }
  if (!target.isEmpty() && target != out.Path())
    log << QStringLiteral("Saved the report as %1 (the file %2)").arg(out.Path(), target);
  else
    log << QStringLiteral("Saved the report as %1").arg(out.Path());
  return true;
}
