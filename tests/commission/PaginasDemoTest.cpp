// The analytic and synthetic reports of the demo data on today's road (the
// five-branch statements, pages kept as element lists) and on the new one
// (one-pass statements, compact pages): the same pages and the same PDF text.

#include "reports/ConsultasComissoes.h"
#include "tests/support/ConsultasPorRamo.h"
#include "reports/FiltroComissoes.h"
#include "reports/LayoutsComissoes.h"

#include "db/Db.h"
#include "report/Report.h"
#include "tests/support/TestServer.h"
#include "tests/support/Pdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace cc = consultas_comissoes;

namespace {

// The time of printing, which may move on a minute between two runs.
const QRegularExpression kEmissao(QStringLiteral("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d"));

QString TextoPdf(const QString& arquivo) {
  return pdf::Text(arquivo, {"-layout"}).replace(kEmissao, "<emissao>");
}

// Every company, advisor and line between the two dates.
cc::Filtro Todos(const QDate& inicio, const QDate& fim) { return {0, inicio, fim, 0, 0}; }

QStringList Textos(const report::Document& d, int pagina) {
  QStringList t = d.PageTexts(pagina);
  t.replaceInStrings(kEmissao, "<emissao>");
  return t;
}

class PaginasDemo : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    srv.Seed({1, 1});
    database.SetDatabaseName("PaginasDemo");
    database.SetDriverName("ORACLE");
    database.SetLoginPrompt(false);
    database.Params() = srv.Params();
  }
  // Writes the report of the given road; returns its document.
  // The year for every company and advisor, opened, and the layout over it.
  void MontaAno(db::Query& q, report::Report& r, const QStringList& sql, bool sintetico) {
    q.SetDatabaseName("PaginasDemo");
    q.SetSQL(sql);
    cc::Filtra(q, Todos(QDate(2026, 1, 1), QDate(2026, 12, 31)));
    q.Open();
    if (sintetico) layouts_comissoes::MontaReportSintetico(r);
    else layouts_comissoes::MontaRelatorio(r);
    r.SetDataPipeline(q);
  }
  // The report's document and the number of rows it was laid out from.
  struct Impresso {
    std::shared_ptr<const report::Document> doc;
    int linhas = 0;
  };
  Impresso Imprime(bool sintetico, bool hoje, const QString& pdf) {
    db::Query q;
    report::Report r;
    MontaAno(q, r,
             sintetico ? (hoje ? cc::por_ramo::Sintetico() : cc::Sintetico())
                       : (hoje ? cc::por_ramo::Relatorio() : cc::Relatorio()),
             sintetico);
    r.SetPageStorage(hoje ? report::PageStorage::Elements : report::PageStorage::Compact);
    auto doc = r.Generate();
    report::Report::WritePdf(*doc, pdf);
    return {doc, q.RecordCount()};
  }
  server::TestServer srv;
  db::Database database;
};

TEST_P(PaginasDemo, TodaysRoadAndTheNewOneGiveTheSamePages) {
  const bool sintetico = GetParam();
  QTemporaryDir dir;
  const auto [hoje, linhasHoje] = Imprime(sintetico, true, dir.filePath("hoje.pdf"));
  const auto [novo, linhasNovo] = Imprime(sintetico, false, dir.filePath("novo.pdf"));
  // Two empty reports agree page for page: the comparison needs rows on both roads.
  ASSERT_GT(linhasHoje, 0);
  ASSERT_EQ(linhasNovo, linhasHoje);
  ASSERT_EQ(hoje->PageCount(), novo->PageCount());
  if (!sintetico) {
    EXPECT_GT(novo->PageCount(), 10);
  }
  for (int p = 0; p < hoje->PageCount(); ++p) {
    ASSERT_EQ(Textos(*hoje, p), Textos(*novo, p)) << "page " << p + 1;
  }
  const QString texto = TextoPdf(dir.filePath("hoje.pdf"));
  EXPECT_TRUE(texto.contains("TOTAL GERAL"));
  EXPECT_EQ(texto, TextoPdf(dir.filePath("novo.pdf")));
}

