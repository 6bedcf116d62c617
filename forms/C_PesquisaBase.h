#pragma once
// What the three lookup dialogs are built of. TF_PesquisaBase is the frame
// they share: the query on "Data_Base", the toolbar strip with OK, Cancela
// and the hidden Tabela, the search panel, the grid on the query, the grid's
// context menu, and accept and cancel by button, menu, double click and Esc.
// TF_PesquisaCampos adds the one-field search of the two dialogs that wrap
// the caller's statement between marker lines. Each dialog puts the parts
// together in its constructor, in its own order, with its own sizes.

#include "forms/ClausulasSql.h"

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

#include <functional>
#include <initializer_list>

enum pgStyle { pgSingle, pgWordSearch };

class TF_PesquisaBase : public ui::Form {
  Q_OBJECT
 public:
  ~TF_PesquisaBase() override;

  QWidget* Panel1 = nullptr;
  QLineEdit* Word_Search = nullptr;
  db::Query Query;
  ui::DataGrid* DBGrid1 = nullptr;
  ui::PopupMenu* PopupMenu1 = nullptr;
  QAction* Pesquisar1 = nullptr;
  QAction* OK1 = nullptr;
  QAction* Cancela1 = nullptr;
  QAction* N1 = nullptr;
  ui::PopupMenu* PopupMenu2 = nullptr;
  ui::ToolBarStrip* Panel_ToolBar = nullptr;
  QWidget* Panel_TopToolBar = nullptr;
  ui::SpeedButton* B_OK = nullptr;
  ui::SpeedButton* B_Cancela = nullptr;
  ui::SpeedButton* B_Tabela = nullptr;
  QFrame* Bevel_Panel = nullptr;

  // The caller's settings of TF_PesquisaGlobal; the other two dialogs take
  // their numbers as Open's arguments and read neither.
  int ResultField = 0;
  bool WordSearch = false;
  QWidget* TableForm = nullptr;

  void B_OKClick();
  void B_CancelaClick();
  void DBGrid1DblClick();
  void DBGrid3D1DblClick();  // bound to nothing
  void OK1Click();
  void Cancela1Click();
  void Pesquisar1Click();  // clicks the dialog's search button

 protected:
  // Name, caption "Pesquisa ", the form font, the size and the query's
  // database; the parts below stack in a column in the order they are made.
  TF_PesquisaBase(QWidget* parent, const QString& name, QSize size);

  struct Barra {
    QWidget* toolBar;
    QWidget* divisor;
  };
  // The toolbar strip: OK and Cancela (buttonWidth wide, or as the strip
  // sizes them when 0), the divider, what extra adds after it, then Tabela.
  Barra MontaBarra(const QString& toolBar, const QString& divisor, int buttonWidth,
                   const std::function<void()>& extra = {});
  // The search panel below the toolbar.
  void MontaPainel(int height);
  // A "&Pesquisar" button in the search panel; it becomes the search button.
  ui::SpeedButton* BotaoPesquisa(QPoint at);
  // The grid on the query, filling the rest; OK, Cancela and the double
  // click bound to their handlers.
  void MontaGrade();
  // The grid's menu: the search (F3), a separator, OK (Enter, acting from
  // the keyboard only when okByKey) and Cancela (Esc).
  void MontaMenuGrade(const QString& searchCaption, bool okByKey);
  // Tab order along the chain.
  void OrdemTab(std::initializer_list<QWidget*> chain);
  // Clicks the search button, then moves the focus to the grid.
  void BuscaEVaiParaGrade();

  void keyPressEvent(QKeyEvent* e) override;

  ui::SpeedButton* busca_ = nullptr;  // the button that runs the search

 private:
  QBoxLayout* coluna_;
};

class TF_PesquisaCampos : public TF_PesquisaBase {
  Q_OBJECT
 public:
  QComboBox* ComboBox1 = nullptr;  // fields
  QComboBox* ComboBox2 = nullptr;  // operators
  QRadioButton* RadioMaiuscula = nullptr;
  QRadioButton* RadioMinuscula = nullptr;
  QRadioButton* RadioIdentico = nullptr;
  QAction* Localizar1 = nullptr;

  Comparacao Predicado(const QString& operador, const QString& valor);
  ModoCaixa ModoEscolhido() const;

  void Localizar1Click();
  bool Word_SearchKeyDown(QKeyEvent* e);
  bool DBGrid1KeyDown(QKeyEvent* e);
  void Word_SearchChange();
  void DBGrid1TitleClick(int column);

 protected:
  using TF_PesquisaBase::TF_PesquisaBase;

  struct Painel {
    int height;
    int top;  // of the field, operator and text boxes
    QStringList padroes;  // the three LIKE operators, in the dialog's order; the comparisons follow
    bool operadoresBold;
    QRect maiusculas, minusculas, identico;
  };
  // The search panel with the field list, the operator list, the search
  // text and the case buttons.
  void MontaPainelCampos(const Painel& p);
  // The grid's menu, also the form's, with Enter only shown; and the search
  // box's menu: one item (Enter, shown only) on boxTarget.
  void MontaMenus(const QString& searchCaption, const QString& boxCaption, QWidget* boxTarget);
  // Enter in the search text and in the grid, and the title click, bound to
  // their handlers.
  void LigaCampos();

  // The caller's statement as an inline view between the marker lines.
  static QStringList Envolvida(const QString& SQL);
  // Writes and opens the text (a failure raises before the dialog shows) and
  // sets the search panel for the style. With rowidApart a ROWID field is
  // left out of the field list, the default counting it.
  void Prepara(const QStringList& text, int DefaultField, int DefaultOperator, pgStyle Style, bool rowidApart);
  // Shows the dialog; the current row's field ResultField on OK, else Null.
  QVariant Escolhe(int ResultField);
  // Replaces the condition by the one of the search panel and reopens.
  void Filtra();
};
