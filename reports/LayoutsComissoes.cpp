// Positions in millimetres and the number formats of the printed report.

#include "reports/LayoutsComissoes.h"

#include "report/Report.h"

#include <QColor>

#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace layouts_comissoes {

using report::Align;
using report::Band;
using report::BandType;
using report::Box;
using report::Font;
using report::SystemVariable;

namespace {

const char* const kInteiro = "#,0;-#,0";
// The bands' width, the printable width of A4 portrait between the margins.
constexpr double kLarguraBanda = 197.3;
const char* const kMoeda = "#,0.00;-#,0.00";

Font arial(double size, bool bold = false) { return Font{"Arial", size, bold}; }

report::ImageItem& logotipo(Band& b, const QString& nome) {
  return b.AddImage(nome, {1.1, 0.5, 47.9, 16.1}).SetStretch(true).SetCenter(true).SetKeepAspect(false);
}

// The labels grow to their captions (the user's name among them); those
// named here keep to their boxes, as the fields do: the fixed-size column
// heading and the texts put in before printing over the header's values.
void rotulosCrescem(report::Report& r, std::initializer_list<const char*> fixos) {
  std::vector<Band*> bandas = {r.FindBand(BandType::PageHeader), r.FindBand(BandType::Detail),
                               r.FindBand(BandType::Summary), r.FindBand(BandType::PageFooter)};
  for (const auto& g : r.Groups()) bandas.insert(bandas.end(), {g->HeaderBand(), g->FooterBand()});
  for (Band* b : bandas) {
    if (!b) continue;
    for (const auto& item : b->Items()) {
      report::LabelItem* it = report::ItemAs<report::LabelItem>(item.get());
      if (!it) continue;
      bool fixo = false;
      for (const char* nome : fixos) fixo = fixo || it->Name() == QLatin1String(nome);
      it->SetAutoSize(!fixo);
    }
  }
}

// The analytic layout's summed columns and their display formats, in the
// order each footer names its sums: a new summed column is a row here and
// a sum in each footer's somasDoRodape.
struct ColunaSomada {
  const char* coluna;
  const char* formato;
};
const ColunaSomada kSomadas[] = {{"VALOR", kMoeda}, {"QUANTIDADE", kInteiro}};

struct Soma {
  const char* nome;
  Box caixa;
};

// One footer's sums, one per summed column in kSomadas' order, reset by
// `grupo` (empty: over the whole report).
void somasDoRodape(Band& b, std::initializer_list<Soma> somas, const Font& fonte, const QString& grupo = {}) {
  if (somas.size() != std::size(kSomadas)) throw std::logic_error("a footer needs one sum per summed column");
  const ColunaSomada* coluna = kSomadas;
  for (const Soma& s : somas) {
    report::SumItem& item = b.AddSum(s.nome, coluna->coluna, s.caixa, fonte).SetDisplayFormat(coluna->formato);
    if (!grupo.isEmpty()) item.SetResetGroup(grupo);
    ++coluna;
  }
}

}  // namespace

