#pragma once
// Where the headless report goes: an output file (every rule of
// file::OutputFile) that is never a file of the open server folder, and
// whose temporary file the preview's PDF writer writes into.

#include "file/OutputFile.h"

#include <QString>

#include <sys/stat.h>

class ReportFile : public file::OutputFile {
 public:
  // No file of databaseFolder (the open server's files and journals) is
  // ever a target, whatever name or link leads to it.
  explicit ReportFile(QString path, QString databaseFolder = {});
  ~ReportFile() override;

  // As OutputFile's; the report writer of this process writes into the
  // temporary file's descriptor.
  QString Begin(QString& why);
  bool Commit(QString& why);
  void Discard();

 protected:
  QString ForbiddenReason(const QString& target, const struct stat* st) const override;

 private:
  void forget();

  QString database_;
  QString adopted_;  // the temporary file the report writer was given
};
