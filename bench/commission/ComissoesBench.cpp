// The commission statements on the demo data (about a million priced lines
// at scale 300), through Query against the same translated text on the raw
// SQLite API in the same run, and the whole Visualiza path of the form
// (statement, every page, the preview shown and closed).
//   commission_bench [--scale F | --folder <existing server folder>]

#include "server/Server.h"

#include "../../platform/db/src/OracleTranslator.h"
#include "ConsultasComissoes.h"
#include "U_Datamodule_Library.h"
#include "U_Preview.h"
#include "U_RComissoesCompra.h"

#include "db/Db.h"
#include "db/Embedded.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

QString g_folder;
double g_scale = 300;
std::map<std::string, double> g_best;  // seconds
const QDateTime kInicio(QDate(2026, 1, 1), QTime(0, 0));
const QDateTime kFim(QDate(2026, 12, 31), QTime(0, 0));

void record(const std::string& name, double seconds) {
  auto it = g_best.find(name);
  if (it == g_best.end() || seconds < it->second) g_best[name] = seconds;
}

// Peak resident memory since the last reset, in MiB.
void resetPeak() {
  QFile f("/proc/self/clear_refs");
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}
double peakMiB() {
  QFile f("/proc/self/status");
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& l : f.readAll().split('\n'))
    if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
  return 0;
}

// Every company, line and advisor over the whole year.
void filtra(db::Query& q) {
  q.ParamByName("empresa").SetAsFloat(0);
  q.ParamByName("data_inicial").SetAsDateTime(kInicio);
  q.ParamByName("data_final").SetAsDateTime(kFim);
  q.ParamByName("entidade").SetAsFloat(0);
  q.ParamByName("id_linha_producao").SetAsFloat(0);
}

QStringList connectionParams() { return {"SERVER NAME=" + g_folder, "USER NAME=ZOVEK"}; }

// The text the embedded driver runs for a statement (no server routines in these).
QString translated(const QStringList& sql) {
  db::oracle::Names none;
  none.isFunction = [](const QString&) { return false; };
  none.isProcedure = [](const QString&) { return false; };
  return db::oracle::Translate(sql.join("\n"), none, {"data_inicial", "data_final"}).sql;
}

void bindRaw(sqlite3_stmt* st, const char* name, double v) {
  const int i = sqlite3_bind_parameter_index(st, name);
  if (i > 0) sqlite3_bind_double(st, i, v);
}
void bindRaw(sqlite3_stmt* st, const char* name, const char* v) {
  const int i = sqlite3_bind_parameter_index(st, name);
  if (i > 0) sqlite3_bind_text(st, i, v, -1, SQLITE_STATIC);
}

void BM_Raw(benchmark::State& state, const QStringList& sql, const std::string& key) {
  // A connection of the driver: the same SQLite functions (decode, nvl, to_char, ||).
  auto conn = db::FindDriver("ORACLE")->Connect(connectionParams());
  sqlite3* db = db::embedded::NativeHandle(conn.get());
  const QByteArray text = translated(sql).toUtf8();
  for (auto _ : state) {
    resetPeak();
    const auto t0 = std::chrono::steady_clock::now();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), -1, &st, nullptr) != SQLITE_OK) {
      state.SkipWithError(sqlite3_errmsg(db));
      break;
    }
    bindRaw(st, ":p_empresa", 0.0);
    bindRaw(st, ":p_entidade", 0.0);
    bindRaw(st, ":p_id_linha_producao", 0.0);
    bindRaw(st, ":p_data_inicial", "2026-01-01 00:00:00");
    bindRaw(st, ":p_data_final", "2026-12-31 00:00:00");
    // Every value kept, as a report's rows must be.
    std::vector<double> numbers;
    std::vector<std::string> texts;
    long rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      ++rows;
      for (int c = 0, n = sqlite3_column_count(st); c < n; ++c) {
        switch (sqlite3_column_type(st, c)) {
          case SQLITE_INTEGER:
          case SQLITE_FLOAT: numbers.push_back(sqlite3_column_double(st, c)); break;
          case SQLITE_TEXT:
            texts.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                               size_t(sqlite3_column_bytes(st, c)));
            break;
          default: numbers.push_back(0); break;
        }
      }
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(numbers.data());
    benchmark::DoNotOptimize(texts.data());
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.counters["rows"] = double(rows);
    state.counters["peak_MiB"] = peakMiB();
    record(key, s);
  }
}

void BM_Query(benchmark::State& state, const QStringList& sql, const std::string& key) {
  db::Database d;
  d.SetDatabaseName("ComissoesBench");
  d.SetDriverName("ORACLE");
  d.Params() = connectionParams();
  d.Open();
  for (auto _ : state) {
    resetPeak();
    const auto t0 = std::chrono::steady_clock::now();
    db::Query q;
    q.SetDatabaseName("ComissoesBench");
    q.SetSQL(sql);
    filtra(q);
    q.Open();
    const int rows = q.RecordCount();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.counters["rows"] = double(rows);
    state.counters["peak_MiB"] = peakMiB();
    record(key, s);
  }
}

