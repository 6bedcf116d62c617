// The print form as a report screen derives it: click guarding, Enter and Esc,
// texts that follow the language dispatcher, release after a failed report.

#include "forms/C_Print_Form5.h"
#include "forms/NumEdit.h"
#include "forms/U_Preview.h"
#include "datamodule/U_Datamodule_Library.h"

#include "ui/Messages.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A report screen as a descendant builds one: a field, a memo and a page box.
class ReportScreen : public TF_Print_Form5 {
 public:
  explicit ReportScreen(bool imprimeToVisualiza = false) {
    SetName("F_Screen");
    SetCaption("Minha Tela");
    edit = new QLineEdit(ClientArea);
    edit->setObjectName("edit");
    edit->setGeometry(10, 10, 100, 21);
    number = new TNumEdit(ClientArea);
    number->setObjectName("number");
    number->setGeometry(10, 40, 100, 21);
    number->SetDecimals(0);
    number->SetMaxValue(10);
    memo = new QPlainTextEdit(ClientArea);
    memo->setObjectName("memo");
    memo->setGeometry(10, 70, 200, 60);
    if (imprimeToVisualiza) BindClick(B_Imprime, [this](QObject* s) { B_VisualizaClick(s); });
  }
  void B_VisualizaClick(QObject* sender) override {
    TF_Print_Form5::B_VisualizaClick(sender);
    senders.push_back(sender);
    if (onVisualiza) onVisualiza();
  }
  QLineEdit* edit;
  TNumEdit* number;
  QPlainTextEdit* memo;
  std::vector<QObject*> senders;
  std::function<void()> onVisualiza;
};

struct PrintForm : ::testing::Test {
  ReportScreen* form = nullptr;
  std::vector<QString> failures;
  void SetUp() override {
    ui::Messages::ClearLog();
    ui::Messages::SetResponder([](const ui::MessageRequest&) { return ui::MsgResult::Ok; });
    ui::Application::Instance().SetOnException([this](QObject*, std::exception_ptr e) {
      failures.push_back(ui::ExceptionMessage(e));
    });
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(1);
  }
  void Open(bool imprimeToVisualiza = false) {
    form = ui::CreateForm<ReportScreen>(imprimeToVisualiza);
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  }
  void TearDown() override {
    delete form;
    ui::Application::Instance().SetOnException({});
    ui::Messages::SetResponder({});
  }
};

}  // namespace

TEST_F(PrintForm, SecondClickWhileTheHandlerRunsIsIgnored) {
  Open();
  int inner = 0;
  form->onVisualiza = [&] {
    // A click that the message loop delivers while the first one still runs.
    if (inner++ == 0) QTest::mouseClick(form->B_Visualiza, Qt::LeftButton);
    EXPECT_TRUE(form->BotaoClicadoAtivo());
  };
  QTest::mouseClick(form->B_Visualiza, Qt::LeftButton);
  EXPECT_EQ(form->senders.size(), 1u);
  EXPECT_FALSE(form->BotaoClicadoAtivo());
  EXPECT_TRUE(ui::Messages::Log().empty());
  EXPECT_TRUE(failures.empty());
  // The same flag guards Imprime.
  form->onVisualiza = [&] { QTest::mouseClick(form->B_Imprime, Qt::LeftButton); };
  QTest::mouseClick(form->B_Visualiza, Qt::LeftButton);
  EXPECT_EQ(form->senders.size(), 2u);
}

TEST_F(PrintForm, FailingHandlerClearsTheFlagAndReachesTheHandler) {
  Open();
  form->onVisualiza = [] { throw std::runtime_error("ORA-00942"); };
  QTest::mouseClick(form->B_Visualiza, Qt::LeftButton);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], "ORA-00942");
  EXPECT_FALSE(form->BotaoClicadoAtivo());
  form->onVisualiza = nullptr;
  QTest::mouseClick(form->B_Visualiza, Qt::LeftButton);
  EXPECT_EQ(form->senders.size(), 2u);
}

TEST_F(PrintForm, RefusedFieldExitEndsTheClick) {
  Open();
  form->number->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->number->hasFocus(); }));
  QTest::keyClicks(form->number, "50");  // above the maximum of 10
  QTest::mouseClick(form->B_Visualiza, Qt::LeftButton);
  EXPECT_TRUE(form->senders.empty());
  EXPECT_FALSE(form->BotaoClicadoAtivo());
  EXPECT_TRUE(form->number->hasFocus());
  form->number->selectAll();
  QTest::keyClicks(form->number, "5");
  QTest::mouseClick(form->B_Visualiza, Qt::LeftButton);
  EXPECT_EQ(form->senders.size(), 1u);
  EXPECT_EQ(form->ActiveControl(), nullptr);  // the guard left no control active
}

TEST_F(PrintForm, HandlerGetsTheClickedButton) {
  Open(/*imprimeToVisualiza=*/true);
  QTest::mouseClick(form->B_Imprime, Qt::LeftButton);
  QTest::mouseClick(form->B_Visualiza, Qt::LeftButton);
  ASSERT_EQ(form->senders.size(), 2u);
  EXPECT_EQ(form->senders[0], form->B_Imprime);
  EXPECT_EQ(form->senders[1], form->B_Visualiza);
}

