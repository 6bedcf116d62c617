// "&Sair" goes first on the tool bar, and Esc reaches it through the form's popup menu.

#include "forms/C_Form5.h"

#include "datamodule/UnidadeGlobais.h"
#include "ui/KeyNavigation.h"

#include <QKeyEvent>

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
  SetName(QStringLiteral("F_Single_Form5"));
  // These flags leave out the maximize button, which TF_Consult_Form5 adds back.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  SetSizeable(true);
  QPalette p = palette();
  p.setColor(QPalette::WindowText, Qt::black);
  setPalette(p);
  SetKeyPreview(true);

  B_Sair = new ui::SpeedButton(this, QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a tela"));
  B_Sair->SetGlyph(ui::StandardGlyph(ui::Glyph::Close));
  B_Sair->OnClick = [this] { B_SairClick(); };
  // Index 0, so B_Sair stays ahead of every button that descendants insert later.
  Panel_ToolBar->Insert(0, B_Sair);

  PopupMenu3 = new ui::PopupMenu(this, QStringLiteral("PopupMenu3"));
  // Esc is bound to this item, which presses B_Sair. Overriding B_SairClick therefore also changes
  // what Esc does.
  Sair1 = PopupMenu3->AddItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape),
                              [this] { Sair1Click(); });
  SetPopupMenu(PopupMenu3);
}

// RunDestroy runs from this destructor while the form's members still exist.
TF_Single_Form5::~TF_Single_Form5() { RunDestroy(); }

void TF_Single_Form5::FormCreate() {
  // Pending events are processed before FormularioCriado is set.
  ui::Application::Instance().ProcessMessages();
  FormularioCriado = true;
}

void TF_Single_Form5::FormShow() { NomeFormularioAtivo = Name(); }

void TF_Single_Form5::FormDestroy() { NomeFormularioAtivo.clear(); }

bool TF_Single_Form5::FormKeyPress(QKeyEvent* e) { return ui::EnterAsTab(this, e); }

// Virtual, and reached through B_Sair's OnClick, so both the button and Esc end in a descendant's
// override.
void TF_Single_Form5::B_SairClick() { Close(); }

// Whatever handler the form has bound to B_Sair.
void TF_Single_Form5::Sair1Click() { B_Sair->Click(); }
