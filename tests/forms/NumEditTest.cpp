#include "forms/NumEdit.h"

#include "ui/Messages.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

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

struct KeyCase {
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
  const KeyCase cases[] = {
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
    if (c.expectedCaret >= 0) EXPECT_EQ(edit->cursorPosition(), c.expectedCaret);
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
    if (!c.passes) EXPECT_EQ(edit->selectedText(), edit->text());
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
