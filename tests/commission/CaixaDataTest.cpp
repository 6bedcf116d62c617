// The report form's two date boxes typed as a clerk does: the caret put by a
// click on any part or at either end, by a double-click, by Ctrl+A, by Tab or
// Shift+Tab; then a date typed or pasted, and the box left. The box ends with
// the date the keys spell, or with none.

#include "tests/commission/FormFixture.h"

#include "datamodule/U_Datamodule_Library.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QElapsedTimer>
#include <QHash>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QStyleHints>
#include <QToolButton>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

using namespace comissoes_teste;

namespace {

// One advisor's purchase on the 10th of March 2026.
class CaixaData : public FormDb {
 public:
  void SetUp() override {
    FormDb::SetUp();
    UmaCompra();
  }
  void TearDown() override {
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(1);
    FormDb::TearDown();
  }
};

QString Data(const QDate& d) { return d.isValid() ? d.toString("dd/MM/yyyy") : QStringLiteral("no date"); }

// Where in the box a click puts the caret at pos: the middle of the x that do.
int XDe(ui::DateEdit* box, int pos) {
  int first = -1, last = -1;
  for (int x = 0; x < box->width(); ++x)
    if (box->cursorPositionAt(QPoint(x, box->height() / 2)) == pos) {
      if (first < 0) first = x;
      last = x;
    }
  EXPECT_GE(first, 0) << "no place of the box puts the caret at " << pos;
  return (first + last) / 2;
}

// Past the end of the text, short of the calendar button.
int PontaDireita(ui::DateEdit* box) {
  auto* botao = box->findChild<QToolButton*>();
  return botao ? botao->geometry().left() - 3 : box->width() - 24;
}

// A click soon after a double-click at the same place is a triple-click
// (all selected): a single click waits that out, as a clerk's hand does.
QHash<QWidget*, QElapsedTimer>& DuploClique() {
  static QHash<QWidget*, QElapsedTimer> quando;
  return quando;
}
void Clica(ui::DateEdit* box, int x) {
  if (DuploClique().contains(box)) {
    const qint64 falta = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50 - DuploClique()[box].elapsed();
    if (falta > 0) QTest::qWait(int(falta));
    DuploClique().remove(box);
  }
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, box->height() / 2));
}
void ClicaDuas(ui::DateEdit* box, int x) {
  QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(x, box->height() / 2));
  DuploClique()[box].start();
}

struct Lugar {
  const char* nome;
  std::function<void(TF_RComissoesCompra*, ui::DateEdit*)> poe;  // puts the caret (and the focus) there
  QString selecao;  // what the selection begins with (empty: none)
  int cursor;       // where the caret stands (with nothing selected)
};

// The widget Tab comes from and the one Shift+Tab comes from.
QWidget* Antes(TF_RComissoesCompra* f, ui::DateEdit* box) {
  return box == f->AdrockDateTimeEdit1 ? static_cast<QWidget*>(f->Edit2) : f->AdrockDateTimeEdit1;
}
QWidget* Depois(TF_RComissoesCompra* f, ui::DateEdit* box) {
  return box == f->AdrockDateTimeEdit1 ? static_cast<QWidget*>(f->AdrockDateTimeEdit2) : f->DBLookupComboBox2;
}

const Lugar kLugares[] = {
    {"click at the left end", [](auto*, ui::DateEdit* b) { Clica(b, 2); }, {}, 0},
    {"click in the middle of the day", [](auto*, ui::DateEdit* b) { Clica(b, XDe(b, 1)); }, {}, 1},
    {"click in the middle of the month", [](auto*, ui::DateEdit* b) { Clica(b, XDe(b, 4)); }, {}, 4},
    {"click in the middle of the year", [](auto*, ui::DateEdit* b) { Clica(b, XDe(b, 8)); }, {}, 8},
    {"click at the right end", [](auto*, ui::DateEdit* b) { Clica(b, PontaDireita(b)); }, {}, 10},
    {"double-click on the day", [](auto*, ui::DateEdit* b) { ClicaDuas(b, XDe(b, 1)); }, "15", -1},
    {"double-click on the month", [](auto*, ui::DateEdit* b) { ClicaDuas(b, XDe(b, 4)); }, "06", -1},
    {"double-click on the year", [](auto*, ui::DateEdit* b) { ClicaDuas(b, XDe(b, 8)); }, "2025", -1},
    {"click, then Ctrl+A",
     [](auto*, ui::DateEdit* b) {
       Clica(b, XDe(b, 4));
       QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
     },
     "15/06/2025", -1},
    {"Tab",
     [](TF_RComissoesCompra* f, ui::DateEdit* b) {
       QWidget* de = Antes(f, b);
       de->setFocus(Qt::MouseFocusReason);
       QTest::keyClick(de, Qt::Key_Tab);
     },
     {}, 0},
    {"Shift+Tab",
     [](TF_RComissoesCompra* f, ui::DateEdit* b) {
       QWidget* de = Depois(f, b);
       de->setFocus(Qt::MouseFocusReason);
       QTest::keyClick(de, Qt::Key_Backtab, Qt::ShiftModifier);
     },
     {}, 0},
};

// Typed over 15/06/2025; `colado`: put on the clipboard and pasted (Ctrl+V).
struct Digitado {
  const char* teclas;
  QDate data;        // invalid: no date
  bool colado = false;
  const char* so = nullptr;  // only from this place (a part retyped)
};

const Digitado kDigitados[] = {
    // A whole date, from any place.
    {"01/08/2026", QDate(2026, 8, 1)},
    {"1/8/2026", QDate(2026, 8, 1)},
    {"31.01.2026", QDate(2026, 1, 31)},
    {"01-08-2026", QDate(2026, 8, 1)},
    {"01082026", QDate(2026, 8, 1)},
    {"010826", QDate(2026, 8, 1)},
    {"1/8/26", QDate(2026, 8, 1)},
    {"31/02/2026", QDate()},
    // Day and month: the year the box holds, as by Tab.
    {"1/8", QDate(2025, 8, 1)},
    // Pasted, blanks around or not.
    {"2026-08-01", QDate(2026, 8, 1), true},
    {"  2026-08-01 ", QDate(2026, 8, 1), true},
    {"01/08/2026", QDate(2026, 8, 1), true},
    {" 01/08/2026  ", QDate(2026, 8, 1), true},
    // One part retyped: that part alone changes.
    {"05", QDate(2025, 6, 5), false, "double-click on the day"},
    {"11", QDate(2025, 11, 15), false, "double-click on the month"},
    {"2027", QDate(2027, 6, 15), false, "double-click on the year"},
    {"27", QDate(2027, 6, 15), false, "double-click on the year"},
    {"2027", QDate(2027, 6, 15), true, "double-click on the year"},
    {"3", QDate(2025, 3, 15), false, "click in the middle of the month"},
    {"2027", QDate(2027, 6, 15), false, "click in the middle of the year"},
    {"2027", QDate(2027, 6, 15), false, "click at the right end"},
};

