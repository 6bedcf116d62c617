// The date box alone in the date formats the library meets (the day, the
// month or the year first; "/", "." or "-" between): the same edits give the
// same dates, whatever the order of the parts and the separator, and Ctrl+Z
// takes each back.

#include "ui/Application.h"
#include "ui/DateEdit.h"
#include "ui/Form.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct Formato {
  QLocale locale;
  const char* formato;  // the library's, as the host writes it
};

const Formato kFormatos[] = {
    {QLocale(QLocale::Portuguese, QLocale::Brazil), "dd/mm/yyyy"},
    {QLocale(QLocale::Spanish, QLocale::Spain), "dd/mm/yyyy"},
    {QLocale(QLocale::English, QLocale::UnitedStates), "mm/dd/yyyy"},
    {QLocale(QLocale::German, QLocale::Germany), "dd/mm/yyyy"},
    {QLocale(QLocale::Swedish, QLocale::Sweden), "yyyy/mm/dd"},
};

class CaixaDeData : public ::testing::Test {
 protected:
  void TearDown() override {
    QLocale::setDefault(antes);
    ui::Application::Instance().SetShortDateFormat("dd/mm/yyyy");
  }
  QLocale antes;
};

// Where part `kind` ('d', 'M', 'y') begins in the box's text, and how long it is.
int Inicio(QChar kind) { return int(ui::Application::Instance().LocalShortDateFormat().indexOf(kind)); }
int Tamanho(QChar kind) { return int(ui::Application::Instance().LocalShortDateFormat().count(kind)); }

// The kinds of the parts in the order the format writes them.
QString Ordem() {
  QString o;
  for (QChar c : ui::Application::Instance().LocalShortDateFormat())
    if ((c == 'd' || c == 'M' || c == 'y') && !o.contains(c)) o += c;
  return o;
}

QString Valor(QChar kind, const QDate& d) {
  return kind == 'd' ? QString::number(d.day()) : kind == 'M' ? QString::number(d.month()) : QString::number(d.year());
}

struct Caso {
  const char* nome;
  std::function<void(ui::DateEdit*)> faz;
  QDate data;  // after leaving; invalid: no date
};

TEST_F(CaixaDeData, TheSameEditsGiveTheSameDatesInEveryFormat) {
  for (const Formato& fmt : kFormatos) {
    QLocale::setDefault(fmt.locale);
    ui::Application::Instance().SetShortDateFormat(fmt.formato);
    ui::Form form;
    auto* v = new QVBoxLayout(&form);
    auto* box = new ui::DateEdit(&form, "d");
    auto* outro = new QLineEdit(&form);
    v->addWidget(box);
    v->addWidget(outro);
    form.Show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const QDate antes(2026, 8, 15);
    const QString texto = ui::Application::Instance().ShortDateText(antes);
    const QString ordem = Ordem();
    const Caso casos[] = {
        {"the year's last place, 7", [](auto* b) { b->setCursorPosition(Inicio('y') + 3); QTest::keyClicks(b, "7"); },
         QDate(2027, 8, 15)},
        {"after the year's third place, BackSpace, 2",
         [](auto* b) {
           b->setCursorPosition(Inicio('y') + 3);
           QTest::keyClick(b, Qt::Key_Backspace);
           QTest::keyClicks(b, "2");
         },
         antes},
        {"the day's second place, 6", [](auto* b) { b->setCursorPosition(Inicio('d') + 1); QTest::keyClicks(b, "6"); },
         QDate(2026, 8, 16)},
        {"the month selected, 9",
         [](auto* b) { b->setSelection(Inicio('M'), Tamanho('M')); QTest::keyClicks(b, "9"); }, QDate(2026, 9, 15)},
        {"the day selected, Delete", [](auto* b) { b->setSelection(Inicio('d'), 2); QTest::keyClick(b, Qt::Key_Delete); },
         QDate()},
        {"the month's first place, BackSpace after it, 0",
         [](auto* b) {
           b->setCursorPosition(Inicio('M') + 1);
           QTest::keyClick(b, Qt::Key_Backspace);
           QTest::keyClicks(b, "0");
         },
         antes},
        {"the second part and the third from the second's start",
         [&](auto* b) {
           b->setCursorPosition(Inicio(ordem[1]));
           const QDate nova(2027, 9, 20);
           QTest::keyClicks(b, Valor(ordem[1], nova) + "/" + Valor(ordem[2], nova));
         },
         QDate(ordem[0] == 'y' ? 2026 : 2027, ordem[0] == 'M' ? 8 : 9, ordem[0] == 'd' ? 15 : 20)},
        {"all selected, pasted with blanks",
         [&](auto* b) {
           b->selectAll();
           const QDate nova(2027, 9, 20);
           QGuiApplication::clipboard()->setText(Valor(ordem[0], nova) + " " + Valor(ordem[1], nova) + "  " +
                                                 Valor(ordem[2], nova));
           QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
         },
         QDate(2027, 9, 20)},
        // A key that fits nowhere is dropped, and the keys after it go on.
        {"all selected, a digit past the last part",
         [&](auto* b) {
           b->selectAll();
           const QDate nova(2027, 10, 20);
           QTest::keyClicks(b, Valor(ordem[0], nova) + "/" + Valor(ordem[1], nova) + "/" + Valor(ordem[2], nova) + "0");
         },
         QDate(2027, 10, 20)},
        {"all selected, a letter among the digits",
         [&](auto* b) {
           b->selectAll();
           const QDate nova(2027, 10, 20);
           QTest::keyClicks(b, Valor(ordem[0], nova) + "x/" + Valor(ordem[1], nova).insert(1, 'x') + "/" + Valor(ordem[2], nova));
         },
         QDate(2027, 10, 20)},
        {"all selected, a comma for the separator",
         [&](auto* b) {
           b->selectAll();
           const QDate nova(2027, 10, 20);
           QTest::keyClicks(b, Valor(ordem[0], nova) + "," + Valor(ordem[1], nova) + "," + Valor(ordem[2], nova));
         },
         QDate(2027, 10, 20)},
        {"Ctrl+BackSpace after the year",
         [](auto* b) {
           b->setCursorPosition(Inicio('y') + 4);
           QTest::keyClick(b, Qt::Key_Backspace, Qt::ControlModifier);
         },
         QDate()},
        {"an input method's text at the year's last place",
         [](auto* b) {
           b->setCursorPosition(Inicio('y') + 3);
           QInputMethodEvent e(QString(), {});
           e.setCommitString("7");
           QApplication::sendEvent(b, &e);
         },
         QDate(2027, 8, 15)},
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(fmt.locale.name().toStdString() + " " + fmt.formato + ": " + c.nome);
      box->SetDate(antes);
      ASSERT_EQ(box->text(), texto);
      box->setFocus();
      QApplication::processEvents();
      c.faz(box);
      const QString mostra = box->displayText();
      // Ctrl+Z back to the date the box held, Ctrl+Y to the edit again.
      QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
      if (c.data != antes || mostra != texto) {
        EXPECT_EQ(box->displayText(), texto);
      }
      QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
      EXPECT_EQ(box->displayText(), mostra);
      outro->setFocus();
      QApplication::processEvents();
      EXPECT_EQ(box->Date(), c.data) << "the box shows " << box->displayText().toStdString();
      if (c.data.isValid()) {
        EXPECT_EQ(box->text(), ui::Application::Instance().ShortDateText(c.data));
      }
    }
  }
}

}  // namespace
