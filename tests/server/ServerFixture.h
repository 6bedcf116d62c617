#pragma once
// A fresh in-memory enterprise server per test and the library's database
// "Data_Base" connected to it.

#include "tests/support/DatabaseTest.h"
#include "tests/support/TestServer.h"

#include "db/Db.h"

namespace servertest {

class ServerTest : public DatabaseTest {
 protected:
  explicit ServerTest(const QString& user = "ZOVEK") : server(user) { queryDatabase = "data_base"; }
  void SetUp() override {
    database.SetDatabaseName("Data_Base");
    database.SetDriverName("ORACLE");
    database.SetLoginPrompt(false);
    database.Params() = server.Params();
  }

  server::TestServer server;
  db::Database database;
};

}  // namespace servertest
