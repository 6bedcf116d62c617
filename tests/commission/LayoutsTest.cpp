// The two layouts drawn: a text longer than its box stays in its box, so it
// never runs over the column beside it.

#include "reports/LayoutsComissoes.h"

#include "report/Report.h"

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
  const char* item;  // what the long text fills
  bool sintetico;
};
void PrintTo(const Caso& c, std::ostream* os) { *os << (c.sintetico ? "synthetic " : "analytic ") << c.item; }

}  // namespace

class TextoLongo : public ::testing::TestWithParam<Caso> {};

// The layout over one row whose `item` holds `text` (the others short texts).
std::shared_ptr<const report::Document> Gera(const Caso& c, const QString& text) {
  const QString item = QString::fromLatin1(c.item);
  auto t = std::make_shared<report::TableSource>(
      QStringList{"DATA", "ASSESSOR_PECUARIO", "PECUARISTA", "DESCRICAO", "QUANTIDADE", "VALOR", "P_EMPRESA", "P_PERIODO"});
  auto valor = [&](const char* field, const QString& normal) { return item == field ? text : normal; };
  t->AddRow({QDateTime(QDate(2026, 8, 9), QTime(0, 0)), valor("ASSESSOR_PECUARIO", "24 - ANA"),
             valor("PECUARISTA", "1074 - JOAO"), valor("DESCRICAO", "BOI"), qint64(8000), 711.895, "EMPRESA",
             "01/08/2026 a 31/12/2026"});
  report::Report r;
  if (c.sintetico) layouts_comissoes::MontaReportSintetico(r);
  else layouts_comissoes::MontaRelatorio(r);
  if (item.startsWith("ppLabel")) r.FindItem(item)->SetText(text);
  r.SetDataSource(t);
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
  auto t = std::make_shared<report::TableSource>(
      QStringList{"DATA", "ASSESSOR_PECUARIO", "PECUARISTA", "DESCRICAO", "QUANTIDADE", "VALOR", "P_EMPRESA", "P_PERIODO"});
  t->AddRow({QDateTime(QDate(2026, 8, 9), QTime(0, 0)), "24 - ANA", "1 - JOAO", "BOI", qint64(1), 1.0, "E", "P"});
  const QString usuario = QString::fromUtf8("Usuário: ZOVEK_COMPRAS_PECUARIA");
  for (const bool sintetico : {false, true}) {
    SCOPED_TRACE(sintetico ? "synthetic" : "analytic");
    report::Report r;
    if (sintetico) layouts_comissoes::MontaReportSintetico(r);
    else layouts_comissoes::MontaRelatorio(r);
    r.FindItem(sintetico ? "ppLabel23" : "ppNomeUsuario")->SetText(usuario);
    r.SetDataSource(t);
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
