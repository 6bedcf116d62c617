// Creating a server folder (owner-only files) and filling it with the demo,
// through the embedded driver's own connection.

#include "server/Server.h"

#include "server/src/DemoData.h"
#include "server/src/Routines.h"
#include "server/src/Schema.h"

#include "db/Db.h"
#include "db/Driver.h"
#include "db/Embedded.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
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
}

}  // namespace

void CreateServer(const QString& folder) {
  InstallRoutines();
  // Users, companies and commissions are the owner's alone, whatever the
  // umask: a new folder 0700, the schema files 0600 (SQLite gives its
  // journals the mode of their database file).
  const QString parent = QFileInfo(QDir::cleanPath(folder)).absolutePath();
  if (!QFileInfo(folder).isDir()) {
    const QByteArray path = QFile::encodeName(folder);
    if (!QDir().mkpath(parent) || (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) ||
        !QFileInfo(folder).isDir())
      throw db::Error(QStringLiteral("Cannot create server folder '%1'").arg(folder));
  }
  QStringList files;
  for (const QString& s : Schemas()) {
    const QString file = QDir(folder).filePath(s.toLower() + ".db");
    if (QFileInfo::exists(file)) throw db::Error(QStringLiteral("Schema file '%1' exists already").arg(file));
    files << file;
  }
  QStringList made;
  for (const QString& file : files) {
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      for (const QString& m : made) QFile::remove(m);
      throw db::Error(QStringLiteral("Cannot create schema file '%1': %2").arg(file, QString::fromLocal8Bit(std::strerror(errno))));
    }
    made << file;
    // The umask may have taken bits from 0600 only; nothing is added to it.
    ::close(fd);
  }
  try {
    auto c = connect(folder);
    createObjects(c.get());
  } catch (...) {
    for (const QString& file : files) QFile::remove(file);  // nothing half-made stays
    throw;
  }
}

DemoStats CreateDemo(const QString& folder, const DemoOptions& options) {
  CreateServer(folder);
  auto c = connect(folder);
  sqlite3* db = db::embedded::NativeHandle(c.get());
  fast(db);
  return GenerateDemo(db, options);
}

std::unique_ptr<db::DriverConnection> Connect(const QString& serverName) { return connect(serverName); }

void CreateObjects(db::DriverConnection* connection) { createObjects(connection); }

DemoStats SeedDemo(db::DriverConnection* connection, const DemoOptions& options) {
  sqlite3* db = db::embedded::NativeHandle(connection);
  if (!db) throw db::Error(QStringLiteral("Not a connection of the embedded server"));
  return GenerateDemo(db, options);
}

}  // namespace server