TEST_F(CaixaData, WhereverTheCaretStandsTheBoxHoldsTheDateTheKeysSpell) {
  TF_RComissoesCompra* f = Abre();
  ASSERT_EQ(f->size(), QSize(515, 263));
  for (const int idioma : {1, 2, 3}) {
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(idioma);
    for (ui::DateEdit* box : {f->AdrockDateTimeEdit1, f->AdrockDateTimeEdit2}) {
      ui::DateEdit* outra = box == f->AdrockDateTimeEdit1 ? f->AdrockDateTimeEdit2 : f->AdrockDateTimeEdit1;
      for (const Lugar& l : kLugares) {
        for (const Digitado& d : kDigitados) {
          if (d.so && QLatin1String(d.so) != QLatin1String(l.nome)) continue;
          SCOPED_TRACE(std::to_string(idioma) + ", " + box->objectName().toStdString() + ", " + l.nome +
                       (d.colado ? ", pasted '" : ", typed '") + d.teclas + "'");
          box->SetDate(QDate(2025, 6, 15));
          outra->SetDate(QDate(2026, 12, 31));
          if (!f->isActiveWindow()) {  // after a preview
            f->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(f));
          }
          f->edEmpresa->setFocus(Qt::MouseFocusReason);
          QApplication::processEvents();
          l.poe(f, box);
          ASSERT_TRUE(box->hasFocus());
          // A double-click takes the separator after the part with it.
          ASSERT_EQ(box->selectedText().left(int(l.selecao.size())), l.selecao);
          ASSERT_EQ(box->hasSelectedText(), !l.selecao.isEmpty()) << box->selectedText().toStdString();
          if (l.cursor >= 0) {
            ASSERT_EQ(box->cursorPosition(), l.cursor);
          }
          if (d.colado) {
            QGuiApplication::clipboard()->setText(QString::fromLatin1(d.teclas));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
          } else {
            QTest::keyClicks(box, QString::fromLatin1(d.teclas));
          }
          QTest::keyClick(box, Qt::Key_Tab);
          EXPECT_FALSE(box->hasFocus());
          EXPECT_EQ(Data(box->Date()), Data(d.data)) << "the box shows " << box->text().toStdString();
          if (d.data.isValid()) {
            EXPECT_EQ(box->text(), Data(d.data));
          }
          EXPECT_EQ(Data(outra->Date()), "31/12/2026");
          if (!d.data.isValid()) {
            ui::Messages::ClearLog();
            EXPECT_FALSE(Visualiza());
            EXPECT_EQ(Mensagens(), QStringList({"Data Inicial ou Data Final Inválida!"}));
          }
        }
      }
    }
  }
}

// The clerk's road: a fresh form, a click in the middle of Data Inicial, a
// date, Tab, the end date, Visualiza: the report is for the period typed.
TEST_F(CaixaData, APeriodTypedAfterAClickInTheMiddleIsThePeriodTheReportPrints) {
  TF_RComissoesCompra* f = Abre();
  ASSERT_EQ(f->AdrockDateTimeEdit1->Date(), QDate::currentDate());
  Clica(f->AdrockDateTimeEdit1, XDe(f->AdrockDateTimeEdit1, 4));
  QTest::keyClicks(f->AdrockDateTimeEdit1, "01/03/2026");
  QTest::keyClick(f->AdrockDateTimeEdit1, Qt::Key_Tab);
  ASSERT_TRUE(f->AdrockDateTimeEdit2->hasFocus());
  QTest::keyClicks(f->AdrockDateTimeEdit2, "31/03/2026");
  ui::Messages::ClearLog();
  auto paginas = Visualiza();
  ASSERT_TRUE(paginas) << Mensagens().join(" | ").toStdString();
  EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
  ASSERT_FALSE(paginas->empty());
  EXPECT_TRUE(paginas->at(0).join("\n").contains("01/03/2026  a  31/03/2026")) << paginas->at(0).join("\n").toStdString();
  EXPECT_EQ(f->AdrockDateTimeEdit1->text(), "01/03/2026");
}

// The box's context menu pastes as Ctrl+V does.
TEST_F(CaixaData, TheContextMenusPasteIsTheBoxsOwn) {
  TF_RComissoesCompra* f = Abre();
  ui::DateEdit* box = f->AdrockDateTimeEdit1;
  box->SetDate(QDate(2025, 6, 15));
  Clica(box, XDe(box, 4));
  QGuiApplication::clipboard()->setText(" 2026-08-01 ");
  bool colou = false;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    // Qt's own entry, whatever the language calls it.
    const QString nome = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* a : menu->actions())
      if (!nome.isEmpty() && a->text().endsWith(nome) && a->isEnabled()) {
        colou = true;
        a->trigger();
      }
    menu->close();
  });
  const QPoint meio(XDe(box, 4), box->height() / 2);
  QContextMenuEvent pedido(QContextMenuEvent::Mouse, meio, box->mapToGlobal(meio));
  QApplication::sendEvent(box, &pedido);
  ASSERT_TRUE(colou);
  QTest::keyClick(box, Qt::Key_Tab);
  EXPECT_EQ(Data(box->Date()), "01/08/2026") << "the box shows " << box->text().toStdString();
}


// One purchase early and one late, so that every period below has a page and
// its header shows the period the report took.
class Mascara : public FormDb {
 public:
  void SetUp() override {
    FormDb::SetUp();
    Tipo t;
    t.metodo = "V";
    Assessor(500, t);
    Compra cedo;
    cedo.data = "2001-06-01";
    Adiciona(cedo);
    Compra tarde;
    tarde.ordem = 2;
    tarde.data = "2040-06-01";
    Adiciona(tarde);
  }
  void TearDown() override {
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(1);
    FormDb::TearDown();
  }
};

void Teclas(ui::DateEdit* b, std::initializer_list<Qt::Key> teclas, Qt::KeyboardModifiers mod = {}) {
  for (Qt::Key k : teclas) QTest::keyClick(b, k, mod);
}

struct Correcao {
  const char* lugar;  // how the caret is put, said as the clerk does it
  std::function<void(ui::DateEdit*)> poe;
  const char* teclas;
  bool colado;
  const char* data;  // what the box ends with; nullptr: refused, the old date kept
  bool bipa = false;  // a key was dropped on the way, with a beep
};

// Types a text key by key; a character with no key of its own comes as the
// keyboard of its script sends it: a key press carrying the character.
void Escreve(QWidget* w, const QString& texto) {
  for (QChar c : texto) {
    if (c.unicode() < 128) {
      QTest::keyClick(w, char(c.unicode()));
      continue;
    }
    QKeyEvent aperta(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &aperta);
    QKeyEvent solta(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &solta);
  }
}

void SelecionaTudo(ui::DateEdit* b) {
  Clica(b, XDe(b, 4));
  QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
}

