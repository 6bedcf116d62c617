// Engine, sessions, handles, databases and queries over the embedded driver.

#include "tests/db/DbFixture.h"

#include <QLocale>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "platform/db/src/SqlTokenizer.h"

using dbtest::MemoryDb;

TEST(ParamNames, FoundOutsideStringsQuotedNamesAndComments) {
  struct Case {
    const char* sql;
    QStringList names;
  } cases[] = {
      {"select :a, :B from t where x = :A", {"a", "B"}},
      {"select ':no' from t where y = :yes", {"yes"}},
      {"select \":no\" from t -- :no\n where z = :z1 /* :no */", {"z1"}},
      {"select 'it''s :no' || :x from dual", {"x"}},
      {"begin v := 1; end;", {}},
      {"select * from t where c = :1 and d = :1", {"1"}},
      {"select 1 from t where a=:a/*:b*/and b=:c", {"a", "c"}},
  };
  for (const Case& c : cases) EXPECT_EQ(db::sql::ParamNames(c.sql), c.names) << c.sql;
}

// Oracle's national and alternatively quoted literals are one String token
// each, kept as written; nothing inside them is a marker.
TEST(Tokenize, OracleQuotedLiteralsAreOneStringAsWritten) {
  struct Case {
    const char* literal;
    const char* plain;  // the same text as a plain literal
  } cases[] = {
      {"N'abc'", "'abc'"},           {"n'it''s'", "'it''s'"},      {"q'[it's]'", "'it''s'"},
      {"Q'{a}b}'", "'a}b'"},         {"q'<x>'", "'x'"},           {"q'(a(b)c)'", "'a(b)c'"},
      {"q'!don't!'", "'don''t'"},    {"q'#a'b#'", "'a''b'"},      {"nq'[:p]'", "':p'"},
      {"NQ'|x|'", "'x'"},            {"q'[]'", "''"},             {"q'[a]]'", "'a]'"},
      {"q'xax'", "'a'"},             {"N''", "''"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.literal);
    const QString sql = QStringLiteral("select %1, :after from dual").arg(QString::fromUtf8(c.literal));
    const std::vector<db::sql::Token> t = db::sql::Tokenize(sql);
    QString rebuilt;
    for (const auto& x : t) rebuilt += x.text;
    EXPECT_EQ(rebuilt, sql);
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[2].kind, db::sql::Tok::String);
    EXPECT_EQ(t[2].text, QString::fromUtf8(c.literal));
    EXPECT_EQ(db::sql::PlainLiteral(t[2].text), QString::fromUtf8(c.plain));
    EXPECT_EQ(db::sql::ParamNames(sql), QStringList{"after"});
  }
  // Not such a literal: a name before a plain one, or q' with a blank for delimiter.
  EXPECT_EQ(db::sql::Tokenize("select no'x' from dual")[2].text, "no");
  EXPECT_EQ(db::sql::Tokenize("select q' x' from dual")[2].text, "q");
  EXPECT_EQ(db::sql::SecretsOf("alter user u identified by q'[s'x]'"), (QStringList{"q'[s'x]'", "s'x"}));
}

TEST(RedactSecrets, MasksThePasswordOfSetRole) {
  EXPECT_EQ(db::sql::RedactSecrets("SET ROLE ZOVEK_USER IDENTIFIED BY s3cret"),
            "SET ROLE ZOVEK_USER IDENTIFIED BY ***");
  EXPECT_EQ(db::sql::RedactSecrets("SET ROLE R IDENTIFIED BY pass-with-dashes;"), "SET ROLE R IDENTIFIED BY ***;");
  EXPECT_EQ(db::sql::RedactSecrets("select 'IDENTIFIED BY x' from dual"), "select 'IDENTIFIED BY x' from dual");
}

TEST(RedactSecrets, MasksTheLiteralAfterPasswordAndIdentifiedBy) {
  const struct {
    const char* sql;
    const char* shown;
  } cases[] = {
      {"ALTER ROLE zovek PASSWORD 'Secret'", "ALTER ROLE zovek PASSWORD ***"},
      {"alter role zovek with encrypted password 'Sec''ret' valid until 'infinity'",
       "alter role zovek with encrypted password *** valid until 'infinity'"},
      {"CREATE USER u PASSWORD \"Secret\"; SELECT 1", "CREATE USER u PASSWORD ***; SELECT 1"},
      {"UPDATE users SET password = 'Secret' WHERE id = 1", "UPDATE users SET password = *** WHERE id = 1"},
      {"ALTER USER u IDENTIFIED BY Secret REPLACE Old; SELECT 2", "ALTER USER u IDENTIFIED BY ***; SELECT 2"},
      {"SELECT password FROM users", "SELECT password FROM users"},
      {"SELECT 'PASSWORD ''x''' FROM dual", "SELECT 'PASSWORD ''x''' FROM dual"},
  };
  for (const auto& c : cases) EXPECT_EQ(db::sql::RedactSecrets(c.sql), c.shown) << c.sql;
  EXPECT_EQ(db::sql::SecretsOf("ALTER ROLE r PASSWORD 'Sec''ret'"), QStringList({"'Sec''ret'", "Sec'ret"}));
}

