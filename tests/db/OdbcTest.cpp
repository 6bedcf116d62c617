// The ODBC road of the driver "ORACLE", run for real against the SQLite ODBC
// driver with portable SQL: no Oracle server is reachable from these machines.

#include "tests/db/DbFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

// The SQLite ODBC driver the configure found (Debian libsqliteodbc, which ./dev
// installs). Missing at run time is a failure: these cases are the ODBC road's
// tests, not extras.
QString SqliteOdbcLibrary() { return QStringLiteral(SQLITE_ODBC_DRIVER); }

// The driver manager reads its ini files from ODBCSYSINI, which it looks up
// once: the test's own driver and data source are in place before any test.
struct OdbcSetup {
  QTemporaryDir dir;
  QString library = SqliteOdbcLibrary();
  // Every test's SQLite file lives in this directory, beside the two ini files. Because the setup
  // object is never deleted, the folder stays for the whole process.
  QString DataFile(const QString& name) const { return dir.filePath(name + QStringLiteral(".sqlite")); }

  // Registers the driver library under the name ZovekSQLite, then defines the data source
  // zovek_test on that driver. The data source's database is a shared dsn.sqlite file, not a
  // per-test one.
  OdbcSetup() {
    auto write = [&](const QString& name, const QString& text) {
      QFile f(dir.filePath(name));
      // A file that fails to open is skipped silently. The connections that need it then fail with
      // the driver manager's own message.
      if (f.open(QIODevice::WriteOnly)) f.write(text.toUtf8());
    };
    write(QStringLiteral("odbcinst.ini"), QStringLiteral("[ZovekSQLite]\nDriver=%1\n").arg(library));
    write(QStringLiteral("odbc.ini"),
          QStringLiteral("[zovek_test]\nDriver=ZovekSQLite\nDatabase=%1\n").arg(DataFile(QStringLiteral("dsn"))));
    // ODBCSYSINI names the folder holding odbcinst.ini, and ODBCINI names the odbc.ini file
    // itself. Both must be set before the first connection, because the driver manager reads them
    // once.
    qputenv("ODBCSYSINI", dir.path().toUtf8());
    qputenv("ODBCINI", dir.filePath(QStringLiteral("odbc.ini")).toUtf8());
  }
};
OdbcSetup& Odbc() {
  // Built on first call and never destroyed, so the temporary folder and the environment variables
  // stay in place until the process ends.
  static OdbcSetup* s = new OdbcSetup;
  return *s;
}
// Calls Odbc() during static initialisation of this file, so the ini files and environment exist
// before any test or connection runs.
[[maybe_unused]] const bool kSetUpEarly = (Odbc(), true);

class OdbcDb : public dbtest::MemoryDb {
 protected:
  void SetUp() override {
    // Checks the library path that configure recorded. A missing driver fails the test rather than
    // skipping it.
    if (!QFileInfo(Odbc().library).isFile())
      GTEST_FAIL() << "the SQLite ODBC driver " << Odbc().library.toStdString()
                   << " is missing (Debian libsqliteodbc, installed by ./dev)";
    // A fresh file per test, from NextId, so no test sees another's tables. For example, id 7
    // gives <dir>/t7.sqlite.
    file = Odbc().DataFile(QStringLiteral("t%1").arg(dbtest::NextId()));
    // The base SetUp must run first because it prepares database. The ODBC lines then overwrite
    // its parameters, moving the fixture off the memory server.
    dbtest::MemoryDb::SetUp();
    database->Params() = OdbcLines();
  }
  QString ConnectionString() const {
    // Names the driver as registered in odbcinst.ini, in braces, never by path.
    return QStringLiteral("DRIVER={ZovekSQLite};Database=%1").arg(file);
  }
  QStringList OdbcLines(const QString& passthrough = QStringLiteral("SHARED AUTOCOMMIT")) const {
    // The password holds the characters ';', '{' and '}', which are special in ODBC connection
    // strings. Every connection made from these lines carries them.
    return {"SERVER NAME=" + ConnectionString(), "USER NAME=tester", "PASSWORD=s3cr;t{pw}",
            "SQLPASSTHRU MODE=" + passthrough};
  }
  // Not opened here. Count and Exec reach it by its database name.
  std::unique_ptr<db::Database> Another(const QString& dbName, const QStringList& params) {
    auto d = std::make_unique<db::Database>();
    d->SetDatabaseName(dbName);
    d->SetDriverName("ORACLE");
    d->Params() = params;
    return d;
  }
  // An empty on keeps the query on the fixture's own database.
  void Exec(const QString& text, const QString& on = {}) {
    auto q = Sql(text);
    if (!on.isEmpty()) q->SetDatabaseName(on);
    q->ExecSQL();
  }
  int Count(const QString& table, const QString& on) {
    // The table name is pasted into the SQL text, so only test-chosen names belong here.
    auto q = Sql("SELECT COUNT(*) FROM " + table);
    q->SetDatabaseName(on);
    q->Open();
    return int(q->Fields(0).AsInteger());
  }
  QString file;
};

