// The commission statements on hand-worked fixtures. Unless a test says
// otherwise: 10 heads of a male species at 100.00 with a 5 % discount,
// 450.5 kg net, a 2 % commission, rural-tax rate 1.5 %, gross 10000.00 with
// 230.00 rural tax, 300.00 per arroba, per-head values 11/12/13/14
// (female live, male live, female dead, male dead).

#include "tests/commission/ComissoesFixture.h"
#include "reports/ConsultasComissoes.h"

#include <cmath>
#include <functional>
#include <map>
#include <set>

using namespace comissoes_teste;
namespace cc = consultas_comissoes;

namespace {

class Consultas : public ComissoesDb {
 protected:
  std::vector<QVariantMap> Analitico(const Filtro& f = {}) {
    auto q = Consulta(cc::Relatorio());
    Filtra(*q, f);
    q->Open();
    return Linhas(*q);
  }
  std::vector<QVariantMap> Sintetico(const Filtro& f = {}) {
    auto q = Consulta(cc::Sintetico());
    Filtra(*q, f);
    q->Open();
    return Linhas(*q);
  }
  // The single row's value; fails the test unless there is exactly one row.
  QVariant Valor(const Filtro& f = {}) {
    const auto rows = Analitico(f);
    EXPECT_EQ(rows.size(), 1u);
    return rows.empty() ? QVariant(QStringLiteral("<no row>")) : rows[0]["VALOR"];
  }
};

void ExpectValor(const QVariant& v, const QVariant& expected) {
  if (expected.isNull()) {
    EXPECT_TRUE(v.isNull()) << "got " << v.toString().toStdString();
    return;
  }
  ASSERT_FALSE(v.isNull());
  EXPECT_NEAR(v.toDouble(), expected.toDouble(), 1e-9);
}

// ------------------------------------------------------------ statements --

TEST(ConsultasTexto, EveryStatementCarriesTheProgramNumberAfterItsFirstSelect) {
  for (const QString& sql : {cc::LinhaProducao().join("\n"), cc::Relatorio().join("\n"), cc::Sintetico().join("\n"),
                             cc::PesquisaAssessor()})
    EXPECT_TRUE(sql.startsWith("select /*PRG# 6863*/", Qt::CaseInsensitive)) << sql.left(40).toStdString();
  EXPECT_FALSE(cc::PesquisaEmpresa().contains("PRG#"));
  // No (+) joins: the standard forms run on both servers.
  EXPECT_FALSE(cc::Relatorio().join("\n").contains("(+)"));
}

// ------------------------------------------------------- the five methods --

struct CasoMetodo {
  const char* nome;
  QString metodo;
  QVariant tipo;
  QVariant flag;
  QVariant esperado;
};

class Metodos : public Consultas, public ::testing::WithParamInterface<CasoMetodo> {};

TEST_P(Metodos, ValueOfOneLine) {
  const CasoMetodo& c = GetParam();
  Tipo t;
  t.metodo = c.metodo;
  t.tipo = c.tipo;
  t.flag = c.flag;
  Assessor(500, t);
  Parametros(1, 0, 0);
  Adiciona({});
  ExpectValor(Valor(), c.esperado);
}

// Branch 1: u = 100 * (1 - 0.05) = 95; X = 95 * 0.02 * 10 = 19.
// Branch 2: H = 10; flag 1: 0.02 * 10000 / 10 * 10 = 200; flag 0: 0.02 * 10230 = 204.6.
// Branch 3: X = 300 * 0.02 * 10 = 60.
// Branch 4: live male 12 * 10; branch 5: 12 * 450.5.
INSTANTIATE_TEST_SUITE_P(
    Flags, Metodos,
    ::testing::Values(CasoMetodo{"PrecoPagoFlag0", "P", "A", 0, 19.0},
                      CasoMetodo{"PrecoPagoFlag1", "P", "A", 1, 19.0 - 19.0 * 0.015},
                      CasoMetodo{"PrecoPagoFlag2", "P", "A", 2, Nulo},
                      CasoMetodo{"PrecoPagoFlagNull", "P", "A", Nulo, Nulo},
                      CasoMetodo{"ValorBrutoFlag0", "P", "T", 0, 204.6},
                      CasoMetodo{"ValorBrutoFlag1", "P", "T", 1, 200.0},
                      CasoMetodo{"ValorBrutoFlag3", "P", "T", 3, Nulo},
                      CasoMetodo{"ArrobaFlag0", "P", "N", 0, 60.0},
                      CasoMetodo{"ArrobaFlag1", "P", "N", 1, 60.0 - 60.0 * 0.015},
                      CasoMetodo{"ArrobaFlag9", "P", "N", 9, Nulo},
                      CasoMetodo{"PorCabecaFlag0", "V", Nulo, 0, 120.0},
                      CasoMetodo{"PorCabecaFlag1", "V", Nulo, 1, 120.0},
                      CasoMetodo{"PorCabecaFlag5", "V", Nulo, 5, 120.0},
                      CasoMetodo{"PorQuiloFlag0", "K", Nulo, 0, 12.0 * 450.5},
                      CasoMetodo{"PorQuiloFlag1", "K", Nulo, 1, 12.0 * 450.5},
                      CasoMetodo{"PorQuiloFlag7", "K", Nulo, 7, 12.0 * 450.5}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Consultas, OtherMethodsAndPercentageKindsGiveNoRows) {
  Tipo t;
  t.metodo = "X";
  Assessor(500, t);
  Parametros(1, 0, 0);
  Adiciona({});
  EXPECT_TRUE(Analitico().empty());
  srv.Exec("UPDATE zovek_pec.tipo_comissao SET metodo_calculo = 'P', tipo_valor_percentual = 'Z'");
  EXPECT_TRUE(Analitico().empty());
}

TEST_F(Consultas, ValueWithoutCommissionStillCountsHeads) {
  Tipo t;
  t.flag = 2;
  Assessor(500, t);
  Parametros(1, 0, 0);
  Adiciona({});
  Compra b;
  b.ordem = 2;
  b.classificacao = 102;
  Adiciona(b);  // a second order; same type, no value either
  const auto rows = Analitico();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0]["VALOR"].isNull());
  EXPECT_TRUE(rows[0]["VALOR_TOTAL"].isNull());
  EXPECT_EQ(rows[0]["QUENTIDADE_TOTAL"].toDouble(), 20);
}

