#pragma once
// Single-record screens: "&Sair", Enter-as-Tab, Esc through the popup
// menu, and the bookkeeping of the active form's name.

#include "forms/C_Global_Form5.h"

#include "ui/PopupMenu.h"
#include "ui/SpeedButton.h"

class TF_Single_Form5 : public TF_Global_Form5 {
  Q_OBJECT
 public:
  explicit TF_Single_Form5(QWidget* parent = nullptr);
  ~TF_Single_Form5() override;

  ui::SpeedButton* B_Sair;
  ui::PopupMenu* PopupMenu3;
  QAction* Sair1;

  // Handlers; descendants override and call the inherited one first.
  void FormCreate() override;
  void FormShow() override;
  void FormDestroy() override;
  bool FormKeyPress(QKeyEvent* e) override;
  virtual void B_SairClick();
  void Sair1Click();
};
