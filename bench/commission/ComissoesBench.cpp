// The commission statements on the demo data (about a million priced lines
// at scale 300): the one-pass statements against the five-branch reference
// form, each on the raw SQLite API and through Query, in the same run; and
// the whole Visualiza path of the form (statement, every page, the preview
// shown and closed), each in a process of its own so that its peak memory is
// its own: today's road (reference statement, pages kept as element lists)
// against the new one (one-pass statement, compact pages).
//   commission_bench [--scale F | --folder <existing server folder>] [--rounds R] [--plan] [--heap-as-is]

#include "server/Server.h"

#include "platform/db/src/OracleTranslator.h"
#include "reports/ConsultasComissoes.h"
#include "reports/FiltroComissoes.h"
#include "tests/support/ConsultasPorRamo.h"
#include "datamodule/U_Datamodule_Library.h"
#include "forms/U_Preview.h"
#include "reports/U_RComissoesCompra.h"

#include "db/Db.h"
#include "db/Driver.h"
#include "db/Embedded.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

QString g_folder;
double g_scale = 300;
// One goal per figure, as docs/benchmarks.md gives them.
constexpr double kOnePassGoal = 0.60, kQueryGoal = 1.1, kPeakGoal = 0.33, kPage1GoalMs = 2000, kPdfGoal = 1.2;
// The one-pass goal holds on the default scale's data and more: what the
// one-pass form saves is mostly the reference's extra passes over pages
// outside the page cache, which grow with the data. It sits above the
// medians of a loaded machine and below the instructions' ratio, 0.71 at
// this scale (docs/benchmarks.md).
constexpr long long kOnePassGoalLines = 1000000;
int g_rounds = 5;  // interleaved rounds after the warming one
bool g_heapAsIs = false;  // the PDF children leave the C library's heap thresholds as they are
const QDateTime kInicio(QDate(2026, 1, 1), QTime(0, 0));
const QDateTime kFim(QDate(2026, 12, 31), QTime(0, 0));


// Peak resident memory since the last reset, in MiB.
void resetPeak() {
  QFile f("/proc/self/clear_refs");
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}
double statusMiB(const char* key) {
  QFile f("/proc/self/status");
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& l : f.readAll().split('\n'))
    if (l.startsWith(key)) return l.mid(int(std::strlen(key))).trimmed().split(' ').value(0).toDouble() / 1024;
  return 0;
}
double peakMiB() { return statusMiB("VmHWM:"); }
double residentMiB() { return statusMiB("VmRSS:"); }

// Every company, line and advisor over the whole year.
const consultas_comissoes::Filtro kFiltro{0, kInicio.date(), kFim.date(), 0, 0};

QStringList connectionParams() { return {"SERVER NAME=" + g_folder, "USER NAME=ZOVEK"}; }

// The text the embedded driver runs for a statement (no server routines in these).
QString translated(const QStringList& sql) {
  db::oracle::Names none;
  none.isFunction = [](const QString&) { return false; };
  none.isProcedure = [](const QString&) { return false; };
  return db::oracle::Translate(sql.join("\n"), none, {"data_inicial", "data_final"}).sql;
}

// Every parameter of the translated statement (":p_" and the name) from the
// report's filter, a date as the embedded server's text; false, with the
// message, when the filter has no value for one.
bool bindRaw(sqlite3_stmt* st, QString* error) {
  for (int i = 1, n = sqlite3_bind_parameter_count(st); i <= n; ++i) {
    const QString name = QString::fromUtf8(sqlite3_bind_parameter_name(st, i)).mid(3);
    QVariant v;
    try {
      v = consultas_comissoes::Valor(kFiltro, name);
    } catch (const std::exception& e) {
      *error = QString::fromUtf8(e.what());
      return false;
    }
    if (v.typeId() == QMetaType::QDateTime) {
      sqlite3_bind_text(st, i, v.toDateTime().toString("yyyy-MM-dd HH:mm:ss").toUtf8().constData(), -1,
                        SQLITE_TRANSIENT);
    } else {
      sqlite3_bind_double(st, i, v.toDouble());
    }
  }
  return true;
}

// Every row of the last raw run of each statement, as text, to tell whether
// the reference and the one-pass form agree on the demo data.
std::map<std::string, std::vector<std::string>> g_rows;

