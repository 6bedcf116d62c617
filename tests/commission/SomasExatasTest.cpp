// Totals over many rows are the exact decimal sums of the values, rounded
// only where they print: the form's Imprime, both layouts, and the analytic
// rows' spreadsheet.

#include "tests/commission/FormFixture.h"
#include "tests/commission/PesosDosLotes.h"
#include "tests/support/Pdf.h"
#include "tests/support/Xlsx.h"

using namespace comissoes_teste;

namespace {

struct Caso {
  const char* nome;
  int lotes;
  double porKg;  // the advisor's value per kilogram
  // The weight of lot i in grams; every lot another owner when true.
  std::function<qint64(int)> gramas;
  bool umPecuaristaPorLote;
  const char* total;  // as the report prints it
  const char* exato;  // the exact sum
};
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class SomasExatas : public FormDb, public ::testing::WithParamInterface<Caso> {
 public:
  void SetUp() override {
    FormDb::SetUp();
    const Caso& c = GetParam();
    Tipo t;
    t.metodo = "K";
    t.machoVivo = c.porKg;
    Assessor(500, t);
    for (int i = 0; i < c.lotes; ++i) {
      Compra compra;
      compra.ordem = i + 1;
      compra.quantidade = 1;
      compra.pesoLiquido = double(c.gramas(i)) / 1000;
      if (c.umPecuaristaPorLote) {
        Entidade(1000 + i, 1000 + i, QStringLiteral("PECUARISTA %1").arg(i, 4, 10, QChar('0')));
        compra.proprietario = 1000 + i;
      }
      Adiciona(compra);
    }
  }

  QString Imprime(TF_RComissoesCompra* f, bool sintetico) {
    (sintetico ? f->RdgTipoSintetico : f->RdgTipoAnalitico)->setChecked(true);
    const int antes = impressoes;
    QTest::mouseClick(f->B_Imprime, Qt::LeftButton);
    EXPECT_EQ(impressoes, antes + 1);
    return pdf::Text(pdf(), {"-layout"});
  }
  // The lines that start with `inicio`.
  static QStringList Linhas(const QString& texto, const QString& inicio) {
    QStringList out;
    for (const QString& l : texto.split('\n'))
      if (l.simplified().startsWith(inicio)) out << l.simplified();
    return out;
  }
};

TEST_P(SomasExatas, EveryTotalIsTheExactSumRoundedAtThePrint) {
  const Caso& c = GetParam();
  const QString total = QString::fromLatin1(c.total);
  const QString cabecas = QLocale().toString(c.lotes);
  TF_RComissoesCompra* f = Abre();
  Datas(f, QDate(2026, 3, 1), QDate(2026, 3, 31));
  Digita(f->edEmpresa, "1");

  const QString analitico = Imprime(f, false);
  ASSERT_FALSE(analitico.isEmpty());
  EXPECT_EQ(Linhas(analitico, "Total Assessor Pecuário"), QStringList{"Total Assessor Pecuário " + cabecas + " " + total});
  EXPECT_EQ(Linhas(analitico, "Total Data"), QStringList{"Total Data " + cabecas + " " + total});
  EXPECT_EQ(Linhas(analitico, "TOTAL GERAL"), QStringList{"TOTAL GERAL " + cabecas + " " + total});
  if (!c.umPecuaristaPorLote) {
    EXPECT_EQ(Linhas(analitico, "Total Pecuarista"), QStringList{"Total Pecuarista " + cabecas + " " + total});
  }

  // The statement's own total, which the spreadsheet shows, is the server's SUM.
  f->Q_Relatorio.Open();
  const QString file = dir.filePath("relatorio.xlsx");
  f->exportar_excel2(f->Q_Relatorio, file);
  const QString xml = xlsx::Part(file, "xl/worksheets/sheet1.xml");
  QString coluna;
  for (char letra = 'A'; letra <= 'Z' && coluna.isEmpty(); ++letra)
    if (xlsx::Text(file, xml, QString(QChar(letra)) + "1").toUpper() == "VALOR_TOTAL") coluna = QChar(letra);
  ASSERT_FALSE(coluna.isEmpty());
  for (const int linha : {2, c.lotes + 1})
    EXPECT_TRUE(xlsx::CellXml(xml, coluna + QString::number(linha)).contains(QStringLiteral("<v>%1</v>").arg(c.exato)))
        << xlsx::CellXml(xml, coluna + QString::number(linha)).toStdString();
  f->Q_Relatorio.Close();

  const QString sintetico = Imprime(f, true);
  EXPECT_EQ(Linhas(sintetico, "9 - ASSESSOR NOVE"), QStringList{"9 - ASSESSOR NOVE " + cabecas + " " + total});
  EXPECT_EQ(Linhas(sintetico, "TOTAL GERAL"), QStringList{"TOTAL GERAL " + cabecas + " " + total});
}

INSTANTIATE_TEST_SUITE_P(
    Comissoes, SomasExatas,
    ::testing::Values(Caso{"MilLotesDePesosDeTresDecimais", 1000, 0.025, PesoDoLote, true, "435.116,42", "435116.415"},
                      Caso{"DuzentasLinhasIguais", 200, 0.025, [](int) { return qint64(15443453); }, false, "77.217,27",
                           "77217.265"},
                      Caso{"DuasMilFracoesDeCentavo", 2000, 0.0000025, [](int) { return qint64(1000); }, false, "0,01",
                           "0.005"}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
