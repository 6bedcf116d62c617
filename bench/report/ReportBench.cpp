// Report generation plus PDF output against the same strings and rules drawn
// straight onto QPdfWriter; spreadsheet export against libxlsxwriter writing
// the same cells. Each benchmark times both sides taking turns in one run and
// prints the median ratio of the rounds with its spread and goal.

#include "report/Report.h"
#include "sheet/Workbook.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point a) { return std::chrono::duration<double>(Clock::now() - a).count(); }
// This thread's processor time: both sides draw and write on it, and other
// programs' turns on a shared machine do not count in it.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
double PeakMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024.0;
}

constexpr int kRows = 20000;

std::shared_ptr<report::TableSource> Rows() {
  auto t = std::make_shared<report::TableSource>(QStringList{"DATA", "ASSESSOR", "PECUARISTA", "DESCRICAO", "QTD", "VALOR"});
  const QDateTime d0(QDate(2026, 1, 1), QTime(0, 0));
  for (int i = 0; i < kRows; ++i)
    t->AddRow({d0.addDays(i / 2000), QString("%1 - ASSESSOR %1").arg(i / 200), QString("%1 - PECUARISTA %1").arg(i / 20),
               i % 3 ? "BOI" : "VACA", qint64(1 + i % 7), 10.0 + (i % 100) * 1.25});
  return t;
}

void Layout(report::Report& r) {
  using namespace report;
  r.Page().SetMargins(6.35, 6.35, 6.35, 12.192);
  auto& ph = r.AddBand(BandType::PageHeader, 20);
  ph.AddLabel("t", "Comissões Sobre Compra Matéria - Prima", {94.7, 11.4, 102.7, 5.8}, {"Arial", 14, true});
  ph.AddLine("l", {0, 18.3, 197.3, 0.3});
  const char* names[] = {"DATA", "ASSESSOR", "PECUARISTA"};
  for (int g = 0; g < 3; ++g) {
    auto& grp = r.AddGroup(QString("g%1").arg(g), names[g]);
    grp.Header(4.2).AddField("h", names[g], {18.8, 0.3, 100, 3.7}, {"Arial", 8, true}).SetDisplayFormat(g == 0 ? "dd/mm/yyyy" : "");
    auto& f = grp.Footer(5.3);
    f.AddLabel("ft", "Total", {1.3, 0.3, 20, 3.7});
    f.AddLine("fl", {133.6, 0, 46, 0.5});
    f.AddSum("fq", "QTD", {133.6, 0.3, 21.2, 3.2}, {"Arial", 7}).SetDisplayFormat("#,0;-#,0").SetResetGroup(QString("g%1").arg(g));
    f.AddSum("fv", "VALOR", {158, 0.3, 21.2, 3.2}, {"Arial", 7}).SetDisplayFormat("#,0.00;-#,0.00").SetResetGroup(QString("g%1").arg(g));
  }
  auto& det = r.AddBand(BandType::Detail, 3.4);
  det.AddField("d", "DESCRICAO", {32.8, 0.3, 82.8, 3.2}, {"Arial", 7});
  det.AddField("q", "QTD", {129.9, 0.3, 24.9, 3.2}, {"Arial", 7}, Align::Right).SetDisplayFormat("#,0;-#,0");
  det.AddField("v", "VALOR", {157.7, 0.3, 21.4, 3.2}, {"Arial", 7}, Align::Right).SetDisplayFormat("#,0.00;-#,0.00");
  auto& pf = r.AddBand(BandType::PageFooter, 4.2);
  pf.AddLine("pl", {0, 0, 196.8, 1.1});
  pf.AddSystemVariable("pd", SystemVariable::PrintDateTime, {129.9, 0.3, 27.3, 4}, {"Arial", 10});
  pf.AddSystemVariable("pn", SystemVariable::PageNumber, {188.6, 0.3, 8.2, 4.2}, {"Arial", 10}, Align::Right);
}

