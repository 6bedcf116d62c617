// Menus hang on their widgets as properties, so a form finds the nearest one's
// shortcut by walking up from the focus.

#include "ui/PopupMenu.h"

#include "ui/Application.h"
#include "ui/Fonts.h"

#include <QCursor>
#include <QKeyEvent>

namespace ui {
namespace {
const char* const kMenuProperty = "ui_popupMenu";
const char* const kShortcut = "ui_shortcut";
const char* const kActs = "ui_shortcutActs";
const char* const kCaption = "ui_caption";

// The shortcut as the platform's menus show it: the Return key reads "Enter".
QString ShortcutText(const QKeySequence& k) {
  QStringList parts;
  for (int i = 0; i < k.count(); ++i) {
    QKeyCombination c = k[i];
    if (c.key() == Qt::Key_Return) c = QKeyCombination(c.keyboardModifiers(), Qt::Key_Enter);
    parts << QKeySequence(c).toString(QKeySequence::NativeText);
  }
  return parts.join(QStringLiteral(", "));
}
}  // namespace

PopupMenu::PopupMenu(QWidget* parent, const QString& name) : QMenu(parent) {
  setObjectName(name);
  setFont(FormFont());
}

PopupMenu::~PopupMenu() {
  for (const auto& w : attached_)
    if (w && w->property(kMenuProperty).value<QObject*>() == this) w->setProperty(kMenuProperty, QVariant());
}

QAction* PopupMenu::AddItem(const QString& name, const QString& caption, const QKeySequence& shortcut,
                            std::function<void()> onClick, bool shortcutActs) {
  // The shortcut is drawn in the menu's shortcut column but never registered
  // with Qt: the forms dispatch it themselves, nearest menu first.
  QString text = caption;
  if (!shortcut.isEmpty()) text += QLatin1Char('\t') + ShortcutText(shortcut);
  auto* a = addAction(text);
  a->setObjectName(name);
  a->setProperty(kShortcut, shortcut);
  a->setProperty(kActs, shortcutActs);
  a->setProperty(kCaption, caption);
  if (onClick)
    connect(a, &QAction::triggered, this,
            [this, f = std::move(onClick)] { Application::Instance().Guard(this, [&] { f(); }); });
  return a;
}

QAction* PopupMenu::AddSeparator(const QString& name) {
  auto* a = addSeparator();
  a->setObjectName(name);
  return a;
}

QAction* PopupMenu::Item(const QString& name) const {
  for (auto* a : actions())
    if (a->objectName() == name) return a;
  return nullptr;
}

QString PopupMenu::ItemCaption(const QString& name) const {
  auto* a = Item(name);
  return a ? a->property(kCaption).toString() : QString();
}

void PopupMenu::AttachTo(QWidget* w) {
  w->setProperty(kMenuProperty, QVariant::fromValue(static_cast<QObject*>(this)));
  attached_.append(w);
  w->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(w, &QWidget::customContextMenuRequested, this, [this] { popup(QCursor::pos()); });
}

PopupMenu* PopupMenu::Of(const QWidget* w) {
  return w ? qobject_cast<PopupMenu*>(w->property(kMenuProperty).value<QObject*>()) : nullptr;
}

QKeySequence PopupMenu::KeyOf(const QKeyEvent* e) {
  int key = e->key();
  if (key == Qt::Key_Enter) key = Qt::Key_Return;
  const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
  return QKeySequence(QKeyCombination(mods, Qt::Key(key)));
}

bool PopupMenu::IsShortCut(const QKeyEvent* e) {
  const QKeySequence k = KeyOf(e);
  for (auto* a : actions()) {
    if (a->isSeparator() || !a->property(kActs).toBool()) continue;
    if (a->property(kShortcut).value<QKeySequence>() != k) continue;
    if (!a->isEnabled() || !a->isVisible()) continue;
    a->trigger();
    return true;
  }
  return false;
}

}  // namespace ui
