// The ODBC road of the driver "ORACLE" against a real client/server
// database: a private PostgreSQL 15 cluster through psqlODBC, stopped and
// started by its process id where a test needs a lost server.

#include "tests/db/DbFixture.h"
#include "tests/support/PgCluster.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <atomic>
#include <clocale>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <future>
#include <memory>
#include <string>
#include <thread>

namespace {

pgtest::Cluster& Server() {
  static pgtest::Cluster* c = [] {
    try {
      return new pgtest::Cluster;
    } catch (const std::exception& e) {
      // Loudly: a missing server must not pass as a skipped test.
      ADD_FAILURE() << "the PostgreSQL cluster did not start: " << e.what();
      std::fprintf(stderr, "the PostgreSQL cluster did not start: %s\n", e.what());
      std::exit(1);
    }
  }();
  return *c;
}

struct ClusterEnvironment : ::testing::Environment {
  void SetUp() override { Server(); }
  void TearDown() override { delete &Server(); }
};
[[maybe_unused]] const auto* kEnvironment = ::testing::AddGlobalTestEnvironment(new ClusterEnvironment);

QString ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const db::Error& e) {
    return e.Message();
  }
  return {};
}

class Pg : public ::testing::Test {
 protected:
  void SetUp() override {
    name = QStringLiteral("PG%1").arg(dbtest::NextId());
    database = Make(name, Lines());
  }
  void TearDown() override {
    database.reset();
    other.reset();
  }
  QStringList Lines(const QString& server = QStringLiteral("DSN=zovek_pg"),
                    const QString& passthrough = QStringLiteral("SHARED AUTOCOMMIT")) const {
    return {"SERVER NAME=" + server, "USER NAME=zovek", "SQLPASSTHRU MODE=" + passthrough};
  }
  std::unique_ptr<db::Database> Make(const QString& dbName, const QStringList& params) {
    auto d = std::make_unique<db::Database>();
    d->SetDatabaseName(dbName);
    d->SetDriverName("ORACLE");
    d->SetLoginPrompt(false);
    d->Params() = params;
    return d;
  }
  std::unique_ptr<db::Query> Sql(const QString& text, const QString& on = {}) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName(on.isEmpty() ? name : on);
    q->SetSQLText(text);
    return q;
  }
  void Exec(const QString& text, const QString& on = {}) { Sql(text, on)->ExecSQL(); }
  QVariant Scalar(const QString& text, const QString& on = {}) {
    auto q = Sql(text, on);
    q->Open();
    return q->Fields(0).Value();
  }
  // Rows of a table read on a connection of its own, so nothing pending on the tested one shows.
  int CountElsewhere(const QString& table) {
    auto probe = Make(QStringLiteral("PROBE%1").arg(dbtest::NextId()), Lines());
    return Scalar("SELECT COUNT(*) FROM " + table, probe->DatabaseName()).toInt();
  }

  QString name;
  std::unique_ptr<db::Database> database, other;
};

TEST_F(Pg, ACommitAfterTheServerRestartedIsRefusedUntilARollback) {
  database->Params() = Lines("DSN=zovek_pg", "SHARED NOAUTOCOMMIT");
  Exec("CREATE TABLE lost_work (n INTEGER)");
  Exec("COMMIT");
  Exec("INSERT INTO lost_work VALUES (1)");
  Server().Restart();
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    const QString message = ErrorOf([&] { Exec("COMMIT"); });
    EXPECT_TRUE(message.contains("the transaction was lost")) << message.toStdString();
  }
  Exec("ROLLBACK");
  Exec("INSERT INTO lost_work VALUES (2)");
  Exec("COMMIT");
  EXPECT_EQ(CountElsewhere("lost_work"), 1);
  EXPECT_EQ(Scalar("SELECT MAX(n) FROM lost_work").toInt(), 2);
}

TEST_F(Pg, ALostConnectionReportsItselfAndTheNextUseReconnects) {
  int afterConnect = 0;
  database->AfterConnect = [&](db::Database&) { ++afterConnect; };
  EXPECT_EQ(Scalar("SELECT 1").toInt(), 1);
  // A second database that adopted the handle, as the library adopts the host's.
  other = Make(name + "_ADOPTER", Lines());
  other->SetHandle(database->GetHandle());
  ASSERT_TRUE(other->Connected());

  // The server goes away while a statement runs on the connection.
  auto running = std::async(std::launch::async, [&] { return ErrorOf([&] { Scalar("SELECT pg_sleep(30)"); }); });
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  Server().Restart();
  ASSERT_EQ(running.wait_for(std::chrono::seconds(20)), std::future_status::ready) << "the statement hung";
  const QString message = running.get();
  EXPECT_TRUE(message.contains("Connection to the server was lost")) << message.toStdString();
  EXPECT_FALSE(database->Connected());
  EXPECT_FALSE(other->Connected());

  EXPECT_EQ(Scalar("SELECT 2").toInt(), 2);
  EXPECT_TRUE(database->Connected());
  EXPECT_EQ(afterConnect, 2);
  // The adopter connects by itself with its own lines.
  EXPECT_EQ(Scalar("SELECT 3", other->DatabaseName()).toInt(), 3);
  EXPECT_NE(other->GetHandle(), database->GetHandle());
}

