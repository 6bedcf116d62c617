#include "forms/C_Print_Form5.h"
#include "forms/U_Preview.h"

#include "report/Viewer.h"
#include "ui/Messages.h"

#include <QPrinter>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Forty numbered lines a page, five pages.
std::unique_ptr<report::Report> FivePages() {
  auto r = std::make_unique<report::Report>();
  r->Page().SetMargins(10, 10, 10, 10);
  r->AddBand(report::BandType::PageHeader, 10).AddLabel("t", QString::fromUtf8("Relação"), {0, 0, 100, 6}, {"Arial", 14, true});
  r->AddBand(report::BandType::Detail, 6.5).AddField("n", "N", {0, 0, 30, 5}, {"Arial", 9});
  r->AddBand(report::BandType::PageFooter, 5).AddSystemVariable("p", report::SystemVariable::PageNumber, {170, 0, 20, 4});
  auto t = std::make_shared<report::TableSource>(QStringList{"N"});
  for (int i = 1; i <= 200; ++i) t->AddRow({i});
  r->SetDataSource(t);
  return r;
}

struct PreviewForm : ::testing::Test {
  std::unique_ptr<report::Report> rel = FivePages();
  TF_Preview* f = nullptr;
  std::vector<QString> failures;
  void SetUp() override {
    ui::Application::Instance().SetOnException([this](QObject*, std::exception_ptr e) {
      failures.push_back(ui::ExceptionMessage(e));
    });
  }
  void TearDown() override {
    ui::Application::Instance().SetOnException({});
    report::Report::SetPrintDialogHook({});
  }
  // Runs steps while the window is shown modally, then closes it.
  void Run(std::function<void()> steps) {
    f = ui::CreateForm<TF_Preview>();
    bool ran = false;
    QTimer::singleShot(0, [&] {
      EXPECT_TRUE(QTest::qWaitFor([&] { return f->Executed(); }, 5000));
      QTest::qWaitForWindowActive(f);
      steps();
      ran = true;
      if (f->isVisible()) f->Close();
    });
    f->Execute(*rel);
    EXPECT_TRUE(ran);
    delete f;
  }
  void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(f->NumEdit1, Qt::Key(key), mods);
  }
  report::Viewer& V() { return *f->ppViewer1; }
  int Bottom() { return V().VerticalRange() - V().VisibleHeight(); }
};

}  // namespace

TEST_F(PreviewForm, PagesAppearWithoutUserAction) {
  Run([&] {
    EXPECT_EQ(V().PageCount(), 5);
    EXPECT_EQ(V().AbsolutePageNo(), 1);
    EXPECT_TRUE(f->NumEdit1->hasFocus());
    EXPECT_EQ(f->L_Status->text(), QString::fromUtf8("Página 1 de 5"));
    EXPECT_EQ(f->AdrockComboBox1->currentText(), QString::fromUtf8("Largura da Página"));
    EXPECT_EQ(V().Zoom(), report::ZoomSetting::PageWidth);
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Visualização"));
  });
  EXPECT_TRUE(failures.empty());
}

TEST_F(PreviewForm, PageBoxEnterGoesToTheTypedPage) {
  Run([&] {
    f->NumEdit1->selectAll();
    QTest::keyClicks(f->NumEdit1, "3");
    Key(Qt::Key_Return);
    EXPECT_EQ(V().AbsolutePageNo(), 3);
    EXPECT_EQ(f->NumEdit1->Value(), 3);
    EXPECT_EQ(f->L_Status->text(), QString::fromUtf8("Página 3 de 5"));
    SCOPED_TRACE("the buttons");
    f->SpeedButton6->Click();
    EXPECT_EQ(V().AbsolutePageNo(), 5);
    EXPECT_EQ(f->NumEdit1->Value(), 5);
    f->SpeedButton4->Click();
    EXPECT_EQ(V().AbsolutePageNo(), 4);
    f->SpeedButton3->Click();
    f->SpeedButton5->Click();
    EXPECT_EQ(V().AbsolutePageNo(), 2);
  });
}

TEST_F(PreviewForm, PageUpAndDownAtTheEnds) {
  Run([&] {
    ASSERT_GT(Bottom(), 0);
    // Page Up at the top of the first page: its bottom.
    Key(Qt::Key_PageUp);
    EXPECT_EQ(V().AbsolutePageNo(), 1);
    EXPECT_EQ(V().VerticalPosition(), Bottom());
    // Page Down at the bottom: next page, at its top.
    Key(Qt::Key_PageDown);
    EXPECT_EQ(V().AbsolutePageNo(), 2);
    EXPECT_EQ(V().VerticalPosition(), 0);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(V().VerticalPosition(), qMin(Bottom(), 10 * V().VerticalIncrement()));
    // Page Down at the bottom of the last page keeps the page and scrolls back to the top.
    Key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(V().AbsolutePageNo(), 5);
    Key(Qt::Key_End);
    EXPECT_EQ(V().VerticalPosition(), Bottom());
    Key(Qt::Key_PageDown);
    EXPECT_EQ(V().AbsolutePageNo(), 5);
    EXPECT_EQ(V().VerticalPosition(), 0);
    Key(Qt::Key_Down);
    EXPECT_EQ(V().VerticalPosition(), V().VerticalIncrement());
    Key(Qt::Key_Up);
    EXPECT_EQ(V().VerticalPosition(), 0);
  });
}

TEST_F(PreviewForm, CtrlHomeGoesFirstCtrlShiftHomeOnlyScrolls) {
  Run([&] {
    V().LastPage();
    V().SetVerticalPosition(Bottom());
    Key(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(V().AbsolutePageNo(), 5);
    EXPECT_EQ(V().VerticalPosition(), 0);
    Key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(V().AbsolutePageNo(), 1);
  });
}

TEST_F(PreviewForm, ZoomEntries) {
  Run([&] {
    auto choose = [&](const QString& entry) {
      f->AdrockComboBox1->setCurrentText(entry);
      return V().PixelsPerMm();
    };
    const double normal = choose("Tamanho Normal");
    EXPECT_EQ(V().Zoom(), report::ZoomSetting::Percentage);
    choose("50%");
    EXPECT_EQ(V().ZoomPercentage(), 50);
    EXPECT_DOUBLE_EQ(choose("100%"), normal);
    EXPECT_NEAR(choose("150%"), 1.5 * normal, 1e-9);
    EXPECT_NEAR(choose("10%"), 0.1 * normal, 1e-9);
    choose(QString::fromUtf8("Página Inteira"));
    EXPECT_EQ(V().Zoom(), report::ZoomSetting::WholePage);
    choose(QString::fromUtf8("Largura da Página"));
    EXPECT_EQ(V().Zoom(), report::ZoomSetting::PageWidth);
    EXPECT_TRUE(f->NumEdit1->hasFocus());  // the focus goes back to the page box
  });
}

TEST_F(PreviewForm, CtrlPPrintsAndEscCloses) {
  int printed = 0;
  report::Report::SetPrintDialogHook([&](QPrinter&) {
    ++printed;
    return false;  // cancelled in the dialog
  });
  Run([&] {
    QTest::keyClick(f->NumEdit1, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printed, 1);
    f->B_Imprime->Click();
    EXPECT_EQ(printed, 2);
    QTest::keyClick(f->NumEdit1, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
  });
}
