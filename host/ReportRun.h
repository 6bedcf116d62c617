#pragma once
// One headless run of the commission report, step by step: open the form,
// fill its fields in tab order, click Visualiza while serving the preview and
// any window nobody can answer, then put the saved PDF in place.

#include "host/HostOptions.h"
#include "host/ReportFile.h"

#include "ui/Messages.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class PluginLibrary;
class QObject;
class QWidget;

class ReportRun {
 public:
  ReportRun(PluginLibrary& plugin, const ReportOptions& options, QStringList& log);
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

  // Every message box is noted, answered and ends the run.
  void AnswerMessages();
  void NoteMessages();
  bool OpenForm();
  bool FillForm();
  // Leaving a field runs its check; one that says something refused the value.
  bool MoveTo(QWidget* w);
  QString LineChoices(QObject* control, const QVariant& value) const;
  // Clicks Visualiza; the preview saves into the temporary file meanwhile.
  void Preview();
  bool ServePreview();
  void CloseUnexpectedWindow();
  bool PutInPlace();

  PluginLibrary& plugin_;
  const ReportOptions& o_;
  QStringList& log_;
  ReportFile out_;

  bool answering_ = false;
  std::vector<ui::MessageRequest> messages_;
  size_t shown_ = 0;

  QWidget* form_ = nullptr;
  QObject* visualiza_ = nullptr;
  std::vector<Step> steps_;
  const Step* last_ = nullptr;

  QString temp_;
  bool saved_ = false;
  QString failure_;
  QStringList unexpected_;
};
