// The screen viewer over a generated report: navigation, status and zoom.

#include "tests/report/Fixtures.h"
#include "report/Viewer.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace report;

namespace {

struct ViewerFixture : ::testing::Test {
  Report r;
  Viewer v;
  void SetUp() override {
    fixtures::CommissionLayout(r);
    auto t = fixtures::CommissionRows();
    const QDateTime d(QDate(2026, 3, 4), QTime(0, 0));
    for (int i = 0; i < 300; ++i) t->AddRow({d, "12 - CAIO", QString("P%1").arg(i / 4), "BOI", qint64(1), 1.0});
    r.SetDataSource(t);
    v.resize(800, 600);
    v.show();
    v.SetReport(&r);
    r.PrintToDevices(v);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !v.Generating(); }, 20000));
  }
};

}  // namespace

TEST_F(ViewerFixture, NavigatesWithinThePages) {
  const int n = v.PageCount();
  ASSERT_GT(n, 2);
  QSignalSpy pages(&v, &Viewer::PageChanged);
  EXPECT_EQ(v.AbsolutePageNo(), 1);
  v.PriorPage();
  EXPECT_EQ(v.AbsolutePageNo(), 1);
  EXPECT_EQ(pages.count(), 0);
  v.NextPage();
  EXPECT_EQ(v.AbsolutePageNo(), 2);
  v.LastPage();
  EXPECT_EQ(v.AbsolutePageNo(), n);
  v.NextPage();
  EXPECT_EQ(v.AbsolutePageNo(), n);
  v.GotoPage(n + 10);
  EXPECT_EQ(v.AbsolutePageNo(), n);
  v.GotoPage(0);
  EXPECT_EQ(v.AbsolutePageNo(), 1);
  v.FirstPage();
  ASSERT_EQ(pages.count(), 3);
  EXPECT_EQ(pages.at(0).at(0).toInt(), 2);
  EXPECT_EQ(pages.at(1).at(0).toInt(), n);
  EXPECT_EQ(pages.at(2).at(0).toInt(), 1);
}

TEST_F(ViewerFixture, StatusFollowsThePage) {
  QSignalSpy status(&v, &Viewer::StatusChanged);
  v.SetStatusFormat("Página %1 de %2");
  v.NextPage();
  EXPECT_EQ(v.Status(), QString("Página 2 de %1").arg(v.PageCount()));
  EXPECT_EQ(status.last().at(0).toString(), v.Status());
}

TEST_F(ViewerFixture, ZoomSettingsAndScrollBox) {
  v.SetZoomSetting(ZoomSetting::PageWidth);
  const double width = v.PixelsPerMm();
  EXPECT_NEAR(width * 210 + 2 * v.DeadSpace(), v.VisibleWidth(), 2);
  EXPECT_GT(v.VerticalRange(), v.VisibleHeight());  // a tall page at page width scrolls
  v.SetZoomSetting(ZoomSetting::WholePage);
  EXPECT_LE(v.PixelsPerMm() * 297 + 2 * v.DeadSpace(), v.VisibleHeight() + 1);
  EXPECT_EQ(v.VerticalRange() - v.VisibleHeight(), 0);
  v.SetZoomPercentage(100);
  EXPECT_EQ(v.Zoom(), ZoomSetting::Percentage);
  EXPECT_NEAR(v.PixelsPerMm(), v.logicalDpiX() / 25.4, 1e-9);
  v.SetZoomPercentage(150);
  EXPECT_NEAR(v.PixelsPerMm(), 1.5 * v.logicalDpiX() / 25.4, 1e-9);
  EXPECT_GT(v.HorizontalRange(), v.VisibleWidth());
  v.SetVerticalPosition(1 << 20);
  EXPECT_EQ(v.VerticalPosition(), v.VerticalRange() - v.VisibleHeight());
  v.SetVerticalPosition(-5);
  EXPECT_EQ(v.VerticalPosition(), 0);
  EXPECT_GT(v.VerticalIncrement(), 0);
  // A page paints without trouble at any zoom.
  v.repaint();
}
