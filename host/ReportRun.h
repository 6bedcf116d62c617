#pragma once
// One headless run of the commission report, step by step: open the form,
// fill its fields in tab order, click Visualiza while serving the preview,
// then put the saved PDF in place. Any other modal window, at any step, is
// said once and refused, and the run ends there with no report. The form's
// and the preview's names are base/FormDrive.h; the controls are set through
// ReportDriver.

#include "host/HostOptions.h"
#include "host/ReportFile.h"

#include "ui/Unattended.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

class PluginLibrary;
class QObject;
class QWidget;

class ReportRun {
 public:
  // tell gets what each refused window said; without one it goes to log.
  ReportRun(PluginLibrary& plugin, const ReportOptions& options, QStringList& log,
            std::function<void(const QString&)> tell = {});
  ~ReportRun();
  ReportRun(const ReportRun&) = delete;
  ReportRun& operator=(const ReportRun&) = delete;

  // True when the PDF was written.
  bool Go();

 private:
  struct Step {
    const char* control;
    QVariant value;
  };

  // Every modal window but the preview, a message box included, is refused.
  void RefuseWindows();
  void Refuse(const QString& said);
  bool Refused() const { return !refused_.empty(); }
  bool OpenForm();
  bool FillForm();
  // Leaving a field runs its check; one that says something refused the value.
  bool MoveTo(QWidget* w);
  QString LineChoices(QObject* control, const QVariant& value) const;
  // Clicks Visualiza; the preview saves into the temporary file meanwhile.
  void Preview();
  bool ServePreview();
  bool PutInPlace();

  PluginLibrary& plugin_;
  const ReportOptions& o_;
  QStringList& log_;
  ReportFile out_;
  std::function<void(const QString&)> tell_;

  bool gated_ = false;
  ui::Unattended::Gate previousGate_;
  QStringList refused_;  // what the refused windows said

  QWidget* form_ = nullptr;
  QObject* visualiza_ = nullptr;
  std::vector<Step> steps_;
  const Step* last_ = nullptr;

  QString temp_;
  bool saved_ = false;
  QString failure_;
};
