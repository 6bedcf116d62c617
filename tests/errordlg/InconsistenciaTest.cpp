// The accounting road of the error dialog and the inconsistency list it
// shows: recording, listing, printing and clearing, also when a step fails.

#include "tests/errordlg/Fixture.h"

#include "shell/U_Erro.h"
#include "shell/U_ProcessarContabilizacaoInconsistencia.h"

#include "report/Report.h"
#include "ui/Application.h"
#include "ui/Messages.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTableView>
#include <QDate>
#include <QTest>
#include <QToolButton>

#include <stdexcept>

namespace {

// Exact trace entry of the block that records the inconsistencies; IndexOf finds it only on a
// whole-entry match.
const QString kGrava = QStringLiteral("BEGIN  ZOVEK_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
// Exact trace entry of the clearing block, which runs the package call and then empties the table.
// The tests expect it as the last entry of the trace whenever the road ends normally.
const QString kZera = QStringLiteral(
    "BEGIN  ZOVEK_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
    "ZOVEK_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
// A fragment of the list's query; it is matched inside longer SQL with indexContaining, ignoring
// case.
const QString kLista = QStringLiteral("from zovek_fis.inconsistencia_contabilizacao i");

// An error whose text sends Translate down the accounting road: the tests below see it record,
// list and clear, and not show the error dialog.
std::exception_ptr contabil() {
  return std::make_exception_ptr(std::runtime_error("ORA-20999: CTB_ONLINE - lançamento não contabilizado"));
}

// Words numbered so that a lost or repeated piece shows.
QString longText(int words) {
  // The number is padded to three digits, so longText(2) is "palavra001 palavra002". Each word is
  // 10 characters, so 60 words make 659 characters.
  QStringList w;
  for (int i = 1; i <= words; ++i) w << QStringLiteral("palavra%1").arg(i, 3, 10, QLatin1Char('0'));
  return w.join(QLatin1Char(' '));
}

// Counts list forms still alive among the top-level widgets, hidden ones included. It is called
// after posted deletions are sent, so a form that was only hidden still counts.
int liveLists() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(w)) ++n;
  return n;
}

// Returns the first index at or after from whose entry contains fragment, or -1 when none does.
int indexContaining(const QStringList& trace, const QString& fragment, int from = 0) {
  for (int i = from; i < trace.size(); ++i)
    if (trace[i].contains(fragment, Qt::CaseInsensitive)) return i;
  return -1;
}

struct GridRow {
  QStringList cells;
};
// Reads the display text of every cell, row by row in the model's order, so the order the list
// sorted into shows.
std::vector<QStringList> gridRows(TF_ProcessarContabilizacaoInconsistencia* f) {
  std::vector<QStringList> rows;
  QAbstractItemModel* m = f->cxGrid1->model();
  for (int r = 0; r < m->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < m->columnCount(); ++c) cells << m->index(r, c).data().toString();
    rows.push_back(cells);
  }
  return rows;
}

// The inherited Esc, through "Sair".
void closeList(TF_ProcessarContabilizacaoInconsistencia* f) {
  // The wait's result is ignored. If activation fails, the visibility check below reports it with
  // the active window and the focus widget named.
  f->activateWindow();
  (void)QTest::qWaitForWindowActive(f, 2000);
  f->cxGrid1->setFocus();
  QTest::keyClick(f->cxGrid1, Qt::Key_Escape);
  if (f->isVisible()) {
    ADD_FAILURE() << "Esc did not close the list; active window "
                  << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none")
                  << ", focus " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
    // Ends the modal loop anyway, so a failed Esc does not hang the test inside Translate.
    f->done(QDialog::Rejected);
  }
}

class Contabil : public ::testing::Test {
 protected:
  // Every test starts with an empty message log, and every message box is answered Ok without
  // showing.
  void SetUp() override {
    ui::Messages::ClearLog();
    ui::Messages::SetResponder([](const ui::MessageRequest&) { return ui::MsgResult::Ok; });
  }
  // Drops the responder so that it does not outlive the test.
  void TearDown() override { ui::Messages::SetResponder(nullptr); }
};