TEST_F(OdbcDb, TheRoadFollowsTheServerName) {
  QTemporaryDir folder;
  // A real folder whose path contains "DSN=zovek_test". The cases below expect it to be taken as a
  // folder, not a data source.
  ASSERT_TRUE(QDir(folder.path()).mkdir("DSN=zovek_test"));
  struct Case {
    const char* name;
    QString serverName;
    bool odbc;           // connects on the ODBC road
    const char* error;   // part of the error, or null when it connects
  };
  const Case cases[] = {
      {"a memory server", "memory:" + server, false, nullptr},
      {"a data source name", "DSN=zovek_test", true, nullptr},
      {"a connection string", ConnectionString(), true, nullptr},
      {"a folder", folder.path(), false, "Schema file"},
      {"a folder that looks like a data source", folder.filePath("DSN=zovek_test"), false, "Schema file"},
      {"neither", "/no/such/place", false, "Server folder '/no/such/place' does not exist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts closed, so Open connects again using the new parameter lines.
    database->Close();
    database->Params() = QStringList{"SERVER NAME=" + c.serverName, "USER NAME=tester"};
    if (c.error) {
      const QString message = ErrorOf([&] { database->Open(); });
      EXPECT_TRUE(message.contains(c.error)) << message.toStdString();
      continue;
    }
    database->Open();
    // Only the embedded road has a native handle. A null handle therefore means ODBC: the DSN case
    // expects null, the memory case does not.
    EXPECT_EQ(db::embedded::NativeHandle(db::ConnectionOf(*database)) == nullptr, c.odbc);
    EXPECT_EQ(Scalar("SELECT 6 * 7").toInt(), 42);
  }
}

TEST_F(OdbcDb, AWrongDataSourceIsRefusedWithoutShowingThePassword) {
  // The secret sits in the SERVER NAME as PWD=hidden and also in the separate PASSWORD line.
  // Neither may reach the error.
  database->Params() = QStringList{"SERVER NAME=DSN=no_such_source;PWD=hidden", "USER NAME=tester", "PASSWORD=s3cret"};
  const QString message = ErrorOf([&] { database->Open(); });
  EXPECT_TRUE(message.startsWith("Cannot connect to the ODBC data source 'DSN=no_such_source;PWD=***': ")) << message.toStdString();
  EXPECT_TRUE(message.contains("Data source name not found")) << message.toStdString();
  EXPECT_FALSE(message.contains("hidden"));
  EXPECT_FALSE(message.contains("s3cret"));
  EXPECT_FALSE(database->Connected());
}

// Passwords, any case, braced or not, never show, on either road; a SERVER
// NAME meant as a connection string is not taken for a folder.
TEST_F(OdbcDb, NoMessageShowsAPassword) {
  // expected is the masked prefix of the error. secret is a fragment that must not appear anywhere
  // in the message.
  const struct {
    const char* serverName;
    const char* expected;  // start of the message
    const char* secret;
  } cases[] = {
      {"DNS=pgz;UID=zovek;PWD=S3cretTypo", "SERVER NAME 'DNS=pgz;UID=zovek;PWD=***' is not a valid connection string", "S3cretTypo"},
      {"Servername=db1;PWD=S3cret;123", "SERVER NAME 'Servername=db1;PWD=***' is not a valid connection string", "123"},
      {"DSN=no_such_source;pwd={Br;aced}}pw}", "Cannot connect to the ODBC data source 'DSN=no_such_source;pwd=***'", "aced"},
      {"DSN=no_such_source;PassWord=Plain;Tail9", "Cannot connect to the ODBC data source 'DSN=no_such_source;PassWord=***'", "Tail9"},
      {"PWD=Lonely", "Server folder 'PWD=***' does not exist", "Lonely"},
      {"DSN=no_such_source PWD=Blank1", "Cannot connect to the ODBC data source 'DSN=no_such_source PWD=***'", "Blank1"},
      {"DSN=no_such_source;pqopt={password=Brace2}",
       "Cannot connect to the ODBC data source 'DSN=no_such_source;pqopt={password=***}'", "Brace2"},
      {"DSN=no_such_source;Role_Password=Role3", "Cannot connect to the ODBC data source 'DSN=no_such_source;Role_Password=***'",
       "Role3"},
      {"/no/such/folder PWD=Folder4", "Server folder '/no/such/folder PWD=***' does not exist", "Folder4"},
  };
  // The first two names lack a data source or driver key and are refused as connection strings.
  // PWD=Lonely and the folder path fall to the folder road. For the braced value {Br;aced}}pw},
  // the doubled }} stays inside the braces, so the whole value up to the last } becomes ***.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.serverName);
    database->Params() = QStringList{QStringLiteral("SERVER NAME=") + c.serverName, "USER NAME=tester"};
    const QString message = ErrorOf([&] { database->Open(); });
    EXPECT_TRUE(message.startsWith(QLatin1String(c.expected))) << message.toStdString();
    EXPECT_FALSE(message.contains(QLatin1String(c.secret))) << message.toStdString();
  }
}

