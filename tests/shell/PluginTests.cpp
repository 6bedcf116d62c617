// The plug-in as the host sees it: loaded with dlopen, driven through its
// three exports, on an in-memory server.

#include "tests/shell/HostSide.h"
#include "tests/shell/PluginFixture.h"

#include "db/Driver.h"
#include "ui/Application.h"
#include "ui/Messages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace {

// Drives the loaded plug-in through DBSync, LibExit and Ex_F_RComissoesCompra against an in-memory
// server that HostSide owns. The host writes session rows. DBSync adopts the host's handle, reads
// the rows named with the *BDE* prefix in n_value order, deletes them, and turns them into the
// library database's parameters and its language index. host.Trace() records every statement the
// server ran, so the tests check both the state that results and the exact order of the SQL.
// ParamsAfterSync bundles the usual sequence: write the rows, load, sync once.
class PluginTest : public PluginFixture {
 protected:
  // The rows must be in place before DBSync reads them; the result is the parameter list left by
  // that one sync.
  QStringList ParamsAfterSync(const std::vector<SessionRow>& rows) {
    host.WriteRows(rows);
    plugin.Load();
    plugin.DBSync(host.Handle());
    return LibraryDatabase()->Params();
  }

  HostSide host;
};

TEST_F(PluginTest, LibExitTwiceDoesNothingTheSecondTime) {
  plugin.Load();
  plugin.DBSync(host.Handle());
  plugin.LibExit();
  EXPECT_EQ(LibraryDatabase(), nullptr);
  EXPECT_EQ(ui::Application::Instance().OwnedCount(), 0);
  // After this, the trace can hold only statements issued by the second LibExit.
  host.ClearTrace();
  plugin.LibExit();
  EXPECT_TRUE(host.Trace().isEmpty());
  plugin.Unload();
  // The first LibExit already ran the finalisation, so Unload logs no complaint.
  EXPECT_TRUE(ui::Messages::Log().empty()) << "no dxFinalize complaint after LibExit";
}

TEST_F(PluginTest, DBSyncAdoptsTheHandleTakesTheRowsInOrderAndDeletesThem) {
  const QStringList params = ParamsAfterSync({{"*BDE*USER NAME", "abc", 2}, {"*BDE*LANGUAGE", "3", 1}});
  // Rows come back in n_value order, not in the order they were written: LANGUAGE has 1 and USER
  // NAME has 2. The prefix is stripped from each name.
  EXPECT_EQ(params, (QStringList{"LANGUAGE=3", "USER NAME=abc"}));
  EXPECT_EQ(LibraryDatabase()->GetHandle(), host.Handle());
  EXPECT_EQ(LibraryLanguage(), 3);
  EXPECT_TRUE(ui::Application::Instance().HasExceptionHandler());
  EXPECT_TRUE(ui::Application::Instance().HandleAllocated());
  // Every row that was read has been deleted, so the table is empty.
  EXPECT_EQ(host.RowCount(), 0);
  // Adoption runs no after-connect set-up: only the read and the delete.
  ASSERT_EQ(host.Trace().size(), 2) << host.Trace().join('\n').toStdString();
  EXPECT_EQ(host.Trace().at(0), "select * from zovek.zovek_session where name like '*BDE*%' order by n_value");
  EXPECT_EQ(host.Trace().at(1), "delete zovek.zovek_session where name like '*BDE*%'");
}

// One case: the rows to write, the parameter lines expected after DBSync, and how many rows stay
// because their names did not match.
struct RowCase {
  const char* what;
  std::vector<SessionRow> rows;
  QStringList params;
  int rowsLeft;
};

class SessionRows : public PluginTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(SessionRows, BecomeTheDatabaseParameters) {
  const RowCase& c = GetParam();
  EXPECT_EQ(ParamsAfterSync(c.rows), c.params);
  EXPECT_EQ(host.RowCount(), c.rowsLeft);
}

