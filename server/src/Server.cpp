#include "server/Server.h"

#include "server/src/DemoData.h"
#include "server/src/Routines.h"
#include "server/src/Schema.h"

#include "db/Db.h"
#include "db/Driver.h"
#include "db/Embedded.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

#include <atomic>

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
  if (!QDir().mkpath(folder)) throw db::Error(QStringLiteral("Cannot create server folder '%1'").arg(folder));
  QStringList files;
  for (const QString& s : Schemas()) {
    const QString file = QDir(folder).filePath(s.toLower() + ".db");
    if (QFileInfo::exists(file)) throw db::Error(QStringLiteral("Schema file '%1' exists already").arg(file));
    files << file;
  }
  for (const QString& file : files) {
    sqlite3* f = nullptr;
    const int rc = sqlite3_open_v2(file.toUtf8().constData(), &f, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_close(f);
    if (rc != SQLITE_OK) throw db::Error(QStringLiteral("Cannot create schema file '%1'").arg(file));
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

// ------------------------------------------------------------ TestServer --

struct TestServer::Impl {
  QString name;
  QString user;
  std::unique_ptr<db::DriverConnection> conn;
};

TestServer::TestServer(const QString& userName) : d(new Impl) {
  static std::atomic<int> counter{0};
  d->name = QStringLiteral("test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++counter);
  d->user = userName.toUpper();
  // Tests enable the role too; a run without the setting gets a test-only password.
  if (!qEnvironmentVariableIsSet("ZOVEK_ROLE_PASSWORD")) qputenv("ZOVEK_ROLE_PASSWORD", "zovek-test-role");
  d->conn = connect(ServerName());
  createObjects(d->conn.get());
}

TestServer::~TestServer() {
  d->conn.reset();
  db::embedded::DropMemoryServer(d->name);
}

QString TestServer::ServerName() const { return QStringLiteral("memory:") + d->name; }

QStringList TestServer::Params() const {
  return {QStringLiteral("SERVER NAME=") + ServerName(), QStringLiteral("USER NAME=") + d->user};
}

namespace {
std::vector<db::BoundParam> bound(const QVariantMap& params) {
  std::vector<db::BoundParam> out;
  for (auto it = params.begin(); it != params.end(); ++it) out.push_back({it.key(), db::FieldType::Unknown, it.value()});
  return out;
}
}  // namespace

void TestServer::Exec(const QString& sql, const QVariantMap& params) const {
  std::unique_ptr<db::Cursor> c = d->conn->Execute(sql, bound(params));
  while (c && c->Next()) {
  }
}

QVariant TestServer::Scalar(const QString& sql, const QVariantMap& params) const {
  std::unique_ptr<db::Cursor> c = d->conn->Execute(sql, bound(params));
  if (!c || !c->Next() || c->ColumnCount() == 0) return {};
  return c->Value(0);
}

void TestServer::Script(const QString& sql) const { db::embedded::RunScript(d->conn.get(), sql); }

DemoStats TestServer::Seed(const DemoOptions& options) const {
  return GenerateDemo(db::embedded::NativeHandle(d->conn.get()), options);
}

}  // namespace server
