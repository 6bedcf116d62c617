// The report form while a window manager hands the activation elsewhere: a
// message box or a lookup closes and the form is not the active window yet.
// What the clerk typed still decides: a refused code stops the click, a code
// picked in a lookup is all selected.

#include "tests/commission/FormFixture.h"

#include <QToolButton>
#include <QWidget>

#include <functional>
#include <string>

using namespace comissoes_teste;

namespace {

class JanelaInativa : public FormDb {
 public:
  void SetUp() override {
    FormDb::SetUp();
    UmaCompra();
    Entidade(700, 8, "MARIA LIMA");
    outra.setWindowTitle("outra janela");
    outra.resize(200, 100);
    outra.show();
  }
  // As a window manager does when a modal window closes: another window
  // comes up first.
  void AtivaOutra() {
    outra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&outra));
    ASSERT_FALSE(form->isActiveWindow());
  }
  void VoltaAoFormulario() {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  }
  QWidget outra;
};

struct Clique {
  const char* nome;
  std::function<void(TF_RComissoesCompra*)> faz;
};

// A button's accelerator clicks it as the platform does: pressed, then
// released a moment later.
void Atalho(TF_RComissoesCompra* f, Qt::Key k) {
  QTest::keyClick(f->windowHandle(), k, Qt::AltModifier);
  QTest::qWait(300);
}

const Clique kCliques[] = {
    {"Visualiza clicked", [](TF_RComissoesCompra* f) { QTest::mouseClick(f->B_Visualiza, Qt::LeftButton); }},
    {"Alt+V", [](TF_RComissoesCompra* f) { Atalho(f, Qt::Key_V); }},
    {"Imprime clicked", [](TF_RComissoesCompra* f) { QTest::mouseClick(f->B_Imprime, Qt::LeftButton); }},
    {"Alt+I", [](TF_RComissoesCompra* f) { Atalho(f, Qt::Key_I); }},
};

TEST_F(JanelaInativa, ARefusedAdvisorCodeStopsTheClickWhateverWindowIsActive) {
  TF_RComissoesCompra* f = Abre();
  Datas(f, QDate(2026, 3, 1), QDate(2026, 3, 31));
  ui::Messages::SetResponder([this](const ui::MessageRequest&) {
    AtivaOutra();
    return ui::MsgResult::Ok;
  });
  for (const char* codigo : {"99999", "4242"}) {
    for (const Clique& c : kCliques) {
      SCOPED_TRACE(std::string(codigo) + ", " + c.nome);
      VoltaAoFormulario();
      Digita(f->Edit2, codigo);
      ui::Messages::ClearLog();
      bool previa = false;
      QTimer poll;
      poll.setInterval(10);
      QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!F_Preview || !F_Preview->Executed()) return;
        previa = true;
        F_Preview->B_SairClick();
      });
      poll.start();
      c.faz(f);
      poll.stop();
      QApplication::processEvents();
      EXPECT_EQ(Mensagens(), QStringList{"Assessor Inválido!"});
      EXPECT_FALSE(previa);
      EXPECT_EQ(impressoes, 0);
      EXPECT_FALSE(f->BotaoClicadoAtivo());
      // Back in the form, the field has the focus again.
      VoltaAoFormulario();
      EXPECT_EQ(QApplication::focusWidget(), f->Edit2);
    }
  }
  // A valid code then runs the report.
  ui::Messages::SetResponder([](const ui::MessageRequest&) { return ui::MsgResult::Ok; });
  VoltaAoFormulario();
  Digita(f->Edit2, "9");
  ui::Messages::ClearLog();
  EXPECT_TRUE(Visualiza());
  EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
}

