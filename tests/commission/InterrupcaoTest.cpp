// Visualiza while the statements run: the form stays painted and shows it is
// busy, Esc (or the close box) stops them without a trace, and the next
// Visualiza runs as usual.

#include "tests/commission/FormFixture.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>

namespace {

using namespace comissoes_teste;

// One advisor's purchase on the 10th of March.
class Interrupcao : public FormDb {
 public:
  void SetUp() override {
    FormDb::SetUp();
    UmaCompra();
  }
  const QDate inicio{2026, 3, 1}, fim{2026, 3, 31};
};

// Far longer than a test may run; only a cancel ends it. It takes the
// report's parameters so the form can set them.
QStringList Interminavel() {
  return {"WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 300000000)",
          "SELECT COUNT(*) AS n FROM c",
          "WHERE :empresa + :entidade + :id_linha_producao >= 0 AND :data_inicial <= :data_final"};
}

class Pinturas : public QObject {
 public:
  int n = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++n;
    return false;
  }
};

TEST_F(Interrupcao, EscStopsTheStatementsAndVisualizaRunsAgain) {
  struct Caso {
    const char* nome;
    std::function<void(TF_RComissoesCompra*)> para;
    int idioma;
    const char* linha;  // the busy line, in the interface language
  };
  auto esc = [](TF_RComissoesCompra* f) { QTest::keyClick(f, Qt::Key_Escape); };
  const Caso casos[] = {
      {"Esc", esc, 1, "Consultando o banco de dados... (Esc interrompe)"},
      {"Esc, Spanish", esc, 2, "Consultando la base de datos... (Esc interrumpe)"},
      {"Esc, English", esc, 3, "Querying the database... (Esc stops)"},
  };
  TF_RComissoesCompra* f = Abre();
  Datas(f, inicio, fim);
  const QStringList relatorio = f->Q_Relatorio.SQL();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(c.idioma);
    f->Q_Relatorio.SetSQL(Interminavel());
    bool ocupado = false, cursor = false, preview = false;
    QString aviso;
    Pinturas pinturas;
    f->installEventFilter(&pinturas);
    QElapsedTimer espera;
    espera.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      preview = preview || F_Preview;
      // A busy line that never shows must not leave the statement running
      // for the rest of the program: stopped as Esc would, the case fails.
      if (!ocupado && espera.hasExpired(30000)) f->Q_Relatorio.Cancel();
      if (!f->L_Ocupado || !f->L_Ocupado->isVisible()) return;
      if (!ocupado) {
        ocupado = true;
        aviso = f->L_Ocupado->text();
        cursor = QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
        pinturas.n = 0;
        f->update();  // painted only if the event loop runs meanwhile
        return;
      }
      // A click on Sair waits; the form must still be there afterwards.
      QTest::mouseClick(f->B_Sair, Qt::LeftButton);
      if (pinturas.n > 0) c.para(f);
    });
    poll.start(20);
    QTest::mouseClick(f->B_Visualiza, Qt::LeftButton);
    poll.stop();
    f->removeEventFilter(&pinturas);
    EXPECT_TRUE(ocupado);
    EXPECT_EQ(aviso, QString::fromUtf8(c.linha));
    EXPECT_TRUE(cursor);
    EXPECT_GT(pinturas.n, 0);
    EXPECT_FALSE(preview);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
    EXPECT_FALSE(f->Q_Relatorio.Active());
    EXPECT_TRUE(!f->L_Ocupado || !f->L_Ocupado->isVisible());
    EXPECT_FALSE(f->BotaoClicadoAtivo());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(f->isVisible());

    f->Q_Relatorio.SetSQL(relatorio);
    auto paginas = Visualiza();
    ASSERT_TRUE(paginas);
    ASSERT_FALSE(paginas->empty());
    EXPECT_TRUE(paginas->back().join("\n").contains("TOTAL GERAL"));
  }
  DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(1);
}

// The close box while the statements run stops them and closes the form in
// one go: no second close is needed.
TEST_F(Interrupcao, TheCloseBoxStopsTheStatementsAndClosesTheForm) {
  QPointer<TF_RComissoesCompra> f = Abre();
  Datas(f, inicio, fim);
  f->Q_Relatorio.SetSQL(Interminavel());
  bool ocupado = false, fechou = false;
  QElapsedTimer espera;
  espera.start();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (f && !ocupado && espera.hasExpired(30000)) f->Q_Relatorio.Cancel();  // the busy line never showed
    if (!f || !f->L_Ocupado || !f->L_Ocupado->isVisible()) return;
    ocupado = true;
    if (!fechou) fechou = true, f->close();
  });
  poll.start(20);
  QTest::mouseClick(f->B_Visualiza, Qt::LeftButton);
  poll.stop();
  EXPECT_TRUE(ocupado);
  ASSERT_TRUE(fechou);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !f || !f->isVisible(); }, 5000));
  EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
  if (f) {
    EXPECT_FALSE(f->Q_Relatorio.Active());
    EXPECT_FALSE(f->BotaoClicadoAtivo());
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
