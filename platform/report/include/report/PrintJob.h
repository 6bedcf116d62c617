#pragma once
// A print of a generated document, a few pages at a time.

#include "report/Document.h"
#include "report/Export.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <stdexcept>

class QWidget;

namespace report {

// A print the printer cannot take: the printer does not start (no reason),
// or the report cannot be printed for Reason, one of the output files'
// reasons (file/Reasons.h), so that a screen can say either in its own
// language. what() says it in English.
class REPORT_API PrinterError : public std::runtime_error {
 public:
  explicit PrinterError(const QString& reason = {});
  QString Reason() const { return reason_; }
  // The reason in another language, as FileError::ReasonIn says it.
  QString ReasonIn(const std::function<QString(const QString& key)>& translated) const;

 private:
  QString reason_;
};

// Printing a generated document a few pages at a time, so that the event
// loop runs in between (the form's Imprime). To a printer, or to the file the
// print dialog names, which is written whole beside it and put in place at
// the end; a job dropped before its end leaves the old file as it was.
class REPORT_API PrintJob {
 public:
  // Asks the print dialog (unless showDialog is false; the print dialog hook
  // answers in its place when set); null when the user cancels. A printer
  // that cannot take the report raises PrinterError.
  static std::unique_ptr<PrintJob> Start(std::shared_ptr<const Document> doc, bool showDialog, QWidget* parent = nullptr);
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;
  // Draws pages until budgetMs has passed (negative: to the end); true once
  // every page is out (and the file in place). Failures raise (a file that
  // cannot be written as a FileError).
  bool Step(qint64 budgetMs);
  int Printed() const;  // pages drawn so far
  int Pages() const;    // pages to print
  QString FileName() const;  // the file printed to; empty on a printer
  // Stops: the printer's job is cancelled, a file being written removed.
  void Abort();

 private:
  struct Private;
  explicit PrintJob(std::unique_ptr<Private> d);
  std::unique_ptr<Private> d_;
};

}  // namespace report
