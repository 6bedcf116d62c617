// The consult buttons sit after "&Sair" on the tool bar; the chart button stays
// hidden until a screen wants it.

#include "forms/C_Consult_Form5.h"

#include "forms/ClausulasSql.h"

#include <QPrintDialog>

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent) : TF_Single_Form5(parent) {
  SetName(QStringLiteral("F_Consult_Form5"));
  SetCaption(QStringLiteral("F_Consult_Form5"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  B_Sair->SetHint(QStringLiteral("Fechar a janela"));

  // The divider goes in before the consult buttons. The loop below then inserts the buttons from
  // index 2 on, after B_Sair at 0.
  ToolButton1 = Panel_ToolBar->AddDivider(QStringLiteral("ToolButton1"), 8, 1);
  B_Localiza = new ui::SpeedButton(this, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                                   QStringLiteral("Localiza um registro"));
  B_Localiza->SetGlyph(ui::StandardGlyph(ui::Glyph::Search));
  B_Localiza->OnClick = [this] { B_LocalizaClick(); };
  b_detalhe = new ui::SpeedButton(this, QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"),
                                  QStringLiteral("Exibir detalhes do item selecionado"));
  b_detalhe->SetGlyph(ui::StandardGlyph(ui::Glyph::Details));
  b_imprime = new ui::SpeedButton(this, QStringLiteral("b_imprime"), QStringLiteral("&Imprime"),
                                  QStringLiteral("Imprimir os dados da consulta"));
  b_imprime->SetGlyph(ui::StandardGlyph(ui::Glyph::Print));
  b_grafico = new ui::SpeedButton(this, QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"),
                                  QStringLiteral("Exibir o gráfico da consulta"));
  b_grafico->SetGlyph(ui::StandardGlyph(ui::Glyph::Chart));
  // The chart button is still inserted in its slot, so a screen only has to show it and the button
  // order stays the same.
  b_grafico->hide();
  int at = 2;
  // at advances once per button: B_Localiza gets 2, b_detalhe 3, b_imprime 4 and b_grafico 5.
  for (auto* b : {B_Localiza, b_detalhe, b_imprime, b_grafico}) Panel_ToolBar->Insert(at++, b);
}

// Created on first call with this form as its Qt parent. Later calls return the same dialog, and
// it is freed with the form.
QPrintDialog* TF_Consult_Form5::PrintDialog1() {
  if (!printDialog_) {
    printDialog_ = new QPrintDialog(this);
    printDialog_->setObjectName(QStringLiteral("PrintDialog1"));
  }
  return printDialog_;
}

// Works only through the side effect of taking focus away from the active control.
void TF_Consult_Form5::B_LocalizaClick() { SetActiveControl(nullptr); }

// A null grid, or a grid with no query, does nothing. Otherwise the ORDER BY is rewritten for the
// clicked column's field and the query is reopened under a busy cursor.
void TF_Consult_Form5::CliqueTitulo(ui::DataGrid* grid, int column) {
  db::Query* q = grid ? grid->Query() : nullptr;
  if (!q) return;
  ui::BusyCursor busy;
  const QString campo = grid->ColumnFieldName(column);
  // Changing the text closes the query; parameter values survive.
  q->SetSQL(SubstituiOrdem(q->SQL(), campo));
  q->Open();
}
