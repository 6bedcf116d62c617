// The compact pages against pages kept as element lists: the same elements,
// the same PDF; and the viewer's status while a long report generates.

#include "tests/report/Fixtures.h"
#include "report/Viewer.h"
#include "tests/support/Pdf.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <QTest>

#include <gtest/gtest.h>

using namespace report;

namespace {

// The commission layout over many rows, with what a compact page must keep
// apart: a picture, a shaded bar, rules, a memo that runs over pages, page
// numbers of both kinds, and an item whose font a hook changes halfway.
std::shared_ptr<TableSource> Linhas() {
  auto t = fixtures::CommissionRows();
  for (int i = 0; i < 700; ++i) {
    const QDateTime d(QDate(2026, 4, 1 + i / 90), QTime(0, 0));
    t->AddRow({d, QString("%1 - ASSESSOR").arg(20 + i / 45), QString("%1 - DONO").arg(i / 7),
               i % 3 ? "BOI" : "VACA", qint64(i % 17), i % 11 ? QVariant(i * 1.25) : QVariant()});
  }
  return t;
}

void Monta(Report& r, std::shared_ptr<TableSource> dados) {
  fixtures::CommissionLayout(r);
  QImage logo(40, 20, QImage::Format_RGB32);
  logo.fill(Qt::darkGreen);
  Band& ph = *r.FindBand(BandType::PageHeader);
  ph.AddImage("logo", {1, 1, 30, 12}).SetPicture(logo).SetStretch(true);
  ph.AddLine("rule", {0, 18, 197, 0.5});
  ph.AddSystemVariable("nm", SystemVariable::PageNofM, {150, 1, 40, 4});
  ph.AddSystemVariable("cnt", SystemVariable::PageCount, {150, 6, 40, 4});
  r.FindGroup("gData")->Header().AddShape("bar", {0, 0, 197.6, 3.7}, QColor(192, 192, 192));
  Band& sum = *r.FindBand(BandType::Summary);
  QString longo;
  for (int i = 0; i < 400; ++i) longo += QString("linha %1 de uma nota longa\n").arg(i);
  sum.AddMemo("nota", QString(), {1, 6, 190, 4}).SetText(longo);
  auto n = std::make_shared<int>(0);
  FieldItem* pecuarista = ItemAs<FieldItem>(r.FindItem("fPec"));
  ASSERT_TRUE(pecuarista);
  pecuarista->OnPrint = [n, pecuarista](Item&, ItemPrint&) {
    Font f = pecuarista->GetFont();
    f.bold = ++*n > 60;
    pecuarista->SetFont(f);
  };
  r.SetDataSource(std::move(dados));
}

QString Texto(const QString& arquivo) { return pdf::Text(arquivo, {"-layout"}); }

bool Mesmo(const Element& a, const Element& b) {
  return a.kind == b.kind && a.box == b.box && a.text == b.text && a.font.name == b.font.name &&
         a.font.size == b.font.size && a.font.bold == b.font.bold && a.font.italic == b.font.italic &&
         a.font.color == b.font.color && a.align == b.align && a.wrap == b.wrap && a.weight == b.weight &&
         a.fill == b.fill && a.outline == b.outline && a.image == b.image &&
         a.keepAspect == b.keepAspect && a.center == b.center;
}

}  // namespace

TEST(PageStorage, CompactPagesHoldTheSameElementsAndPdfAsElementLists) {
  std::shared_ptr<const Document> docs[2];
  QTemporaryDir dir;
  const PageStorage modos[2] = {PageStorage::Elements, PageStorage::Compact};
  for (int m = 0; m < 2; ++m) {
    Report r;
    Monta(r, Linhas());
    r.SetPageStorage(modos[m]);
    docs[m] = r.Generate();
    EXPECT_EQ(docs[m]->pages.Storage(), modos[m]);
    Report::WritePdf(*docs[m], dir.filePath(QString("p%1.pdf").arg(m)));
  }
  ASSERT_GT(docs[0]->PageCount(), 20);
  ASSERT_EQ(docs[0]->PageCount(), docs[1]->PageCount());
  for (int p = 0; p < docs[0]->PageCount(); ++p) {
    const Page a = docs[0]->pages[size_t(p)], b = docs[1]->pages.at(size_t(p));
    ASSERT_EQ(a.elements.size(), b.elements.size()) << "page " << p + 1;
    for (size_t e = 0; e < a.elements.size(); ++e)
      ASSERT_TRUE(Mesmo(a.elements[e], b.elements[e]))
          << "page " << p + 1 << ", element " << e << ": " << a.elements[e].text.toStdString() << " / "
          << b.elements[e].text.toStdString();
    EXPECT_EQ(docs[0]->PageTexts(p), docs[1]->PageTexts(p));
  }
  // The families the devices check for a font before they write.
  EXPECT_EQ(docs[0]->pages.Families(), QStringList{"Arial"});
  EXPECT_EQ(docs[1]->pages.Families(), QStringList{"Arial"});
  // The page counts were filled in after the last page, in both forms.
  const QStringList primeira = docs[1]->PageTexts(0);
  const QString n = QString::number(docs[1]->PageCount());
  EXPECT_TRUE(primeira.contains("1 / " + n)) << primeira.join(" | ").toStdString();
  EXPECT_TRUE(primeira.contains(n));
  const QString pdf0 = Texto(dir.filePath("p0.pdf"));
  EXPECT_TRUE(pdf0.contains("TOTAL GERAL"));
  EXPECT_EQ(pdf0, Texto(dir.filePath("p1.pdf")));
}