TEST_F(Contabil, NoRowsShowsNoWindowAndStillClears) {
  Library lib;
  ShowLog shows;
  ModalScript modal;
  F_Erro->Translate(nullptr, contabil());
  EXPECT_TRUE(shows.shown.isEmpty());
  EXPECT_TRUE(modal.Seen().isEmpty());
  EXPECT_TRUE(ui::Messages::Log().empty());
  // Expected order with no rows: record, then query the list, then clear, with the clear as the
  // very last server call.
  const int grava = lib.IndexOf(kGrava), zera = lib.IndexOf(kZera);
  ASSERT_GE(grava, 0);
  ASSERT_GT(zera, grava);
  EXPECT_EQ(zera, lib.trace.size() - 1);
  EXPECT_GT(indexContaining(lib.trace, kLista), grava);
  // The global is expected to be null again even though no list was ever shown.
  EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
  // Runs pending deleteLater calls so that a form released but not yet deleted is caught by
  // liveLists.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(liveLists(), 0);
  EXPECT_EQ(F_Erro->MensagemTecnica(), "");
}

TEST_F(Contabil, RowsAreListedByDateAndKindThenClearedAndTheFormGoes) {
  Library lib;
  const QString longo = longText(60);
  // Inserted out of order on purpose. The grid must show company 1 before company 2 and, within
  // one date, code 10 before 20.
  lib.AddPendente(2, "2026-12-02 00:00:00", 30, "NF-e", "000123", "Conta contábil inexistente");
  lib.AddPendente(1, "2026-12-01 00:00:00", 20, "Pedido", "P-77", longo);
  lib.AddPendente(1, "2026-12-01 00:00:00", 10, "Acerto", "A-5", "Centro de custo bloqueado");

  // A failure shown before: the accounting road leaves its raw text alone.
  {
    // An earlier, non-accounting failure goes through the error dialog, and the button closes it.
    // Its raw text must survive the accounting road below.
    ModalScript before;
    before.Expect("TF_Erro", [](QWidget* w) { static_cast<TF_Erro*>(w)->SpeedButton1Click(nullptr); });
    F_Erro->Translate(nullptr, std::make_exception_ptr(std::runtime_error("ORA-20001: anterior")));
  }
  // The trace now holds only what the accounting run does, so "last entry" means last of that run.
  lib.ClearTrace();

  ShowLog shows;
  ModalScript modal;
  std::vector<QStringList> rows;
  QString footer;
  int recordedWhileShown = -1;
  QPointer<TF_ProcessarContabilizacaoInconsistencia> list;
  modal.Expect("TF_ProcessarContabilizacaoInconsistencia", [&](QWidget* w) {
    list = static_cast<TF_ProcessarContabilizacaoInconsistencia*>(w);
    rows = gridRows(list);
    footer = list->FooterTotal->text();
    // Counted while the list is still open: the rows are recorded on the server before the list
    // appears, and cleared only after it closes.
    recordedWhileShown = lib.Count("zovek_fis.inconsistencia_contabilizacao");
    closeList(list);
  });
  F_Erro->Translate(nullptr, contabil());
  ASSERT_TRUE(modal.Done());
  EXPECT_TRUE(modal.Unexpected().isEmpty());
  EXPECT_EQ(shows.shown, QStringList{"TF_ProcessarContabilizacaoInconsistencia"});

  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].mid(0, 5), QStringList({"1", "01/12/2026", "10", "Acerto", "A-5"}));
  EXPECT_EQ(rows[1].mid(0, 5), QStringList({"1", "01/12/2026", "20", "Pedido", "P-77"}));
  EXPECT_EQ(rows[2].mid(0, 5), QStringList({"2", "02/12/2026", "30", "NF-e", "000123"}));
  ASSERT_GT(longo.size(), 250);
  // The grid cuts the description at 250 characters; longText(60) is 659 long, so the cut shows.
  EXPECT_EQ(rows[1][5], longo.left(250));
  EXPECT_EQ(footer, "Total:3");
  EXPECT_EQ(recordedWhileShown, 3);

  // Cleared on the server once the list is done.
  EXPECT_EQ(lib.Count("zovek_fis.inconsistencia_contabilizacao"), 0);
  EXPECT_EQ(lib.Count("zovek_fis.contabilizacao_pendente"), 0);
  EXPECT_EQ(lib.IndexOf(kZera), lib.trace.size() - 1);
  // MensagemTecnica still holds the earlier dialog's text, because the accounting road does not
  // overwrite it.
  EXPECT_EQ(F_Erro->MensagemTecnica(), "ORA-20001: anterior");
  EXPECT_TRUE(ui::Messages::Log().empty());

  // Released: gone at the next event-loop turn, and the global no longer points at it.
  EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
  // The form is released with deleteLater: still alive here, and gone after the deferred deletions
  // are sent.
  EXPECT_FALSE(list.isNull());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(list.isNull());
}