// The same page contents drawn by hand: every string the engine prints, at
// its position, with its font, fetched from the finished pages so that both
// sides draw exactly the same.
void RawPdf(const report::Document& doc, const QString& file) {
  QPdfWriter w(file);
  w.setPageSize(QPageSize(QPageSize::A4));
  w.setPageMargins(QMarginsF(0, 0, 0, 0));
  w.setResolution(1200);
  QPainter p(&w);
  const double s = w.resolution() / 25.4;
  // The font and its metrics are set only when they change, as a hand-written
  // loop would.
  QFont font("Arial");
  double size = -1;
  bool bold = false;
  std::optional<QFontMetrics> metrics;
  for (int i = 0; i < doc.PageCount(); ++i) {
    if (i) w.newPage();
    doc.pages.ForEach(size_t(i), [&](const report::Element& e) {
      if (e.kind == report::Element::Line) {
        p.setPen(QPen(Qt::black, e.weight * 25.4 / 72 * s));
        p.drawLine(QPointF(e.box.left() * s, e.box.top() * s), QPointF(e.box.right() * s, e.box.bottom() * s));
        return;
      }
      if (!metrics || e.font.size != size || e.font.bold != bold) {
        size = e.font.size;
        bold = e.font.bold;
        font.setPointSizeF(size);
        font.setBold(bold);
        p.setFont(font);
        metrics.emplace(p.fontMetrics());
      }
      p.setPen(Qt::black);
      double x = e.box.left() * s;
      if (e.align == report::Align::Right) x = e.box.right() * s - metrics->horizontalAdvance(e.text);
      p.drawText(QPointF(x, e.box.top() * s + metrics->ascent()), e.text);
    });
  }
}

// Rounds of the two sides taking turns, after a first pair that warms both:
// the median of the rounds' ratios and their spread.
struct Rounds {
  std::vector<double> ours, raw;
  void Print(const char* what, double goal) const {
    std::vector<double> ratios;
    for (size_t i = 0; i < ours.size() && i < raw.size(); ++i) ratios.push_back(ours[i] / raw[i]);
    if (ratios.empty()) return;
    std::sort(ratios.begin(), ratios.end());
    const double median = ratios[ratios.size() / 2];
    std::printf("%s: %.2f (median of %zu interleaved rounds, spread %.2f-%.2f; goal <= %.2f)%s\n", what, median,
                ratios.size(), ratios.front(), ratios.back(), goal, median <= goal ? "" : "  MISSED");
  }
};
Rounds g_report, g_sheet;
constexpr int kRounds = 7;  // after the warming pair
constexpr double kReportGoal = 1.5, kSheetGoal = 1.3;

void BM_ReportToPdf(benchmark::State& state) {
  QTemporaryDir dir;
  report::Report r;
  Layout(r);
  r.SetDataSource(Rows());
  double engine = 0, raw = 0;
  int pages = 0;
  int round = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    double c0 = ThreadSeconds();
    auto doc = r.Generate();
    report::Report::WritePdf(*doc, dir.filePath("engine.pdf"));
    const double e = Seconds(t0), ec = ThreadSeconds() - c0;
    pages = doc->PageCount();
    t0 = Clock::now();
    c0 = ThreadSeconds();
    RawPdf(*doc, dir.filePath("raw.pdf"));
    const double w = Seconds(t0), wc = ThreadSeconds() - c0;
    if (round++ == 0) continue;  // the warming pair
    engine += e;
    raw += w;
    g_report.ours.push_back(ec);
    g_report.raw.push_back(wc);
  }
  const double n = double(state.iterations() - 1);
  state.counters["pages"] = pages;
  state.counters["engine_pages_per_s"] = pages / (engine / n);
  state.counters["raw_pages_per_s"] = pages / (raw / n);
  state.counters["engine_over_raw"] = engine / raw;
  state.counters["peak_rss_mb"] = PeakMb();
}
BENCHMARK(BM_ReportToPdf)->Unit(benchmark::kMillisecond)->Iterations(kRounds + 1);

constexpr int kSheetRows = 100000, kSheetCols = 10;