// Worked cases. Every *BDE* in a name is removed, so *BDE*A*BDE*B gives AB, and the prefix alone
// gives an empty name. A null value gives an empty value. *bde*LANGUAGE is neither taken nor
// deleted, so the match is case-sensitive. A line break in a value splits it into more lines: LF
// then CR counts as two breaks, and a trailing LF leaves an empty last line.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionRows,
    ::testing::Values(
        RowCase{"none", {}, {}, 0},
        RowCase{"prefix twice", {{"*BDE*A*BDE*B", "v", 1}}, {"AB=v"}, 0},
        RowCase{"prefix alone", {{"*BDE*", "v", 1}}, {"=v"}, 0},
        RowCase{"null value", {{"*BDE*X", QVariant(), 1}}, {"X="}, 0},
        RowCase{"lower-case prefix", {{"*bde*LANGUAGE", "2", 1}, {"*BDE*A", "1", 2}}, {"A=1"}, 1},
        RowCase{"other rows", {{"HOST*BDE*A", "1", 1}, {"X", "2", 2}}, {}, 2},
        RowCase{"order by n_value", {{"*BDE*C", "3", 30}, {"*BDE*A", "1", 10}, {"*BDE*B", "2", 20}}, {"A=1", "B=2", "C=3"}, 0},
        // A line break inside a value splits it, whichever break it is.
        RowCase{"lone LF in a value", {{"*BDE*A", "x\ny", 1}, {"*BDE*B", "2", 2}}, {"A=x", "y", "B=2"}, 0},
        RowCase{"lone CR in a value", {{"*BDE*A", "x\ry", 1}}, {"A=x", "y"}, 0},
        RowCase{"CR LF in a value", {{"*BDE*A", "x\r\ny", 1}}, {"A=x", "y"}, 0},
        RowCase{"LF CR in a value", {{"*BDE*A", "x\n\ry", 1}}, {"A=x", "", "y"}, 0},
        RowCase{"trailing LF", {{"*BDE*A", "x\n", 1}}, {"A=x", ""}, 0}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "lone LF in a value" becomes
      // "lone_LF_in_a_value".
      std::string n = info.param.what;
      std::replace_if(n.begin(), n.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
      return n;
    });

struct LanguageCase {
  const char* what;
  std::vector<SessionRow> rows;
  int language;
};

class Language : public PluginTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(Language, FollowsTheLanguageParameter) {
  ParamsAfterSync(GetParam().rows);
  EXPECT_EQ(LibraryLanguage(), GetParam().language);
}

