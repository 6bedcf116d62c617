// The five column-to-JSON tables built at load.
#include <gtest/gtest.h>

#include <QStringList>

#include "tests/support/LoadedUnits.h"
#include "services/other/UDeDadosParaJSON.h"

using namespace other;

namespace {
using JsonTables = LoadedUnits;
}

TEST_F(JsonTables, SizesAndBoundaryEntries) {
  struct Case {
    const TabelaCampos* table;
    int count;
    const char* firstKey;
    const char* lastKey;
  };
  const Case cases[] = {
      {CamposBoleto.get(), 59, "LOCAL_PAGAMENTO", "hibrido"},
      {CamposImpressao.get(), 1, "TIPO_IMPRESSAO_PLUGBOLETO", "TIPO_IMPRESSAO_PLUGBOLETO"},
      {CamposCedente.get(), 11, "CedenteRazaoSocial", "CedenteEmail"},
      {CamposConta.get(), 10, "ContaCodigoBanco", "ContaImpressaoAtualizada"},
      {CamposConvenio.get(), 15, "ConvenioNumero", "ConvenioNossoNumeroBanco"},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.table, nullptr);
    EXPECT_EQ(c.table->Count(), c.count);
    EXPECT_EQ(c.table->Key(0), QLatin1String(c.firstKey));
    EXPECT_EQ(c.table->Key(c.count - 1), QLatin1String(c.lastKey));
  }
}

TEST_F(JsonTables, BoletoMapsColumnsWithRepeatedEmptyKeys) {
  const TabelaCampos& t = *CamposBoleto;
  const TDeDadosParaJSON* valor = t.Find(QStringLiteral("VALOR"));
  ASSERT_TRUE(valor);
  EXPECT_EQ(valor->NomeColunaAPI(), QStringLiteral("TituloValor"));
  EXPECT_EQ(valor->TipoDoCampoJSON(), TJSONTipoCampo::tpMoney);
  EXPECT_EQ(t.Find(QStringLiteral("CODIGO_PROTESTO"))->NomeColunaAPI(), QStringLiteral("titulocodprotesto"));
  EXPECT_EQ(t.Find(QStringLiteral("hibrido"))->TipoDoCampoJSON(), TJSONTipoCampo::tpBoolean);
  QStringList emptyKeyed;
  for (int i = 0; i < t.Count(); ++i) {
    EXPECT_EQ(t.Key(i), t.Entry(i).NomeColunaDataSet()) << i;  // keyed by the dataset column
    if (t.Key(i).isEmpty()) emptyKeyed << t.Entry(i).NomeColunaAPI();
  }
  ASSERT_EQ(emptyKeyed.size(), 26);
  EXPECT_EQ(emptyKeyed.first(), QStringLiteral("TituloCodDesconto"));
  EXPECT_EQ(emptyKeyed.last(), QStringLiteral("TituloTipoCobranca"));
  EXPECT_EQ(t.Find(QString())->NomeColunaAPI(), QStringLiteral("TituloCodDesconto"));
  int selfNamed = 0;
  for (int i = 0; i < t.Count(); ++i)
    if (!t.Key(i).isEmpty() && t.Entry(i).NomeColunaDataSet() == t.Entry(i).NomeColunaAPI()) ++selfNamed;
  EXPECT_EQ(selfNamed, 7);
  const TDeDadosParaJSON& impressao = CamposImpressao->Entry(0);
  EXPECT_EQ(impressao.NomeColunaAPI(), QStringLiteral("TipoImpressao"));
  EXPECT_EQ(impressao.TipoDoCampoJSON(), TJSONTipoCampo::tpInteger);
}

TEST_F(JsonTables, LastThreeTablesCarryOnlyKeyAndKind) {
  for (const TabelaCampos* t : {CamposCedente.get(), CamposConta.get(), CamposConvenio.get()})
    for (int i = 0; i < t->Count(); ++i) {
      EXPECT_TRUE(t->Entry(i).NomeColunaDataSet().isEmpty());
      EXPECT_TRUE(t->Entry(i).NomeColunaAPI().isEmpty());
    }
  EXPECT_EQ(CamposConta->Find(QStringLiteral("ContaValidacaoAtiva"))->TipoDoCampoJSON(), TJSONTipoCampo::tpBoolean);
  EXPECT_EQ(CamposConvenio->Find(QStringLiteral("Conta"))->TipoDoCampoJSON(), TJSONTipoCampo::tpInteger);
  EXPECT_EQ(CamposConvenio->Find(QStringLiteral("ConvenioDensidaDeRemessa"))->TipoDoCampoJSON(),
            TJSONTipoCampo::tpInteger);
}

TEST_F(JsonTables, EntryPropertiesReplaceOnlyTheirOwnValue) {
  TDeDadosParaJSON e(QStringLiteral("A"), QStringLiteral("B"), TJSONTipoCampo::tpDate);
  e.SetNomeColunaAPI(QStringLiteral("C"));
  EXPECT_EQ(e.NomeColunaDataSet(), QStringLiteral("A"));
  EXPECT_EQ(e.NomeColunaAPI(), QStringLiteral("C"));
  EXPECT_EQ(e.TipoDoCampoJSON(), TJSONTipoCampo::tpDate);
  EXPECT_EQ(int(TJSONTipoCampo::tpMoney), 6);
}

TEST(JsonTablesUnload, VariablesAreEmptyAfterUnload) {
  UDeDadosParaJSONInitialization();
  EXPECT_NE(CamposConvenio, nullptr);
  UDeDadosParaJSONFinalization();
  for (const auto* t : {&CamposBoleto, &CamposImpressao, &CamposCedente, &CamposConta, &CamposConvenio})
    EXPECT_EQ(*t, nullptr);
}
