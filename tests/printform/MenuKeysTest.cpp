// Key names in menus read the same in every interface language: the form's
// own menus and the edits' standard context menus.

#include "datamodule/U_Datamodule_Library.h"

#include "ui/PopupMenu.h"
#include "ui/QtTranslations.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The shortcut column of every entry that has one.
std::string Keys(const QMenu& m) {
  QStringList out;
  for (const QAction* a : m.actions())
    if (a->text().contains(QLatin1Char('\t'))) out << a->text().section(QLatin1Char('\t'), 1);
  return out.join(", ").toStdString();
}

}  // namespace

TEST(MenuKeys, SpelledOneWayInEveryLanguage) {
  for (const int language : {1, 2, 3}) {
    SCOPED_TRACE(language);
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(language);
    ui::PopupMenu menu(nullptr, "PopupMenu1");
    menu.AddItem("Imprime1", "Imprime", QKeySequence(Qt::CTRL | Qt::Key_P), [] {});
    menu.AddItem("Irparapgina1", "Ir", QKeySequence(Qt::CTRL | Qt::Key_G), [] {});
    menu.AddItem("Apaga1", "Apaga", QKeySequence(Qt::Key_Delete), [] {});
    menu.AddItem("Pagina1", "Página", QKeySequence(Qt::SHIFT | Qt::Key_PageDown), [] {});
    menu.AddItem("Sair1", "Sair", QKeySequence(Qt::Key_Escape), [] {});
    EXPECT_EQ(Keys(menu), "Ctrl+P, Ctrl+G, Del, Shift+PgDown, Esc");

    QLineEdit edit;
    edit.setText("15/08/2026");
    edit.selectAll();
    const std::unique_ptr<QMenu> standard(edit.createStandardContextMenu());
    EXPECT_EQ(Keys(*standard), "Ctrl+Z, Ctrl+Y, Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+A");
  }
  DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(1);
}
