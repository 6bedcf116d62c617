// The caller's statement is run as given; only the WordSearch parameter and the sort are touched.

#include "forms/C_PesquisaGlobal.h"

#include "forms/ClausulasSql.h"

#include "ui/Fonts.h"
#include "ui/Messages.h"

#include <algorithm>
#include <utility>
#include <vector>

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent)
    : TF_PesquisaBase(parent, QStringLiteral("F_PesquisaGlobal"), QSize(426, 336)) {
  const Barra barra = MontaBarra(QStringLiteral("ToolBar1"), QStringLiteral("ToolButton1"), 76);
  ToolBar1 = barra.toolBar;
  ToolButton1 = barra.divisor;

  MontaPainel(62);
  Label1 = new QLabel(QStringLiteral("Modo de Pesquisa:"), Panel1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(8, 8, 96, 16);
  const QFont radio = ui::PlatformFont(QStringLiteral("Times New Roman"), 12, false, true);
  const struct {
    QRadioButton** button;
    const char* name;
    const char* caption;
    const char* hint;
    int x, w;
  } radios[] = {
      {&RadioButton1, "RadioButton1", "Conteúdo", "Considera o conteúdo do campo para executar a pesquisa", 106, 76},
      {&RadioButton2, "RadioButton2", "Iniciado por", "Considera o início do campo para executar a pesquisa", 184, 90},
      {&RadioButton3, "RadioButton3", "Finalizado por", "Considera o final do campo para executar a pesquisa", 276, 100},
  };
  for (const auto& r : radios) {
    auto* b = new QRadioButton(QString::fromUtf8(r.caption), Panel1);
    b->setObjectName(QString::fromLatin1(r.name));
    b->setToolTip(QString::fromUtf8(r.hint));
    b->setFont(radio);
    b->setGeometry(r.x, 7, r.w, 18);
    *r.button = b;
  }
  RadioButton1->setChecked(true);
  Word_Search = new QLineEdit(QStringLiteral("%"), Panel1);
  Word_Search->setObjectName(QStringLiteral("Word_Search"));
  Word_Search->setGeometry(8, 32, 311, 22);
  B_Pesquisa = BotaoPesquisa(QPoint(326, 32));
  MontaGrade();
  OrdemTab({Word_Search, RadioButton1, RadioButton2, RadioButton3, DBGrid1});

  // The shortcuts act as the menus show them: F3, Enter and Esc in the grid,
  // Enter in the search panel (search, then on to the grid).
  MontaMenuGrade(QStringLiteral("&Pesquisar"), true);
  PopupMenu1->AttachTo(DBGrid1);
  PopupMenu2 = new ui::PopupMenu(this, QStringLiteral("PopupMenu2"));
  Pesquisar2 = PopupMenu2->AddItem(QStringLiteral("Pesquisar2"), QStringLiteral("&Localizar"), QKeySequence(Qt::Key_Return),
                                   [this] { Pesquisar2Click(); });
  PopupMenu2->AttachTo(Panel1);

  B_Pesquisa->OnClick = [this] { B_PesquisaClick(); };
  DBGrid1->OnTitleClick = [this](int column) { DBGrid1TitleClick(column); };
}

QString TF_PesquisaGlobal::ValorPesquisa() const {
  const QString t = AparaBrancos(MaiusculasAscii(Word_Search->text()));
  if (RadioButton1->isChecked()) return QLatin1Char('%') + t + QLatin1Char('%');
  if (RadioButton2->isChecked()) return t + QLatin1Char('%');
  return QLatin1Char('%') + t;
}

void TF_PesquisaGlobal::FormShow() {
  Pesquisar1->setEnabled(WordSearch);
  Word_Search->clear();
  if (WordSearch) {
    Panel1->show();
    Word_Search->setFocus();
    Query.ParamByName(QStringLiteral("WordSearch")).SetAsString(ValorPesquisa());
  } else {
    Panel1->hide();
  }
  Query.Close();
  Query.Open();
}

QVariant TF_PesquisaGlobal::Open() {
  QVariant result;
  if (ShowModal() == QDialog::Accepted) {
    const bool row = Query.Active() && !Query.IsEmpty();
    const int f = ResultField - 1;
    if (row && f >= 0 && f < Query.FieldCount()) result = Query.Fields(f).Value();
    Results.resize(Query.Active() ? Query.FieldCount() : 0);
    for (int i = 0; i < Results.size(); ++i) Results[i] = row ? Query.Fields(i).Value() : QVariant();
  }
  Query.Close();
  return result;
}

QVariant TF_PesquisaGlobal::GetResults(int index) const {
  return index >= 1 && index <= Results.size() ? Results.at(index - 1) : QVariant();
}

void TF_PesquisaGlobal::Pesquisar2Click() { BuscaEVaiParaGrade(); }

void TF_PesquisaGlobal::B_PesquisaClick() {
  Query.ParamByName(QStringLiteral("WordSearch")).SetAsString(ValorPesquisa());
  Query.Close();
  Query.Open();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(int column) { OrdenaGridPorColuna(DBGrid1, column); }

// ----------------------------------------------------------------- sorting --

QString TextoOrdenado(const QString& S, const QString& campo) {
  // Positions are taken in a copy folded by ASCII letters only, which keeps
  // every character where it is; a full lower-casing can change the length.
  const QString lower = MinusculasAscii(S);
  const int L = S.length();
  const int w = lower.indexOf(QLatin1String("where"));  // first, anywhere
  const int o = lower.indexOf(QLatin1String("order by"));
  // Keyword plus the one character after it; the final line break is dropped.
  auto part = [&](int from, int to) { return from < to ? S.mid(from, to - from) : QString(); };
  QString head = S, where, order;
  if (w >= 0 && o < 0) {
    where = part(w + 6, L - 2);
    head = S.left(w);
  } else if (o >= 0 && w < 0) {
    order = part(o + 9, L - 2);
    head = S.left(o);
  } else if (w >= 0 && o >= 0) {
    where = part(w + 6, o);
    order = part(o + 9, L - 2);
    head = S.left(w);
  }
  QString texto = head;
  if (!where.isEmpty()) texto += QStringLiteral(" where ") + AparaBrancos(where);
  const QString f = IdentificadorCitado(campo);
  const QString asc = QStringLiteral(" ASC /* ORDER ASC */");
  const QString direcao =
      S.contains(QStringLiteral(" order by ") + f + asc) ? QStringLiteral(" DESC /* ORDER DESC */") : asc;
  if (order != f) texto += QStringLiteral(" order by ") + f + direcao;
  return texto;
}

void OrdenaGridPorColuna(ui::DataGrid* Grid, int Column) {
  ui::BusyCursor busy;
  db::Query* q = Grid ? Grid->Query() : nullptr;
  if (!q) return;
  QString S;
  for (const QString& line : q->SQL()) S += line + QStringLiteral("\r\n");
  std::vector<std::pair<QString, QVariant>> saved;
  for (int i = 0; i < q->ParamCount(); ++i)
    if (q->Params(i).Bound()) saved.emplace_back(q->Params(i).Name(), q->Params(i).Value());

  // A text without a parameter drops its value: each text gets them anew.
  auto setText = [&](const QString& text) {
    q->SetSQL({text});
    for (const auto& [name, value] : saved)
      if (db::Param* p = q->FindParam(name)) p->SetValue(value);
  };
  setText(TextoOrdenado(S, Grid->ColumnFieldName(Column)));
  try {
    q->Close();
    q->Open();
  } catch (const ui::SilentAbort&) {
    throw;
  } catch (...) {
    ui::Messages::Show(ui::MsgKind::Error, QStringLiteral("Erro no filtro!"));
    setText(S);
    q->Close();
    q->Open();
    ui::Abort();
  }
}
