#pragma once
// Headless run of the commission report: the host fills the real report form
// by its controls' object names, clicks Visualiza and has the preview save
// its pages as PDF. Everything is found by object name, nothing is linked.

#include "HostOptions.h"

#include <QString>
#include <QStringList>

class PluginLibrary;
class QWidget;

class ReportDriver {
 public:
  explicit ReportDriver(PluginLibrary& plugin) : plugin_(plugin) {}
  // True when the PDF was written; log says step by step what happened.
  bool Run(const ReportOptions& options, QStringList& log);

  // Sets the value a control shows: the first of its properties
  // Value/value/Date/date/KeyValue/ItemIndex/currentIndex that exists, else its
  // user property. Returns false when the control has none of them.
  static bool SetControlValue(QObject* control, const QVariant& value);
  // click() of a button, trigger() of an action.
  static bool Click(QObject* control);
  static QWidget* TopLevel(const QString& objectName);

 private:
  PluginLibrary& plugin_;
};