TEST_F(PrintForm, EnterMovesOnExceptInAMemo) {
  Open();
  form->edit->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->edit->hasFocus(); }));
  QTest::keyClick(form->edit, Qt::Key_Return);
  EXPECT_TRUE(form->number->hasFocus());
  form->memo->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->memo->hasFocus(); }));
  QTest::keyClicks(form->memo, "a");
  QTest::keyClick(form->memo, Qt::Key_Return);
  QTest::keyClicks(form->memo, "b");
  EXPECT_TRUE(form->memo->hasFocus());
  EXPECT_EQ(form->memo->toPlainText(), "a\nb");
}

TEST_F(PrintForm, EscDoesNotCloseButSairDoes) {
  Open();
  QTest::keyClick(form, Qt::Key_Escape);
  EXPECT_TRUE(form->isVisible());
  QTest::mouseClick(form->B_Sair, Qt::LeftButton);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(PrintForm, SpanishTextsFollowTheDispatcher) {
  DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(2);
  Open();
  EXPECT_EQ(form->B_Visualiza->Caption(), "&Ver");
  EXPECT_EQ(form->B_Imprime->Caption(), "&Imprime");
  EXPECT_EQ(form->B_Envia->Caption(), "&Envia");
  EXPECT_EQ(form->B_Sair->Caption(), "&Salir");
  EXPECT_EQ(form->B_Exportar->Caption(), "E&xportar");
  EXPECT_EQ(form->B_Visualiza->Hint(), "Vea el informe en video");
  EXPECT_EQ(form->B_Sair->Hint(), "Cierre la ventana");
  EXPECT_EQ(form->Caption(), "Minha Tela");  // a descendant keeps its caption
  EXPECT_EQ(ui::Messages::StandardCaption(ui::MsgKind::Warning), "Advertencia");
  EXPECT_EQ(form->siLang_F_Print_Form5->Const("Yes To All"), QString::fromUtf8("Sí &a todo"));
  auto* base = ui::CreateForm<TF_Print_Form5>();
  EXPECT_EQ(base->Caption(), "Reporte");
  // Later changes of the language follow.
  DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(3);
  EXPECT_EQ(base->Caption(), "Report");
  EXPECT_EQ(form->B_Sair->Caption(), "E&xit");
  EXPECT_EQ(ui::Messages::StandardCaption(ui::MsgKind::Information), "Information");
  delete base;
  DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(1);
  EXPECT_EQ(form->B_Visualiza->Caption(), "&Visualiza");
}

TEST_F(PrintForm, StandardBoxButtonsFollowTheLanguage) {
  Open();
  struct Case {
    int language;
    const char* yes;
    const char* no;
    const char* cancel;
    const char* ok;
  } cases[] = {{2, "&Sí", "&No", "Cancelar", "OK"},
               {3, "&Yes", "&No", "Cancel", "OK"},
               {1, "&Yes", "&No", "Cancel", "OK"}};  // the Portuguese column repeats the English words
  auto texts = [](ui::MsgButtons buttons) {
    QStringList out;
    auto box = ui::Messages::CreateBox({ui::MsgKind::Confirmation, "c", "t", buttons});
    for (QAbstractButton* b : box->buttons()) out << b->text();
    out.sort();
    return out;
  };
  for (const Case& c : cases) {
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(c.language);
    QStringList yesNoCancel{QString::fromUtf8(c.yes), QString::fromUtf8(c.no), QString::fromUtf8(c.cancel)};
    yesNoCancel.sort();
    EXPECT_EQ(texts(ui::MsgButtons::YesNoCancel), yesNoCancel) << c.language;
    QStringList okCancel{QString::fromUtf8(c.ok), QString::fromUtf8(c.cancel)};
    okCancel.sort();
    EXPECT_EQ(texts(ui::MsgButtons::OkCancel), okCancel) << c.language;
  }
  DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(2);
  EXPECT_EQ(ui::Messages::ButtonCaption(ui::MsgButton::Ignore), "&Pasar por alto");
  EXPECT_EQ(ui::Messages::ButtonCaption(ui::MsgButton::NoToAll), "N&o a todo");
  DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(1);
}

TEST_F(PrintForm, PreviewIsReleasedWhenTheReportFails) {
  Open();
  report::Report rel;
  rel.AddBand(report::BandType::Detail, 5).AddField("x", "MISSING", {0, 0, 10, 4});
  auto t = std::make_shared<report::TableSource>(QStringList{"V"});
  t->AddRow({1});
  rel.SetDataSource(t);
  QPointer<TF_Preview> seen;
  QTimer::singleShot(0, [&] {
    seen = F_Preview;
    (void)QTest::qWaitFor([&] { return !failures.empty(); }, 3000);
    if (seen) seen->Close();
  });
  form->Preview(form, rel);
  EXPECT_FALSE(failures.empty());  // the generation failure went to the handler
  EXPECT_EQ(F_Preview, nullptr);
  ASSERT_FALSE(seen.isNull());
  EXPECT_FALSE(seen->Executed());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(seen.isNull());
}
