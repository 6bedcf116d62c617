// An unattended run: every road to a modal window goes through the gate,
// and a window it refuses is never waited on.

#include "ui/Form.h"
#include "ui/Messages.h"
#include "ui/PrintDialog.h"
#include "ui/Unattended.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QPrinter>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class Gated : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::Unattended::SetGate([this](const ui::ModalWindow& w) {
      asked.push_back(w);
      return w.window && w.window->objectName() == QLatin1String("Served");
    });
    // Were a window waited on, the test would hang: this ends the wait and says so.
    rescue.setInterval(30000);
    QObject::connect(&rescue, &QTimer::timeout, [this] {
      waited = true;
      if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    rescue.start();
  }
  void TearDown() override {
    rescue.stop();
    ui::Unattended::SetGate({});
    EXPECT_FALSE(waited) << "a refused window was waited on";
  }
  std::vector<ui::ModalWindow> asked;
  QTimer rescue;
  bool waited = false;
};

class SaysSomething : public ui::Form {
 public:
  SaysSomething() {
    SetName(QStringLiteral("F_Erro"));
    SetCaption(QStringLiteral("Mensagem"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Objeto inexistente"), this));
  }
};

TEST_F(Gated, EveryModalRoadIsPutToTheGateAndARefusedOneEndsAtOnce) {
  struct Case {
    const char* road;
    std::function<bool()> show;  // true: the caller got the cancel answer
    QString caption;
    QString text;
  };
  const Case cases[] = {
      {"a form shown modally",
       [] {
         SaysSomething f;
         return f.ShowModal() == QDialog::Rejected;
       },
       "Mensagem", "Objeto inexistente"},
      {"a message box asking a question",
       [] {
         return ui::Messages::Show(ui::MsgKind::Confirmation, "Excluir?", ui::MsgButtons::YesNo, "Confirma") ==
                ui::MsgResult::No;
       },
       "Confirma", "Excluir?"},
      {"a message box with Ok and Cancel",
       [] { return ui::Messages::Show(ui::MsgKind::Warning, "Gravar?", ui::MsgButtons::OkCancel, "Aviso") == ui::MsgResult::Cancel; },
       "Aviso", "Gravar?"},
      {"the print dialog",
       [] {
         QPrinter printer;
         ui::PrintDialog d(&printer);
         d.setWindowTitle("Imprimir");
         return d.exec() == QDialog::Rejected;
       },
       "Imprimir", ""},
      {"a plain Qt dialog",
       [] {
         QDialog d;
         d.setWindowTitle("Erro");
         auto* l = new QVBoxLayout(&d);
         l->addWidget(new QLabel("Falha", &d));
         return d.exec() == QDialog::Rejected;
       },
       "Erro", "Falha"},
      {"a file dialog",
       [] {
         QFileDialog d;
         d.setOption(QFileDialog::DontUseNativeDialog);
         d.setWindowTitle("Salvar");
         return d.exec() == QDialog::Rejected;
       },
       "Salvar", QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.road);
    asked.clear();
    EXPECT_TRUE(c.show());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, c.caption);
    if (!c.text.isNull()) {
      EXPECT_TRUE(asked[0].text.startsWith(c.text)) << asked[0].text.toStdString();
    }
  }
}

// The window the run serves itself is shown, and asked about once.
TEST_F(Gated, AWindowTheGateAllowsIsShown) {
  QDialog d;
  d.setObjectName("Served");
  bool shown = false;
  QTimer::singleShot(0, &d, [&] {
    shown = d.isVisible();
    d.accept();
  });
  EXPECT_EQ(d.exec(), QDialog::Accepted);
  EXPECT_TRUE(shown);
  EXPECT_EQ(asked.size(), 1u);
}

}  // namespace