// Branch 1's discount: the company default replaces the batch's own discount
// only when it is in use and greater than zero.
TEST_F(Consultas, PaidPriceDiscountRule) {
  struct Caso {
    QVariant usa, perc;
    double esperado;
  };
  const Caso casos[] = {{1, 3, 20.0}, {1, 0, 19.0}, {0, 3, 19.0}, {Nulo, Nulo, 19.0}, {2, 3, 19.0}};
  Assessor(500, {});
  Parametros(1, 0, 0);
  Adiciona({});
  for (const Caso& c : casos) {
    srv.Exec("UPDATE zovek_pec.parametros SET utiliza_desconto_default_preco = :u, perc_desconto_acerto_preco = :p",
             {{"u", c.usa}, {"p", c.perc}});
    ExpectValor(Valor(), c.esperado);
  }
}

// Branch 2 spreads the settlement over H, the order's heads among the rows it
// returns: two batches of one settlement, 10 heads on the 10th, 30 on the 12th.
TEST_F(Consultas, GrossValueShareFollowsTheDateRange) {
  Tipo t;
  t.tipo = "T";
  t.flag = 1;
  Assessor(500, t);
  Parametros(1, 0, 0);
  Compra a;
  a.acerto = 10;
  Adiciona(a);
  Compra b = a;
  b.lote = 11;
  b.data = "2026-03-12";
  b.quantidade = 30;
  Adiciona(b);

  auto rows = Analitico();
  ASSERT_EQ(rows.size(), 2u);
  ExpectValor(rows[0]["VALOR"], 0.02 * 10000 / 40 * 10);  // 50
  ExpectValor(rows[1]["VALOR"], 0.02 * 10000 / 40 * 30);  // 150
  ExpectValor(rows[0]["VALOR_TOTAL"], 200.0);

  Filtro narrow;
  narrow.fim = QDate(2026, 3, 11);
  ExpectValor(Valor(narrow), 0.02 * 10000 / 10 * 10);  // 200: H is now 10

  srv.Exec("UPDATE zovek_pec.tipo_comissao SET desconta_valor_funrural = 0");
  rows = Analitico();
  ASSERT_EQ(rows.size(), 2u);
  ExpectValor(rows[0]["VALOR"], 0.02 * 10230 / 40 * 10);  // 51.15
}

