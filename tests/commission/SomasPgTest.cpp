// The ODBC road: the two layouts over rows and sums a PostgreSQL cluster
// hands through psqlODBC (its NUMERIC as text, its SUM exact) print the same
// totals as the embedded road.

#include "reports/LayoutsComissoes.h"
#include "tests/commission/PesosDosLotes.h"
#include "tests/support/PgCluster.h"

#include "db/Db.h"
#include "report/Report.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The weights of the embedded road's thousand lots, in grams.
QStringList PesosDosMilLotes() {
  QStringList out;
  for (int i = 0; i < 1000; ++i) out << QString::number(comissoes_teste::PesoDoLote(i));
  return out;
}

}  // namespace

TEST(SomasPg, TotalsOfBothLayoutsAreTheExactSums) {
  std::unique_ptr<pgtest::Cluster> cluster;
  try {
    cluster = std::make_unique<pgtest::Cluster>();
  } catch (const std::exception& e) {
    FAIL() << "the PostgreSQL cluster did not start: " << e.what();
  }
  db::Database database;
  database.SetDatabaseName("SomasPg");
  database.SetDriverName("ORACLE");
  database.SetLoginPrompt(false);
  database.Params() = {"SERVER NAME=DSN=zovek_pg", "USER NAME=zovek", "SQLPASSTHRU MODE=SHARED AUTOCOMMIT"};
  auto exec = [](const QString& sql) {
    db::Query q;
    q.SetDatabaseName("SomasPg");
    q.SetSQLText(sql);
    q.ExecSQL();
  };
  exec("CREATE TABLE lotes (caso INTEGER, n INTEGER, valor_kg NUMERIC(12, 7), peso NUMERIC(12, 3))");
  const QStringList mil = PesosDosMilLotes();
  QStringList linhas;
  for (int i = 0; i < mil.size(); ++i) linhas << QStringLiteral("(1, %1, 0.025, %2 / 1000.0)").arg(i).arg(mil[i]);
  exec("INSERT INTO lotes VALUES " + linhas.join(", "));
  exec("INSERT INTO lotes SELECT 2, n, 0.025, 15443.453 FROM generate_series(1, 200) n");
  exec("INSERT INTO lotes SELECT 3, n, 0.0000025, 1 FROM generate_series(1, 2000) n");

  const struct Caso {
    int caso;
    const char* total;
  } casos[] = {{1, "435.116,42"}, {2, "77.217,27"}, {3, "0,01"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    for (const bool sintetico : {false, true}) {
      SCOPED_TRACE(sintetico ? "synthetic" : "analytic");
      db::Query q;
      q.SetDatabaseName("SomasPg");
      const QString comum =
          "'9 - ASSESSOR NOVE' assessor_pecuario, 'FRIGORIFICO UM' p_empresa, '01/03/2026 a 31/03/2026' p_periodo";
      q.SetSQLText(sintetico ? "SELECT SUM(1) quantidade, SUM(valor_kg * peso) valor, " + comum +
                                   " FROM lotes WHERE caso = " + QString::number(c.caso)
                             : "SELECT DATE '2026-03-10' data, 'PECUARISTA ' || lpad(CAST(n AS TEXT), 4, '0') pecuarista, "
                               "'BOI' descricao, 1 quantidade, valor_kg * peso valor, " +
                                   comum + " FROM lotes WHERE caso = " + QString::number(c.caso) + " ORDER BY n");
      q.Open();
      report::Report r;
      const layouts_comissoes::Itens itens =
          sintetico ? layouts_comissoes::MontaReportSintetico(r) : layouts_comissoes::MontaRelatorio(r);
      for (const QString& coluna : itens.colunas) EXPECT_NO_THROW(q.FieldByName(coluna)) << coluna.toStdString();
      r.SetDataPipeline(q);
      const auto doc = r.Generate();
      QStringList textos;
      for (int p = 0; p < doc->PageCount(); ++p) textos << doc->PageTexts(p);
      // Analytic: advisor, date and grand totals; synthetic: the advisor's value and the grand total.
      EXPECT_EQ(textos.count(QString::fromLatin1(c.total)), sintetico ? 2 : 3) << textos.join(" | ").right(400).toStdString();
    }
  }
}

// A NUMERIC the driver gives as text with more digits than a double holds is
// rounded from its text, in the detail line and in every total, and in the
// synthetic layout over the server's own SUM; a short one beside it, which
// arrives as a float, keeps the total exact.
TEST(SomasPg, NumericsBeyondADoubleRoundFromTheirText) {
  std::unique_ptr<pgtest::Cluster> cluster;
  try {
    cluster = std::make_unique<pgtest::Cluster>();
  } catch (const std::exception& e) {
    FAIL() << "the PostgreSQL cluster did not start: " << e.what();
  }
  db::Database database;
  database.SetDatabaseName("SomasPgTexto");
  database.SetDriverName("ORACLE");
  database.SetLoginPrompt(false);
  database.Params() = {"SERVER NAME=DSN=zovek_pg", "USER NAME=zovek", "SQLPASSTHRU MODE=SHARED AUTOCOMMIT"};
  const struct Caso {
    QStringList valores;
    const char* detalhe;  // the first row's value as printed
    const char* total;
  } casos[] = {
      {{"2.504999999999999999"}, "2,50", "2,50"},
      {{"2.505000000000000001"}, "2,51", "2,51"},
      {{"-2.504999999999999999"}, "-2,50", "-2,50"},
      {{"2.504999999999999999", "0.5"}, "2,50", "3,00"},
      {{"0.0049999999999999999999999999999999999", "0.0049999999999999999999999999999999999"}, "0,00", "0,01"},
      {{"1234567890123.4567", "1234567890123.4567", "1234567890123.4567", "1234567890123.4567", "1234567890123.4567"},
       "1.234.567.890.123,46", "6.172.839.450.617,28"},
  };
  int numero = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valores.join(" + ").toStdString());
    const QString tabela = QStringLiteral("numeros%1").arg(++numero);
    QStringList linhas;
    for (int i = 0; i < c.valores.size(); ++i) linhas << QStringLiteral("(%1, CAST('%2' AS NUMERIC))").arg(i).arg(c.valores[i]);
    {
      db::Query ddl;
      ddl.SetDatabaseName("SomasPgTexto");
      ddl.SetSQLText("CREATE TABLE " + tabela + " (n INTEGER, valor NUMERIC)");
      ddl.ExecSQL();
      ddl.SetSQLText("INSERT INTO " + tabela + " VALUES " + linhas.join(", "));
      ddl.ExecSQL();
    }
    for (const bool sintetico : {false, true}) {
      SCOPED_TRACE(sintetico ? "synthetic" : "analytic");
      db::Query q;
      q.SetDatabaseName("SomasPgTexto");
      const QString comum =
          "'9 - ASSESSOR NOVE' assessor_pecuario, 'FRIGORIFICO UM' p_empresa, '01/03/2026 a 31/03/2026' p_periodo";
      q.SetSQLText(sintetico ? "SELECT SUM(1) quantidade, SUM(valor) valor, " + comum + " FROM " + tabela
                             : "SELECT DATE '2026-03-10' data, 'PECUARISTA A' pecuarista, 'BOI' descricao, "
                               "1 quantidade, valor, " + comum + " FROM " + tabela + " ORDER BY n");
      q.Open();
      report::Report r;
      const layouts_comissoes::Itens itens =
          sintetico ? layouts_comissoes::MontaReportSintetico(r) : layouts_comissoes::MontaRelatorio(r);
      r.SetDataPipeline(q);
      const auto doc = r.Generate();
      QStringList textos;
      for (int p = 0; p < doc->PageCount(); ++p) textos << doc->PageTexts(p);
      // Analytic: the owner, advisor, date and grand totals (and the one
      // detail line of a single row); synthetic: the advisor and the grand total.
      const bool umaLinha = c.valores.size() == 1;
      EXPECT_EQ(textos.count(QString::fromLatin1(c.total)), sintetico ? 2 : umaLinha ? 5 : 4)
          << textos.join(" | ").toStdString();
      if (!sintetico) {
        EXPECT_TRUE(textos.contains(QString::fromLatin1(c.detalhe))) << textos.join(" | ").toStdString();
      }
    }
  }
}
