#pragma once
// A coded filter of the report form: the code box, its search button and the
// label that names the code, with the exit check that fills the label. The
// company and the advisor are two of them; a new coded filter is a third.

#include "forms/NumEdit.h"

#include "ui/SpeedButton.h"

#include <QLabel>
#include <QRect>
#include <QString>
#include <QVariant>

#include <functional>

class QKeyEvent;

class CaixaCodigo {
 public:
  struct Regras {
    QString todos;  // the name of code 0, every one; also the label's design caption
    // The name of a code, null when the database knows none.
    std::function<QVariant(long double codigo)> nome;
    // Said when a code has no name, which is then refused: the label empties,
    // the focus goes back to the box and the action stops (a silent abort).
    // Without it a code of no name only empties the label.
    QString recusa;
  };

  // The box at `caixa` with its search button just right of it and the name
  // label at `rotulo` (left, top) of width `largura`.
  CaixaCodigo(QWidget* parent, const QString& nomeCaixa, const QString& nomeBotao, const QString& dica,
              const QString& nomeRotulo, const QRect& caixa, const QPoint& rotulo, int largura, Regras regras);

  // The exit check: the label names the box's code.
  void Sai();
  // F3 in the box clicks the search button.
  void Tecla(QKeyEvent* e);
  // The search button's click: focus the box and ask `pesquisa`; its answer,
  // when there is one, becomes the code, and true says so (the caller then
  // runs its exit handler). A field left for the box whose exit refuses
  // (another code box's code of no name) ends it before anything is asked.
  bool Pesquisa(const std::function<QVariant()>& pesquisa);

  TNumEdit* caixa;
  ui::SpeedButton* botao;
  QLabel* rotulo;

 private:
  Regras regras_;
};