// Worked cases. The parameter name matches whatever its case once the prefix is gone. Letters, an
// empty value, a missing line and 7 all give 1. When LANGUAGE appears twice, the line with the
// lower n_value wins.
INSTANTIATE_TEST_SUITE_P(Cases, Language,
                         ::testing::Values(LanguageCase{"Spanish", {{"*BDE*LANGUAGE", "2", 1}}, 2},
                                           LanguageCase{"English", {{"*BDE*LANGUAGE", "3", 1}}, 3},
                                           LanguageCase{"lowercase_name", {{"*BDE*language", "2", 1}}, 2},
                                           LanguageCase{"letters", {{"*BDE*LANGUAGE", "abc", 1}}, 1},
                                           LanguageCase{"empty", {{"*BDE*LANGUAGE", "", 1}}, 1},
                                           LanguageCase{"missing", {{"*BDE*USER NAME", "x", 1}}, 1},
                                           LanguageCase{"out_of_range", {{"*BDE*LANGUAGE", "7", 1}}, 1},
                                           LanguageCase{"first_line_counts",
                                                        {{"*BDE*LANGUAGE", "2", 1}, {"*BDE*LANGUAGE", "3", 2}},
                                                        2}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PluginTest, SecondDBSyncWithoutNewRowsEmptiesTheParametersAndFallsBackToPortuguese) {
  ParamsAfterSync({{"*BDE*LANGUAGE", "2", 1}});
  ASSERT_EQ(LibraryLanguage(), 2);
  // The first sync deleted the rows, so this one reads none: the parameters empty, the language
  // goes back to 1, and the adopted handle stays the same.
  plugin.DBSync(host.Handle());
  EXPECT_TRUE(LibraryDatabase()->Params().isEmpty());
  EXPECT_EQ(LibraryLanguage(), 1);
  EXPECT_EQ(LibraryDatabase()->GetHandle(), host.Handle());
}

TEST_F(PluginTest, HandleOfAnotherSessionIsRefusedAfterTheHandlerIsInstalled) {
  db::Database foreign;
  foreign.SetSessionName("Other");
  foreign.SetDatabaseName("Foreign");
  foreign.SetDriverName("ORACLE");
  foreign.Params() = host.server.Params();
  // Opening it under session "Other" gives a handle that belongs to a different session from the
  // library's.
  foreign.Open();
  host.WriteRows({{"*BDE*LANGUAGE", "2", 1}});
  plugin.Load();
  try {
    plugin.DBSync(foreign.GetHandle());
    FAIL() << "DBSync accepted a handle of another session";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Database handle owned by a different session");
  }
  // The handler is already installed, so the refusal comes after that step; the library stays
  // unconnected and the host's row is still there.
  EXPECT_TRUE(ui::Application::Instance().HasExceptionHandler());
  EXPECT_FALSE(LibraryDatabase()->Connected());
  EXPECT_EQ(host.RowCount(), 1) << "nothing read, nothing deleted";
}

// A session row may not name the driver to load: a driver file (a path or a
// library's file name) or a file data source is refused before anything is
// taken or deleted; a registered driver's name, a DSN or a server folder passes.
TEST_F(PluginTest, SessionRowsNamingADriverFileAreRefused) {
  plugin.Load();
  struct Case {
    const char* serverName;
    const char* refusal;  // in the message, or null when the line is taken
  } cases[] = {
      {"DRIVER=/tmp/evil.so", "names an ODBC driver by its file (DRIVER=/tmp/evil.so)"},
      {"Driver = {/tmp/odd name;x.so} ;UID=ana", "(Driver=/tmp/odd name;x.so)"},
      {"driver=./evil", "(driver=./evil)"},
      {"DSN=PLANTA1;DRIVER=libevil.so", "(DRIVER=libevil.so)"},
      {"DRIVER=libevil.SO.1", "(DRIVER=libevil.SO.1)"},
      {"FILEDSN=/tmp/planta.dsn", "names a file data source (FILEDSN=/tmp/planta.dsn)"},
      {"DSN=PLANTA1; filedsn=planta.dsn", "(filedsn=planta.dsn)"},
      {"DRIVER={PostgreSQL Unicode};SERVER=db.planta1", nullptr},
      {"DSN=PLANTA1", nullptr},
      {"/srv/zovek/planta1", nullptr},
      {"memory:planta1", nullptr},
  };
  for (const Case& c : cases) {
    // Clears every row, including those a refused earlier case left, so each case starts with
    // exactly the three rows below.
    db::ConnectionOf(host.database)->Execute("delete zovek.zovek_session where name like '%'", {});
    // Planted ahead of the host's own line: the first line of a name wins.
    host.WriteRows({{"*BDE*SERVER NAME", c.serverName, 0}, {"*BDE*SERVER NAME", "memory:host", 1},
                    {"*BDE*LANGUAGE", "2", 2}});
    try {
      plugin.DBSync(host.Handle());
      // Reached only when DBSync accepted the rows. The planted line has the lower n_value, so it
      // is the SERVER NAME the library ends up with.
      EXPECT_TRUE(c.refusal == nullptr) << c.serverName << ": taken";
      EXPECT_EQ(LibraryDatabase()->ParamValue("SERVER NAME"), c.serverName);
      EXPECT_EQ(host.RowCount(), 0) << c.serverName;
    } catch (const std::exception& e) {
      const std::string what = e.what();
      // Reached when DBSync threw. The message names the parameter and the clause as normalised:
      // "Driver = {/tmp/odd name;x.so}" is quoted as Driver=/tmp/odd name;x.so.
      ASSERT_TRUE(c.refusal != nullptr) << c.serverName << ": " << what;
      EXPECT_NE(what.find("Session parameter SERVER NAME"), std::string::npos) << what;
      EXPECT_NE(what.find(c.refusal), std::string::npos) << what;
      // All three rows remain, because the refusal comes before the delete, and the refused value
      // never becomes the parameter.
      EXPECT_EQ(host.RowCount(), 3) << c.serverName << ": nothing deleted";
      EXPECT_NE(LibraryDatabase()->ParamValue("SERVER NAME"), c.serverName);
    }
  }
  // A password is never parsed nor shown, whatever it holds.
  db::ConnectionOf(host.database)->Execute("delete zovek.zovek_session where name like '%'", {});
  host.WriteRows({{"*BDE*PASSWORD", "a;DRIVER=/b", 0}});
  plugin.DBSync(host.Handle());
  // The value is kept verbatim, even text that would be refused as a server name.
  EXPECT_EQ(LibraryDatabase()->ParamValue("PASSWORD"), "a;DRIVER=/b");
}

TEST_F(PluginTest, HandleThatIsNoHandleIsRefused) {
  plugin.Load();
  int notAHandle = 0;
  // The address of a plain int is not a database handle; DBSync must throw and leave the library
  // unconnected.
  EXPECT_THROW(plugin.DBSync(&notAHandle), std::exception);
  EXPECT_FALSE(LibraryDatabase()->Connected());
}

TEST_F(PluginTest, NullHandleConnectsByItselfAndRunsTheSetUpOnceInOrder) {
  host.ExportSettings();
  host.WriteRows({{"*BDE*LANGUAGE", "3", 1}});
  plugin.Load();
  // Clearing here keeps only the statements DBSync issues.
  host.ClearTrace();
  plugin.DBSync(nullptr);
  const QStringList t = host.Trace();
  ASSERT_GE(t.size(), 5) << t.join('\n').toStdString();
  EXPECT_TRUE(t.at(0).startsWith("SET ROLE ZOVEK_USER IDENTIFIED BY "));
  EXPECT_EQ(t.at(1), "BEGIN ZOVEK.SET_NLS_PARAMETERS; END;");
  EXPECT_EQ(t.at(2), "BEGIN ZOVEK.PKG_ZOVEK.SET_EMPRESA(:empresa); END;");
  EXPECT_EQ(t.at(3), "select * from zovek.zovek_session where name like '*BDE*%' order by n_value");
  EXPECT_EQ(t.at(4), "delete zovek.zovek_session where name like '*BDE*%'");
  // Exactly five: the three set-up statements run once, before the session read and the delete.
  EXPECT_EQ(t.size(), 5);
  // The library's own connection is a session of its own: the host's rows are not its to read or delete.
  EXPECT_EQ(LibraryLanguage(), 1);
  EXPECT_EQ(host.RowCount(), 1);
}

TEST_F(PluginTest, ReportExportFailureReachesTheHost) {
  plugin.Load();
  // Without the host's connection the report cannot open: the failure is the caller's.
  db::Database* lib = LibraryDatabase();
  // No adopted handle and an unknown driver make any connection attempt fail.
  lib->SetDriverName("NO SUCH DRIVER");
  EXPECT_THROW(plugin.Ex_F_RComissoesCompra(1), std::exception);
}


// Counts report forms that are currently shown; hidden or destroyed ones are not counted.
int VisibleReportForms() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "F_RComissoesCompra" && w->isVisible()) ++n;
  return n;
}