TEST_F(Pg, AFailedFetchStaysFailedUntilTheQueryIsClosed) {
  database->Params() = Lines("DSN=zovek_pg_cursor");
  // Rows come 100 at a time; the one at 401 fails on the server.
  auto q = Sql("SELECT x, 1 / (401 - x) AS r FROM generate_series(1, 1000) x");
  q->Open();
  const QString first = ErrorOf([&] { q->RecordCount(); });
  EXPECT_TRUE(first.contains("division by zero")) << first.toStdString();
  const std::pair<const char*, std::function<void()>> reads[] = {
      {"Next", [&] { for (int i = 0; i < 1000; ++i) q->Next(); }},
      {"RecordCount", [&] { q->RecordCount(); }},
      {"Last", [&] { q->Last(); }},
      {"First", [&] { q->First(); }},
      {"a field", [&] { q->Fields(0).AsInteger(); }},
  };
  for (const auto& [what, read] : reads) EXPECT_EQ(ErrorOf(read), first) << what;
  q->Close();
  q->SetSQLText("SELECT x FROM generate_series(1, 1000) x");
  q->Open();
  EXPECT_EQ(q->RecordCount(), 1000);
}

TEST_F(Pg, CloseEndsTheCursorOfAnOpenThatFailedInItsFirstFetch) {
  database->Params() = Lines("DSN=zovek_pg_cursor;pqopt={application_name=zovek_first_fetch}");
  // The driver brings 100 rows with the statement; row 150 fails while the open reads its first rows.
  auto q = Sql("SELECT x, 1 / (150 - x) AS r FROM generate_series(1, 1000) x");
  EXPECT_TRUE(ErrorOf([&] { q->Open(); }).contains("division by zero"));
  database->Close();
  auto backends = [&] {
    return CountElsewhere("pg_stat_activity WHERE application_name = 'zovek_first_fetch'");
  };
  for (int i = 0; i < 50 && backends() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(backends(), 0);
}

TEST_F(Pg, LoginAndQueryTimeoutsSayWhatTimedOut) {
  // A listener that accepts and never answers.
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  socklen_t n = sizeof a;
  getsockname(listener, reinterpret_cast<sockaddr*>(&a), &n);
  listen(listener, 4);
  std::atomic<bool> stop{false};
  std::thread acceptor([&] {
    while (!stop) {
      const int c = accept(listener, nullptr, nullptr);
      if (c >= 0) std::this_thread::sleep_for(std::chrono::seconds(10)), close(c);
    }
  });
  const QString silent = QStringLiteral("DRIVER={%1};Servername=127.0.0.1;Port=%2;Database=postgres;Username=zovek")
                             .arg(QLatin1String(pgtest::kDriverName))
                             .arg(ntohs(a.sin_port));
  database->Params() = Lines(silent) << "LOGIN TIMEOUT=2";
  auto login = std::async(std::launch::async, [&] { return ErrorOf([&] { database->Open(); }); });
  const bool ended = login.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
  stop = true;
  shutdown(listener, SHUT_RDWR);
  close(listener);
  acceptor.join();
  ASSERT_TRUE(ended) << "the login hung";
  const QString loginError = login.get();
  EXPECT_TRUE(loginError.startsWith("Login timed out after 2 s (LOGIN TIMEOUT)")) << loginError.toStdString();

  database->Params() = Lines() << "QUERY TIMEOUT=1";
  const auto started = std::chrono::steady_clock::now();
  const QString queryError = ErrorOf([&] { Scalar("SELECT pg_sleep(20)"); });
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(15));
  EXPECT_TRUE(queryError.startsWith("Query timed out after 1 s (QUERY TIMEOUT)")) << queryError.toStdString();
  EXPECT_TRUE(database->Connected());
  EXPECT_EQ(Scalar("SELECT 4").toInt(), 4);
}

TEST_F(Pg, WholeNumbersAreExactAndStayFloat) {
  const struct {
    const char* literal;
    qint64 integer;
    const char* text;
  } cases[] = {
      {"1234567890123456789", 1234567890123456789LL, "1234567890123456789"},
      {"9223372036854775807", 9223372036854775807LL, "9223372036854775807"},
      {"-9223372036854775808", qint64(-9223372036854775807LL - 1), "-9223372036854775808"},
      {"120.00", 120, "120"},
      {"34.5", 34, nullptr},  // not whole: written as the locale writes a float
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.literal);
    auto q = Sql(QStringLiteral("SELECT CAST(%1 AS NUMERIC) AS n").arg(QLatin1String(c.literal)));
    q->Open();
    EXPECT_EQ(q->Fields(0).DataType(), db::FieldType::Float);
    EXPECT_EQ(q->Fields(0).AsInteger(), c.integer);
    EXPECT_EQ(q->Fields(0).AsString(), c.text ? QString::fromLatin1(c.text) : QLocale().toString(34.5, 'g', 15));
  }
}