TEST_F(Contabil, AFailingStepLeavesTranslateAfterWhatMustStillRun) {
  struct Case {
    const char* what;
    QString failingFragment;
    int occurrence;
    bool listQueried, cleared;
    // Only with rows does the road reach the list form. The fourth case has none, so clearing is
    // the step that fails.
    bool withRows;  // a list with rows would be shown
  };
  const Case cases[] = {
      {"recording fails: no list, no clearing", QStringLiteral("grava_inconsistencia"), 1, false, false, true},
      {"the list cannot be opened at its creation", kLista, 1, true, true, true},
      {"the list cannot be opened again", kLista, 2, true, true, true},
      {"clearing fails after the release", QStringLiteral("zera_inconsistencia"), 1, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Library lib;
    if (c.withRows) lib.AddPendente(1, "2026-12-01 00:00:00", 10, "Acerto", "A-5", "Centro de custo bloqueado");
    ShowLog shows;
    ModalScript modal;
    // occurrence picks which matching call fails. 2 on the list query means the first query
    // succeeds and the second one throws.
    lib.FailOn(c.failingFragment, QStringLiteral("ORA-04068: estado do pacote descartado"), c.occurrence);
    try {
      F_Erro->Translate(nullptr, contabil());
      // Each case expects the server error to leave Translate as a db::Error, not to be shown as a
      // dialog.
      ADD_FAILURE() << "Translate returned";
    } catch (const db::Error& e) {
      EXPECT_EQ(e.Message(), "ORA-04068: estado do pacote descartado");
    }
    EXPECT_TRUE(shows.shown.isEmpty());
    EXPECT_TRUE(modal.Seen().isEmpty());
    // listQueried and cleared tell how far the road got before the failure. A failed recording
    // stops before both steps; a failed list still clears.
    EXPECT_EQ(indexContaining(lib.trace, kLista) >= 0, c.listQueried);
    EXPECT_EQ(lib.IndexOf(kZera) >= 0, c.cleared);
    // Whatever fails, no list form may stay alive or stay referenced by the global.
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(liveLists(), 0);
  }
}

TEST_F(Contabil, AFailingHeaderReadShowsTheDialogAndTheListStillComes) {
  Library lib;
  lib.AddPendente(1, "2026-12-01 00:00:00", 10, "Acerto", "A-5", "Centro de custo bloqueado");
  const QString raw = QStringLiteral("ORA-04063: package body PKG_ZOVEK has errors");
  // The company header read fails. The test expects that failure to be shown in the error dialog,
  // and the list to still follow with its header left empty.
  lib.FailOn(QStringLiteral("Get_Empresa"), raw);
  ModalScript modal;
  QString memo, empresa = QStringLiteral("not read"), periodo = QStringLiteral("not read");
  int rows = -1;
  modal.Expect("TF_Erro", [&](QWidget* w) {
    memo = static_cast<TF_Erro*>(w)->Memo1->toPlainText();
    static_cast<TF_Erro*>(w)->SpeedButton1Click(nullptr);
  });
  modal.Expect("TF_ProcessarContabilizacaoInconsistencia", [&](QWidget* w) {
    auto* f = static_cast<TF_ProcessarContabilizacaoInconsistencia*>(w);
    empresa = f->sEmpresaContabil;
    periodo = f->sPeriodoContabil;
    rows = f->cxGrid1->model()->rowCount();
    closeList(f);
  });
  F_Erro->Translate(nullptr, contabil());
  EXPECT_TRUE(modal.Done());
  EXPECT_TRUE(modal.Unexpected().isEmpty());
  // The memo shows the server's translation of the raw text, and MensagemTecnica keeps the raw
  // text itself.
  EXPECT_EQ(memo, lib.server.Scalar("select zovek.pkg_erro.mensagem_erro(:m) from dual", {{"m", raw}}).toString());
  EXPECT_EQ(F_Erro->MensagemTecnica(), raw);
  EXPECT_EQ(empresa, "");
  EXPECT_EQ(periodo, "");
  EXPECT_EQ(rows, 1);
  // Clearing still runs last even though the header read failed.
  EXPECT_EQ(lib.IndexOf(kZera), lib.trace.size() - 1);
}

TEST_F(Contabil, AFailingDateReadLeavesThePeriodEmptyNotHalfFilled) {
  // The period reads the server's date twice; either read failing leaves it empty.
  for (int occurrence : {1, 2}) {
    SCOPED_TRACE(occurrence);
    Library lib;
    lib.AddPendente(1, "2026-12-01 00:00:00", 10, "Acerto", "A-5", "Centro de custo bloqueado");
    // occurrence 1 fails the first date read and 2 fails the second. In either case the period
    // stays "" instead of keeping half a range.
    lib.FailOn(QStringLiteral("SYSDATE"), QStringLiteral("ORA-03113: end-of-file on communication channel"),
               occurrence);
    ModalScript modal;
    QString periodo = QStringLiteral("not read");
    modal.Expect("TF_Erro", [&](QWidget* w) { static_cast<TF_Erro*>(w)->SpeedButton1Click(nullptr); });
    modal.Expect("TF_ProcessarContabilizacaoInconsistencia", [&](QWidget* w) {
      auto* f = static_cast<TF_ProcessarContabilizacaoInconsistencia*>(w);
      periodo = f->sPeriodoContabil;
      closeList(f);
    });
    F_Erro->Translate(nullptr, contabil());
    EXPECT_TRUE(modal.Done());
    EXPECT_EQ(periodo, "");
  }
}

TEST_F(Contabil, DatesOfTheListAndItsPeriodTakeTheLocalesDateSeparator) {
  const QLocale before;
  // The default locale is set before the form is built, so both the grid and the period format
  // dates with its separator.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Library lib;
  lib.AddPendente(1, "2026-12-01 00:00:00", 10, "Acerto", "A-5", "Centro de custo bloqueado");
  ModalScript modal;
  QString periodo;
  std::vector<QStringList> rows;
  modal.Expect("TF_ProcessarContabilizacaoInconsistencia", [&](QWidget* w) {
    auto* f = static_cast<TF_ProcessarContabilizacaoInconsistencia*>(w);
    periodo = f->sPeriodoContabil;
    rows = gridRows(f);
    closeList(f);
  });
  F_Erro->Translate(nullptr, contabil());
  // Restored right after Translate, before any ASSERT can return early, so a failure does not
  // leave the German default set for later tests.
  QLocale::setDefault(before);
  ASSERT_TRUE(modal.Done());
  const QString dia =
      lib.server.Scalar("select sysdate from dual").toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
  // The period runs from the server's date to itself, e.g. "01.12.2026 a 01.12.2026" under this
  // locale.
  EXPECT_EQ(periodo, dia + " a " + dia);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][1], "01.12.2026");
}