ItensAnalitico MontaRelatorio(report::Report& r) {
  r.Page().SetMargins(6.35, 6.35, 6.35, 12.192);
  r.Page().documentName = "Report";

  Band& cab = r.AddBand(BandType::PageHeader, 35.7);
  cab.AddLabel("ppLabel1", "Comissões Sobre Compra Matéria - Prima", {94.7, 11.4, 102.7, 5.8}, arial(14, true));
  report::ImageItem& imagem = logotipo(cab, "ppImage1");
  cab.AddLabel("ppLabel6", "Período Abate:", {8.5, 26.5, 21.4, 3.7}, arial(8, true));
  cab.AddLine("ppLine11", {0.0, 35.2, 197.6, 0.5});
  cab.AddField("ppDBText6", "P_PERIODO", {31.2, 26.7, 87.0, 3.7}, arial(8, true));
  cab.AddLabel("ppLabel5", "Empresa:", {16.1, 22.0, 13.8, 3.7}, arial(8, true));
  cab.AddField("ppDBText8", "P_EMPRESA", {31.8, 22.0, 93.4, 3.7}, arial(8, true));
  cab.AddLabel("ppLabel9", "Linha de Produção: ", {1.6, 31.0, 28.3, 3.2}, arial(8, true));
  // A line's name takes the room of its line, up to the band's right end.
  report::LabelItem& linha =
      cab.AddLabel("ppLabel14", "Linha Produção", {30.7, 31.0, kLarguraBanda - 30.7, 3.2}, arial(8, true));
  // Over the company and the line when every company is chosen.
  report::LabelItem& todas = cab.AddLabel("ppLabel28", "", {31.2, 22.0, 91.8, 3.7}, arial(8));
  report::LabelItem& todasLinha = cab.AddLabel("ppLabel29", "", {31.2, 31.0, 75.4, 3.2}, arial(8));
  cab.AddLine("ppLine5", {0.0, 18.3, 197.3, 0.3});

  report::Group& data = r.AddGroup("ppGroup5", "DATA");
  report::Group& assessor = r.AddGroup("ppGroup8", "ASSESSOR_PECUARIO");
  report::Group& pecuarista = r.AddGroup("ppGroup1", "PECUARISTA");

  Band& gData = data.Header(4.2);
  gData.AddShape("ppShape1", {0.0, 0.0, 197.6, 3.7}, QColor(192, 192, 192), false);
  gData.AddLabel("ppLabel7", "Data Abate:", {1.3, 0.3, 16.1, 3.7}, arial(8, true));
  gData.AddField("ppDBText2", "DATA", {18.8, 0.3, 17.2, 3.7}, arial(8, true)).SetDisplayFormat("dd/mm/yyyy");

  Band& gAssessor = assessor.Header(4.8);
  gAssessor.AddLabel("ppLabel8", "Assessor Pecuário:", {1.3, 0.3, 28.8, 3.7}, arial(8, true));
  gAssessor.AddField("ppDBText7", "ASSESSOR_PECUARIO", {31.8, 0.5, 150.0, 3.7}, arial(8, true));

  Band& gPecuarista = pecuarista.Header(9.3);
  gPecuarista.AddField("ppDBText1", "PECUARISTA", {19.3, 0.0, 162.2, 4.0}, arial(9));
  gPecuarista.AddLabel("ppLabel10", "Pecuarista:", {1.6, 0.0, 16.1, 3.7}, arial(8, true));
  gPecuarista.AddLabel("ppLabel11", "Espécie", {32.8, 5.6, 66.4, 2.9}, arial(7, true));
  gPecuarista.AddLabel("ppLabel12", "Qtde Cabeças", {138.4, 5.6, 16.4, 2.9}, arial(7, true), Align::Center);
  gPecuarista.AddLabel("ppLabel13", "Valor", {172.8, 5.6, 6.3, 2.9}, arial(7, true), Align::Center);
  gPecuarista.AddLine("ppLine8", {0.0, 8.7, 198.4, 0.5});

  Band& det = r.AddBand(BandType::Detail, 3.4);
  det.AddField("ppDBText4", "QUANTIDADE", {129.9, 0.3, 24.9, 3.2}, arial(7), Align::Right).SetDisplayFormat(kInteiro);
  det.AddField("ppDBText3", "DESCRICAO", {32.8, 0.3, 82.8, 3.2}, arial(7));
  det.AddField("ppDBText5", "VALOR", {157.7, 0.3, 21.4, 3.2}, arial(7), Align::Right).SetDisplayFormat(kMoeda);

  Band& rPecuarista = pecuarista.Footer(5.8);
  rPecuarista.AddLabel("ppTotalAgente", "Total Pecuarista", {103.5, 2.1, 20.4, 3.7}, arial(8));
  rPecuarista.AddLine("ppLine9", {158.0, 1.6, 21.2, 1.1});
  rPecuarista.AddLine("ppLine12", {133.6, 1.6, 21.2, 1.1});
  somasDoRodape(rPecuarista, {{"ppDBCalc1", {158.0, 2.1, 21.2, 3.2}}, {"ppDBCalc4", {133.6, 2.1, 21.2, 3.2}}}, arial(7),
                "ppGroup1");

  Band& rAssessor = assessor.Footer(4.8);
  rAssessor.AddLabel("ppLabel50", "Total Assessor Pecuário", {1.3, 0.5, 31.5, 3.7}, arial(8));
  rAssessor.AddLine("ppLine18", {0.0, 0.3, 197.6, 1.1});
  rAssessor.AddLine("ppLine20", {0.0, 4.0, 197.6, 0.8});
  somasDoRodape(rAssessor, {{"ppDBCalc15", {158.0, 0.5, 21.2, 3.2}}, {"ppDBCalc5", {133.6, 0.5, 21.2, 3.2}}}, arial(7),
                "ppGroup8");

  Band& rData = data.Footer(5.3);
  rData.AddLabel("ppLabel52", "Total Data", {1.3, 0.3, 12.7, 3.7}, arial(8));
  somasDoRodape(rData, {{"ppDBCalc17", {158.0, 0.3, 21.2, 3.2}}, {"ppDBCalc9", {133.6, 0.3, 21.2, 3.2}}}, arial(7),
                "ppGroup5");

  Band& sum = r.AddBand(BandType::Summary, 4.8);
  sum.AddLabel("ppLabel16", "TOTAL GERAL", {1.3, 0.5, 20.9, 4.0}, arial(9, true), Align::Center);
  sum.AddLine("ppLine3", {0.0, 0.0, 197.6, 1.1});
  sum.AddLine("ppLine6", {0.0, 4.5, 197.6, 1.1});
  somasDoRodape(sum, {{"ppDBCalc8", {157.4, 0.5, 21.7, 3.7}}, {"ppDBCalc10", {133.6, 0.5, 21.2, 3.4}}}, arial(8, true));

  Band& rod = r.AddBand(BandType::PageFooter, 4.2);
  rod.AddLabel("ppLabel2", "Quorvane Software", {0.0, 0.3, 37.8, 4.0}, Font{"Verdana", 9, false});
  rod.AddLine("ppLine1", {0.0, 0.0, 196.8, 1.1});
  rod.AddSystemVariable("ppSystemVariable2", SystemVariable::PrintDateTime, {129.9, 0.3, 27.3, 4.0}, arial(10))
      .SetDisplayFormat("dd/mm/yyyy hh:nn");
  rod.AddLabel("ppLabel3", "Emissão:", {114.6, 0.3, 14.6, 4.2}, arial(10));
  rod.AddLabel("ppLabel4", "Pag.:", {179.1, 0.3, 8.2, 4.2}, arial(10));
  rod.AddSystemVariable("ppSystemVariable3", SystemVariable::PageNumber, {188.6, 0.3, 8.2, 4.2}, arial(10), Align::Right)
      .SetShrinkToFit(true);  // 5 digits (a year of pages) fill more than the box
  report::LabelItem& usuario = rod.AddLabel("ppNomeUsuario", "NomeUsuario", {56.1, 0.3, 20.6, 4.0}, arial(9));
  rotulosCrescem(r, {"ppLabel11", "ppLabel14", "ppLabel28", "ppLabel29"});
  return {{imagem, usuario, linha, todas, r.Columns()}, todasLinha};
}

