// Pagination of the banded engine: group breaks and sums, band heights, page
// footers, keep-together, stretching memos, hooks and empty data.

#include "tests/report/Fixtures.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace report;

namespace {

// Every text element of a page with its box, for position checks. Copies:
// a page is decoded from its storage for each look and gone after it.
std::vector<Element> Texts(const Document& d, int page, const QString& text) {
  std::vector<Element> out;
  for (const auto& e : d.pages[page].elements)
    if (e.kind == Element::Text && e.text == text) out.push_back(e);
  return out;
}

double LineHeightForTest(const Font& f) {
  Report r;
  auto& det = r.AddBand(BandType::Detail, 0);
  det.AddMemo("m", "", {0, 0, 100, 0}, f).SetText("a\nb");
  auto t = std::make_shared<TableSource>(QStringList{"X"});
  t->AddRow({1});
  r.SetDataSource(t);
  auto doc = r.Generate();
  return doc->pages[0].elements[0].box.height() / 2;
}

int PageOf(const Document& d, const QString& text) {
  for (int i = 0; i < d.PageCount(); ++i)
    if (!Texts(d, i, text).empty()) return i;
  return -1;
}

}  // namespace

TEST(ReportEngine, GroupsBreakAndSumsResetPerGroup) {
  Report r;
  fixtures::CommissionLayout(r);
  r.SetDataSource(fixtures::CommissionRows());
  auto doc = r.Generate();
  ASSERT_EQ(doc->PageCount(), 1);
  const QStringList expected = {
      "Comissões",
      "Data Abate:", "02/03/2026", "10 - ANA", "1 - JOAO",
      "BOI", "10", "1.234,50",
      "VACA", "5",  // empty value prints nothing and is not summed
      "Total Pecuarista", "15", "1.234,50",
      "2 - PEDRO", "BOI", "1", "100,00",
      "Total Pecuarista", "1", "100,00",  // footer of a single-row group
      "Total Assessor", "1.334,50",
      "11 - BIA", "3 - RUI", "BOI", "2", "20,25",
      "Total Pecuarista", "2", "20,25",
      "Total Assessor", "20,25",
      "Total Data", "1.354,75",
      // The date breaks: advisor and owner break with it although they did not change.
      "Data Abate:", "03/03/2026", "11 - BIA", "3 - RUI", "BOI", "3", "-5,00",
      "Total Pecuarista", "3", "-5,00",
      "Total Assessor", "-5,00",
      "Total Data", "-5,00",
      "TOTAL GERAL", "21", "1.349,75",
      "Pag.:", "1"};
  EXPECT_EQ(doc->PageTexts(0), expected);
}

TEST(ReportEngine, BandsFollowEachOtherAtTheirHeights) {
  Report r;
  fixtures::CommissionLayout(r);
  r.SetDataSource(fixtures::CommissionRows());
  auto doc = r.Generate();
  // Header 20 mm from the 6.35 mm margin, then date header 4.2, advisor 4.8, owner 4.0.
  auto date = Texts(*doc, 0, "02/03/2026");
  ASSERT_EQ(date.size(), 1u);
  EXPECT_NEAR(date[0].box.top(), 6.35 + 20 + 0.3, 1e-6);
  EXPECT_NEAR(date[0].box.left(), 6.35 + 18.8, 1e-6);
  auto boi = Texts(*doc, 0, "1.234,50");
  ASSERT_FALSE(boi.empty());
  EXPECT_NEAR(boi[0].box.top(), 6.35 + 20 + 4.2 + 4.8 + 4.0 + 0.3, 1e-6);
  EXPECT_EQ(boi[0].align, Align::Right);
  // The page footer sits on the bottom margin.
  auto pag = Texts(*doc, 0, "Pag.:");
  ASSERT_EQ(pag.size(), 1u);
  EXPECT_NEAR(pag[0].box.top(), 297 - 12.192 - 4.2 + 0.3, 1e-6);
}

