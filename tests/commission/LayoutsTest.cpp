// The two layouts drawn: a text longer than its box stays in its box, so it
// never runs over the column beside it.

#include "reports/LayoutsComissoes.h"

#include "report/Report.h"

#include <QHash>
#include <QImage>
#include <QPainter>

#include <cstdlib>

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

// Wider than any text box of the layouts, the header's whole lines too.
const QString kLargo = QString(80, QChar('W'));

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

// The production line's name in either header takes the room of its line,
// and one longer than that room is cut after its last whole glyph: its ink is
// that of a shorter name drawn whole, never half a letter.
TEST(Layouts, TheProductionLineTakesItsLineAndIsCutAtAWholeGlyph) {
  const QString nome = QString::fromUtf8("ABATE BOVINOS \u2014 Unidade Regi\u00e3o Norte \u2014 ");
  struct Caso {
    const char* nome;
    QString texto;
    bool cabe;  // the whole name fits the line's room
  };
  QString longo = nome;
  while (longo.size() < 120) longo += QString::fromUtf8("\u00c7\u00c3\u00d5\u00c9\u00cd");
  std::vector<Caso> casos = {
      {"twice the design box, within the line",
       nome + QString::fromUtf8("Linha de Abate de Bovinos \u00c7\u00c3\u00d5\u00c9\u00cdC"), true}};
  // Each moved on by a narrow letter or two, so that the room's end falls
  // inside a letter in some.
  for (int extra = 0; extra < 4; ++extra) casos.push_back({"longer than the line", QString(extra, QChar('I')) + longo, false});
  for (const bool sintetico : {false, true}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(sintetico ? "synthetic, " : "analytic, ") + c.nome + ", " + std::to_string(c.texto.size()));
      // The strip of the page that the name's line takes, the name drawn in
      // its box, or whole (its label grown to it, as no box cuts it).
      auto desenha = [&](const QString& texto, QRectF* caixa, bool inteiro) {
        report::Report r;
        const layouts_comissoes::Itens itens = Monta(r, sintetico);
        itens.linha.SetText(texto);
        if (inteiro) itens.linha.SetAutoSize(true);
        r.SetDataSource(Linha(itens.colunas, {{"DATA", QDateTime(QDate(2026, 8, 9), QTime(0, 0))},
                                              {"ASSESSOR_PECUARIO", "24 - ANA"},
                                              {"PECUARISTA", "1 - JOAO"},
                                              {"DESCRICAO", "BOI"},
                                              {"QUANTIDADE", qint64(1)},
                                              {"VALOR", 1.0},
                                              {"P_EMPRESA", "E"},
                                              {"P_PERIODO", "P"}}));
        const auto doc = r.Generate();
        if (caixa) *caixa = Caixa(*doc, texto);
        const QImage img = Desenha(*doc);
        return img.copy(QRect(0, int((r.Page().marginTop + 30.5) * kPxPerMm), img.width(), int(4.5 * kPxPerMm)));
      };
      QRectF caixa;
      const QImage visto = desenha(c.texto, &caixa, false);
      ASSERT_FALSE(caixa.isNull());
      EXPECT_NEAR(caixa.right(), 6.35 + 197.3, 0.05) << "the box ends where the line does";
      // The longest start of the name that, drawn whole, leaves the same ink
      // but for the faint antialiased edge of a neighbouring letter, which a
      // cut between two letters may keep: a letter cut through differs in
      // its dark strokes.
      auto mesmaTinta = [](const QImage& a, const QImage& b) {
        for (int y = 0; y < a.height(); ++y)
          for (int x = 0; x < a.width(); ++x)
            if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 48) return false;
        return true;
      };
      int igual = -1;
      for (int n = int(c.texto.size()); n > 0 && igual < 0; --n)
        if (mesmaTinta(desenha(c.texto.left(n), nullptr, true), visto)) igual = n;
      if (c.cabe) {
        EXPECT_EQ(igual, c.texto.size()) << "drawn whole";
      } else {
        if (igual <= 0) {
          ADD_FAILURE() << "cut inside a glyph";
          continue;
        }
        EXPECT_LT(igual, c.texto.size());
        // The room is used: the ink ends less than a wide letter short of the line's end.
        int direita = 0;
        for (int y = 0; y < visto.height(); ++y)
          for (int x = direita; x < visto.width(); ++x)
            if (qGray(visto.pixel(x, y)) < 128) direita = x;
        EXPECT_GT(direita / kPxPerMm, 6.35 + 197.3 - 3.5);
        EXPECT_LE(direita / kPxPerMm, 6.35 + 197.3);
      }
    }
  }
}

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