// Every key whose name holds PWD or PASSWORD, whatever stands around it.
TEST(MaskKeyedSecrets, MasksEveryPasswordKeyAtAnyDepth) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"DSN=x;PWD=Secret", "DSN=x;PWD=***"},
      {"DSN=nosuch PWD=Secret", "DSN=nosuch PWD=***"},
      {"DSN=x;pqopt={password=Secret}", "DSN=x;pqopt={password=***}"},
      {"DSN=x;pqopt={sslmode=require password=Secret};UID=u", "DSN=x;pqopt={sslmode=require password=***};UID=u"},
      {"DSN=x;pqopt={a={password=Secret}}", "DSN=x;pqopt={a={password=***}}"},
      {"DSN=x;Role_Password = Secret;UID=u", "DSN=x;Role_Password =***;UID=u"},
      {"DSN=x;pwd={Se;cr}}et};UID=u", "DSN=x;pwd=***;UID=u"},
      {"DSN=x;PassWord=Sec;ret;UID=u", "DSN=x;PassWord=***;UID=u"},
      {"/no/such/folder PWD=Secret", "/no/such/folder PWD=***"},
      {"DSN=x;UID=password", "DSN=x;UID=password"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(db::sql::MaskKeyedSecrets(c.text), c.shown) << c.text;
    EXPECT_FALSE(db::sql::MaskKeyedSecrets(c.text).contains("Secret")) << c.text;
  }
}

TEST(MaskValues, ShortSecretsOnlyWhereTheyStandAlone) {
  EXPECT_EQ(db::sql::MaskValues("role \"ab\" does not exist", {"ab"}), "role \"***\" does not exist");
  EXPECT_EQ(db::sql::MaskValues("unable to connect", {"ab"}), "unable to connect");
  EXPECT_EQ(db::sql::MaskValues("x=q;", {"q"}), "x=***;");
  EXPECT_EQ(db::sql::MaskValues("sesame opens", {"same"}), "se*** opens");
}

// A number a 64-bit integer cannot hold is an error, never a wrong value;
// text and float read it as the server holds it.
TEST_F(MemoryDb, AsIntegerOfANumberBeyond64BitsRaisesNamingFieldAndValue) {
  const struct {
    const char* expression;
    double value;
  } cases[] = {
      {"9223372036854775808", 9223372036854775808.0},
      {"18446744073709551616", 18446744073709551616.0},
      {"1e30", 1e30},
      {"-1e30", -1e30},
      {"1.23e27", 1.23e27},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    auto q = Sql(QStringLiteral("select %1 as big from dual").arg(QLatin1String(c.expression)));
    q->Open();
    const QString message = ErrorOf([&] { q->Fields(0).AsInteger(); });
    EXPECT_TRUE(message.contains("Field 'BIG'")) << message.toStdString();
    EXPECT_TRUE(message.contains("beyond the range of a 64-bit integer")) << message.toStdString();
    EXPECT_EQ(q->Fields(0).AsFloat(), c.value);
  }
  auto q = Sql("select 9223372036854775807 as top, -9223372036854775808 as bottom, 12345.9 as cut from dual");
  q->Open();
  EXPECT_EQ(q->Fields(0).AsInteger(), 9223372036854775807LL);
  EXPECT_EQ(q->Fields(1).AsInteger(), qint64(-9223372036854775807LL - 1));
  EXPECT_EQ(q->Fields(2).AsInteger(), 12345);
}

// The parameter lines' SQLPASSTHRU MODE is one of the engine's three, or Open refuses it.
TEST_F(MemoryDb, AnUnknownPassthroughModeIsRefusedAtOpen) {
  for (const char* mode : {"SHARED NOAUTOCOMIT", "NOAUTOCOMMIT", "BOGUS"}) {
    SCOPED_TRACE(mode);
    database->Close();
    database->Params() = Lines() << QStringLiteral("SQLPASSTHRU MODE=") + QLatin1String(mode);
    const QString message = ErrorOf([&] { database->Open(); });
    EXPECT_EQ(message, QStringLiteral("Parameter SQLPASSTHRU MODE must be NOT SHARED, SHARED AUTOCOMMIT or SHARED "
                                      "NOAUTOCOMMIT, not '%1'")
                           .arg(QLatin1String(mode)));
    EXPECT_FALSE(database->Connected());
  }
  for (const char* mode : {"NOT SHARED", " shared  autocommit ", "Shared NoAutoCommit", ""}) {
    SCOPED_TRACE(mode);
    database->Close();
    database->Params() = Lines() << QStringLiteral("SQLPASSTHRU MODE=") + QLatin1String(mode);
    database->Open();
    EXPECT_TRUE(database->Connected());
  }
}

