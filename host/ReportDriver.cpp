// How the host drives a form it did not link: a control set or clicked as the
// user would, a window found by its object name; the run itself is ReportRun.

#include "host/ReportDriver.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QMetaProperty>
#include <QRadioButton>
#include <QWidget>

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
