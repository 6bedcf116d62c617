// The numeric edit typed into with QTest: parsing and formatting in both
// locales, focus entry, keys, paste and cut, width and range limits.

#include "forms/NumEdit.h"

#include "ui/Application.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLocale>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// A window with the edit and a second control to move the focus to.
class NumEditFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    ui::Messages::ClearLog();
    window = new QWidget;
    auto* lay = new QVBoxLayout(window);
    edit = new TNumEdit(window);
    other = new QLineEdit(window);
    lay->addWidget(edit);
    lay->addWidget(other);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    other->setFocus(Qt::TabFocusReason);
  }
  void TearDown() override {
    delete window;
    QLocale::setDefault(QLocale::c());
  }
  // Focus the edit, then put text, caret and selection as the case needs.
  void Prepare(const QString& text, int caret, int selLen = 0) {
    edit->setFocus(Qt::TabFocusReason);
    edit->setText(text);
    if (selLen)
      edit->setSelection(caret, selLen);
    else
      edit->setCursorPosition(caret);
  }
  QWidget* window = nullptr;
  TNumEdit* edit = nullptr;
  QLineEdit* other = nullptr;
};

struct ParseCase {
  const char* text;
  long double comma;  // pt_BR: comma decimals, full-stop thousands
  long double stop;   // C: full-stop decimals
};

TEST(NumEditParse, ReadsDigitsTheLocaleSeparatorAndALeadingMinus) {
  const ParseCase cases[] = {
      {"", 0, 0},          {"-", 0, 0},        {"-5", -5, -5},          {"5-", 5, 5},
      {"--5", -5, -5},     {"1.234,56", 1234.56L, 1.23456L},          {"1,2,3", 1.23L, 123},
      {",", 0, 0},         {",5", 0.5L, 5},    {"abc", 0, 0},           {" 1 2 ", 12, 12},
      {"-0", 0, 0},        {"R$ 10,5x", 10.5L, 105},
  };
  for (const auto& c : cases) {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_NEAR(double(TNumEdit::TextoParaValor(c.text)), double(c.comma), 1e-9) << c.text;
    QLocale::setDefault(QLocale::c());
    EXPECT_NEAR(double(TNumEdit::TextoParaValor(c.text)), double(c.stop), 1e-9) << c.text;
  }
}

TEST(NumEditParse, AbsurdlyLongPasteDoesNotCrash) {
  const QString huge(6000, '9');
  EXPECT_TRUE(std::isinf(double(TNumEdit::TextoParaValor(huge))));
  EXPECT_EQ(TNumEdit::TextoParaValor(TNumEdit::EditingText(TNumEdit::TextoParaValor(huge), 2)), 0);
}

TEST(NumEditFormat, EditingAndSeparatedFormsInBothLocales) {
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  EXPECT_EQ(TNumEdit::EditingText(1234567.5L, 2), "1234567,50");
  EXPECT_EQ(TNumEdit::SeparatedText(1234567.5L, 2), "1.234.567,50");
  EXPECT_EQ(TNumEdit::SeparatedText(-1234.5L, 1), "-1.234,5");
  EXPECT_EQ(TNumEdit::SeparatedText(123, 0), "123");
  EXPECT_EQ(TNumEdit::SeparatedText(-123456, 0), "-123.456");
  EXPECT_EQ(TNumEdit::EditingText(2.675L, 0), "3");
  EXPECT_EQ(TNumEdit::EditingText(-0.001L, 2), "0,00");
  EXPECT_TRUE(TNumEdit::EditingText(1.5e20L, 2).contains('E'));
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(TNumEdit::EditingText(1234567.5L, 2), "1234567.50");
  EXPECT_EQ(TNumEdit::SeparatedText(1234567.5L, 2), "1,234,567.50");
  QLocale::setDefault(QLocale::c());
}

struct FormatCase {
  long double value;
  int decimals;
  const char* text;  // pt_BR
};

