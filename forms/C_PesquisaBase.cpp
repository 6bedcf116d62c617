// The parts are built by calls each dialog makes in its own order, so every
// dialog keeps its own names, sizes and tab order on one shared frame.

#include "forms/C_PesquisaBase.h"

#include "ui/Fonts.h"
#include "ui/KeyNavigation.h"

#include <QKeyEvent>
#include <QVBoxLayout>

// ------------------------------------------------------------------ frame --

TF_PesquisaBase::TF_PesquisaBase(QWidget* parent, const QString& name, QSize size) : ui::Form(parent) {
  SetName(name);
  SetCaption(QStringLiteral("Pesquisa "));
  setFont(ui::FormFont());
  resize(size);
  Query.SetDatabaseName(QStringLiteral("Data_Base"));
  // Only the frame is built here. The tool bar, panel, grid and menus come from the Monta calls,
  // and each one adds its widget below the previous one in coluna_.
  coluna_ = new QVBoxLayout(this);
  coluna_->setContentsMargins(0, 0, 0, 0);
  coluna_->setSpacing(0);
}

TF_PesquisaBase::~TF_PesquisaBase() {
  // Query is a member and is destroyed right after this body, while the grid, as a child widget,
  // is deleted later by the QWidget base. The grid is detached first so it never holds a freed
  // query. DBGrid1 is null when MontaGrade never ran.
  if (DBGrid1) DBGrid1->SetQuery(nullptr);
}

