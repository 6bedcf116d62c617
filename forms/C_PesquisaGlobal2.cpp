#include "C_PesquisaGlobal2.h"

#include "ui/Fonts.h"
#include "ui/KeyNavigation.h"

#include <QKeyEvent>
#include <QVBoxLayout>

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

namespace {

QRadioButton* CaseButton(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
  auto* r = new QRadioButton(caption, parent);
  r->setObjectName(QString::fromLatin1(name));
  r->setFont(ui::PlatformFont(QStringLiteral("Tahoma"), 9, true));
  r->setGeometry(geometry);
  return r;
}

}  // namespace

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent) : ui::Form(parent) {
  SetName(QStringLiteral("F_PesquisaGlobal2"));
  SetCaption(QStringLiteral("Pesquisa "));
  setFont(ui::FormFont());
  resize(705, 440);
  SetKeyPreview(true);
  Query.SetDatabaseName(QStringLiteral("Data_Base"));

  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);

  Panel_ToolBar = new ui::ToolBarStrip(this);
  Panel_ToolBar->SetNames(QStringLiteral("Panel_ToolBar"), QStringLiteral("Panel_TopToolBar"), QStringLiteral("ToolBar1"),
                          QStringLiteral("Bevel_Panel"));
  Panel_TopToolBar = Panel_ToolBar->TopPanel();
  ToolBar1 = Panel_ToolBar->ToolBar();
  Bevel_Panel = Panel_ToolBar->Bevel();
  B_OK = new ui::SpeedButton(this, QStringLiteral("B_OK"), QStringLiteral("&OK"));
  B_OK->SetGlyph(ui::StandardGlyph(ui::Glyph::Ok));
  B_OK->setFixedWidth(76);
  B_Cancela = new ui::SpeedButton(this, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
  B_Cancela->SetGlyph(ui::StandardGlyph(ui::Glyph::Cancel));
  B_Cancela->setFixedWidth(76);
  B_Tabela = new ui::SpeedButton(this, QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"));
  B_Tabela->SetGlyph(ui::StandardGlyph(ui::Glyph::Table));
  B_Tabela->hide();
  Panel_ToolBar->Add(B_OK);
  Panel_ToolBar->Add(B_Cancela);
  ToolButton1 = Panel_ToolBar->AddDivider(QStringLiteral("ToolButton1"), 8);
  Panel_ToolBar->Add(B_Tabela);
  v->addWidget(Panel_ToolBar);

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedHeight(51);
  ComboBox1 = new QComboBox(Panel1);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setGeometry(8, 4, 145, 22);
  ComboBox2 = new QComboBox(Panel1);
  ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
  ComboBox2->setGeometry(157, 4, 81, 22);
  ComboBox2->setFont(ui::FormFont(true));
  ComboBox2->addItems({QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                       QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                       QStringLiteral(">="), QStringLiteral("<>")});
  Word_Search = new QLineEdit(Panel1);
  Word_Search->setObjectName(QStringLiteral("Word_Search"));
  Word_Search->setGeometry(242, 4, 196, 22);
  RadioMaiuscula = CaseButton(Panel1, "RadioMaiuscula", QStringLiteral("&Maiúsculas"), QRect(8, 31, 90, 16));
  RadioMinuscula = CaseButton(Panel1, "RadioMinuscula", QStringLiteral("Mi&núsculas"), QRect(100, 31, 90, 16));
  RadioIdentico = CaseButton(Panel1, "RadioIdentico", QStringLiteral("&Idêntico"), QRect(192, 31, 80, 16));
  RadioMaiuscula->setChecked(true);
  B_Pesquisa = new ui::SpeedButton(Panel1, QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"));
  B_Pesquisa->SetGlyph(ui::StandardGlyph(ui::Glyph::Search));
  B_Pesquisa->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  B_Pesquisa->setFixedSize(81, 21);
  B_Pesquisa->move(357, 28);
  v->addWidget(Panel1);

  DBGrid1 = new ui::DataGrid(this, QStringLiteral("DBGrid1"));
  DBGrid1->SetQuery(&Query);
  v->addWidget(DBGrid1, 1);
  setTabOrder(ComboBox1, ComboBox2);
  setTabOrder(ComboBox2, Word_Search);
  setTabOrder(Word_Search, RadioMinuscula);
  setTabOrder(RadioMinuscula, RadioMaiuscula);
  setTabOrder(RadioMaiuscula, RadioIdentico);
  setTabOrder(RadioIdentico, DBGrid1);

  // F3 and Esc act from the keyboard; Enter belongs to the search box
  // (search) and the grid (OK), so the menus only show it.
  PopupMenu1 = new ui::PopupMenu(this, QStringLiteral("PopupMenu1"));
  Pesquisar1 = PopupMenu1->AddItem(QStringLiteral("Pesquisar1"), QStringLiteral("&Pesquisar"), QKeySequence(Qt::Key_F3),
                                   [this] { Pesquisar1Click(); });
  N1 = PopupMenu1->AddSeparator(QStringLiteral("N1"));
  OK1 = PopupMenu1->AddItem(QStringLiteral("OK1"), QStringLiteral("OK"), QKeySequence(Qt::Key_Return),
                            [this] { OK1Click(); }, false);
  Cancela1 = PopupMenu1->AddItem(QStringLiteral("Cancela1"), QStringLiteral("Cancela"), QKeySequence(Qt::Key_Escape),
                                 [this] { Cancela1Click(); });
  SetPopupMenu(PopupMenu1);
  PopupMenu1->AttachTo(DBGrid1);
  PopupMenu2 = new ui::PopupMenu(this, QStringLiteral("PopupMenu2"));
  Localizar1 = PopupMenu2->AddItem(QStringLiteral("Localizar1"), QStringLiteral("&Localizar"), QKeySequence(Qt::Key_Return),
                                   [this] { Localizar1Click(); }, false);
  PopupMenu2->AttachTo(Panel1);

  B_OK->OnClick = [this] { B_OKClick(); };
  B_Cancela->OnClick = [this] { B_CancelaClick(); };
  B_Pesquisa->OnClick = [this] { B_PesquisaClick(); };
  ui::InstallKeyDown(Word_Search, [this](QKeyEvent* e) { return Word_SearchKeyDown(e); });
  DBGrid1->OnDblClick = [this] { DBGrid1DblClick(); };
  DBGrid1->OnTitleClick = [this](int column) { DBGrid1TitleClick(column); };
  DBGrid1->OnKeyDown = [this](QKeyEvent* e) { return DBGrid1KeyDown(e); };
}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2() { DBGrid1->SetQuery(nullptr); }

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style) {
  Query.Close();
  Query.SetSQL({QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(")"), kMarcadorWhere, kMarcadorOrderBy});
  Query.Open();

  if (Style == pgWordSearch) {
    B_Pesquisa->show();
    Panel1->show();
    Pesquisar1->setEnabled(true);
    ComboBox1->clear();
    for (int i = 0; i < Query.FieldCount(); ++i) ComboBox1->addItem(Query.Fields(i).FieldName());
    const int f = DefaultField - 1, op = DefaultOperator - 1;
    ComboBox1->setCurrentIndex(f >= 0 && f < ComboBox1->count() ? f : -1);
    ComboBox2->setCurrentIndex(op >= 0 && op < ComboBox2->count() ? op : -1);
  } else {
    B_Pesquisa->hide();
    Panel1->hide();
    Pesquisar1->setEnabled(false);
  }

  QVariant result;
  if (ShowModal() == QDialog::Accepted) {
    const int f = ResultField - 1;
    if (Query.Active() && !Query.IsEmpty() && f >= 0 && f < Query.FieldCount()) result = Query.Fields(f).Value();
  }
  Query.Close();
  return result;
}

ModoCaixa TF_PesquisaGlobal2::ModoEscolhido() const {
  if (RadioMaiuscula->isChecked()) return ModoCaixa::Maiusculas;
  if (RadioMinuscula->isChecked()) return ModoCaixa::Minusculas;
  return ModoCaixa::Identico;
}

Comparacao TF_PesquisaGlobal2::Predicado(const QString& operador, const QString& valor) {
  return MontaPredicado(operador, valor);
}

void TF_PesquisaGlobal2::FormShow() {
  if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled()) Word_Search->setFocus();
}