// The rows as a query hands them over: typed values, one list per row.
std::vector<std::vector<QVariant>> SheetRows() {
  std::vector<std::vector<QVariant>> rows(kSheetRows, std::vector<QVariant>(kSheetCols));
  const QDateTime d0(QDate(2026, 1, 1), QTime(0, 0));
  for (int r = 0; r < kSheetRows; ++r)
    for (int c = 0; c < kSheetCols; ++c) {
      switch (c % 4) {
        case 0: rows[r][c] = r * 1.5 + c; break;
        case 1: rows[r][c] = qint64(r + c); break;
        case 2: rows[r][c] = d0.addDays(r % 365); break;
        default: rows[r][c] = QString("T%1").arg(r % 1000); break;
      }
    }
  return rows;
}

void BM_SpreadsheetExport(benchmark::State& state) {
  QTemporaryDir dir;
  const auto rows = SheetRows();
  double ours = 0, raw = 0;
  int round = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    double c0 = ThreadSeconds();
    {
      // The export's path: typed cells into the workbook, then one save.
      sheet::Workbook wb;
      sheet::Worksheet& ws = wb.Sheet(0);
      wb.Add();
      ws.SetName("Relatório");
      for (int c = 0; c < kSheetCols; ++c) ws.SetText(c, 0, QString("CAMPO_%1").arg(c));
      for (int r = 0; r < kSheetRows; ++r)
        for (int c = 0; c < kSheetCols; ++c) {
          const QVariant& v = rows[r][c];
          switch (v.typeId()) {
            case QMetaType::Double: ws.SetNumber(c, r + 1, v.toDouble()); break;
            case QMetaType::LongLong: ws.SetInteger(c, r + 1, v.toLongLong()); break;
            case QMetaType::QDateTime: ws.SetDateTime(c, r + 1, v.toDateTime()); break;
            default: ws.SetText(c, r + 1, v.toString()); break;
          }
        }
      wb.Save(dir.filePath("ours.xlsx"));
    }
    const double o = Seconds(t0), oc = ThreadSeconds() - c0;
    t0 = Clock::now();
    c0 = ThreadSeconds();
    {
      lxw_workbook* wb = workbook_new(QFile::encodeName(dir.filePath("raw.xlsx")).constData());
      lxw_format* date = workbook_add_format(wb);
      format_set_num_format(date, "dd/mm/yyyy");
      lxw_worksheet* ws = workbook_add_worksheet(wb, "Relatório");
      workbook_add_worksheet(wb, "Sheet2");
      for (int c = 0; c < kSheetCols; ++c)
        worksheet_write_string(ws, 0, c, QString("CAMPO_%1").arg(c).toUtf8().constData(), nullptr);
      for (int r = 0; r < kSheetRows; ++r)
        for (int c = 0; c < kSheetCols; ++c) {
          const QVariant& v = rows[r][c];
          switch (v.typeId()) {
            case QMetaType::Double: worksheet_write_number(ws, r + 1, c, v.toDouble(), nullptr); break;
            case QMetaType::LongLong: worksheet_write_number(ws, r + 1, c, double(v.toLongLong()), nullptr); break;
            case QMetaType::QDateTime: {
              const QDateTime dt = v.toDateTime();
              const QDate d = dt.date();
              const QTime t = dt.time();
              lxw_datetime x{d.year(), d.month(), d.day(), t.hour(), t.minute(), double(t.second())};
              worksheet_write_datetime(ws, r + 1, c, &x, date);
              break;
            }
            default: worksheet_write_string(ws, r + 1, c, v.toString().toUtf8().constData(), nullptr); break;
          }
        }
      workbook_close(wb);
    }
    const double w = Seconds(t0), wc = ThreadSeconds() - c0;
    if (round++ == 0) continue;  // the warming pair
    ours += o;
    raw += w;
    g_sheet.ours.push_back(oc);
    g_sheet.raw.push_back(wc);
  }
  state.counters["ours_over_raw"] = ours / raw;
  state.counters["ours_s"] = ours / (state.iterations() - 1);
  state.counters["raw_s"] = raw / (state.iterations() - 1);
  state.counters["peak_rss_mb"] = PeakMb();
}
BENCHMARK(BM_SpreadsheetExport)->Unit(benchmark::kMillisecond)->Iterations(kRounds + 1);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_report.Print("report to PDF engine/raw, thread processor time", kReportGoal);
  g_sheet.Print("spreadsheet export ours/raw, thread processor time", kSheetGoal);
  return 0;
}