// Over 15/08/2026.
const Correcao kCorrecoes[] = {
    // A digit fills the place at the caret; BackSpace and Delete blank one.
    {"End, Left, BackSpace", [](auto* b) { Clica(b, XDe(b, 4)); Teclas(b, {Qt::Key_End, Qt::Key_Left, Qt::Key_Backspace}); }, "2", false, "15/08/2026"},
    {"click between 202 and 6", [](auto* b) { Clica(b, XDe(b, 9)); }, "7", false, "15/08/2027"},
    {"Home, Delete", [](auto* b) { Clica(b, XDe(b, 4)); Teclas(b, {Qt::Key_Home, Qt::Key_Delete}); }, "2", false, "25/08/2026"},
    {"click between 1 and 5", [](auto* b) { Clica(b, XDe(b, 1)); }, "6", false, "16/08/2026"},
    {"click between 0 and 8", [](auto* b) { Clica(b, XDe(b, 4)); }, "9", false, "15/09/2026"},
    {"click at the left end", [](auto* b) { Clica(b, 2); }, "0", false, "05/08/2026"},
    {"End, BackSpace twice", [](auto* b) { Clica(b, XDe(b, 4)); Teclas(b, {Qt::Key_End, Qt::Key_Backspace, Qt::Key_Backspace}); }, "35", false, "15/08/2035"},
    {"click at the year's start", [](auto* b) { Clica(b, XDe(b, 6)); }, "2031", false, "15/08/2031"},
    {"click between 1 and 5, Delete", [](auto* b) { Clica(b, XDe(b, 1)); Teclas(b, {Qt::Key_Delete}); }, "0", false, "10/08/2026"},
    {"click at the month's start", [](auto* b) { Clica(b, XDe(b, 3)); }, "11", false, "15/11/2026"},
    // Keys typed from a part fill that part and the ones after it.
    {"click at the month's start", [](auto* b) { Clica(b, XDe(b, 3)); }, "09/2026", false, "15/09/2026"},
    {"click at the month's start", [](auto* b) { Clica(b, XDe(b, 3)); }, "9/26", false, "15/09/2026"},
    {"click at the month's start", [](auto* b) { Clica(b, XDe(b, 3)); }, "12/2030", false, "15/12/2030"},
    {"click at the month's start, Shift+End", [](auto* b) { Clica(b, XDe(b, 3)); Teclas(b, {Qt::Key_End}, Qt::ShiftModifier); }, "09/2026", false, "15/09/2026"},
    {"click at the month's start, Shift+End", [](auto* b) { Clica(b, XDe(b, 3)); Teclas(b, {Qt::Key_End}, Qt::ShiftModifier); }, "9/26", false, "15/09/2026"},
    {"click at the month's start, Shift+End", [](auto* b) { Clica(b, XDe(b, 3)); Teclas(b, {Qt::Key_End}, Qt::ShiftModifier); }, "092026", false, "15/09/2026"},
    {"Home", [](auto* b) { Clica(b, XDe(b, 4)); Teclas(b, {Qt::Key_Home}); }, "3/9", false, "03/09/2026"},
    {"double-click on the day", [](auto* b) { ClicaDuas(b, XDe(b, 1)); }, "1/9", false, "01/09/2026"},
    // Blanks between the parts of a paste are separators.
    {"Ctrl+A", [](auto* b) { Clica(b, XDe(b, 4)); QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier); }, "01 / 09 / 2026", true, "01/09/2026"},
    {"Ctrl+A", [](auto* b) { Clica(b, XDe(b, 4)); QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier); }, "20 09 2026", true, "20/09/2026"},
    {"click between 0 and 8", [](auto* b) { Clica(b, XDe(b, 4)); }, " 3 1 2027 ", true, "03/01/2027"},
    {"click between 0 and 8", [](auto* b) { Clica(b, XDe(b, 4)); }, "2027 - 02 - 28", true, "28/02/2027"},
    // A paste that spells no date is refused whole.
    {"Ctrl+A", SelecionaTudo, "01/01/10000", true, nullptr},
    {"click between 0 and 8", [](auto* b) { Clica(b, XDe(b, 4)); }, "1/2/3/4", true, nullptr},
    {"click between 0 and 8", [](auto* b) { Clica(b, XDe(b, 4)); }, "15 de agosto", true, nullptr},
    {"Ctrl+A", SelecionaTudo, "1a5/08/2026", true, nullptr},
    {"Ctrl+A", SelecionaTudo, "10:30", true, nullptr},
    {"Ctrl+A", SelecionaTudo, "01/09/2026 10", true, nullptr},
    {"Ctrl+A", SelecionaTudo, "01/09/2026 10:30 x", true, nullptr},
    // A typed key that fits nowhere is dropped, and the keys after it go on.
    {"click between 0 and 8", [](auto* b) { Clica(b, XDe(b, 4)); }, "x", false, nullptr},
    {"Ctrl+A", SelecionaTudo, "15/08/20266", false, "15/08/2026", true},
    {"Ctrl+A", SelecionaTudo, "31/12/20300", false, "31/12/2030", true},
    {"click between 0 and 8", [](auto* b) { Clica(b, XDe(b, 4)); }, "1/2/3/4", false, "01/02/2003", true},
    {"Ctrl+A", SelecionaTudo, "1a5/08/2026", false, "15/08/2026", true},
    {"Ctrl+A", SelecionaTudo, "1x4/0y8/2z026", false, "14/08/2026", true},
    {"Ctrl+A", SelecionaTudo, "14;08;2026", false, "14/08/2026", true},
    {"Ctrl+A", SelecionaTudo, "14/08/2026/", false, "14/08/2026"},
    {"Ctrl+A", SelecionaTudo, "a14/08/2026", false, "14/08/2026", true},
    {"click at the left end", [](auto* b) { Clica(b, 2); }, "1a4", false, "14/08/2026", true},
    {"click at the month's start", [](auto* b) { Clica(b, XDe(b, 3)); }, "0#9/2030", false, "15/09/2030", true},
    // A comma, dot or hyphen where a separator stands is that separator.
    {"Ctrl+A", SelecionaTudo, "14,08,2026", false, "14/08/2026"},
    {"Ctrl+A", SelecionaTudo, "14,08,2026", true, "14/08/2026"},
    {"Ctrl+A", SelecionaTudo, "1,9,26", false, "01/09/2026"},
    {"Ctrl+A", SelecionaTudo, "14.8-2026", false, "14/08/2026"},
    {"click at the month's start", [](auto* b) { Clica(b, XDe(b, 3)); }, "9,2027", false, "15/09/2027"},
    // A date followed by a time of day is the date.
    {"Ctrl+A", SelecionaTudo, "01/09/2026 10:30", true, "01/09/2026"},
    {"Ctrl+A", SelecionaTudo, "01/09/2026 10:30:15", true, "01/09/2026"},
    {"Ctrl+A", SelecionaTudo, " 01/09/2026  10:30 ", true, "01/09/2026"},
    {"Ctrl+A", SelecionaTudo, "2026-09-01 10:30:00", true, "01/09/2026"},
    {"Ctrl+A", SelecionaTudo, "2026-09-01T10:30:00.000", true, "01/09/2026"},
    {"Ctrl+A", SelecionaTudo, "1/9/2026 9:05 PM", true, "01/09/2026"},
    {"click between 0 and 8", [](auto* b) { Clica(b, XDe(b, 4)); }, "01/09/2026 00:00:00", true, "01/09/2026"},
    // Digits of other scripts are the digits they stand for.
    {"Ctrl+A", SelecionaTudo, "０１/０９/２０２６", true, "01/09/2026"},
    {"Ctrl+A", SelecionaTudo, "٠١/٠٩/٢٠٢٦", true, "01/09/2026"},
    {"Ctrl+A", SelecionaTudo, "۰۱/۰۹/۲۰۲۶", true, "01/09/2026"},
    {"Ctrl+A", SelecionaTudo, "𝟎𝟏/𝟎𝟗/𝟐𝟎𝟐𝟔", true, "01/09/2026"},
    {"Ctrl+A", SelecionaTudo, "０１/０９/２０２６ １０:３０", true, "01/09/2026"},
    {"Ctrl+A", SelecionaTudo, "０１０９２０２６", false, "01/09/2026"},
    {"Ctrl+A", SelecionaTudo, "०१/०९/२०२६", false, "01/09/2026"},
    {"click between 0 and 8", [](auto* b) { Clica(b, XDe(b, 4)); }, "٩", false, "15/09/2026"},
    // A blank of any width is a blank, a full-width character its ASCII one;
    // marks of writing direction and zero-width characters write nothing.
    {"Ctrl+A", SelecionaTudo, "14\u00A008\u00A02026", true, "14/08/2026"},
    {"Ctrl+A", SelecionaTudo, "14\u202F/\u202F08\u202F/\u202F2026", true, "14/08/2026"},
    {"Ctrl+A", SelecionaTudo, "14/08/2026\u00A010:30", true, "14/08/2026"},
    {"Ctrl+A", SelecionaTudo, "\u200E14/\u200E08/\u200E2026", true, "14/08/2026"},
    {"Ctrl+A", SelecionaTudo, "\u200B14/08/2026\u200F", true, "14/08/2026"},
    {"Ctrl+A", SelecionaTudo, "１４／０８／２０２６", true, "14/08/2026"},
    {"Ctrl+A", SelecionaTudo, "１４．０８．２６　１０：３０", true, "14/08/2026"},
    {"Ctrl+A", SelecionaTudo, "14\u00A008\u00A02026", false, "14/08/2026"},
    {"Ctrl+A", SelecionaTudo, "14\u300008\u30002026", false, "14/08/2026"},
    {"Ctrl+A", SelecionaTudo, "１４／０８／２０２６", false, "14/08/2026"},
    {"Ctrl+A", SelecionaTudo, "1\u200E4/\u200F08/2026", false, "14/08/2026"},
    {"click at the month's start", [](auto* b) { Clica(b, XDe(b, 3)); }, "0\u200B9/2030", false, "15/09/2030"},
    {"click at the month's start", [](auto* b) { Clica(b, XDe(b, 3)); }, "９－２０２７", false, "15/09/2027"},
    {"Ctrl+A", SelecionaTudo, "14\u00A0x8", true, nullptr},
    // A browser's or a program's date and time, with its comma or its zone.
    {"Ctrl+A", SelecionaTudo, "14/08/2026, 10:30:00", true, "14/08/2026"},
    {"Ctrl+A", SelecionaTudo, "2026-08-14T10:30:00Z", true, "14/08/2026"},
    {"Ctrl+A", SelecionaTudo, "2026-08-14T10:30:00.000-03:00", true, "14/08/2026"},
    {"Ctrl+A", SelecionaTudo, "2026-08-14 10:30:00 +0000", true, "14/08/2026"},
    {"Ctrl+A", SelecionaTudo, "14/08/2026, 10", true, nullptr},
    {"Ctrl+A", SelecionaTudo, "14/08/2026 10:30 Z x", true, nullptr},
    {"Ctrl+A", SelecionaTudo, "14/08/2026 10:30+", true, nullptr},
    // A digit that is no decimal digit is a key like a letter.
    {"Ctrl+A", SelecionaTudo, "1²5/08/2026", false, "15/08/2026", true},
    {"Ctrl+A", SelecionaTudo, "1²5/08/2026", true, nullptr},
};

