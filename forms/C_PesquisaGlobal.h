#pragma once
// The oldest lookup dialog: the caller writes the whole query, with a text
// parameter named WordSearch when the search panel is wanted, and sets
// ResultField and WordSearch; the dialog fills the parameter from the search
// text and mode, returns the chosen row's result field and keeps the row for
// GetResults. A title click toggles the sort through OrdenaGridPorColuna.

#include "forms/C_PesquisaBase.h"

#include <QLabel>
#include <QVector>

class TF_PesquisaGlobal : public TF_PesquisaBase {
  Q_OBJECT
 public:
  explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

  ui::SpeedButton* B_Pesquisa;
  QLabel* Label1;
  QRadioButton* RadioButton1;  // "Conteúdo"
  QRadioButton* RadioButton2;  // "Iniciado por"
  QRadioButton* RadioButton3;  // "Finalizado por"
  QWidget* ToolBar1;
  QWidget* ToolButton1;
  QAction* Pesquisar2;

  // ResultField (1-based) is the field whose value Open returns; WordSearch
  // shows the search panel and enables the search.
  QVariant Open();
  // Field index (1-based) of the row accepted last; Null outside the row.
  QVariant GetResults(int index) const;

  void Pesquisar2Click();
  void B_PesquisaClick();
  void DBGrid1TitleClick(int column);

 protected:
  void FormShow() override;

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
