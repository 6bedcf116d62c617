// The one-pass commission statements against their five-branch reference
// form: the same rows, the same values (nulls included) and the same order of
// the sort keys, on a fixture with every method, exclusion case and empty
// value, and on the demo data, over a table of filters.

#include "tests/commission/ComissoesFixture.h"
#include "reports/ConsultasComissoes.h"
#include "tests/support/ConsultasPorRamo.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace comissoes_teste;
namespace cc = consultas_comissoes;

namespace {

struct Linha {
  QStringList chave;  // every column but the value ones, as text
  QVariantList valores;
};

// Floats summed in another order may differ in their last bits.
bool Iguais(const QVariant& a, const QVariant& b) {
  if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
  const double x = a.toDouble(), y = b.toDouble();
  return std::fabs(x - y) <= 1e-9 * std::max({1.0, std::fabs(x), std::fabs(y)});
}

std::vector<Linha> Roda(const QString& banco, const QStringList& sql, const ComissoesDb::Filtro& f,
                        const QStringList& valores, QStringList* ordem = nullptr) {
  db::Query q;
  q.SetDatabaseName(banco);
  q.SetSQL(sql);
  ComissoesDb::Filtra(q, f);
  q.Open();
  std::vector<Linha> out;
  for (const QVariantMap& r : ComissoesDb::Linhas(q)) {
    Linha l;
    for (auto it = r.begin(); it != r.end(); ++it) {
      if (valores.contains(it.key())) l.valores << it.value();
      else l.chave << it.key() + "=" + (it.value().isNull() ? "<null>" : it.value().toString());
    }
    if (ordem) ordem->append(r.value("DATA").toString() + "|" + r.value("NOME_ASSESSOR").toString() + "|" +
                             r.value("NOME_PECUARISTA").toString());
    out.push_back(l);
  }
  return out;
}

// Rows as a multiset (rows equal in the sort keys come in no fixed order),
// the sort keys in the same sequence; the synthetic rows in their order.
void Compara(const QString& banco, const ComissoesDb::Filtro& f, bool* algumaLinha = nullptr) {
  for (bool analitico : {true, false}) {
    SCOPED_TRACE(analitico ? "analytic" : "synthetic");
    const QStringList valores = analitico ? QStringList{"VALOR", "VALOR_TOTAL"} : QStringList{"VALOR"};
    QStringList ordemAntes, ordemDepois;
    auto antes = Roda(banco, analitico ? cc::por_ramo::Relatorio() : cc::por_ramo::Sintetico(), f, valores,
                      analitico ? &ordemAntes : nullptr);
    auto depois =
        Roda(banco, analitico ? cc::Relatorio() : cc::Sintetico(), f, valores, analitico ? &ordemDepois : nullptr);
    EXPECT_EQ(ordemAntes, ordemDepois);
    auto porChave = [](const Linha& a, const Linha& b) {
      if (a.chave != b.chave) return a.chave < b.chave;
      for (int i = 0; i < a.valores.size(); ++i) {
        const double x = a.valores[i].isNull() ? -1e300 : a.valores[i].toDouble();
        const double y = b.valores[i].isNull() ? -1e300 : b.valores[i].toDouble();
        if (x != y) return x < y;
      }
      return false;
    };
    if (analitico) {
      std::sort(antes.begin(), antes.end(), porChave);
      std::sort(depois.begin(), depois.end(), porChave);
    }
    ASSERT_EQ(antes.size(), depois.size());
    for (size_t i = 0; i < antes.size(); ++i) {
      ASSERT_EQ(antes[i].chave, depois[i].chave) << "row " << i;
      for (int v = 0; v < antes[i].valores.size(); ++v)
        EXPECT_TRUE(Iguais(antes[i].valores[v], depois[i].valores[v]))
            << antes[i].chave.join(", ").toStdString() << ": " << valores[v].toStdString() << " "
            << antes[i].valores[v].toString().toStdString() << " vs " << depois[i].valores[v].toString().toStdString();
    }
    if (algumaLinha && !antes.empty()) *algumaLinha = true;
  }
}

class ConsultasPorRamo : public ComissoesDb {
 protected:
  // Every method and kind (with every rural-tax flag), the company parameters
  // in and out of use, a company without parameters, order items twice for a
  // species, batches in two settlements, every exclusion case (a return of
  // another order listing the batch leaves it in), empty weight
  // basis, empty owner, lines of both weight types, several dates.
  void Cenario() {
    struct T {
      QString metodo;
      QVariant tipo, flag;
    };
    const T tipos[] = {{"P", "A", 0}, {"P", "A", 1},  {"P", "A", 2}, {"P", "A", Nulo}, {"P", "T", 0},
                       {"P", "T", 1}, {"P", "T", 3},  {"P", "N", 0}, {"P", "N", 1},    {"P", "N", 9},
                       {"V", Nulo, 0}, {"K", Nulo, 1}, {"X", Nulo, 0}, {"P", "Z", 0},  {"P", Nulo, 1}};
    Parametros(1, 1, 3);
    int id = 0;
    for (const T& t : tipos) {
      ++id;
      Tipo x;
      x.id = id;
      x.metodo = t.metodo;
      x.tipo = t.tipo;
      x.flag = t.flag;
      x.pct = 1.5 + id;
      const int entidade = 700 + id;
      Entidade(entidade, 40 + id, id % 3 == 0 ? "ASSESSOR IGUAL" : QString("ASSESSOR %1").arg(id));
      Assessor(entidade, x);
    }
    Entidade(610, 21, "PECUARISTA B");
    Entidade(611, 22, "PECUARISTA A");  // the same name as owner 600 sorts alike
    Linha(12, 1, "OUTRA LINHA");
    Nota(1, "D", 0);
    Nota(2, "C", 0);
    Nota(3, "N", 1);
    Nota(4, "N", 0);
    Nota(5, Nulo, Nulo);
    int ordem = 0;
    for (int t = 1; t <= id; ++t) {
      for (int caso = 0; caso < 12; ++caso) {
        Compra c;
        c.ordem = ++ordem;
        c.assessor = 700 + t;
        c.data = QString("2026-03-%1").arg(1 + (ordem % 20), 2, 10, QChar('0'));
        c.classificacao = caso % 2 ? 102 : 101;
        c.quantidade = 3 + (ordem * 7) % 11;
        c.valorUnitario = 80 + ordem % 13 + 0.37;
        c.desconto = ordem % 4;
        c.pesoLiquido = 300.25 + ordem;
        c.aliquota = 1.2 + (ordem % 3) * 0.1;
        c.valorBruto = 5000 + ordem * 10.5;
        c.valorFunrural = 100 + ordem % 50;
        c.valorArroba = 280 + ordem % 9;
        switch (caso) {
          case 1: c.pesoMorto = 1; c.tipoPeso = "M"; break;
          case 2: c.pesoMorto = Nulo; break;
          case 3: c.pesoMorto = 2; c.tipoPeso = "M"; break;  // left out by the weight basis
          case 4: c.cancelado = 1; break;
          case 5: c.nota = 1 + ordem % 3; break;            // 'D', 'C' or a complement
          case 6: c.nota = 4 + ordem % 2; break;            // kept
          case 7: c.documento = ""; break;                  // no 'ACERTO' entry
          case 8: c.empresa = 2; c.linha = 21; break;       // a company without parameters
          case 9: c.proprietario = 610 + ordem % 2; c.linha = 12; break;
          case 10: c.proprietario = Nulo; break;
          case 11: c.proprietario = 999; c.quantidade = 0; break;  // no owner entity, no heads
          default: break;
        }
        Adiciona(c);
        // A second line and a second batch of the same settlement on another day.
        Compra d = c;
        d.classificacao = 102;
        d.quantidade = 2;
        d.tipoPeso = caso == 1 ? "V" : c.tipoPeso;  // a line of the other weight type
        Adiciona(d);
        Compra e = c;
        e.lote = c.ordem * 10 + 1;
        e.acerto = c.ordem * 10;
        e.data = QString("2026-03-%1").arg(21 + (ordem % 5), 2, 10, QChar('0'));
        Adiciona(e);
        if (caso == 6) {  // the second batch also in a settlement of its own
          Compra g = e;
          g.acerto = c.ordem * 10 + 5;
          Adiciona(g);
        }
        if (caso == 0) {  // a return of another order lists the batch: it stays
          Compra h = c;
          h.ordem = 5000 + c.ordem;
          h.lote = c.ordem * 10;
          h.acerto = c.ordem * 10 + 7;
          h.nota = 1;
          Adiciona(h);
        }
      }
    }
    // Two items of one order and species: the item join counts that line twice.
    srv.Exec("INSERT INTO zovek_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, "
             "id_especie_gado, valor_arroba) VALUES (999001, 85, 1, 310)");
  }
};

struct CasoFiltro {
  const char* nome;
  double empresa, entidade, linha;
  const char* inicio;
  const char* fim;
};

const CasoFiltro kFiltros[] = {
    {"TodasAsEmpresas", 0, 0, 0, "2026-01-01", "2026-12-31"},
    {"UmaEmpresaEUmaLinha", 1, 0, 11, "2026-03-01", "2026-03-31"},
    {"OutraLinha", 1, 0, 12, "2026-03-01", "2026-03-31"},
    {"UmAssessor", 0, 48, 0, "2026-01-01", "2026-12-31"},
    {"UmDia", 0, 0, 0, "2026-03-21", "2026-03-21"},
    {"PeriodoVazio", 0, 0, 0, "2026-03-31", "2026-03-01"},
};

class PorFiltro : public ConsultasPorRamo, public ::testing::WithParamInterface<CasoFiltro> {};

TEST_P(PorFiltro, FixtureWithEveryMethodAndExclusion) {
  Cenario();
  const CasoFiltro& c = GetParam();
  Filtro f;
  f.empresa = c.empresa;
  f.entidade = c.entidade;
  f.linha = c.linha;
  f.inicio = QDate::fromString(c.inicio, Qt::ISODate);
  f.fim = QDate::fromString(c.fim, Qt::ISODate);
  bool linhas = false;
  Compara(name, f, &linhas);
  EXPECT_EQ(linhas, std::string(c.nome) != "PeriodoVazio") << "the case shows no rows";
}

// The demo data of the generator, on a server of its own.
class DemoPorFiltro : public ::testing::TestWithParam<CasoFiltro> {
 protected:
  void SetUp() override {
    srv.Seed({1, 1});
    database.SetDatabaseName("ComissoesDemo");
    database.SetDriverName("ORACLE");
    database.SetLoginPrompt(false);
    database.Params() = srv.Params();
  }
  server::TestServer srv;
  db::Database database;
};

TEST_P(DemoPorFiltro, DemoData) {
  const CasoFiltro& c = GetParam();
  ComissoesDb::Filtro f;
  f.empresa = c.empresa;
  f.linha = c.linha;
  f.inicio = QDate::fromString(QString(c.inicio).replace("-03-", "-10-"), Qt::ISODate);
  f.fim = QDate::fromString(QString(c.fim).replace("-03-", "-10-"), Qt::ISODate);
  if (c.entidade != 0)
    f.entidade = srv.Scalar("SELECT MIN(e.codigo_entidade) FROM zovek_ven.entidade e "
                            "JOIN zovek_pec.assessor_pecuario a ON a.id_entidade = e.id_entidade")
                     .toDouble();
  if (c.linha != 0)
    f.linha = srv.Scalar(QString("SELECT %1(id_linha_producao) FROM zovek_pec.ordem_compra_gado WHERE codigo_empresa = 1")
                             .arg(c.linha == 11 ? "MIN" : "MAX"))
                  .toDouble();
  bool linhas = false;
  Compara("ComissoesDemo", f, &linhas);
  EXPECT_EQ(linhas, std::string(c.nome) != "PeriodoVazio") << "the case shows no rows";
}

INSTANTIATE_TEST_SUITE_P(Filtros, PorFiltro, ::testing::ValuesIn(kFiltros),
                         [](const auto& info) { return std::string(info.param.nome); });
INSTANTIATE_TEST_SUITE_P(Filtros, DemoPorFiltro, ::testing::ValuesIn(kFiltros),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(ConsultasPorRamoTexto, BothFormsKeepTheProgramNumberAndStandardJoins) {
  for (const QStringList& sql : {cc::Relatorio(), cc::Sintetico()}) {
    const QString t = sql.join("\n");
    EXPECT_TRUE(t.startsWith("SELECT /*PRG# 6863*/"));
    EXPECT_FALSE(t.contains("(+)"));
    // The share of the gross value and every other method: two parts, not a branch per method.
    EXPECT_EQ(t.count("UNION ALL"), 1);
  }
}

// The report takes the advisor as a CROSS JOIN (the embedded server keeps the
// inner query as the outer loop); the reference keeps the plain join it was
// first written with, and the same filter on the advisor's code.
TEST(ConsultasPorRamoTexto, TheReferenceJoinsTheAdvisorOnItsKeyWhereTheReportCrossJoinsIt) {
  const std::pair<QStringList, QStringList> pares[] = {{cc::Relatorio(), cc::por_ramo::Relatorio()},
                                                      {cc::Sintetico(), cc::por_ramo::Sintetico()}};
  for (const auto& [hoje, referencia] : pares) {
    EXPECT_TRUE(hoje.contains(" CROSS JOIN zovek_ven.entidade A"));
    EXPECT_TRUE(hoje.contains(" WHERE A.id_entidade = V.id_entidade_acessor AND A.codigo_entidade = "
                              "Decode(:entidade, 0, A.codigo_entidade, :entidade)"));
    EXPECT_FALSE(referencia.contains(" CROSS JOIN zovek_ven.entidade A"));
    EXPECT_TRUE(referencia.contains("  JOIN zovek_ven.entidade A ON A.id_entidade = V.id_entidade_acessor"));
    EXPECT_TRUE(referencia.contains(" WHERE A.codigo_entidade = Decode(:entidade, 0, A.codigo_entidade, :entidade)"));
  }
}

}  // namespace