// Every button that first takes the focus from the field: with a refused
// code there, its message comes and nothing opens, whether or not another
// window comes up while it shows; with a valid code each opens.
TEST_F(JanelaInativa, ARefusedAdvisorCodeStopsEveryButtonThatTakesTheFocusFirst) {
  TF_RComissoesCompra* f = Abre();
  Datas(f, QDate(2026, 3, 1), QDate(2026, 3, 31));
  auto calendario = [](ui::DateEdit* b) { return b->findChild<QToolButton*>(); };
  const Clique roads[] = {
      {"the company's magnifier", [](TF_RComissoesCompra* f) { QTest::mouseClick(f->b_empresa, Qt::LeftButton); }},
      {"Data Inicial's calendar button",
       [calendario](TF_RComissoesCompra* f) { QTest::mouseClick(calendario(f->AdrockDateTimeEdit1), Qt::LeftButton); }},
      {"Data Final's calendar button",
       [calendario](TF_RComissoesCompra* f) { QTest::mouseClick(calendario(f->AdrockDateTimeEdit2), Qt::LeftButton); }},
      {"the production line's list", [](TF_RComissoesCompra* f) { QTest::mouseClick(f->DBLookupComboBox2, Qt::LeftButton); }},
      {"Visualiza", [](TF_RComissoesCompra* f) { QTest::mouseClick(f->B_Visualiza, Qt::LeftButton); }},
      {"Imprime", [](TF_RComissoesCompra* f) { QTest::mouseClick(f->B_Imprime, Qt::LeftButton); }},
      {"Alt+I", [](TF_RComissoesCompra* f) { Atalho(f, Qt::Key_I); }},
      {"the export",
       [](TF_RComissoesCompra* f) {
         ui::Application::Instance().Guard(f, [f] { f->exportar_relatorio(f->Q_Relatorio, *f->ppRelatorio, 3); });
       }},
  };
  ASSERT_TRUE(calendario(f->AdrockDateTimeEdit1) && calendario(f->AdrockDateTimeEdit2));
  // Whatever opens is noted and closed.
  int abertos = 0;
  QTimer fecha;
  fecha.setInterval(10);
  QObject::connect(&fecha, &QTimer::timeout, [&] {
    if (F_Preview && F_Preview->Executed()) {
      ++abertos;
      F_Preview->B_SairClick();
    } else if (QWidget* popup = QApplication::activePopupWidget()) {
      ++abertos;
      popup->close();
    } else if (auto* modal = qobject_cast<ui::Form*>(QApplication::activeModalWidget()); modal && modal != F_Preview) {
      ++abertos;
      modal->Close();
    }
  });
  // The road taken with `codigo` in the advisor's field.
  auto clica = [&](const Clique& c, const char* codigo) {
    VoltaAoFormulario();
    Digita(f->Edit2, codigo);
    ui::Messages::ClearLog();
    pesquisas.clear();
    abertos = 0;
    impressoes = 0;
    fecha.start();
    c.faz(f);
    QTest::qWait(50);
    fecha.stop();
  };
  for (const bool outraJanela : {false, true}) {
    ui::Messages::SetResponder([this, outraJanela](const ui::MessageRequest&) {
      if (outraJanela) AtivaOutra();
      return ui::MsgResult::Ok;
    });
    for (const Clique& c : roads) {
      SCOPED_TRACE(std::string(c.nome) + (outraJanela ? ", another window comes up" : ""));
      clica(c, "99999");
      EXPECT_EQ(Mensagens(), QStringList{"Assessor Inválido!"});
      EXPECT_TRUE(pesquisas.isEmpty());
      EXPECT_EQ(abertos, 0);
      EXPECT_EQ(impressoes, 0);
      EXPECT_FALSE(f->BotaoClicadoAtivo());
      VoltaAoFormulario();
      EXPECT_EQ(QApplication::focusWidget(), f->Edit2);
    }
  }
  // A valid code lets each one act.
  ui::Messages::SetResponder([](const ui::MessageRequest&) { return ui::MsgResult::Ok; });
  for (const Clique& c : roads) {
    SCOPED_TRACE(std::string(c.nome) + ", a valid code");
    clica(c, "9");
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(pesquisas.size() + abertos + impressoes, 1);
  }
}

struct Pesquisado {
  const char* campo;
  TNumEdit* TF_RComissoesCompra::*edit;
  double escolhido;
  const char* digitado;
  const char* lido;
};

TEST_F(JanelaInativa, ACodePickedInALookupIsAllSelectedSoTheNextDigitReplacesIt) {
  TF_RComissoesCompra* f = Abre();
  const Pesquisado casos[] = {
      {"Empresa", &TF_RComissoesCompra::edEmpresa, 2, "3", "3"},
      {"Empresa", &TF_RComissoesCompra::edEmpresa, 1, "0", "0"},
      {"Assessor Pecuário", &TF_RComissoesCompra::Edit2, 8, "5", "5"},
      {"Assessor Pecuário", &TF_RComissoesCompra::Edit2, 9, "12", "12"},
  };
  for (const Pesquisado& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + ", picked " + std::to_string(int(c.escolhido)) + ", typed " + c.digitado);
    TNumEdit* campo = f->*c.edit;
    VoltaAoFormulario();
    campo->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // The lookup is modal: when it closes, another window is active for a while.
    form->Pesquisa = [&](const QString&) {
      AtivaOutra();
      return QVariant(c.escolhido);
    };
    ui::Messages::ClearLog();
    QTest::keyClick(campo, Qt::Key_F3);
    VoltaAoFormulario();
    ASSERT_EQ(QApplication::focusWidget(), campo);
    EXPECT_EQ(campo->selectedText(), campo->text());
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
    QTest::keyClicks(campo, c.digitado);
    EXPECT_EQ(campo->text(), c.lido);
  }
}

}  // namespace