TEST_F(Contabil, PrintedListHoldsTheWholeDescriptionAndTheHeaderOfTheCurrentCompany) {
  struct Case {
    double empresa;
    QString header;
  };
  // Company 0 prints as "<Todas>". Company 3 prints its name in upper case, spelled exactly as
  // given here.
  const Case cases[] = {{0, QStringLiteral("<Todas>")}, {3, QStringLiteral("FRIGORíFICO BOI GORDO")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header.toStdString());
    Library lib;
    lib.server.Exec("insert into zovek_fis.empresa (codigo_empresa, razao_social) values (3, 'Frigorífico Boi Gordo')");
    lib.SetEmpresa(c.empresa);
    const QString longo = longText(80);
    lib.AddPendente(3, "2026-12-01 00:00:00", 1042, "Acerto", "A-5", longo);
    lib.AddPendente(3, "2026-12-01 00:00:00", 1043, "Pedido", "P-77", "Histórico padrão não cadastrado");
    PdfPrinter printer;
    ModalScript modal;
    QString grid, periodo, device;
    std::shared_ptr<const report::Document> doc;
    modal.Expect("TF_ProcessarContabilizacaoInconsistencia", [&](QWidget* w) {
      auto* f = static_cast<TF_ProcessarContabilizacaoInconsistencia*>(w);
      grid = f->cxGrid1->model()->index(0, 5).data().toString();
      periodo = f->sPeriodoContabil;
      // Two presses that print, then a third one below with the print dialog cancelled. That is
      // why the test expects two files.
      QTest::mouseClick(f->B_Imprime, Qt::LeftButton);
      f->B_Imprime->click();
      device = f->Relatorio->DeviceType();
      doc = f->Relatorio->LastDocument();
      printer.cancel = true;
      f->B_Imprime->click();
      closeList(f);
    });
    F_Erro->Translate(nullptr, contabil());
    ASSERT_TRUE(modal.Done());
    EXPECT_TRUE(ui::Messages::Log().empty());
    EXPECT_EQ(printer.files.size(), 2) << "printing twice prints twice; a cancelled dialog prints nothing";
    EXPECT_EQ(device, "Printer");
    EXPECT_EQ(grid, longo.left(250));

    const QDate hoje = lib.server.Scalar("select sysdate from dual").toDateTime().date();
    const QString dia = hoje.toString("dd/MM/yyyy");
    EXPECT_EQ(periodo, dia + " a " + dia);

    ASSERT_FALSE(printer.files.isEmpty());
    const QString page = Simplified(PdfText(printer.files[0]));
    EXPECT_TRUE(page.contains("Relação Inconsistências Contabilização")) << page.toStdString();
    EXPECT_TRUE(page.contains("Empresa: " + c.header)) << page.toStdString();
    EXPECT_TRUE(page.contains("Período: " + dia + " a " + dia)) << page.toStdString();
    for (const char* t : {"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição",
                          "Zovek - Sistemas Corporativos - RB", "Emissão:", "Pag.:"})
      EXPECT_TRUE(page.contains(QString::fromUtf8(t))) << t;
    // With a German or other grouping locale, 1042 could print as "1.042", so the plain digits are
    // checked.
    EXPECT_TRUE(page.contains("1042")) << "codes print without a thousands separator";

    // The description column alone, below the page header and above the footer.
    const double pt = 72 / 25.4;
    const QRectF column((6.35 + 107.0) * pt, (6.35 + 38.1) * pt, 88 * pt, 200 * pt);
    const QString descricao = Simplified(PdfText(printer.files[0], column));
    // The PDF holds the whole description that the grid cut at 250 characters, followed by the
    // next row's description.
    EXPECT_TRUE(descricao.startsWith(longo + " Histórico padrão não cadastrado")) << descricao.toStdString();

    // The long line grows the detail band: the next row starts below all of its text.
    ASSERT_TRUE(doc);
    double a5 = -1, p77 = -1, memoBottom = -1;
    for (const report::Element& e : doc->pages.at(0).elements) {
      if (e.text == "A-5") a5 = e.box.top();
      if (e.text == "P-77") p77 = e.box.top();
      if (Simplified(e.text) == longo) memoBottom = e.box.bottom();
    }
    ASSERT_GE(a5, 0);
    ASSERT_GE(memoBottom, 0);
    // The memo's box reaches more than 3 × 3.704 below the top of the A-5 cell, so the long text
    // wrapped onto several lines within one band.
    EXPECT_GT(memoBottom - a5, 3 * 3.704);
    // The next row starts no higher than the memo's bottom; 0.01 allows for rounding.
    EXPECT_GE(p77, memoBottom - 0.01);
  }
}

