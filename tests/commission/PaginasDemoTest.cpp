// The analytic and synthetic reports of the demo data on today's road (the
// five-branch statements, pages kept as element lists) and on the new one
// (one-pass statements, compact pages): the same pages and the same PDF text.

#include "reports/ConsultasComissoes.h"
#include "tests/support/ConsultasPorRamo.h"
#include "reports/LayoutsComissoes.h"

#include "db/Db.h"
#include "report/Report.h"
#include "tests/support/TestServer.h"
#include "tests/support/Pdf.h"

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
  std::shared_ptr<const report::Document> Imprime(bool sintetico, bool hoje, const QString& pdf) {
    db::Query q;
    q.SetDatabaseName("PaginasDemo");
    q.SetSQL(sintetico ? (hoje ? cc::por_ramo::Sintetico() : cc::Sintetico())
                       : (hoje ? cc::por_ramo::Relatorio() : cc::Relatorio()));
    q.ParamByName("empresa").SetAsFloat(0);
    q.ParamByName("data_inicial").SetAsDateTime(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    q.ParamByName("data_final").SetAsDateTime(QDateTime(QDate(2026, 12, 31), QTime(0, 0)));
    q.ParamByName("entidade").SetAsFloat(0);
    q.ParamByName("id_linha_producao").SetAsFloat(0);
    q.Open();
    report::Report r;
    if (sintetico) layouts_comissoes::MontaReportSintetico(r);
    else layouts_comissoes::MontaRelatorio(r);
    r.SetDataPipeline(q);
    r.SetPageStorage(hoje ? report::PageStorage::Elements : report::PageStorage::Compact);
    auto doc = r.Generate();
    report::Report::WritePdf(*doc, pdf);
    return doc;
  }
  server::TestServer srv;
  db::Database database;
};

TEST_P(PaginasDemo, TodaysRoadAndTheNewOneGiveTheSamePages) {
  const bool sintetico = GetParam();
  QTemporaryDir dir;
  const auto hoje = Imprime(sintetico, true, dir.filePath("hoje.pdf"));
  const auto novo = Imprime(sintetico, false, dir.filePath("novo.pdf"));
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

INSTANTIATE_TEST_SUITE_P(Layouts, PaginasDemo, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Sintetico" : "Analitico"); });

}  // namespace
