// The report's figures on the ODBC road in a process of the plants' locale:
// the demo's rows of both statements, put into a private PostgreSQL cluster
// as NUMERIC, TIMESTAMP and VARCHAR columns (the types of Oracle's NUMBER,
// DATE and VARCHAR2), read back through psqlODBC under pt_BR.UTF-8 and laid
// out; every page reads as the embedded road's over the same rows.

#include "reports/ConsultasComissoes.h"
#include "reports/FiltroComissoes.h"
#include "reports/LayoutsComissoes.h"

#include "db/Db.h"
#include "report/Report.h"
#include "tests/support/Locale.h"
#include "tests/support/PgCluster.h"
#include "tests/support/QtPrint.h"
#include "tests/support/TestServer.h"

#include <QDateTime>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>

namespace cc = consultas_comissoes;

namespace {

std::unique_ptr<db::Database> Conecta(const QString& nome, const QStringList& linhas) {
  auto d = std::make_unique<db::Database>();
  d->SetDatabaseName(nome);
  d->SetDriverName("ORACLE");
  d->SetLoginPrompt(false);
  d->Params() = linhas;
  return d;
}

// The second half-year of the demo for every company, advisor and line.
void Abre(db::Query& q, const QString& banco, const QStringList& sql) {
  q.SetDatabaseName(banco);
  q.SetSQL(sql);
  cc::Filtra(q, {0, QDate(2026, 8, 1), QDate(2026, 12, 31), 0, 0});
  q.Open();
}

// A value as an SQL literal in the C form; a number at the 15 significant
// digits the report's display reads.
QString Literal(const db::Field& f) {
  if (f.IsNull()) return QStringLiteral("NULL");
  switch (f.DataType()) {
    case db::FieldType::Integer: return QString::number(f.AsInteger());
    case db::FieldType::Float: return QString::number(f.AsFloat(), 'g', 15);
    case db::FieldType::DateTime:
      return "TIMESTAMP '" + f.AsDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + "'";
    default: return "'" + f.AsString().replace('\'', QStringLiteral("''")) + "'";
  }
}

// The open query's rows as a new table `tabela`, in their order (column ordem).
void Copia(db::Query& origem, const QString& banco, const QString& tabela) {
  QStringList colunas{QStringLiteral("ordem BIGINT")}, nomes;
  for (int i = 0; i < origem.FieldCount(); ++i) {
    const db::Field& f = origem.Fields(i);
    const char* tipo = f.DataType() == db::FieldType::Integer  ? "BIGINT"
                       : f.DataType() == db::FieldType::Float    ? "NUMERIC"
                       : f.DataType() == db::FieldType::DateTime ? "TIMESTAMP"
                                                                 : "VARCHAR(400)";
    nomes << "\"" + f.FieldName() + "\"";
    colunas << nomes.back() + " " + tipo;
  }
  db::Query ddl;
  ddl.SetDatabaseName(banco);
  ddl.SetSQLText("CREATE TABLE " + tabela + " (" + colunas.join(", ") + ")");
  ddl.ExecSQL();
  QStringList linhas;
  auto grava = [&] {
    if (linhas.isEmpty()) return;
    db::Query ins;
    ins.SetDatabaseName(banco);
    ins.SetSQLText("INSERT INTO " + tabela + " VALUES " + linhas.join(", "));
    ins.ExecSQL();
    linhas.clear();
  };
  for (int ordem = 0; !origem.Eof(); origem.Next(), ++ordem) {
    QStringList valores{QString::number(ordem)};
    for (int i = 0; i < origem.FieldCount(); ++i) valores << Literal(origem.Fields(i));
    linhas << "(" + valores.join(", ") + ")";
    if (linhas.size() == 100) grava();
  }
  grava();
  origem.First();
}

QStringList Paginas(db::Query& q, bool sintetico) {
  report::Report r;
  if (sintetico) layouts_comissoes::MontaReportSintetico(r);
  else layouts_comissoes::MontaRelatorio(r);
  r.SetDataPipeline(q);
  const auto doc = r.Generate();
  static const QRegularExpression emissao(QStringLiteral("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d"));
  QStringList paginas;
  for (int p = 0; p < doc->PageCount(); ++p) paginas << doc->PageTexts(p).join('|').replace(emissao, "<emissao>");
  return paginas;
}

}  // namespace

TEST(RelatorioPg, FiguresInAPtBrProcessAreTheEmbeddedRoads) {
  std::unique_ptr<pgtest::Cluster> cluster;
  try {
    cluster = std::make_unique<pgtest::Cluster>();
  } catch (const std::exception& e) {
    FAIL() << "the PostgreSQL cluster did not start: " << e.what();
  }
  const ProcessLocale ptBr("pt_BR.UTF-8");
  ASSERT_TRUE(ptBr.Ok()) << "no pt_BR.UTF-8 locale (./dev generates it)";

  server::TestServer srv;
  srv.Seed({1, 1});
  const auto embutido = Conecta(QStringLiteral("RelatorioPgEmbutido"), srv.Params());
  const auto pg = Conecta(QStringLiteral("RelatorioPgOdbc"),
                          {"SERVER NAME=DSN=zovek_pg", "USER NAME=zovek", "SQLPASSTHRU MODE=SHARED AUTOCOMMIT"});

  for (const bool sintetico : {false, true}) {
    SCOPED_TRACE(sintetico ? "synthetic" : "analytic");
    const QString tabela = sintetico ? QStringLiteral("sintetico") : QStringLiteral("relatorio");
    db::Query daqui;
    Abre(daqui, embutido->DatabaseName(), sintetico ? cc::Sintetico() : cc::Relatorio());
    ASSERT_FALSE(daqui.Eof());
    Copia(daqui, pg->DatabaseName(), tabela);
    QStringList nomes;
    for (int i = 0; i < daqui.FieldCount(); ++i) nomes << "\"" + daqui.Fields(i).FieldName() + "\"";
    db::Query dali;
    dali.SetDatabaseName(pg->DatabaseName());
    dali.SetSQLText("SELECT " + nomes.join(", ") + " FROM " + tabela + " ORDER BY ordem");
    dali.Open();

    const QStringList esperadas = Paginas(daqui, sintetico);
    const QStringList vistas = Paginas(dali, sintetico);
    // Figures with cents, so that a lost fraction shows.
    ASSERT_TRUE(esperadas.join('|').contains(QRegularExpression(QStringLiteral("\\|\\d[\\d.]*,\\d[1-9]\\|"))));
    ASSERT_EQ(vistas.size(), esperadas.size());
    for (int p = 0; p < esperadas.size(); ++p) ASSERT_EQ(vistas[p], esperadas[p]) << "page " << p + 1;
  }
}
