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
  double kg = 0;       // when not 0, every lot's weight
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
      compra.pesoLiquido = c.kg != 0 ? c.kg : double(c.gramas(i)) / 1000;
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
  const QStringList geral = Linhas(analitico, "TOTAL GERAL");
  if (c.kg == 0) {
    EXPECT_EQ(geral, QStringList{"TOTAL GERAL " + cabecas + " " + total});
  } else {
    // A value of twenty characters in bold covers the head count beside it.
    ASSERT_EQ(geral.size(), 1);
    EXPECT_TRUE(geral[0].endsWith(" " + total)) << geral[0].toStdString();
  }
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
                           "0.005"},
                      // The float of 1234567890123.4567 reads 1234567890123.4568: 17 digits, none cut.
                      Caso{"CincoLotesDeDezesseteDigitos", 5, 1, [](int) { return qint64(0); }, false,
                           "6.172.839.450.617,28", "6172839450617.284", 1234567890123.4567}),
    [](const auto& info) { return std::string(info.param.nome); });

// Shares: a settlement's gross value split over an order's species lines
// (kind 'T'), whose floats each carry the division's last bits. The exact
// shares add up to the order's value, a tie at the cent, in every total.
class SomasDeCotas : public FormDb {};

TEST_F(SomasDeCotas, SharesOfOneOrderAddUpToItsValue) {
  const struct Cota {
    int machos, femeas;
    double valorBruto;  // 2% of it ends in half a cent
    const char* total;
  } cotas[] = {
      {3, 14, 16100.25, "322,01"},   {5, 8, 82700.25, "1.654,01"}, {7, 6, 43850.25, "877,01"},
      {1, 12, 10550.25, "211,01"},   {9, 22, 73450.25, "1.469,01"}, {3, 14, 78950.25, "1.579,01"},
  };
  Parametros(1, 0, 0);
  QStringList porPecuarista, porAssessor;
  for (int k = 0; k < int(std::size(cotas)); ++k) {
    const Cota& c = cotas[k];
    const int assessor = 700 + k, pecuarista = 800 + k;
    Tipo t;
    t.id = 10 + k;
    t.tipo = "T";
    t.flag = 1;
    Entidade(assessor, 30 + k, QStringLiteral("ASSESSOR %1").arg(k));
    Assessor(assessor, t);
    Entidade(pecuarista, 40 + k, QStringLiteral("PECUARISTA %1").arg(k));
    for (const int classificacao : {101, 102}) {
      Compra compra;
      compra.ordem = 1 + k;
      compra.assessor = assessor;
      compra.proprietario = pecuarista;
      compra.classificacao = classificacao;
      compra.quantidade = classificacao == 101 ? c.machos : c.femeas;
      compra.valorBruto = c.valorBruto;
      Adiciona(compra);
    }
    const QString cabecas = QString::number(c.machos + c.femeas);
    porPecuarista << "Total Pecuarista " + cabecas + " " + c.total;
    porAssessor << QStringLiteral("%1 - ASSESSOR %2 ").arg(30 + k).arg(k) + cabecas + " " + c.total;
  }
  TF_RComissoesCompra* f = Abre();
  Datas(f, QDate(2026, 3, 1), QDate(2026, 3, 31));
  Digita(f->edEmpresa, "1");
  const auto imprime = [&](bool sintetico) {
    (sintetico ? f->RdgTipoSintetico : f->RdgTipoAnalitico)->setChecked(true);
    QTest::mouseClick(f->B_Imprime, Qt::LeftButton);
    QStringList linhas;
    for (const QString& l : pdf::Text(pdf(), {"-layout"}).split('\n')) linhas << l.simplified();
    return linhas;
  };
  const QStringList analitico = imprime(false);
  QStringList totais;
  for (const QString& l : analitico)
    if (l.startsWith("Total Pecuarista")) totais << l;
  EXPECT_EQ(totais, porPecuarista);
  const QStringList sintetico = imprime(true);
  for (const QString& linha : porAssessor) EXPECT_TRUE(sintetico.contains(linha)) << linha.toStdString();
}

