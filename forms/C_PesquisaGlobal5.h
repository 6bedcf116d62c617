#pragma once
// The generic modal lookup dialog: a caller's select statement, wrapped as an
// inline view between marker lines, shown in a read-only grid; a one-field
// search (field, operator, case mode, text) whose value is always a bound
// parameter; title-click re-sort; the chosen row's result column, or Null.

#include "forms/C_PesquisaBase.h"

class TF_PesquisaGlobal5 : public TF_PesquisaCampos {
  Q_OBJECT
 public:
  explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

  QWidget* ToolBar2;
  QWidget* Panel2;
  ui::SpeedButton* B_Localiza;
  QWidget* ToolButton2;

  int Tag = 0;  // style of the current use: 1 word search, 0 single

  // ResultField and DefaultField count from 1 over every column, ROWID
  // included; DefaultOperator from 1 in the operator list. A statement that
  // fails to open raises out of Open before the dialog shows.
  QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                const QString& OrderField = {});

  void B_LocalizaClick();
  void QueryAfterOpen();
  void B_SairClick();
  void B_SairClick2();

 protected:
  void FormShow() override;
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
