#pragma once
// The generic modal lookup dialog: a caller's select statement, wrapped as an
// inline view between marker lines, shown in a read-only grid; a one-field
// search (field, operator, case mode, text) whose value is always a bound
// parameter; title-click re-sort; the chosen row's result column, or Null.

#include "ClausulasSql.h"

#include "db/Db.h"
#include "ui/DataGrid.h"
#include "ui/Form.h"
#include "ui/PopupMenu.h"
#include "ui/SpeedButton.h"
#include "ui/ToolBarStrip.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVariant>

enum pgStyle { pgSingle, pgWordSearch };

class TF_PesquisaGlobal5 : public ui::Form {
  Q_OBJECT
 public:
  explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);
  ~TF_PesquisaGlobal5() override;

  QWidget* Panel1;
  QLineEdit* Word_Search;
  db::Query Query;
  ui::DataGrid* DBGrid1;
  ui::PopupMenu* PopupMenu1;
  QAction* Pesquisar1;
  QAction* OK1;
  QAction* Cancela1;
  QAction* N1;
  QComboBox* ComboBox1;
  QComboBox* ComboBox2;
  ui::PopupMenu* PopupMenu2;
  QAction* Localizar1;
  QRadioButton* RadioMaiuscula;
  QRadioButton* RadioMinuscula;
  QRadioButton* RadioIdentico;
  ui::ToolBarStrip* Panel_ToolBar;
  QWidget* Panel_TopToolBar;
  QWidget* ToolBar2;
  QWidget* Panel2;
  ui::SpeedButton* B_OK;
  ui::SpeedButton* B_Cancela;
  ui::SpeedButton* B_Localiza;
  ui::SpeedButton* B_Tabela;
  QWidget* ToolButton2;
  QFrame* Bevel_Panel;

  // Read and written by nothing here; Open takes its numbers as arguments.
  int ResultField = 0;
  bool WordSearch = false;
  QWidget* TableForm = nullptr;
  int Tag = 0;  // style of the current use: 1 word search, 0 single

  // ResultField and DefaultField count from 1 over every column, ROWID
  // included; DefaultOperator from 1 in the operator list. A statement that
  // fails to open raises out of Open before the dialog shows.
  QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                const QString& OrderField = {});
  Comparacao Predicado(const QString& operador, const QString& valor);
  ModoCaixa ModoEscolhido() const;

  void B_OKClick();
  void B_CancelaClick();
  void DBGrid1DblClick();
  void OK1Click();
  void Cancela1Click();
  void Pesquisar1Click();
  void B_LocalizaClick();
  void Localizar1Click();
  bool Word_SearchKeyDown(QKeyEvent* e);
  void Word_SearchChange();
  void DBGrid1TitleClick(int column);
  void QueryAfterOpen();
  void DBGrid3D1DblClick();
  void B_SairClick();
  void B_SairClick2();

 protected:
  void FormShow() override;
  void keyPressEvent(QKeyEvent* e) override;
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