TEST_F(Consultas, GrossValueShareOfAnOrderWithoutHeadsHasNoValue) {
  Tipo t;
  t.tipo = "T";
  t.flag = 1;
  Assessor(500, t);
  Parametros(1, 0, 0);
  Compra a;
  a.quantidade = 0;
  Adiciona(a);
  const auto rows = Analitico();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_TRUE(rows[0]["VALOR"].isNull());
}

// Branches 4 and 5: peso_morto 0 takes the live values, anything else the
// dead ones; the weight-basis filter keeps 'M' lines for 1 and 'V' otherwise.
TEST_F(Consultas, PerHeadValuesBySexAndWeightBasis) {
  struct Caso {
    const char* nome;
    QVariant pesoMorto;
    QVariant tipoPeso;
    int classificacao;
    QVariant esperado;  // per head, 10 heads
  };
  const Caso casos[] = {
      {"vivo macho", 0, "V", 101, 120.0},   {"vivo femea", 0, "V", 102, 110.0},
      {"morto macho", 1, "M", 101, 140.0},  {"morto femea", 1, "M", 102, 130.0},
      {"dois macho", 2, "V", 101, 140.0},   {"nulo femea", Nulo, "V", 102, 130.0},
      {"morto, linha viva", 1, "V", 101, {}}, {"vivo, linha morta", 0, "M", 101, {}},
      {"dois, linha morta", 2, "M", 101, {}},
  };
  AssessorPorCabeca();
  int ordem = 0;
  for (const Caso& c : casos) {
    Compra x;
    x.ordem = ++ordem;
    x.pesoMorto = c.pesoMorto;
    x.tipoPeso = c.tipoPeso;
    x.classificacao = c.classificacao;
    x.data = QString("2026-03-%1").arg(ordem, 2, 10, QChar('0'));
    Adiciona(x);
  }
  const auto rows = Analitico();
  std::map<int, QVariant> porOrdem;
  for (const auto& r : rows) porOrdem[r["ID_ORDEM_COMPRA_GADO"].toInt()] = r["VALOR"];
  for (int i = 0; i < ordem; ++i) {
    SCOPED_TRACE(casos[i].nome);
    if (casos[i].esperado.isNull()) {
      EXPECT_FALSE(porOrdem.count(i + 1));
    }
    else if (porOrdem.count(i + 1)) ExpectValor(porOrdem[i + 1], casos[i].esperado);
    else ADD_FAILURE() << "order missing";
  }

  // Per kilogram: the same columns times the net weight.
  srv.Exec("UPDATE zovek_pec.tipo_comissao SET metodo_calculo = 'K'");
  for (const auto& r : Analitico())
    if (r["ID_ORDEM_COMPRA_GADO"].toInt() == 4) ExpectValor(r["VALOR"], 13 * 450.5);
}

// ----------------------------------------------------------- exclusions --

// One order per case (invoice number = order number), all companies and lines.
TEST_F(Consultas, ExcludedSettlementsAndEntries) {
  struct Caso {
    const char* nome;
    std::function<void(Compra&, Consultas&)> prepara;
    bool listada;
  };
  const Caso casos[] = {
      {"normal", [](Compra&, Consultas&) {}, true},
      {"cancelado", [](Compra& c, Consultas&) { c.cancelado = 1; }, false},
      {"nota D", [](Compra& c, Consultas& t) { t.Nota(c.ordem, "D", 0); c.nota = c.ordem; }, false},
      {"nota C", [](Compra& c, Consultas& t) { t.Nota(c.ordem, "C", 0); c.nota = c.ordem; }, false},
      {"complemento", [](Compra& c, Consultas& t) { t.Nota(c.ordem, "N", 1); c.nota = c.ordem; }, false},
      {"nota comum", [](Compra& c, Consultas& t) { t.Nota(c.ordem, "N", 0); c.nota = c.ordem; }, true},
      {"nota sem tipo", [](Compra& c, Consultas& t) { t.Nota(c.ordem, Nulo, Nulo); c.nota = c.ordem; }, true},
      {"nota inexistente", [](Compra& c, Consultas&) { c.nota = 999; }, true},
      {"sem ACERTO", [](Compra& c, Consultas&) { c.documento = ""; }, false},
      {"outro documento", [](Compra& c, Consultas&) { c.documento = "ADIANTAMENTO"; }, false},
      {"sem empresa", [](Compra& c, Consultas&) { c.empresa = Nulo; }, false},
      {"sem linha", [](Compra& c, Consultas&) { c.linha = Nulo; }, false},
  };
  AssessorPorCabeca();
  int ordem = 0;
  for (const Caso& c : casos) {
    Compra x;
    x.ordem = ++ordem;
    c.prepara(x, *this);
    Adiciona(x);
  }
  Filtro todos;
  todos.empresa = 0;
  todos.linha = 0;
  std::set<int> listadas;
  for (const auto& r : Analitico(todos)) listadas.insert(r["ID_ORDEM_COMPRA_GADO"].toInt());
  for (int i = 0; i < ordem; ++i) EXPECT_EQ(listadas.count(i + 1) == 1, casos[i].listada) << casos[i].nome;
  const auto sintetico = Sintetico(todos);
  ASSERT_EQ(sintetico.size(), 1u);
  EXPECT_EQ(sintetico[0]["QUANTIDADE"].toDouble(), 10.0 * listadas.size());
}

