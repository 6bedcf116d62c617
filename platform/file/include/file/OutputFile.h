#pragma once
// A file the program writes for the user (a report, a workbook). Only a
// regular file or a new one is written: a device, FIFO, socket, folder or a
// file of /proc or /sys is refused, also when a symbolic link leads there.
// The path is walked from "/" one name at a time through folder descriptors
// (file::PathWalk): a symbolic link anywhere on it is followed only when it
// is the process user's or root's, and a folder it goes through must be one
// no other user may rename names in; in a sticky, world-writable folder a
// file is written over only when its owner is the process's user or the
// folder's (the kernel's rule, which does not apply here since the file is
// replaced by a rename). The file is written into a temporary file of its
// owner's alone from its first instant, unnamed where the file system allows,
// made in the folder the walk held, given its mode and name only when whole
// and renamed there, so a failure leaves the target as it was, a name or
// folder another user swaps meanwhile gets nothing, and a run that succeeds
// has written where the path led.

#include <QString>

#include <sys/stat.h>

#include "file/Export.h"

namespace file {

class FILE_API OutputFile {
 public:
  explicit OutputFile(QString path);
  virtual ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Empty when the file can be written there (nothing is written to find
  // out); otherwise why not, as "Cannot write PATH: reason".
  QString Refusal() const;
  // A new empty file beside the target to be written into through
  // Descriptor() (by /proc/self/fd/N where a name is needed); its name as
  // it will be named at Commit, empty, with why, when none can be made.
  QString Begin(QString& why);
  // The temporary file, open for reading and writing; -1 without one.
  int Descriptor() const { return fd_; }
  // What the temporary file holds now, in bytes; -1 without one.
  qint64 Written() const;
  // Puts the temporary file in place of the target, keeping the target's
  // permissions and owner. A target with other hard links is overwritten in
  // place (space reserved first), so every link sees the new file. False,
  // with why, when it cannot be done; the temporary file is gone either way.
  bool Commit(QString& why);
  void Discard();
  // The reason of the last refusal or failure alone, without "Cannot write PATH: ".
  QString Reason() const { return reason_; }

  QString Path() const { return shown_; }  // absolute, as given
  QString TempPath() const { return temp_; }
  // The file that gets the output, after symbolic links.
  QString Target() const { return resolve().target; }

  // The plain reasons a file cannot be written at all, looked up by name as
  // the kernel takes it (".." where a link led): "it is a folder", "its
  // folder does not exist", "the file is read-only"; empty otherwise. The
  // rest is for Refusal, on the walk.
  static QString PlainReason(const QString& path);

  // The rule for sticky, world-writable folders: a file there that neither
  // this user nor the folder's owner owns was put there by another user.
  static bool PlantedByAnother(const struct stat& folder, const struct stat& file);

 protected:
  // Why target (st: the file there, none for a new one) may not be written
  // for this caller's own reasons; empty when it may.
  virtual QString ForbiddenReason(const QString& target, const struct stat* st) const;

 private:
  struct Resolved {
    QString target;  // after symbolic links
    QByteArray name;  // its name in its folder
    QString why;     // refusal; empty when writable
    bool exists = false;
    struct stat st {};
    dev_t folderDev = 0;  // the folder the walk led to
    ino_t folderIno = 0;
  };
  // folder, when given, gets the walk's folder descriptor.
  Resolved resolve(int* folder = nullptr) const;
  QString start(QString& why);
  bool finish(QString& why);
  bool copyInPlace(const Resolved& r, QString& why);
  bool putInPlace(const Resolved& r, QString& why, int attempt = 0);
  // Whether name in the held folder is the temporary file.
  bool namesTemp(const QByteArray& name) const;
  // Keeps why's reason alone for Reason(); returns why.
  const QString& note(const QString& why) const;

  QString shown_;
  QString temp_;
  mutable QString reason_;
  int fd_ = -1;      // the temporary file, from its creation to its rename
  int folder_ = -1;  // the folder that holds it, as the walk reached it
  bool named_ = false;  // the temporary file has a name in it
  struct stat made_ {};
  mode_t newMode_ = 0644;  // of a new file of the process
};

}  // namespace file