TEST_F(PluginTest, ModelessReportFormsOutliveLibExitAndGoAtUnload) {
  plugin.Load();
  plugin.DBSync(host.Handle());
  // With 0, each call returns with its form still shown, so two calls give two visible forms.
  plugin.Ex_F_RComissoesCompra(0);
  plugin.Ex_F_RComissoesCompra(0);
  EXPECT_EQ(VisibleReportForms(), 2);
  plugin.LibExit();
  EXPECT_EQ(VisibleReportForms(), 2) << "LibExit does not close a modeless report";
  EXPECT_EQ(LibraryDatabase(), nullptr);
  plugin.Unload();
  // Unload destroys the forms that LibExit left open.
  EXPECT_EQ(VisibleReportForms(), 0);
  EXPECT_FALSE(Plugin::IsMapped());
  QApplication::processEvents();  // nothing of the unloaded library may be left to run
}

// Every caption of the standard boxes, titles and buttons, as one list.
QStringList BoxCaptions() {
  QStringList c;
  // The fixed order lets two snapshots be compared element by element.
  for (ui::MsgKind k : {ui::MsgKind::Information, ui::MsgKind::Warning, ui::MsgKind::Error, ui::MsgKind::Confirmation})
    c << ui::Messages::StandardCaption(k);
  for (ui::MsgButton b : {ui::MsgButton::Yes, ui::MsgButton::No, ui::MsgButton::Ok, ui::MsgButton::Cancel,
                          ui::MsgButton::Abort, ui::MsgButton::Retry, ui::MsgButton::Ignore, ui::MsgButton::All,
                          ui::MsgButton::NoToAll, ui::MsgButton::YesToAll, ui::MsgButton::Help})
    c << ui::Messages::ButtonCaption(b);
  return c;
}

