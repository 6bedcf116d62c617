#pragma once
// The older lookup dialog the one of C_PesquisaGlobal5 grew from: the same
// wrapping between marker lines, search and re-sort, without row counting,
// ROWID hiding or an initial sort; Enter in the grid accepts. Its
// Word_SearchChange is bound to nothing.

#include "forms/C_PesquisaBase.h"

class TF_PesquisaGlobal2 : public TF_PesquisaCampos {
  Q_OBJECT
 public:
  explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

  ui::SpeedButton* B_Pesquisa;
  QWidget* ToolBar1;
  QWidget* ToolButton1;

  // ResultField and DefaultField count from 1 over every column;
  // DefaultOperator from 1 in the operator list ("Contendo" first). A
  // statement that fails to open raises out of Open before the dialog shows.
  QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

  void B_PesquisaClick();

 protected:
  void FormShow() override;
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