TEST(NumEditFormat, EighteenSignificantDigitsRoundedHalfAwayFromZero) {
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  const FormatCase cases[] = {
      {0.5L, 0, "1"},
      {2.5L, 0, "3"},
      {-2.5L, 0, "-3"},
      {9.5L, 0, "10"},
      {0.125L, 2, "0,13"},
      {-0.125L, 2, "-0,13"},
      {0.4L, 0, "0"},
      {-0.004L, 2, "0,00"},
      {1e-30L, 2, "0,00"},
      {1.0L / 3, 20, "0,33333333333333333300"},
      {123456789.123456789L, 12, "123456789,123456789000"},
      {999999999999999999.0L, 0, "999999999999999999"},
      {999999999999999999.5L, 0, "1,00000000000000000E+18"},
      {12345678901234567890.0L, 0, "1,23456789012345679E+19"},
      {-1.5e20L, 2, "-1,50000000000000000E+20"},
      {1e300L, 0, "1,00000000000000000E+300"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TNumEdit::EditingText(c.value, c.decimals), QString(c.text)) << c.text;
  QLocale::setDefault(QLocale::c());
}

TEST(NumEditFormat, TextToNumberReadsBackWhatNumberToTextWrites) {
  const long double values[] = {0,       1,        -1,       0.5L,          1234567.5L,   -0.001L,
                                1e17L,   1e18L,    -1e18L,   1.5e20L,       1e4000L,      -9.87654321e-7L,
                                12345678901234567890.0L,     123456789.123456789L};
  for (const QLocale& locale : {QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale::c()}) {
    QLocale::setDefault(locale);
    for (long double v : values) {
      for (int decimals : {0, 2, 20}) {
        const QString once = TNumEdit::EditingText(v, decimals);
        EXPECT_EQ(TNumEdit::EditingText(TNumEdit::TextoParaValor(once), decimals), once) << once.toStdString();
      }
    }
  }
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  EXPECT_EQ(TNumEdit::TextoParaValor("1,23456789012345679E+19"), 12345678901234567900.0L);
  EXPECT_EQ(TNumEdit::TextoParaValor("-2E+3"), -2000);
  EXPECT_EQ(TNumEdit::TextoParaValor("1,5E-3"), 0.0015L);
  EXPECT_EQ(TNumEdit::TextoParaValor("1e5"), 100000);
  // Only a complete exponent at the end counts; anything else is skipped as before.
  EXPECT_EQ(TNumEdit::TextoParaValor("12E"), 12);
  EXPECT_EQ(TNumEdit::TextoParaValor("E+5"), 5);
  EXPECT_EQ(TNumEdit::TextoParaValor("1E5x"), 15);
  EXPECT_EQ(TNumEdit::TextoParaValor("1-5"), 15);
  QLocale::setDefault(QLocale::c());
}

TEST(NumEditParse, UnderflowReadsAsZeroAndOverflowAsInfinity) {
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  const QString tiny = QStringLiteral("0,") + QString(5000, '0') + QStringLiteral("1");
  EXPECT_EQ(TNumEdit::TextoParaValor(tiny), 0);
  EXPECT_EQ(TNumEdit::TextoParaValor(QStringLiteral("-") + tiny), 0);
  EXPECT_EQ(TNumEdit::EditingText(TNumEdit::TextoParaValor(tiny), 2), "0,00");
  EXPECT_EQ(TNumEdit::TextoParaValor("1E-99999"), 0);
  EXPECT_EQ(TNumEdit::TextoParaValor(QStringLiteral("0,") + QString(6000, '0') + QString(6000, '9')), 0);
  EXPECT_TRUE(std::isinf(double(TNumEdit::TextoParaValor("1E+99999"))));
  EXPECT_TRUE(std::isinf(double(TNumEdit::TextoParaValor(QString(6000, '0') + QString(6000, '9')))));
  QLocale::setDefault(QLocale::c());
}

TEST_F(NumEditFixture, FocusEntryRewritesInEditingFormAndSelectsAll) {
  edit->setText("7");
  edit->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(edit->text(), "7,00");
  EXPECT_EQ(edit->selectedText(), "7,00");
  other->setFocus(Qt::TabFocusReason);
  edit->setText("1.234,5");
  edit->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(edit->text(), "1234,50");
}

TEST_F(NumEditFixture, MouseEntrySelectsAllButALaterClickPlacesTheCaret) {
  edit->SetValue(42);
  QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(edit->selectedText(), "42,00");
  QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
  EXPECT_FALSE(edit->hasSelectedText());
}

struct TypingCase {
  const char* name;
  int decimals;
  const char* text;
  int caret;
  int selLen;
  const char* keys;  // typed characters; '\b' is Backspace
  const char* expected;
  int expectedCaret;  // -1: not checked
  int beeps;
};

TEST_F(NumEditFixture, KeySequences) {
  const TypingCase cases[] = {
      {"no decimals refuses every separator", 0, "12", 2, 0, ",.", "12", 2, 2},
      {"nothing in front of the minus", 2, "-12", 0, 0, "5", "-12", 0, 1},
      {"minus at the start removes the sign", 2, "-12", 0, 0, "-", "12", 0, 0},
      {"minus keeps the caret on its digit", 2, "12", 1, 0, "-", "-12", 2, 0},
      {"minus on zero changes nothing", 2, "0", 1, 0, "-", "0", 1, 0},
      {"minus over a whole selection", 2, "12,34", 0, 5, "-", "-", 1, 0},
      {"minus then digits make a negative", 2, "12,34", 0, 5, "-7", "-7", 2, 0},
      {"decimals full, caret at the end", 2, "12,34", 5, 0, "5", "12,34", 5, 1},
      {"decimals full, caret inside overwrites from the right", 2, "12,34", 4, 0, "5", "12,35", 5, 0},
      {"backspace at the end", 2, "12,34", 5, 0, "\b", "12,3", 4, 0},
      {"backspace inside the decimals", 2, "12,34", 4, 0, "\b", "12,4", 3, 0},
      {"separator jumps past the existing one", 2, "12,34", 1, 0, ",", "12,34", 3, 0},
      {"full stop is the separator too", 2, "12,34", 1, 0, ".", "12,34", 3, 0},
      {"separator cuts to the decimals", 2, "12345", 1, 0, ",", "1,23", 2, 0},
      {"separator at the end goes in", 2, "12", 2, 0, ".5", "12,5", 4, 0},
      {"letters, blanks and symbols beep", 2, "1", 1, 0, "a x+", "1", 1, 4},
      {"digits into the integer part", 2, "1,00", 1, 0, "23", "123,00", 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    edit->SetDecimals(c.decimals);
    Prepare(c.text, c.caret, c.selLen);
    ui::Messages::ClearLog();
    for (const char* k = c.keys; *k; ++k) {
      if (*k == '\b')
        QTest::keyClick(edit, Qt::Key_Backspace);
      else
        QTest::keyClick(edit, *k);
    }
    EXPECT_EQ(edit->text(), QString(c.expected));
    if (c.expectedCaret >= 0) {
      EXPECT_EQ(edit->cursorPosition(), c.expectedCaret);
    }
    EXPECT_EQ(ui::Messages::BeepCount(), c.beeps);
  }
}

TEST_F(NumEditFixture, ControlKeysOtherThanTheClipboardBeepAndClipboardKeysKeepTheDecimals) {
  Prepare("12,34", 4);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(ui::Messages::BeepCount(), 3);
  // Copying with the caret in full decimals must not cost a digit.
  QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), "12,34");
  EXPECT_EQ(ui::Messages::BeepCount(), 3);
}