TEST_F(Pg, FractionsOfSecondsGoBothWays) {
  Exec("CREATE TABLE stamps (t TIMESTAMP(3), d DATE)");
  auto insert = Sql("INSERT INTO stamps VALUES (:t, :t)");
  const QDateTime when(QDate(2026, 1, 2), QTime(3, 4, 5, 678), Qt::UTC);
  insert->ParamByName("t").SetAsDateTime(when);
  insert->ExecSQL();
  auto q = Sql("SELECT t, d, TIMESTAMP '2026-01-02 03:04:05.5' AS literal FROM stamps");
  q->Open();
  EXPECT_EQ(q->Fields(0).AsDateTime(), when);
  EXPECT_EQ(q->Fields(1).AsDateTime(), QDateTime(QDate(2026, 1, 2), QTime(0, 0), Qt::UTC));
  EXPECT_EQ(q->Fields(2).AsDateTime().time().msec(), 500);
}

// Days whose midnight a daylight-saving change skipped, where the local zone has one.
TEST_F(Pg, DatesAreWallClockDaysInEveryZone) {
  const QByteArray saved = qgetenv("TZ");
  Exec("CREATE TABLE days (zone VARCHAR(40), d DATE)");
  for (const char* zone : {"America/Sao_Paulo", "Europe/Berlin", "UTC"}) {
    SCOPED_TRACE(zone);
    qputenv("TZ", zone);
    tzset();
    // A local midnight that does not exist in São Paulo still names its day.
    auto insert = Sql("INSERT INTO days VALUES (:z, :p)");
    insert->ParamByName("z").SetAsString(QString::fromLatin1(zone));
    insert->ParamByName("p").SetAsDateTime(QDateTime(QDate(2018, 11, 4), QTime(0, 0)));
    insert->ExecSQL();
    auto q = Sql("SELECT DATE '2018-11-04' AS a, DATE '2017-10-15' AS b, TIMESTAMP '2018-03-25 02:30:00' AS c, d "
                 "FROM days WHERE zone = :z");
    q->ParamByName("z").SetAsString(QString::fromLatin1(zone));
    q->Open();
    EXPECT_EQ(q->Fields(0).AsString(), "04/11/2018");
    EXPECT_EQ(q->Fields(1).AsString(), "15/10/2017");
    EXPECT_EQ(q->Fields(2).AsString(), "25/03/2018 02:30:00");
    EXPECT_EQ(q->Fields(3).AsString(), "04/11/2018");
    EXPECT_EQ(q->Fields(0).AsFloat(), 43408.0);  // days since 1899-12-30
    EXPECT_EQ(q->Fields(2).AsDateTime().time(), QTime(2, 30));
  }
  saved.isNull() ? qunsetenv("TZ") : qputenv("TZ", saved);
  tzset();
}

// Every form a NUMERIC takes reads as the server's own text reads: the
// usual ones are read by hand, the rest the long way, with one result.
TEST_F(Pg, NumbersOfEveryFormReadAsTheirText) {
  const char* literals[] = {"0", "-0.50", "0.05", "7", "-17", "120.000", "1248.75", "0.1", "-0.000001",
                            "999999999999999", "99999999999999.9", "1234567890.12345", "1234567890.123456",
                            "0.1234567890123456", "999999999999999999", "-999999999999999999.000",
                            "123456789012345678.5", "1.0000000000000000000000001", "0.0000000000000000000000001",
                            "3.14159265358979", "2.718281828459045", "0.30000000000000004",
                            // Longer than the column's room: read whole from its row within the block.
                            "123456789012345678901234567890123456789012345678901234567890123456.5", "-4.25"};
  QStringList selects;
  for (const char* l : literals)
    selects << QStringLiteral("SELECT CAST('%1' AS NUMERIC) AS n, CAST(CAST('%1' AS NUMERIC) AS TEXT) AS t").arg(l);
  // Blocks of 5: every value goes through the block road.
  database->Params() = Lines() << "ROWSET SIZE=5";
  auto q = Sql(selects.join(" UNION ALL "));
  q->Open();
  int rows = 0;
  for (; !q->Eof(); q->Next(), ++rows) {
    const QByteArray text = q->Fields(1).AsString().toLatin1();
    SCOPED_TRACE(text.toStdString());
    double expected = 0;
    std::from_chars(text.constData(), text.constData() + text.size(), expected);
    EXPECT_EQ(q->Fields(0).AsFloat(), expected);
    // The whole part, exact even where a double is not.
    const qsizetype point = text.contains('.') ? text.indexOf('.') : text.size();
    if (point <= 18) {
      EXPECT_EQ(q->Fields(0).AsInteger(), text.left(point).toLongLong());
    }
    // Written whole when whole, as a float when a double holds it, else as the server wrote it.
    QByteArray fraction = text.mid(point + 1);
    while (fraction.endsWith('0')) fraction.chop(1);
    QByteArray digits = text.left(point) + fraction;
    digits.replace("-", "");
    while (digits.startsWith('0')) digits.remove(0, 1);
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString written = fraction.isEmpty()  ? QString::fromLatin1(text.left(point))
                            : digits.size() > 15 ? QString::fromLatin1(text.left(point) + '.' + fraction)
                                                       .replace('.', QLocale().decimalPoint())
                                                 : locale.toString(expected, 'g', 15);
    EXPECT_EQ(q->Fields(0).AsString(), written);
  }
  EXPECT_EQ(rows, int(std::size(literals)));
}

