#pragma once
// A file that is whole or not there, as a device the report's PDF writer
// writes into. Everything is written to a temporary file beside the target
// (file::OutputRoad, with all its rules for the target); Commit checks every
// write, flushes and fsyncs it, checks its size and only then puts it in
// place (keeping the old file's permissions and, where allowed, its owner).
// Any failure, a signal included (file::RemoveTemporaryFiles), leaves the old
// file as it was.

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "file/OutputRoad.h"
#include "report/Export.h"

namespace report {

// A file that could not be written: which, and why, in the words of every
// output road (file::WriteError).
class REPORT_API FileError : public file::WriteError {
 public:
  using file::WriteError::WriteError;
  // The reason in another language: translated(key) gives that language's
  // text of one of the output files' reasons (file/Reasons.h).
  QString ReasonIn(const std::function<QString(const QString& key)>& translated) const;
};

class REPORT_API AtomicFile : public QIODevice {
 public:
  // check: the road's own reason not to write (file::OutputRoad).
  explicit AtomicFile(const QString& target, file::OutputRoad::Check check = {});
  ~AtomicFile() override;  // discards an uncommitted file

  // Opens the temporary file for writing (WriteOnly only).
  bool open(OpenMode mode) override;
  bool isSequential() const override { return true; }
  // Puts the file in place; false, with Reason, when anything failed.
  bool Commit();
  void Discard();

  QString Target() const { return target_; }
  QString TempPath() const { return temp_; }
  // The system's words for the first failure ("No space left on device");
  // a failure of data still held in memory shows at Commit.
  QString Reason() const { return reason_; }

  // A file another part of the program made and puts in place itself (the
  // host's report): an AtomicFile for that path writes into that descriptor,
  // from its start, and Commit only checks, flushes and fsyncs it, leaving
  // owner, mode and the rename to the one that made it. Forget undoes it.
  static void Adopt(const QString& path, int fd);
  static void Forget(const QString& path);

  // Empty when a process of this user may put a file over path as the
  // kernel's rule for sticky, world-writable folders allows (a file there
  // owned by neither the user nor the folder's owner is not touched);
  // otherwise why not. Links are not followed: a link there is judged as
  // the file it is.
  static QString SharedFolderRefusal(const QString& path);

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override;

 private:
  void Fail(int error);
  void Refuse(const QString& why, int error);
  bool Flush();  // the held data to the file; false after a failure

  static constexpr qint64 kBuffer = 256 * 1024;

  QString target_;
  QString temp_;
  int fd_ = -1;
  qint64 written_ = 0;  // bytes the file took
  QByteArray buffer_;
  int error_ = 0;
  file::OutputRoad::Check check_;
  std::unique_ptr<file::OutputRoad> out_;  // the file being written, unless adopted
  bool adopted_ = false;
  QString reason_;
};

}  // namespace report