// Close from another thread while a statement runs: it is cancelled and
// waited for, then the connection goes.
TEST_F(MemoryDb, CloseFromAnotherThreadStopsTheRunningStatementFirst) {
  auto endless = Sql("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 300000000) "
                     "SELECT COUNT(*) FROM c");
  database->Open();
  auto running = std::async(std::launch::async, [&] { return ErrorOf([&] { endless->Open(); }); });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const auto started = std::chrono::steady_clock::now();
  database->Close();
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  ASSERT_EQ(running.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  EXPECT_NE(running.get(), "<no error>");
  EXPECT_FALSE(database->Connected());
  EXPECT_FALSE(endless->Active());
  EXPECT_EQ(Scalar("select 5 from dual").toInt(), 5);
}

TEST_F(MemoryDb, ParameterValuesSurviveAChangeOfTextWhileTheirNameStays) {
  auto q = Sql("select :a + 0 a, :b b from dual");
  q->ParamByName("A").SetAsInteger(7);
  q->ParamByName("b").SetAsString("x");
  q->SetSQLText("select :A + 1 a, :c c from dual");
  ASSERT_EQ(q->ParamCount(), 2);
  EXPECT_EQ(q->ParamByName("a").Value().toLongLong(), 7);
  EXPECT_TRUE(q->ParamByName("c").IsNull());
  EXPECT_TRUE(q->ParamByName("a").Bound());
  EXPECT_FALSE(q->ParamByName("c").Bound());
  EXPECT_EQ(q->FindParam("b"), nullptr);
  q->ParamByName("c").Clear();
  q->Open();
  EXPECT_EQ(q->FieldByName("A").AsInteger(), 8);
  EXPECT_TRUE(q->FieldByName("c").IsNull());
  EXPECT_EQ(ErrorOf([&] { q->ParamByName("zz"); }), "Parameter 'zz' not found");
}

// Run as null, a forgotten parameter would only show as rows missing.
TEST_F(MemoryDb, AStatementWithAParameterNobodyBoundDoesNotRun) {
  Script("create table zovek.u(a number, b number); insert into zovek.u values (0, 0);");
  using Bind = std::function<void(db::Query&)>;
  const Bind none = [](db::Query&) {};
  struct Case {
    const char* what;
    QString sql;
    Bind bind;
    QString error;  // empty: runs
    int rows = 0;
  } cases[] = {
      {"b unset", "select * from zovek.u where :a = 0 and :b = 0",
       [](db::Query& q) { q.ParamByName("a").SetAsInteger(0); }, "No value for parameter 'b'"},
      {"none set, the first named", "select * from zovek.u where :a = 0 and :b = 0", none,
       "No value for parameter 'a'"},
      {"named as written", "select * from zovek.u where :Empresa = 0 or :EMPRESA is null", none,
       "No value for parameter 'Empresa'"},
      {"both set", "select * from zovek.u where :a = 0 and :b = 0",
       [](db::Query& q) { q.ParamByName("a").SetAsInteger(0); q.ParamByName("b").SetAsFloat(0); }, {}, 1},
      {"b set to null", "select * from zovek.u where :a = 0 and :b is null",
       [](db::Query& q) { q.ParamByName("a").SetAsInteger(0); q.ParamByName("b").SetValue(QVariant()); }, {}, 1},
      {"b cleared", "select * from zovek.u where :a = 0 and :b is null",
       [](db::Query& q) { q.ParamByName("a").SetAsInteger(0); q.ParamByName("b").Clear(); }, {}, 1},
      {"b cleared after a value", "select * from zovek.u where :b is null",
       [](db::Query& q) { q.ParamByName("b").SetAsString("x"); q.ParamByName("b").Clear(); }, {}, 1},
      {"an empty text is set", "select * from zovek.u where :b is null",
       [](db::Query& q) { q.ParamByName("b").SetAsString(""); }, {}, 1},
      {"a new name after a change of text",
       "select * from zovek.u where :a = 0",
       [](db::Query& q) { q.ParamByName("a").SetAsInteger(0); q.AddSQL("and :c = 0"); },
       "No value for parameter 'c'"},
      {"a name that left and came back",
       "select * from zovek.u where :a = 0",
       [](db::Query& q) {
         q.ParamByName("a").SetAsInteger(0);
         q.SetSQLText("select * from zovek.u");
         q.SetSQLText("select * from zovek.u where :a = 0");
       },
       "No value for parameter 'a'"},
      {"inside a string is no parameter", "select * from zovek.u where ':a' <> 'x'", none, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto q = Sql(c.sql);
    c.bind(*q);
    const long long before = db::Engine::Instance().StatementCount();
    EXPECT_EQ(ErrorOf([&] { q->Open(); }), c.error.isEmpty() ? QStringLiteral("<no error>") : c.error);
    if (c.error.isEmpty()) {
      EXPECT_EQ(q->RecordCount(), c.rows);
    } else {
      EXPECT_FALSE(q->Active());
      EXPECT_EQ(db::Engine::Instance().StatementCount(), before);  // nothing reached the driver
    }
  }
  // ExecSQL the same: the insert does not run with a null b.
  auto ins = Sql("insert into zovek.u values (:a, :b)");
  ins->ParamByName("a").SetAsInteger(1);
  EXPECT_EQ(ErrorOf([&] { ins->ExecSQL(); }), "No value for parameter 'b'");
  EXPECT_EQ(Scalar("select count(*) from zovek.u").toInt(), 1);
  ins->ParamByName("b").Clear();
  ins->ExecSQL();
  EXPECT_EQ(Scalar("select count(*) from zovek.u where b is null").toInt(), 1);
}

TEST_F(MemoryDb, OneValuePerNameWhateverTheCaseOfItsOccurrences) {
  auto q = Sql("select decode(:EMPRESA, 0, 'all', :empresa) e, :Empresa * 2 d from dual");
  ASSERT_EQ(q->ParamCount(), 1);
  q->ParamByName("empresa").SetAsFloat(3);
  q->Open();
  EXPECT_EQ(q->Fields(0).AsFloat(), 3.0);
  EXPECT_EQ(q->Fields(1).AsFloat(), 6.0);
}

TEST_F(MemoryDb, ChangingTheTextClosesTheQuery) {
  auto q = Sql("select 1 x from dual");
  q->Open();
  ASSERT_TRUE(q->Active());
  q->AddSQL("where 1 = 1");
  EXPECT_FALSE(q->Active());
  q->Open();
  EXPECT_EQ(q->Fields(0).AsInteger(), 1);
}

TEST_F(MemoryDb, NavigatesLazilyFetchedRows) {
  Script("create table zovek.n(i integer); "
         "with recursive c(x) as (select 1 union all select x + 1 from c where x < 1000) "
         "insert into zovek.n select x from c;");
  auto q = Sql("select i from zovek.n order by i");
  q->Open();
  EXPECT_TRUE(q->Bof());
  EXPECT_FALSE(q->Eof());
  EXPECT_EQ(q->RecNo(), 1);
  int seen = 0;
  long long sum = 0;
  for (q->First(); !q->Eof(); q->Next()) {
    ++seen;
    sum += q->Fields(0).AsInteger();
  }
  EXPECT_EQ(seen, 1000);
  EXPECT_EQ(sum, 500500);
  EXPECT_EQ(q->RecNo(), 1000);  // stays on the last row
  q->SetRecNo(500);
  EXPECT_EQ(q->Fields(0).AsInteger(), 500);
  q->Prior();
  EXPECT_EQ(q->RecNo(), 499);
  EXPECT_EQ(q->ValueAt(9, 0).toLongLong(), 10);
  EXPECT_EQ(q->RecordCount(), 1000);
  q->Last();
  EXPECT_TRUE(q->Eof());
  EXPECT_EQ(q->Fields(0).AsInteger(), 1000);

  auto big = Sql("select i from zovek.n");
  big->Open();
  EXPECT_EQ(big->RecordCount(), 1000);  // the rest past the first rows is fetched
}

TEST_F(MemoryDb, EmptyResult) {
  auto q = Sql("select 1 x from dual where 1 = 0");
  q->Open();
  EXPECT_TRUE(q->IsEmpty());
  EXPECT_TRUE(q->Eof());
  EXPECT_EQ(q->RecNo(), 0);
  EXPECT_EQ(q->RecordCount(), 0);
  EXPECT_TRUE(q->Fields(0).IsNull());
  EXPECT_EQ(q->Fields(0).AsInteger(), 0);
  EXPECT_EQ(q->Fields(0).AsString(), "");
}

TEST_F(MemoryDb, FieldTypesFollowDeclaredTypesAndValues) {
  Script("create table zovek.ty(n number, i integer, v varchar2(10), d date, b blob);"
         "insert into zovek.ty values (1.5, 2, 'abc', '2026-12-14 08:30:00', x'0102');"
         "insert into zovek.ty values (null, null, null, null, null);");
  auto q = Sql("select n, i, v, d, b, i * 2 expr, 'x' lit, d dd from zovek.ty order by n");
  q->Open();
  using T = db::FieldType;
  // An expression's number is a Float, as Oracle's NUMBER is.
  const T expected[] = {T::Float, T::Integer, T::Text, T::DateTime, T::Blob, T::Float, T::Text, T::DateTime};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(q->Fields(i).DataType(), expected[i]) << i;
  EXPECT_EQ(q->FieldByName("N").AsFloat(), 1.5);
  EXPECT_EQ(q->FieldByName("v").AsString(), "abc");
  EXPECT_EQ(q->FieldByName("d").AsDateTime(), QDateTime(QDate(2026, 12, 14), QTime(8, 30), Qt::UTC));
  EXPECT_EQ(q->FieldByName("b").AsBytes(), QByteArray("\x01\x02", 2));
  q->Next();
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(q->Fields(i).IsNull()) << i;
  EXPECT_FALSE(q->FieldByName("d").AsDateTime().isValid());
  EXPECT_EQ(ErrorOf([&] { q->FieldByName("nope"); }), "Field 'nope' not found");
}

TEST_F(MemoryDb, AComputedNumberIsAFloatWhateverItsFirstValue) {
  Script("create table zovek.cv(ordem integer, q integer, v number);"
         "insert into zovek.cv values (1, 10, 12);"
         "insert into zovek.cv values (2, 3, 11.5);"
         "insert into zovek.cv values (3, null, null);");
  struct Case {
    const char* sql;
    std::vector<double> values;
  } cases[] = {
      // A whole first value (integer arithmetic) must not cut the later decimals.
      {"select q * v valor from zovek.cv where q is not null order by ordem", {120, 34.5}},
      {"select sum(q * v) valor from zovek.cv group by ordem having sum(q) > 0 order by ordem", {120, 34.5}},
      // A null first value: typed from the rows that follow.
      {"select q * v valor from zovek.cv order by ordem desc", {0, 34.5, 120}},
  };
  for (const Case& c : cases) {
    auto q = Sql(c.sql);
    q->Open();
    EXPECT_EQ(q->Fields(0).DataType(), db::FieldType::Float) << c.sql;
    std::vector<double> got;
    for (; !q->Eof(); q->Next()) got.push_back(q->Fields(0).AsFloat());
    EXPECT_EQ(got, c.values) << c.sql;
  }
}

TEST_F(MemoryDb, AFloatsTextFollowsTheLocaleAndReadsBack) {
  const QLocale before;
  struct Case {
    QLocale locale;
    double value;
    const char* text;
  } cases[] = {
      {QLocale(QLocale::Portuguese, QLocale::Brazil), 1234.5, "1234,5"},  // no thousands separator
      {QLocale(QLocale::Portuguese, QLocale::Brazil), -0.25, "-0,25"},
      {QLocale(QLocale::Portuguese, QLocale::Brazil), 1.0 / 3, "0,333333333333333"},
      {QLocale::c(), 1234.5, "1234.5"},
      {QLocale::c(), 120, "120"},
  };
  for (const Case& c : cases) {
    QLocale::setDefault(c.locale);
    auto q = Sql("select :v v from dual");
    q->ParamByName("v").SetAsFloat(c.value);
    q->Open();
    ASSERT_EQ(q->Fields(0).DataType(), db::FieldType::Float);
    const QString text = q->Fields(0).AsString();
    EXPECT_EQ(text, c.text) << c.value;
    bool ok = false;
    EXPECT_NEAR(QLocale().toDouble(text, &ok), c.value, 1e-14) << c.text;
    EXPECT_TRUE(ok) << c.text;
  }
  // Large and tiny values travel in exponent form and still read back.
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  for (double v : {1e20, -2.5e-7}) {
    auto q = Sql("select :v v from dual");
    q->ParamByName("v").SetAsFloat(v);
    q->Open();
    bool ok = false;
    EXPECT_EQ(QLocale().toDouble(q->Fields(0).AsString(), &ok), v) << q->Fields(0).AsString().toStdString();
    EXPECT_TRUE(ok);
  }
  QLocale::setDefault(before);
}

TEST_F(MemoryDb, DateTimeReadsAsThePlatformsDayNumber) {
  auto q = Sql("select :d d from dual");
  q->ParamByName("d").SetAsDateTime(QDateTime(QDate(2000, 1, 1), QTime(18, 0)));
  q->Open();
  EXPECT_DOUBLE_EQ(q->Fields(0).AsFloat(), 36526.75);
  EXPECT_EQ(q->Fields(0).AsString(), "01/01/2000 18:00:00");
}

TEST_F(MemoryDb, DateParametersBindAsIsoText) {
  // length() of a date is its text in the session's format: STORED_AS says how it is bound.
  auto q = Sql("select :d d, tests.stored_as(:d) t, :d || '' i from dual");
  q->ParamByName("d").SetAsDateTime(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
  EXPECT_NE(ErrorOf([&] { q->Open(); }), "<no error>");  // || of a date before the session sets a format
  q->SetSQLText("select :d d, tests.stored_as(:d) t from dual");
  q->ParamByName("d").SetAsDateTime(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
  q->Open();
  EXPECT_EQ(q->Fields(0).AsDateTime(), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC));
  EXPECT_EQ(q->Fields(1).AsString(), "text");
}

TEST_F(MemoryDb, ConnectsByItselfAndRunsAfterConnectOnce) {
  int connects = 0;
  QStringList seen;
  const int hook = db::Engine::Instance().AddStatementHook([&](const QString& s) { seen << s; });
  database->AfterConnect = [&](db::Database& d) {
    ++connects;
    db::Query q;
    q.SetDatabaseName(d.DatabaseName());
    q.SetSQLText("select 'after' from dual");
    q.Open();
  };
  const long long before = db::Engine::Instance().StatementCount();
  ASSERT_FALSE(database->Connected());
  auto q = Sql("select 'main' from dual");
  q->Open();
  EXPECT_TRUE(database->Connected());
  q->Close();
  q->Open();
  db::Engine::Instance().RemoveStatementHook(hook);
  EXPECT_EQ(connects, 1);
  EXPECT_EQ(seen, (QStringList{"select 'after' from dual", "select 'main' from dual", "select 'main' from dual"}));
  EXPECT_EQ(db::Engine::Instance().StatementCount() - before, 3);
}

TEST_F(MemoryDb, AfterConnectFailureLeavesTheConnectionOpenAndReachesTheQuery) {
  database->AfterConnect = [](db::Database&) { throw db::Error("set-up failed"); };
  auto q = Sql("select 1 from dual");
  EXPECT_EQ(ErrorOf([&] { q->Open(); }), "set-up failed");
  EXPECT_TRUE(database->Connected());
  EXPECT_FALSE(q->Active());
  q->Open();  // connected now: no second set-up
  EXPECT_TRUE(q->Active());
}

TEST_F(MemoryDb, BadConnectionInputNamesTheThingAndTheCause) {
  auto unknown = Sql("select 1 from dual");
  unknown->SetDatabaseName("Nowhere");
  EXPECT_EQ(ErrorOf([&] { unknown->Open(); }), "Database 'Nowhere' not found in session 'Default'");

  database->SetDriverName("MSSQL");
  EXPECT_EQ(ErrorOf([&] { database->Open(); }), QString("Unknown driver 'MSSQL' for database '%1'").arg(name));

  database->SetDriverName("ORACLE");
  database->Params() << "USER NAMEsecret";
  EXPECT_EQ(ErrorOf([&] { database->Open(); }), QString("Parameter line 3 of database '%1' has no '='").arg(name));
  EXPECT_FALSE(database->Connected());

  database->Params() = QStringList{"USER NAME=x"};
  EXPECT_TRUE(ErrorOf([&] { database->Open(); }).startsWith("Parameter SERVER NAME is missing"));

  db::Database other;
  EXPECT_EQ(ErrorOf([&] { other.SetDatabaseName(name.toLower()); }),
            QString("Duplicate database name '%1' in session 'Default'").arg(name.toLower()));
}

// The database and the driver read the lines one way: a name in any case
// and with blanks around, the value as written, the first line of a name.
TEST_F(MemoryDb, ParameterLinesReadTheSameByTheDatabaseAndTheDriver) {
  const QString other = server + "x";
  struct Case {
    QStringList lines;
    QString user;         // ParamValue("USER NAME")
    QString sessionUser;  // what the driver took
  } cases[] = {
      {{" server name = memory:" + server, " user name = Tester "}, " Tester ", "TESTER"},
      {{"SERVER NAME=memory:" + server, "USER NAME=", "USER NAME=second"}, "", ""},
      {{"SERVER NAME=memory:" + server, "SERVER NAME=memory:" + other, "User Name=u=v"}, "u=v", "U=V"},
  };
  for (const Case& c : cases) {
    database->Close();
    database->Params() = c.lines;
    bool found = false;
    EXPECT_EQ(database->ParamValue("USER NAME", &found), c.user) << c.lines.join('|').toStdString();
    EXPECT_TRUE(found);
    EXPECT_EQ(Scalar("select user from dual").toString(), c.sessionUser) << c.lines.join('|').toStdString();
  }
  EXPECT_FALSE(db::embedded::MemoryServerExists(other));

  database->Params() = QStringList{"PASSWORD= two blanks ", "NO EQUALS", "EMPTY=", " "};
  struct Lookup {
    const char* name;
    QString value;
    bool found;
  } lookups[] = {
      {"password", " two blanks ", true}, {"EMPTY", "", true}, {"NO EQUALS", QString(), false}, {"", QString(), false},
  };
  for (const Lookup& l : lookups) {
    bool found = !l.found;
    const QString v = database->ParamValue(l.name, &found);
    EXPECT_EQ(v, l.value) << l.name;
    EXPECT_EQ(v.isNull(), l.value.isNull()) << l.name;
    EXPECT_EQ(found, l.found) << l.name;
  }
}

TEST_F(MemoryDb, AdoptsOnlyHandlesOfItsOwnSession) {
  database->Open();
  db::Handle h = database->GetHandle();
  ASSERT_NE(h, nullptr);

  db::Database foreign;
  foreign.SetSessionName("Other");
  foreign.SetDatabaseName("Foreign");
  foreign.SetDriverName("ORACLE");
  foreign.Params() = Lines();
  foreign.Open();

  db::Database adopter;
  adopter.SetDatabaseName("Adopter");
  EXPECT_EQ(ErrorOf([&] { adopter.SetHandle(foreign.GetHandle()); }),
            "Database handle owned by a different session");
  EXPECT_FALSE(adopter.Connected());
  int junk = 0;
  EXPECT_EQ(ErrorOf([&] { adopter.SetHandle(&junk); }), "Invalid database handle");

  adopter.SetHandle(h);
  EXPECT_TRUE(adopter.Connected());
  db::Query q;
  q.SetDatabaseName("adopter");
  q.SetSQLText("select user from dual");
  q.Open();
  EXPECT_EQ(q.Fields(0).AsString(), "TESTER");

  adopter.SetHandle(nullptr);  // let go: the owner's connection stays open
  EXPECT_FALSE(q.Active());
  EXPECT_FALSE(adopter.Connected());
  EXPECT_TRUE(database->Connected());
  EXPECT_EQ(Scalar("select 2 from dual").toInt(), 2);

  adopter.SetHandle(h);
  database->Close();  // the owner closes: the adopter lets go instead of dangling
  EXPECT_FALSE(adopter.Connected());
}

TEST_F(MemoryDb, CloseDataSetsClosesEveryQueryOnTheDatabase) {
  auto a = Sql("select 1 from dual");
  auto b = Sql("select 2 from dual");
  a->Open();
  b->Open();
  database->CloseDataSets();
  EXPECT_FALSE(a->Active());
  EXPECT_FALSE(b->Active());
  EXPECT_TRUE(database->Connected());
  a->Open();
  database.reset();  // the database goes away under an open query
  EXPECT_FALSE(a->Active());
}

TEST_F(MemoryDb, AfterOpenAndListeners) {
  auto q = Sql("select 1 from dual");
  int afterOpen = 0;
  std::vector<db::Query::Event> events;
  q->AfterOpen = [&](db::Query& self) { afterOpen += self.Active(); };
  const int id = q->Subscribe([&](db::Query&, db::Query::Event e) { events.push_back(e); });
  q->Open();
  q->Next();
  q->Close();
  q->Unsubscribe(id);
  q->Open();
  EXPECT_EQ(afterOpen, 2);
  using E = db::Query::Event;
  EXPECT_EQ(events, (std::vector<E>{E::Opened, E::Scrolled, E::Closed}));
}

TEST_F(MemoryDb, ExecSqlRunsStatementsWithoutRows) {
  Script("create table zovek.e(a number);");
  auto q = Sql("insert into zovek.e values (:v)");
  q->ParamByName("v").SetAsFloat(2.5);
  q->ExecSQL();
  q->ExecSQL();
  EXPECT_EQ(Scalar("select sum(a) from zovek.e").toDouble(), 5.0);
  auto sel = Sql("delete zovek.e");
  EXPECT_EQ(ErrorOf([&] { sel->Open(); }), "Statement returned no result set");
}

TEST_F(MemoryDb, CachedRowsKeepEveryValueAcrossBlocksAndChunks) {
  Script("create table zovek.big(i integer, f number, t varchar2(100), b blob);"
         "with recursive c(x) as (select 1 union all select x + 1 from c where x < 50000) "
         "insert into zovek.big select x, x / 4.0, printf('%0*d', x % 97, x), "
         "case when x % 10000 = 0 then zeroblob(600000) else null end from c;");
  auto q = Sql("select i, f, t, b from zovek.big order by i");
  q->Open();
  ASSERT_EQ(q->RecordCount(), 50000);
  for (int row : {0, 1, 16383, 16384, 16385, 32767, 32768, 49998, 49999}) {
    const qint64 x = row + 1;
    EXPECT_EQ(q->ValueAt(row, 0).toLongLong(), x);
    EXPECT_DOUBLE_EQ(q->ValueAt(row, 1).toDouble(), double(x) / 4.0);
    EXPECT_EQ(q->ValueAt(row, 2).toString(), QString("%1").arg(x, int(x % 97), 10, QChar('0'))) << row;
  }
  q->SetRecNo(10000);
  EXPECT_EQ(q->FieldByName("b").AsBytes().size(), 600000);
  q->SetRecNo(9999);
  EXPECT_TRUE(q->FieldByName("b").IsNull());
}

// A field reads the current row where it lies; the rows fetched after it
// (the first block of rows moves as it grows) and every move keep that true.
TEST_F(MemoryDb, FieldsReadTheCurrentRowAfterEveryMoveAndFetch) {
  Script("create table zovek.r(i integer, f number, t varchar2(80));"
         "with recursive c(x) as (select 1 union all select x + 1 from c where x < 5000) "
         "insert into zovek.r select x, x / 8.0, case x % 5 when 0 then null when 1 then 'M' when 2 then 'V' "
         "when 3 then 'uma linha longa de mais de trinta e dois bytes ' || x else 'ação ' || (x % 3) end from c;");
  auto q = Sql("select i, f, t from zovek.r order by i");
  q->Open();
  auto expectRow = [&](int x) {
    ASSERT_EQ(q->RecNo(), x);
    EXPECT_EQ(q->Fields(0).AsInteger(), x);
    EXPECT_DOUBLE_EQ(q->Fields(1).AsFloat(), x / 8.0);
    const QString want[] = {QString(), "M", "V", QStringLiteral("uma linha longa de mais de trinta e dois bytes %1").arg(x),
                            QStringLiteral("ação %1").arg(x % 3)};
    EXPECT_EQ(q->Fields(2).IsNull(), x % 5 == 0) << x;
    EXPECT_EQ(q->Fields(2).AsString(), x % 5 == 0 ? QString("") : want[x % 5]) << x;
  };
  expectRow(1);
  EXPECT_EQ(q->ValueAt(3000, 0).toLongLong(), 3001);  // fetches past the prefetched rows
  expectRow(1);
  for (int x = 2; x <= 300; ++x) {
    q->Next();
    expectRow(x);
  }
  q->Prior();
  expectRow(299);
  EXPECT_EQ(q->RecordCount(), 5000);
  expectRow(299);
  q->SetRecNo(4321);
  expectRow(4321);
  q->Last();
  expectRow(5000);
  q->First();
  expectRow(1);
  q->Close();
  EXPECT_EQ(q->FieldCount(), 0);
}

// Results large enough to fill whole pieces of memory, opened side by side:
// a piece a closed result gave back serves the next one and no other.
TEST_F(MemoryDb, LargeResultsReuseNoPieceStillInUse) {
  Script("create table zovek.wide(i integer, a integer, b integer, c integer, t varchar2(40));"
         "with recursive c(x) as (select 1 union all select x + 1 from c where x < 120000) "
         "insert into zovek.wide select x, x * 3, x * 5, x * 7, 'linha ' || x from c;");
  auto open = [&](int factor) {
    auto q = Sql(QStringLiteral("select i * %1, a * %1, b * %1, c * %1, t || ' x%1' from zovek.wide order by i")
                     .arg(factor));
    q->Open();
    EXPECT_EQ(q->RecordCount(), 120000);
    return q;
  };
  auto check = [](db::Query& q, int factor) {
    for (int row = 0; row < 120000; row += 997) {
      const qint64 x = row + 1;
      ASSERT_EQ(q.ValueAt(row, 0).toLongLong(), x * factor) << row;
      ASSERT_EQ(q.ValueAt(row, 3).toLongLong(), x * 7 * factor) << row;
      ASSERT_EQ(q.ValueAt(row, 4).toString(), QStringLiteral("linha %1 x%2").arg(x).arg(factor)) << row;
    }
  };
  auto first = open(1);
  auto second = open(2);
  first.reset();
  auto third = open(3);
  auto fourth = open(4);
  check(*second, 2);
  check(*third, 3);
  check(*fourth, 4);
}