void TF_PesquisaGlobal2::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    ui::Application::Instance().Guard(this, [this] { B_Cancela->Click(); });
    return;
  }
  ui::Form::keyPressEvent(e);
}

void TF_PesquisaGlobal2::B_OKClick() { done(QDialog::Accepted); }
void TF_PesquisaGlobal2::B_CancelaClick() { done(QDialog::Rejected); }
void TF_PesquisaGlobal2::DBGrid1DblClick() { B_OK->Click(); }
void TF_PesquisaGlobal2::DBGrid3D1DblClick() { B_OK->Click(); }
void TF_PesquisaGlobal2::OK1Click() { B_OK->Click(); }
void TF_PesquisaGlobal2::Cancela1Click() { B_Cancela->Click(); }
void TF_PesquisaGlobal2::Pesquisar1Click() { B_Pesquisa->Click(); }

void TF_PesquisaGlobal2::Localizar1Click() {
  B_Pesquisa->Click();
  DBGrid1->setFocus();
}

bool TF_PesquisaGlobal2::Word_SearchKeyDown(QKeyEvent* e) {
  if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
  B_Pesquisa->Click();
  return true;
}

bool TF_PesquisaGlobal2::DBGrid1KeyDown(QKeyEvent* e) {
  if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
  B_OK->Click();
  return true;
}

void TF_PesquisaGlobal2::Word_SearchChange() { B_Pesquisa->setEnabled(!Word_Search->text().isEmpty()); }

void TF_PesquisaGlobal2::B_PesquisaClick() {
  ui::BusyCursor busy;
  const CondicaoPesquisa c = ColunaPesquisa(ComboBox1->currentText(), Word_Search->text(), ModoEscolhido());
  const Comparacao k = Predicado(ComboBox2->currentText(), c.valor);
  Query.SetSQL(SubstituiFiltro(Query.SQL(), QStringLiteral("WHERE ") + c.coluna + QLatin1Char(' ') + k.texto));
  Query.ParamByName(kParametroPesquisa).SetAsString(k.valor);
  Query.Open();
}

void TF_PesquisaGlobal2::DBGrid1TitleClick(int column) {
  ui::BusyCursor busy;
  Query.SetSQL(SubstituiOrdem(Query.SQL(), DBGrid1->ColumnFieldName(column)));
  Query.Open();
}