TEST_F(Consultas, ACurrentAccountEntryOfAnotherEntityDoesNotCount) {
  AssessorPorCabeca();
  Compra x;
  x.documento = "";
  Adiciona(x);
  Insert("zovek_ven.conta_corrente_entidade",
         {{"id_conta_corrente", 1}, {"id_entidade", 600}, {"documento", "ACERTO"}, {"id_acerto", 10}});
  EXPECT_TRUE(Analitico().empty());
}

TEST_F(Consultas, ReturnInvoiceDropsItsBatchesButNotTheOrdersOtherSettlements) {
  AssessorPorCabeca();
  Nota(7, "D", 0);
  Compra devolvida;
  devolvida.lote = 10;
  devolvida.acerto = 10;
  devolvida.nota = 7;
  Adiciona(devolvida);
  Compra outra;
  outra.lote = 11;
  outra.acerto = 11;
  outra.quantidade = 4;
  Adiciona(outra);
  // The returned batch also listed by the good settlement: still left out.
  Compra tambem = outra;
  tambem.lote = 10;
  Adiciona(tambem);

  const auto rows = Analitico();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]["QUANTIDADE"].toDouble(), 4);
}

TEST_F(Consultas, CompanyParametersAreNeededByTheFirstTwoBranchesOnly) {
  for (const char* tipo : {"A", "T", "N"}) {
    SCOPED_TRACE(tipo);
    srv.Exec("DELETE FROM zovek_pec.assessor_pecuario");
    srv.Exec("DELETE FROM zovek_pec.tipo_comissao");
    Tipo t;
    t.tipo = tipo;
    Assessor(500, t);
    if (std::string(tipo) == "A") Adiciona({});
    EXPECT_EQ(Analitico().size(), std::string(tipo) == "N" ? 1u : 0u);
  }
}

// ---------------------------------------------------- filters and order --

TEST_F(Consultas, CompanyLineAndAdvisorFilters) {
  AssessorPorCabeca();
  Entidade(501, 10, "ASSESSOR DEZ");
  Insert("zovek_pec.assessor_pecuario", {{"id_entidade", 501}, {"id_tipo_comissao", 1}});
  Compra um;
  Adiciona(um);
  Compra dois;
  dois.ordem = 2;
  dois.empresa = 2;
  dois.linha = 21;
  dois.assessor = 501;
  Adiciona(dois);

  Filtro f;
  EXPECT_EQ(Analitico(f).size(), 1u);
  f.linha = 21;  // a line of the other company
  EXPECT_EQ(Analitico(f).size(), 0u);
  f.empresa = 0;
  EXPECT_EQ(Analitico(f).size(), 1u);
  f.linha = 0;
  const auto todas = Analitico(f);
  ASSERT_EQ(todas.size(), 2u);
  EXPECT_TRUE(todas[0]["P_EMPRESA"].isNull());
  f.entidade = 10;
  const auto dez = Analitico(f);
  ASSERT_EQ(dez.size(), 1u);
  EXPECT_EQ(dez[0]["ASSESSOR_PECUARIO"].toString(), "10 - ASSESSOR DEZ");
  f.entidade = 20;  // the owner's code: not an advisor of any row
  EXPECT_TRUE(Analitico(f).empty());
}