struct ModifiedKeyCase {
  const char* name;
  const char* text;
  int caret;
  int selLen;
  char key;
  Qt::KeyboardModifiers mods;
  const char* expected;
  int beeps;
};

TEST_F(NumEditFixture, KeysTypedWithAltFollowTheSameRules) {
  const ModifiedKeyCase cases[] = {
      {"a letter beeps", "1", 1, 0, 'a', Qt::AltModifier, "1", 1},
      {"a digit past the decimals beeps", "12,34", 5, 0, '5', Qt::AltModifier, "12,34", 1},
      {"a digit in full decimals overwrites from the right", "12,34", 4, 0, '5', Qt::AltModifier, "12,35", 0},
      {"nothing in front of the minus", "-12,00", 0, 0, '7', Qt::AltModifier, "-12,00", 1},
      {"the minus toggles the sign", "12,00", 2, 0, '-', Qt::AltModifier, "-12,00", 0},
      {"a digit in the integer part goes in", "1,00", 1, 0, '2', Qt::AltModifier, "12,00", 0},
      {"with Ctrl too", "1", 1, 0, 'b', Qt::AltModifier | Qt::ControlModifier, "1", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare(c.text, c.caret, c.selLen);
    ui::Messages::ClearLog();
    QTest::keyClick(edit, c.key, c.mods);
    EXPECT_EQ(edit->text(), QString(c.expected));
    EXPECT_EQ(ui::Messages::BeepCount(), c.beeps);
  }
}

struct PasteCase {
  const char* name;
  int decimals;
  const char* text;
  int caret;
  int selLen;
  const char* clip;
  const char* expected;
  int beeps;
};

TEST_F(NumEditFixture, PasteIsHeldToTheDecimals) {
  const PasteCase cases[] = {
      {"full decimals, caret at the end", 2, "12,34", 5, 0, "9", "12,34", 1},
      {"full decimals, caret inside overwrites from the right", 2, "12,34", 4, 0, "9", "12,39", 0},
      {"several digits into full decimals", 2, "12,34", 3, 0, "56", "12,56", 0},
      {"pasted decimals beyond the limit", 2, "12", 2, 0, ",3456", "12,34", 0},
      {"over a whole selection", 2, "1,00", 0, 4, "7,125", "7,12", 0},
      {"no decimals", 0, "", 0, 0, "5,75", "5,", 0},
      {"only the first line", 2, "", 0, 0, "8,5\n9", "8,5", 0},
      // Pasted text reads by its digits: the E is a letter like any other.
      {"a pasted exponent is no exponent", 2, "", 0, 0, "1,5E+20", "1,5+2", 0},
      {"an empty clipboard changes nothing", 2, "12,34", 4, 0, "", "12,34", 0},
      {"nothing in front of the minus", 2, "-12,34", 0, 0, "5", "-12,34", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    edit->SetDecimals(c.decimals);
    Prepare(c.text, c.caret, c.selLen);
    QApplication::clipboard()->setText(c.clip);
    ui::Messages::ClearLog();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QString(c.expected));
    EXPECT_EQ(ui::Messages::BeepCount(), c.beeps);
  }
  // Shift+Insert pastes under the same limit.
  edit->SetDecimals(2);
  Prepare("12", 2);
  QApplication::clipboard()->setText(",999");
  QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(edit->text(), "12,99");
}

TEST_F(NumEditFixture, TheContextMenusPasteIsHeldLikeTheKeyboards) {
  Prepare("12", 2);
  QApplication::clipboard()->setText(",999");
  QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(edit, &ev);
  QMenu* menu = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) menu = m;
  ASSERT_NE(menu, nullptr);
  QAction* paste = nullptr;
  for (QAction* a : menu->actions())
    if (a->text().endsWith(QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText))) paste = a;
  ASSERT_NE(paste, nullptr);
  paste->trigger();
  menu->close();
  EXPECT_EQ(edit->text(), "12,99");
}

TEST_F(NumEditFixture, CuttingWithTheCaretInFullDecimalsKeepsEveryDigit) {
  QApplication::clipboard()->setText("unchanged");
  Prepare("12,34", 4);
  QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), "12,34");
  EXPECT_EQ(ui::Messages::BeepCount(), 0);
  edit->setSelection(3, 2);
  QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), "12,");
  EXPECT_EQ(QApplication::clipboard()->text(), "34");
}