// In a process of the plants' locale psqlODBC writes a NUMERIC with the
// locale's decimal point and reads a bound double in the locale's form: the
// numbers still cross as the server's, in a block, a long one from its row,
// and a bound one.
TEST_F(Pg, NumbersCrossInTheCFormInAPtBrProcess) {
  struct ProcessLocale {
    std::string before = std::setlocale(LC_ALL, nullptr);
    ~ProcessLocale() { std::setlocale(LC_ALL, before.c_str()); }
  } restore;
  ASSERT_NE(std::setlocale(LC_ALL, "pt_BR.UTF-8"), nullptr) << "no pt_BR.UTF-8 locale (./dev generates it)";
  const QString longo = QStringLiteral("123456789012345678901234567890123456789012345678901234567890123456.5");
  database->Params() = Lines() << "ROWSET SIZE=5";
  auto q = Sql(QStringLiteral("SELECT CAST('1920.70' AS NUMERIC) AS n, CAST(:v AS NUMERIC) AS p,"
                              " CAST(CAST(:v AS NUMERIC) AS TEXT) AS t, CAST('%1' AS NUMERIC) AS l"
                              " FROM generate_series(1, 7)").arg(longo));
  q->ParamByName("v").SetAsFloat(4216.41);
  q->Open();
  int rows = 0;
  for (; !q->Eof(); q->Next(), ++rows) {
    EXPECT_EQ(q->Fields(0).AsFloat(), 1920.70);
    EXPECT_EQ(q->Fields(1).AsFloat(), 4216.41);
    // the bound double as the driver wrote it (to 17 digits), with a point
    const QByteArray bound = q->Fields(2).AsString().toLatin1();
    double read = 0;
    EXPECT_EQ(std::from_chars(bound.constData(), bound.constData() + bound.size(), read).ptr,
              bound.constData() + bound.size()) << bound.constData();
    EXPECT_EQ(read, 4216.41) << bound.constData();
    EXPECT_EQ(q->Fields(3).AsString(), QString(longo).replace('.', QLocale().decimalPoint()));
  }
  EXPECT_EQ(rows, 7);
}

// Dates from the calendar's first day to its last, its leap days and the
// platform's day zero, read in blocks.
TEST_F(Pg, DatesFromTheFirstYearToTheLastReadAsTheirParts) {
  const struct {
    const char* literal;
    QDate day;
    QTime time;
  } cases[] = {
      {"0001-01-01 00:00:00", QDate(1, 1, 1), QTime(0, 0)},
      {"1582-10-15 12:00:00", QDate(1582, 10, 15), QTime(12, 0)},
      {"1899-12-30 00:00:00", QDate(1899, 12, 30), QTime(0, 0)},
      {"1899-12-29 23:59:59.999", QDate(1899, 12, 29), QTime(23, 59, 59, 999)},
      {"1900-02-28 06:30:00", QDate(1900, 2, 28), QTime(6, 30)},
      {"1900-03-01 00:00:00", QDate(1900, 3, 1), QTime(0, 0)},
      {"2000-02-29 18:00:00.5", QDate(2000, 2, 29), QTime(18, 0, 0, 500)},
      {"2026-12-31 23:59:59.123456", QDate(2026, 12, 31), QTime(23, 59, 59, 123)},
      {"9999-12-31 23:59:59", QDate(9999, 12, 31), QTime(23, 59, 59)},
  };
  QStringList selects;
  for (const auto& c : cases) selects << QStringLiteral("SELECT TIMESTAMP '%1' AS t").arg(QLatin1String(c.literal));
  database->Params() = Lines() << "ROWSET SIZE=4";
  auto q = Sql(selects.join(" UNION ALL "));
  q->Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.literal);
    ASSERT_FALSE(q->Eof());
    const QDateTime expected(c.day, c.time, Qt::UTC);
    EXPECT_EQ(q->Fields(0).DataType(), db::FieldType::DateTime);
    EXPECT_EQ(q->Fields(0).AsDateTime(), expected);
    const double days = double(c.day.toJulianDay() - QDate(1899, 12, 30).toJulianDay()) +
                        double(c.time.msecsSinceStartOfDay()) / 86400000.0;
    EXPECT_EQ(q->Fields(0).AsFloat(), days);
    EXPECT_EQ(q->Fields(0).AsString(), expected.toString(c.time == QTime(0, 0) ? "dd/MM/yyyy" : "dd/MM/yyyy HH:mm:ss"));
    EXPECT_EQ(q->Fields(0).Value(), QVariant(expected));
    q->Next();
  }
  EXPECT_TRUE(q->Eof());
}