// Adds OK, Cancela, the divider named by the caller, whatever extra adds, and then the hidden
// B_Tabela. It returns the tool bar and the divider to the caller.
TF_PesquisaBase::Barra TF_PesquisaBase::MontaBarra(const QString& toolBar, const QString& divisor, int buttonWidth,
                                                   const std::function<void()>& extra) {
  Panel_ToolBar = new ui::ToolBarStrip(this);
  Panel_ToolBar->SetNames(QStringLiteral("Panel_ToolBar"), QStringLiteral("Panel_TopToolBar"), toolBar,
                          QStringLiteral("Bevel_Panel"));
  Panel_TopToolBar = Panel_ToolBar->TopPanel();
  Bevel_Panel = Panel_ToolBar->Bevel();
  B_OK = new ui::SpeedButton(this, QStringLiteral("B_OK"), QStringLiteral("&OK"));
  B_OK->SetGlyph(ui::StandardGlyph(ui::Glyph::Ok));
  B_Cancela = new ui::SpeedButton(this, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
  B_Cancela->SetGlyph(ui::StandardGlyph(ui::Glyph::Cancel));
  // A width of 0 or less keeps the buttons' natural width.
  if (buttonWidth > 0) {
    B_OK->setFixedWidth(buttonWidth);
    B_Cancela->setFixedWidth(buttonWidth);
  }
  B_Tabela = new ui::SpeedButton(this, QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"));
  B_Tabela->SetGlyph(ui::StandardGlyph(ui::Glyph::Table));
  B_Tabela->hide();
  Panel_ToolBar->Add(B_OK);
  Panel_ToolBar->Add(B_Cancela);
  QWidget* d = Panel_ToolBar->AddDivider(divisor, 8);
  // extra runs after the divider exists, so anything it adds lands between the divider and
  // B_Tabela.
  if (extra) extra();
  Panel_ToolBar->Add(B_Tabela);
  // The strip is the top widget of the column only when MontaBarra runs before MontaPainel and
  // MontaGrade.
  coluna_->addWidget(Panel_ToolBar);
  return {Panel_ToolBar->ToolBar(), d};
}

void TF_PesquisaBase::MontaPainel(int height) {
  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  // A fixed height leaves all the remaining space to the grid added later with stretch 1.
  Panel1->setFixedHeight(height);
  coluna_->addWidget(Panel1);
}

ui::SpeedButton* TF_PesquisaBase::BotaoPesquisa(QPoint at) {
  // Panel1 is the parent, so MontaPainel must run first. The button is kept in busca_, which
  // Pesquisar1Click, BuscaEVaiParaGrade, Filtra's callers and Word_SearchChange all use.
  auto* b = new ui::SpeedButton(Panel1, QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"));
  b->SetGlyph(ui::StandardGlyph(ui::Glyph::Search));
  b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  b->setFixedSize(81, 21);
  b->move(at);
  busca_ = b;
  return b;
}

void TF_PesquisaBase::MontaGrade() {
  DBGrid1 = new ui::DataGrid(this, QStringLiteral("DBGrid1"));
  DBGrid1->SetQuery(&Query);
  coluna_->addWidget(DBGrid1, 1);
  // The handlers are bound here, not in MontaBarra, so B_OK, B_Cancela and double-clicks do
  // nothing until the grid exists.
  B_OK->OnClick = [this] { B_OKClick(); };
  B_Cancela->OnClick = [this] { B_CancelaClick(); };
  DBGrid1->OnDblClick = [this] { DBGrid1DblClick(); };
}

// The field search passes false for okByKey and handles Enter on the grid in DBGrid1KeyDown
// instead.
void TF_PesquisaBase::MontaMenuGrade(const QString& searchCaption, bool okByKey) {
  PopupMenu1 = new ui::PopupMenu(this, QStringLiteral("PopupMenu1"));
  Pesquisar1 = PopupMenu1->AddItem(QStringLiteral("Pesquisar1"), searchCaption, QKeySequence(Qt::Key_F3),
                                   [this] { Pesquisar1Click(); });
  N1 = PopupMenu1->AddSeparator(QStringLiteral("N1"));
  OK1 = PopupMenu1->AddItem(QStringLiteral("OK1"), QStringLiteral("OK"), QKeySequence(Qt::Key_Return),
                            [this] { OK1Click(); }, okByKey);
  Cancela1 = PopupMenu1->AddItem(QStringLiteral("Cancela1"), QStringLiteral("Cancela"), QKeySequence(Qt::Key_Escape),
                                 [this] { Cancela1Click(); });
}

// Links each widget to the next one in the list: {a, b, c} sets a to b and b to c. A list of one
// widget or none sets nothing.
void TF_PesquisaBase::OrdemTab(std::initializer_list<QWidget*> chain) {
  QWidget* before = nullptr;
  for (QWidget* w : chain) {
    if (before) setTabOrder(before, w);
    before = w;
  }
}

void TF_PesquisaBase::keyPressEvent(QKeyEvent* e) {
  // Esc cancels also where no menu is asked (a combo box's own handling passes it on).
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    // The click runs through the application's guard, and the event is consumed, so the base form
    // never sees this Esc.
    ui::Application::Instance().Guard(this, [this] { B_Cancela->Click(); });
    return;
  }
  ui::Form::keyPressEvent(e);
}

// done ends ShowModal with this result, which Escolhe compares against Accepted.
void TF_PesquisaBase::B_OKClick() { done(QDialog::Accepted); }
void TF_PesquisaBase::B_CancelaClick() { done(QDialog::Rejected); }
void TF_PesquisaBase::DBGrid1DblClick() { B_OK->Click(); }
void TF_PesquisaBase::DBGrid3D1DblClick() { B_OK->Click(); }
void TF_PesquisaBase::OK1Click() { B_OK->Click(); }
void TF_PesquisaBase::Cancela1Click() { B_Cancela->Click(); }
// Depends on BotaoPesquisa having run, since only that method sets busca_.
void TF_PesquisaBase::Pesquisar1Click() { busca_->Click(); }

// The search runs first, then focus moves to the grid, where Enter presses OK.
void TF_PesquisaBase::BuscaEVaiParaGrade() {
  busca_->Click();
  DBGrid1->setFocus();
}

// --------------------------------------------------------- field search --

namespace {

// Each case button gets bold 9-point Tahoma and the geometry the dialog passes in.
QRadioButton* CaseButton(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
  auto* r = new QRadioButton(caption, parent);
  r->setObjectName(QString::fromLatin1(name));
  r->setFont(ui::PlatformFont(QStringLiteral("Tahoma"), 9, true));
  r->setGeometry(geometry);
  return r;
}

}  // namespace

// All the field controls sit on the row p.top inside the fixed-height panel that MontaPainel
// creates.
void TF_PesquisaCampos::MontaPainelCampos(const Painel& p) {
  MontaPainel(p.height);
  ComboBox1 = new QComboBox(Panel1);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setGeometry(8, p.top, 145, 22);
  ComboBox2 = new QComboBox(Panel1);
  ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
  ComboBox2->setGeometry(157, p.top, 81, 22);
  if (p.operadoresBold) ComboBox2->setFont(ui::FormFont(true));
  // The dialog's own patterns come before the six comparisons, so DefaultOperator counts the
  // patterns too. With two patterns, DefaultOperator 3 selects "=".
  ComboBox2->addItems(p.padroes);
  ComboBox2->addItems({QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                       QStringLiteral(">="), QStringLiteral("<>")});
  Word_Search = new QLineEdit(Panel1);
  Word_Search->setObjectName(QStringLiteral("Word_Search"));
  Word_Search->setGeometry(242, p.top, 196, 22);
  RadioMaiuscula = CaseButton(Panel1, "RadioMaiuscula", QStringLiteral("&Maiúsculas"), p.maiusculas);
  RadioMinuscula = CaseButton(Panel1, "RadioMinuscula", QStringLiteral("Mi&núsculas"), p.minusculas);
  RadioIdentico = CaseButton(Panel1, "RadioIdentico", QStringLiteral("&Idêntico"), p.identico);
  // ModoEscolhido returns Maiusculas until the user checks another button.
  RadioMaiuscula->setChecked(true);
}

// PopupMenu1 is attached to DBGrid1, so MontaGrade must run first. PopupMenu2 goes on whichever
// widget the dialog names.
void TF_PesquisaCampos::MontaMenus(const QString& searchCaption, const QString& boxCaption, QWidget* boxTarget) {
  MontaMenuGrade(searchCaption, false);
  SetPopupMenu(PopupMenu1);
  PopupMenu1->AttachTo(DBGrid1);
  PopupMenu2 = new ui::PopupMenu(this, QStringLiteral("PopupMenu2"));
  Localizar1 = PopupMenu2->AddItem(QStringLiteral("Localizar1"), boxCaption, QKeySequence(Qt::Key_Return),
                                   [this] { Localizar1Click(); }, false);
  PopupMenu2->AttachTo(boxTarget);
}

void TF_PesquisaCampos::LigaCampos() {
  ui::InstallKeyDown(Word_Search, [this](QKeyEvent* e) { return Word_SearchKeyDown(e); });
  DBGrid1->OnTitleClick = [this](int column) { DBGrid1TitleClick(column); };
  DBGrid1->OnKeyDown = [this](QKeyEvent* e) { return DBGrid1KeyDown(e); };
}

// Returns the dialog's SQL as a subquery, followed by the kMarcadorWhere and kMarcadorOrderBy
// lines, one list entry each.
QStringList TF_PesquisaCampos::Envolvida(const QString& SQL) {
  return {QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(")"), kMarcadorWhere, kMarcadorOrderBy};
}

void TF_PesquisaCampos::Prepara(const QStringList& text, int DefaultField, int DefaultOperator, pgStyle Style,
                                bool rowidApart) {
  Query.Close();
  Query.SetSQL(text);
  // The query is opened before the panel is filled, so the field list shows the columns the query
  // actually returns.
  Query.Open();

  const bool word = Style == pgWordSearch;
  busca_->setVisible(word);
  Panel1->setVisible(word);
  Pesquisar1->setEnabled(word);
  // In any other style the button, panel and menu item are hidden or disabled, and the combo boxes
  // keep whatever they held.
  if (!word) return;
  ComboBox1->clear();
  int rowid = -1;
  for (int i = 0; i < Query.FieldCount(); ++i) {
    ComboBox1->addItem(Query.Fields(i).FieldName());
    if (rowidApart && Query.Fields(i).FieldName().toUpper() == QLatin1String("ROWID")) rowid = i;
  }
  // The default counts ROWID; the entry keeps its place once ROWID goes.
  int sel = DefaultField - 1;
  // Example: for fields A, ROWID, B with DefaultField 3, sel is 2 and rowid is 1. Once ROWID is
  // removed, sel drops to 1, which is still B. DefaultField 2 points at ROWID itself and leaves
  // nothing selected.
  if (sel < 0 || sel >= ComboBox1->count() || sel == rowid) sel = -1;
  if (rowid >= 0) {
    ComboBox1->removeItem(rowid);
    if (sel > rowid) --sel;
  }
  ComboBox1->setCurrentIndex(sel);
  const int op = DefaultOperator - 1;
  // An operator out of range, 0 included, leaves no operator selected.
  ComboBox2->setCurrentIndex(op >= 0 && op < ComboBox2->count() ? op : -1);
}

// ResultField counts from 1. A value comes back only on OK, with an open and non-empty query and a
// field in range; otherwise the result is a null QVariant. The query is closed in every case, so
// each Escolhe needs a new Prepara.
QVariant TF_PesquisaCampos::Escolhe(int ResultField) {
  QVariant result;
  if (ShowModal() == QDialog::Accepted) {
    const int f = ResultField - 1;
    if (Query.Active() && !Query.IsEmpty() && f >= 0 && f < Query.FieldCount()) result = Query.Fields(f).Value();
  }
  Query.Close();
  return result;
}

ModoCaixa TF_PesquisaCampos::ModoEscolhido() const {
  if (RadioMaiuscula->isChecked()) return ModoCaixa::Maiusculas;
  if (RadioMinuscula->isChecked()) return ModoCaixa::Minusculas;
  return ModoCaixa::Identico;
}

// Forwards to MontaPredicado unchanged.
Comparacao TF_PesquisaCampos::Predicado(const QString& operador, const QString& valor) {
  return MontaPredicado(operador, valor);
}

void TF_PesquisaCampos::Filtra() {
  ui::BusyCursor busy;
  const CondicaoPesquisa c = ColunaPesquisa(ComboBox1->currentText(), Word_Search->text(), ModoEscolhido());
  const Comparacao k = Predicado(ComboBox2->currentText(), c.valor);
  // The column and the predicate text replace the filter part of the SQL. The user's value reaches
  // the query only through the kParametroPesquisa parameter set next.
  Query.SetSQL(SubstituiFiltro(Query.SQL(), QStringLiteral("WHERE ") + c.coluna + QLatin1Char(' ') + k.texto));
  Query.ParamByName(kParametroPesquisa).SetAsString(k.valor);
  Query.Open();
}

void TF_PesquisaCampos::Localizar1Click() { BuscaEVaiParaGrade(); }

bool TF_PesquisaCampos::Word_SearchKeyDown(QKeyEvent* e) {
  // Return or Enter runs the search and is consumed; any other key returns false and goes on to
  // the line edit.
  if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
  busca_->Click();
  return true;
}

bool TF_PesquisaCampos::DBGrid1KeyDown(QKeyEvent* e) {
  // Return or Enter on the grid presses B_OK and is consumed; other keys return false and reach
  // the grid.
  if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
  B_OK->Click();
  return true;
}

// Empty search text disables the search button.
void TF_PesquisaCampos::Word_SearchChange() { busca_->setEnabled(!Word_Search->text().isEmpty()); }

void TF_PesquisaCampos::DBGrid1TitleClick(int column) {
  ui::BusyCursor busy;
  // Reorders the query by the clicked column, as CliqueTitulo does for the consult form. Changing
  // the text keeps the parameter value that Filtra set.
  Query.SetSQL(SubstituiOrdem(Query.SQL(), DBGrid1->ColumnFieldName(column)));
  Query.Open();
}