TEST(ReportEngine, PaginatesWithoutOverlappingThePageFooter) {
  Report r;
  fixtures::CommissionLayout(r);
  auto t = std::make_shared<TableSource>(
      QStringList{"DATA", "ASSESSOR_PECUARIO", "PECUARISTA", "DESCRICAO", "QUANTIDADE", "VALOR"});
  const QDateTime d(QDate(2026, 3, 2), QTime(0, 0));
  for (int i = 0; i < 400; ++i)
    t->AddRow({d.addDays(i / 50), QString("A%1").arg(i / 10), QString("P%1").arg(i / 3), "BOI", qint64(1), 1.0});
  r.SetDataSource(t);
  auto doc = r.Generate();
  ASSERT_GT(doc->PageCount(), 3);
  const double footerTop = 297 - 12.192 - 4.2;
  for (int p = 0; p < doc->PageCount(); ++p) {
    bool numbered = false;
    for (const auto& e : doc->pages[p].elements) {
      if (e.box.top() >= footerTop - 1e-6) {
        numbered = numbered || e.text == QString::number(p + 1);
        continue;
      }
      EXPECT_LE(e.box.top() + 3.2, footerTop + 1e-6) << "page " << p + 1 << " " << e.text.toStdString();
    }
    EXPECT_TRUE(numbered) << "page " << p + 1;
    EXPECT_EQ(Texts(*doc, p, "Comissões").size(), 1u) << "page header on page " << p + 1;
  }
  // Grand total of every row, on the last page.
  EXPECT_EQ(Texts(*doc, doc->PageCount() - 1, "TOTAL GERAL").size(), 1u);
  EXPECT_EQ(Texts(*doc, doc->PageCount() - 1, "400").size(), 1u);
}

TEST(ReportEngine, KeepTogetherMovesAGroupToTheNextPage) {
  auto build = [](bool keep) {
    auto r = std::make_unique<Report>();
    r->Page().SetMargins(10, 10, 10, 10);
    r->AddBand(BandType::PageFooter, 5).AddSystemVariable("pg", SystemVariable::PageNumber, {0, 0, 10, 4});
    auto& g = r->AddGroup("g", "K");
    g.SetKeepTogether(keep);
    g.Header(10).AddField("h", "K", {0, 0, 50, 4});
    g.Footer(10).AddLabel("f", "end", {0, 0, 50, 4});
    r->AddBand(BandType::Detail, 10).AddField("d", "V", {0, 0, 50, 4});
    auto t = std::make_shared<TableSource>(QStringList{"K", "V"});
    // Group A fills most of the page (272 mm of body): 10 + 20*10 + 10 = 220 mm.
    for (int i = 0; i < 20; ++i) t->AddRow({"A", QString("a%1").arg(i)});
    // Group B needs 10 + 5*10 + 10 = 70 mm: it fits on a fresh page only.
    for (int i = 0; i < 5; ++i) t->AddRow({"B", QString("b%1").arg(i)});
    r->SetDataSource(t);
    return r;
  };
  auto loose = build(false)->Generate();
  ASSERT_EQ(loose->PageCount(), 2);
  EXPECT_EQ(PageOf(*loose, "B"), 0);  // header starts on page 1 and the rows run over
  auto kept = build(true)->Generate();
  ASSERT_EQ(kept->PageCount(), 2);
  EXPECT_EQ(PageOf(*kept, "B"), 1);
  EXPECT_EQ(PageOf(*kept, "b0"), 1);
  EXPECT_EQ(PageOf(*kept, "b4"), 1);
  EXPECT_EQ(Texts(*kept, 0, "end").size(), 1u);
  EXPECT_EQ(Texts(*kept, 1, "end").size(), 1u);
}