// Text of every length around the widths read eight and four at a time,
// with a letter beyond ASCII and one beyond 16 bits at each place.
TEST_F(Pg, TextOfEveryLengthReadsWhole) {
  Exec("CREATE TABLE words (n INTEGER, w VARCHAR(60))");
  QStringList expected;
  for (int n = 0; n < 20; ++n) {
    expected << QString(n, 'a') << QString(n, 'a') + QStringLiteral("ç") + QString(20 - n, 'b')
             << QString(n, 'x') + QString::fromUtf8("\xF0\x9F\x90\x84") + QString(n, 'y');
  }
  auto insert = Sql("INSERT INTO words VALUES (:n, :w)");
  for (int i = 0; i < expected.size(); ++i) {
    insert->ParamByName("n").SetAsInteger(i);
    insert->ParamByName("w").SetAsString(expected[i]);
    insert->ExecSQL();
  }
  auto q = Sql("SELECT w FROM words ORDER BY n");
  q->Open();
  for (const QString& w : expected) {
    ASSERT_FALSE(q->Eof());
    EXPECT_EQ(q->Fields(0).AsString(), w);
    EXPECT_FALSE(q->Fields(0).AsString().isNull());
    q->Next();
  }
  EXPECT_TRUE(q->Eof());
}

// Every text reads as the server holds it, whichever characters it has:
// plain ASCII, Latin-1 letters, others (kept as UTF-16) and pairs, side by
// side in blocks of rows, in a varchar and in a long varchar of a bounded
// size; as AsString, Value and ValueAt, and a number or a date held as text
// as that number or date.
TEST_F(Pg, TextOfEveryAlphabetReadsTheSameInBlocks) {
  database->Params() = Lines() << "ROWSET SIZE=7";
  Exec("CREATE TABLE alphabets (n INTEGER, v VARCHAR(60), w VARCHAR(400))");
  const QStringList samples = {
      QString(),
      QStringLiteral("BOI GORDO"),
      QStringLiteral("Estância Rio Claro - Proprietário"),
      QString::fromUtf8("\xc3\xbf\xc3\xa7"),            // the last of Latin-1
      QString::fromUtf8("\xc4\x80"),                    // the first past it
      QString::fromUtf8("R$ 12,50 \xe2\x82\xac"),       // euro at the end
      QString::fromUtf8("\xe2\x80\x9c" "Aspas\xe2\x80\x9d do lote"),
      QString::fromUtf8("\xc5\x81\xc3\xb3" "d\xc5\xba \xe4\xb8\xad\xe6\x96\x87"),
      QString::fromUtf8("Vaca \xf0\x9f\x90\x84 Nelore"),
      QStringLiteral("12.5"),
      QStringLiteral("-7"),
      QStringLiteral("2026-08-15 18:00:00"),
  };
  auto text = [&](int n) { return samples[n % samples.size()] + (n % 5 ? QString(n % 13, QChar(u'a' + n % 3)) : QString()); };
  auto insert = Sql("INSERT INTO alphabets VALUES (:n, :v, :w)");
  const int rows = 150;
  for (int n = 0; n < rows; ++n) {
    insert->ParamByName("n").SetAsInteger(n);
    insert->ParamByName("v").SetAsString(text(n));
    insert->ParamByName("w").SetAsString(text(n + 5).repeated(1 + n % 9));
    insert->ExecSQL();
  }
  auto q = Sql("SELECT n, v, w FROM alphabets ORDER BY n");
  q->Open();
  for (int n = 0; n < rows; ++n, q->Next()) {
    ASSERT_FALSE(q->Eof());
    ASSERT_EQ(q->Fields(0).AsInteger(), n);
    const QString v = text(n), w = text(n + 5).repeated(1 + n % 9);
    EXPECT_EQ(q->Fields(1).AsString(), v) << n;
    EXPECT_EQ(q->Fields(1).Value().toString(), v) << n;
    EXPECT_EQ(q->ValueAt(n, 1).toString(), v) << n;
    EXPECT_EQ(q->Fields(2).AsString(), w) << n;
    EXPECT_EQ(q->Fields(1).AsBytes(), v.toUtf8()) << n;
    const QString sample = samples[n % samples.size()];
    if (n % 5 == 0 && sample == "12.5") {
      EXPECT_EQ(q->Fields(1).AsFloat(), 12.5) << n;
    }
    if (n % 5 == 0 && sample == "-7") {
      EXPECT_EQ(q->Fields(1).AsInteger(), -7) << n;
    }
    if (n % 5 == 0 && sample.startsWith("2026")) {
      EXPECT_EQ(q->Fields(1).AsDateTime(), QDateTime(QDate(2026, 8, 15), QTime(18, 0), Qt::UTC)) << n;
    }
  }
  EXPECT_TRUE(q->Eof());
  // Read again from the rows held, out of order.
  for (int n : {149, 0, 77, 3, 12}) EXPECT_EQ(q->ValueAt(n, 1).toString(), text(n)) << n;
}