// The report form's code fields: 69 pixels wide, no decimals.
TEST_F(NumEditFixture, TakesNoMoreCharactersThanFitItsWidth) {
  edit->setFixedWidth(69);
  edit->SetDecimals(0);
  edit->SetShowSeparator(false);
  QTest::qWait(0);
  Prepare("", 0);
  ui::Messages::ClearLog();
  const QString typed = QStringLiteral("12345678901234567890");
  QTest::keyClicks(edit, typed);
  const QString kept = edit->text();
  ASSERT_GT(kept.size(), 3);
  ASSERT_LT(kept.size(), typed.size());
  EXPECT_TRUE(typed.startsWith(kept));
  EXPECT_EQ(ui::Messages::BeepCount(), typed.size() - kept.size());
  EXPECT_LT(edit->fontMetrics().horizontalAdvance(kept), edit->width());
  // Leaving and coming back keeps the number that was typed.
  other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(edit->DisplayText(), kept);
  edit->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(edit->text(), kept);

  // A paste keeps what fits and beeps once.
  QApplication::clipboard()->setText(typed);
  edit->selectAll();
  ui::Messages::ClearLog();
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), kept);
  EXPECT_EQ(ui::Messages::BeepCount(), 1);

  // In a full field, typing in full decimals still overwrites from the right.
  edit->setFixedWidth(200);
  edit->SetDecimals(2);
  Prepare("12,34", 4);
  for (int i = 0; i < 100; ++i) {
    const QString before = edit->text();
    edit->setCursorPosition(0);
    QTest::keyClick(edit, '9');
    if (edit->text() == before) break;
  }
  const QString full = edit->text();
  edit->setCursorPosition(full.size() - 1);
  ui::Messages::ClearLog();
  QTest::keyClick(edit, '1');
  EXPECT_EQ(edit->text().size(), full.size());
  EXPECT_TRUE(edit->text().endsWith("31"));
}

TEST_F(NumEditFixture, ANumberTooLongForFixedPointSurvivesLeavingAndEntering) {
  edit->setFixedWidth(400);
  edit->SetDecimals(0);
  Prepare("", 0);
  QTest::keyClicks(edit, "12345678901234567890");
  other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(edit->DisplayText(), "1,23456789012345679E+19");
  edit->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(edit->text(), "1,23456789012345679E+19");
  other->setFocus(Qt::TabFocusReason);
  edit->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(edit->Value(), 12345678901234567900.0L);
}

TEST_F(NumEditFixture, AReadOnlyEditOnlyCopies) {
  edit->setReadOnly(true);
  // The caret in full decimals, where a typed digit would drop the last one.
  Prepare("-12,34", 5);
  QApplication::clipboard()->setText("5");
  for (char k : {'5', '-', ','}) QTest::keyClick(edit, k);
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), "-12,34");
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "-12,34");
}

TEST_F(NumEditFixture, EnterBeepsOnAPlainWindow) {
  Prepare("1", 1);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(ui::Messages::BeepCount(), 1);
}

TEST_F(NumEditFixture, PastedTextReadsAsItsDigits) {
  QApplication::clipboard()->setText("abc 12,5 xyz");
  Prepare("", 0);
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), "abc 12,5 xyz");
  EXPECT_NEAR(double(edit->Value()), 12.5, 1e-12);
  other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(edit->DisplayText(), "12,50");
}

TEST_F(NumEditFixture, OnKeyPressMaySwallowOrReplaceTheKey) {
  edit->OnKeyPress = [](TNumEdit*, QChar& k) {
    if (k == '9') k = QChar();
    if (k == '1') k = '2';
  };
  Prepare("", 0);
  QTest::keyClicks(edit, "919");
  EXPECT_EQ(edit->text(), "2");
}

struct RangeCase {
  double min, max, value;
  bool passes;
};

TEST_F(NumEditFixture, RangeCheckOnExit) {
  const RangeCase cases[] = {
      {0, 0, -99, true}, {0, 0, 1e9, true},  {1, 10, 5, true},  {1, 10, 10, true},
      {1, 10, 11, false}, {1, 10, 0, false}, {10, 0, 5, false}, {10, 0, 0, false},
      {-5, 0, -1, true},  {-5, 0, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " value " << c.value);
    other->setFocus(Qt::TabFocusReason);
    edit->SetMinValue(c.min);
    edit->SetMaxValue(c.max);
    edit->SetValue(c.value);
    int exits = 0;
    edit->OnExit = [&](TNumEdit*) { ++exits; };
    edit->setFocus(Qt::TabFocusReason);
    ui::Messages::ClearLog();
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(edit->hasFocus(), !c.passes);
    EXPECT_EQ(exits, c.passes ? 1 : 0);
    EXPECT_EQ(ui::Messages::BeepCount(), c.passes ? 0 : 1);
    if (!c.passes) {
      EXPECT_EQ(edit->selectedText(), edit->text());
    }
    edit->OnExit = nullptr;
    edit->SetMinValue(0);
    edit->SetMaxValue(0);
  }
}

TEST_F(NumEditFixture, OutOfRangeHandlerReplacesTheBeep) {
  TNumEdit* seen = nullptr;
  edit->OnOutOfRange = [&](TNumEdit* s) { seen = s; };
  edit->SetMinValue(1);
  edit->SetMaxValue(5);
  edit->SetValue(7);
  edit->setFocus(Qt::TabFocusReason);
  other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(seen, edit);
  EXPECT_EQ(ui::Messages::BeepCount(), 0);
  EXPECT_TRUE(edit->hasFocus());
}

TEST_F(NumEditFixture, TwoEditsOutOfRangeDoNotFightOverTheFocus) {
  auto* second = new TNumEdit(window);
  window->layout()->addWidget(second);
  second->show();
  for (TNumEdit* e : {edit, second}) {
    e->SetMinValue(1);
    e->SetMaxValue(2);
    e->SetValue(9);
  }
  edit->setFocus(Qt::TabFocusReason);
  second->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(ui::Messages::BeepCount(), 1);
}

TEST_F(NumEditFixture, DecimalsChangeRewritesTheText) {
  edit->SetValue(3.14159L);
  EXPECT_EQ(edit->text(), "3,14");
  edit->SetDecimals(4);
  EXPECT_EQ(edit->text(), "3,1400");
  edit->SetDecimals(0);
  EXPECT_EQ(edit->text(), "3");
}

