// The three lookup dialogs are built by one construction; each keeps the
// frame of its own: size, toolbar, search panel, menus and the tab chain.

#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal2.h"
#include "forms/C_PesquisaGlobal5.h"

#include <QLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct Frame {
  std::function<ui::Form*()> make;
  const char* name;
  QSize size;
  const char* toolBar;
  QStringList bar;  // toolbar widgets in order
  int panelHeight;
  bool wideButtons;  // OK and Cancela 76 pixels wide
  const char* searchItem;  // caption of Pesquisar1
  const char* boxItem;     // name and caption of PopupMenu2's item
  const char* boxCaption;
  const char* boxMenuOn;  // what PopupMenu2 is attached to
  QStringList tabs;       // the tab chain, from its first widget
};

QStringList Names(QWidget* bar) {
  QStringList l;
  for (int i = 0; i < bar->layout()->count(); ++i)
    if (QWidget* w = bar->layout()->itemAt(i)->widget()) l << w->objectName();
  return l;
}

TEST(LookupFrames, EachDialogKeepsItsOwnFrame) {
  const Frame frames[] = {
      {[] { return new TF_PesquisaGlobal; }, "F_PesquisaGlobal", {426, 336}, "ToolBar1",
       {"B_OK", "B_Cancela", "ToolButton1", "B_Tabela"}, 62, true, "&Pesquisar", "Pesquisar2", "&Localizar", "Panel1",
       {"Word_Search", "RadioButton1", "RadioButton2", "RadioButton3", "DBGrid1"}},
      {[] { return new TF_PesquisaGlobal2; }, "F_PesquisaGlobal2", {705, 440}, "ToolBar1",
       {"B_OK", "B_Cancela", "ToolButton1", "B_Tabela"}, 51, true, "&Pesquisar", "Localizar1", "&Localizar", "Panel1",
       {"ComboBox1", "ComboBox2", "Word_Search", "RadioMinuscula", "RadioMaiuscula", "RadioIdentico", "DBGrid1"}},
      {[] { return new TF_PesquisaGlobal5; }, "F_PesquisaGlobal5", {540, 438}, "ToolBar2",
       {"B_OK", "B_Cancela", "ToolButton2", "Panel2", "B_Localiza", "B_Tabela"}, 54, false, "&Localizar", "Localizar1",
       "Localizar", "Word_Search",
       {"ComboBox1", "ComboBox2", "Word_Search", "RadioMaiuscula", "RadioMinuscula", "RadioIdentico", "DBGrid1"}},
  };
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.name);
    std::unique_ptr<ui::Form> form(f.make());
    EXPECT_EQ(form->objectName(), f.name);
    EXPECT_EQ(form->windowTitle(), "Pesquisa ");
    EXPECT_EQ(form->size(), f.size);
    QWidget* bar = form->findChild<QWidget*>(f.toolBar);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Names(bar), f.bar);
    EXPECT_TRUE(form->findChild<QWidget*>("B_Tabela")->isHidden());
    EXPECT_EQ(form->findChild<QWidget*>("Panel1")->maximumHeight(), f.panelHeight);
    EXPECT_EQ(form->findChild<QWidget*>("B_OK")->maximumWidth() == 76, f.wideButtons);
    auto* grid = form->findChild<ui::PopupMenu*>("PopupMenu1");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->ItemCaption("Pesquisar1"), f.searchItem);
    EXPECT_EQ(ui::PopupMenu::Of(form->findChild<QWidget*>("DBGrid1")), grid);
    auto* box = form->findChild<ui::PopupMenu*>("PopupMenu2");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->ItemCaption(f.boxItem), f.boxCaption);
    EXPECT_EQ(ui::PopupMenu::Of(form->findChild<QWidget*>(f.boxMenuOn)), box);
    QStringList tabs{f.tabs.first()};
    for (QWidget* w = form->findChild<QWidget*>(f.tabs.first()); tabs.size() < f.tabs.size();) {
      w = w->nextInFocusChain();
      if (w->focusPolicy() & Qt::TabFocus) tabs << w->objectName();
    }
    EXPECT_EQ(tabs, f.tabs);
  }
}

}  // namespace