// Two forms add their amounts in different orders, so a sum may differ in its
// last printed digit: fields that are both numbers agree to 8 significant
// digits, the rest exactly.
bool sameRows(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  if (a.size() != b.size()) return false;
  for (size_t r = 0; r < a.size(); ++r) {
    if (a[r] == b[r]) continue;
    const QList<QByteArray> x = QByteArray::fromStdString(a[r]).split('|'),
                            y = QByteArray::fromStdString(b[r]).split('|');
    if (x.size() != y.size()) return false;
    for (qsizetype i = 0; i < x.size(); ++i) {
      if (x[i] == y[i]) continue;
      bool okx = false, oky = false;
      const double u = x[i].toDouble(&okx), v = y[i].toDouble(&oky);
      if (!okx || !oky || std::isnan(u) || std::isnan(v) || std::abs(u - v) > 1e-8 * std::max(std::abs(u), std::abs(v)))
        return false;
    }
  }
  return true;
}

// This thread's processor time: the statements run on it, and other
// programs' turns on a shared machine do not count in it.
double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Median and spread of the ratios a[i]/b[i] of interleaved rounds, against
// the goal, or with why there is none.
std::string ratioText(const std::vector<double>& a, const std::vector<double>& b, double goal,
                      const char* noGoal = nullptr) {
  std::vector<double> r;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (b[i] > 0) r.push_back(a[i] / b[i]);
  if (r.empty()) return "no rounds";
  std::sort(r.begin(), r.end());
  const double m = r[r.size() / 2];
  char buf[240];
  if (noGoal)
    std::snprintf(buf, sizeof buf, "%.2f (median of %zu interleaved rounds, spread %.2f-%.2f; no goal: %s)", m, r.size(),
                  r.front(), r.back(), noGoal);
  else
    std::snprintf(buf, sizeof buf, "%.2f (median of %zu interleaved rounds, spread %.2f-%.2f; goal <= %.2f)%s", m,
                  r.size(), r.front(), r.back(), goal, m <= goal ? "" : "  MISSED");
  return buf;
}

// Processor seconds of each run of each statement, the warming run left out.
std::map<std::string, std::vector<double>> g_cpu;

void BM_Raw(benchmark::State& state, const QStringList& sql, const std::string& key) {
  // A connection of the driver: the same SQLite functions (decode, nvl, to_char, ||).
  auto conn = db::FindDriver("ORACLE")->Connect(connectionParams());
  sqlite3* db = db::embedded::NativeHandle(conn.get());
  const QByteArray text = translated(sql).toUtf8();
  for (auto _ : state) {
    resetPeak();
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = threadSeconds();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), -1, &st, nullptr) != SQLITE_OK) {
      state.SkipWithError(sqlite3_errmsg(db));
      break;
    }
    if (QString error; !bindRaw(st, &error)) {
      sqlite3_finalize(st);
      static std::string message;  // the harness keeps the pointer
      message = error.toStdString();
      state.SkipWithError(message.c_str());
      break;
    }
    // Every value kept, as a report's rows must be: texts end to end in one
    // buffer, so the harness measures the statement rather than allocations.
    std::vector<double> numbers;
    std::string texts;
    std::vector<size_t> textEnds;
    std::vector<long> starts;
    long rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      ++rows;
      starts.push_back(long(numbers.size()) << 32 | long(textEnds.size()));
      for (int c = 0, n = sqlite3_column_count(st); c < n; ++c) {
        switch (sqlite3_column_type(st, c)) {
          case SQLITE_INTEGER:
          case SQLITE_FLOAT: numbers.push_back(sqlite3_column_double(st, c)); break;
          case SQLITE_TEXT:
            texts.append(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                         size_t(sqlite3_column_bytes(st, c)));
            textEnds.push_back(texts.size());
            break;
          default: numbers.push_back(std::nan("")); break;
        }
      }
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(numbers.data());
    benchmark::DoNotOptimize(texts.data());
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    g_cpu[key].push_back(threadSeconds() - c0);
    state.counters["rows"] = double(rows);
    state.counters["peak_MiB"] = peakMiB();
    state.counters["wall_ms"] = s * 1000;
    if (g_rows.count(key)) continue;  // the rows of one run are enough
    // Outside the timing: the rows as text, sorted (rows equal in the sort
    // keys come in no fixed order), values to 9 significant digits.
    std::vector<std::string> all;
    all.reserve(size_t(rows));
    for (size_t r = 0; r < starts.size(); ++r) {
      const size_t n0 = size_t(starts[r] >> 32), t0i = size_t(starts[r] & 0xffffffff);
      const size_t n1 = r + 1 < starts.size() ? size_t(starts[r + 1] >> 32) : numbers.size();
      const size_t t1 = r + 1 < starts.size() ? size_t(starts[r + 1] & 0xffffffff) : textEnds.size();
      std::string line;
      char buf[40];
      for (size_t i = n0; i < n1; ++i) {
        std::snprintf(buf, sizeof buf, "%.9g|", numbers[i]);
        line += buf;
      }
      for (size_t i = t0i; i < t1; ++i) {
        const size_t from = i == 0 ? 0 : textEnds[i - 1];
        line.append(texts, from, textEnds[i] - from);
        line += '|';
      }
      all.push_back(std::move(line));
    }
    std::sort(all.begin(), all.end());
    g_rows[key] = std::move(all);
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
    const double c0 = threadSeconds();
    db::Query q;
    q.SetDatabaseName("ComissoesBench");
    q.SetSQL(sql);
    consultas_comissoes::Filtra(q, kFiltro);
    q.Open();
    const int rows = q.RecordCount();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    g_cpu[key].push_back(threadSeconds() - c0);
    state.counters["rows"] = double(rows);
    state.counters["peak_MiB"] = peakMiB();
    state.counters["wall_ms"] = s * 1000;
  }
}

