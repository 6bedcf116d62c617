// The printed report read back from its PDF with pdftotext.

#include "tests/commission/FormFixture.h"
#include "tests/support/Pdf.h"

#include <QRegularExpression>

using namespace comissoes_teste;

namespace {

class RelatorioPdf : public FormDb {
 public:
  // Company 1, March 2026, per-head values (male 12.00, female 11.00 live):
  //   10/03 advisor 9: owner 20 BOI 10 heads 120,00 and VACA 3 heads 33,00;
  //                    owner 21 BOI 1000 heads 12.000,00
  //   12/03 advisor 9: owner 20 BOI 2 heads 24,00
  // Totals: 10/03 1.013 heads 12.153,00; 12/03 2 heads 24,00; all 1.015 heads 12.177,00.
  void SetUp() override {
    FormDb::SetUp();
    AssessorPorCabeca();
    Entidade(601, 21, "PECUARISTA B");
    Compra a;
    Adiciona(a);
    Compra vaca = a;
    vaca.classificacao = 102;
    vaca.quantidade = 3;
    Adiciona(vaca);
    Compra b;
    b.ordem = 2;
    b.proprietario = 601;
    b.quantidade = 1000;
    Adiciona(b);
    Compra c;
    c.ordem = 3;
    c.quantidade = 2;
    c.data = "2026-03-12";
    Adiciona(c);
  }

  QString Imprime(bool sintetico, const QString& empresa = "1") {
    TF_RComissoesCompra* f = Abre();
    Datas(f, QDate(2026, 3, 1), QDate(2026, 3, 31));
    Digita(f->edEmpresa, empresa);
    (sintetico ? f->RdgTipoSintetico : f->RdgTipoAnalitico)->setChecked(true);
    QTest::mouseClick(f->B_Imprime, Qt::LeftButton);
    EXPECT_EQ(impressoes, 1);
    return pdf::Text(pdf(), {"-layout"});
  }
  // The line that holds every given text.
  static QString Linha(const QString& texto, const QString& inicio) {
    for (const QString& l : texto.split('\n'))
      if (l.simplified().contains(inicio)) return l.simplified();
    return {};
  }
};

TEST_F(RelatorioPdf, AnalyticGroupsTotalsAndFooter) {
  const QString t = Imprime(false);
  ASSERT_FALSE(t.isEmpty());
  EXPECT_TRUE(t.contains("Comissões Sobre Compra Matéria - Prima"));
  EXPECT_EQ(Linha(t, "Empresa:"), "Empresa: FRIGORIFICO UM");
  EXPECT_EQ(Linha(t, "Período Abate:"), "Período Abate: 01/03/2026 a 31/03/2026");
  EXPECT_EQ(Linha(t, "Linha de Produção:"), "Linha de Produção: ABATE BOVINOS");
  EXPECT_EQ(t.count("Data Abate:"), 2);
  EXPECT_TRUE(t.contains("Data Abate: 10/03/2026"));
  EXPECT_TRUE(t.contains("Data Abate: 12/03/2026"));
  EXPECT_EQ(t.count("Assessor Pecuário: 9 - ASSESSOR NOVE"), 2);
  EXPECT_EQ(t.count("Pecuarista: 20 - PECUARISTA A"), 2);
  EXPECT_EQ(t.count("Pecuarista: 21 - PECUARISTA B"), 1);
  EXPECT_EQ(Linha(t, "VACA"), "VACA 3 33,00");
  EXPECT_EQ(Linha(t, "12.000,00"), "BOI 1.000 12.000,00");

  // Footers in order: owner, owner, advisor, date, then the second date.
  QStringList totais;
  for (const QString& l : t.split('\n'))
    if (l.contains("Total") || l.contains("TOTAL GERAL")) totais << l.simplified();
  EXPECT_EQ(totais, QStringList({"Total Pecuarista 13 153,00", "Total Pecuarista 1.000 12.000,00",
                                 "Total Assessor Pecuário 1.013 12.153,00", "Total Data 1.013 12.153,00",
                                 "Total Pecuarista 2 24,00", "Total Assessor Pecuário 2 24,00",
                                 "Total Data 2 24,00", "TOTAL GERAL 1.015 12.177,00"}));

  EXPECT_TRUE(t.contains("Quorvane Software"));
  EXPECT_TRUE(t.contains("Usuário: ZOVEK"));
  EXPECT_TRUE(QRegularExpression("Emissão: \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d").match(Linha(t, "Emissão:")).hasMatch());
  EXPECT_TRUE(Linha(t, "Pag.:").endsWith("Pag.: 1"));
  EXPECT_FALSE(t.contains("< Todas >"));
}

// A percentage type with an unknown rural-tax flag: 5 heads and no value on the 12th.
TEST_F(RelatorioPdf, ARowWithoutValueAddsHeadsButNoValue) {
  Tipo semValor;
  semValor.id = 2;
  semValor.flag = 4;
  Entidade(502, 8, "ASSESSOR OITO");
  Assessor(502, semValor);
  Parametros(1, 0, 0);
  Compra d;
  d.ordem = 4;
  d.assessor = 502;
  d.quantidade = 5;
  d.data = "2026-03-12";
  Adiciona(d);
  const QString t = Imprime(false);
  EXPECT_EQ(Linha(t, "8 - ASSESSOR OITO"), "Assessor Pecuário: 8 - ASSESSOR OITO");
  EXPECT_EQ(Linha(t, "BOI 5"), "BOI 5");  // an empty value cell
  EXPECT_TRUE(t.simplified().contains("Total Assessor Pecuário 5 0,00"));
  EXPECT_TRUE(t.simplified().contains("Total Data 7 24,00"));
  EXPECT_EQ(Linha(t, "TOTAL GERAL"), "TOTAL GERAL 1.020 12.177,00");
}

TEST_F(RelatorioPdf, SyntheticOneLinePerAdvisor) {
  const QString t = Imprime(true, "0");
  ASSERT_FALSE(t.isEmpty());
  EXPECT_TRUE(t.contains("Relações de Compras por Assessor Pecuário"));
  EXPECT_EQ(Linha(t, "Empresa:"), "Empresa: < Todas >");
  EXPECT_EQ(Linha(t, "Linha de Produção:"), "Linha de Produção:");
  EXPECT_EQ(Linha(t, "9 - ASSESSOR NOVE"), "9 - ASSESSOR NOVE 1.015 12.177,00");
  EXPECT_EQ(Linha(t, "TOTAL GERAL"), "TOTAL GERAL 1.015 12.177,00");
  EXPECT_TRUE(t.contains("Quorvane Software"));
  EXPECT_TRUE(t.contains("Usuário: ZOVEK"));
}

}  // namespace