// Rightmost column holding a pixel of the given colour, or -1.
int RightmostPixel(const QImage& img, QRgb colour) {
  for (int x = img.width() - 1; x >= 0; --x)
    for (int y = 0; y < img.height(); ++y)
      if (img.pixel(x, y) == colour) return x;
  return -1;
}

// A float set into the edit shows as its decimal form of 15 significant
// digits reads, a tie in it rounded away from zero; the unfocused face too.
TEST_F(NumEditFixture, AFloatsHalfCentShowsAsItsDecimalReads) {
  struct Caso {
    double value;
    int decimals;
    const char* face;
  } const casos[] = {
      {2.675, 2, "2,68"},   {0.495, 2, "0,50"},      {1.005, 2, "1,01"},     {-2.675, 2, "-2,68"},
      {0.045, 2, "0,05"},   {711.895, 2, "711,90"},  {1234.005, 2, "1.234,01"}, {33.0 * 1.5 / 100, 2, "0,50"},
      {0.125, 2, "0,13"},   {-0.125, 2, "-0,13"},    {2.5, 0, "3"},          {0.4999999999999999, 0, "1"},
      {2.674999, 2, "2,67"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.face);
    edit->SetDecimals(c.decimals);
    edit->SetValue(c.value);
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(edit->DisplayText(), QString::fromLatin1(c.face));
    EXPECT_EQ(TNumEdit::SeparatedText(c.value, c.decimals), QString::fromLatin1(c.face));
  }
}

TEST_F(NumEditFixture, UnfocusedFacePaintsFormattedAlignedAndGreyWhenDisabled) {
  edit->resize(200, edit->height());
  edit->SetValue(1234567.5L);
  other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(edit->DisplayText(), "1.234.567,50");
  edit->SetShowSeparator(false);
  EXPECT_EQ(edit->DisplayText(), "1234567,50");

  const QRgb text = edit->palette().color(QPalette::Active, QPalette::Text).rgb();
  const QImage right = edit->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const int rx = RightmostPixel(right, text);
  EXPECT_GT(rx, edit->width() - 20);
  EXPECT_LT(rx, edit->width() - 2);

  edit->SetAlignment(TAlignment::taLeftJustify);
  const int lx = RightmostPixel(edit->grab().toImage().convertToFormat(QImage::Format_RGB32), text);
  EXPECT_LT(lx, edit->width() / 2);

  edit->setEnabled(false);
  const QRgb grey = edit->palette().color(QPalette::Disabled, QPalette::Text).rgb();
  ASSERT_NE(grey, text);
  const QImage disabled = edit->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_GE(RightmostPixel(disabled, grey), 0);
  EXPECT_EQ(RightmostPixel(disabled, text), -1);
}

}  // namespace

namespace {

// The roads by which text gets into the edit besides typing.
enum class Road { CtrlV, ShiftInsert, MenuPaste, Drop, InputMethod };

const char* Name(Road r) {
  switch (r) {
    case Road::CtrlV: return "Ctrl+V";
    case Road::ShiftInsert: return "Shift+Insert";
    case Road::MenuPaste: return "the menu's Paste";
    case Road::Drop: return "a drop";
    case Road::InputMethod: return "an input-method commit";
  }
  return "";
}

// A point of the edit where a drop lands at the given caret position.
QPoint PointOfCaret(QLineEdit* e, int caret) {
  for (int x = 0; x < e->width(); ++x)
    if (e->cursorPositionAt(QPoint(x, e->height() / 2)) == caret) return {x, e->height() / 2};
  ADD_FAILURE() << "no point of the edit lands at " << caret;
  return {};
}

// Drops text at a point of the edit, as a drag from another window does.
void DropAt(TNumEdit* edit, QPoint at, const QString& text) {
  QMimeData mime;
  mime.setText(text);
  QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &drop);
  EXPECT_EQ(drop.dropAction(), Qt::CopyAction);  // the source keeps its text
}

void Put(TNumEdit* edit, Road road, const QString& text) {
  switch (road) {
    case Road::CtrlV:
      QApplication::clipboard()->setText(text);
      QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
      break;
    case Road::ShiftInsert:
      QApplication::clipboard()->setText(text);
      QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case Road::MenuPaste: {
      QApplication::clipboard()->setText(text);
      QContextMenuEvent ev(QContextMenuEvent::Keyboard, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
      QApplication::sendEvent(edit, &ev);
      QMenu* menu = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) menu = m;
      ASSERT_NE(menu, nullptr);
      for (QAction* a : menu->actions())
        if (a->text().endsWith(QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText))) a->trigger();
      menu->close();
      break;
    }
    case Road::Drop:
      DropAt(edit, PointOfCaret(edit, edit->cursorPosition()), text);
      break;
    case Road::InputMethod: {
      QInputMethodEvent compose(QStringLiteral("x"), {});
      QApplication::sendEvent(edit, &compose);
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QApplication::sendEvent(edit, &commit);
      break;
    }
  }
}

struct RoadCase {
  const char* name;
  const char* text;
  int caret;
  const char* put;
  const char* expected;
  int beeps;
};

}  // namespace