// The report form on the plug-in's own connection, as the host opens it;
// FechaFormulario frees both again.
TF_RComissoesCompra* AbreFormulario() {
  DataModule_Library = new TDataModule_Library();
  DataModule_Library->Database1.Params() = connectionParams() << "DEFAULT COMPANY=1";
  ui::Messages::SetResponder([](const ui::MessageRequest&) { return ui::MsgResult::Ok; });
  return ui::CreateForm<TF_RComissoesCompra>();
}

void FechaFormulario(TF_RComissoesCompra* f) {
  delete f;
  delete DataModule_Library;
  DataModule_Library = nullptr;
}

// The form shown with company 0 over the bench's period in one layout.
void Filtros(TF_RComissoesCompra* f, bool sintetico) {
  f->Show();
  QApplication::processEvents();
  f->edEmpresa->SetValue(0);
  f->edEmpresaExit();
  f->AdrockDateTimeEdit1->SetDate(kInicio.date());
  f->AdrockDateTimeEdit2->SetDate(kFim.date());
  (sintetico ? f->RdgTipoSintetico : f->RdgTipoAnalitico)->setChecked(true);
}

// The user's Visualiza on the form: statement, every page, preview up and
// closed. Today's road runs the reference statement and keeps the pages as
// element lists, as the engine first did. Prints one result line.
int Visualiza(bool sintetico, bool hoje) {
  TF_RComissoesCompra* f = AbreFormulario();
  if (hoje) {
    f->Q_Relatorio.SetSQL(consultas_comissoes::por_ramo::Relatorio());
    f->Q_Sintetico.SetSQL(consultas_comissoes::por_ramo::Sintetico());
    f->ppReportSintetico->SetPageStorage(report::PageStorage::Elements);
    if (auto* r = f->findChild<report::Report*>("ppRelatorio")) r->SetPageStorage(report::PageStorage::Elements);
  }
  Filtros(f, sintetico);
  resetPeak();
  // What any process of the open form holds: the report adds to it.
  const double base = residentMiB();
  int pages = 0;
  QStringList status;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!F_Preview) return;
    if (status.isEmpty() || status.back() != F_Preview->L_Status->text()) status << F_Preview->L_Status->text();
    if (!F_Preview->Executed()) return;  // every page laid out
    if (auto doc = F_Preview->ppViewer1->GetDocument()) pages = doc->PageCount();
    F_Preview->B_SairClick();
  });
  poll.start(1);
  const auto t0 = std::chrono::steady_clock::now();
  ui::Application::Instance().Guard(f, [&] { f->B_Visualiza->Click(); });
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  poll.stop();
  std::printf("result ms=%.0f pages=%d peak_MiB=%.1f base_MiB=%.1f status=%lld\n", s * 1000, pages, peakMiB(), base,
              static_cast<long long>(status.size()));
  std::fflush(stdout);
  FechaFormulario(f);
  return 0;
}

// This thread's system time (seconds) and minor page faults so far.
struct ThreadUse {
  double sys = 0;
  long faults = 0;
};
ThreadUse threadUse() {
  rusage r{};
  getrusage(RUSAGE_THREAD, &r);
  return {double(r.ru_stime.tv_sec) + double(r.ru_stime.tv_usec) * 1e-6, r.ru_minflt};
}

struct Spent {
  double wall = 0, cpu = 0;  // seconds; cpu is this thread's processor time
  ThreadUse use;             // what the thread's system time and faults grew by
};