// The period the report's header shows ("" with no report).
QString Periodo(const std::optional<std::vector<QStringList>>& paginas) {
  if (!paginas || paginas->empty()) return {};
  static const QRegularExpression periodo(QStringLiteral("\\d\\d/\\d\\d/\\d{4}  a  \\d\\d/\\d\\d/\\d{4}"));
  const QRegularExpressionMatch m = periodo.match(paginas->at(0).join('\n'));
  return m.hasMatch() ? m.captured(0) : QStringLiteral("no period");
}

TEST_F(Mascara, ADigitFillsThePlaceAtTheCaretAndWhatSpellsNoDateIsRefused) {
  TF_RComissoesCompra* f = Abre();
  ASSERT_EQ(f->size(), QSize(515, 263));
  for (const int idioma : {1, 2, 3}) {
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(idioma);
    for (ui::DateEdit* box : {f->AdrockDateTimeEdit1, f->AdrockDateTimeEdit2}) {
      const bool inicio = box == f->AdrockDateTimeEdit1;
      ui::DateEdit* outra = inicio ? f->AdrockDateTimeEdit2 : f->AdrockDateTimeEdit1;
      const QString outraData = inicio ? "31/12/2099" : "01/01/2000";
      for (const Correcao& c : kCorrecoes) {
        SCOPED_TRACE(std::to_string(idioma) + ", " + box->objectName().toStdString() + ", " + c.lugar +
                     (c.colado ? ", pasted '" : ", typed '") + c.teclas + "'");
        box->SetDate(QDate(2026, 8, 15));
        outra->SetDate(QDate::fromString(outraData, "dd/MM/yyyy"));
        if (!f->isActiveWindow()) {  // after a preview
          f->activateWindow();
          ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        }
        f->edEmpresa->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        c.poe(box);
        ASSERT_TRUE(box->hasFocus());
        ui::Messages::ClearLog();
        if (c.colado) {
          QGuiApplication::clipboard()->setText(QString::fromUtf8(c.teclas));
          QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else {
          Escreve(box, QString::fromUtf8(c.teclas));
        }
        if (!c.data) {
          // Said where the clerk sees it: a beep, and the old date in the box.
          EXPECT_GE(ui::Messages::BeepCount(), 1);
          EXPECT_EQ(box->text(), "15/08/2026");
        } else if (c.bipa) {
          EXPECT_GE(ui::Messages::BeepCount(), 1);
        } else {
          EXPECT_EQ(ui::Messages::BeepCount(), 0);
        }
        QTest::keyClick(box, Qt::Key_Tab);
        const QString data = c.data ? QString::fromLatin1(c.data) : QStringLiteral("15/08/2026");
        EXPECT_EQ(box->text(), data);
        // What Visualiza takes.
        ui::Messages::ClearLog();
        const QString periodo = Periodo(Visualiza());
        EXPECT_EQ(periodo, inicio ? data + "  a  " + outraData : outraData + "  a  " + data)
            << Mensagens().join(" | ").toStdString();
      }
    }
  }
}

// Puts the caret at text position p of the box by a click, as a clerk does.
void PoeCursor(ui::DateEdit* b, int p) {
  if (p == 0) Clica(b, 2);
  else if (p >= int(b->displayText().size())) Clica(b, PontaDireita(b));
  else Clica(b, XDe(b, p));
}
// Selects from text position `de` to `ate` with the keyboard: a click at one
// end, Shift+arrows to the other.
void Seleciona(ui::DateEdit* b, int de, int ate) {
  PoeCursor(b, de);
  for (int i = 0; i < 12 && b->selectionEnd() < ate; ++i) QTest::keyClick(b, Qt::Key_Right, Qt::ShiftModifier);
}
void Desfaz(ui::DateEdit* b) { QTest::keyClick(b, Qt::Key_Z, Qt::ControlModifier); }
void Refaz(ui::DateEdit* b) { QTest::keyClick(b, Qt::Key_Y, Qt::ControlModifier); }

// What is done in the box: a digit typed, BackSpace, Delete, a paste, a cut.
enum class Acao { Digito, Apaga, Suprime, Cola, Corta };
struct Edicao {
  int de, ate;        // the caret (de == ate) or the selection put first
  Acao acao;
  const char* teclas; // typed or pasted
  const char* mostra; // the box right after, blanks as '_'
  const char* data;   // after Tab; nullptr: no date (Visualiza refuses)
};

// Over 15/08/2026: every caret place by a digit, BackSpace and Delete; each
// part selected and selections across parts by a digit, a paste and a cut.
const Edicao kEdicoes[] = {
    {0, 0, Acao::Digito, "2", "25/08/2026", "25/08/2026"},
    {1, 1, Acao::Digito, "2", "12/08/2026", "12/08/2026"},
    {2, 2, Acao::Digito, "2", "15/28/2026", nullptr},  // right after the day: the month's first place
    {3, 3, Acao::Digito, "2", "15/28/2026", nullptr},
    {4, 4, Acao::Digito, "2", "15/02/2026", "15/02/2026"},
    {5, 5, Acao::Digito, "203", "15/08/2036", "15/08/2036"},  // right after the month: the year's first place
    {6, 6, Acao::Digito, "203", "15/08/2036", "15/08/2036"},
    {7, 7, Acao::Digito, "03", "15/08/2036", "15/08/2036"},
    {8, 8, Acao::Digito, "3", "15/08/2036", "15/08/2036"},
    {9, 9, Acao::Digito, "7", "15/08/2027", "15/08/2027"},
    {10, 10, Acao::Digito, "2031", "15/08/2031", "15/08/2031"},  // past the end: the year typed anew
    {0, 0, Acao::Apaga, "", "15/08/2026", "15/08/2026"},         // nothing before the caret
    {1, 1, Acao::Apaga, "", "_5/08/2026", nullptr},
    {2, 2, Acao::Apaga, "", "1_/08/2026", nullptr},
    {3, 3, Acao::Apaga, "", "1_/08/2026", nullptr},
    {4, 4, Acao::Apaga, "", "15/_8/2026", nullptr},
    {5, 5, Acao::Apaga, "", "15/0_/2026", nullptr},
    {6, 6, Acao::Apaga, "", "15/0_/2026", nullptr},
    {7, 7, Acao::Apaga, "", "15/08/_026", nullptr},
    {8, 8, Acao::Apaga, "", "15/08/2_26", nullptr},
    {9, 9, Acao::Apaga, "", "15/08/20_6", nullptr},
    {10, 10, Acao::Apaga, "", "15/08/202_", nullptr},
    {0, 0, Acao::Suprime, "", "_5/08/2026", nullptr},
    {1, 1, Acao::Suprime, "", "1_/08/2026", nullptr},
    {2, 2, Acao::Suprime, "", "15/_8/2026", nullptr},
    {3, 3, Acao::Suprime, "", "15/_8/2026", nullptr},
    {4, 4, Acao::Suprime, "", "15/0_/2026", nullptr},
    {5, 5, Acao::Suprime, "", "15/08/_026", nullptr},
    {6, 6, Acao::Suprime, "", "15/08/_026", nullptr},
    {7, 7, Acao::Suprime, "", "15/08/2_26", nullptr},
    {8, 8, Acao::Suprime, "", "15/08/20_6", nullptr},
    {9, 9, Acao::Suprime, "", "15/08/202_", nullptr},
    {10, 10, Acao::Suprime, "", "15/08/2026", "15/08/2026"},  // nothing after the caret
    // The day, the month, the year selected.
    {0, 2, Acao::Digito, "2", "2_/08/2026", "02/08/2026"},
    {0, 2, Acao::Cola, "07", "07/08/2026", "07/08/2026"},
    {0, 2, Acao::Corta, "", "__/08/2026", nullptr},
    {0, 2, Acao::Apaga, "", "__/08/2026", nullptr},
    {0, 2, Acao::Suprime, "", "__/08/2026", nullptr},
    {3, 5, Acao::Digito, "2", "15/2_/2026", "15/02/2026"},
    {3, 5, Acao::Digito, "12", "15/12/2026", "15/12/2026"},
    {3, 5, Acao::Cola, "7", "15/7_/2026", "15/07/2026"},
    {3, 5, Acao::Corta, "", "15/__/2026", nullptr},
    {6, 10, Acao::Digito, "27", "15/08/27__", "15/08/2027"},
    {6, 10, Acao::Cola, "2031", "15/08/2031", "15/08/2031"},
    {6, 10, Acao::Corta, "", "15/08/____", nullptr},
    {6, 10, Acao::Suprime, "", "15/08/____", nullptr},
    // Within a part.
    {9, 10, Acao::Digito, "7", "15/08/2027", "15/08/2027"},
    {9, 10, Acao::Cola, "7", "15/08/2027", "15/08/2027"},
    {9, 10, Acao::Corta, "", "15/08/202_", nullptr},
    {8, 10, Acao::Digito, "2027", "15/08/2027", "15/08/2027"},  // past the selection: the year typed anew
    {1, 2, Acao::Digito, "6", "16/08/2026", "16/08/2026"},
    // Across parts.
    {0, 5, Acao::Digito, "2", "2_/08/2026", "02/08/2026"},
    {0, 5, Acao::Digito, "2709", "27/09/2026", "27/09/2026"},
    {0, 5, Acao::Cola, "1/9", "01/9_/2026", "01/09/2026"},
    {0, 5, Acao::Corta, "", "__/__/2026", nullptr},
    {1, 7, Acao::Digito, "6", "16/__/_026", nullptr},
    {1, 7, Acao::Digito, "6092", "16/09/2026", "16/09/2026"},
    {1, 7, Acao::Cola, "6", "16/__/_026", nullptr},
    {1, 7, Acao::Corta, "", "1_/__/_026", nullptr},
    {1, 7, Acao::Apaga, "", "1_/__/_026", nullptr},
    {1, 7, Acao::Suprime, "", "1_/__/_026", nullptr},
    {4, 9, Acao::Corta, "", "15/0_/___6", nullptr},
    {3, 10, Acao::Digito, "09/2026", "15/09/2026", "15/09/2026"},
    {3, 10, Acao::Digito, "9/26", "15/09/26__", "15/09/2026"},
    {3, 10, Acao::Cola, "9/26", "15/09/26__", "15/09/2026"},
    {3, 10, Acao::Corta, "", "15/__/____", nullptr},
    {0, 10, Acao::Digito, "2", "2_/08/2026", "02/08/2026"},
    {0, 10, Acao::Cola, "01 / 09 / 2026", "01/09/2026", "01/09/2026"},
    {0, 10, Acao::Corta, "", "__/__/____", nullptr},
    // Pasted into the middle of the text.
    {4, 4, Acao::Cola, "9", "15/09/2026", "15/09/2026"},
    {9, 9, Acao::Cola, "7", "15/08/2027", "15/08/2027"},
    {6, 6, Acao::Cola, "2031", "15/08/2031", "15/08/2031"},
    {2, 2, Acao::Cola, "09/2027", "15/09/2027", "15/09/2027"},
    {5, 5, Acao::Cola, "2027", "15/08/2027", "15/08/2027"},
    {4, 4, Acao::Cola, "20 09 2026", "20/09/2026", "20/09/2026"},
    // Typed right before a separator: from the part after it.
    {2, 2, Acao::Digito, "09/2026", "15/09/2026", "15/09/2026"},
    {2, 2, Acao::Digito, "9/26", "15/09/26__", "15/09/2026"},
    {5, 5, Acao::Digito, "2027", "15/08/2027", "15/08/2027"},
};

const char* NomeDe(Acao a) {
  switch (a) {
    case Acao::Digito: return "typed";
    case Acao::Apaga: return "BackSpace";
    case Acao::Suprime: return "Delete";
    case Acao::Cola: return "pasted";
    case Acao::Corta: return "cut";
  }
  return "";
}

void Faz(ui::DateEdit* b, const Edicao& e) {
  switch (e.acao) {
    case Acao::Digito:
      QTest::keyClicks(b, QString::fromLatin1(e.teclas));
      break;
    case Acao::Apaga: QTest::keyClick(b, Qt::Key_Backspace); break;
    case Acao::Suprime: QTest::keyClick(b, Qt::Key_Delete); break;
    case Acao::Cola:
      QGuiApplication::clipboard()->setText(QString::fromUtf8(e.teclas));
      QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
      break;
    case Acao::Corta: QTest::keyClick(b, Qt::Key_X, Qt::ControlModifier); break;
  }
}

// Every write goes place by place, leaving keeps what the places hold, and
// Ctrl+Z takes back the whole last change and Ctrl+Y brings it again, in both
// boxes and the three languages; Visualiza prints what the box shows.
TEST_F(Mascara, EveryEditGoesPlaceByPlaceAndUndoTakesItBackWhole) {
  const QLocale antesLocale;
  struct Restaura {
    QLocale l;
    ~Restaura() { QLocale::setDefault(l); }
  } restaura{antesLocale};
  const QString antes = "15/08/2026";
  // Each language with its country's locale, the box built for its date format.
  const std::pair<int, QLocale> idiomas[] = {{1, QLocale(QLocale::Portuguese, QLocale::Brazil)},
                                             {2, QLocale(QLocale::Spanish, QLocale::Spain)},
                                             {3, QLocale(QLocale::English, QLocale::UnitedStates)}};
  for (const auto& [idioma, locale] : idiomas) {
    QLocale::setDefault(locale);
    delete form;
    form = nullptr;
    TF_RComissoesCompra* f = Abre();
    ASSERT_EQ(f->size(), QSize(515, 263));
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(idioma);
    for (ui::DateEdit* box : {f->AdrockDateTimeEdit1, f->AdrockDateTimeEdit2}) {
      const bool inicio = box == f->AdrockDateTimeEdit1;
      ui::DateEdit* outra = inicio ? f->AdrockDateTimeEdit2 : f->AdrockDateTimeEdit1;
      const QString outraData = inicio ? "31/12/2099" : "01/01/2000";
      for (const Edicao& e : kEdicoes) {
        SCOPED_TRACE(std::to_string(idioma) + ", " + box->objectName().toStdString() + ", [" + std::to_string(e.de) +
                     "," + std::to_string(e.ate) + ") " + NomeDe(e.acao) + " '" + e.teclas + "'");
        box->SetDate(QDate(2026, 8, 15));
        outra->SetDate(QDate::fromString(outraData, "dd/MM/yyyy"));
        if (!f->isActiveWindow()) {  // after a preview
          f->activateWindow();
          ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        }
        f->edEmpresa->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        if (e.ate > e.de) Seleciona(box, e.de, e.ate);
        else PoeCursor(box, e.de);
        ASSERT_TRUE(box->hasFocus());
        // Shift+Right takes the separator after a part with it.
        const QString selecao = box->selectedText();
        if (e.ate > e.de) {
          ASSERT_EQ(box->selectionStart(), e.de);
          ASSERT_TRUE(selecao == antes.mid(e.de, e.ate - e.de) || selecao == antes.mid(e.de, e.ate - e.de + 1))
              << selecao.toStdString();
        }
        QGuiApplication::clipboard()->clear();
        ui::Messages::ClearLog();
        Faz(box, e);
        EXPECT_EQ(ui::Messages::BeepCount(), 0);
        EXPECT_EQ(box->displayText(), e.mostra);
        if (e.acao == Acao::Corta) {
          EXPECT_EQ(QGuiApplication::clipboard()->text(), selecao);
        }
        const bool mudou = QString::fromLatin1(e.mostra) != antes;
        // Ctrl+Z: the text and the selection before the change; Ctrl+Y: the change again.
        Desfaz(box);
        EXPECT_EQ(box->displayText(), antes);
        EXPECT_EQ(box->selectedText(), selecao);
        Refaz(box);
        EXPECT_EQ(box->displayText(), e.mostra);
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_FALSE(box->hasFocus());
        if (e.data) {
          EXPECT_EQ(box->text(), e.data);
          EXPECT_EQ(Data(box->Date()), e.data);
        } else {
          EXPECT_EQ(Data(box->Date()), "no date") << box->displayText().toStdString();
        }
        // What Visualiza takes is what the box shows.
        ui::Messages::ClearLog();
        const auto paginas = Visualiza();
        if (e.data) {
          const QString data = QString::fromLatin1(e.data);
          EXPECT_EQ(Periodo(paginas), inicio ? data + "  a  " + outraData : outraData + "  a  " + data)
              << Mensagens().join(" | ").toStdString();
        } else {
          EXPECT_FALSE(paginas);
          EXPECT_EQ(Mensagens(), QStringList({"Data Inicial ou Data Final Inválida!"}));
        }
        // Back in the box, Ctrl+Z still takes the whole change back, what
        // leaving wrote included.
        if (!f->isActiveWindow()) {
          f->activateWindow();
          ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        }
        PoeCursor(box, 4);
        Desfaz(box);
        EXPECT_EQ(box->displayText(), antes);
        if (mudou) {
          Desfaz(box);  // nothing further back
          EXPECT_EQ(box->displayText(), antes);
        }
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(Data(box->Date()), antes);
      }
    }
  }
}

// Several changes are taken back one by one, and brought again the same way.
TEST_F(Mascara, UndoAndRedoGoOneChangeAtATime) {
  TF_RComissoesCompra* f = Abre();
  for (ui::DateEdit* box : {f->AdrockDateTimeEdit1, f->AdrockDateTimeEdit2}) {
    SCOPED_TRACE(box->objectName().toStdString());
    box->SetDate(QDate(2026, 8, 15));
    f->edEmpresa->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    PoeCursor(box, 10);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, "35");
    PoeCursor(box, 1);
    QTest::keyClicks(box, "0");
    const QStringList passos = {"15/08/2026", "15/08/202_", "15/08/20__", "15/08/2035", "10/08/2035"};
    ASSERT_EQ(box->displayText(), passos.back());
    for (int i = int(passos.size()) - 2; i >= 0; --i) {
      Desfaz(box);
      EXPECT_EQ(box->displayText(), passos[i]);
    }
    Desfaz(box);
    EXPECT_EQ(box->displayText(), passos[0]);
    for (int i = 1; i < int(passos.size()); ++i) {
      Refaz(box);
      EXPECT_EQ(box->displayText(), passos[i]);
    }
    // Ctrl+Shift+Z brings back too; a new change after an undo drops what could be brought back.
    Desfaz(box);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box->displayText(), passos.back());
    Desfaz(box);
    PoeCursor(box, 4);
    QTest::keyClicks(box, "9");
    EXPECT_EQ(box->displayText(), "15/09/2035");
    Refaz(box);
    EXPECT_EQ(box->displayText(), "15/09/2035");
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(Data(box->Date()), "15/09/2035");
  }
}

