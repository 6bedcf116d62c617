// The two layouts drawn: a text longer than its box stays in its box, so it
// never runs over the column beside it.

#include "reports/LayoutsComissoes.h"

#include "report/Report.h"

#include <QHash>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr double kPxPerMm = 10;

// Dark pixels in a rectangle given in millimetres from the paper's corner.
int Tinta(const QImage& img, const QRectF& mm) {
  int n = 0;
  const QRect px(QPoint(int(mm.left() * kPxPerMm), int(mm.top() * kPxPerMm)),
                 QPoint(int(mm.right() * kPxPerMm), int(mm.bottom() * kPxPerMm)));
  for (int y = qMax(0, px.top()); y <= qMin(img.height() - 1, px.bottom()); ++y)
    for (int x = qMax(0, px.left()); x <= qMin(img.width() - 1, px.right()); ++x)
      if (qGray(img.pixel(x, y)) < 128) ++n;
  return n;
}

QImage Desenha(const report::Document& doc) {
  QImage img(int(doc.setup.paperWidth * kPxPerMm), int(doc.setup.paperHeight * kPxPerMm), QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  doc.RenderPage(0, p, kPxPerMm);
  return img;
}

// Where a text was drawn on page 1.
QRectF Caixa(const report::Document& doc, const QString& text) {
  QRectF box;
  doc.pages.ForEach(0, [&](const report::Element& e) {
    if (e.kind == report::Element::Text && e.text == text && box.isNull()) box = e.box;
  });
  return box;
}

const QString kLargo = QString(60, QChar('W'));

struct Caso {
  const char* item;  // what the long text fills: a column, or the production line's label
  bool sintetico;
};
void PrintTo(const Caso& c, std::ostream* os) { *os << (c.sintetico ? "synthetic " : "analytic ") << c.item; }

}  // namespace

class TextoLongo : public ::testing::TestWithParam<Caso> {};

// One row over the columns the layout prints, each given by name.
std::shared_ptr<report::TableSource> Linha(const QStringList& colunas, const QHash<QString, QVariant>& valores) {
  auto t = std::make_shared<report::TableSource>(colunas);
  std::vector<QVariant> row;
  for (const QString& c : colunas) {
    EXPECT_TRUE(valores.contains(c)) << "no value for " << c.toStdString();
    row.push_back(valores.value(c));
  }
  t->AddRow(std::move(row));
  return t;
}

layouts_comissoes::Itens Monta(report::Report& r, bool sintetico) {
  return sintetico ? layouts_comissoes::MontaReportSintetico(r) : layouts_comissoes::MontaRelatorio(r);
}

// The layout over one row whose `item` holds `text` (the others short texts).
std::shared_ptr<const report::Document> Gera(const Caso& c, const QString& text) {
  const QString item = QString::fromLatin1(c.item);
  report::Report r;
  const layouts_comissoes::Itens itens = Monta(r, c.sintetico);
  auto valor = [&](const char* field, const QString& normal) { return item == field ? text : normal; };
  r.SetDataSource(Linha(itens.colunas, {{"DATA", QDateTime(QDate(2026, 8, 9), QTime(0, 0))},
                                        {"ASSESSOR_PECUARIO", valor("ASSESSOR_PECUARIO", "24 - ANA")},
                                        {"PECUARISTA", valor("PECUARISTA", "1074 - JOAO")},
                                        {"DESCRICAO", valor("DESCRICAO", "BOI")},
                                        {"QUANTIDADE", qint64(8000)},
                                        {"VALOR", 711.895},
                                        {"P_EMPRESA", "EMPRESA"},
                                        {"P_PERIODO", "01/08/2026 a 31/12/2026"}}));
  if (item.startsWith("ppLabel")) {
    EXPECT_EQ(itens.linha.Name(), item);
    itens.linha.SetText(text);
  }
  return r.Generate();
}

TEST_P(TextoLongo, StaysInItsBox) {
  const Caso c = GetParam();
  const auto doc = Gera(c, kLargo);
  const QRectF box = Caixa(*doc, kLargo);
  ASSERT_FALSE(box.isNull());
  const QImage img = Desenha(*doc);
  EXPECT_GT(Tinta(img, box), 0) << "the text is drawn";
  // Five millimetres right of the box, on the box's own line: nothing else
  // of the layouts lies there. (The rule under the synthetic layout's last
  // line runs just below it.)
  EXPECT_EQ(Tinta(img, QRectF(box.right() + 0.3, box.top() + 0.3, 5, box.height() - 0.9)), 0);
  // The head count beside it reads as it does beside a short text.
  const QRectF conta = Caixa(*doc, "8.000");
  ASSERT_FALSE(conta.isNull());
  const QImage curto = Desenha(*Gera(c, "W"));
  EXPECT_EQ(Tinta(img, conta), Tinta(curto, conta));
}

INSTANTIATE_TEST_SUITE_P(Layouts, TextoLongo,
                         ::testing::Values(Caso{"ASSESSOR_PECUARIO", true}, Caso{"ppLabel31", true},
                                           Caso{"ASSESSOR_PECUARIO", false}, Caso{"PECUARISTA", false},
                                           Caso{"DESCRICAO", false}, Caso{"ppLabel14", false}),
                         [](const auto& info) {
                           return std::string(info.param.sintetico ? "Sintetico_" : "Analitico_") + info.param.item;
                         });

// The captions grow to their text, as the layouts' labels do: "TOTAL GERAL"
// and the user's name read whole, whatever the fonts at hand measure.
TEST(Layouts, CaptionsAndTheUsersNameAreNotCut) {
  const QString usuario = QString::fromUtf8("Usuário: ZOVEK_COMPRAS_PECUARIA");
  for (const bool sintetico : {false, true}) {
    SCOPED_TRACE(sintetico ? "synthetic" : "analytic");
    report::Report r;
    const layouts_comissoes::Itens itens = Monta(r, sintetico);
    itens.usuario.SetText(usuario);
    r.SetDataSource(Linha(itens.colunas, {{"DATA", QDateTime(QDate(2026, 8, 9), QTime(0, 0))},
                                          {"ASSESSOR_PECUARIO", "24 - ANA"},
                                          {"PECUARISTA", "1 - JOAO"},
                                          {"DESCRICAO", "BOI"},
                                          {"QUANTIDADE", qint64(1)},
                                          {"VALOR", 1.0},
                                          {"P_EMPRESA", "E"},
                                          {"P_PERIODO", "P"}}));
    const auto doc = r.Generate();
    for (const QString& texto : {QStringLiteral("TOTAL GERAL"), usuario}) {
      bool visto = false;
      doc->pages.ForEach(0, [&](const report::Element& e) {
        if (e.text != texto) return;
        visto = true;
        EXPECT_FALSE(e.clip) << texto.toStdString();
      });
      EXPECT_TRUE(visto) << texto.toStdString();
    }
  }
}