// The PDF writer's many small writes gathered into 256 KiB ones, as any
// writer of a large PDF file does (the report's own file does the same).
class GatheredFile : public QIODevice {
 public:
  explicit GatheredFile(const QString& path) : file_(path) {}
  ~GatheredFile() override { close(); }
  bool open(OpenMode) override {
    buffer_.reserve(kSize);
    return file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) &&
           QIODevice::open(WriteOnly | Unbuffered);
  }
  void close() override {
    if (!isOpen()) return;
    QIODevice::close();
    Flush();
    file_.close();
  }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    buffer_.append(data, size);
    if (buffer_.size() >= kSize && !Flush()) return -1;
    return size;
  }

 private:
  static constexpr qint64 kSize = 256 * 1024;
  bool Flush() {
    const bool ok = file_.write(buffer_) == buffer_.size();
    buffer_.clear();
    return ok;
  }
  QFile file_;
  QByteArray buffer_;
};

// The same texts (same fonts, colours and places: right and centred ones
// measured), rules and fills drawn straight with QPainter on QPdfWriter, the
// file written through a 256 KiB buffer, one QFont per distinct font, set
// where it changes: the floor of any road that writes these pages.
Spent RawPdf(const report::Document& doc, const QString& path) {
  const auto t0 = std::chrono::steady_clock::now();
  const double c0 = threadSeconds();
  const ThreadUse u0 = threadUse();
  GatheredFile file(path);
  file.open(QIODevice::WriteOnly);
  QPdfWriter writer(&file);
  writer.setPageSize(QPageSize(QSizeF(doc.setup.paperWidth, doc.setup.paperHeight), QPageSize::Millimeter));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setResolution(1200);
  writer.setTitle(doc.setup.documentName);
  writer.setCreator("report");
  QPainter p(&writer);
  const double s = writer.resolution() / 25.4;
  // The painter's font and pen change only where the element's differ from
  // the last one's, and each font's metrics are taken once, as a writer of
  // these pages by hand would do it.
  struct RawFont {
    QFont font;
    qreal ascent = 0, lineSpacing = 0;
    QFontMetricsF metrics{QFont()};
  };
  QHash<QString, RawFont> fonts;
  const RawFont* current = nullptr;
  report::Font last;
  last.size = -1;
  // The pen in use: a text needs only its colour, a rule its width and flat cap.
  QColor penColor = p.pen().color();
  double penWidth = -1;
  bool penFlat = false;
  auto rulePen = [&](double weight, bool flat) {
    const double width = qMax(1.0, weight * 25.4 / 72 * s);
    if (penColor == Qt::black && penWidth == width && penFlat == flat) return;
    QPen pen(Qt::black, width);
    if (flat) pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    penColor = Qt::black, penWidth = width, penFlat = flat;
  };
  for (int i = 0; i < doc.PageCount(); ++i) {
    if (i > 0) writer.newPage();
    doc.pages.ForEach(size_t(i), [&](const report::Element& e) {
      switch (e.kind) {
        case report::Element::Text: {
          if (e.text.isEmpty()) return;
          const report::Font& f = e.font;
          if (!current || f.size != last.size || f.bold != last.bold || f.italic != last.italic || f.name != last.name) {
            const QString key = f.name + QString::number(f.size) + (f.bold ? "b" : "") + (f.italic ? "i" : "");
            auto it = fonts.find(key);
            if (it == fonts.end()) {
              QFont font(f.name);
              font.setPointSizeF(f.size * s * 25.4 / writer.logicalDpiY());
              font.setBold(f.bold);
              font.setItalic(f.italic);
              const QFontMetricsF fm(font, &writer);
              it = fonts.insert(key, {font, fm.ascent(), fm.lineSpacing(), fm});
            }
            current = &*it;
            p.setFont(current->font);
            last = f;
          }
          if (penColor != f.color) {
            p.setPen(f.color);
            penColor = f.color, penWidth = 1, penFlat = false;
          }
          const QRectF box(e.box.left() * s, e.box.top() * s, e.box.width() * s, e.box.height() * s);
          auto line = [&](const QString& text, double top) {
            double x = box.left();
            if (e.align != report::Align::Left) {
              const double w = current->metrics.horizontalAdvance(text);
              x = e.align == report::Align::Right ? box.right() - w : box.left() + (box.width() - w) / 2;
            }
            p.drawText(QPointF(x, top + current->ascent), text);
          };
          if (!e.wrap) {
            line(e.text, box.top());
          } else {
            double top = box.top();
            for (const QString& l : e.text.split('\n')) line(l, top), top += current->lineSpacing;
          }
          break;
        }
        case report::Element::Line:
          rulePen(e.weight, true);
          p.drawLine(QPointF(e.box.left() * s, e.box.top() * s), QPointF(e.box.right() * s, e.box.bottom() * s));
          break;
        case report::Element::Rect: {
          const QRectF r(e.box.left() * s, e.box.top() * s, e.box.width() * s, e.box.height() * s);
          if (e.fill.isValid()) p.fillRect(r, e.fill);
          if (e.outline) {
            rulePen(e.weight, false);
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
          }
          break;
        }
        case report::Element::Picture: {
          QRectF r(e.box.left() * s, e.box.top() * s, e.box.width() * s, e.box.height() * s);
          if (e.keepAspect) {
            const QSizeF sz = QSizeF(e.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
            r = QRectF(e.center ? r.center() - QPointF(sz.width() / 2, sz.height() / 2) : r.topLeft(), sz);
          }
          p.drawImage(r, e.image);
          break;
        }
      }
    });
  }
  p.end();
  file.close();
  const ThreadUse u1 = threadUse();
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), threadSeconds() - c0,
          {u1.sys - u0.sys, u1.faults - u0.faults}};
}