// The page number of a year's report (5 digits) is shown whole in its field,
// clear of its label's colon: the words' boxes in the PDF.
TEST_P(PaginasDemo, AFiveDigitPageNumberShowsWholeBesideItsLabel) {
  const bool sintetico = GetParam();
  QTemporaryDir dir;
  db::Query q;
  report::Report r;
  MontaAno(q, r, sintetico ? cc::Sintetico() : cc::Relatorio(), sintetico);
  report::Item* numero = r.FindItem(sintetico ? "ppSystemVariable4" : "ppSystemVariable3");
  ASSERT_TRUE(numero);
  for (const QString& n : {QString("9999"), QString("17457")}) {
    SCOPED_TRACE(n.toStdString());
    numero->OnPrint = [n](report::Item&, report::ItemPrint& p) { p.text = n; };
    const QString pdf = dir.filePath(n + ".pdf");
    report::Report::WritePdf(*r.Generate(), pdf);
    QProcess p;
    p.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    auto box = [&](const QString& word) {
      const QRegularExpression re(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>") +
                                  QRegularExpression::escape(word) + "<");
      const QRegularExpressionMatch m = re.match(html);
      return m.hasMatch() ? std::make_pair(m.captured(1).toDouble(), m.captured(2).toDouble()) : std::make_pair(-1.0, -1.0);
    };
    const auto label = box("Pag.:");
    const auto number = box(n);
    ASSERT_GE(label.first, 0) << html.toStdString();
    ASSERT_GE(number.first, 0) << html.toStdString();
    const double fieldRight = (r.Page().marginLeft + 188.6 + 8.2) / 25.4 * 72;
    EXPECT_GE(number.first, label.second) << "the number covers the label's colon";
    EXPECT_LE(number.second, fieldRight + 0.5);
  }
}

// The demo's second half-year for every company and advisor, analytic: the
// values that lie on a half cent in decimal print rounded up, in their row
// and in the totals over them.
TEST(PaginasDemoSemestre, HalfCentsPrintRoundedUp) {
  server::TestServer srv;
  srv.Seed({1, 1});
  db::Database database;
  database.SetDatabaseName("PaginasDemoSemestre");
  database.SetDriverName("ORACLE");
  database.SetLoginPrompt(false);
  database.Params() = srv.Params();
  db::Query q;
  q.SetDatabaseName("PaginasDemoSemestre");
  q.SetSQL(cc::Relatorio());
  cc::Filtra(q, Todos(QDate(2026, 8, 1), QDate(2026, 12, 31)));
  q.Open();
  report::Report r;
  layouts_comissoes::MontaRelatorio(r);
  r.SetDataPipeline(q);
  const auto doc = r.Generate();
  QStringList todos;
  for (int p = 0; p < doc->PageCount(); ++p) todos << doc->PageTexts(p);
  const QString texto = todos.join('|');
  const char* const trechos[] = {
      // 09/08/2026, advisor 24, owner 1074: 711,895 in the row, the owner's and the advisor's totals.
      "1074 - Fazenda Boa Vista - Rita Costa|Espécie|Qtde Cabeças|Valor|BOI|59|711,90|Total Pecuarista|59|711,90|"
      "Total Assessor Pecuário|59|711,90|",
      // 29/08/2026: 67,035 and the totals over it.
      "|NOVILHA|7|67,04|BEZERRO|40|379,75|Total Pecuarista|47|446,79|Total Assessor Pecuário|47|446,79|",
      // 13/10/2026: 473,855, its owner's total, and the advisor's.
      "|TOURO|42|473,86|Total Pecuarista|42|473,86|",
      "|Total Assessor Pecuário|65|764,44|Total Data|",
      // 15/10/2026.
      "|NOVILHA|18|134,15|",
  };
  QStringList faltam;
  for (const char* t : trechos)
    if (!texto.contains(QString::fromUtf8(t))) faltam << QString::fromUtf8(t);
  EXPECT_TRUE(faltam.isEmpty()) << "missing:\n" << faltam.join('\n').toStdString()
                                << "\nin the pages' text (items joined by |):\n" << texto.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Layouts, PaginasDemo, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Sintetico" : "Analitico"); });

}  // namespace
