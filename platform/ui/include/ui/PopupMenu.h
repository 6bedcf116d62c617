#pragma once
// Context menu in the platform's manner: items with a caption, a shortcut
// shown beside it and a click handler (run through the guard). Attached to
// controls and forms; a form asks the menus of the focused control and its
// containers, nearest first, before its own, so a nearer Esc binding wins.

#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QPointer>

#include <functional>

#include "ui/Export.h"

class QKeyEvent;

namespace ui {

class UI_API PopupMenu : public QMenu {
  Q_OBJECT
 public:
  explicit PopupMenu(QWidget* parent = nullptr, const QString& name = {});
  ~PopupMenu() override;

  // shortcutActs false: the shortcut is only shown, the key is left to the controls.
  QAction* AddItem(const QString& name, const QString& caption, const QKeySequence& shortcut = {},
                   std::function<void()> onClick = {}, bool shortcutActs = true);
  QAction* AddSeparator(const QString& name);
  QAction* Item(const QString& name) const;
  QString ItemCaption(const QString& name) const;  // without the shown shortcut

  // The menu becomes the control's context menu (right button) and its key scope.
  void AttachTo(QWidget* w);
  static PopupMenu* Of(const QWidget* w);

  // Runs the enabled item whose acting shortcut is the key; true when one ran.
  bool IsShortCut(const QKeyEvent* e);
  // Key sequence of a key event, with keypad Enter taken as Return.
  static QKeySequence KeyOf(const QKeyEvent* e);

 private:
  QList<QPointer<QWidget>> attached_;
};

}  // namespace ui
