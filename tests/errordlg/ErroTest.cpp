// The error dialog: the server's text for a failure, the copy command, the
// dialog's own ways of closing, and which failures reach it.

#include "tests/errordlg/Fixture.h"

#include "shell/U_Erro.h"

#include "db/Embedded.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Messages.h"
#include "ui/PopupMenu.h"
#include "ui/SpeedButton.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QPlainTextEdit>
#include <QTest>

#include <stdexcept>

namespace {

// Header that opens every clipboard copy. The expected copy is this header, then the shown text
// with CRLF line ends, then two CRLFs, then kCopiaTecnica, then the raw message, then a final
// CRLF.
const QString kCopiaInicio = QStringLiteral("****** Mensagem Exibida ******\r\n");
const QString kCopiaTecnica = QStringLiteral("****** Mensagem Técnica ******\r\n");

// Each test here builds its own Library, so every test and every loop case starts with a fresh
// server and a freshly loaded library.
class Erro : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every default message box is answered Ok at once and logged. A failure that falls through to
    // the default box is therefore recorded instead of blocking the run. The clipboard is cleared
    // so a copy left by an earlier test cannot satisfy a later check.
    ui::Messages::ClearLog();
    ui::Messages::SetResponder([](const ui::MessageRequest&) { return ui::MsgResult::Ok; });
    QGuiApplication::clipboard()->clear();
  }
  // Removing the responder keeps the auto-answer from outliving the fixture.
  void TearDown() override { ui::Messages::SetResponder(nullptr); }

  // A failure escaping a handler, the way a button click would raise it.
  static void FailInHandler(const std::function<void()>& f) { ui::Application::Instance().Guard(nullptr, f); }

  // Calls the server's translation function directly, with the raw text bound as :m. This gives
  // the expected memo text without going through the dialog.
  static QString ServerText(const Library& lib, const QString& raw) {
    return lib.server.Scalar(QStringLiteral("select zovek.pkg_erro.mensagem_erro(:m) from dual"), {{"m", raw}})
        .toString();
  }

  // Reads the dialog, copies, and closes it with OK.
  static std::function<void(QWidget*)> ReadCopyAndClose(QString& memo) {
    // The action captures memo by reference, so it must run while the caller's string is still
    // alive. The copy action fills the clipboard before OK ends the modal loop.
    return [&memo](QWidget* w) {
      auto* d = static_cast<TF_Erro*>(w);
      memo = d->Memo1->toPlainText();
      d->Copiarinformaestcnicas1->trigger();
      QTest::mouseClick(d->SpeedButton1, Qt::LeftButton);
    };
  }
};

// The case with an empty raw value provokes a real duplicate-key failure by inserting company 1
// twice. Its technical text is then whatever the database layer reports.
TEST_F(Erro, ShowsTheServersTextAndCopiesTheFiveEntries) {
  struct Case {
    const char* what;
    QString raw;  // empty: the failure of a real duplicate insert
  };
  const Case cases[] = {
      {"a server rule, quotes and all", QStringLiteral("ORA-20001: Lote 'A-17' já contabilizado; -- fim")},
      {"a message no pattern knows", QStringLiteral("Falha inesperada no processamento")},
      {"the marker in lower case is no accounting failure", QStringLiteral("ORA-20010: ctb_online: lote rejeitado")},
      {"a plain database error", QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Library lib;
    // First insert of company 1; the insert inside the handler then conflicts with it.
    lib.server.Exec(QStringLiteral("insert into zovek_fis.empresa (codigo_empresa, razao_social) values (1, 'A')"));
    ModalScript modal;
    QString memo;
    modal.Expect("TF_Erro", ReadCopyAndClose(memo));
    QString raw = c.raw;
    // raw is captured by reference and overwritten with the database error's message before the
    // rethrow. The checks below then compare against the text the dialog actually received.
    FailInHandler([&] {
      if (!raw.isEmpty()) throw std::runtime_error(raw.toStdString());
      db::Query q;
      q.SetDatabaseName(QStringLiteral("Data_Base"));
      q.SetSQLText(QStringLiteral("insert into zovek_fis.empresa (codigo_empresa, razao_social) values (1, 'B')"));
      try {
        q.ExecSQL();
      } catch (const db::Error& e) {
        raw = e.Message();
        throw;
      }
    });
    // Done means the one expected dialog came up and was answered. The empty log means the failure
    // did not also reach the default box.
    ASSERT_TRUE(modal.Done());
    EXPECT_TRUE(modal.Unexpected().isEmpty());
    EXPECT_TRUE(ui::Messages::Log().empty());

    const QString shown = ServerText(lib, raw);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(memo, shown);
    EXPECT_EQ(F_Erro->MensagemTecnica(), raw);
    // Example: shown text "a\nb" must appear as "a\r\nb" in the copy, so the expected clipboard
    // applies the same replacement.
    QString shownCrLf = shown;
    shownCrLf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              kCopiaInicio + shownCrLf + "\r\n" + "\r\n" + kCopiaTecnica + raw + "\r\n");

    // The raw text travels as a bound value and never as statement text.
    EXPECT_EQ(lib.trace.count(QStringLiteral("select zovek.pkg_erro.mensagem_erro(:1) mensagem from dual")), 1);
    // No traced statement may contain the first case's distinctive word, and none may name
    // grava_inconsistencia in any letter case.
    for (const QString& s : lib.trace) EXPECT_FALSE(s.contains(QStringLiteral("contabilizado")));
    for (const QString& s : lib.trace) EXPECT_FALSE(s.contains(QStringLiteral("grava_inconsistencia"), Qt::CaseInsensitive));
  }
}

