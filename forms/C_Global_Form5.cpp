// The strip above a client area in one column; derived screens lay out their
// fields in the client area.

#include "forms/C_Global_Form5.h"

#include "ui/Fonts.h"

#include <QGuiApplication>
#include <QScreen>

// The window text is white here; TF_Single_Form5 sets it back to black.
TF_Global_Form5::TF_Global_Form5(QWidget* parent) : ui::Form(parent) {
  SetName(QStringLiteral("F_Global_Form5"));
  SetCaption(QStringLiteral("<Inserir um Título>"));
  setFont(ui::FormFont());
  QPalette p = palette();
  p.setColor(QPalette::WindowText, Qt::white);
  setPalette(p);

  // One column with no margins or spacing: the tool-bar strip on top, and the client area below it
  // with stretch 1 taking the rest.
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);
  Panel_ToolBar = new ui::ToolBarStrip(this);
  Panel_ToolBar->SetNames(QStringLiteral("Panel_ToolBar"), QStringLiteral("Panel_TopToolBar"), QStringLiteral("ToolBar1"),
                          QStringLiteral("Bevel_Panel"));
  Panel_TopToolBar = Panel_ToolBar->TopPanel();
  ToolBar1 = Panel_ToolBar->ToolBar();
  Bevel_Panel = Panel_ToolBar->Bevel();
  Panel_Separator_1 = Panel_ToolBar->AddSeparatorPanel(QStringLiteral("Panel_Separator_1"));
  v->addWidget(Panel_ToolBar);
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("ClientArea"));
  v->addWidget(client_, 1);
  // This runs while sizeable_ is still false, so the form starts fixed at 398 by 210 until a
  // descendant calls SetSizeable.
  SetClientSize(398, 210);
}

void TF_Global_Form5::SetClientSize(int width, int height) {
  // A sizeable form first drops the limits that setFixedSize left behind; otherwise resize would
  // stay clamped to the old size.
  if (sizeable_) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(width, height);
  } else {
    setFixedSize(width, height);
  }
  // Centred on the screen, as the layouts ask.
  if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

// Applies the current size again under the new mode, so switching to sizeable lifts the fixed
// limits and centres the form again.
void TF_Global_Form5::SetSizeable(bool on) {
  sizeable_ = on;
  SetClientSize(width(), height());
}
