// Built from the shared field-search parts with its own sizes, captions and radio order.

#include "forms/C_PesquisaGlobal2.h"

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : TF_PesquisaCampos(parent, QStringLiteral("F_PesquisaGlobal2"), QSize(705, 440)) {
  SetKeyPreview(true);

  const Barra barra = MontaBarra(QStringLiteral("ToolBar1"), QStringLiteral("ToolButton1"), 76);
  ToolBar1 = barra.toolBar;
  ToolButton1 = barra.divisor;

  MontaPainelCampos({51, 4,
                     {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado")},
                     true, QRect(8, 31, 90, 16), QRect(100, 31, 90, 16), QRect(192, 31, 80, 16)});
  B_Pesquisa = BotaoPesquisa(QPoint(357, 28));
  MontaGrade();
  OrdemTab({ComboBox1, ComboBox2, Word_Search, RadioMinuscula, RadioMaiuscula, RadioIdentico, DBGrid1});

  // F3 and Esc act from the keyboard; Enter belongs to the search box
  // (search) and the grid (OK), so the menus only show it.
  MontaMenus(QStringLiteral("&Pesquisar"), QStringLiteral("&Localizar"), Panel1);

  B_Pesquisa->OnClick = [this] { B_PesquisaClick(); };
  LigaCampos();
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style) {
  Prepara(Envolvida(SQL), DefaultField, DefaultOperator, Style, false);
  return Escolhe(ResultField);
}

void TF_PesquisaGlobal2::FormShow() {
  if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled()) Word_Search->setFocus();
}

void TF_PesquisaGlobal2::B_PesquisaClick() { Filtra(); }
