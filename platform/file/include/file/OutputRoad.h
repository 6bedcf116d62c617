#pragma once
// The one way every road of output (a report's PDF, print to file, a
// workbook) makes its file, so that a new road cannot leave a rule out: the
// path made absolute as the kernel takes it, the plain reasons said first
// ("it is a folder", "its folder does not exist", "the file is read-only"),
// then the road's own reason not to write at all, then the walk and the
// temporary file beside the target (file::OutputFile, every rule of its
// own); Commit puts it in place. Every refusal and failure is raised as a
// WriteError, "Cannot write the file PATH: reason"; nothing is written by a
// road that fails, and the old file stays as it was.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

#include "file/Export.h"

namespace file {

class OutputFile;

class FILE_API WriteError : public std::runtime_error {
 public:
  WriteError(const QString& path, const QString& reason);
  QString Path() const { return path_; }
  QString Reason() const { return reason_; }

 private:
  QString path_;
  QString reason_;
};

class FILE_API OutputRoad {
 public:
  // The road's own reason not to write at all (no font draws a family the
  // report uses); empty when it may.
  using Check = std::function<QString()>;

  // Starts the file: raises WriteError when it may not or cannot be made.
  explicit OutputRoad(const QString& path, const Check& check = {});
  ~OutputRoad();  // discards an uncommitted file
  OutputRoad(const OutputRoad&) = delete;
  OutputRoad& operator=(const OutputRoad&) = delete;

  // What a road asks before it makes anything: the plain reasons, then
  // check's; empty when neither refuses. For a file another part of the
  // program made and puts in place itself.
  static QString Before(const QString& path, const Check& check = {});

  QString Path() const { return path_; }  // absolute, as given
  QString TempPath() const;
  // The temporary file, open for reading and writing; -1 after Commit.
  int Descriptor() const;
  // "/proc/self/fd/N" of Descriptor(), for a writer that wants a name.
  QByteArray DescriptorPath() const;
  qint64 Written() const;  // bytes the temporary file holds

  // Raises the road's WriteError for why.
  [[noreturn]] void Fail(const QString& why) const;
  // Puts the file in place; raises WriteError, the old file kept.
  void Commit();
  void Discard();

 private:
  QString path_;
  std::unique_ptr<OutputFile> out_;
};

}  // namespace file