// Two advisors of one name (codes 5 and 25) and two owners of one name
// (codes 41 and 42) on one day: each prints as one group with its whole
// total, in the order of name and then code, however the names interleave.
class GruposDoDia : public FormDb {};

TEST_F(GruposDoDia, SameNamedAdvisorsAndOwnersPrintOneGroupEach) {
  const struct Linha {
    int ordem, assessor, pecuarista, cabecas;
  } linhas[] = {
      {1, 501, 801, 10}, {2, 502, 803, 20}, {3, 501, 802, 30}, {4, 501, 801, 40},
      {5, 502, 806, 50}, {6, 501, 805, 60}, {7, 502, 803, 70}, {8, 501, 802, 80},
  };
  const struct Nome {
    int id, codigo;
    const char* nome;
  } entidades[] = {
      {501, 5, "JOSE MARTINS SOUZA"},  {502, 25, "JOSE MARTINS SOUZA"}, {801, 41, "BOA VISTA - ANA"},
      {802, 42, "BOA VISTA - ANA"},    {803, 43, "ESTRELA - BETO"},     {805, 45, "ESTRELA - CARLA"},
      {806, 46, "AURORA - DANI"},
  };
  Tipo t;
  t.metodo = "V";
  for (const Nome& e : entidades) Entidade(e.id, e.codigo, QString::fromLatin1(e.nome));
  Assessor(501, t);
  Insert("zovek_pec.assessor_pecuario", {{"id_entidade", 502}, {"id_tipo_comissao", 1}});
  for (const Linha& l : linhas) {
    Compra c;
    c.ordem = l.ordem;
    c.assessor = l.assessor;
    c.proprietario = l.pecuarista;
    c.quantidade = l.cabecas;
    Adiciona(c);
  }
  TF_RComissoesCompra* f = Abre();
  Datas(f, QDate(2026, 3, 1), QDate(2026, 3, 31));
  Digita(f->edEmpresa, "1");
  const auto imprime = [&](bool sintetico) {
    (sintetico ? f->RdgTipoSintetico : f->RdgTipoAnalitico)->setChecked(true);
    QTest::mouseClick(f->B_Imprime, Qt::LeftButton);
    QStringList grupos;
    static const QRegularExpression valor(QStringLiteral(" [-\\d.]+,\\d\\d$"));
    for (QString l : pdf::Text(pdf(), {"-layout"}).split('\n')) {
      l = l.simplified();
      if (l.startsWith("Assessor Pecuário:") || l.startsWith("Pecuarista:") || l.startsWith("Total ") ||
          l.contains(" - JOSE "))
        grupos << l.remove(valor);
    }
    return grupos;
  };
  EXPECT_EQ(imprime(false), (QStringList{
                                "Assessor Pecuário: 5 - JOSE MARTINS SOUZA",
                                "Pecuarista: 41 - BOA VISTA - ANA", "Total Pecuarista 50",
                                "Pecuarista: 42 - BOA VISTA - ANA", "Total Pecuarista 110",
                                "Pecuarista: 45 - ESTRELA - CARLA", "Total Pecuarista 60",
                                "Total Assessor Pecuário 220",
                                "Assessor Pecuário: 25 - JOSE MARTINS SOUZA",
                                "Pecuarista: 46 - AURORA - DANI", "Total Pecuarista 50",
                                "Pecuarista: 43 - ESTRELA - BETO", "Total Pecuarista 90",
                                "Total Assessor Pecuário 140",
                                "Total Data 360",
                            }));
  EXPECT_EQ(imprime(true), (QStringList{"25 - JOSE MARTINS SOUZA 140", "5 - JOSE MARTINS SOUZA 220"}));
}