TEST(ReportEngine, StretchingMemoGrowsItsBand) {
  Report r;
  r.Page().SetMargins(10, 10, 10, 10);
  auto& det = r.AddBand(BandType::Detail, 4);
  det.AddField("code", "C", {0, 0, 10, 4});
  det.AddMemo("memo", "M", {20, 0, 40, 4}, {"Arial", 8});
  auto t = std::make_shared<TableSource>(QStringList{"C", "M"});
  QString longText;
  for (int i = 0; i < 60; ++i) longText += QString("palavra%1 ").arg(i);
  t->AddRow({"1", longText});
  t->AddRow({"2", "curto"});
  r.SetDataSource(t);
  auto doc = r.Generate();
  ASSERT_EQ(doc->PageCount(), 1);
  const Page page0 = doc->pages[0];  // decoded once; memo points into it
  const Element* memo = nullptr;
  for (const auto& e : page0.elements)
    if (e.wrap && e.text.startsWith("palavra0")) memo = &e;
  ASSERT_NE(memo, nullptr);
  const QStringList lines = memo->text.split('\n');
  EXPECT_GT(lines.size(), 5);
  // Words are kept whole and none is lost.
  EXPECT_EQ(lines.join(' ').split(' ', Qt::SkipEmptyParts).size(), 60);
  for (const QString& l : lines) EXPECT_FALSE(l.startsWith(' '));
  auto second = Texts(*doc, 0, "2");
  ASSERT_EQ(second.size(), 1u);
  EXPECT_GE(second[0].box.top(), memo->box.bottom() - 1e-6);
  EXPECT_NEAR(second[0].box.top(), 10 + memo->box.height(), 1e-6);
}

TEST(ReportEngine, HooksChangeTextsAndVisibility) {
  Report r;
  auto& det = r.AddBand(BandType::Detail, 5);
  det.AddField("v", "V", {0, 0, 20, 4});
  det.AddLabel("hidden", "never", {30, 0, 20, 4}).SetVisible(false);
  LabelItem& user = det.AddLabel("user", "NomeUsuario", {60, 0, 20, 4});
  auto& sum = r.AddBand(BandType::Summary, 5);
  sum.AddLabel("s", "summary", {0, 0, 20, 4});
  sum.BeforePrint = [](Band& b) { b.SetVisible(false); };
  int calls = 0;
  det.FindItem("v")->OnPrint = [&](Item&, ItemPrint& out) {
    ++calls;
    if (out.text == "skip") out.visible = false;
    out.text = out.text.toUpper();
  };
  r.BeforePrint = [&user](Report&) { user.SetText("Usuário: SCOTT"); };
  auto t = std::make_shared<TableSource>(QStringList{"V"});
  t->AddRow({"a"});
  t->AddRow({"skip"});
  r.SetDataSource(t);
  auto doc = r.Generate();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(doc->PageTexts(0), (QStringList{"A", "Usuário: SCOTT", "Usuário: SCOTT"}));
}

// Each kind has the setters of its kind alone.
template <class T>
concept TakesPicture = requires(T& t) { t.SetPicture(QImage()); };
template <class T>
concept TakesText = requires(T& t) { t.SetText(QString()); };
template <class T>
concept TakesResetGroup = requires(T& t) { t.SetResetGroup(QString()); };
template <class T>
concept TakesFont = requires(T& t) { t.SetFont(Font()); };
static_assert(TakesPicture<ImageItem> && !TakesPicture<LineItem> && !TakesPicture<LabelItem>);
static_assert(TakesText<LabelItem> && TakesText<MemoItem> && !TakesText<FieldItem> && !TakesText<SumItem>);
static_assert(TakesResetGroup<SumItem> && !TakesResetGroup<FieldItem> && !TakesResetGroup<LabelItem>);
static_assert(TakesFont<FieldItem> && !TakesFont<LineItem> && !TakesFont<ShapeItem> && !TakesFont<ImageItem>);

TEST(ReportEngine, ItemsAreFoundAsTheirKindAndColumnsListedOnce) {
  Report r;
  auto& g = r.AddGroup("g", "K");
  g.Header(4).AddField("k", "K", {0, 0, 20, 4});
  auto& det = r.AddBand(BandType::Detail, 4);
  LabelItem& label = det.AddLabel("l", "x", {0, 0, 20, 4});
  det.AddField("v", "v", {20, 0, 20, 4});
  det.AddMemo("m", "NOTE", {40, 0, 20, 4});
  g.Footer(4).AddSum("s", "V", {0, 0, 20, 4}).SetResetGroup("g");
  r.AddBand(BandType::PageHeader, 4).AddField("h", "TITLE", {0, 0, 20, 4});
  EXPECT_EQ(ItemAs<LabelItem>(r.FindItem("L")), &label);
  EXPECT_EQ(ItemAs<FieldItem>(r.FindItem("l")), nullptr);
  EXPECT_EQ(ItemAs<LabelItem>(r.FindItem("none")), nullptr);
  EXPECT_EQ(r.Columns(), (QStringList{"K", "TITLE", "v", "NOTE"}));
}

