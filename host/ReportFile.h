#pragma once
// Where the headless report goes. Only a regular file or a new one is
// written: a device, FIFO, socket, folder or a file of /proc or /sys is
// refused, also when a symbolic link leads there. In a sticky,
// world-writable folder a link is followed, and a file written over, only
// when its owner is the process's user or the folder's (the kernel's own
// rules, which do not apply here since the links are read by hand and the
// file is replaced by a rename). The report is written beside the target
// into a temporary file held open from its creation to its rename, so a
// failed run leaves the target as it was and a name another user swaps
// meanwhile gets nothing: owner and mode are set on the descriptor, and the
// rename happens only while the name still names that file.

#include <QString>

#include <sys/stat.h>

class ReportFile {
 public:
  // No file of databaseFolder (the open server's files and journals) is
  // ever a target, whatever name or link leads to it.
  explicit ReportFile(QString path, QString databaseFolder = {});
  ~ReportFile();
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;

  // Empty when the report can be written there (nothing is written to find
  // out); otherwise why not, naming the file.
  QString Refusal() const;
  // A new empty file beside the target for the report to be written into
  // (the report writer of this process writes into its descriptor); empty,
  // with why, when none can be made.
  QString Begin(QString& why);
  // What the temporary file holds now, in bytes; -1 without one.
  qint64 Written() const;
  // Puts the temporary file in place of the target, keeping the target's
  // permissions and owner. A target with other hard links is overwritten in
  // place (space reserved first), so every link sees the new report. False,
  // with why, when it cannot be done; the temporary file is gone either way.
  bool Commit(QString& why);
  void Discard();

  QString Path() const { return shown_; }  // absolute, as given
  // The file that gets the report, after symbolic links.
  QString Target() const { return resolve().target; }

 private:
  struct Resolved {
    QString target;  // after symbolic links
    QString why;     // refusal; empty when writable
    bool exists = false;
    struct stat st {};
  };
  Resolved resolve() const;
  bool copyInPlace(const Resolved& r, QString& why);
  bool putInPlace(const Resolved& r, QString& why);
  // Whether name in the held folder is the temporary file.
  bool namesTemp(const QByteArray& name) const;

  QString databaseReason(const QString& target, const struct stat* st) const;

  QString shown_;
  QString database_;
  QString temp_;
  int fd_ = -1;      // the temporary file, from its creation to its rename
  int folder_ = -1;  // the folder that holds it
  struct stat made_ {};
  mode_t newMode_ = 0644;  // of a new file of the process
};
