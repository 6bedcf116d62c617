// The platform widgets with real keys and clicks: menu shortcuts, speed
// buttons, date edits, the data grid and the lookup combo box.

#include "ui/Application.h"
#include "ui/DataGrid.h"
#include "ui/DateEdit.h"
#include "ui/Form.h"
#include "ui/LookupComboBox.h"
#include "ui/PopupMenu.h"
#include "ui/SpeedButton.h"

#include "tests/support/TestServer.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class MenuForm : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* v = new QVBoxLayout(&form);
    edit = new QLineEdit(&form);
    v->addWidget(edit);
    menu = new ui::PopupMenu(&form, "Menu");
    run = menu->AddItem("Run1", "&Run", QKeySequence(Qt::Key_F3), [this] { ++runs; });
    shown = menu->AddItem("Shown1", "Shown", QKeySequence(Qt::Key_F4), [this] { ++shownRuns; }, false);
    form.SetPopupMenu(menu);
    form.Show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    edit->setFocus();
  }
  ui::Form form;
  QLineEdit* edit = nullptr;
  ui::PopupMenu* menu = nullptr;
  QAction* run = nullptr;
  QAction* shown = nullptr;
  int runs = 0, shownRuns = 0;
};

TEST_F(MenuForm, ShortcutsActUnlessDisabledOrOnlyShown) {
  QTest::keyClick(edit, Qt::Key_F3);
  EXPECT_EQ(runs, 1);
  QTest::keyClick(edit, Qt::Key_F4);
  EXPECT_EQ(shownRuns, 0);
  run->setEnabled(false);
  QTest::keyClick(edit, Qt::Key_F3);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(menu->ItemCaption("Run1"), "&Run");
  EXPECT_TRUE(run->text().endsWith("F3"));
  // A menu item clicked with the mouse runs its handler.
  shown->trigger();
  EXPECT_EQ(shownRuns, 1);
}

TEST_F(MenuForm, TheReturnKeyShowsAsEnterAndStillActs) {
  int n = 0;
  QAction* ok = menu->AddItem("Ok1", "OK", QKeySequence(Qt::Key_Return), [&] { ++n; });
  EXPECT_EQ(ok->text(), "OK\tEnter");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(n, 1);
}

TEST_F(MenuForm, AFailingItemGoesToTheHandlerNotTheEventLoop) {
  QStringList seen;
  ui::Application::Instance().SetOnException([&](QObject*, std::exception_ptr e) { seen << ui::ExceptionMessage(e); });
  menu->AddItem("Boom1", "Boom", QKeySequence(Qt::Key_F5), [] { throw std::runtime_error("boom"); });
  QTest::keyClick(edit, Qt::Key_F5);
  ui::Application::Instance().SetOnException({});
  EXPECT_EQ(seen, QStringList{"boom"});
}

TEST(SpeedButton, ClickFromCodeRunsEvenWhenDisabledAndTheUsersClickDoesNot) {
  ui::SpeedButton b(nullptr, "B", "&Ok");
  int n = 0;
  b.OnClick = [&] { ++n; };
  b.setEnabled(false);
  b.Click();
  EXPECT_EQ(n, 1);
  b.show();
  QTest::mouseClick(&b, Qt::LeftButton);
  EXPECT_EQ(n, 1);
  b.setEnabled(true);
  QTest::mouseClick(&b, Qt::LeftButton);
  EXPECT_EQ(n, 2);
}

// Glyph above caption on a 26-pixel tool-bar button: the whole caption shows,
// descenders included.
TEST(SpeedButton, CaptionUnderTheGlyphIsNotCutOff) {
  ui::SpeedButton b(nullptr, "B", "&Imprime");
  b.SetGlyph(ui::StandardGlyph(ui::Glyph::Print));  // grey: only the caption is navy
  const QImage img = b.grab().toImage();
  int first = -1, last = -1;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c.blue() > c.red() + 60 && c.blue() > c.green() + 60) {
        if (first < 0) first = y;
        last = y;
      }
    }
  ASSERT_GE(first, 0);
  EXPECT_GE(last - first + 1, b.fontMetrics().ascent());
  EXPECT_LT(last, b.height());
}

TEST(DateEdit, EmptyStateAndShortDateFormat) {
  ui::DateEdit e(nullptr, "d");
  EXPECT_TRUE(e.IsEmpty());
  EXPECT_FALSE(e.Date().isValid());
  e.SetDate(QDate(2026, 3, 10));
  EXPECT_EQ(e.text(), "10/03/2026");
  EXPECT_EQ(e.Date(), QDate(2026, 3, 10));
  e.setText("31/02/2026");
  EXPECT_FALSE(e.IsEmpty());
  EXPECT_FALSE(e.Date().isValid());
  e.Clear();
  EXPECT_TRUE(e.IsEmpty());
}