// Shares of both signs whose exact sum is a tie: one advisor's orders of
// opposite gross values (flag 1), or of a rural-tax value of the other sign
// larger than the gross (flag 0). The analytic totals over the rows and the
// synthetic line and grand total over the server's SUM print the same exact
// figure.
TEST_F(SomasDeCotas, SharesOfBothSignsPrintTheSameFigureInBothLayouts) {
  const struct Caso {
    int flag;
    double bruto[2], funrural[2];  // of the advisor's two orders
    const char* total;
  } casos[] = {
      {1, {1000000.25, -1000173}, {0, 0}, "-3,46"},
      {1, {-1000000.25, 1000173}, {0, 0}, "3,46"},
      {1, {73450.25, -70000}, {0, 0}, "69,01"},
      {0, {1000000.25, -1000000}, {-250, 250}, "0,01"},
      {0, {150.25, 200}, {-200, -99.5}, "1,02"},
  };
  Parametros(1, 0, 0);
  QStringList esperadas;
  for (int k = 0; k < int(std::size(casos)); ++k) {
    const Caso& c = casos[k];
    const int assessor = 700 + k;
    Tipo t;
    t.id = 10 + k;
    t.tipo = "T";
    t.flag = c.flag;
    Entidade(assessor, 30 + k, QStringLiteral("ASSESSOR %1").arg(k));
    Assessor(assessor, t);
    for (int o = 0; o < 2; ++o) {
      const int ordem = 1 + 2 * k + o, pecuarista = 800 + 2 * k + o;
      Entidade(pecuarista, 40 + 2 * k + o, QStringLiteral("PECUARISTA %1").arg(2 * k + o));
      for (const int classificacao : {101, 102}) {
        Compra compra;
        compra.ordem = ordem;
        compra.assessor = assessor;
        compra.proprietario = pecuarista;
        compra.classificacao = classificacao;
        compra.quantidade = classificacao == 101 ? 3 : 14;
        compra.valorBruto = c.bruto[o];
        compra.valorFunrural = c.funrural[o];
        Adiciona(compra);
      }
    }
    esperadas << QStringLiteral("%1 - ASSESSOR %2 34 %3").arg(30 + k).arg(k).arg(QString::fromLatin1(c.total));
  }
  TF_RComissoesCompra* f = Abre();
  Datas(f, QDate(2026, 3, 1), QDate(2026, 3, 31));
  Digita(f->edEmpresa, "1");
  const auto imprime = [&](bool sintetico) {
    (sintetico ? f->RdgTipoSintetico : f->RdgTipoAnalitico)->setChecked(true);
    QTest::mouseClick(f->B_Imprime, Qt::LeftButton);
    QStringList linhas;
    for (const QString& l : pdf::Text(pdf(), {"-layout"}).split('\n')) linhas << l.simplified();
    return linhas;
  };
  const QStringList analitico = imprime(false), sintetico = imprime(true);
  QStringList porAssessor;
  for (const QString& l : analitico)
    if (l.startsWith("Total Assessor Pecuário")) porAssessor << l;
  QStringList linhas;
  for (const QString& l : sintetico)
    if (l.contains(" - ASSESSOR ")) linhas << l;
  QStringList analiticas;
  for (const QString& e : esperadas) analiticas << "Total Assessor Pecuário 34 " + e.section(' ', -1);
  EXPECT_EQ(porAssessor, analiticas);
  EXPECT_EQ(linhas, esperadas);
  // -3,455 + 3,455 + 69,005 + 0,005 + 1,015
  for (const QStringList& l : {analitico, sintetico}) EXPECT_TRUE(l.contains("TOTAL GERAL 170 70,03")) << l.join('\n').toStdString();
}

}  // namespace
