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
// arrives as a float, keeps the total exact. Amounts of up to 19 digits keep
// every digit, also just beside a tie.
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
      {{"0.004999999999999999", "0.004999999999999999"}, "0,00", "0,01"},
      // More digits than an amount is stored with: the server's quotient,
      // read as the tie it lies a unit of its 36th digit from.
      {{"0.0049999999999999999999999999999999999", "0.0049999999999999999999999999999999999"}, "0,01", "0,01"},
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
      // Rows of one value that prints as the total count with it.
      const int linhas = !sintetico && !umaLinha && QString::fromLatin1(c.detalhe) == QString::fromLatin1(c.total)
                             ? int(c.valores.size())
                             : 0;
      EXPECT_EQ(textos.count(QString::fromLatin1(c.total)), (sintetico ? 2 : umaLinha ? 5 : 4) + linhas)
          << textos.join(" | ").toStdString();
      if (!sintetico) {
        EXPECT_TRUE(textos.contains(QString::fromLatin1(c.detalhe))) << textos.join(" | ").toStdString();
      }
    }
  }
}

// The share of a settlement's gross value spread over an order's heads, as
// the statement has the server work it out: PostgreSQL rounds the quotient
// at its own scale, so an order's rows sum a few units of that scale to
// either side of the order's value. Every line and total prints the exact
// figure, a tie at the cent rounded away from zero, in both layouts, with
// the columns unconstrained and of a fixed scale.
TEST(SomasPg, SharesTheServerDividedPrintTheExactFigures) {
  std::unique_ptr<pgtest::Cluster> cluster;
  try {
    cluster = std::make_unique<pgtest::Cluster>();
  } catch (const std::exception& e) {
    FAIL() << "the PostgreSQL cluster did not start: " << e.what();
  }
  db::Database database;
  database.SetDatabaseName("SomasPgCotas");
  database.SetDriverName("ORACLE");
  database.SetLoginPrompt(false);
  database.Params() = {"SERVER NAME=DSN=zovek_pg", "USER NAME=zovek", "SQLPASSTHRU MODE=SHARED AUTOCOMMIT"};
  const struct Ordem {
    const char* pct;
    const char* valorBruto;
    std::vector<int> cabecas;  // per species line
    const char* total;         // pct % of the gross value, as printed
  } ordens[] = {
      {"2", "78950.25", {3, 14}, "1.579,01"},
      {"2", "114464.25", {13, 9}, "2.289,29"},
      {"2", "73004.75", {47}, "1.460,10"},
      {"0.5", "-463401", {5, 8, 21}, "-2.317,01"},
      {"2", "16100.25", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, "322,01"},
      {"0.5", "331001", {7, 19, 3, 31, 2, 13, 5}, "1.655,01"},
      {"0.6", "252.5", {7, 19, 3, 31, 2, 13, 5}, "1,52"},
      {"1.5", "0.7", {2, 1, 4}, "0,01"},
      {"2", "-0.25", {3, 3, 1}, "-0,01"},
      {"0.7", "9876543210.5", {17, 4, 9}, "69.135.802,47"},
  };
  for (const char* tipo : {"NUMERIC", "NUMERIC(20,6)"}) {
    SCOPED_TRACE(tipo);
    auto exec = [](const QString& sql) {
      db::Query q;
      q.SetDatabaseName("SomasPgCotas");
      q.SetSQLText(sql);
      q.ExecSQL();
    };
    exec("DROP TABLE IF EXISTS linhas");
    exec(QStringLiteral("CREATE TABLE linhas (ordem INTEGER, n INTEGER, pct %1, valor_bruto %1, quantidade %1)").arg(tipo));
    QStringList linhas;
    for (int o = 0; o < int(std::size(ordens)); ++o)
      for (size_t n = 0; n < ordens[o].cabecas.size(); ++n)
        linhas << QStringLiteral("(%1, %2, %3, %4, %5)")
                      .arg(o)
                      .arg(n)
                      .arg(ordens[o].pct, ordens[o].valorBruto)
                      .arg(ordens[o].cabecas[n]);
    exec("INSERT INTO linhas VALUES " + linhas.join(", "));
    // One advisor and one owner per order, each on its own page of groups.
    const QString cotas =
        "SELECT DATE '2026-03-10' data, (30 + ordem) || ' - ASSESSOR ' || ordem assessor_pecuario, "
        "(40 + ordem) || ' - PECUARISTA ' || ordem pecuarista, 'BOI' descricao, ordem, n, quantidade, "
        "(pct / 100 * valor_bruto / SUM(quantidade) OVER (PARTITION BY ordem)) * quantidade valor, "
        "'FRIGORIFICO UM' p_empresa, '01/03/2026 a 31/03/2026' p_periodo FROM linhas";
    for (const bool sintetico : {false, true}) {
      SCOPED_TRACE(sintetico ? "synthetic" : "analytic");
      db::Query q;
      q.SetDatabaseName("SomasPgCotas");
      q.SetSQLText(sintetico ? "SELECT SUM(quantidade) quantidade, SUM(valor) valor, assessor_pecuario, p_empresa, "
                               "p_periodo FROM (" + cotas + ") v GROUP BY ordem, assessor_pecuario, p_empresa, "
                               "p_periodo ORDER BY ordem"
                             : cotas + " ORDER BY ordem, n");
      q.Open();
      report::Report r;
      sintetico ? layouts_comissoes::MontaReportSintetico(r) : layouts_comissoes::MontaRelatorio(r);
      r.SetDataPipeline(q);
      const auto doc = r.Generate();
      QString texto;
      for (int p = 0; p < doc->PageCount(); ++p) texto += "|" + doc->PageTexts(p).join('|') + "|";
      for (int o = 0; o < int(std::size(ordens)); ++o) {
        const Ordem& c = ordens[o];
        SCOPED_TRACE(c.total);
        int cabecas = 0;
        for (const int k : c.cabecas) cabecas += k;
        const QString figura = QStringLiteral("|%1|%2|").arg(cabecas).arg(QString::fromLatin1(c.total));
        if (sintetico) {
          EXPECT_TRUE(texto.contains(QStringLiteral("|%1 - ASSESSOR %2").arg(30 + o).arg(o) + figura)) << texto.toStdString();
        } else {
          EXPECT_TRUE(texto.contains("|Total Pecuarista" + figura)) << texto.toStdString();
          EXPECT_TRUE(texto.contains("|Total Assessor Pecuário" + figura)) << texto.toStdString();
          if (c.cabecas.size() == 1) {
            EXPECT_TRUE(texto.contains("|BOI" + figura)) << texto.toStdString();
          }
        }
      }
      // The grand total: the exact sum of the orders' values.
      EXPECT_TRUE(texto.contains("|TOTAL GERAL|390|69.140.792,38|")) << texto.toStdString();
    }
  }
}
