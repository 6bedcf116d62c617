// Each server is named by the process id and a counter, so no two tests share one.

#include "tests/support/TestServer.h"

#include "db/Db.h"
#include "db/Driver.h"
#include "db/Embedded.h"

#include <QCoreApplication>

#include <sqlite3.h>

#include <atomic>
#include <vector>

namespace server {

struct TestServer::Impl {
  QString name;
  QString user;
  std::unique_ptr<db::DriverConnection> conn;
};

TestServer::TestServer(const QString& userName) : d(new Impl) {
  static std::atomic<int> counter{0};
  d->name = QStringLiteral("test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++counter);
  d->user = userName.toUpper();
  if (!qEnvironmentVariableIsSet("ZOVEK_ROLE_PASSWORD")) qputenv("ZOVEK_ROLE_PASSWORD", "zovek-test-role");
  // The fixture's own session reads and writes dates as ISO text, as a
  // session whose NLS_DATE_FORMAT is so does.
  db::embedded::RegisterProcedure("TESTS.ISO_DATE_FORMAT", [](db::embedded::RoutineContext& c, const QVariantList&) {
    c.SetState(db::embedded::kNlsDateFormat, QStringLiteral("YYYY-MM-DD HH24:MI:SS"));
    return QVariant();
  });
  d->conn = Connect(ServerName());
  CreateObjects(d->conn.get());
  d->conn->Execute(QStringLiteral("BEGIN TESTS.ISO_DATE_FORMAT; END;"), {});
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

QVariant TestServer::ScriptScalar(const QString& sql) const {
  sqlite3* db = db::embedded::NativeHandle(d->conn.get());
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
    throw db::Error(QStringLiteral("Script failed: ") + QString::fromUtf8(sqlite3_errmsg(db)));
  QVariant v;
  if (sqlite3_step(st) == SQLITE_ROW) {
    switch (sqlite3_column_type(st, 0)) {
      case SQLITE_INTEGER: v = QVariant::fromValue<qlonglong>(sqlite3_column_int64(st, 0)); break;
      case SQLITE_FLOAT: v = sqlite3_column_double(st, 0); break;
      case SQLITE_NULL: break;
      default: v = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    }
  }
  sqlite3_finalize(st);
  return v;
}

DemoStats TestServer::Seed(const DemoOptions& options) const { return SeedDemo(d->conn.get(), options); }

}  // namespace server