TEST_F(Contabil, AnAccountingFailureWhileTheListIsShownReleasesBothLists) {
  Library lib;
  lib.AddPendente(1, "2026-12-01 00:00:00", 10, "Acerto", "A-5", "Centro de custo bloqueado");
  ModalScript modal;
  QPointer<QWidget> outer, inner;
  int innerRows = -1;
  modal.Expect("TF_ProcessarContabilizacaoInconsistencia", [&](QWidget* w) {
    outer = w;
    // A handler of the list fails the posting again: the road runs once more inside this one.
    // (A timer does not fire again while its own slot runs, hence a second script.)
    ModalScript nested;
    nested.Expect("TF_ProcessarContabilizacaoInconsistencia", [&](QWidget* w2) {
      inner = w2;
      innerRows = static_cast<TF_ProcessarContabilizacaoInconsistencia*>(w2)->cxGrid1->model()->rowCount();
      closeList(static_cast<TF_ProcessarContabilizacaoInconsistencia*>(w2));
    });
    // Guard is expected to route this error through Translate again, so a second recording and
    // list run inside the outer list's modal loop.
    ui::Application::Instance().Guard(w, [] { throw std::runtime_error("ORA-20999: CTB_ONLINE de novo"); });
    EXPECT_TRUE(nested.Done());
    EXPECT_TRUE(nested.Unexpected().isEmpty());
    closeList(static_cast<TF_ProcessarContabilizacaoInconsistencia*>(w));
  });
  F_Erro->Translate(nullptr, contabil());
  ASSERT_TRUE(modal.Done());
  EXPECT_TRUE(modal.Unexpected().isEmpty());
  EXPECT_NE(outer, inner);
  // The pending row is recorded a second time, so the inner list shows 2 rows where the outer one
  // shows 1.
  EXPECT_EQ(innerRows, 2) << "recorded again on top of the rows the outer list shows";
  // Each of the two runs clears on its own.
  EXPECT_EQ(lib.trace.count(kZera), 2);
  EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(outer.isNull());
  EXPECT_TRUE(inner.isNull());
  EXPECT_EQ(liveLists(), 0);
}

}  // namespace