// The road's and the raw loop's system time and minor faults, as result fields.
std::string useText(const ThreadUse& from, const ThreadUse& to, const Spent& raw) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "sys_ms=%.0f faults=%ld raw_sys_ms=%.0f raw_faults=%ld", (to.sys - from.sys) * 1000,
                to.faults - from.faults, raw.use.sys * 1000, raw.use.faults);
  return buf;
}

// Visualiza to a PDF file as the host's headless road does it (statements,
// page 1 on screen, every page, the file), and the raw loop over the same
// pages, taking turns: a warming pair, then rounds of road and raw, so each
// road runs between two raw loops (the raw loop draws the last road's pages).
// Prints one result line a round, the warming one first.
int VisualizaPdf() {
  TF_RComissoesCompra* f = AbreFormulario();
  Filtros(f, false);
  QTemporaryDir dir;
  using clock = std::chrono::steady_clock;
  auto ms = [](clock::time_point a, clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
  std::shared_ptr<const report::Document> doc;
  for (int round = 0; round <= g_rounds; ++round) {
    clock::time_point t0, busy, page1, saved;
    // This thread's processor time at the statements' return and at the
    // save: the pages are laid out and written on it.
    double busyCpu = 0, savedCpu = 0;
    ThreadUse busyUse, savedUse;
    bool ok = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (f->L_Ocupado && f->L_Ocupado->isVisible()) busy = clock::now(), busyCpu = threadSeconds(), busyUse = threadUse();
      if (!F_Preview || F_Preview->ppViewer1->PageCount() == 0 || page1 != clock::time_point()) return;
      page1 = clock::now();
      ok = F_Preview->SaveAsPdf(dir.filePath("road.pdf"));
      saved = clock::now();
      savedCpu = threadSeconds();
      savedUse = threadUse();
      F_Preview->B_SairClick();
    });
    poll.start(1);
    t0 = clock::now();
    ui::Application::Instance().Guard(f, [&] { f->B_Visualiza->Click(); });
    poll.stop();
    doc = f->ppRelatorio->LastDocument();
    const Spent raw = ok && doc ? RawPdf(*doc, dir.filePath("raw.pdf")) : Spent{};
    std::printf("result ok=%d pages=%d statements_ms=%.0f page1_ms=%.0f road_ms=%.0f after_statements_ms=%.0f raw_ms=%.0f "
                "after_statements_cpu_ms=%.0f raw_cpu_ms=%.0f %s\n",
                ok ? 1 : 0, doc ? doc->PageCount() : 0, ms(t0, busy), ms(busy, page1), ms(t0, saved), ms(busy, saved),
                raw.wall * 1000, (savedCpu - busyCpu) * 1000, raw.cpu * 1000, useText(busyUse, savedUse, raw).c_str());
    std::fflush(stdout);
  }
  doc.reset();
  FechaFormulario(f);
  return 0;
}