// A connection string loads only drivers registered in odbcinst.ini, never a
// library by its path, whoever wrote the parameter lines.
TEST_F(OdbcDb, ADriverOrFileDataSourceGivenByPathIsRefused) {
  // Covers these forms: a full driver path with and without braces, a relative path, an
  // unregistered name, and a FILEDSN given by path. All are refused before anything connects.
  const struct {
    QString serverName;
    const char* error;
  } cases[] = {
      {QStringLiteral("DRIVER={%1};Database=%2").arg(Odbc().library, file),
       "is a file path: name an ODBC driver registered in odbcinst.ini"},
      {QStringLiteral("Driver=%1;Database=%2").arg(Odbc().library, file), "is a file path"},
      {QStringLiteral("DRIVER={./libsqlite3odbc.so};Database=%1").arg(file), "is a file path"},
      {QStringLiteral("DRIVER={NoSuchDriver};Database=%1").arg(file),
       "DRIVER 'NoSuchDriver' is not an ODBC driver registered in odbcinst.ini"},
      {QStringLiteral("FILEDSN=%1;Database=%2").arg(Odbc().dir.filePath("x.dsn"), file),
       "is a file path: name a file data source of the ODBC configuration"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.serverName.toStdString());
    // Closing first makes each case a new connection attempt instead of reusing an open one.
    database->Close();
    database->Params() = QStringList{"SERVER NAME=" + c.serverName, "USER NAME=tester"};
    const QString message = ErrorOf([&] { database->Open(); });
    EXPECT_TRUE(message.contains(QLatin1String(c.error))) << message.toStdString();
    EXPECT_FALSE(database->Connected());
  }
  // The same driver by its registered name, any case.
  database->Params() = QStringList{"SERVER NAME=DRIVER={zoveksqlite};Database=" + file, "USER NAME=tester"};
  EXPECT_EQ(Scalar("SELECT 6 * 7").toInt(), 42);
}