// A source that can only be read front to back is copied, also for compact pages.
TEST(PageStorage, ForwardOnlySourceStillGenerates) {
  class SoParaFrente : public DataSource {
   public:
    explicit SoParaFrente(std::shared_ptr<TableSource> t) : t_(std::move(t)) {}
    void First() override { t_->First(); }
    bool Eof() const override { return t_->Eof(); }
    void Next() override { t_->Next(); }
    int ColumnCount() const override { return t_->ColumnCount(); }
    QString ColumnName(int i) const override { return t_->ColumnName(i); }
    QVariant Value(int i) const override { return t_->Value(i); }

   private:
    std::shared_ptr<TableSource> t_;
  };
  Report a, b;
  fixtures::CommissionLayout(a);
  fixtures::CommissionLayout(b);
  a.SetDataSource(fixtures::CommissionRows());
  b.SetDataSource(std::make_shared<SoParaFrente>(fixtures::CommissionRows()));
  const auto da = a.Generate(), db = b.Generate();
  ASSERT_EQ(da->PageCount(), db->PageCount());
  for (int p = 0; p < da->PageCount(); ++p) EXPECT_EQ(da->PageTexts(p), db->PageTexts(p));
  EXPECT_TRUE(db->PageTexts(0).contains("TOTAL GERAL"));
}

TEST(PageStorage, OutOfRangePage) {
  Report r;
  fixtures::CommissionLayout(r);
  r.SetDataSource(fixtures::CommissionRows());
  const auto d = r.Generate();
  EXPECT_THROW(d->pages.at(size_t(d->PageCount())), std::out_of_range);
  EXPECT_TRUE(d->PageTexts(d->PageCount()).isEmpty());
}

// While the pages are laid out the status says which page generation has
// reached, one page after the other; then the viewer's page status.
TEST(ViewerProgress, StatusFollowsTheGenerationPageByPage) {
  Report r;
  Monta(r, Linhas());
  Viewer v;
  v.SetStatusFormat("Página %1 de %2");
  v.SetProgressFormat("Gerando página %1");
  v.resize(600, 400);
  v.show();
  v.SetReport(&r);
  QStringList status;
  QObject::connect(&v, &Viewer::StatusChanged, [&](const QString& s) { status << s; });
  r.PrintToDevices(v);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !v.Generating(); }, 20000));
  const int n = v.PageCount();
  ASSERT_GT(n, 20);
  ASSERT_EQ(status.size(), n + 1);
  for (int i = 0; i < n; ++i) EXPECT_EQ(status[i], QString("Gerando página %1").arg(i + 1));
  EXPECT_EQ(status.back(), QString("Página 1 de %1").arg(n));
  EXPECT_EQ(v.Status(), status.back());
}

TEST(ViewerProgress, AFailedGenerationLeavesNoProgressStanding) {
  Report r;
  fixtures::CommissionLayout(r);
  r.FindBand(BandType::Detail)->AddField("bad", "NO_SUCH_COLUMN", {1, 0, 10, 3});
  r.SetDataSource(fixtures::CommissionRows());
  Viewer v;
  v.SetReport(&r);
  QSignalSpy spy(&v, &Viewer::StatusChanged);
  EXPECT_THROW(r.PrintToDevices(v), std::runtime_error);
  EXPECT_EQ(v.PageCount(), 0);
  EXPECT_TRUE(v.Status().isEmpty());
}
