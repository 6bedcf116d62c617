// The base forms driven by real keys: layout and captions, Enter-as-Tab,
// Esc through "&Sair" and the nearest binding, the active form's name.

#include "forms/C_Consult_Form5.h"
#include "forms/NumEdit.h"

#include "datamodule/UnidadeGlobais.h"
#include "ui/Messages.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "tests/forms/Modal.h"

namespace {

// A single form with an edit, a numeric edit, a memo and a last edit.
class SingleForm : public TF_Single_Form5 {
 public:
  // The four widgets are created and laid out in this order, which the Enter tests expect as the
  // focus order: first, num, memo, last.
  SingleForm() {
    auto* v = new QVBoxLayout(ClientArea());
    first = new QLineEdit(ClientArea());
    first->setObjectName("first");
    num = new TNumEdit(ClientArea());
    memo = new QPlainTextEdit(ClientArea());
    last = new QLineEdit(ClientArea());
    for (QWidget* w : std::initializer_list<QWidget*>{first, num, memo, last}) v->addWidget(w);
    // Counts returnPressed on first, so a zero after Enter shows the form consumed the key before
    // the edit saw it.
    QObject::connect(first, &QLineEdit::returnPressed, [this] { ++firstReturns; });
  }
  QLineEdit* first;
  TNumEdit* num;
  QPlainTextEdit* memo;
  QLineEdit* last;
  int firstReturns = 0;
};

class BaseForms : public ::testing::Test {
 protected:
  // Each test starts with an empty message log and a fresh form that is shown and active, so
  // simulated keys reach it.
  void SetUp() override {
    ui::Messages::ClearLog();
    form = ui::CreateForm<SingleForm>();
    form->Show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  }
  // QPointer becomes null if a test already destroyed the form, and deleting null does nothing.
  void TearDown() override { delete form.data(); }
  void Enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
  QPointer<SingleForm> form;
};

TEST_F(BaseForms, LayoutAndCaptions) {
  EXPECT_EQ(form->B_Sair->Caption(), "&Sair");
  EXPECT_EQ(form->B_Sair->Hint(), "Fechar a tela");
  EXPECT_EQ(form->B_Sair->size(), QSize(65, 26));
  EXPECT_EQ(form->PopupMenu3->ItemCaption("Sair1"), "&Sair");
  EXPECT_EQ(form->Panel_ToolBar->height(), 37);
  EXPECT_EQ(form->Panel_ToolBar->objectName(), "Panel_ToolBar");
  EXPECT_EQ(form->ToolBar1->objectName(), "ToolBar1");
  EXPECT_TRUE(FormularioCriado);
}

// Enter moves focus forward and is not passed to the edits, so neither returnPressed nor the
// numeric edit's beep happens.
TEST_F(BaseForms, EnterMovesOnFromEditsAndNeverReachesThem) {
  form->first->setFocus();
  Enter(form->first);
  EXPECT_EQ(form->firstReturns, 0);
  EXPECT_EQ(QApplication::focusWidget(), form->num);
  Enter(form->num);  // swallowed before the numeric edit could beep
  EXPECT_EQ(ui::Messages::BeepCount(), 0);
  EXPECT_EQ(QApplication::focusWidget(), form->memo);
}

// The memo is the exception: Enter inserts a line break and focus stays in it.
TEST_F(BaseForms, EnterInAMemoIsANewLine) {
  form->memo->setFocus();
  QTest::keyClicks(form->memo, "a");
  Enter(form->memo);
  QTest::keyClicks(form->memo, "b");
  EXPECT_EQ(form->memo->toPlainText(), "a\nb");
  EXPECT_EQ(QApplication::focusWidget(), form->memo);
}

// Enter on the last control wraps to first, and with no focused widget Enter sent to the form also
// lands on first.
TEST_F(BaseForms, EnterWrapsFromTheLastControlAndStartsAtTheFirstWithNoFocus) {
  form->last->setFocus();
  Enter(form->last);
  EXPECT_EQ(QApplication::focusWidget(), form->first);
  form->first->clearFocus();
  // Confirms nothing has focus before the second half of the test.
  ASSERT_EQ(QApplication::focusWidget(), nullptr);
  Enter(form);
  EXPECT_EQ(QApplication::focusWidget(), form->first);
}

// Esc clicks B_Sair, so it runs whatever OnClick holds at that moment: first a counter that leaves
// the form open, then B_SairClick, which hides it.
TEST_F(BaseForms, EscClosesThroughSairAndRunsTheButtonsCurrentHandler) {
  int custom = 0;
  form->B_Sair->OnClick = [&] { ++custom; };
  form->last->setFocus();
  QTest::keyClick(form->last, Qt::Key_Escape);
  EXPECT_EQ(custom, 1);
  EXPECT_TRUE(form->isVisible());
  form->B_Sair->OnClick = [this] { form->B_SairClick(); };
  QTest::keyClick(form->last, Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible());
}

// The Esc item on last's own menu takes the key while last has focus; from first, which has no
// such binding, Esc still reaches B_Sair.
TEST_F(BaseForms, ANearerEscBindingWins) {
  int own = 0;
  auto* menu = new ui::PopupMenu(form->last, "LastMenu");
  menu->AddItem("Limpar1", "Limpar", QKeySequence(Qt::Key_Escape), [&] { ++own; });
  menu->AttachTo(form->last);
  form->last->setFocus();
  QTest::keyClick(form->last, Qt::Key_Escape);
  EXPECT_EQ(own, 1);
  EXPECT_TRUE(form->isVisible());
  // Other controls still close the form.
  form->first->setFocus();
  QTest::keyClick(form->first, Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(BaseForms, ModalSingleFormEndsWithCancelOnEsc) {
  form->hide();
  bool acted = false;
  // The callback runs once the modal form is active and sends Esc to the focused widget, or to the
  // form if none; Esc must end ShowModal with Rejected.
  WhenActive(form, [&] {
    acted = true;
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.data(), Qt::Key_Escape);
  });
  EXPECT_EQ(form->ShowModal(), QDialog::Rejected);
  EXPECT_TRUE(acted);
}

// A plain ui::Form has no Esc binding, so Esc leaves it visible.
TEST(PlainForm, EscDoesNotCloseAFormWithoutABinding) {
  ui::Form f;
  auto* e = new QLineEdit(&f);
  f.Show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  e->setFocus();
  QTest::keyClick(e, Qt::Key_Escape);
  EXPECT_TRUE(f.isVisible());
}

// The active name follows the most recently shown form, and destroying any form of the family
// clears it, even one that is not the active form.
TEST(SingleFormNames, DestroyingAnyFormOfTheFamilyClearsTheActiveName) {
  auto* a = ui::CreateForm<TF_Single_Form5>();
  a->SetName("F_A");
  auto* b = ui::CreateForm<TF_Consult_Form5>();
  b->SetName("F_B");
  a->Show();
  EXPECT_EQ(NomeFormularioAtivo, "F_A");
  b->Show();
  EXPECT_EQ(NomeFormularioAtivo, "F_B");
  delete a;
  EXPECT_EQ(NomeFormularioAtivo, "");
  b->Show();
  ui::Application::Release(b);
  // Release defers the deletion; processing DeferredDelete events runs the destructor before the
  // check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(NomeFormularioAtivo, "");
}

// Localizar makes the focused numeric edit settle its value: 5 lies within 1 to 9, so OnExit fires
// once; 50 does not, so no second exit, focus stays and one beep is logged.
TEST(ConsultForm, ButtonsAndLocalizarSettlesTheFocusedControl) {
  TF_Consult_Form5 f;
  EXPECT_EQ(f.Caption(), "F_Consult_Form5");
  EXPECT_EQ(f.B_Sair->Hint(), "Fechar a janela");
  EXPECT_EQ(f.B_Localiza->Caption(), "&Localizar");
  EXPECT_EQ(f.b_detalhe->Hint(), "Exibir detalhes do item selecionado");
  EXPECT_EQ(f.b_imprime->Caption(), "&Imprime");
  EXPECT_TRUE(f.b_grafico->isHidden());
  auto* v = new QVBoxLayout(f.ClientArea());
  auto* n = new TNumEdit(f.ClientArea());
  auto* other = new QLineEdit(f.ClientArea());
  v->addWidget(n);
  v->addWidget(other);
  f.Show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  n->SetMinValue(1);
  n->SetMaxValue(9);
  int exits = 0;
  n->OnExit = [&](TNumEdit*) { ++exits; };
  n->setFocus();
  n->SetValue(5);
  f.B_Localiza->Click();
  EXPECT_EQ(exits, 1);
  n->setFocus();
  n->SetValue(50);
  // The log is cleared just before the second click so the beep count comes only from it.
  ui::Messages::ClearLog();
  f.B_Localiza->Click();
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(n->hasFocus());
  EXPECT_EQ(ui::Messages::BeepCount(), 1);
}

}  // namespace