// The secret of a failing statement is masked in its error on both roads,
// in the statement text and in the server's own message.
TEST_F(OdbcDb, AFailingStatementWithAPasswordShowsItOnNeitherRoad) {
  // The first three are refused by the embedded server by name. The last two parse, then fail
  // against tables that do not exist.
  struct Statement {
    const char* sql;
    const char* embedded;  // the embedded server's refusal by name, or nullptr: it fails in SQLite
  } statements[] = {
      {"ALTER ROLE zovek PASSWORD 'Secret1'", "Unsupported construct: ALTER ROLE"},
      {"CREATE ROLE r WITH ENCRYPTED PASSWORD 'Secret1' VALID UNTIL 'infinity'", "Unsupported construct: CREATE ROLE"},
      {"ALTER USER zovek IDENTIFIED BY Secret1", "Unsupported construct: ALTER USER"},
      {"UPDATE no_such_users SET password = 'Secret1'", nullptr},
      {"SELECT 1 FROM no_such_table WHERE PASSWORD = 'Secret1'", nullptr},
  };
  for (const bool odbc : {true, false}) {
    database->Close();
    // Lines() comes from the base fixture and gives the embedded road. OdbcLines() gives the ODBC
    // road against the same test.
    database->Params() = odbc ? OdbcLines() : Lines();
    for (const Statement& st : statements) {
      SCOPED_TRACE(std::string(odbc ? "odbc: " : "embedded: ") + st.sql);
      const QString message = ErrorOf([&] { Exec(QLatin1String(st.sql)); });
      // Guards against a statement that succeeds, which would make the later checks pass with
      // nothing to check.
      EXPECT_NE(message, "<no error>");
      EXPECT_FALSE(message.contains("Secret1")) << message.toStdString();
      // Refused by name, the statement is not quoted at all; otherwise it is, masked.
      if (!odbc && st.embedded) EXPECT_EQ(message, st.embedded);
      else EXPECT_TRUE(message.contains("***")) << message.toStdString();
    }
  }
}

