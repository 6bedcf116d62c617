#include "C_PesquisaGlobal5.h"

#include "ui/Fonts.h"
#include "ui/KeyNavigation.h"

#include <QKeyEvent>
#include <QVBoxLayout>

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

namespace {

QRadioButton* CaseButton(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
  auto* r = new QRadioButton(caption, parent);
  r->setObjectName(QString::fromLatin1(name));
  r->setFont(ui::PlatformFont(QStringLiteral("Tahoma"), 9, true));
  r->setGeometry(geometry);
  return r;
}

}  // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : ui::Form(parent) {
  SetName(QStringLiteral("F_PesquisaGlobal5"));
  SetCaption(QStringLiteral("Pesquisa "));
  setFont(ui::FormFont());
  resize(540, 438);
  Query.SetDatabaseName(QStringLiteral("Data_Base"));
  Query.AfterOpen = [this](db::Query&) { QueryAfterOpen(); };

  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);

  Panel_ToolBar = new ui::ToolBarStrip(this);
  Panel_ToolBar->SetNames(QStringLiteral("Panel_ToolBar"), QStringLiteral("Panel_TopToolBar"), QStringLiteral("ToolBar2"),
                          QStringLiteral("Bevel_Panel"));
  Panel_TopToolBar = Panel_ToolBar->TopPanel();
  ToolBar2 = Panel_ToolBar->ToolBar();
  Bevel_Panel = Panel_ToolBar->Bevel();
  B_OK = new ui::SpeedButton(this, QStringLiteral("B_OK"), QStringLiteral("&OK"));
  B_OK->SetGlyph(ui::StandardGlyph(ui::Glyph::Ok));
  B_Cancela = new ui::SpeedButton(this, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
  B_Cancela->SetGlyph(ui::StandardGlyph(ui::Glyph::Cancel));
  B_Localiza = new ui::SpeedButton(this, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                                   QStringLiteral("Localiza um registro"));
  B_Localiza->SetGlyph(ui::StandardGlyph(ui::Glyph::Search));
  B_Localiza->setEnabled(false);
  B_Tabela = new ui::SpeedButton(this, QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"));
  B_Tabela->SetGlyph(ui::StandardGlyph(ui::Glyph::Table));
  B_Tabela->hide();
  Panel_ToolBar->Add(B_OK);
  Panel_ToolBar->Add(B_Cancela);
  ToolButton2 = Panel_ToolBar->AddDivider(QStringLiteral("ToolButton2"), 8);
  Panel2 = Panel_ToolBar->AddSeparatorPanel(QStringLiteral("Panel2"));
  Panel_ToolBar->Add(B_Localiza);
  Panel_ToolBar->Add(B_Tabela);
  v->addWidget(Panel_ToolBar);

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedHeight(54);
  ComboBox1 = new QComboBox(Panel1);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setGeometry(8, 16, 145, 22);
  ComboBox2 = new QComboBox(Panel1);
  ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
  ComboBox2->setGeometry(157, 16, 81, 22);
  ComboBox2->addItems({QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                       QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                       QStringLiteral(">="), QStringLiteral("<>")});
  Word_Search = new QLineEdit(Panel1);
  Word_Search->setObjectName(QStringLiteral("Word_Search"));
  Word_Search->setGeometry(242, 16, 196, 22);
  RadioMaiuscula = CaseButton(Panel1, "RadioMaiuscula", QStringLiteral("&Maiúsculas"), QRect(446, 2, 90, 16));
  RadioMinuscula = CaseButton(Panel1, "RadioMinuscula", QStringLiteral("Mi&núsculas"), QRect(446, 19, 90, 16));
  RadioIdentico = CaseButton(Panel1, "RadioIdentico", QStringLiteral("&Idêntico"), QRect(446, 36, 90, 16));
  RadioMaiuscula->setChecked(true);
  v->addWidget(Panel1);

  DBGrid1 = new ui::DataGrid(this, QStringLiteral("DBGrid1"));
  DBGrid1->SetQuery(&Query);
  v->addWidget(DBGrid1, 1);
  setTabOrder(ComboBox1, ComboBox2);
  setTabOrder(ComboBox2, Word_Search);
  setTabOrder(Word_Search, RadioMaiuscula);
  setTabOrder(RadioMaiuscula, RadioMinuscula);
  setTabOrder(RadioMinuscula, RadioIdentico);
  setTabOrder(RadioIdentico, DBGrid1);

  // F3 and Esc act from the keyboard everywhere; Enter is left to the
  // search box (search) and the grid (OK), so it is only shown here.
  PopupMenu1 = new ui::PopupMenu(this, QStringLiteral("PopupMenu1"));
  Pesquisar1 = PopupMenu1->AddItem(QStringLiteral("Pesquisar1"), QStringLiteral("&Localizar"), QKeySequence(Qt::Key_F3),
                                   [this] { Pesquisar1Click(); });
  N1 = PopupMenu1->AddSeparator(QStringLiteral("N1"));
  OK1 = PopupMenu1->AddItem(QStringLiteral("OK1"), QStringLiteral("OK"), QKeySequence(Qt::Key_Return),
                            [this] { OK1Click(); }, false);
  Cancela1 = PopupMenu1->AddItem(QStringLiteral("Cancela1"), QStringLiteral("Cancela"), QKeySequence(Qt::Key_Escape),
                                 [this] { Cancela1Click(); });
  SetPopupMenu(PopupMenu1);
  PopupMenu1->AttachTo(DBGrid1);
  PopupMenu2 = new ui::PopupMenu(this, QStringLiteral("PopupMenu2"));
  Localizar1 = PopupMenu2->AddItem(QStringLiteral("Localizar1"), QStringLiteral("Localizar"), QKeySequence(Qt::Key_Return),
                                   [this] { Localizar1Click(); }, false);
  PopupMenu2->AttachTo(Word_Search);

  auto& app = ui::Application::Instance();
  B_OK->OnClick = [this] { B_OKClick(); };
  B_Cancela->OnClick = [this] { B_CancelaClick(); };
  B_Localiza->OnClick = [this] { B_LocalizaClick(); };
  connect(Word_Search, &QLineEdit::textChanged, this, app.Guarded(this, [this](const QString&) { Word_SearchChange(); }));
  ui::InstallKeyDown(Word_Search, [this](QKeyEvent* e) { return Word_SearchKeyDown(e); });
  DBGrid1->OnDblClick = [this] { DBGrid1DblClick(); };
  DBGrid1->OnTitleClick = [this](int column) { DBGrid1TitleClick(column); };
  DBGrid1->OnKeyDown = [this](QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    B_OK->Click();
    return true;
  };
  Word_Search->setFocus();
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5() { DBGrid1->SetQuery(nullptr); }

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField) {
  Query.Close();
  QStringList lines{QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(")"), kMarcadorWhere, kMarcadorOrderBy};
  if (!OrderField.isEmpty()) lines << QStringLiteral("ORDER BY \"") + OrderField.trimmed() + QLatin1Char('"');
  Query.SetSQL(lines);
  Query.Open();

  if (Style == pgWordSearch) {
    B_Localiza->show();
    Panel1->show();
    Pesquisar1->setEnabled(true);
    ComboBox1->clear();
    int rowid = -1;
    for (int i = 0; i < Query.FieldCount(); ++i) {
      ComboBox1->addItem(Query.Fields(i).FieldName());
      if (Query.Fields(i).FieldName().toUpper() == QLatin1String("ROWID")) rowid = i;
    }
    // The default counts ROWID; the entry keeps its place once ROWID goes.
    int sel = DefaultField - 1;
    if (sel < 0 || sel >= ComboBox1->count() || sel == rowid) sel = -1;
    if (rowid >= 0) {
      ComboBox1->removeItem(rowid);
      if (sel > rowid) --sel;
    }
    ComboBox1->setCurrentIndex(sel);
    const int op = DefaultOperator - 1;
    ComboBox2->setCurrentIndex(op >= 0 && op < ComboBox2->count() ? op : -1);
    Tag = 1;
  } else {
    B_Localiza->hide();
    Panel1->hide();
    Pesquisar1->setEnabled(false);
    Tag = 0;
  }

  QVariant result;
  if (ShowModal() == QDialog::Accepted) {
    const int f = ResultField - 1;
    if (Query.Active() && !Query.IsEmpty() && f >= 0 && f < Query.FieldCount()) result = Query.Fields(f).Value();
  }
  Query.Close();
  return result;
}

ModoCaixa TF_PesquisaGlobal5::ModoEscolhido() const {
  if (RadioMaiuscula->isChecked()) return ModoCaixa::Maiusculas;
  if (RadioMinuscula->isChecked()) return ModoCaixa::Minusculas;
  return ModoCaixa::Identico;
}

Comparacao TF_PesquisaGlobal5::Predicado(const QString& operador, const QString& valor) {
  return MontaPredicado(operador, valor);
}

void TF_PesquisaGlobal5::FormShow() {
  if (Tag == 1) {
    Word_Search->setFocus();
    Word_Search->selectAll();
  } else {
    DBGrid1->setFocus();
  }
}

void TF_PesquisaGlobal5::keyPressEvent(QKeyEvent* e) {
  // Esc cancels also where no menu is asked (a combo box's own handling passes it on).
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    ui::Application::Instance().Guard(this, [this] { B_Cancela->Click(); });
    return;
  }
  ui::Form::keyPressEvent(e);
}

