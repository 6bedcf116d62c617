#pragma once
// A fresh in-memory embedded server per test, with a database registered
// in the default session under a unique name.

#include "db/Db.h"
#include "db/Driver.h"
#include "db/Embedded.h"

#include <gtest/gtest.h>

#include <memory>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace dbtest {

inline int NextId() {
  static int n = 0;
  return ++n;
}

// The enterprise server's schemas, which it registers with its routines;
// these tests run the driver without it.
inline void RegisterSchemas() {
  db::embedded::RegisterSchemas({"ZOVEK", "ZOVEK_FIS", "ZOVEK_VEN", "ZOVEK_PEC", "ZOVEK_MAT", "ZOVEK_PCP"});
}

class MemoryDb : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterSchemas();
    const int id = NextId();
    server = QStringLiteral("dbtest%1").arg(id);
    name = QStringLiteral("T%1").arg(id);
    database = std::make_unique<db::Database>();
    database->SetDatabaseName(name);
    database->SetDriverName("ORACLE");
    database->SetLoginPrompt(false);
    database->Params() = Lines();
  }
  void TearDown() override {
    database.reset();
    db::embedded::DropMemoryServer(server);
  }
  QStringList Lines() const { return {"SERVER NAME=memory:" + server, "USER NAME=tester"}; }

  // Plain SQLite on the database's own connection, for fixtures.
  void Script(const QString& sql) {
    database->Open();
    db::embedded::RunScript(db::ConnectionOf(*database), sql);
  }

  std::unique_ptr<db::Query> Sql(const QString& text) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName(name);
    q->SetSQLText(text);
    return q;
  }
  QVariant Scalar(const QString& text) {
    auto q = Sql(text);
    q->Open();
    return q->Fields(0).Value();
  }
  QString ErrorOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const db::Error& e) {
      return e.Message();
    }
    return QStringLiteral("<no error>");
  }

  QString server, name;
  std::unique_ptr<db::Database> database;
};

}  // namespace dbtest
