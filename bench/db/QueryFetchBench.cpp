// Fetching a wide select over a million rows through Query against the raw
// SQLite C API on the same file, and the demo generator's rows per second.
// The ODBC road the same way: Query against a raw ODBC block-fetch loop,
// both through psqlODBC on the same table of a private PostgreSQL cluster.
//   db_bench [--scale F | --folder <existing server folder>] [--rounds R] [--odbc-rows N] [--odbc-rounds R]
//   (default scale 300: about a million priced lines; 1,000,000 ODBC rows,
//   0 leaves the ODBC cases out; after a first pair of rounds on cold memory,
//   reported apart, 9 rounds of raw and Query taking turns)

#include "server/Server.h"

#include "db/Db.h"

#include "tests/support/PgCluster.h"

#include <sql.h>
#include <sqlext.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <utility>

#include <sys/resource.h>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace {

// Folder of the embedded server that both embedded roads read: the one given by --folder, or a
// demo generated into a temporary directory at startup.
QString g_folder;
// Passed as the second member of CreateDemo's options, for both the startup fixture and each
// generator round. The usage line gives 300 as about a million priced lines.
double g_scale = 300;

// The Query road names the table with its schema prefix; the raw road below opens the database
// file directly and uses the bare table name. The eight columns are the same, so both sides read
// the same values.
const char* kSql =
    "select id_lote_abate_preco, id_lote_abate, id_classificacao_pesagem, quantidade, valor_unitario, "
    "desconto, tipo_peso, peso_liquido from zovek_pec.lote_abate_preco";

// Each iteration generates a complete demo into its own temporary directory, which is removed when
// the loop body ends. rows_per_s divides every row written by the generator's own elapsed seconds,
// so directory setup is not counted.
void BM_DemoGenerator(benchmark::State& state) {
  for (auto _ : state) {
    QTemporaryDir dir;
    // A fresh folder each time keeps this run apart from the fetch fixture in g_folder.
    const server::DemoStats s = server::CreateDemo(dir.filePath("srv"), {1, g_scale});
    state.counters["priced_lines"] = double(s.pricedLines);
    state.counters["rows_per_s"] = double(s.totalRows) / s.seconds;
    std::printf("generator: %lld priced lines, %lld rows, %.2f s, %.0f rows/s\n", s.pricedLines, s.totalRows,
                s.seconds, double(s.totalRows) / s.seconds);
  }
}

// Must match kSql column for column, or the two sides would sum and count different data.
const char* kRawSql = "select id_lote_abate_preco, id_lote_abate, id_classificacao_pesagem, quantidade, "
                      "valor_unitario, desconto, tipo_peso, peso_liquido from lote_abate_preco";

// Declared here because RawSqliteOnce and QueryOnce use them; they are defined further down.
double ThreadSeconds();
double Median(std::vector<double> v);

// The embedded fetch's two sides, each timed by wall clock and by this
// thread's processor time.
struct Timed {
  // Seconds: wall comes from steady_clock, cpu from the calling thread's processor clock.
  double wall, cpu;
  // Both default to zero so the value-initialised globals for the cold pair print zeros if no
  // round ran.
  double faults = 0, systemMs = 0;  // this thread's minor faults and system time
};

// This thread's minor faults and system time so far.
std::pair<long, double> ThreadFaults() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  // Converts the system time to milliseconds, for example 2 s and 500000 µs give 2000 + 500 = 2500
  // ms.
  return {u.ru_minflt, double(u.ru_stime.tv_sec) * 1000 + double(u.ru_stime.tv_usec) / 1000};
}

// One full pass over the table with a statement prepared on the shared read-only handle. It
// returns the elapsed wall time, processor time, minor faults and system time, each measured as
// the difference between readings taken before and after the pass.
Timed RawSqliteOnce(sqlite3* db) {
  const auto f0 = ThreadFaults();
  const auto t0 = std::chrono::steady_clock::now();
  const double c0 = ThreadSeconds();
  sqlite3_stmt* st = nullptr;
  // Preparing the statement is inside the timed span, just as Query's Open is in QueryOnce.
  sqlite3_prepare_v2(db, kRawSql, -1, &st, nullptr);
  double sum = 0;
  size_t bytes = 0;
  long rows = 0;
  while (sqlite3_step(st) == SQLITE_ROW) {
    ++rows;
    // Asked on every row, so the loop does not depend on the statement's shape.
    const int n = sqlite3_column_count(st);
    for (int c = 0; c < n; ++c) {
      switch (sqlite3_column_type(st, c)) {
        case SQLITE_INTEGER: sum += double(sqlite3_column_int64(st, c)); break;
        case SQLITE_FLOAT: sum += sqlite3_column_double(st, c); break;
        case SQLITE_TEXT:
          bytes += size_t(sqlite3_column_bytes(st, c));
          // Passing the text pointer to DoNotOptimize makes SQLite actually produce the text, and
          // not only report its length. NULL and blob columns fall to the default case and are
          // left unread.
          benchmark::DoNotOptimize(sqlite3_column_text(st, c));
          break;
        default: break;
      }
    }
  }
  sqlite3_finalize(st);
  // Keeps the compiler from dropping the loop as dead work, since the totals are never printed.
  benchmark::DoNotOptimize(sum);
  benchmark::DoNotOptimize(bytes);
  benchmark::DoNotOptimize(rows);
  // The fault and system-time reading is taken after finalize, so statement teardown is charged to
  // this side.
  const auto f1 = ThreadFaults();
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), ThreadSeconds() - c0,
          double(f1.first - f0.first), f1.second - f0.second};
}

