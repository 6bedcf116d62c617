// Opening the report as the export does: modal behind the clock check,
// modeless without it.

#include "tests/commission/FormFixture.h"

#include "shell/ExibeRelatorioComissoes.h"

#include <QPointer>
#include <QTimeZone>

using namespace comissoes_teste;

namespace {

const QDateTime kLocal(QDate(2026, 3, 10), QTime(12, 0, 0));

TEST(Relogios, ThreeHoursApartStillAgree) {
  struct Caso {
    qint64 segundos;  // server minus local
    bool conferem;
  };
  const Caso casos[] = {{0, true},          {3 * 3600, true},        {-3 * 3600, true},
                        {3 * 3600 + 1, false}, {-3 * 3600 - 1, false}, {86400, false}};
  for (const Caso& c : casos)
    EXPECT_EQ(RelogiosConferem(kLocal.addSecs(c.segundos), kLocal), c.conferem) << c.segundos;
}

TEST(Relogios, CompareTheWallClocksAcrossADaylightSavingChange) {
  // Berlin: on 25/10/2026 the clock goes from 03:00 back to 02:00, on
  // 29/03/2026 from 02:00 on to 03:00.
  const QTimeZone berlim("Europe/Berlin");
  ASSERT_TRUE(berlim.isValid());
  struct Caso {
    QDate dia;
    QTime local, servidor;
    bool conferem;
  };
  const Caso casos[] = {
      {QDate(2026, 10, 25), QTime(0, 30), QTime(3, 30), true},     // 4 hours elapsed, 3 on the clock
      {QDate(2026, 10, 25), QTime(0, 30), QTime(3, 30, 1), false},
      {QDate(2026, 3, 29), QTime(0, 30), QTime(3, 30), true},      // 2 hours elapsed, 3 on the clock
      {QDate(2026, 3, 29), QTime(0, 30), QTime(3, 30, 1), false},  // 2 hours and a second elapsed
  };
  for (const Caso& c : casos) {
    const QDateTime local(c.dia, c.local, berlim), servidor(c.dia, c.servidor, berlim);
    EXPECT_EQ(RelogiosConferem(servidor, local), c.conferem) << c.dia.toString().toStdString() << " "
                                                             << c.servidor.toString().toStdString();
    EXPECT_EQ(RelogiosConferem(local, servidor), c.conferem);
  }
}

class Exportacao : public FormDb {
 public:
  void TearDown() override {
    DefineRelogios(nullptr, nullptr);
    for (auto& f : abertos)
      if (f) delete f.data();
    FormDb::TearDown();
  }
  // Opens modally; a shown form is closed by the user at once. Tells whether it showed.
  bool AbreModal() {
    bool mostrou = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* f = qobject_cast<TF_RComissoesCompra*>(QApplication::activeModalWidget());
      if (!f) return;
      mostrou = true;
      f->B_Sair->Click();
    });
    poll.start(10);
    AbreRelatorioComissoes(true);
    poll.stop();
    return mostrou;
  }
  void Relogios(qint64 servidorMenosLocal) {
    DefineRelogios([=] { return kLocal.addSecs(servidorMenosLocal); }, [] { return kLocal; });
  }
  std::vector<QPointer<TF_RComissoesCompra>> abertos;
};

TEST_F(Exportacao, ModalOpensWhenTheClocksAgree) {
  for (qint64 d : {qint64(3 * 3600), qint64(-3 * 3600)}) {
    Relogios(d);
    EXPECT_TRUE(AbreModal()) << d;
    EXPECT_EQ(F_RComissoesCompra, nullptr);  // destroyed after its modal use
  }
  DefineRelogios(nullptr, nullptr);  // the real server clock
  EXPECT_TRUE(AbreModal());
  EXPECT_TRUE(Mensagens().isEmpty());
}

TEST_F(Exportacao, ModalWarnsAndDestroysTheFormWhenTheClocksDiffer) {
  for (qint64 d : {qint64(3 * 3600 + 1), qint64(-3 * 3600 - 1)}) {
    ui::Messages::ClearLog();
    const int antes = ui::Application::Instance().OwnedCount();
    Relogios(d);
    EXPECT_FALSE(AbreModal()) << d;
    ASSERT_EQ(ui::Messages::Log().size(), 1u);
    EXPECT_EQ(ui::Messages::Log()[0].text, QString("Data/hora do servidor é muito diferente do computador local."));
    EXPECT_EQ(ui::Messages::Log()[0].kind, ui::MsgKind::Warning);
    EXPECT_EQ(F_RComissoesCompra, nullptr);
    EXPECT_EQ(ui::Application::Instance().OwnedCount(), antes);
  }
}

TEST_F(Exportacao, ModelessSkipsTheCheckAndOnlyHidesOnClose) {
  Relogios(86400);
  bool sair = false;
  QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [&] { sair = true; });
  AbreRelatorioComissoes(false);
  QPointer<TF_RComissoesCompra> primeiro = F_RComissoesCompra;
  abertos.push_back(primeiro);
  ASSERT_TRUE(primeiro);
  EXPECT_TRUE(primeiro->isVisible());
  EXPECT_TRUE(Mensagens().isEmpty());

  AbreRelatorioComissoes(false);
  QPointer<TF_RComissoesCompra> segundo = F_RComissoesCompra;
  abertos.push_back(segundo);
  EXPECT_NE(segundo, primeiro);

  primeiro->B_Sair->Click();
  segundo->close();
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(primeiro);
  ASSERT_TRUE(segundo);
  EXPECT_FALSE(primeiro->isVisible());
  EXPECT_FALSE(segundo->isVisible());
  EXPECT_FALSE(primeiro->testAttribute(Qt::WA_QuitOnClose));
  EXPECT_FALSE(sair);
}

}  // namespace