// A drop replaces the value or the selection it lands on: its own test below.
TEST_F(NumEditFixture, EveryRoadThatPutsTextInFollowsTheKeyRules) {
  edit->setFixedWidth(400);
  QTest::qWait(0);
  const RoadCase cases[] = {
      {"nothing in front of the minus", "-12,34", 0, "5", "-12,34", 1},
      {"full decimals, caret at the end", "12,34", 5, "9", "12,34", 1},
      {"full decimals, caret inside overwrites from the right", "12,34", 4, "9", "12,39", 0},
      {"the scientific form is not cut into", "1,50000000000000000E+20", 3, "7", "1,50000000000000000E+20", 1},
      {"a digit in the integer part goes in", "1,00", 1, "2", "12,00", 0},
  };
  for (Road road : {Road::CtrlV, Road::ShiftInsert, Road::MenuPaste, Road::InputMethod}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(Name(road)) + ": " + c.name);
      Prepare(c.text, c.caret);
      ui::Messages::ClearLog();
      Put(edit, road, c.put);
      EXPECT_EQ(edit->text(), QString(c.expected));
      EXPECT_EQ(ui::Messages::BeepCount(), c.beeps);
    }
  }
}

// Types a text key by key, each character as a key press carrying it, as
// the keyboard of its script sends it.
static void Escreve(QWidget* w, const QString& texto) {
  for (QChar c : texto) {
    QKeyEvent aperta(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &aperta);
    QKeyEvent solta(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &solta);
  }
}

// A decimal digit of another script is the ASCII digit it stands for,
// typed or put in by any road; other digit-like signs are refused as letters.
TEST_F(NumEditFixture, DigitsOfOtherScriptsAreTheAsciiDigitsTheyStandFor) {
  edit->setFixedWidth(400);
  edit->SetDecimals(2);
  QTest::qWait(0);
  const struct {
    const char* put;
    const char* expected;  // the text with everything selected first
    bool typed;            // typed key by key too (no character beyond the basic plane)
  } cases[] = {
      {"１２３", "123", true},          {"٤٥٦", "456", true},           {"۷۸۹,۵", "789,5", true},
      {"१२", "12", true},              {"৩৪", "34", true},            {"-４２", "-42", true},
      {"１２,３４", "12,34", true},      {"𝟗𝟖", "98", false},           {"１,２３４５", "1,23", false},
  };
  for (const auto& c : cases) {
    const QString put = QString::fromUtf8(c.put);
    for (Road road : {Road::CtrlV, Road::ShiftInsert, Road::MenuPaste, Road::Drop, Road::InputMethod}) {
      SCOPED_TRACE(std::string(Name(road)) + ": " + c.put);
      Prepare("0", 0, 1);
      Put(edit, road, put);
      EXPECT_EQ(edit->text(), QString::fromUtf8(c.expected));
    }
    if (c.typed) {
      SCOPED_TRACE(std::string("typed: ") + c.put);
      Prepare("0", 0, 1);
      ui::Messages::ClearLog();
      Escreve(edit, put);
      EXPECT_EQ(edit->text(), QString::fromUtf8(c.expected));
      EXPECT_EQ(ui::Messages::BeepCount(), 0);
    }
  }
  // A superscript or a circled digit is no decimal digit: a key like a letter.
  Prepare("1", 1);
  ui::Messages::ClearLog();
  Escreve(edit, QString::fromUtf8("²①"));
  EXPECT_EQ(edit->text(), "1");
  EXPECT_EQ(ui::Messages::BeepCount(), 2);
  other->setFocus(Qt::TabFocusReason);
  Prepare("0", 0, 1);
  Put(edit, Road::CtrlV, QString::fromUtf8("٣,١٤"));
  other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(double(edit->Value()), 3.14);
}

// An input method in full-width mode types the sign and the separators in
// their full-width forms: each is its ASCII key, under the same rules.
TEST_F(NumEditFixture, FullWidthSignsAndSeparatorsAreTheirAsciiKeys) {
  edit->setFixedWidth(400);
  edit->SetDecimals(2);
  QTest::qWait(0);
  const struct {
    const char* put;
    const char* expected;  // the text with everything selected first
    int beeps;             // typed key by key
  } cases[] = {
      {"－４２", "-42", 0},   {"４２－", "-42", 0},      {"１２，３４", "12,34", 0}, {"１２．５", "12,5", 0},
      {"１２．３４５", "12,34", 1}, {"１２＋", "12", 1}, {"－－４", "-4", 0},
  };
  for (const auto& c : cases) {
    const QString put = QString::fromUtf8(c.put);
    {
      SCOPED_TRACE(std::string("typed: ") + c.put);
      Prepare("0", 0, 1);
      ui::Messages::ClearLog();
      Escreve(edit, put);
      EXPECT_EQ(edit->text(), QString::fromUtf8(c.expected));
      EXPECT_EQ(ui::Messages::BeepCount(), c.beeps);
    }
    SCOPED_TRACE(std::string("committed: ") + c.put);
    Prepare("0", 0, 1);
    Put(edit, Road::InputMethod, put);
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.expected));
  }
  // Pasted, a full-width minus in front reads as the sign.
  other->setFocus(Qt::TabFocusReason);
  Prepare("0", 0, 1);
  Put(edit, Road::CtrlV, QString::fromUtf8("－３，５"));
  other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(double(edit->Value()), -3.5);
}

TEST_F(NumEditFixture, ADropOnACodeFieldShowsTheValueTheFormReads) {
  // The report form's code fields: no decimals, unfocused until the drop.
  edit->SetDecimals(0);
  edit->SetValue(0);
  other->setFocus(Qt::TabFocusReason);
  QMimeData mime;
  mime.setText("12,7");
  const QPoint at(edit->width() / 2, edit->height() / 2);
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &enter);
  QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &drop);
  other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(edit->DisplayText(), TNumEdit::EditingText(edit->Value(), 0));
  EXPECT_EQ(double(edit->Value()), 12.0);
  // A read-only edit takes no drop.
  edit->setReadOnly(true);
  QDragEnterEvent refused(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &refused);
  EXPECT_FALSE(refused.isAccepted());
}


