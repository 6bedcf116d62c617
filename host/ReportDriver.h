#pragma once
// Headless run of the commission report: the host fills the real report form
// by its controls' object names, clicks Visualiza and has the preview save
// its pages as PDF. Everything is found by object name, nothing is linked.

#include "host/HostOptions.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class PluginLibrary;
class QWidget;

class ReportDriver {
 public:
  explicit ReportDriver(PluginLibrary& plugin) : plugin_(plugin) {}
  // True when the PDF was written; log says step by step what happened.
  // A modal window the run refused (nobody can answer it) is told to tell,
  // once, as "[caption] text"; without a tell it goes to log.
  bool Run(const ReportOptions& options, QStringList& log);
  void SetTell(std::function<void(const QString&)> tell) { tell_ = std::move(tell); }

  // Sets a control as the user would: a list gets the item whose key (item
  // data) is the value, a radio group a click on its n-th button; otherwise
  // the first of the properties Value/value/Date/date/KeyValue/ItemIndex/
  // currentIndex, else the user property (a text box gets dates as
  // dd/mm/yyyy and numbers in digits). False when none fits. A list
  // without items takes 0 as "nothing chosen", as the screen shows it.
  static bool SetControlValue(QObject* control, const QVariant& value);
  // click() of a button, trigger() of an action.
  static bool Click(QObject* control);
  static QWidget* TopLevel(const QString& objectName);
  // Empty when a file can be written at path (nothing is written to find
  // out); otherwise the reason, naming the file.
  static QString UnwritableReason(const QString& path);

 private:
  PluginLibrary& plugin_;
  std::function<void(const QString&)> tell_;
};
