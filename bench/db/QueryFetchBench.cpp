// Fetching a wide select over a million rows through Query against the raw
// SQLite C API on the same file, and the demo generator's rows per second.
//   db_bench [--scale F | --folder <existing server folder>]
//   (default scale 300: about a million priced lines)

#include "server/Server.h"

#include "db/Db.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace {

QString g_folder;
double g_scale = 300;
std::map<std::string, double> g_best;  // seconds per full fetch
std::map<std::string, std::pair<double, int>> g_total;

const char* kSql =
    "select id_lote_abate_preco, id_lote_abate, id_classificacao_pesagem, quantidade, valor_unitario, "
    "desconto, tipo_peso, peso_liquido from zovek_pec.lote_abate_preco";

void record(const char* name, double seconds) {
  g_total[name].first += seconds;
  g_total[name].second += 1;
  auto it = g_best.find(name);
  if (it == g_best.end() || seconds < it->second) g_best[name] = seconds;
}

void BM_DemoGenerator(benchmark::State& state) {
  for (auto _ : state) {
    QTemporaryDir dir;
    const server::DemoStats s = server::CreateDemo(dir.filePath("srv"), {1, g_scale});
    state.counters["priced_lines"] = double(s.pricedLines);
    state.counters["rows_per_s"] = double(s.totalRows) / s.seconds;
    std::printf("generator: %lld priced lines, %lld rows, %.2f s, %.0f rows/s\n", s.pricedLines, s.totalRows,
                s.seconds, double(s.totalRows) / s.seconds);
  }
}

void BM_RawSqlite(benchmark::State& state) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(QDir(g_folder).filePath("zovek_pec.db").toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  const char* sql = "select id_lote_abate_preco, id_lote_abate, id_classificacao_pesagem, quantidade, "
                    "valor_unitario, desconto, tipo_peso, peso_liquido from lote_abate_preco";
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    double sum = 0;
    size_t bytes = 0;
    long rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      ++rows;
      const int n = sqlite3_column_count(st);
      for (int c = 0; c < n; ++c) {
        switch (sqlite3_column_type(st, c)) {
          case SQLITE_INTEGER: sum += double(sqlite3_column_int64(st, c)); break;
          case SQLITE_FLOAT: sum += sqlite3_column_double(st, c); break;
          case SQLITE_TEXT:
            bytes += size_t(sqlite3_column_bytes(st, c));
            benchmark::DoNotOptimize(sqlite3_column_text(st, c));
            break;
          default: break;
        }
      }
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(bytes);
    state.counters["rows"] = double(rows);
    record("raw", std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  sqlite3_close(db);
}

void BM_Query(benchmark::State& state) {
  db::Database d;
  d.SetDatabaseName("Bench");
  d.SetDriverName("ORACLE");
  d.Params() = QStringList{"SERVER NAME=" + g_folder, "USER NAME=zovek"};
  d.Open();
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    db::Query q;
    q.SetDatabaseName("Bench");
    q.SetSQLText(kSql);
    q.Open();
    double sum = 0;
    size_t bytes = 0;
    long rows = 0;
    const int n = q.FieldCount();
    std::vector<db::Field*> fields;
    for (int c = 0; c < n; ++c) fields.push_back(&q.Fields(c));
    for (; !q.Eof(); q.Next()) {
      ++rows;
      for (db::Field* f : fields) {
        switch (f->DataType()) {
          case db::FieldType::Integer: sum += double(f->AsInteger()); break;
          case db::FieldType::Float: sum += f->AsFloat(); break;
          default: bytes += size_t(f->AsString().size()); break;
        }
      }
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(bytes);
    state.counters["rows"] = double(rows);
    record("query", std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QString existing;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--scale") == 0) g_scale = std::atof(argv[i + 1]);
    if (std::strcmp(argv[i], "--folder") == 0) existing = QString::fromLocal8Bit(argv[i + 1]);
  }
  QTemporaryDir dir;
  g_folder = existing.isEmpty() ? dir.filePath("fetch") : existing;
  if (existing.isEmpty()) {
    const server::DemoStats s = server::CreateDemo(g_folder, {1, g_scale});
    std::printf("fetch fixture: %lld priced lines\n", s.pricedLines);
  }

  benchmark::RegisterBenchmark("DemoGenerator", BM_DemoGenerator)->Iterations(1)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("FetchRawSqlite", BM_RawSqlite)->Iterations(3)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("FetchQuery", BM_Query)->Iterations(3)->Unit(benchmark::kMillisecond);
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--scale") == 0 || std::strcmp(argv[i], "--folder") == 0) {
      ++i;
      continue;
    }
    rest.push_back(argv[i]);
  }
  int bargc = int(rest.size());
  benchmark::Initialize(&bargc, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_best.count("raw") && g_best.count("query"))
    std::printf("Query/raw fetch ratio: %.2f (goal <= 1.3; raw %.0f ms, Query %.0f ms)\n",
                g_best["query"] / g_best["raw"], g_best["raw"] * 1000, g_best["query"] * 1000);
  if (g_total.count("raw") && g_total.count("query"))
    std::printf("Query/raw mean ratio, first (cold cache) run included: %.2f\n",
                (g_total["query"].first / g_total["query"].second) / (g_total["raw"].first / g_total["raw"].second));
  return 0;
}