// The form's Imprime to a PDF file, as the print dialog's print to file does
// it (statements, the pages laid out and drawn in steps on the event loop,
// the file put in place), and the raw loop over the same pages, in rounds as
// VisualizaPdf takes them. Prints one result line a round.
int ImprimePdf() {
  TF_RComissoesCompra* f = AbreFormulario();
  Filtros(f, false);
  QTemporaryDir dir;
  using clock = std::chrono::steady_clock;
  auto ms = [](clock::time_point a, clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
  report::Report::SetPrintDialogHook([&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(dir.filePath("road.pdf"));
    return true;
  });
  std::shared_ptr<const report::Document> doc;
  for (int round = 0; round <= g_rounds; ++round) {
    clock::time_point t0, busy, done;
    double busyCpu = 0;
    ThreadUse busyUse;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (f->L_Ocupado && f->L_Ocupado->isVisible() && f->L_Ocupado->text().startsWith("Consultando"))
        busy = clock::now(), busyCpu = threadSeconds(), busyUse = threadUse();
    });
    QFile::remove(dir.filePath("road.pdf"));
    poll.start(1);
    t0 = clock::now();
    ui::Application::Instance().Guard(f, [&] { f->B_Imprime->Click(); });
    done = clock::now();
    const double doneCpu = threadSeconds();
    const ThreadUse doneUse = threadUse();
    poll.stop();
    doc = f->ppRelatorio->LastDocument();
    const bool ok = doc && QFileInfo(dir.filePath("road.pdf")).size() > 0;
    const Spent raw = ok ? RawPdf(*doc, dir.filePath("raw.pdf")) : Spent{};
    std::printf("result ok=%d pages=%d statements_ms=%.0f road_ms=%.0f after_statements_ms=%.0f raw_ms=%.0f "
                "after_statements_cpu_ms=%.0f raw_cpu_ms=%.0f %s\n",
                ok ? 1 : 0, doc ? doc->PageCount() : 0, ms(t0, busy), ms(t0, done), ms(busy, done), raw.wall * 1000,
                (doneCpu - busyCpu) * 1000, raw.cpu * 1000, useText(busyUse, doneUse, raw).c_str());
    std::fflush(stdout);
  }
  report::Report::SetPrintDialogHook({});
  doc.reset();
  FechaFormulario(f);
  return 0;
}

struct Resultado {
  double ms = 0, peak = 0, base = 0;
  int pages = 0;
  bool ok = false;
};

// Runs one child road in a process of its own: its "result k=v ..." lines.
std::vector<std::map<QByteArray, double>> ChildResults(const QString& program, const QString& which) {
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QStringList args{"--folder", g_folder, "--child", which, "--rounds", QString::number(g_rounds)};
  if (g_heapAsIs) args << "--heap-as-is";
  p.start(program, args);
  std::vector<std::map<QByteArray, double>> rows;
  if (!p.waitForFinished(-1)) return rows;
  for (const QByteArray& l : p.readAllStandardOutput().split('\n')) {
    if (!l.startsWith("result ")) continue;
    std::map<QByteArray, double>& v = rows.emplace_back();
    for (const QByteArray& kv : l.mid(7).split(' '))
      if (const QList<QByteArray> x = kv.split('='); x.size() == 2) v[x[0]] = x[1].toDouble();
  }
  return rows;
}