// psqlODBC describes a VARCHAR wider than its MaxVarcharSize (255) as a long
// varchar of the declared size: bound in the block like a varchar, each value
// whole, also one that takes more UTF-16 units than the column has
// characters (letters beyond 16 bits) and so is read from its row; TEXT
// beside them, unbounded, is read in pieces.
TEST_F(Pg, LongVarcharsOfABoundedSizeReadWholeInBlocks) {
  database->Params() = Lines() << "ROWSET SIZE=7";
  Exec("CREATE TABLE wide (i INTEGER, v VARCHAR(400), w VARCHAR(2000), t TEXT)");
  const QString cow = QString::fromUtf8("\xF0\x9F\x90\x84");
  auto text = [&](int i, int room) {
    switch (i % 4) {
      case 0: return QString(room - i % 3, QChar(u'ç'));
      case 1: return QString(i % 50, 'a');
      case 2: return cow.repeated(room - i % 5);  // twice as many UTF-16 units as characters
      default: return QString();
    }
  };
  auto insert = Sql("INSERT INTO wide VALUES (:i, :v, :w, :t)");
  for (int i = 1; i <= 60; ++i) {
    insert->ParamByName("i").SetAsInteger(i);
    insert->ParamByName("v").SetAsString(text(i, 400));
    insert->ParamByName("w").SetAsString(text(i, 2000));
    insert->ParamByName("t").SetAsString(text(i, 5000));
    insert->ExecSQL();
  }
  auto q = Sql("SELECT i, v, w, t FROM wide ORDER BY i");
  q->Open();
  int rows = 0;
  for (; !q->Eof(); q->Next()) {
    const int i = ++rows;
    ASSERT_EQ(q->Fields(0).AsInteger(), i);
    EXPECT_EQ(q->Fields(1).AsString(), text(i, 400)) << i;
    EXPECT_EQ(q->Fields(2).AsString(), text(i, 2000)) << i;
    EXPECT_EQ(q->Fields(3).AsString(), text(i, 5000)) << i;
  }
  EXPECT_EQ(rows, 60);
}

TEST_F(Pg, BlocksOfRowsReadLikeSingleRows) {
  // Blocks of 7 rows: values cross block ends, nulls and long text among them.
  database->Params() = Lines() << "ROWSET SIZE=7";
  Exec("CREATE TABLE mixed (i INTEGER, v VARCHAR(40), n NUMERIC(12,2))");
  Exec("INSERT INTO mixed SELECT x, CASE WHEN x % 5 = 0 THEN NULL ELSE 'Açougue ' || x END, x * 1.25 "
       "FROM generate_series(1, 1000) x");
  auto q = Sql("SELECT i, v, n, repeat('ç', 5000 + i) AS long_text FROM mixed ORDER BY i");
  q->Open();
  int rows = 0;
  for (; !q->Eof(); q->Next()) {
    const int i = ++rows;
    ASSERT_EQ(q->Fields(0).AsInteger(), i);
    ASSERT_EQ(q->Fields(1).IsNull(), i % 5 == 0) << i;
    if (i % 5) {
      ASSERT_EQ(q->Fields(1).AsString(), QStringLiteral("Açougue %1").arg(i));
    }
    ASSERT_EQ(q->Fields(2).AsFloat(), i * 1.25);
    ASSERT_EQ(q->Fields(3).AsString().size(), 5000 + i);
  }
  EXPECT_EQ(rows, 1000);
  q->Close();
  q->SetSQLText("SELECT i, v FROM mixed ORDER BY i");
  q->Open();
  EXPECT_EQ(q->RecordCount(), 1000);
  q->SetRecNo(999);
  EXPECT_EQ(q->Fields(1).AsString(), "Açougue 999");
}