Itens MontaReportSintetico(report::Report& r) {
  r.Page().SetMargins(6.35, 6.35, 6.35, 6.35);
  r.Page().documentName = "Report";

  Band& cab = r.AddBand(BandType::PageHeader, 40.7);
  report::ImageItem& imagem = logotipo(cab, "ppImage2");
  cab.AddLabel("ppLabel15", "Relações de Compras por Assessor Pecuário", {84.4, 11.4, 111.9, 5.8}, arial(14, true));
  cab.AddLabel("ppLabel17", "Empresa:", {12.4, 22.0, 17.5, 3.4}, arial(8, true), Align::Right);
  cab.AddField("ppDBText9", "P_EMPRESA", {32.0, 22.0, 93.4, 3.7}, arial(8, true));
  cab.AddLabel("ppLabel18", "Período Abate:", {3.2, 26.5, 26.7, 3.4}, arial(8, true), Align::Right);
  cab.AddField("ppDBText10", "P_PERIODO", {31.2, 26.5, 87.0, 3.7}, arial(8, true));
  cab.AddLabel("ppLabel19", "Assessor Pecuário", {1.3, 36.5, 27.5, 3.4}, arial(8, true));
  cab.AddLabel("ppLabel20", "Qtde Cabeças", {128.3, 36.5, 18.8, 3.4}, arial(8, true));
  cab.AddLabel("ppLabel21", "Valor", {188.9, 36.5, 7.1, 3.4}, arial(8, true));
  report::LabelItem& todas = cab.AddLabel("ppLabel27", "", {31.2, 22.0, 94.5, 3.7}, arial(8));
  cab.AddLine("ppLine2", {0.0, 18.3, 197.3, 0.3});
  cab.AddLabel("ppLabel30", "Linha de Produção:", {0.8, 31.0, 29.1, 3.4}, arial(8, true), Align::Right);
  report::LabelItem& linha = cab.AddLabel("ppLabel31", "Label31", {31.2, 31.0, kLarguraBanda - 31.2, 3.2}, arial(8));
  cab.AddLine("ppLine7", {0.0, 36.0, 197.3, 0.3});
  cab.AddLine("ppLine10", {0.0, 40.5, 197.3, 0.3});

  // Header and detail have no height: each advisor prints as its footer line.
  report::Group& g = r.AddGroup("ppGroup3", "ASSESSOR_PECUARIO");
  g.SetKeepTogether(true);
  g.Header(0);
  r.AddBand(BandType::Detail, 0);
  Band& rod3 = g.Footer(3.4);
  rod3.AddField("ppDBText11", "ASSESSOR_PECUARIO", {1.3, 0.3, 110.1, 3.2}, arial(7));
  rod3.AddSum("ppDBCalc6", "QUANTIDADE", {131.5, 0.0, 15.6, 3.2}, arial(8))
      .SetDisplayFormat(kInteiro).SetResetGroup("ppGroup3");
  rod3.AddSum("ppDBCalc7", "VALOR", {174.4, 0.3, 21.7, 3.2}, arial(8)).SetDisplayFormat(kMoeda).SetResetGroup("ppGroup3");

  Band& sum = r.AddBand(BandType::Summary, 4.5);
  sum.AddLabel("ppLabel26", "TOTAL GERAL", {1.3, 0.3, 20.9, 4.0}, arial(9, true), Align::Center);
  sum.AddSum("ppDBCalc2", "VALOR", {174.4, 0.5, 21.7, 3.7}, arial(8, true)).SetDisplayFormat(kMoeda);
  sum.AddSum("ppDBCalc3", "QUANTIDADE", {125.4, 0.5, 21.7, 3.7}, arial(8, true)).SetDisplayFormat(kInteiro);
  sum.AddLine("ppLine13", {0.0, 0.0, 197.3, 0.3});
  sum.AddLine("ppLine14", {0.0, 4.2, 197.3, 0.3});

  Band& rod = r.AddBand(BandType::PageFooter, 5.6);
  rod.AddLabel("ppLabel22", "Quorvane Software", {0.0, 0.8, 32.5, 3.9}, Font{"Verdana", 9, false});
  report::LabelItem& usuario = rod.AddLabel("ppLabel23", "NomeUsuario", {51.3, 0.8, 20.6, 4.0}, arial(9));
  rod.AddLabel("ppLabel24", "Emissão:", {114.0, 0.8, 14.6, 4.2}, arial(10));
  rod.AddSystemVariable("ppSystemVariable1", SystemVariable::PrintDateTime, {129.4, 0.8, 27.3, 4.0}, arial(10))
      .SetDisplayFormat("dd/mm/yyyy hh:nn");
  rod.AddLabel("ppLabel25", "Pag.:", {179.1, 0.8, 8.2, 4.2}, arial(10));
  rod.AddSystemVariable("ppSystemVariable4", SystemVariable::PageNumber, {188.6, 0.8, 8.2, 4.2}, arial(10), Align::Right)
      .SetShrinkToFit(true);
  rod.AddLine("ppLine4", {0.0, 0.3, 197.3, 0.3});
  rotulosCrescem(r, {"ppLabel27", "ppLabel31"});
  return {imagem, usuario, linha, todas, r.Columns()};
}

}  // namespace layouts_comissoes