TEST_F(NumEditFixture, ADropOnTheReportsCodeFieldGivesTheDroppedNumber) {
  // The report form's code fields, unfocused until the drop.
  edit->setFixedSize(69, 21);
  edit->SetShowSeparator(false);
  QTest::qWait(0);
  struct Case {
    int decimals;
    long double value;
    int x;
    const char* dropped;
    long double expected;
    const char* shown;
  } cases[] = {
      {0, 0, 3, "12", 12, "12"},     {0, 0, 30, "12", 12, "12"},    {0, 7, 3, "12", 12, "12"},
      {0, 7, 60, "12", 12, "12"},    {2, 0, 3, "12", 12, "12,00"},  {2, 0, 30, "12", 12, "12,00"},
      {0, 0, 30, "-5", -5, "-5"},    {2, 7, 30, "3,456", 3.45L, "3,45"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.decimals) + " decimals, value " + std::to_string(double(c.value)) + ", x=" +
                 std::to_string(c.x) + ", dropped " + c.dropped);
    edit->SetDecimals(c.decimals);
    edit->SetValue(c.value);
    other->setFocus(Qt::TabFocusReason);
    ui::Messages::ClearLog();
    DropAt(edit, QPoint(c.x, edit->height() / 2), c.dropped);
    EXPECT_EQ(edit->Value(), c.expected);
    EXPECT_EQ(ui::Messages::BeepCount(), 0);
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(edit->DisplayText(), QString(c.shown));
  }
}

TEST_F(NumEditFixture, ADropOntoTheSelectionOfTheFocusedFieldReplacesItUnderTheRules) {
  edit->setFixedWidth(400);
  QTest::qWait(0);
  struct Case {
    const char* name;
    const char* text;
    int selStart, selLen;
    int dropAt;  // caret position under the drop point
    const char* dropped;
    const char* expected;
    int beeps;
  } cases[] = {
      {"onto the selection", "1234,00", 1, 2, 2, "9", "194,00", 0},
      {"beside the selection: the whole value", "1234,00", 1, 2, 6, "9", "9", 0},
      {"no selection: the whole value", "1234,00", 2, 0, 2, "9", "9", 0},
      {"the scientific form is not cut into", "1,50000000000000000E+20", 2, 3, 3, "7", "1,50000000000000000E+20", 1},
      {"the scientific form replaced as a whole", "1,50000000000000000E+20", 6, 0, 6, "7", "7", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    edit->SetDecimals(2);
    Prepare(c.text, c.selStart, c.selLen);
    ui::Messages::ClearLog();
    DropAt(edit, PointOfCaret(edit, c.dropAt), c.dropped);
    EXPECT_EQ(edit->text(), QString(c.expected));
    EXPECT_EQ(ui::Messages::BeepCount(), c.beeps);
  }
}

TEST_F(NumEditFixture, ADropThatDoesNotFitIsRefusedWhole) {
  // Part of it would be another number.
  edit->setFixedSize(69, 21);
  edit->SetDecimals(0);
  edit->SetValue(7);
  QTest::qWait(0);
  other->setFocus(Qt::TabFocusReason);
  DropAt(edit, QPoint(30, edit->height() / 2), "123456789012345678901234567890");
  EXPECT_EQ(edit->Value(), 7);
  EXPECT_EQ(ui::Messages::BeepCount(), 1);
}

TEST_F(NumEditFixture, TextFromOutsideReadsByItsDigitsNeverAsAnExponent) {
  edit->setFixedWidth(400);
  QTest::qWait(0);
  struct Case {
    const char* text;
    int caret;
    const char* put;
    long double value;
  } cases[] = {
      {"", 0, "1e5", 15},
      {"", 0, "1E999999", 1999999},
      {"", 0, "2,5E-3", 2.53L},
      {"15", 2, "E3", 153},
      {"", 0, "1e2e3", 123},
  };
  for (Road road : {Road::CtrlV, Road::ShiftInsert, Road::MenuPaste, Road::Drop}) {
    for (const Case& c : cases) {
      if (road == Road::Drop && *c.text) continue;  // a drop replaces the value
      SCOPED_TRACE(std::string(Name(road)) + ": " + c.put + " into '" + c.text + "'");
      edit->SetDecimals(2);
      Prepare(c.text, c.caret);
      Put(edit, road, c.put);
      EXPECT_EQ(edit->Value(), c.value);
      EXPECT_TRUE(std::isfinite(double(edit->Value())));
      // Digits still go in after it.
      edit->end(false);
      ui::Messages::ClearLog();
      const QString before = edit->text();
      QTest::keyClick(edit, '1');
      if (!before.contains(',')) {
        EXPECT_EQ(edit->text(), before + "1");
      }
      EXPECT_EQ(ui::Messages::BeepCount(), before.contains(',') && before.section(',', 1).size() >= 2 ? 1 : 0);
    }
  }
  // What the control writes itself keeps the scientific form.
  edit->SetValue(1.5e20L);
  EXPECT_EQ(edit->text(), "1,50000000000000000E+20");
  EXPECT_EQ(edit->Value(), 1.5e20L);
}

TEST_F(NumEditFixture, MaxLengthBindsWhatTheUserPutsInNotWhatTheControlWrites) {
  edit->setFixedWidth(400);
  edit->SetDecimals(0);
  edit->setMaxLength(5);
  QTest::qWait(0);
  // The sign turned keeps every digit.
  Prepare("12345", 2);
  QTest::keyClick(edit, '-');
  EXPECT_EQ(edit->text(), "-12345");
  EXPECT_EQ(edit->Value(), -12345);
  QTest::keyClick(edit, '-');
  EXPECT_EQ(edit->text(), "12345");
  // A value set, and the focus entry that rewrites it.
  edit->SetValue(123456);
  EXPECT_EQ(edit->text(), "123456");
  other->setFocus(Qt::TabFocusReason);
  edit->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(edit->Value(), 123456);
  edit->SetDecimals(2);
  EXPECT_EQ(edit->text(), "123456,00");
  // Typing and pasting stop at the limit.
  edit->SetDecimals(0);
  Prepare("1234", 4);
  ui::Messages::ClearLog();
  QTest::keyClicks(edit, "56");
  EXPECT_EQ(edit->text(), "12345");
  EXPECT_EQ(ui::Messages::BeepCount(), 1);
  Prepare("12", 2);
  QApplication::clipboard()->setText("3456");
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), "12345");
  EXPECT_EQ(edit->maxLength(), 5);
  EXPECT_EQ(edit->property("maxLength").toInt(), 5);
}