TEST_F(OdbcDb, ParametersOfEveryTypeGoInAndComeBackTyped) {
  Exec("CREATE TABLE t (i INTEGER, f DOUBLE, s VARCHAR(100), d TIMESTAMP, b BLOB)");
  // Nineteen characters repeated 1200 times gives 22800, far past VARCHAR(100). SQLite does not
  // enforce declared lengths, so the whole text must come back. The non-ASCII characters test the
  // encoding on the way in and out.
  const QString longText = QString::fromUtf8("Açougue São João ✓ ").repeated(1200);
  // The explicit size keeps the leading zero byte from ending the array.
  const QByteArray bytes("\x00\x01\xff zovek \x00", 10);
  const QDateTime when(QDate(2026, 12, 15), QTime(23, 59, 58), Qt::UTC);
  auto insert = Sql("INSERT INTO t (i, f, s, d, b) VALUES (:i, :f, :s, :d, :b)");
  // 9007199254740993 is 2^53 + 1, which no double can hold. Getting it back exactly shows the
  // integer never went through a floating value.
  insert->ParamByName("i").SetAsInteger(9007199254740993LL);
  // -1234.5625 is exact in binary (0.5625 is 9/16), so the float can be compared with ==.
  insert->ParamByName("f").SetAsFloat(-1234.5625);
  insert->ParamByName("s").SetAsString(longText);
  insert->ParamByName("d").SetAsDateTime(when);
  insert->ParamByName("b").SetAsBlob(bytes);
  insert->ExecSQL();
  // The same again with every value null, each parameter keeping its type.
  for (const char* p : {"i", "f", "s", "d", "b"}) insert->ParamByName(p).Clear();
  insert->ExecSQL();

  // :1 appears twice but is one parameter. With 2^53 + 1 only the first row matches, since the
  // null row fails i = :1. With 0 the null row matches through the second branch.
  auto q = Sql("SELECT i, f, s, d, b FROM t WHERE i = :1 OR (:1 = 0 AND i IS NULL)");
  q->ParamByName("1").SetAsInteger(9007199254740993LL);
  q->Open();
  ASSERT_EQ(q->RecordCount(), 1);
  const db::FieldType types[] = {db::FieldType::Integer, db::FieldType::Float, db::FieldType::Text,
                                 db::FieldType::DateTime, db::FieldType::Blob};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(q->Fields(i).DataType(), types[i]) << q->Fields(i).FieldName().toStdString();
  // Asking for "I" finds column i: field lookup ignores case.
  EXPECT_EQ(q->FieldByName("I").AsInteger(), 9007199254740993LL);
  EXPECT_EQ(q->FieldByName("f").AsFloat(), -1234.5625);
  EXPECT_EQ(q->FieldByName("s").AsString(), longText);
  EXPECT_EQ(q->FieldByName("d").AsDateTime(), when);
  EXPECT_EQ(q->FieldByName("b").AsBytes(), bytes);

  q->ParamByName("1").SetAsInteger(0);
  // Close then Open reruns the query with the new value 0.
  q->Close();
  q->Open();
  ASSERT_EQ(q->RecordCount(), 1);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(q->Fields(i).IsNull()) << i;
}

TEST_F(OdbcDb, OnlyParametersBecomeMarkersAndTheTextIsNotTranslated) {
  // The marker inside quotes and the ones in the block and line comments stay text. :Y and :y are
  // one parameter (names ignore case), used three times.
  auto q = Sql("SELECT ':x' AS a, :Y AS b, :y || '-' || :y AS c /* :z */ -- :w");
  q->ParamByName("y").SetAsString("v");
  q->Open();
  EXPECT_EQ(q->FieldByName("a").AsString(), ":x");
  EXPECT_EQ(q->FieldByName("b").AsString(), "v");
  EXPECT_EQ(q->FieldByName("c").AsString(), "v-v");
  // DUAL is the embedded server's; here the statement reaches SQLite as written.
  EXPECT_TRUE(ErrorOf([&] { Scalar("SELECT 1 FROM DUAL"); }).contains("no such table: DUAL"));
}

TEST_F(OdbcDb, AFailingStatementCarriesTheServersMessageAndNoSecret) {
  const QString message = ErrorOf([&] { Scalar("SELECT * FROM no_such_table"); });
  EXPECT_TRUE(message.contains("no such table: no_such_table")) << message.toStdString();
  // The failing statement is quoted in square brackets after the server's message.
  EXPECT_TRUE(message.contains("[SELECT * FROM no_such_table]")) << message.toStdString();

  QStringList seen;
  // The hook is registered on the engine singleton and captures seen by reference. It is removed
  // at once, before seen goes out of scope.
  const int hook = db::Engine::Instance().AddStatementHook([&](const QString& sql) { seen << sql; });
  const QString role = ErrorOf([&] { Exec("SET ROLE zovek_user IDENTIFIED BY topsecret"); });
  db::Engine::Instance().RemoveStatementHook(hook);
  EXPECT_NE(role, "<no error>");
  EXPECT_FALSE(role.contains("topsecret")) << role.toStdString();
  ASSERT_EQ(seen.size(), 1);
  // The hook receives the text with the secret already masked, and exactly one statement is sent.
  EXPECT_EQ(seen[0], "SET ROLE zovek_user IDENTIFIED BY ***");
}

