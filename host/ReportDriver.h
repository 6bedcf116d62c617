#pragma once
// How the host drives a form it did not link: a control set or clicked as the
// user would, a window found by its object name. The names of the plug-in's
// report form and preview are in base/FormDrive.h; the run is ReportRun.

#include <QString>
#include <QVariant>

class QObject;
class QWidget;

class ReportDriver {
 public:
  ReportDriver() = delete;

  // Sets a control as the user would: a list gets the item whose key (item
  // data) is the value, a radio group a click on its n-th button; otherwise
  // the first of the properties Value/value/Date/date/KeyValue/ItemIndex/
  // currentIndex, else the user property (a text box gets dates as
  // dd/mm/yyyy and numbers in digits). False when none fits. A list
  // without items takes 0 as "nothing chosen", as the screen shows it.
  static bool SetControlValue(QObject* control, const QVariant& value);
  // click() of a button, trigger() of an action.
  static bool Click(QObject* control);
  // The visible top-level window of that object name.
  static QWidget* TopLevel(const QString& objectName);
};