// The host opens with NOAUTOCOMMIT and the library adopts its handle: work
// lost with the server belongs to the transaction, whichever database ran
// it, so every COMMIT after it is refused until a ROLLBACK.
TEST_F(Pg, WorkLostOnAnAdoptedHandleIsNeverHalfCommitted) {
  database->Params() = Lines("DSN=zovek_pg", "SHARED NOAUTOCOMMIT");
  Exec("CREATE TABLE adopted_work (n INTEGER)");
  Exec("COMMIT");
  other = Make(name + "_PLUGIN", Lines("DSN=zovek_pg", "SHARED NOAUTOCOMMIT"));
  database->Open();
  other->SetHandle(database->GetHandle());
  const QString plugin = other->DatabaseName();
  Exec("INSERT INTO adopted_work VALUES (1)", plugin);
  Server().Restart();
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    const QString message = ErrorOf([&] { Exec("COMMIT", plugin); });
    EXPECT_TRUE(message.contains("the transaction was lost")) << message.toStdString();
  }
  // A retried statement runs, and goes with the lost work.
  Exec("INSERT INTO adopted_work VALUES (2)", plugin);
  EXPECT_TRUE(ErrorOf([&] { Exec("COMMIT", plugin); }).contains("the transaction was lost"));
  // The host's database ran none of it itself, and refuses too.
  EXPECT_TRUE(ErrorOf([&] { Exec("COMMIT"); }).contains("the transaction was lost"));
  EXPECT_EQ(CountElsewhere("adopted_work"), 0);
  Exec("ROLLBACK", plugin);
  Exec("ROLLBACK");
  Exec("INSERT INTO adopted_work VALUES (3)", plugin);
  Exec("COMMIT", plugin);
  EXPECT_EQ(CountElsewhere("adopted_work"), 1);
}

// Every form that ends a transaction is a COMMIT; none commits half of a lost one.
TEST_F(Pg, EveryFormOfCommitIsRefusedAfterALoss) {
  database->Params() = Lines("DSN=zovek_pg", "SHARED NOAUTOCOMMIT");
  Exec("CREATE TABLE commit_forms (n INTEGER)");
  Exec("COMMIT");
  Exec("INSERT INTO commit_forms VALUES (1)");
  Server().Restart();
  EXPECT_TRUE(ErrorOf([&] { Exec("INSERT INTO commit_forms VALUES (2)"); }).contains("Connection to the server was lost"));
  Exec("INSERT INTO commit_forms VALUES (2)");
  for (const char* form : {"COMMIT TRANSACTION", "commit work;", "Commit", "COMMIT WORK WRITE NOWAIT",
                           "COMMIT COMMENT 'nightly'", "  /* end */ COMMIT ;", "INSERT INTO commit_forms VALUES (3); COMMIT"}) {
    SCOPED_TRACE(form);
    const QString message = ErrorOf([&] { Exec(QLatin1String(form)); });
    EXPECT_TRUE(message.contains("the transaction was lost")) << message.toStdString();
    EXPECT_EQ(CountElsewhere("commit_forms"), 0);
  }
  Exec("ROLLBACK TRANSACTION");
  Exec("INSERT INTO commit_forms VALUES (4)");
  Exec("SAVEPOINT s");
  Exec("INSERT INTO commit_forms VALUES (5)");
  Exec("ROLLBACK TO SAVEPOINT s");  // ends nothing
  Exec("COMMIT TRANSACTION");
  EXPECT_EQ(CountElsewhere("commit_forms"), 1);
  EXPECT_EQ(Scalar("SELECT MAX(n) FROM commit_forms").toInt(), 4);
}

// A mistyped mode would have meant autocommit, so a ROLLBACK undid nothing.
TEST_F(Pg, AnUnknownPassthroughModeIsRefusedAtOpen) {
  for (const char* mode : {"SHARED NOAUTOCOMIT", "NOAUTOCOMMIT", "BOGUS"}) {
    SCOPED_TRACE(mode);
    database->Close();
    database->Params() = Lines("DSN=zovek_pg", QLatin1String(mode));
    const QString message = ErrorOf([&] { database->Open(); });
    EXPECT_TRUE(message.contains("must be NOT SHARED, SHARED AUTOCOMMIT or SHARED NOAUTOCOMMIT")) << message.toStdString();
    EXPECT_FALSE(database->Connected());
  }
  database->Params() = Lines("DSN=zovek_pg", " shared noautocommit ");
  Exec("CREATE TABLE modes (n INTEGER)");
  Exec("COMMIT");
  Exec("INSERT INTO modes VALUES (1)");
  Exec("ROLLBACK");
  EXPECT_EQ(CountElsewhere("modes"), 0);
}