// Opens the box's context menu at its middle and triggers the entry whose
// text begins with `entrada` (Qt's own, in the language); false when there
// is none or it is disabled.
bool Menu(ui::DateEdit* box, const QString& entrada) {
  bool feito = false;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* a : menu->actions())
      if (!feito && (a->text() == entrada || a->text().startsWith(entrada + '\t')) && a->isEnabled()) {
        feito = true;
        a->trigger();
      }
    menu->close();
  });
  const QPoint meio(XDe(box, 4), box->height() / 2);
  QContextMenuEvent pedido(QContextMenuEvent::Mouse, meio, box->mapToGlobal(meio));
  QApplication::sendEvent(box, &pedido);
  return feito;
}

// The context menu's Undo, Redo, Cut and Delete are the box's own, as their keys are.
TEST_F(Mascara, TheContextMenusEntriesGoThroughTheBoxsRule) {
  TF_RComissoesCompra* f = Abre();
  for (const int idioma : {1, 2, 3}) {
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(idioma);
    ui::DateEdit* box = idioma == 2 ? f->AdrockDateTimeEdit2 : f->AdrockDateTimeEdit1;
    SCOPED_TRACE(std::to_string(idioma) + ", " + box->objectName().toStdString());
    box->SetDate(QDate(2026, 8, 15));
    (idioma == 2 ? f->AdrockDateTimeEdit1 : f->AdrockDateTimeEdit2)->SetDate(idioma == 2 ? QDate(2000, 1, 1) : QDate(2099, 12, 31));
    f->edEmpresa->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    PoeCursor(box, 4);
    QTest::keyClicks(box, "9");
    ASSERT_EQ(box->displayText(), "15/09/2026");
    EXPECT_TRUE(Menu(box, QLineEdit::tr("&Undo")));
    EXPECT_EQ(box->displayText(), "15/08/2026");
    EXPECT_TRUE(Menu(box, QLineEdit::tr("&Redo")));
    EXPECT_EQ(box->displayText(), "15/09/2026");
    Seleciona(box, 6, 10);
    EXPECT_TRUE(Menu(box, QLineEdit::tr("Cu&t")));
    EXPECT_EQ(box->displayText(), "15/09/____");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "2026");
    EXPECT_TRUE(Menu(box, QLineEdit::tr("&Undo")));
    EXPECT_EQ(box->displayText(), "15/09/2026");
    Seleciona(box, 0, 2);
    EXPECT_TRUE(Menu(box, QLineEdit::tr("Delete")));
    EXPECT_EQ(box->displayText(), "__/09/2026");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->displayText(), "15/09/2026");
    QTest::keyClick(box, Qt::Key_Tab);
    ui::Messages::ClearLog();
    const QString periodo = Periodo(Visualiza());
    EXPECT_EQ(periodo, idioma == 2 ? QString("01/01/2000  a  15/09/2026") : QString("15/09/2026  a  31/12/2099"))
        << Mensagens().join(" | ").toStdString();
    if (!f->isActiveWindow()) {
      f->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    }
  }
}