// The Query side of one pass. It opens against the database named "Bench", which
// BM_EmbeddedInterleaved opens before its first call, so QueryOnce only works inside that
// benchmark.
Timed QueryOnce() {
  const auto f0 = ThreadFaults();
  const auto t0 = std::chrono::steady_clock::now();
  const double c0 = ThreadSeconds();
  db::Query q;
  q.SetDatabaseName("Bench");
  q.SetSQLText(kSql);
  q.Open();
  double sum = 0;
  size_t bytes = 0;
  long rows = 0;
  // Field pointers are collected once before the loop, so no row pays for looking fields up by
  // index. Each row is then read through the same pointers after every Next.
  const int n = q.FieldCount();
  std::vector<db::Field*> fields;
  for (int c = 0; c < n; ++c) fields.push_back(&q.Fields(c));
  for (; !q.Eof(); q.Next()) {
    ++rows;
    for (db::Field* f : fields) {
      switch (f->DataType()) {
        case db::FieldType::Integer: sum += double(f->AsInteger()); break;
        case db::FieldType::Float: sum += f->AsFloat(); break;
        // Every type other than Integer and Float is read as a string and only its length is
        // counted, matching the raw side's text branch.
        default: bytes += size_t(f->AsString().size()); break;
      }
    }
  }
  benchmark::DoNotOptimize(sum);
  benchmark::DoNotOptimize(bytes);
  benchmark::DoNotOptimize(rows);
  const auto f1 = ThreadFaults();
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), ThreadSeconds() - c0,
          double(f1.first - f0.first), f1.second - f0.second};
}

// Number of interleaved pairs after the cold pair. Set by --rounds and never below 1.
int g_embeddedRounds = 9;
Timed g_coldEmbeddedRaw{}, g_coldEmbeddedQuery{};
// Indexed together: entry r of each vector is one raw pass and the Query pass that ran right after
// it. main divides them pairwise.
std::vector<Timed> g_embeddedRaw, g_embeddedQuery;

