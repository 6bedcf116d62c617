#pragma once
// Consult screens: the consult buttons, the "&Localizar" pre-step that makes
// the focused control validate, and the column-title re-sort of a grid's query.

#include "forms/C_Form5.h"

#include "ui/DataGrid.h"

class QPrintDialog;

class TF_Consult_Form5 : public TF_Single_Form5 {
  Q_OBJECT
 public:
  explicit TF_Consult_Form5(QWidget* parent = nullptr);

  QWidget* ToolButton1;
  ui::SpeedButton* b_detalhe;
  ui::SpeedButton* b_grafico;
  ui::SpeedButton* b_imprime;
  ui::SpeedButton* B_Localiza;
  // The print dialog for descendants, made on first use.
  QPrintDialog* PrintDialog1();

  // Settles the focused control's exit handling; descendants call it first.
  virtual void B_LocalizaClick();
  // Title click of a grid over a query: re-sorts by the clicked column.
  void CliqueTitulo(ui::DataGrid* grid, int column);

 private:
  QPrintDialog* printDialog_ = nullptr;
};