TEST_F(OdbcDb, CommitAndRollbackWithoutAutocommit) {
  // Created while autocommit is still on, so the table exists for the other connection.
  Exec("CREATE TABLE t (i INTEGER)");
  database->Close();
  // Closing first makes the NOAUTOCOMMIT lines take effect on the next connection.
  database->Params() = OdbcLines("SHARED NOAUTOCOMMIT");
  // Uses the same file as the fixture, through its own connection with autocommit.
  auto other = Another("Other" + name, OdbcLines());

  Exec("INSERT INTO t VALUES (1)");
  // The uncommitted row is visible on its own connection.
  EXPECT_EQ(Count("t", name), 1);
  Exec("ROLLBACK");
  EXPECT_EQ(Count("t", name), 0);
  Exec("INSERT INTO t VALUES (2)");
  // The lower-case form, with WORK and a semicolon, still commits. The other connection then sees
  // row 2.
  Exec("commit work;");
  EXPECT_EQ(Count("t", other->DatabaseName()), 1);
  other->Close();
  // Work not committed when the connection closes is not kept.
  Exec("INSERT INTO t VALUES (3)");
  // Row 3 was never committed, so after the close the other connection still counts only 1.
  database->Close();
  EXPECT_EQ(Count("t", other->DatabaseName()), 1);
}

TEST_F(OdbcDb, EveryStatementCommitsByItselfByDefault) {
  auto other = Another("Other" + name, OdbcLines());
  Exec("CREATE TABLE t (i INTEGER)");
  Exec("INSERT INTO t VALUES (1)");
  // Under the default SHARED AUTOCOMMIT a second connection sees the row with no commit issued.
  EXPECT_EQ(Count("t", other->DatabaseName()), 1);
  Exec("ROLLBACK");  // nothing left to undo
  EXPECT_EQ(Count("t", other->DatabaseName()), 1);
}

TEST_F(OdbcDb, ASecondDatabaseAdoptsTheHandle) {
  Exec("CREATE TABLE t (i INTEGER)");
  Exec("INSERT INTO t VALUES (5)");
  // Makes sure a connection exists before its handle is taken.
  database->Open();
  auto adopter = Another("Adopter" + name, {});
  // The adopter runs on the fixture's connection instead of opening its own.
  adopter->SetHandle(database->GetHandle());
  EXPECT_EQ(Count("t", adopter->DatabaseName()), 1);
  adopter->SetHandle(nullptr);  // lets go, never closes the owner's connection
  EXPECT_TRUE(database->Connected());
  EXPECT_EQ(Count("t", name), 1);

  db::Database foreign;
  foreign.SetSessionName("OdbcForeign");
  foreign.SetDatabaseName("Foreign");
  // A database of another session may not take the handle. The error text is compared exactly.
  EXPECT_EQ(ErrorOf([&] { foreign.SetHandle(database->GetHandle()); }), "Database handle owned by a different session");
}

}  // namespace

// SQLCancel from another thread, on the SQLite ODBC driver.
TEST_F(OdbcDb, CancelStopsARunningStatement) {
  auto endless = Sql(QStringLiteral(
      "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 300000000) SELECT COUNT(*) FROM c"));
  // Written by the worker and read by this thread while it runs, hence atomic. failed is read only
  // after join, which orders it.
  std::atomic<bool> done{false};
  bool failed = false;
  std::thread worker([&] {
    try {
      endless->Open();
      // RecordCount makes the result be read, so the statement is still running when a cancel
      // lands.
      endless->RecordCount();
    } catch (const db::Error&) {
      failed = true;
    }
    done = true;
  });
  while (!done) {
    // Repeated every 10 ms, because a cancel sent before the statement starts has nothing to stop.
    endless->Cancel();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  worker.join();
  EXPECT_TRUE(failed);
  // The same connection must still serve statements after a cancel.
  auto next = Sql("SELECT 41 + 1");
  next->Open();
  EXPECT_EQ(next->Fields(0).AsInteger(), 42);
}