// Runs one Visualiza in a process of its own.
Resultado Filho(const QString& program, const QString& which) {
  Resultado r;
  for (std::map<QByteArray, double>& v : ChildResults(program, which)) {
    r.ms = v["ms"];
    r.pages = int(v["pages"]);
    r.peak = v["peak_MiB"];
    r.base = v["base_MiB"];
    r.ok = true;
  }
  return r;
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
  QString existing, child;
  bool plan = false;
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (i + 1 < argc && std::strcmp(argv[i], "--scale") == 0) g_scale = std::atof(argv[++i]);
    else if (i + 1 < argc && std::strcmp(argv[i], "--folder") == 0) existing = QString::fromLocal8Bit(argv[++i]);
    else if (i + 1 < argc && std::strcmp(argv[i], "--child") == 0) child = QString::fromLocal8Bit(argv[++i]);
    else if (i + 1 < argc && std::strcmp(argv[i], "--rounds") == 0) g_rounds = std::max(1, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--plan") == 0) plan = true;
    else if (std::strcmp(argv[i], "--heap-as-is") == 0) g_heapAsIs = true;
    else rest.push_back(argv[i]);
  }
  QTemporaryDir dir;
  g_folder = existing.isEmpty() ? dir.filePath("comissoes") : existing;
  if (child == "pdf" || child == "imprime") {
    // Qt's PDF writer compresses each page through two 10 MB buffers. With
    // the C library's own thresholds they are given back to the system after
    // a page or kept, by what else the heap holds at that instant, and faulted
    // in again: a cost of neither side's drawing that swings either by a
    // third. Both sides run with the heap's top kept (--heap-as-is: not).
    if (!g_heapAsIs) {
      mallopt(M_MMAP_THRESHOLD, 32 << 20);
      mallopt(M_TRIM_THRESHOLD, 1 << 30);
    }
    return child == "pdf" ? VisualizaPdf() : ImprimePdf();
  }
  if (!child.isEmpty())
    return Visualiza(child.contains("sintetico"), child.contains("hoje"));
  long long lines = 0;
  if (existing.isEmpty()) {
    lines = server::CreateDemo(g_folder, {1, g_scale}).pricedLines;
  } else {
    auto conn = db::FindDriver("ORACLE")->Connect(connectionParams());
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db::embedded::NativeHandle(conn.get()), "SELECT count(*) FROM zovek_pec.lote_abate_preco", -1,
                           &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      lines = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
  }
  std::printf("demo: %lld priced lines\n", lines);
  namespace cc = consultas_comissoes;
  if (plan) {
    explain(cc::Relatorio(), "analytic");
    explain(cc::Sintetico(), "synthetic");
  }
  struct Stmt {
    const char* name;
    QStringList sql;
    std::string key;
  };
  const Stmt stmts[] = {
      {"AnaliticoHojeRawSqlite", cc::por_ramo::Relatorio(), "raw_hoje_analitico"},
      {"AnaliticoRawSqlite", cc::Relatorio(), "raw_analitico"},
      {"SinteticoHojeRawSqlite", cc::por_ramo::Sintetico(), "raw_hoje_sintetico"},
      {"SinteticoRawSqlite", cc::Sintetico(), "raw_sintetico"},
  };
  // Each statement's run is one benchmark of one iteration; a round runs
  // every statement once, in the same order, so the two sides of each ratio
  // take turns. Round 0 warms them all and is left out of the ratios.
  const Stmt queries[] = {
      {"AnaliticoHojeQuery", cc::por_ramo::Relatorio(), "query_hoje_analitico"},
      {"AnaliticoQuery", cc::Relatorio(), "query_analitico"},
      {"SinteticoHojeQuery", cc::por_ramo::Sintetico(), "query_hoje_sintetico"},
      {"SinteticoQuery", cc::Sintetico(), "query_sintetico"},
  };
  for (int round = 0; round <= g_rounds; ++round)
    for (int k = 0; k < 4; ++k) {
      const std::string suffix = "/round:" + std::to_string(round);
      benchmark::RegisterBenchmark((stmts[k].name + suffix).c_str(), BM_Raw, stmts[k].sql, stmts[k].key)
          ->Iterations(1)->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark((queries[k].name + suffix).c_str(), BM_Query, queries[k].sql, queries[k].key)
          ->Iterations(1)->Unit(benchmark::kMillisecond);
    }
  int bargc = int(rest.size());
  benchmark::Initialize(&bargc, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  // The warming round out.
  for (auto& [key, v] : g_cpu)
    if (!v.empty()) v.erase(v.begin());
  std::printf("\nstatements, this thread's processor time:\n");
  for (const char* k : {"analitico", "sintetico"}) {
    for (const char* road : {"raw", "query"}) {
      const std::string hoje = std::string(road) + "_hoje_" + k, novo = std::string(road) + "_" + k;
      if (g_cpu.count(hoje) && g_cpu.count(novo))
        std::printf("  %s %s one-pass/reference: %s (reference %.0f ms, one-pass %.0f ms)\n", k, road,
                    ratioText(g_cpu[novo], g_cpu[hoje], kOnePassGoal,
                              lines < kOnePassGoalLines ? "fewer than a million priced lines" : nullptr)
                        .c_str(),
                    median(g_cpu[hoje]) * 1000,
                    median(g_cpu[novo]) * 1000);
    }
    const std::string raw = std::string("raw_") + k, query = std::string("query_") + k;
    if (g_cpu.count(raw) && g_cpu.count(query))
      std::printf("  %s Query/raw: %s\n", k, ratioText(g_cpu[query], g_cpu[raw], kQueryGoal).c_str());
    const std::string a = std::string("raw_hoje_") + k, b = std::string("raw_") + k;
    if (g_rows.count(a) && g_rows.count(b))
      std::printf("  %s: %zu rows, %s\n", k, g_rows[b].size(),
                  sameRows(g_rows[a], g_rows[b]) ? "the same as the reference's" : "DIFFERENT from the reference's");
  }
  g_rows.clear();

  if (benchmark::GetBenchmarkFilter().empty() || benchmark::GetBenchmarkFilter() == "all" ||
      QString::fromStdString(benchmark::GetBenchmarkFilter()).contains("Visualiza", Qt::CaseInsensitive)) {
    const QString self = QCoreApplication::applicationFilePath();
    std::printf("\nVisualiza, each in a process of its own:\n");
    for (const char* k : {"analitico", "sintetico"}) {
      const Resultado hoje = Filho(self, QString("hoje-") + k), novo = Filho(self, QString("novo-") + k);
      if (!hoje.ok || !novo.ok) {
        std::printf("  %s: a run failed\n", k);
        continue;
      }
      // The goal is on what the report adds to the process of the open form
      // (about 50 MiB, which neither road can shed); the synthetic report is
      // one page, which adds next to nothing on either road: no goal.
      const double peak = novo.peak / hoje.peak;
      const double added = (novo.peak - novo.base) / std::max(1.0, hoje.peak - hoje.base);
      const bool goal = std::strcmp(k, "analitico") == 0;
      char verdict[64] = "no goal: a page on both roads";
      if (goal) std::snprintf(verdict, sizeof verdict, "goal <= %.2f%s", kPeakGoal, added <= kPeakGoal ? "" : "  MISSED");
      std::printf("  %s: today %.0f ms, %d pages, peak %.0f MiB over %.0f; new %.0f ms, %d pages, peak %.0f MiB over %.0f;"
                  " time ratio %.2f (no goal), whole peak ratio %.2f (no goal); peak added %.0f against %.0f MiB, ratio "
                  "%.2f (%s)\n",
                  k, hoje.ms, hoje.pages, hoje.peak, hoje.base, novo.ms, novo.pages, novo.peak, novo.base,
                  novo.ms / hoje.ms, peak, novo.peak - novo.base, hoje.peak - hoje.base, added, verdict);
    }
    // Analytic, company 0, the year, to a PDF file; then the form's Imprime.
    for (const char* which : {"pdf", "imprime"}) {
      std::vector<std::map<QByteArray, double>> rows = ChildResults(self, which);
      if (rows.size() < 2) {
        std::printf("\n%s: the run failed\n", which);
        continue;
      }
      // Each road is held against the mean of the raw loops before and after
      // it, so a machine that slows down or speeds up over a round moves both
      // sides alike; the warming road is left out, its raw loop is the first
      // one before.
      std::vector<double> after, raw, afterCpu, rawCpu, road, page1, statements, sys, rawSys, faults, rawFaults;
      bool ok = true;
      for (size_t i = 1; i < rows.size(); ++i) {
        auto& v = rows[i];
        ok = ok && v["ok"] != 0;
        after.push_back(v["after_statements_ms"]);
        raw.push_back((rows[i - 1]["raw_ms"] + v["raw_ms"]) / 2);
        afterCpu.push_back(v["after_statements_cpu_ms"]);
        rawCpu.push_back((rows[i - 1]["raw_cpu_ms"] + v["raw_cpu_ms"]) / 2);
        road.push_back(v["road_ms"]);
        sys.push_back(v["sys_ms"]);
        faults.push_back(v["faults"]);
        rawSys.push_back(v["raw_sys_ms"]);
        rawFaults.push_back(v["raw_faults"]);
        page1.push_back(v["page1_ms"]);
        statements.push_back(v["statements_ms"]);
      }
      const bool pdf = std::strcmp(which, "pdf") == 0;
      std::printf("\n%s, analytic, company 0, the year (%s, %.0f pages):\n",
                  pdf ? "Visualiza to PDF" : "Imprime to a PDF file", ok ? "saved" : "FAILED", rows.back()["pages"]);
      if (pdf) {
        const double m = median(page1);
        std::printf("  from the statements' return to page 1 on screen: %.0f ms (median; goal <= %.0f)%s\n", m,
                    kPage1GoalMs, m <= kPage1GoalMs ? "" : "  MISSED");
      }
      std::printf("  medians: statements %.0f ms; whole road %.0f ms, after the statements %.0f ms; raw QPainter on "
                  "QPdfWriter %.0f ms\n",
                  median(statements), median(road), median(after), median(raw));
      std::printf("  after the statements / raw, this thread's processor time (%.0f ms against %.0f ms): %s\n",
                  median(afterCpu), median(rawCpu), ratioText(afterCpu, rawCpu, kPdfGoal).c_str());
      std::printf("  the same in wall clock (no goal): %.2f\n", median(after) / median(raw));
      std::printf("  whole road / raw (no goal): %.2f\n", median(road) / median(raw));
      std::printf("  system time and minor page faults after the statements (medians, no goal; the heap %s): road %.0f ms, "
                  "%.0f faults; raw loop %.0f ms, %.0f faults\n",
                  g_heapAsIs ? "as the C library sets it" : "top kept", median(sys), median(faults), median(rawSys),
                  median(rawFaults));
    }
  }
  return 0;
}
