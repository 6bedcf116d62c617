// Creating a server folder (owner-only files) and filling it with the demo,
// through the embedded driver's own connection.

#include "server/Server.h"

#include "server/src/DemoData.h"
#include "server/src/Routines.h"
#include "server/src/Schema.h"

#include "db/Db.h"
#include "db/Driver.h"
#include "db/Embedded.h"
#include "db/ServerPlace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace server {

QStringList Schemas() { return {"ZOVEK", "ZOVEK_FIS", "ZOVEK_VEN", "ZOVEK_PEC", "ZOVEK_MAT", "ZOVEK_PCP"}; }

namespace {

std::unique_ptr<db::DriverConnection> connect(const QString& serverName) {
  InstallRoutines();
  std::shared_ptr<db::Driver> driver = db::FindDriver(QStringLiteral("ORACLE"));
  return driver->Connect({QStringLiteral("SERVER NAME=") + serverName, QStringLiteral("USER NAME=ZOVEK")});
}

void createObjects(db::DriverConnection* c) {
  db::embedded::RunScript(c, QStringLiteral("BEGIN;") + SchemaScript() + ServerObjectsScript() +
                                 QStringLiteral("COMMIT;"));
}

void fast(sqlite3* db) {
  // A fresh demo file: nothing to lose if the machine stops while it is written.
  for (const QString& s : Schemas()) {
    const QByteArray sql = QStringLiteral("PRAGMA %1.journal_mode = MEMORY; PRAGMA %1.synchronous = OFF;")
                               .arg(s.toLower()).toUtf8();
    sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
  }
  // Nobody reads it meanwhile: a large demo need not stay in memory until its commit.
  sqlite3_exec(db, "PRAGMA cache_spill = ON;", nullptr, nullptr, nullptr);
}

}  // namespace

namespace {

QString schemaFile(const QString& folder, const QString& schema) { return QDir(folder).filePath(schema.toLower() + ".db"); }

// The files a server folder holds: the schema files and the connections'
// main database (empty; the super-journal of a commit over several files is
// written beside it).
QStringList serverFiles() {
  QStringList files;
  for (const QString& s : Schemas()) files << s.toLower() + ".db";
  return files << QStringLiteral("server.db");
}

QString owner(uid_t uid) {
  struct passwd pw {}, *found = nullptr;
  char buffer[4096];
  if (::getpwuid_r(uid, &pw, buffer, sizeof buffer, &found) == 0 && found)
    return QStringLiteral("%1 (uid %2)").arg(QString::fromLocal8Bit(found->pw_name)).arg(uid);
  return QStringLiteral("uid %1").arg(uid);
}

// A target that exists must be an empty folder of the user's own that only
// the user may write, on a way a connection accepts; otherwise nothing is
// written. Journals an earlier server left would be rolled back onto the
// new files by the first connection.
void checkExistingTarget(const db::embedded::ServerPlace& place) {
  if (!place.TargetExists()) return;
  const QString folder = place.Target();
  const struct stat& st = place.TargetStat();
  auto refuse = [&](const QString& why) {
    return db::Error(QStringLiteral("Cannot create server folder '%1': %2; nothing was written").arg(folder, why));
  };
  if (!S_ISDIR(st.st_mode)) throw refuse(QStringLiteral("it exists and is not a folder"));
  if (st.st_uid != ::geteuid()) throw refuse(QStringLiteral("it belongs to another user, %1").arg(owner(st.st_uid)));
  if (st.st_mode & (S_IWGRP | S_IWOTH))
    throw refuse(QStringLiteral("other users may write it (mode %1)").arg(st.st_mode & 07777, 4, 8, QLatin1Char('0')));
  db::embedded::CheckFolderWay(folder);
  for (const QString& s : Schemas())
    if (QFileInfo::exists(schemaFile(folder, s)) || QFileInfo(schemaFile(folder, s)).isSymLink())
      throw db::Error(QStringLiteral("Schema file '%1' exists already").arg(schemaFile(folder, s)));
  const QStringList held =
      QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  QStringList journals;
  for (const QString& f : held)
    if (f.endsWith(QLatin1String("-journal")) || f.startsWith(QLatin1String("server.db-mj"))) journals << f;
  if (!journals.isEmpty())
    throw refuse(QStringLiteral("it holds the journals of an earlier server (%1)").arg(journals.join(QStringLiteral(", "))));
  if (!held.isEmpty()) throw refuse(QStringLiteral("it is not empty (%1)").arg(held.join(QStringLiteral(", "))));
}

// A server is made in a folder of its own beside the target (the same file
// system, so moving it into place is a rename) and moved there only once it
// is whole: a create that fails, a full disk say, leaves no server behind
// for the host to run on, and an existing folder as it was.
class Staging {
 public:
  explicit Staging(const QString& folder) : place_(folder) {
    // Users, companies and commissions are the owner's alone, whatever the
    // umask: the folder 0700, the schema files 0600 (SQLite gives its
    // journals the mode of their database file).
    checkExistingTarget(place_);
    place_.MakeStaging();
    path_ = place_.Staging();
  }
  Staging(const Staging&) = delete;
  Staging& operator=(const Staging&) = delete;

  const QString& Path() const { return path_; }

  // The empty schema files, with the schema and the server objects in them.
  void MakeSchema() {
    for (const QString& s : Schemas()) {
      const QString file = schemaFile(path_, s);
      const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd < 0)
        throw db::Error(QStringLiteral("Cannot create schema file '%1': %2")
                            .arg(schemaFile(place_.Target(), s), QString::fromLocal8Bit(std::strerror(errno))));
      // 0600 whatever the umask: the folder is the user's alone meanwhile.
      ::fchmod(fd, 0600);
      ::close(fd);
    }
    const int main = ::open(QFile::encodeName(QDir(path_).filePath(QStringLiteral("server.db"))).constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (main >= 0) {
      ::fchmod(main, 0600);
      ::close(main);
    }
    auto c = connect(path_);
    createObjects(c.get());
  }

  // Into place: the folder itself when there was none; into a folder that
  // was there, its schema files one by one (the main database of a folder
  // that has one already stays). Every file and the folder are synced
  // before the move, the folder that receives them after it.
  void Finish() {
    QStringList schemaFiles;
    for (const QString& s : Schemas()) schemaFiles << s.toLower() + ".db";
    place_.Finish(serverFiles(), schemaFiles);
  }

 private:
  db::embedded::ServerPlace place_;
  QString path_;
};

}  // namespace

void CreateServer(const QString& folder) {
  InstallRoutines();
  Staging staging(folder);
  staging.MakeSchema();
  staging.Finish();
}

DemoStats CreateDemo(const QString& folder, const DemoOptions& options) {
  InstallRoutines();
  Staging staging(folder);
  staging.MakeSchema();
  DemoStats stats;
  {
    auto c = connect(staging.Path());
    sqlite3* db = db::embedded::NativeHandle(c.get());
    fast(db);
    stats = GenerateDemo(db, options);
  }
  staging.Finish();
  return stats;
}

std::unique_ptr<db::DriverConnection> Connect(const QString& serverName) { return connect(serverName); }

void CreateObjects(db::DriverConnection* connection) { createObjects(connection); }

DemoStats SeedDemo(db::DriverConnection* connection, const DemoOptions& options) {
  sqlite3* db = db::embedded::NativeHandle(connection);
  if (!db) throw db::Error(QStringLiteral("Not a connection of the embedded server"));
  return GenerateDemo(db, options);
}

}  // namespace server
