#pragma once
// The older lookup dialog the one of C_PesquisaGlobal5 grew from: the same
// wrapping between marker lines, search and re-sort, without row counting,
// ROWID hiding or an initial sort; Enter in the grid accepts.

#include "C_PesquisaGlobal5.h"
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

class TF_PesquisaGlobal2 : public ui::Form {
  Q_OBJECT
 public:
  explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);
  ~TF_PesquisaGlobal2() override;

  QWidget* Panel1;
  db::Query Query;
  ui::DataGrid* DBGrid1;
  ui::PopupMenu* PopupMenu1;
  QAction* Pesquisar1;
  QAction* OK1;
  QAction* Cancela1;
  QAction* N1;
  QComboBox* ComboBox1;
  QComboBox* ComboBox2;
  QLineEdit* Word_Search;
  QRadioButton* RadioMinuscula;
  QRadioButton* RadioMaiuscula;
  QRadioButton* RadioIdentico;
  ui::SpeedButton* B_Pesquisa;
  ui::PopupMenu* PopupMenu2;
  QAction* Localizar1;
  ui::ToolBarStrip* Panel_ToolBar;
  QWidget* Panel_TopToolBar;
  QWidget* ToolBar1;
  ui::SpeedButton* B_OK;
  ui::SpeedButton* B_Cancela;
  QWidget* ToolButton1;
  ui::SpeedButton* B_Tabela;
  QFrame* Bevel_Panel;

  // Read and written by nothing here; Open takes its numbers as arguments.
  int ResultField = 0;
  bool WordSearch = false;
  QWidget* TableForm = nullptr;

  // ResultField and DefaultField count from 1 over every column;
  // DefaultOperator from 1 in the operator list ("Contendo" first). A
  // statement that fails to open raises out of Open before the dialog shows.
  QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);
  Comparacao Predicado(const QString& operador, const QString& valor);
  ModoCaixa ModoEscolhido() const;

  void B_OKClick();
  void B_CancelaClick();
  void DBGrid1DblClick();
  void OK1Click();
  void Cancela1Click();
  void Pesquisar1Click();
  void B_PesquisaClick();
  void Localizar1Click();
  bool Word_SearchKeyDown(QKeyEvent* e);
  bool DBGrid1KeyDown(QKeyEvent* e);
  void Word_SearchChange();  // bound to nothing
  void DBGrid1TitleClick(int column);
  void DBGrid3D1DblClick();

 protected:
  void FormShow() override;
  void keyPressEvent(QKeyEvent* e) override;
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