TEST_F(Consultas, ComputedColumnsOfTheAnalyticRow) {
  AssessorPorCabeca();
  Adiciona({});
  Filtro dia;
  dia.inicio = dia.fim = QDate(2026, 3, 10);
  const auto rows = Analitico(dia);
  ASSERT_EQ(rows.size(), 1u);
  const QVariantMap& r = rows[0];
  // Dates come from the server without a zone (held as UTC).
  EXPECT_EQ(r["DATA"].toDateTime(), QDateTime(QDate(2026, 3, 10), QTime(0, 0), Qt::UTC));
  EXPECT_EQ(r["QUANTIDADE"].toDouble(), 10);
  EXPECT_EQ(r["DESCRICAO"].toString(), "BOI");
  EXPECT_EQ(r["NOME_PECUARISTA"].toString(), "PECUARISTA A");
  EXPECT_EQ(r["PECUARISTA"].toString(), "20 - PECUARISTA A");
  EXPECT_EQ(r["NOME_ASSESSOR"].toString(), "ASSESSOR NOVE");
  EXPECT_EQ(r["ASSESSOR_PECUARIO"].toString(), "9 - ASSESSOR NOVE");
  EXPECT_EQ(r["P_EMPRESA"].toString(), "FRIGORIFICO UM");
  EXPECT_EQ(r["P_PERIODO"].toString(), "10/03/2026  a  10/03/2026");
  ExpectValor(r["VALOR_TOTAL"], 120.0);
  EXPECT_EQ(r["QUENTIDADE_TOTAL"].toDouble(), 10);
  Filtro depois;
  depois.inicio = depois.fim = QDate(2026, 3, 11);
  EXPECT_TRUE(Analitico(depois).empty());
}

// Two advisors named alike form two groups; rows sort by date, advisor name
// and owner name (a missing owner last), so their rows interleave.
TEST_F(Consultas, OrderOfTheAnalyticRows) {
  Tipo t;
  t.metodo = "V";
  Entidade(510, 9 + 1000, "JOSE");
  Entidade(511, 10, "JOSE");
  Entidade(610, 30, "ANA");
  Entidade(611, 31, "BRUNO");
  Assessor(510, t);
  Insert("zovek_pec.assessor_pecuario", {{"id_entidade", 511}, {"id_tipo_comissao", 1}});
  struct R {
    int ordem, assessor;
    QVariant dono;
    const char* data;
  };
  for (const R& r : {R{1, 510, 611, "2026-03-05"}, R{2, 511, 610, "2026-03-05"}, R{3, 510, 999, "2026-03-05"},
                     R{4, 511, 611, "2026-03-04"}, R{5, 510, 610, "2026-03-05"}}) {
    Compra c;
    c.ordem = r.ordem;
    c.assessor = r.assessor;
    c.proprietario = r.dono;
    c.data = r.data;
    Adiciona(c);
  }
  QStringList ordem;
  for (const auto& r : Analitico()) ordem << r["ID_ORDEM_COMPRA_GADO"].toString();
  // 4 is the earlier date; then ANA (2 or 5), BRUNO (1), the missing owner (3).
  ASSERT_EQ(ordem.size(), 5);
  EXPECT_EQ(ordem[0], "4");
  EXPECT_TRUE((ordem[1] == "2" && ordem[2] == "5") || (ordem[1] == "5" && ordem[2] == "2")) << ordem.join(",").toStdString();
  EXPECT_EQ(ordem[3], "1");
  EXPECT_EQ(ordem[4], "3");
  for (const auto& r : Analitico())
    if (r["ID_ORDEM_COMPRA_GADO"].toInt() == 3) {
      EXPECT_EQ(r["PECUARISTA"].toString(), " - ");
      EXPECT_TRUE(r["NOME_PECUARISTA"].isNull());
    }
}