// Numbers beyond 64 bits: AsInteger refuses them, AsString and AsFloat read them whole.
TEST_F(Pg, NumbersBeyond64BitsReadWholeOrAreRefused) {
  const QString digits69 = QStringLiteral("123456789012345678901234567890123456789012345678901234567890123456789");
  const struct {
    QString expression;
    QString text;  // AsString
  } cases[] = {
      {"CAST(9223372036854775808 AS NUMERIC)", "9223372036854775808"},
      {"CAST(18446744073709551616 AS NUMERIC)", "18446744073709551616"},
      {"CAST(1e30 AS NUMERIC)", "1" + QString(30, '0')},
      {"CAST(-1e30 AS NUMERIC)", "-1" + QString(30, '0')},
      {"CAST(1.23e27 AS NUMERIC(38,10))", "123" + QString(25, '0')},
      {"CAST(1e70 AS NUMERIC)", "1" + QString(70, '0')},
      {"CAST(" + digits69 + " AS NUMERIC)", digits69},
      {"CAST(1e30 AS DOUBLE PRECISION)", "1e+30"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression.toStdString());
    auto q = Sql("SELECT " + c.expression + " AS n");
    q->Open();
    const QString message = ErrorOf([&] { q->Fields(0).AsInteger(); });
    EXPECT_TRUE(message.startsWith("Field 'n' holds ")) << message.toStdString();
    EXPECT_TRUE(message.contains("beyond the range of a 64-bit integer")) << message.toStdString();
    // A double is written by the locale, whose exponent may be a capital (pt_BR: 1E+30).
    EXPECT_EQ(q->Fields(0).AsString().toLower(), c.text);
    const QByteArray whole = c.text.toLatin1();
    EXPECT_EQ(q->Fields(0).AsFloat(), std::strtod(whole.constData(), nullptr));
  }
  // A fraction with more digits than a double holds keeps them.
  auto q = Sql("SELECT CAST('12345678901234567.125' AS NUMERIC(30,5)) AS n");
  q->Open();
  EXPECT_EQ(q->Fields(0).AsString(), QStringLiteral("12345678901234567") + QLocale().decimalPoint() + "125");
  EXPECT_EQ(q->Fields(0).AsInteger(), 12345678901234567LL);
}

// Close from another thread while the statement runs: cancelled, waited for, then disconnected.
TEST_F(Pg, CloseFromAnotherThreadWhileAStatementRuns) {
  for (const char* source : {"DSN=zovek_pg", "DSN=zovek_pg_cursor"}) {
    SCOPED_TRACE(source);
    database->Params() = Lines(QLatin1String(source));
    database->Open();
    auto running = std::async(std::launch::async, [&] { return ErrorOf([&] { Scalar("SELECT pg_sleep(30)"); }); });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto started = std::chrono::steady_clock::now();
    database->Close();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    ASSERT_EQ(running.wait_for(std::chrono::seconds(20)), std::future_status::ready) << "the statement hung";
    EXPECT_FALSE(running.get().isEmpty());
    EXPECT_FALSE(database->Connected());
    EXPECT_EQ(Scalar("SELECT 8").toInt(), 8);
  }
}

// Parameter numbers are 16 bits in ODBC: more markers are refused before the driver sees them.
TEST_F(Pg, MoreParametersThanOdbcNumbersAreRefused) {
  auto inList = [](int markers) {
    QStringList m;
    for (int i = 0; i < markers; ++i) m << QStringLiteral(":p");
    return QStringLiteral("SELECT 1 AS one WHERE 7 IN (%1)").arg(m.join(','));
  };
  auto many = Sql(inList(30000));
  many->ParamByName("p").SetAsInteger(7);
  many->Open();
  EXPECT_EQ(many->RecordCount(), 1);
  auto tooMany = Sql(inList(65536));
  tooMany->ParamByName("p").SetAsInteger(7);
  const QString message = ErrorOf([&] { tooMany->Open(); });
  EXPECT_TRUE(message.startsWith("Statement has 65536 parameter markers; ODBC numbers at most 65535")) << message.toStdString();
  EXPECT_EQ(Scalar("SELECT 9").toInt(), 9);
}

// Secrets of the login and of statements, whatever their length.
TEST_F(Pg, SecretsAreMaskedInLoginAndStatementErrors) {
  // A user whose password is its name: the server names the user, the password shows in it.
  for (const char* secret : {"zq", "q"}) {
    SCOPED_TRACE(secret);
    database->Close();
    database->Params() = QStringList{"SERVER NAME=DSN=zovek_pg", QStringLiteral("USER NAME=") + secret,
                                     QStringLiteral("PASSWORD=") + secret};
    const QString message = ErrorOf([&] { database->Open(); });
    EXPECT_TRUE(message.startsWith("Cannot connect to the ODBC data source")) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("\"%1\"").arg(QLatin1String(secret)))) << message.toStdString();
  }
  database->Params() = Lines();
  const QString message = ErrorOf([&] { Exec("ALTER ROLE no_such_role PASSWORD 'Secret9'"); });
  EXPECT_TRUE(message.contains("no_such_role")) << message.toStdString();
  EXPECT_TRUE(message.contains("[ALTER ROLE no_such_role PASSWORD ***]")) << message.toStdString();
  EXPECT_FALSE(message.contains("Secret9")) << message.toStdString();
  const QString syntax = ErrorOf([&] { Exec("ALTER ROLE zovek PASSWORD 'Secret9' BOGUS"); });
  EXPECT_FALSE(syntax.contains("Secret9")) << syntax.toStdString();
}

}  // namespace
