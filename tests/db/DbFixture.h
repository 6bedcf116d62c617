#pragma once
// A fresh in-memory embedded server per test, with a database registered
// in the default session under a unique name.

#include "tests/support/DatabaseTest.h"

#include "db/Db.h"
#include "db/Driver.h"
#include "db/Embedded.h"

#include <memory>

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

// TESTS.STORED_AS(x): how SQLite holds x (integer, real, text, blob, null),
// for the cases that look at a value as SQLite has it; SQLite's own typeof
// is no Oracle function, which the dialect refuses.
inline void RegisterStoredAs() {
  db::embedded::RegisterFunction("TESTS.STORED_AS", [](db::embedded::RoutineContext&, const QVariantList& a) {
    const QVariant v = a.value(0);
    if (v.isNull()) return QVariant(QStringLiteral("null"));
    switch (v.typeId()) {
      case QMetaType::LongLong: return QVariant(QStringLiteral("integer"));
      case QMetaType::Double: return QVariant(QStringLiteral("real"));
      case QMetaType::QByteArray: return QVariant(QStringLiteral("blob"));
      default: return QVariant(QStringLiteral("text"));
    }
  });
}

class MemoryDb : public DatabaseTest {
 protected:
  void SetUp() override {
    RegisterSchemas();
    RegisterStoredAs();
    const int id = NextId();
    server = QStringLiteral("dbtest%1").arg(id);
    name = QStringLiteral("T%1").arg(id);
    queryDatabase = name;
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

  QString server, name;
  std::unique_ptr<db::Database> database;
};

}  // namespace dbtest
