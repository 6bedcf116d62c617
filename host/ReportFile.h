#pragma once
// Where the headless report goes. Only a regular file or a new one is
// written: a device, FIFO, socket, folder or a file of /proc or /sys is
// refused, also when a symbolic link leads there. The report is written
// beside the target under a temporary name and put in place at the end, so a
// failed run leaves the target as it was.

#include <QString>

#include <sys/stat.h>

class ReportFile {
 public:
  explicit ReportFile(QString path);
  ~ReportFile();
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;

  // Empty when the report can be written there (nothing is written to find
  // out); otherwise why not, naming the file.
  QString Refusal() const;
  // A new empty file beside the target for the report to be written into;
  // empty, with why, when none can be made.
  QString Begin(QString& why);
  // Puts the temporary file in place of the target, keeping the target's
  // permissions and owner. A target with other hard links is overwritten in
  // place (space reserved first), so every link sees the new report. False,
  // with why, when it cannot be done; the temporary file is gone either way.
  bool Commit(QString& why);
  void Discard();

  QString Path() const { return shown_; }  // absolute, as given

 private:
  struct Resolved {
    QString target;  // after symbolic links
    QString why;     // refusal; empty when writable
    bool exists = false;
    struct stat st {};
  };
  Resolved resolve() const;
  bool copyInPlace(const Resolved& r, QString& why);

  QString shown_;
  QString temp_;
};