// Raw and Query take turns on the same file, after a first pair that warms
// both (the file's pages in the cache, each road's code and allocations).
void BM_EmbeddedInterleaved(benchmark::State& state) {
  // Without the mutex, as the driver opens its own connection: Debian's
  // SQLite is built thread-safe and would lock one in every call otherwise.
  sqlite3* raw = nullptr;
  sqlite3_open_v2(QDir(g_folder).filePath("zovek_pec.db").toUtf8().constData(), &raw,
                  SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  // Opened here and held for the whole benchmark, because every QueryOnce call refers to this
  // database by its name "Bench".
  db::Database d;
  d.SetDatabaseName("Bench");
  d.SetDriverName("ORACLE");
  d.Params() = QStringList{"SERVER NAME=" + g_folder, "USER NAME=zovek"};
  d.Open();
  for (auto _ : state) {
    // The first pair runs on pages and allocations neither road has touched yet. It is kept apart
    // and never enters the medians.
    g_coldEmbeddedRaw = RawSqliteOnce(raw);
    g_coldEmbeddedQuery = QueryOnce();
    for (int round = 0; round < g_embeddedRounds; ++round) {
      g_embeddedRaw.push_back(RawSqliteOnce(raw));
      g_embeddedQuery.push_back(QueryOnce());
    }
  }
  // Closed only after all rounds, so every raw pass reuses the one connection and pays no open
  // cost.
  sqlite3_close(raw);
}

// ------------------------------------------------------------- ODBC road --

long g_odbcRows = 1000000;
// Set by --odbc-rounds and never below 1, so each ODBC results section has at least one ratio to
// take a median of.
int g_odbcRounds = 9;  // raw and Query each, taking turns
double g_coldRaw = 0, g_coldQuery = 0;  // the first pair, on memory neither road has used yet
// Keyed by road: "raw odbc", "query odbc", "analytic raw", "analytic query", "rowset 20" and
// "rowset 256". Each benchmark pushes onto its own pair of keys in the same order.
std::map<std::string, std::vector<double>> g_rounds;  // seconds of each round
// The raw functions write under fixed keys. QueryOdbcOnce writes under its key argument, or under
// the database name when the key is empty, for example "BenchOdbc" or "BenchOdbc20".
std::map<std::string, std::vector<double>> g_cpuRounds;  // the fetching thread's processor seconds
pgtest::Cluster* g_cluster = nullptr;
const char* kOdbcSql = "SELECT id, lote, quantidade, valor, descricao, data FROM fetch_rows";
// Rows per block, and the element count of every bound buffer in both raw functions.
constexpr int kRowset = 256;  // the road's own default

// Builds fetch_rows in the cluster with g_odbcRows generated rows. main calls it once, right after
// the cluster starts and before any benchmark is registered.
void OdbcFixture() {
  db::Database d;
  d.SetDatabaseName("OdbcFixture");
  d.SetDriverName("ORACLE");
  d.Params() = QStringList{"SERVER NAME=DSN=zovek_pg", "USER NAME=zovek"};
  db::Query q;
  q.SetDatabaseName("OdbcFixture");
  q.SetSQLText(QStringLiteral(
      "CREATE TABLE fetch_rows AS SELECT CAST(x AS BIGINT) AS id, CAST(x / 40 AS INTEGER) AS lote, "
      "CAST(x % 17 + 1 AS INTEGER) AS quantidade, CAST(x % 1000 * 1.25 AS NUMERIC(12,2)) AS valor, "
      "CAST('Lote ' || x AS VARCHAR(40)) AS descricao, "
      "TIMESTAMP '2026-01-01' + (x % 86400) * INTERVAL '1 second' AS data FROM generate_series(1, %1) x")
                   .arg(g_odbcRows));
  // Any exception thrown while building the table reaches main's catch, and the ODBC cases are
  // then left out.
  q.ExecSQL();
}

// The analytic report's rows (Q_Relatorio's 13 columns) as an Oracle would
// hand them: NUMBER as NUMERIC, DATE as TIMESTAMP, VARCHAR2 as VARCHAR(400),
// which psqlODBC describes as a long varchar of 400.
constexpr long kAnalyticRows = 100091;
const char* kAnalyticSql =
    "SELECT data, quantidade, valor, id_ordem_compra_gado, descricao, nome_pecuarista, pecuarista, nome_assessor, "
    "assessor_pecuario, p_empresa, p_periodo, valor_total, quentidade_total FROM analytic_rows ORDER BY n";

// Builds analytic_rows with kAnalyticRows rows; p_empresa is NULL in every row. The column n
// exists only so that kAnalyticSql can return the rows in a fixed order.
void AnalyticFixture() {
  db::Database d;
  d.SetDatabaseName("AnalyticFixture");
  d.SetDriverName("ORACLE");
  d.Params() = QStringList{"SERVER NAME=DSN=zovek_pg", "USER NAME=zovek"};
  db::Query q;
  q.SetDatabaseName("AnalyticFixture");
  q.SetSQLText(QStringLiteral(
      "CREATE TABLE analytic_rows AS SELECT x AS n, TIMESTAMP '2026-08-01' + (x / 700) * INTERVAL '1 day' AS data, "
      "CAST(x % 40 + 1 AS NUMERIC) AS quantidade, CAST(x % 9973 * 1.0375 / 7 AS NUMERIC(20, 10)) AS valor, "
      "CAST(x / 3 AS NUMERIC) AS id_ordem_compra_gado, "
      "CAST(CASE WHEN x % 2 = 0 THEN 'BOI GORDO' ELSE 'VACA' END AS VARCHAR(400)) AS descricao, "
      "CAST('Estância Rio Claro - Proprietário ' || (x % 2500) AS VARCHAR(400)) AS nome_pecuarista, "
      "CAST((x % 2500) || ' - Estância Rio Claro - Proprietário ' || (x % 2500) AS VARCHAR(400)) AS pecuarista, "
      "CAST('Assessor Pecuário ' || (x % 60) AS VARCHAR(400)) AS nome_assessor, "
      "CAST((x % 60) || ' - Assessor Pecuário ' || (x % 60) AS VARCHAR(400)) AS assessor_pecuario, "
      "CAST(NULL AS VARCHAR(400)) AS p_empresa, CAST('01/08/2026  a  31/12/2026' AS VARCHAR(400)) AS p_periodo, "
      "CAST(12345678.125 AS NUMERIC) AS valor_total, CAST(2050000 AS NUMERIC) AS quentidade_total "
      "FROM generate_series(1, %1) x")
                   .arg(kAnalyticRows));
  q.ExecSQL();
}

// What any ODBC program does at its best: rows in blocks into bound buffers,
// each value looked at once.
double RawOdbcOnce();
// The key names the g_cpuRounds entry that receives this call's processor time. When it is empty,
// the database's name is used.
double QueryOdbcOnce(db::Database& d, const char* sql = kOdbcSql, const std::string& key = {});
// The same for any statement, its columns bound by their described types.
double RawOdbcShapeOnce(const char* sql);

// Raw and Query take turns, so a drift of the machine or the server weighs on both alike.
void BM_OdbcInterleaved(benchmark::State& state) {
  db::Database d;
  d.SetDatabaseName("BenchOdbc");
  d.SetDriverName("ORACLE");
  d.Params() = QStringList{"SERVER NAME=DSN=zovek_pg", "USER NAME=zovek"};
  // Opened once and kept open, so connecting is not timed in any Query round. The raw side, by
  // contrast, connects on each call, but before its timer starts.
  d.Open();
  for (auto _ : state) {
    g_coldRaw = RawOdbcOnce();
    g_coldQuery = QueryOdbcOnce(d);
    // Cleared after the cold pair, so the processor-time vectors hold only the interleaved rounds,
    // just as g_rounds does. The cold pair's wall times live only in g_coldRaw and g_coldQuery.
    g_cpuRounds["raw odbc"].clear();
    g_cpuRounds["BenchOdbc"].clear();
    for (int round = 0; round < g_odbcRounds; ++round) {
      // Pushed alternately, so entry r of "raw odbc" and "query odbc" always come from
      // neighbouring runs.
      g_rounds["raw odbc"].push_back(RawOdbcOnce());
      g_rounds["query odbc"].push_back(QueryOdbcOnce(d));
    }
  }
}

// The report's analytic rows: raw and Query taking turns, after a warming pair.
void BM_OdbcAnalyticInterleaved(benchmark::State& state) {
  db::Database d;
  d.SetDatabaseName("BenchOdbcAnalytic");
  d.SetDriverName("ORACLE");
  d.Params() = QStringList{"SERVER NAME=DSN=zovek_pg", "USER NAME=zovek"};
  d.Open();
  for (auto _ : state) {
    // The warming pair's wall times are discarded. The processor times it pushed are cleared on
    // the next two lines.
    RawOdbcShapeOnce(kAnalyticSql);
    // A separate key keeps these processor times apart from "BenchOdbc", which the same connection
    // name would otherwise share with FetchOdbcInterleaved.
    QueryOdbcOnce(d, kAnalyticSql, "analytic query");
    g_cpuRounds["analytic raw"].clear();
    g_cpuRounds["analytic query"].clear();
    for (int round = 0; round < g_odbcRounds; ++round) {
      g_rounds["analytic raw"].push_back(RawOdbcShapeOnce(kAnalyticSql));
      g_rounds["analytic query"].push_back(QueryOdbcOnce(d, kAnalyticSql, "analytic query"));
    }
  }
}

// The plug-in's own connection sends "ROWSET SIZE=20"; the road's default is 256.
void BM_OdbcRowsetSizes(benchmark::State& state) {
  // Two connections to the same data source that differ only in the ROWSET SIZE parameter. Each
  // one's processor times land under its own database name, "BenchOdbc20" or "BenchOdbc256".
  db::Database small, large;
  small.SetDatabaseName("BenchOdbc20");
  large.SetDatabaseName("BenchOdbc256");
  for (db::Database* d : {&small, &large}) {
    d->SetDriverName("ORACLE");
    d->Params() = QStringList{"SERVER NAME=DSN=zovek_pg", "USER NAME=zovek",
                              d == &small ? "ROWSET SIZE=20" : "ROWSET SIZE=256"};
    d->Open();
  }
  for (auto _ : state) {
    // There is no warming pair here. The first small round therefore runs before the large one on
    // memory neither has used, and it counts in the median.
    for (int round = 0; round < g_odbcRounds; ++round) {
      g_rounds["rowset 20"].push_back(QueryOdbcOnce(small));
      g_rounds["rowset 256"].push_back(QueryOdbcOnce(large));
    }
  }
}

// This thread's processor time: on a shared machine the wall clock counts
// the turns other programs take, the thread's own time only the road's work.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  // For example, 1 s and 250000000 ns give 1.25 s.
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  // Sorts a copy, since v is taken by value. With an odd count this is the middle value; with an
  // even count, the mean of the two middle values: {4, 1, 3, 2} sorts to 1, 2, 3, 4 and gives (2 +
  // 3) / 2 = 2.5.
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The raw side's connection to the tests' cluster, made as the road makes
// its own (ODBC 3, wide calls) and closed when the round is done.
struct RawOdbcConnection {
  SQLHENV env = SQL_NULL_HENV;
  SQLHDBC dbc = SQL_NULL_HDBC;
  RawOdbcConnection() {
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
    // ODBC requires the environment's version to be set before a connection handle is allocated
    // from it.
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc);
    const QString connection = QStringLiteral("DSN=zovek_pg;UID=zovek");
    SQLDriverConnectW(dbc, nullptr, (SQLWCHAR*)connection.utf16(), SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
  }
  // Copying is deleted because the destructor frees the handles; two copies would free them twice.
  RawOdbcConnection(const RawOdbcConnection&) = delete;
  RawOdbcConnection& operator=(const RawOdbcConnection&) = delete;
  // Runs when the raw function returns, after its timer has stopped, so disconnecting is never
  // timed.
  ~RawOdbcConnection() {
    SQLDisconnect(dbc);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    SQLFreeHandle(SQL_HANDLE_ENV, env);
  }
};

double RawOdbcOnce() {
  double seconds = 0;
  // The connection is made before t0, so the time to connect is left out of both clocks.
  const RawOdbcConnection c;
  const SQLHDBC dbc = c.dbc;
  const QString sql = QString::fromLatin1(kOdbcSql);
  {
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = ThreadSeconds();
    SQLHSTMT st;
    SQLAllocHandle(SQL_HANDLE_STMT, dbc, &st);
    SQLExecDirectW(st, (SQLWCHAR*)sql.utf16(), SQL_NTS);
    // Set after execution but before any fetch, which is when the driver starts handing rows over
    // in blocks of kRowset.
    SQLSetStmtAttr(st, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(SQLULEN(kRowset)), 0);
    SQLULEN fetched = 0;
    // The driver writes the row count of the latest block here on each SQLFetch. With 1,000,000
    // rows that is 3906 full blocks of 256, then a last block of 64.
    SQLSetStmtAttr(st, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0);
    std::vector<SQLBIGINT> id(kRowset), lote(kRowset), qty(kRowset);
    // Numeric valor arrives as text, 64 bytes per row, and is parsed below. This is the same
    // decimal-to-double work a general reader has to do.
    std::vector<char> valor(size_t(kRowset) * 64);
    // Room for 40 wide characters plus a terminator per row, for the VARCHAR(40) descricao.
    std::vector<SQLWCHAR> text(size_t(kRowset) * 41);
    std::vector<SQL_TIMESTAMP_STRUCT> when(kRowset);
    // One indicator array per column, laid out back to back. Row r of column k (counted from 1)
    // sits at ind[(k - 1) * kRowset + r]; valor's is ind[3 * 256 + r].
    std::vector<SQLLEN> ind(size_t(kRowset) * 6);
    SQLBindCol(st, 1, SQL_C_SBIGINT, id.data(), 8, &ind[0]);
    SQLBindCol(st, 2, SQL_C_SBIGINT, lote.data(), 8, &ind[kRowset]);
    SQLBindCol(st, 3, SQL_C_SBIGINT, qty.data(), 8, &ind[2 * kRowset]);
    SQLBindCol(st, 4, SQL_C_CHAR, valor.data(), 64, &ind[3 * kRowset]);
    SQLBindCol(st, 5, SQL_C_WCHAR, text.data(), 41 * sizeof(SQLWCHAR), &ind[4 * kRowset]);
    SQLBindCol(st, 6, SQL_C_TYPE_TIMESTAMP, when.data(), sizeof(SQL_TIMESTAMP_STRUCT), &ind[5 * kRowset]);
    double sum = 0;
    size_t bytes = 0;
    long rows = 0;
    while (SQL_SUCCEEDED(SQLFetch(st))) {
      // Bound column-wise, so row r of each column is element r of that column's array. Only the
      // first fetched entries hold the current block.
      for (SQLULEN r = 0; r < fetched; ++r) {
        double v = 0;
        // The indicator gives the text's length in bytes, so from_chars parses exactly that many
        // characters of row r's 64-byte slot.
        std::from_chars(&valor[r * 64], &valor[r * 64] + ind[3 * kRowset + r], v);
        sum += double(id[r] + lote[r] + qty[r]) + v + when[r].second;
        // The indicator is the wide string's length in bytes, without the terminator; the text is
        // counted, not read.
        bytes += size_t(ind[4 * kRowset + r]);
      }
      rows += long(fetched);
    }
    SQLFreeHandle(SQL_HANDLE_STMT, st);
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(bytes);
    benchmark::DoNotOptimize(rows);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // Filed under "raw odbc", which main pairs by index with the Query side's "BenchOdbc".
    g_cpuRounds["raw odbc"].push_back(ThreadSeconds() - c0);
  }
  return seconds;
}

// Like RawOdbcOnce, but it describes each column and picks its binding from the column's SQL type.
// It can therefore fetch any statement, such as kAnalyticSql. Its processor time is always filed
// under "analytic raw".
double RawOdbcShapeOnce(const char* sqlText) {
  const RawOdbcConnection c;
  const SQLHDBC dbc = c.dbc;
  const QString sql = QString::fromUtf8(sqlText);
  const auto t0 = std::chrono::steady_clock::now();
  const double c0 = ThreadSeconds();
  SQLHSTMT st;
  SQLAllocHandle(SQL_HANDLE_STMT, dbc, &st);
  SQLExecDirectW(st, (SQLWCHAR*)sql.utf16(), SQL_NTS);
  SQLSMALLINT columns = 0;
  SQLNumResultCols(st, &columns);
  struct Bound {
    SQLSMALLINT cType;
    SQLLEN width;
    std::vector<char> data;
    std::vector<SQLLEN> ind;
  };
  // One buffer set per result column. The vector is never resized after this, so the addresses
  // bound below stay valid for every fetch.
  std::vector<Bound> bound(static_cast<size_t>(columns));
  for (SQLSMALLINT c = 1; c <= columns; ++c) {
    SQLWCHAR name[256];
    SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
    SQLULEN size = 0;
    SQLDescribeColW(st, c, name, 256, &nameLength, &type, &size, &digits, &nullable);
    Bound& b = bound[size_t(c - 1)];
    switch (type) {
      case SQL_INTEGER: case SQL_SMALLINT: case SQL_BIGINT: b.cType = SQL_C_SBIGINT; b.width = 8; break;
      // Decimal and floating types are bound as 64-byte text and parsed per value, as RawOdbcOnce
      // does with valor.
      case SQL_NUMERIC: case SQL_DECIMAL: case SQL_DOUBLE: case SQL_FLOAT: b.cType = SQL_C_CHAR; b.width = 64; break;
      case SQL_TYPE_TIMESTAMP: b.cType = SQL_C_TYPE_TIMESTAMP; b.width = sizeof(SQL_TIMESTAMP_STRUCT); break;
      // Any other type, including the long varchars, is bound as wide text with room for the
      // described size plus a terminator. For VARCHAR(400) that is 401 characters, or 802 bytes
      // per row with a two-byte SQLWCHAR.
      default: b.cType = SQL_C_WCHAR; b.width = SQLLEN(size + 1) * SQLLEN(sizeof(SQLWCHAR)); break;
    }
    // Room for a whole block of kRowset rows in this column.
    b.data.resize(size_t(b.width) * kRowset);
    b.ind.resize(kRowset);
  }
  SQLSetStmtAttr(st, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(SQLULEN(kRowset)), 0);
  SQLULEN fetched = 0;
  SQLSetStmtAttr(st, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0);
  // Binding happens in a second pass, after every buffer has its final size; resizing a vector
  // after binding could move the memory the driver writes into.
  for (SQLSMALLINT c = 1; c <= columns; ++c) {
    Bound& b = bound[size_t(c - 1)];
    SQLBindCol(st, SQLUSMALLINT(c), b.cType, b.data.data(), b.width, b.ind.data());
  }
  double sum = 0;
  size_t bytes = 0;
  long rows = 0;
  while (SQL_SUCCEEDED(SQLFetch(st))) {
    // Walks each column's whole block before the next column, reading every buffer in order.
    for (const Bound& b : bound) {
      for (SQLULEN r = 0; r < fetched; ++r) {
        const SQLLEN ind = b.ind[r];
        // NULL values, such as every p_empresa, are skipped and add nothing to the totals.
        if (ind == SQL_NULL_DATA) continue;
        const char* p = &b.data[r * size_t(b.width)];
        switch (b.cType) {
          case SQL_C_SBIGINT: {
            SQLBIGINT v;
            // memcpy copies the value out of the byte buffer without assuming its alignment.
            std::memcpy(&v, p, sizeof v);
            sum += double(v);
            break;
          }
          case SQL_C_CHAR: {
            double v = 0;
            std::from_chars(p, p + ind, v);
            sum += v;
            break;
          }
          case SQL_C_TYPE_TIMESTAMP: sum += reinterpret_cast<const SQL_TIMESTAMP_STRUCT*>(p)->second; break;
          default: bytes += size_t(ind); break;
        }
      }
    }
    rows += long(fetched);
  }
  SQLFreeHandle(SQL_HANDLE_STMT, st);
  benchmark::DoNotOptimize(sum);
  benchmark::DoNotOptimize(bytes);
  benchmark::DoNotOptimize(rows);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  g_cpuRounds["analytic raw"].push_back(ThreadSeconds() - c0);
  return seconds;
}

// The Query side of an ODBC round. It opens a Query on d's database by name, reads every value of
// every row once, and returns the wall seconds; the processor seconds go into g_cpuRounds.
double QueryOdbcOnce(db::Database& d, const char* sql, const std::string& key) {
  {
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = ThreadSeconds();
    db::Query q;
    q.SetDatabaseName(d.DatabaseName());
    q.SetSQLText(QString::fromUtf8(sql));
    q.Open();
    double sum = 0;
    size_t bytes = 0;
    long rows = 0;
    std::vector<db::Field*> fields;
    // Field pointers are collected once, as in QueryOnce.
    for (int c = 0; c < q.FieldCount(); ++c) fields.push_back(&q.Fields(c));
    for (; !q.Eof(); q.Next()) {
      ++rows;
      for (db::Field* f : fields) {
        switch (f->DataType()) {
          case db::FieldType::Integer: sum += double(f->AsInteger()); break;
          case db::FieldType::Float:
          // DateTime is read as a number, like the raw side's timestamp struct, and not formatted
          // as a string.
          case db::FieldType::DateTime: sum += f->AsFloat(); break;
          default: bytes += size_t(f->AsString().size()); break;
        }
      }
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(bytes);
    benchmark::DoNotOptimize(rows);
    // For example, with d named "BenchOdbc20" and no key, the time is filed under "BenchOdbc20".
    g_cpuRounds[key.empty() ? d.DatabaseName().toStdString() : key].push_back(ThreadSeconds() - c0);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // The embedded server's routines, which a demo's generation would install
  // on its way: a given folder is opened as it is.
  server::InstallRoutines();
  QString existing;
  // Stops one short of argc, so every flag it reads has a value after it; a flag given as the last
  // argument is ignored. A value that does not parse makes atof, atol and atoi return 0.
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--scale") == 0) g_scale = std::atof(argv[i + 1]);
    if (std::strcmp(argv[i], "--folder") == 0) existing = QString::fromLocal8Bit(argv[i + 1]);
    if (std::strcmp(argv[i], "--odbc-rows") == 0) g_odbcRows = std::atol(argv[i + 1]);
    if (std::strcmp(argv[i], "--odbc-rounds") == 0) g_odbcRounds = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--rounds") == 0) g_embeddedRounds = std::max(1, std::atoi(argv[i + 1]));
  }
  // --odbc-rows 0 skips the cluster, both fixtures and every ODBC benchmark.
  if (g_odbcRows > 0) {
    try {
      g_cluster = new pgtest::Cluster;
      OdbcFixture();
      AnalyticFixture();
      std::printf("odbc fixture: %ld rows in a private PostgreSQL cluster, and %ld rows of the analytic report\n",
                  g_odbcRows, kAnalyticRows);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "ODBC cases left out: %s\n", e.what());
      // Deleting a null pointer is a no-op, so this also covers an exception thrown by the
      // constructor itself. g_cluster stays null and the ODBC cases are not registered.
      delete g_cluster;
      g_cluster = nullptr;
    }
  }
  // Lives until main returns, so a generated folder outlives every benchmark. It is still created
  // when --folder is given, but goes unused.
  QTemporaryDir dir;
  g_folder = existing.isEmpty() ? dir.filePath("fetch") : existing;
  if (existing.isEmpty()) {
    const server::DemoStats s = server::CreateDemo(g_folder, {1, g_scale});
    std::printf("fetch fixture: %lld priced lines\n", s.pricedLines);
  }

  // Given a folder, nothing is generated: the generator's own figure needs a run without one.
  if (existing.isEmpty())
    benchmark::RegisterBenchmark("DemoGenerator", BM_DemoGenerator)->Iterations(1)->Unit(benchmark::kMillisecond);
  // Registered in every run, since g_folder exists either way. Iterations(1) makes each
  // benchmark's loop body run once and do all its rounds itself.
  benchmark::RegisterBenchmark("FetchEmbeddedInterleaved", BM_EmbeddedInterleaved)->Iterations(1)->Unit(benchmark::kMillisecond);
  if (g_cluster) {
    benchmark::RegisterBenchmark("FetchOdbcInterleaved", BM_OdbcInterleaved)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FetchOdbcAnalyticInterleaved", BM_OdbcAnalyticInterleaved)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FetchOdbcRowsetSizes", BM_OdbcRowsetSizes)->Iterations(1)->Unit(benchmark::kMillisecond);
  }
  // Removes this program's own flags and their values, so Google Benchmark sees only argv[0] and
  // its own flags. Starting at 0 keeps the program name first.
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--scale") == 0 || std::strcmp(argv[i], "--folder") == 0 ||
        std::strcmp(argv[i], "--odbc-rows") == 0 || std::strcmp(argv[i], "--odbc-rounds") == 0 ||
        std::strcmp(argv[i], "--rounds") == 0) {
      ++i;
      continue;
    }
    rest.push_back(argv[i]);
  }
  int bargc = int(rest.size());
  benchmark::Initialize(&bargc, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Results are printed only when both sides have the same number of rounds, because they are
  // divided pairwise.
  if (!g_embeddedRaw.empty() && g_embeddedRaw.size() == g_embeddedQuery.size()) {
    std::vector<double> wall, cpu, rawWall, queryWall;
    for (size_t r = 0; r < g_embeddedRaw.size(); ++r) {
      // For example, Query 120 ms against raw 100 ms in the same round gives 1.20.
      wall.push_back(g_embeddedQuery[r].wall / g_embeddedRaw[r].wall);
      cpu.push_back(g_embeddedQuery[r].cpu / g_embeddedRaw[r].cpu);
      rawWall.push_back(g_embeddedRaw[r].wall);
      queryWall.push_back(g_embeddedQuery[r].wall);
    }
    // The processor-time ratio is the one judged against 1.3. A median above it prints MISSED.
    const double median = Median(cpu);
    std::printf("Query/raw fetch ratio of the fetching thread's processor time, median of %zu interleaved rounds: %.2f "
                "(spread %.2f-%.2f; goal <= 1.3)%s\n",
                cpu.size(), median, *std::min_element(cpu.begin(), cpu.end()), *std::max_element(cpu.begin(), cpu.end()),
                median <= 1.3 ? "" : "  MISSED");
    std::printf("  wall clock: %.2f (spread %.2f-%.2f; raw %.0f ms, Query %.0f ms)\n", Median(wall),
                *std::min_element(wall.begin(), wall.end()), *std::max_element(wall.begin(), wall.end()),
                Median(rawWall) * 1000, Median(queryWall) * 1000);
    std::vector<double> rawFaults, queryFaults, rawSystem, querySystem;
    for (size_t r = 0; r < g_embeddedRaw.size(); ++r) {
      rawFaults.push_back(g_embeddedRaw[r].faults);
      queryFaults.push_back(g_embeddedQuery[r].faults);
      rawSystem.push_back(g_embeddedRaw[r].systemMs);
      querySystem.push_back(g_embeddedQuery[r].systemMs);
    }
    std::printf("  a round's minor faults and system time (medians): raw %.0f, %.0f ms; Query %.0f, %.0f ms\n",
                Median(rawFaults), Median(rawSystem), Median(queryFaults), Median(querySystem));
    std::printf("  the warming pair before them, cold cache: %.2f (raw %.0f ms, Query %.0f ms)\n",
                g_coldEmbeddedQuery.wall / g_coldEmbeddedRaw.wall, g_coldEmbeddedRaw.wall * 1000,
                g_coldEmbeddedQuery.wall * 1000);
  }
  // map::count checks the keys without creating them. The later operator[] lookups only read keys
  // that exist, apart from the processor-time entries.
  if (g_rounds.count("raw odbc") && g_rounds.count("query odbc")) {
    std::vector<double> ratios;
    for (size_t r = 0; r < g_rounds["raw odbc"].size(); ++r)
      ratios.push_back(g_rounds["query odbc"][r] / g_rounds["raw odbc"][r]);
    const double median = Median(ratios);
    std::printf("ODBC Query/raw block-fetch ratio, median of %zu interleaved rounds: %.2f (spread %.2f-%.2f; goal <= 1.1; "
                "raw %.0f ms, Query %.0f ms; ratios",
                ratios.size(), median, *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()), Median(g_rounds["raw odbc"]) * 1000,
                Median(g_rounds["query odbc"]) * 1000);
    for (double r : ratios) std::printf(" %.2f", r);
    std::printf(")%s\n", median <= 1.1 ? "" : "  MISSED");
    std::printf("  the first pair, before them, on fresh memory: %.2f (raw %.0f ms, Query %.0f ms)\n",
                g_coldQuery / g_coldRaw, g_coldRaw * 1000, g_coldQuery * 1000);
    std::vector<double> cpu;
    // Bounded by both sizes, so a shorter processor-time vector cannot be read past its end.
    for (size_t r = 0; r < g_cpuRounds["raw odbc"].size() && r < g_cpuRounds["BenchOdbc"].size(); ++r)
      cpu.push_back(g_cpuRounds["BenchOdbc"][r] / g_cpuRounds["raw odbc"][r]);
    if (!cpu.empty())
      std::printf("ODBC Query/raw ratio of the fetching thread's processor time, median: %.2f (raw %.0f ms, Query %.0f ms)\n",
                  Median(cpu), Median(g_cpuRounds["raw odbc"]) * 1000, Median(g_cpuRounds["BenchOdbc"]) * 1000);
  }
  if (g_rounds.count("analytic raw") && g_rounds.count("analytic query")) {
    std::vector<double> wall, cpu;
    // The wall ratios are printed for reference; the goal is judged on the processor-time median
    // computed below.
    for (size_t r = 0; r < g_rounds["analytic raw"].size(); ++r)
      wall.push_back(g_rounds["analytic query"][r] / g_rounds["analytic raw"][r]);
    for (size_t r = 0; r < g_cpuRounds["analytic raw"].size() && r < g_cpuRounds["analytic query"].size(); ++r)
      cpu.push_back(g_cpuRounds["analytic query"][r] / g_cpuRounds["analytic raw"][r]);
    const double median = Median(cpu);
    std::printf("ODBC Query/raw on the analytic report's rows (%ld x 13, VARCHAR(400)), the fetching thread's processor "
                "time, median of %zu interleaved rounds: %.2f (spread %.2f-%.2f; goal <= 1.1; raw %.0f ms, Query %.0f "
                "ms)%s\n",
                kAnalyticRows, cpu.size(), median, *std::min_element(cpu.begin(), cpu.end()),
                *std::max_element(cpu.begin(), cpu.end()), Median(g_cpuRounds["analytic raw"]) * 1000,
                Median(g_cpuRounds["analytic query"]) * 1000, median <= 1.1 ? "" : "  MISSED");
    std::printf("  wall clock: %.2f (spread %.2f-%.2f)\n", Median(wall), *std::min_element(wall.begin(), wall.end()),
                *std::max_element(wall.begin(), wall.end()));
  }
  // Compares the medians of the two sides, not per-round ratios, because these rounds have no
  // warming pair.
  if (g_rounds.count("rowset 20") && g_rounds.count("rowset 256"))
    std::printf("ODBC Query with ROWSET SIZE=20 (the plug-in's own connection) against 256: %.2f (%.0f ms against "
                "%.0f ms, medians of %zu rounds)\n",
                Median(g_rounds["rowset 20"]) / Median(g_rounds["rowset 256"]), Median(g_rounds["rowset 20"]) * 1000,
                Median(g_rounds["rowset 256"]) * 1000, g_rounds["rowset 20"].size());
  if (g_cpuRounds.count("BenchOdbc20") && g_cpuRounds.count("BenchOdbc256"))
    std::printf("  the same in the fetching thread's processor time: %.2f (%.0f ms against %.0f ms)\n",
                Median(g_cpuRounds["BenchOdbc20"]) / Median(g_cpuRounds["BenchOdbc256"]),
                Median(g_cpuRounds["BenchOdbc20"]) * 1000, Median(g_cpuRounds["BenchOdbc256"]) * 1000);
  // Stops the cluster after every ODBC round has finished. When no cluster was started the pointer
  // is null and this does nothing.
  delete g_cluster;
  return 0;
}