// Translate is called directly, without the application guard; the script answers the dialog from
// inside Translate's modal loop.
TEST_F(Erro, MultiLineServerTextKeepsItsLinesInTheMemoAndInTheCopy) {
  Library lib;
  const QString raw = QStringLiteral("UNIQUE constraint failed: zovek_fis.empresa.codigo_empresa");
  const QString shown = ServerText(lib, raw);
  // Precondition on the seed data: without a line break in the server's text, this test would
  // prove nothing about line handling.
  ASSERT_TRUE(shown.contains(QLatin1Char('\n'))) << "the server's seed text for this case has two lines";
  ModalScript modal;
  QString memo;
  int lines = 0;
  modal.Expect("TF_Erro", [&](QWidget* w) {
    // blockCount counts paragraphs, so n newlines give n+1 blocks; one '\n' must yield 2 lines.
    lines = static_cast<TF_Erro*>(w)->Memo1->document()->blockCount();
    ReadCopyAndClose(memo)(w);
  });
  F_Erro->Translate(nullptr, std::make_exception_ptr(std::runtime_error(raw.toStdString())));
  EXPECT_EQ(lines, shown.count(QLatin1Char('\n')) + 1);
  const QString copy = QGuiApplication::clipboard()->text();
  // Any LF not preceded by CR fails the check, so every line break in the copy must be CRLF.
  EXPECT_FALSE(copy.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
  EXPECT_TRUE(copy.startsWith(kCopiaInicio + QString(shown).replace(QLatin1Char('\n'), QStringLiteral("\r\n"))));
}

// Keeps every Qt message except debug output, so a recursion warning raised during the nested
// failure can be checked afterwards.
QStringList g_qtWarnings;
void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type != QtDebugMsg) g_qtWarnings << text;
}

// The first dialog's action raises a second failure while that dialog is still up. The second
// showing must wait until the first dialog closes, and the first dialog's text and technical
// message must stay unchanged meanwhile.
TEST_F(Erro, AFailureWhileTheDialogShowsWaitsForItAndThenHasAShowingOfItsOwn) {
  Library lib;
  const QString primeira = QStringLiteral("ORA-01400: cannot insert NULL");
  const QString segunda = QStringLiteral("UNIQUE constraint failed: zovek_fis.empresa.codigo_empresa");
  ASSERT_NE(ServerText(lib, primeira), ServerText(lib, segunda));
  ModalScript modal;
  QString memo1, memo2, copia1, tecnica1, memoDepois;
  modal.Expect("TF_Erro", [&](QWidget* w) {
    auto* d = static_cast<TF_Erro*>(w);
    // A timer or another window fails while the first failure is on the screen.
    FailInHandler([&] { throw std::runtime_error(segunda.toStdString()); });
    // Read just after the nested failure returned; it must still be the first failure's text.
    memoDepois = d->Memo1->toPlainText();
    tecnica1 = d->MensagemTecnica();
    ReadCopyAndClose(memo1)(w);
    copia1 = QGuiApplication::clipboard()->text();
  });
  modal.Expect("TF_Erro", ReadCopyAndClose(memo2));
  g_qtWarnings.clear();
  // The previous handler is restored as soon as the outer failure returns, before any check runs.
  const QtMessageHandler previous = qInstallMessageHandler(CollectWarnings);
  FailInHandler([&] { throw std::runtime_error(primeira.toStdString()); });
  qInstallMessageHandler(previous);
  EXPECT_TRUE(modal.Done()) << "the second failure got no showing of its own";
  EXPECT_TRUE(modal.Unexpected().isEmpty());
  EXPECT_TRUE(g_qtWarnings.filter(QStringLiteral("Recursive")).isEmpty()) << g_qtWarnings.join('\n').toStdString();

  EXPECT_EQ(memoDepois, ServerText(lib, primeira)) << "the text on the screen was replaced";
  EXPECT_EQ(tecnica1, primeira);
  EXPECT_EQ(memo1, ServerText(lib, primeira));
  EXPECT_TRUE(copia1.endsWith(kCopiaTecnica + primeira + "\r\n"));
  EXPECT_EQ(memo2, ServerText(lib, segunda));
  EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith(kCopiaTecnica + segunda + "\r\n"));
  // After both showings, the dialog keeps the second failure's technical text and is hidden.
  EXPECT_EQ(F_Erro->MensagemTecnica(), segunda);
  EXPECT_FALSE(F_Erro->isVisible());
}