TEST_F(PluginTest, LibExitGivesTheMessageBoxesBackTheirCaptionsOfBeforeTheLoad) {
  // The host's own words, one title and one button set, the rest as they are.
  const QString hostWarning = ui::Messages::StandardCaption(ui::MsgKind::Warning);
  ui::Messages::SetStandardCaption(ui::MsgKind::Warning, "Atenção (host)");
  ui::Messages::SetButtonCaption(ui::MsgButton::No, "N&ão (host)");
  const QStringList before = BoxCaptions();
  // Each language goes through its own full load cycle, and the captions must come back after
  // every one.
  for (const char* language : {"1", "2", "3"}) {
    SCOPED_TRACE(language);
    host.WriteRows({{"*BDE*LANGUAGE", language, 1}});
    plugin.Load();
    plugin.DBSync(host.Handle());
    plugin.Ex_F_RComissoesCompra(0);
    EXPECT_NE(BoxCaptions(), before) << "the report form's table sets the captions";
    plugin.LibExit();
    // LibExit alone brings back every caption, the host's custom ones included.
    EXPECT_EQ(BoxCaptions(), before);
    plugin.Unload();
    EXPECT_EQ(BoxCaptions(), before);
  }
  ui::Messages::SetStandardCaption(ui::MsgKind::Warning, hostWarning);
  ui::Messages::SetButtonCaption(ui::MsgButton::No, QString());
}

TEST_F(PluginTest, LoadsSyncsAndUnloadsRepeatedly) {
  for (int i = 0; i < 10; ++i) {
    // Languages cycle 1, 2, 3, 1, ...: i % 3 runs from 0 to 2, plus one.
    host.WriteRows({{"*BDE*LANGUAGE", QString::number(1 + i % 3), 1}});
    plugin.Load();
    plugin.DBSync(host.Handle());
    EXPECT_EQ(LibraryLanguage(), 1 + i % 3);
    plugin.LibExit();
    plugin.Unload();
    ASSERT_FALSE(Plugin::IsMapped()) << "cycle " << i;
    EXPECT_EQ(ui::Application::Instance().OwnedCount(), 0);
  }
  EXPECT_TRUE(ui::Messages::Log().empty());
}


}  // namespace
