#pragma once
// The white tool-bar strip at the top of the window; no behaviour of its own.

#include "ui/Form.h"
#include "ui/ToolBarStrip.h"

#include <QVBoxLayout>

class TF_Global_Form5 : public ui::Form {
  Q_OBJECT
 public:
  explicit TF_Global_Form5(QWidget* parent = nullptr);

  ui::ToolBarStrip* Panel_ToolBar;
  QWidget* Panel_TopToolBar;
  QWidget* ToolBar1;
  QFrame* Bevel_Panel;
  QWidget* Panel_Separator_1;

  // Below the strip: where descendants lay out their controls.
  QWidget* ClientArea() const { return client_; }
  // Client size in the layouts' pixels; fixes the size while the border is single.
  void SetClientSize(int width, int height);

 protected:
  void SetSizeable(bool on);

 private:
  QWidget* client_;
  bool sizeable_ = false;
};
