#pragma once
// The white tool-bar strip of the base forms: a 37-pixel panel with a
// 5-pixel spacer, a 30-pixel tool bar whose buttons line up from the left,
// and a 3-pixel bevel line at the bottom. Callers put the strip at the top of
// their layout and name its parts as their forms do.

#include <QFrame>
#include <QHBoxLayout>
#include <QWidget>

#include "ui/Export.h"

namespace ui {

class UI_API ToolBarStrip : public QFrame {
  Q_OBJECT
 public:
  explicit ToolBarStrip(QWidget* parent = nullptr);

  // Parts: the strip itself is the outer panel.
  QWidget* TopPanel() const { return top_; }
  QWidget* ToolBar() const { return bar_; }
  QFrame* Bevel() const { return bevel_; }
  void SetNames(const QString& panel, const QString& top, const QString& toolBar, const QString& bevel);

  // Adds a control to the right of the last one (buttons, dividers, panels).
  void Add(QWidget* w);
  // Puts a control at position index among the tool bar's controls.
  void Insert(int index, QWidget* w);
  // An empty divider of the tool bar, width pixels wide (at index, or last).
  QWidget* AddDivider(const QString& name, int width = 8, int index = -1);
  // A white separator panel, 1 x 26 pixels.
  QWidget* AddSeparatorPanel(const QString& name);

 private:
  QWidget* top_;
  QWidget* bar_;
  QHBoxLayout* barLayout_;
  QFrame* bevel_;
};

}  // namespace ui
