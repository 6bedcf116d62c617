// The analytic rows written to a spreadsheet as the export does: the
// computed columns keep their decimals, whatever the first row holds.

#include "tests/commission/FormFixture.h"

#include "tests/support/Xlsx.h"

using namespace comissoes_teste;

namespace {

class Planilha : public FormDb {};

TEST_F(Planilha, ComputedValuesKeepTheirDecimalsWhenTheFirstRowIsWhole) {
  // Per head: 10 male heads at 12 make a whole 120, then 3 female heads at 11.50 make 34.5.
  Tipo t;
  t.metodo = "V";
  t.femeaVivo = 11.5;
  Assessor(500, t);
  Adiciona({});
  Compra vaca;
  vaca.ordem = 2;
  vaca.data = "2026-03-11";
  vaca.classificacao = 102;
  vaca.quantidade = 3;
  Adiciona(vaca);

  TF_RComissoesCompra* f = Abre();
  Datas(f, QDate(2026, 3, 1), QDate(2026, 3, 31));
  Digita(f->edEmpresa, "1");
  QTest::mouseClick(f->B_Imprime, Qt::LeftButton);
  ASSERT_EQ(impressoes, 1);
  f->Q_Relatorio.Open();  // the print closed it; its filter stays
  ASSERT_EQ(f->Q_Relatorio.RecordCount(), 2);
  for (const char* coluna : {"QUANTIDADE", "VALOR", "VALOR_TOTAL", "QUENTIDADE_TOTAL"})
    EXPECT_EQ(f->Q_Relatorio.FieldByName(coluna).DataType(), db::FieldType::Float) << coluna;

  const QString file = dir.filePath("relatorio.xlsx");
  f->exportar_excel2(f->Q_Relatorio, file);
  const QString xml = xlsx::Part(file, "xl/worksheets/sheet1.xml");
  EXPECT_EQ(xlsx::Text(file, xml, "C1").toUpper(), "VALOR");
  EXPECT_TRUE(xlsx::CellXml(xml, "C2").contains("<v>120</v>")) << xlsx::CellXml(xml, "C2").toStdString();
  EXPECT_TRUE(xlsx::CellXml(xml, "C3").contains("<v>34.5</v>")) << xlsx::CellXml(xml, "C3").toStdString();
}

}  // namespace