TEST(DateEdit, ShowsAndReadsDatesWithTheLocalesSeparator) {
  const QLocale before;
  struct Case {
    QLocale locale;
    const char* shown;
  } cases[] = {
      {QLocale(QLocale::German, QLocale::Germany), "15.12.2026"},
      {QLocale(QLocale::Dutch, QLocale::Netherlands), "15-12-2026"},
      {QLocale(QLocale::Portuguese, QLocale::Brazil), "15/12/2026"},
      {QLocale(QLocale::Spanish, QLocale::Spain), "15/12/2026"},
  };
  for (const Case& c : cases) {
    QLocale::setDefault(c.locale);
    ui::DateEdit e(nullptr, "d");
    e.SetDate(QDate(2026, 12, 15));
    EXPECT_EQ(e.text(), c.shown);
    EXPECT_EQ(e.text(), ui::Application::Instance().ShortDateText(QDate(2026, 12, 15)));
    EXPECT_EQ(e.Date(), QDate(2026, 12, 15)) << c.shown;
    // Typed digits fill the mask around the locale's separators.
    e.Clear();
    e.setFocus();
    e.home(false);
    QTest::keyClicks(&e, "03082026");
    EXPECT_EQ(e.Date(), QDate(2026, 8, 3)) << c.shown << " typed: " << e.text().toStdString();
  }
  QLocale::setDefault(before);
}

TEST(DataGrid, ShortDatesTakeTheLocalesDateSeparator) {
  const QLocale before;
  struct Case {
    QLocale locale;
    const char* date;
    const char* dateTime;
  } cases[] = {
      {QLocale(QLocale::German, QLocale::Germany), "15.12.2026", "15.12.2026 08:30:05"},
      {QLocale(QLocale::Dutch, QLocale::Netherlands), "15-12-2026", "15-12-2026 08:30:05"},
      {QLocale(QLocale::Portuguese, QLocale::Brazil), "15/12/2026", "15/12/2026 08:30:05"},
  };
  const QDateTime day(QDate(2026, 12, 15), QTime(0, 0)), moment(QDate(2026, 12, 15), QTime(8, 30, 5));
  for (const Case& c : cases) {
    QLocale::setDefault(c.locale);
    EXPECT_EQ(ui::Application::Instance().ShortDateText(day.date()), c.date) << c.date;
    EXPECT_EQ(ui::QueryModel::DisplayText(day, db::FieldType::DateTime), c.date);
    EXPECT_EQ(ui::QueryModel::DisplayText(moment, db::FieldType::DateTime), c.dateTime);
  }
  QLocale::setDefault(before);
  EXPECT_EQ(ui::Application::Instance().ShortDateText(QDate()), "");
}

class GridDb : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Script(
        "CREATE TABLE zovek.linha_teste (id INTEGER, descricao TEXT, valor REAL);"
        "INSERT INTO zovek.linha_teste VALUES (11, 'ABATE', 1.5);"
        "INSERT INTO zovek.linha_teste VALUES (12, 'DESOSSA', NULL);"
        "INSERT INTO zovek.linha_teste VALUES (13, 'MIÚDOS', 2);");
    database.SetDatabaseName("Data_Base");
    database.SetDriverName("ORACLE");
    database.SetLoginPrompt(false);
    database.Params() = server.Params();
    q.SetDatabaseName("Data_Base");
    q.SetSQL({"SELECT id \"ID\", descricao \"DESCRICAO\", valor \"VALOR\" FROM zovek.linha_teste ORDER BY id"});
  }
  server::TestServer server;
  db::Database database;
  db::Query q;
};

TEST_F(GridDb, GridFollowsTheQueryAndIsReadOnly) {
  ui::DataGrid grid(nullptr, "g");
  grid.SetQuery(&q);
  EXPECT_EQ(grid.FieldCount(), 0);
  q.Open();
  ASSERT_EQ(grid.FieldCount(), 3);
  EXPECT_EQ(grid.model()->rowCount(), 3);
  EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), "DESCRICAO");
  EXPECT_EQ(grid.model()->headerData(0, Qt::Vertical).toString(), QString::fromUtf8("\u25B6"));
  EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
  q.Last();
  EXPECT_EQ(grid.currentIndex().row(), 2);
  EXPECT_EQ(grid.model()->headerData(2, Qt::Vertical).toString(), QString::fromUtf8("\u25B6"));
  EXPECT_EQ(grid.model()->headerData(0, Qt::Vertical).toString(), "");
  grid.setCurrentIndex(grid.model()->index(1, 1));
  EXPECT_EQ(q.RecNo(), 2);
  EXPECT_TRUE(grid.model()->index(1, 2).data().toString().isEmpty());  // null shows blank
  int clicked = -1;
  grid.OnTitleClick = [&](int c) { clicked = c; };
  grid.resize(400, 200);
  grid.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  auto* h = grid.horizontalHeader();
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(2) + h->sectionSize(2) / 2, h->height() / 2));
  EXPECT_EQ(clicked, 2);
  q.Close();
  EXPECT_EQ(grid.model()->rowCount(), 0);
  grid.SetQuery(nullptr);
}

TEST_F(GridDb, LookupComboFillsOnOpenAndKeepsKeys) {
  ui::LookupComboBox c(nullptr, "c");
  c.SetListSource(&q, "ID", "DESCRICAO");
  EXPECT_EQ(c.count(), 0);
  q.Open();
  EXPECT_EQ(c.count(), 3);
  EXPECT_TRUE(c.KeyValue().isNull());
  c.SetKeyValue(12);
  EXPECT_EQ(c.currentText(), "DESOSSA");
  EXPECT_EQ(c.KeyValue().toInt(), 12);
  c.SetKeyValue(99);
  EXPECT_TRUE(c.KeyValue().isNull());
  EXPECT_EQ(q.RecNo(), 1);  // filling does not move the query
  c.SetListSource(nullptr, {}, {});
}

}  // namespace