// The user's Visualiza on the form: statement, every page, preview up and closed.
void BM_Visualiza(benchmark::State& state, bool sintetico) {
  DataModule_Library = new TDataModule_Library();
  DataModule_Library->Database1.Params() = connectionParams() << "DEFAULT COMPANY=1";
  ui::Messages::SetResponder([](const ui::MessageRequest&) { return ui::MsgResult::Ok; });
  auto* f = ui::CreateForm<TF_RComissoesCompra>();
  f->Show();
  QApplication::processEvents();
  f->edEmpresa->SetValue(0);
  f->edEmpresaExit();
  f->AdrockDateTimeEdit1->SetDate(kInicio.date());
  f->AdrockDateTimeEdit2->SetDate(kFim.date());
  (sintetico ? f->RdgTipoSintetico : f->RdgTipoAnalitico)->setChecked(true);
  for (auto _ : state) {
    resetPeak();
    int pages = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (!F_Preview || !F_Preview->Executed()) return;
      if (auto doc = F_Preview->ppViewer1->GetDocument()) pages = doc->PageCount();
      F_Preview->B_SairClick();
    });
    poll.start(1);
    const auto t0 = std::chrono::steady_clock::now();
    ui::Application::Instance().Guard(f, [&] { f->B_Visualiza->Click(); });
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    poll.stop();
    state.counters["pages"] = pages;
    state.counters["peak_MiB"] = peakMiB();
    record(sintetico ? "visualiza_sintetico" : "visualiza_analitico", s);
  }
  delete f;
  delete DataModule_Library;
  DataModule_Library = nullptr;
}

void explain(const QStringList& sql, const char* title) {
  auto conn = db::FindDriver("ORACLE")->Connect(connectionParams());
  sqlite3* db = db::embedded::NativeHandle(conn.get());
  const QByteArray text = ("EXPLAIN QUERY PLAN " + translated(sql)).toUtf8();
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, text.constData(), -1, &st, nullptr) != SQLITE_OK) return;
  std::printf("query plan, %s:\n", title);
  while (sqlite3_step(st) == SQLITE_ROW)
    std::printf("  %3d %3d %s\n", sqlite3_column_int(st, 0), sqlite3_column_int(st, 1),
                reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
  sqlite3_finalize(st);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  server::InstallRoutines();
  QString existing;
  bool plan = false;
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (i + 1 < argc && std::strcmp(argv[i], "--scale") == 0) g_scale = std::atof(argv[++i]);
    else if (i + 1 < argc && std::strcmp(argv[i], "--folder") == 0) existing = QString::fromLocal8Bit(argv[++i]);
    else if (std::strcmp(argv[i], "--plan") == 0) plan = true;
    else rest.push_back(argv[i]);
  }
  QTemporaryDir dir;
  g_folder = existing.isEmpty() ? dir.filePath("comissoes") : existing;
  if (existing.isEmpty()) {
    const server::DemoStats s = server::CreateDemo(g_folder, {1, g_scale});
    std::printf("demo: %lld priced lines\n", s.pricedLines);
  }
  if (plan) {
    explain(consultas_comissoes::Relatorio(), "analytic");
    explain(consultas_comissoes::Sintetico(), "synthetic");
  }
  namespace cc = consultas_comissoes;
  benchmark::RegisterBenchmark("AnaliticoRawSqlite", BM_Raw, cc::Relatorio(), "raw_analitico")
      ->Iterations(3)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("AnaliticoQuery", BM_Query, cc::Relatorio(), "query_analitico")
      ->Iterations(3)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("SinteticoRawSqlite", BM_Raw, cc::Sintetico(), "raw_sintetico")
      ->Iterations(3)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("SinteticoQuery", BM_Query, cc::Sintetico(), "query_sintetico")
      ->Iterations(3)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("VisualizaAnalitico", BM_Visualiza, false)->Iterations(1)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("VisualizaSintetico", BM_Visualiza, true)->Iterations(1)->Unit(benchmark::kMillisecond);
  int bargc = int(rest.size());
  benchmark::Initialize(&bargc, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const char* k : {"analitico", "sintetico"}) {
    const std::string raw = std::string("raw_") + k, query = std::string("query_") + k;
    if (g_best.count(raw) && g_best.count(query))
      std::printf("%s: Query/raw ratio %.2f (goal <= 1.1; raw %.0f ms, Query %.0f ms)\n", k,
                  g_best[query] / g_best[raw], g_best[raw] * 1000, g_best[query] * 1000);
  }
  for (const char* k : {"visualiza_analitico", "visualiza_sintetico"})
    if (g_best.count(k)) std::printf("%s: %.0f ms\n", k, g_best[k] * 1000);
  return 0;
}