void TF_PesquisaGlobal5::B_OKClick() { done(QDialog::Accepted); }
void TF_PesquisaGlobal5::B_CancelaClick() { done(QDialog::Rejected); }
void TF_PesquisaGlobal5::DBGrid1DblClick() { B_OK->Click(); }
void TF_PesquisaGlobal5::DBGrid3D1DblClick() { B_OK->Click(); }
void TF_PesquisaGlobal5::OK1Click() { B_OK->Click(); }
void TF_PesquisaGlobal5::Cancela1Click() { B_Cancela->Click(); }
void TF_PesquisaGlobal5::Pesquisar1Click() { B_Localiza->Click(); }
void TF_PesquisaGlobal5::B_SairClick() { Close(); }
void TF_PesquisaGlobal5::B_SairClick2() { Close(); }

void TF_PesquisaGlobal5::Localizar1Click() {
  B_Localiza->Click();
  DBGrid1->setFocus();
}

bool TF_PesquisaGlobal5::Word_SearchKeyDown(QKeyEvent* e) {
  if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
  B_Localiza->Click();
  return true;
}

void TF_PesquisaGlobal5::Word_SearchChange() { B_Localiza->setEnabled(!Word_Search->text().isEmpty()); }

void TF_PesquisaGlobal5::B_LocalizaClick() {
  {
    ui::BusyCursor busy;
    const CondicaoPesquisa c = ColunaPesquisa(ComboBox1->currentText(), Word_Search->text(), ModoEscolhido());
    const Comparacao k = Predicado(ComboBox2->currentText(), c.valor);
    Query.SetSQL(SubstituiFiltro(Query.SQL(), QStringLiteral("WHERE ") + c.coluna + QLatin1Char(' ') + k.texto));
    Query.ParamByName(kParametroPesquisa).SetAsString(k.valor);
    Query.Open();
  }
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

void TF_PesquisaGlobal5::DBGrid1TitleClick(int column) {
  ui::BusyCursor busy;
  Query.SetSQL(SubstituiOrdem(Query.SQL(), DBGrid1->ColumnFieldName(column)));
  Query.Open();
}

void TF_PesquisaGlobal5::QueryAfterOpen() {
  for (int i = 0; i < Query.FieldCount(); ++i)
    if (Query.Fields(i).FieldName().toUpper() == QLatin1String("ROWID")) Query.Fields(i).SetVisible(false);
  DBGrid1->UpdateColumnVisibility();
}