// Sends a drop of `texto` at text position `onde`, as a drag from another window does.
void Solta(ui::DateEdit* box, int onde, const QString& texto) {
  QMimeData dados;
  dados.setText(texto);
  const QPointF ponto(onde == 0 ? 2 : XDe(box, onde), box->height() / 2);
  QDragEnterEvent entra(ponto.toPoint(), Qt::CopyAction, &dados, Qt::LeftButton, {});
  QApplication::sendEvent(box, &entra);
  QDragMoveEvent move(ponto.toPoint(), Qt::CopyAction, &dados, Qt::LeftButton, {});
  QApplication::sendEvent(box, &move);
  QDropEvent solta(ponto, Qt::CopyAction, &dados, Qt::LeftButton, {});
  QApplication::sendEvent(box, &solta);
}

// A drop goes where it is dropped, read as a paste there, and Ctrl+Z takes it back.
TEST_F(Mascara, ADropIsReadWhereItFalls) {
  TF_RComissoesCompra* f = Abre();
  struct Caso {
    int onde;
    const char* texto;
    const char* mostra;
  } casos[] = {
      {9, "7", "15/08/2027"},
      {4, "9", "15/09/2026"},
      {1, "6", "16/08/2026"},
      {2, "09/2027", "15/09/2027"},
      {8, " 2027-02-28 ", "28/02/2027"},
      {6, "2031", "15/08/2031"},
  };
  for (ui::DateEdit* box : {f->AdrockDateTimeEdit1, f->AdrockDateTimeEdit2}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(box->objectName().toStdString() + ", '" + c.texto + "' at " + std::to_string(c.onde));
      box->SetDate(QDate(2026, 8, 15));
      f->edEmpresa->setFocus(Qt::MouseFocusReason);
      QApplication::processEvents();
      Solta(box, c.onde, QString::fromLatin1(c.texto));
      EXPECT_EQ(box->displayText(), c.mostra);
      QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
      EXPECT_EQ(box->displayText(), "15/08/2026");
      QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
      QTest::keyClick(box, Qt::Key_Tab);
      EXPECT_EQ(box->text(), c.mostra);
    }
  }
}