TEST_F(NumEditFixture, TheScientificFormIsEditedAsAWholeOrNotAtAll) {
  edit->setFixedWidth(400);
  QTest::qWait(0);
  const QString sci = "1,50000000000000000E+20";
  struct Case {
    const char* name;
    int caret, selLen;
    std::function<void()> keys;
    QString expected;
    int beeps;
  } cases[] = {
      {"a digit in the mantissa", 3, 0, [&] { QTest::keyClick(edit, '7'); }, sci, 1},
      {"a digit at the end", int(sci.size()), 0, [&] { QTest::keyClick(edit, '7'); }, sci, 1},
      {"Backspace", 5, 0, [&] { QTest::keyClick(edit, Qt::Key_Backspace); }, sci, 1},
      {"Delete", 5, 0, [&] { QTest::keyClick(edit, Qt::Key_Delete); }, sci, 1},
      {"the separator", 1, 0, [&] { QTest::keyClick(edit, ','); }, sci, 1},
      {"Ctrl+X of a part", 3, 4, [&] { QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier); }, sci, 1},
      {"the minus turns the whole number", 3, 0, [&] { QTest::keyClick(edit, '-'); }, "-" + sci, 0},
      {"a digit over the whole text", 0, int(sci.size()), [&] { QTest::keyClick(edit, '7'); }, "7", 0},
      {"arrows still move", 3, 0, [&] { QTest::keyClick(edit, Qt::Key_Left); }, sci, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare(sci, c.caret, c.selLen);
    ui::Messages::ClearLog();
    c.keys();
    EXPECT_EQ(edit->text(), c.expected);
    EXPECT_EQ(ui::Messages::BeepCount(), c.beeps);
  }
  Prepare(sci, 3);
  QTest::keyClick(edit, '7');
  EXPECT_EQ(double(edit->Value()), 1.5e20);
}

TEST_F(NumEditFixture, AFailingCallbackReachesTheApplicationsHandlerNotTheEventLoop) {
  std::vector<std::pair<QObject*, QString>> handled;
  ui::Application::Instance().SetOnException([&](QObject* sender, std::exception_ptr e) {
    handled.emplace_back(sender, ui::ExceptionMessage(e));
  });
  auto fail = [](const char* what) { throw std::runtime_error(what); };
  struct Case {
    const char* name;
    std::function<void()> bind;
    std::function<void()> act;
    const char* expectedText;  // nullptr: not checked
  } cases[] = {
      {"OnEnter", [&] { edit->OnEnter = [&](TNumEdit*) { fail("OnEnter"); }; },
       [&] { edit->setFocus(Qt::TabFocusReason); }, nullptr},
      {"OnExit", [&] { edit->OnExit = [&](TNumEdit*) { fail("OnExit"); }; },
       [&] {
         edit->setFocus(Qt::TabFocusReason);
         other->setFocus(Qt::TabFocusReason);
       },
       nullptr},
      // A failing key-down handler leaves the key its way.
      {"OnKeyDown", [&] { edit->OnKeyDown = [&](TNumEdit*, QKeyEvent*) { fail("OnKeyDown"); }; },
       [&] {
         Prepare("", 0);
         QTest::keyClick(edit, '4');
       },
       "4"},
      // A failing key-press handler takes the key with it.
      {"OnKeyPress", [&] { edit->OnKeyPress = [&](TNumEdit*, QChar&) { fail("OnKeyPress"); }; },
       [&] {
         Prepare("", 0);
         QTest::keyClick(edit, '4');
       },
       ""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    other->setFocus(Qt::TabFocusReason);
    edit->OnEnter = nullptr;
    edit->OnExit = nullptr;
    edit->OnKeyDown = nullptr;
    edit->OnKeyPress = nullptr;
    handled.clear();
    c.bind();
    EXPECT_NO_THROW(c.act());
    ASSERT_EQ(handled.size(), 1u);
    EXPECT_EQ(handled[0].first, edit);
    EXPECT_EQ(handled[0].second, c.name);
    if (c.expectedText) {
      EXPECT_EQ(edit->text(), QString(c.expectedText));
    }
  }
  edit->OnEnter = nullptr;
  edit->OnExit = nullptr;
  edit->OnKeyDown = nullptr;
  edit->OnKeyPress = nullptr;
  ui::Application::Instance().SetOnException({});
}