TEST(ReportEngine, UnknownColumnRaisesWithItsName) {
  Report r;
  r.AddBand(BandType::Detail, 5).AddField("x", "NOPE", {0, 0, 10, 4});
  auto t = std::make_shared<TableSource>(QStringList{"V"});
  t->AddRow({"a"});
  r.SetDataSource(t);
  try {
    r.Generate();
    FAIL() << "no failure";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("NOPE"), std::string::npos);
  }
}

TEST(ReportEngine, EmptyDataStillPrintsOnePageWithZeroTotals) {
  Report r;
  fixtures::CommissionLayout(r);
  r.SetDataSource(std::make_shared<TableSource>(
      QStringList{"DATA", "ASSESSOR_PECUARIO", "PECUARISTA", "DESCRICAO", "QUANTIDADE", "VALOR"}));
  auto doc = r.Generate();
  ASSERT_EQ(doc->PageCount(), 1);
  EXPECT_EQ(doc->PageTexts(0), (QStringList{"Comissões", "TOTAL GERAL", "0", "0,00", "Pag.:", "1"}));
}

TEST(ReportEngine, ShapesAndImagesLieUnderTheTexts) {
  Report r;
  auto& det = r.AddBand(BandType::Detail, 5);
  det.AddField("v", "V", {1, 0, 20, 4});
  det.AddShape("bar", {0, 0, 100, 4}, Qt::lightGray);
  QImage logo(10, 10, QImage::Format_RGB32);
  logo.fill(Qt::red);
  det.AddImage("logo", {50, 0, 10, 4}).SetPicture(logo).SetStretch(true);
  auto t = std::make_shared<TableSource>(QStringList{"V"});
  t->AddRow({"x"});
  r.SetDataSource(t);
  auto doc = r.Generate();
  const auto& els = doc->pages[0].elements;
  ASSERT_EQ(els.size(), 3u);
  EXPECT_EQ(els[0].kind, Element::Rect);
  EXPECT_EQ(els[1].kind, Element::Picture);
  EXPECT_EQ(els[2].kind, Element::Text);
}

TEST(ReportEngine, MemoLongerThanAPageRunsOnToTheNextPages) {
  Report r;
  r.Page().SetMargins(10, 10, 10, 10);
  r.AddBand(BandType::PageHeader, 20).AddField("empresa", "EMPRESA", {0, 0, 80, 5});
  r.AddBand(BandType::PageFooter, 5).AddSystemVariable("pg", SystemVariable::PageNumber, {0, 0, 10, 4});
  auto& det = r.AddBand(BandType::Detail, 4);
  det.AddField("code", "C", {0, 0, 10, 4});
  det.AddMemo("memo", "M", {20, 0, 80, 4}, {"Arial", 8});
  auto t = std::make_shared<TableSource>(QStringList{"EMPRESA", "C", "M"});
  QString huge;
  for (int i = 0; i < 2000; ++i) huge += QString("w%1 ").arg(i);
  t->AddRow({"FRIGORIFICO", "1", huge});
  t->AddRow({"FRIGORIFICO", "segunda", "fim"});
  r.SetDataSource(t);
  auto doc = r.Generate();
  ASSERT_GE(doc->PageCount(), 2);
  const double footerTop = 297 - 10 - 5;
  QStringList words;
  for (int p = 0; p < doc->PageCount(); ++p) {
    // The page header's field reads the row, on the first page too.
    EXPECT_EQ(Texts(*doc, p, "FRIGORIFICO").size(), 1u) << "page " << p + 1;
    for (const auto& e : doc->pages[p].elements) {
      if (!e.wrap) continue;
      EXPECT_LE(e.box.top() + e.text.count('\n') * LineHeightForTest(e.font), footerTop + 1e-6);
      words << e.text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    }
  }
  ASSERT_EQ(words.size(), 2001);  // nothing lost at the page breaks, then the next row's memo
  EXPECT_EQ(words.first(), "w0");
  EXPECT_EQ(words[1999], "w1999");
  EXPECT_EQ(words.last(), "fim");
  EXPECT_EQ(PageOf(*doc, "segunda"), doc->PageCount() - 1);
}