// When the server's translation function itself fails, Translate lets that database error escape
// without showing anything. The original raw text is still kept as the technical message.
TEST_F(Erro, ServerFunctionFailingLeavesTranslateWithTheRawMessageKept) {
  Library lib;
  const QString raw = QStringLiteral("ORA-01400: cannot insert NULL");
  // With the default occurrence of 1, the first translation statement fails.
  lib.FailOn(QStringLiteral("pkg_erro.mensagem_erro"), QStringLiteral("ORA-06550: PKG_ERRO is invalid"));
  ShowLog shows;
  ModalScript modal;
  try {
    F_Erro->Translate(nullptr, std::make_exception_ptr(std::runtime_error(raw.toStdString())));
    ADD_FAILURE() << "Translate returned";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.Message(), "ORA-06550: PKG_ERRO is invalid");
  }
  EXPECT_EQ(F_Erro->MensagemTecnica(), raw);
  EXPECT_FALSE(F_Erro->isVisible());
  EXPECT_TRUE(shows.shown.isEmpty());

  // Through the application object the new failure ends in the default box.
  lib.FailOn(QStringLiteral("pkg_erro.mensagem_erro"), QStringLiteral("ORA-06550: PKG_ERRO is invalid"));
  FailInHandler([] { throw std::runtime_error("ORA-01400: outra"); });
  // Through the guard, the translation failure ends in one default error box carrying the server's
  // message, and no modal dialog is seen.
  ASSERT_EQ(ui::Messages::Log().size(), 1u);
  EXPECT_EQ(ui::Messages::Log()[0].kind, ui::MsgKind::Error);
  EXPECT_EQ(ui::Messages::Log()[0].text, "ORA-06550: PKG_ERRO is invalid");
  EXPECT_TRUE(modal.Seen().isEmpty());
}

// Escape must leave the dialog open, and each closer must end it with result 1. If a closer leaves
// the dialog open, the fallback done(Rejected) ends the modal loop, so the result check fails
// instead of the test hanging.
TEST_F(Erro, ClosesOnlyThroughOkOrFechar) {
  Library lib;
  struct Closer {
    const char* what;
    std::function<void(TF_Erro*)> close;
  };
  const Closer closers[] = {
      {"OK", [](TF_Erro* d) { QTest::mouseClick(d->SpeedButton1, Qt::LeftButton); }},
      {"Fechar from the memo's context menu",
       [](TF_Erro* d) {
         // A mouse context-menu event sent to the memo's viewport opens the popup menu. Its two
         // captions are checked in order, then Fechar is clicked at the centre of its own
         // geometry.
         QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(10, 10), d->Memo1->viewport()->mapToGlobal(QPoint(10, 10)));
         QApplication::sendEvent(d->Memo1->viewport(), &ev);
         ASSERT_TRUE(d->PopupMenu1->isVisible());
         QStringList captions;
         for (QAction* a : d->PopupMenu1->actions()) captions << d->PopupMenu1->ItemCaption(a->objectName());
         EXPECT_EQ(captions, QStringList({"Copiar informações técnicas", "Fechar"}));
         QTest::mouseClick(d->PopupMenu1, Qt::LeftButton, {}, d->PopupMenu1->actionGeometry(d->Fechar1).center());
       }},
      {"the Enter shortcut of Fechar", [](TF_Erro* d) { QTest::keyClick(d->Memo1, Qt::Key_Return); }},
  };
  for (const Closer& c : closers) {
    SCOPED_TRACE(c.what);
    ModalScript modal;
    bool stayedOnEsc = false;
    modal.Expect("TF_Erro", [&](QWidget* w) {
      auto* d = static_cast<TF_Erro*>(w);
      // The memo must have focus on opening, so that Escape and Return reach it.
      EXPECT_TRUE(d->Memo1->hasFocus());
      QTest::keyClick(d->Memo1, Qt::Key_Escape);
      stayedOnEsc = d->isVisible();
      c.close(d);
      if (d->isVisible()) d->done(QDialog::Rejected);
    });
    EXPECT_EQ(F_Erro->ShowModal(), 1);
    EXPECT_TRUE(stayedOnEsc);
    EXPECT_TRUE(modal.Unexpected().isEmpty());
  }
}