// Every road a text takes into the box, over 17/08/2026 all selected (a drop
// at the day's start): a paste, the context menu's paste, a drop and the
// middle button are a date or nothing; what an input method commits is
// typed, a key that fits nowhere dropped.
TEST_F(Mascara, EveryRoadIntoTheBoxReadsTheTextByTheSameRule) {
  TF_RComissoesCompra* f = Abre();
  struct Caso {
    const char* texto;
    const char* colado;      // pasted, dropped; nullptr: refused, the old date kept
    const char* composto;    // committed by an input method
  } casos[] = {
      {"14,08,2026", "14/08/2026", "14/08/2026"},
      {"01/09/2026 10:30", "01/09/2026", "01/09/2026"},
      {"2026-09-01 10:30:00", "01/09/2026", nullptr},
      {"1a5/08/2026", nullptr, "15/08/2026"},
      {"01/01/10000", nullptr, "01/01/1000"},
      {"15 de agosto", nullptr, "15/08/2026"},
      {"１４/０８/２０２６", "14/08/2026", "14/08/2026"},
      {"٠١/٠٩/٢٠٢٦", "01/09/2026", "01/09/2026"},
      {"۱۴.۰۸.۲۰۲۶", "14/08/2026", "14/08/2026"},
      {"০১-০৯-২০২৬", "01/09/2026", "01/09/2026"},
      {"𝟏𝟒/𝟎𝟖/𝟐𝟎𝟐𝟔", "14/08/2026", "14/08/2026"},
      {"１４/０８/２０２６ １０:３０", "14/08/2026", "14/08/2026"},
      {"¹⁴/⁰⁸/²⁰²⁶", nullptr, "17/08/2026"},
  };
  enum Via { CtrlV, MenuPaste, Drop, MiddleButton, InputMethod };
  const std::pair<Via, const char*> vias[] = {{CtrlV, "Ctrl+V"},
                                              {MenuPaste, "the context menu's paste"},
                                              {Drop, "a drop"},
                                              {MiddleButton, "the middle button"},
                                              {InputMethod, "an input method"}};
  ui::DateEdit* box = f->AdrockDateTimeEdit1;
  for (const auto& [via, nome] : vias) {
    if (via == MiddleButton && !QGuiApplication::clipboard()->supportsSelection()) continue;
    for (const Caso& c : casos) {
      const char* espera = via == InputMethod ? c.composto : c.colado;
      if (via == InputMethod && !espera) continue;
      SCOPED_TRACE(std::string(nome) + ": '" + c.texto + "'");
      const QString texto = QString::fromUtf8(c.texto);
      box->SetDate(QDate(2026, 8, 17));
      f->edEmpresa->setFocus(Qt::MouseFocusReason);
      QApplication::processEvents();
      if (via != Drop) SelecionaTudo(box);
      ui::Messages::ClearLog();
      switch (via) {
        case CtrlV:
          QGuiApplication::clipboard()->setText(texto);
          QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
          break;
        case MenuPaste:
          QGuiApplication::clipboard()->setText(texto);
          ASSERT_TRUE(Menu(box, QLineEdit::tr("&Paste")));
          break;
        case Drop:
          Solta(box, 0, texto);
          break;
        case MiddleButton:
          QGuiApplication::clipboard()->setText(texto, QClipboard::Selection);
          QTest::mouseClick(box, Qt::MiddleButton, {}, QPoint(2, box->height() / 2));
          break;
        case InputMethod: {
          QInputMethodEvent compoe(QString(), {});
          compoe.setCommitString(texto);
          QApplication::sendEvent(box, &compoe);
          break;
        }
      }
      if (!espera) {
        EXPECT_GE(ui::Messages::BeepCount(), 1);
        EXPECT_EQ(box->displayText(), "17/08/2026");
      }
      QTest::keyClick(box, Qt::Key_Tab);
      EXPECT_EQ(box->text(), espera ? QString::fromLatin1(espera) : QStringLiteral("17/08/2026"));
      EXPECT_EQ(Data(box->Date()), espera ? QString::fromLatin1(espera) : QStringLiteral("17/08/2026"));
    }
  }
}

