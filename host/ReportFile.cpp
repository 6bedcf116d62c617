// The open server's files are found by what they are, not by their names.

#include "host/ReportFile.h"

#include "file/PathWalk.h"
#include "report/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

namespace {

QByteArray enc(const QString& p) { return QFile::encodeName(p); }

}  // namespace

ReportFile::ReportFile(QString path, QString databaseFolder)
    : file::OutputFile(std::move(path)),
      database_(databaseFolder.isEmpty() ? QString() : file::PathWalk::Absolute(databaseFolder)) {}

ReportFile::~ReportFile() { forget(); }

QString ReportFile::ForbiddenReason(const QString& target, const struct stat* st) const {
  if (database_.isEmpty()) return {};
  const QDir dir(database_);
  const QString name = QFileInfo(target).fileName();
  struct stat folder {}, here {};
  const bool inFolder = ::stat(enc(database_).constData(), &folder) == 0 &&
                        ::stat(enc(QFileInfo(target).absolutePath()).constData(), &here) == 0 &&
                        folder.st_dev == here.st_dev && folder.st_ino == here.st_ino;
  const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
  // The same file, by its name, a link or another hard link.
  for (const QString& file : files) {
    struct stat f {};
    if (st && ::stat(enc(dir.filePath(file)).constData(), &f) == 0 && f.st_dev == st->st_dev && f.st_ino == st->st_ino)
      return QStringLiteral("it is %1, a file of the open database").arg(dir.filePath(file));
  }
  // A journal that is not there now would be read as the database's own.
  for (const QString& file : files) {
    if (inFolder && file.endsWith(QLatin1String(".db")) &&
        (name == file + QLatin1String("-journal") || name == file + QLatin1String("-wal") ||
         name == file + QLatin1String("-shm")))
      return QStringLiteral("it is %1, a journal of the open database").arg(dir.filePath(name));
  }
  return {};
}

void ReportFile::forget() {
  if (adopted_.isEmpty()) return;
  report::AtomicFile::Forget(adopted_);
  adopted_.clear();
}

QString ReportFile::Begin(QString& why) {
  forget();
  const QString temp = file::OutputFile::Begin(why);
  if (temp.isEmpty()) return temp;
  adopted_ = temp;
  report::AtomicFile::Adopt(temp, Descriptor());
  return temp;
}

bool ReportFile::Commit(QString& why) {
  forget();
  return file::OutputFile::Commit(why);
}

void ReportFile::Discard() {
  forget();
  file::OutputFile::Discard();
}