// A form whose creation handler fails, to see where the failure goes.
class FormaQueFalha : public ui::Form {
 protected:
  // Throws from the creation handler, so CreateForm has a failure to route.
  void FormCreate() override { throw std::runtime_error("ORA-20500: falha ao criar a tela"); }
};

// Before Attach, a failure goes to the default box with its raw text. After Attach, Abort stays
// silent and issues no statement, while a failure during form creation reaches the dialog and
// creation still returns the form.
TEST_F(Erro, FailuresReachTheDialogOnlyAfterDBSyncAndNeverSilentAborts) {
  Library lib(false);
  ModalScript modal;
  FailInHandler([] { throw std::runtime_error("ORA-20500: antes do DBSync"); });
  ASSERT_EQ(ui::Messages::Log().size(), 1u);
  EXPECT_EQ(ui::Messages::Log()[0].text, "ORA-20500: antes do DBSync");
  EXPECT_TRUE(modal.Seen().isEmpty());

  lib.Attach();
  // The pre-attach log entry is cleared so the later empty-log check sees only what followed
  // Attach.
  ui::Messages::ClearLog();
  FailInHandler([] { ui::Abort(); });
  EXPECT_TRUE(modal.Seen().isEmpty());
  // Attach cleared the trace, so an empty trace means the silent abort issued no statement.
  EXPECT_TRUE(lib.trace.isEmpty());

  QString memo;
  modal.Expect("TF_Erro", ReadCopyAndClose(memo));
  FormaQueFalha* f = ui::CreateForm<FormaQueFalha>();
  ASSERT_NE(f, nullptr);  // the creation goes on
  EXPECT_TRUE(modal.Done());
  EXPECT_EQ(memo, ServerText(lib, "ORA-20500: falha ao criar a tela"));
  EXPECT_TRUE(ui::Messages::Log().empty());
  // CreateForm handed back a form this test owns and must delete.
  delete f;
}

// Last in this file: a routine registered here replaces the server's for the
// rest of the process (ctest runs every test in a process of its own).
TEST_F(Erro, ZZ_ServerTextNullGivesAnEmptyMemo) {
  // The registration that follows replaces only the translation function, with one that returns a
  // null value.
  server::InstallRoutines();  // first the server's own, then this one over it
  db::embedded::RegisterFunction(QStringLiteral("ZOVEK.PKG_ERRO.MENSAGEM_ERRO"),
                                 [](db::embedded::RoutineContext&, const QVariantList&) { return QVariant(); });
  Library lib;
  ModalScript modal;
  QString memo = QStringLiteral("not read");
  modal.Expect("TF_Erro", ReadCopyAndClose(memo));
  // Text already in the memo must be replaced, so a null translation has to produce an empty memo.
  F_Erro->Memo1->setPlainText(QStringLiteral("texto anterior"));
  F_Erro->Translate(nullptr, std::make_exception_ptr(std::runtime_error("ORA-00001: bruto")));
  EXPECT_EQ(memo, "");
  // With an empty shown text, the copy is the header, two CRLFs, the technical header and the raw
  // text.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), kCopiaInicio + "\r\n" + "\r\n" + kCopiaTecnica + "ORA-00001: bruto\r\n");
}

}  // namespace
