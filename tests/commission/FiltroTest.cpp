// The report's filter bound to its statements: every parameter of every
// statement takes its value from the one binding, and a parameter the filter
// has no value for is refused by name instead of running as null.

#include "reports/ConsultasComissoes.h"
#include "reports/FiltroComissoes.h"
#include "tests/support/ConsultasPorRamo.h"

#include "db/Db.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace cc = consultas_comissoes;

namespace {

// Values unlike each other and unlike 0, so that a swapped one shows.
const cc::Filtro kFiltro{3, QDate(2026, 2, 5), QDate(2026, 9, 27), 48, 17};

// Dates are bound as wall-clock values, held with the UTC spec whatever the
// process's zone.
QVariant Esperado(const QString& nome) {
  const QString n = nome.toLower();
  if (n == "empresa" || n == "codigo_empresa") return 3.0;
  if (n == "data_inicial") return QDateTime(QDate(2026, 2, 5), QTime(0, 0), Qt::UTC);
  if (n == "data_final") return QDateTime(QDate(2026, 9, 27), QTime(0, 0), Qt::UTC);
  if (n == "entidade") return 48.0;
  if (n == "id_linha_producao") return 17.0;
  return {};
}

TEST(Filtro, EveryParameterOfEveryReportStatementIsSet) {
  struct Caso {
    const char* nome;
    QStringList sql;
    int parametros;
  };
  const Caso casos[] = {
      {"analytic", cc::Relatorio(), 5},
      {"synthetic", cc::Sintetico(), 5},
      {"analytic reference", cc::por_ramo::Relatorio(), 5},
      {"synthetic reference", cc::por_ramo::Sintetico(), 5},
      {"production lines", cc::LinhaProducao(), 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db::Query q;
    q.SetSQL(c.sql);
    cc::Filtra(q, kFiltro);
    ASSERT_EQ(q.ParamCount(), c.parametros);
    for (int i = 0; i < q.ParamCount(); ++i) {
      const db::Param& p = q.Params(i);
      SCOPED_TRACE(p.Name().toStdString());
      ASSERT_FALSE(p.IsNull());
      EXPECT_EQ(p.Value(), Esperado(p.Name()));
      EXPECT_EQ(p.DataType(), Esperado(p.Name()).typeId() == QMetaType::QDateTime ? db::FieldType::DateTime
                                                                                   : db::FieldType::Float);
    }
  }
}

TEST(Filtro, AParameterTheFilterHasNoValueForIsRefusedByName) {
  struct Caso {
    const char* nome;
    QString sql;
    cc::Filtro filtro;
    const char* mensagem;
  };
  cc::Filtro semFim = kFiltro;
  semFim.fim = QDate();
  const Caso casos[] = {
      {"a new filter only the statement knows", "SELECT 1 FROM dual WHERE :empresa = 0 AND :Proprietario = 0", kFiltro,
       "The report's filter has no value for the parameter :Proprietario"},
      {"no end date", "SELECT 1 FROM dual WHERE :data_inicial <= :DATA_FINAL", semFim,
       "The report's filter has no date for the parameter :DATA_FINAL"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db::Query q;
    q.SetSQLText(c.sql);
    try {
      cc::Filtra(q, c.filtro);
      ADD_FAILURE() << "bound without a value";
    } catch (const db::Error& e) {
      EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
    }
    EXPECT_THROW(cc::Valor(c.filtro, q.Params(1).Name()), db::Error);
  }
  EXPECT_EQ(cc::Valor(kFiltro, "ENTIDADE"), QVariant(48.0));
}

}  // namespace