TEST_F(Consultas, SyntheticSumsPerAdvisorInTextOrder) {
  AssessorPorCabeca();  // code 9
  Entidade(501, 10, "ASSESSOR DEZ");
  Insert("zovek_pec.assessor_pecuario", {{"id_entidade", 501}, {"id_tipo_comissao", 1}});
  Compra a;
  Adiciona(a);
  Compra b;
  b.ordem = 2;
  b.classificacao = 102;
  b.quantidade = 3;
  Adiciona(b);
  Compra c;
  c.ordem = 3;
  c.assessor = 501;
  c.quantidade = 5;
  Adiciona(c);
  Tipo semValor;
  semValor.id = 2;
  semValor.flag = 4;  // percentage with an unknown flag: heads, no value
  Entidade(502, 8, "ASSESSOR OITO");
  Assessor(502, semValor);
  Parametros(1, 0, 0);
  Compra d;
  d.ordem = 4;
  d.assessor = 502;
  d.quantidade = 7;
  Adiciona(d);

  const auto rows = Sintetico();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]["ASSESSOR_PECUARIO"].toString(), "10 - ASSESSOR DEZ");
  EXPECT_EQ(rows[1]["ASSESSOR_PECUARIO"].toString(), "8 - ASSESSOR OITO");
  EXPECT_EQ(rows[2]["ASSESSOR_PECUARIO"].toString(), "9 - ASSESSOR NOVE");
  EXPECT_EQ(rows[0]["QUANTIDADE"].toDouble(), 5);
  ExpectValor(rows[0]["VALOR"], 60.0);
  EXPECT_EQ(rows[1]["QUANTIDADE"].toDouble(), 7);
  EXPECT_TRUE(rows[1]["VALOR"].isNull());
  EXPECT_EQ(rows[2]["QUANTIDADE"].toDouble(), 13);
  ExpectValor(rows[2]["VALOR"], 120.0 + 33.0);
  EXPECT_EQ(rows[2]["P_EMPRESA"].toString(), "FRIGORIFICO UM");
  EXPECT_EQ(rows[2]["P_PERIODO"].toString(), "01/03/2026  a  31/03/2026");
}

// --------------------------------------------------------- production lines

TEST_F(Consultas, ProductionLinesOfOneVisibleCompanyByDescription) {
  Linha(12, 1, "DESOSSA");
  Linha(13, 1, "AAA CURTUME", "C");  // another process
  Linha(14, 1, "ABATE OVINOS");
  auto q = Consulta(cc::LinhaProducao());
  auto lines = [&](double empresa) {
    q->Close();
    Filtro f;
    f.empresa = empresa;
    Filtra(*q, f);
    q->Open();
    QStringList out;
    for (const auto& r : Linhas(*q)) out << r["DESCRICAO"].toString();
    return out;
  };
  EXPECT_EQ(lines(1), QStringList({"ABATE BOVINOS", "ABATE OVINOS", "DESOSSA"}));
  EXPECT_EQ(lines(0), QStringList());
  srv.Exec("DELETE FROM zovek.usuario_empresa WHERE codigo_empresa = 1");
  EXPECT_EQ(lines(1), QStringList());
  EXPECT_EQ(lines(2), QStringList({"ABATE DOIS"}));
}

}  // namespace

// A filter on a column that may be null (the owner, joined outside) takes
// the form `(:name = 0 OR column = :name)`: `DECODE(:name, 0, column,
// :name)` compares the null column with itself and leaves its rows out
// even when 0 asks for all of them.
TEST_F(Consultas, AFilterOnANullableColumnKeepsItsNullRowsForAll) {
  Compra comDono;
  Adiciona(comDono);
  Compra semDono;
  semDono.ordem = 2;
  semDono.proprietario = 999;  // no such entity: its owner columns are null
  Adiciona(semDono);
  const struct Caso {
    const char* condicao;
    int proprietario;
    int linhas;
  } casos[] = {
      {"(:proprietario = 0 OR P.codigo_entidade = :proprietario)", 0, 2},
      {"(:proprietario = 0 OR P.codigo_entidade = :proprietario)", 20, 1},
      {"(:proprietario = 0 OR P.codigo_entidade = :proprietario)", 21, 0},
      {"P.codigo_entidade = DECODE(:proprietario, 0, P.codigo_entidade, :proprietario)", 0, 1},
      {"P.codigo_entidade = DECODE(:proprietario, 0, P.codigo_entidade, :proprietario)", 20, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.condicao) + " with " + std::to_string(c.proprietario));
    db::Query q;
    q.SetDatabaseName(name);
    q.SetSQLText(QStringLiteral("SELECT COUNT(*) n FROM zovek_pec.ordem_compra_gado O"
                                "  LEFT JOIN zovek_ven.entidade P ON P.id_entidade = O.id_entidade_proprietario"
                                " WHERE ") + c.condicao);
    q.ParamByName("proprietario").SetAsFloat(c.proprietario);
    q.Open();
    EXPECT_EQ(q.FieldByName("n").AsInteger(), c.linhas);
  }
}
