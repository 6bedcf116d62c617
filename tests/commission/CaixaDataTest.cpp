// The report form's two date boxes typed as a clerk does: the caret put by a
// click on any part or at either end, by a double-click, by Ctrl+A, by Tab or
// Shift+Tab; then a date typed or pasted, and the box left. The box ends with
// the date the keys spell, or with none.

#include "tests/commission/FormFixture.h"

#include "datamodule/U_Datamodule_Library.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QHash>
#include <QMenu>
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
};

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
    // What spells no date is refused.
    {"Ctrl+A", [](auto* b) { Clica(b, XDe(b, 4)); QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier); }, "01/01/10000", true, nullptr},
    {"Ctrl+A", [](auto* b) { Clica(b, XDe(b, 4)); QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier); }, "01/01/10000", false, nullptr},
    {"click between 0 and 8", [](auto* b) { Clica(b, XDe(b, 4)); }, "1/2/3/4", false, nullptr},
    {"click between 0 and 8", [](auto* b) { Clica(b, XDe(b, 4)); }, "1/2/3/4", true, nullptr},
    {"click between 0 and 8", [](auto* b) { Clica(b, XDe(b, 4)); }, "15 de agosto", true, nullptr},
    {"click between 0 and 8", [](auto* b) { Clica(b, XDe(b, 4)); }, "x", false, nullptr},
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
          QTest::keyClicks(box, QString::fromUtf8(c.teclas));
        }
        if (!c.data) {
          // Said where the clerk sees it: a beep, and the old date in the box.
          EXPECT_GE(ui::Messages::BeepCount(), 1);
          EXPECT_EQ(box->text(), "15/08/2026");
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
    }
  }
}

}  // namespace
