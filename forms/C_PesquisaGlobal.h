#pragma once
// The oldest lookup dialog: the caller writes the whole query, with a text
// parameter named WordSearch when the search panel is wanted, and sets
// ResultField and WordSearch; the dialog fills the parameter from the search
// text and mode, returns the chosen row's result field and keeps the row for
// GetResults. A title click toggles the sort through OrdenaGridPorColuna.

#include "db/Db.h"
#include "ui/DataGrid.h"
#include "ui/Form.h"
#include "ui/PopupMenu.h"
#include "ui/SpeedButton.h"
#include "ui/ToolBarStrip.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVariant>
#include <QVector>

class TF_PesquisaGlobal : public ui::Form {
  Q_OBJECT
 public:
  explicit TF_PesquisaGlobal(QWidget* parent = nullptr);
  ~TF_PesquisaGlobal() override;

  QWidget* Panel1;
  QLineEdit* Word_Search;
  ui::SpeedButton* B_Pesquisa;
  db::Query Query;
  ui::DataGrid* DBGrid1;
  ui::PopupMenu* PopupMenu1;
  QAction* Pesquisar1;
  QAction* OK1;
  QAction* Cancela1;
  QAction* N1;
  QLabel* Label1;
  QRadioButton* RadioButton1;  // "Conteúdo"
  QRadioButton* RadioButton2;  // "Iniciado por"
  QRadioButton* RadioButton3;  // "Finalizado por"
  ui::ToolBarStrip* Panel_ToolBar;
  QWidget* Panel_TopToolBar;
  QWidget* ToolBar1;
  ui::SpeedButton* B_OK;
  ui::SpeedButton* B_Cancela;
  QWidget* ToolButton1;
  ui::SpeedButton* B_Tabela;
  QFrame* Bevel_Panel;
  ui::PopupMenu* PopupMenu2;
  QAction* Pesquisar2;

  int ResultField = 0;     // 1-based field whose value Open returns
  bool WordSearch = false;  // shows the search panel and enables the search
  QWidget* TableForm = nullptr;

  QVariant Open();
  // Field index (1-based) of the row accepted last; Null outside the row.
  QVariant GetResults(int index) const;

  void B_OKClick();
  void B_CancelaClick();
  void DBGrid1DblClick();
  void DBGrid3D1DblClick();
  void OK1Click();
  void Cancela1Click();
  void Pesquisar1Click();
  void Pesquisar2Click();
  void B_PesquisaClick();
  void DBGrid1TitleClick(int column);

 protected:
  void FormShow() override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QString ValorPesquisa() const;
  QVector<QVariant> Results;
};

// Re-sorts a grid's query by the clicked column, ascending, then descending,
// then ascending again; a failing text goes back to the old one after the
// error box "Erro no filtro!".
void OrdenaGridPorColuna(ui::DataGrid* Grid, int Column);
// The text rewrite alone: S is the whole text, each line ended by CR LF.
QString TextoOrdenado(const QString& S, const QString& campo);

extern TF_PesquisaGlobal* F_PesquisaGlobal;
