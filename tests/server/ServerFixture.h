#pragma once
// A fresh in-memory enterprise server per test and the library's database
// "Data_Base" connected to it.

#include "tests/support/TestServer.h"

#include "db/Db.h"

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace servertest {

class ServerTest : public ::testing::Test {
 protected:
  explicit ServerTest(const QString& user = "ZOVEK") : server(user) {}
  void SetUp() override {
    database.SetDatabaseName("Data_Base");
    database.SetDriverName("ORACLE");
    database.SetLoginPrompt(false);
    database.Params() = server.Params();
  }

  std::unique_ptr<db::Query> Sql(const QStringList& lines) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("data_base");
    q->SetSQL(lines);
    return q;
  }
  std::unique_ptr<db::Query> Sql(const QString& text) { return Sql(QStringList{text}); }
  void Exec(const QString& text) { Sql(text)->ExecSQL(); }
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
    return "<no error>";
  }

  server::TestServer server;
  db::Database database;
};

}  // namespace servertest
