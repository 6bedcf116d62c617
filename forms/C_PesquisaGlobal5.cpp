// Built from the shared field-search parts; ROWID columns are hidden after each open, and
// Localizar takes a single matching row at once.

#include "forms/C_PesquisaGlobal5.h"

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : TF_PesquisaCampos(parent, QStringLiteral("F_PesquisaGlobal5"), QSize(540, 438)) {
  Query.AfterOpen = [this](db::Query&) { QueryAfterOpen(); };

  const Barra barra = MontaBarra(QStringLiteral("ToolBar2"), QStringLiteral("ToolButton2"), 0, [this] {
    Panel2 = Panel_ToolBar->AddSeparatorPanel(QStringLiteral("Panel2"));
    B_Localiza = new ui::SpeedButton(this, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                                     QStringLiteral("Localiza um registro"));
    B_Localiza->SetGlyph(ui::StandardGlyph(ui::Glyph::Search));
    B_Localiza->setEnabled(false);
    Panel_ToolBar->Add(B_Localiza);
  });
  ToolBar2 = barra.toolBar;
  ToolButton2 = barra.divisor;
  busca_ = B_Localiza;

  MontaPainelCampos({54, 16,
                     {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo")},
                     false, QRect(446, 2, 90, 16), QRect(446, 19, 90, 16), QRect(446, 36, 90, 16)});
  MontaGrade();
  OrdemTab({ComboBox1, ComboBox2, Word_Search, RadioMaiuscula, RadioMinuscula, RadioIdentico, DBGrid1});

  // F3 and Esc act from the keyboard everywhere; Enter is left to the
  // search box (search) and the grid (OK), so it is only shown here.
  MontaMenus(QStringLiteral("&Localizar"), QStringLiteral("Localizar"), Word_Search);

  B_Localiza->OnClick = [this] { B_LocalizaClick(); };
  connect(Word_Search, &QLineEdit::textChanged, this,
          ui::Application::Instance().Guarded(this, [this](const QString&) { Word_SearchChange(); }));
  LigaCampos();
  Word_Search->setFocus();
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField) {
  QStringList text = Envolvida(SQL);
  if (!OrderField.isEmpty()) text << QStringLiteral("ORDER BY \"") + AparaBrancos(OrderField) + QLatin1Char('"');
  Prepara(text, DefaultField, DefaultOperator, Style, true);
  Tag = Style == pgWordSearch ? 1 : 0;
  return Escolhe(ResultField);
}

void TF_PesquisaGlobal5::FormShow() {
  if (Tag == 1) {
    Word_Search->setFocus();
    Word_Search->selectAll();
  } else {
    DBGrid1->setFocus();
  }
}

void TF_PesquisaGlobal5::B_SairClick() { Close(); }
void TF_PesquisaGlobal5::B_SairClick2() { Close(); }

void TF_PesquisaGlobal5::B_LocalizaClick() {
  Filtra();
  if (Query.IsEmpty()) return;
  Query.First();
  int n = 0;
  while (!Query.Eof()) {
    if (++n == 2) {
      Query.First();
      ui::Abort();  // two or more: the user picks; nothing after this runs
    }
    Query.Next();
  }
  Query.First();
  B_OK->Click();
}

void TF_PesquisaGlobal5::QueryAfterOpen() {
  for (int i = 0; i < Query.FieldCount(); ++i)
    if (Query.Fields(i).FieldName().toUpper() == QLatin1String("ROWID")) Query.Fields(i).SetVisible(false);
  DBGrid1->UpdateColumnVisibility();
}