// The calendar from the keyboard, as soon as it opens: the arrows move the
// day, Enter picks it, Esc closes and keeps the date.
TEST_F(CaixaData, TheCalendarWorksFromTheKeyboard) {
  TF_RComissoesCompra* f = Abre();
  struct Caso {
    std::vector<Qt::Key> teclas;
    QString data;   // the box after them
    bool fechado;   // the calendar is gone
  };
  const Caso casos[] = {
      {{Qt::Key_Return}, "15/08/2026", true},
      {{Qt::Key_Right, Qt::Key_Return}, "16/08/2026", true},
      {{Qt::Key_Down, Qt::Key_Enter}, "22/08/2026", true},
      {{Qt::Key_Left, Qt::Key_Up, Qt::Key_Return}, "07/08/2026", true},
      {{Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Return}, "25/07/2026", true},
      {{Qt::Key_PageDown, Qt::Key_Return}, "15/09/2026", true},
      {{Qt::Key_Right, Qt::Key_Escape}, "15/08/2026", true},
      {{Qt::Key_Escape}, "15/08/2026", true},
  };
  for (ui::DateEdit* box : {f->AdrockDateTimeEdit1, f->AdrockDateTimeEdit2}) {
    auto* botao = box->findChild<QToolButton*>();
    ASSERT_TRUE(botao);
    for (const Caso& c : casos) {
      std::string nome = box->objectName().toStdString() + ":";
      for (Qt::Key k : c.teclas) nome += " " + QKeySequence(k).toString().toStdString();
      SCOPED_TRACE(nome);
      box->SetDate(QDate(2026, 8, 15));
      bool aberto = false, fechado = false;
      QTimer::singleShot(0, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) return;
        aberto = true;
        // As the window system delivers them: to the popup's window.
        for (Qt::Key k : c.teclas) QTest::keyClick(popup->windowHandle(), k);
        fechado = !QApplication::activePopupWidget();
        if (!fechado) QApplication::activePopupWidget()->close();
      });
      QTest::mouseClick(botao, Qt::LeftButton);
      ASSERT_TRUE(aberto);
      EXPECT_EQ(fechado, c.fechado);
      EXPECT_EQ(box->text(), c.data);
      // A day picked is a change Ctrl+Z takes back.
      box->setFocus(Qt::MouseFocusReason);
      QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
      EXPECT_EQ(box->text(), "15/08/2026");
    }
  }
}

// The calendar names months and days in the interface language, whatever
// language the system's locale speaks.
TEST_F(CaixaData, TheCalendarSpeaksTheInterfaceLanguage) {
  const QLocale antes;
  struct Restaura {
    QLocale l;
    ~Restaura() { QLocale::setDefault(l); }
  } restaura{antes};
  TF_RComissoesCompra* f = Abre();
  ui::DateEdit* box = f->AdrockDateTimeEdit1;
  const struct {
    int idioma;
    const char* mes;  // February's name in the calendar's title
  } casos[] = {{1, "fevereiro"}, {2, "febrero"}};
  for (const QLocale& sistema : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
                                 QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish, QLocale::Spain)}) {
    QLocale::setDefault(sistema);
    for (const auto& c : casos) {
      SCOPED_TRACE(sistema.name().toStdString() + ", language " + std::to_string(c.idioma));
      DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(c.idioma);
      box->SetDate(QDate(2026, 2, 10));
      box->setFocus(Qt::MouseFocusReason);
      QString mes;
      bool aberto = false;
      QTimer::singleShot(0, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) return;
        aberto = true;
        if (auto* botao = popup->findChild<QToolButton*>("qt_calendar_monthbutton")) mes = botao->text();
        popup->close();
      });
      QTest::keyClick(box, Qt::Key_F4);
      ASSERT_TRUE(aberto);
      EXPECT_EQ(mes.toLower(), QString::fromUtf8(c.mes));
    }
  }
}

// The calendar holds the days the box holds: its keys stop at 01/01/0001
// and at 31/12/9999, and a day picked there is the day the box gets.
TEST_F(CaixaData, TheCalendarStopsAtTheFirstAndTheLastDayTheBoxHolds) {
  TF_RComissoesCompra* f = Abre();
  struct Caso {
    QDate de;
    std::vector<Qt::Key> teclas;
    const char* data;
  };
  const Caso casos[] = {
      {QDate(1, 1, 1), {Qt::Key_Left}, "01/01/0001"},
      {QDate(1, 1, 1), {Qt::Key_Up}, "01/01/0001"},
      {QDate(1, 1, 1), {Qt::Key_PageUp}, "01/01/0001"},
      {QDate(1, 1, 15), {Qt::Key_PageUp}, "01/01/0001"},
      {QDate(1, 1, 3), {Qt::Key_Up}, "01/01/0001"},
      {QDate(1, 1, 3), {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left}, "01/01/0001"},
      {QDate(1, 1, 2), {Qt::Key_Left}, "01/01/0001"},
      {QDate(1, 2, 1), {Qt::Key_Left}, "31/01/0001"},
      {QDate(9999, 12, 31), {Qt::Key_Right}, "31/12/9999"},
      {QDate(9999, 12, 31), {Qt::Key_Down}, "31/12/9999"},
      {QDate(9999, 12, 15), {Qt::Key_PageDown}, "31/12/9999"},
      {QDate(9999, 12, 29), {Qt::Key_Down}, "31/12/9999"},
      {QDate(9999, 12, 30), {Qt::Key_Right}, "31/12/9999"},
  };
  for (const Caso& c : casos) {
    ui::DateEdit* box = f->AdrockDateTimeEdit1;
    std::string nome = Data(c.de).toStdString() + ":";
    for (Qt::Key k : c.teclas) nome += " " + QKeySequence(k).toString().toStdString();
    SCOPED_TRACE(nome);
    box->SetDate(c.de);
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    bool aberto = false;
    int ano = 0;
    QTimer::singleShot(0, [&] {
      QWidget* popup = QApplication::activePopupWidget();
      if (!popup) return;
      aberto = true;
      for (Qt::Key k : c.teclas) QTest::keyClick(popup->windowHandle(), k);
      if (auto* cal = popup->findChild<QCalendarWidget*>()) ano = cal->yearShown();
      QTest::keyClick(popup->windowHandle(), Qt::Key_Return);
      if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
    });
    QTest::keyClick(box, Qt::Key_F4);
    ASSERT_TRUE(aberto);
    EXPECT_GE(ano, 1);
    EXPECT_LE(ano, 9999);
    EXPECT_EQ(box->text(), c.data);
    EXPECT_EQ(Data(box->Date()), c.data);
  }
}

// Alt+Down and F4 open the calendar from the box; its keys work at once.
TEST_F(CaixaData, TheCalendarOpensFromTheKeyboard) {
  TF_RComissoesCompra* f = Abre();
  for (ui::DateEdit* box : {f->AdrockDateTimeEdit1, f->AdrockDateTimeEdit2}) {
    for (const auto& [tecla, mod] : {std::pair{Qt::Key_Down, Qt::AltModifier}, std::pair{Qt::Key_F4, Qt::NoModifier}}) {
      SCOPED_TRACE(box->objectName().toStdString() + ": " + QKeySequence(tecla | mod).toString().toStdString());
      box->SetDate(QDate(2026, 8, 15));
      box->setFocus(Qt::MouseFocusReason);
      QApplication::processEvents();
      bool aberto = false;
      QTimer::singleShot(0, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) return;
        aberto = true;
        for (Qt::Key k : {Qt::Key_Down, Qt::Key_Left, Qt::Key_Return}) QTest::keyClick(popup->windowHandle(), k);
        if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
      });
      QTest::keyClick(box, tecla, mod);
      ASSERT_TRUE(aberto);
      EXPECT_EQ(box->text(), "21/08/2026");
      // Esc keeps the date.
      QTimer::singleShot(0, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup->windowHandle(), Qt::Key_Escape);
      });
      QTest::keyClick(box, tecla, mod);
      EXPECT_FALSE(QApplication::activePopupWidget());
      EXPECT_EQ(box->text(), "21/08/2026");
    }
  }
}

}  // namespace
