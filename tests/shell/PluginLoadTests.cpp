// Loading and unloading the real plug-in, with no database behind it.

#include "tests/shell/ElfSymbols.h"
#include "tests/shell/Plugin.h"
#include "tests/shell/PluginFixture.h"

#include "db/Db.h"
#include "ui/Application.h"
#include "ui/Messages.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace {

// Checks the plug-in's life cycle with no connected database: which symbols it exports, what Load
// builds, what LibExit and Unload tear down, and how the floating-point state and the process exit
// turn out afterwards. Each fixture test drives plugin.Load(), then LibExit() if the test wants
// it, then Unload(), in that order. Between steps it inspects the library's database object
// through LibraryDatabase(). An empty ui::Messages log depends on LibExit running before Unload.
// The exit test runs each case in its own child process.
class PluginLoad : public PluginFixture {};

TEST(PluginExports, DynamicSymbolTableHoldsExactlyTheThreeExports) {
  // Sorting makes the check independent of table order, and exact equality also fails if a fourth
  // symbol is defined.
  std::vector<std::string> names = DefinedDynamicSymbols(Plugin::Path());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"DBSync", "Ex_F_RComissoesCompra", "LibExit"}));
}

TEST_F(PluginLoad, LoadThenLibExitAndUnloadNeverTouchTheDatabase) {
  // A global statement count taken first; comparing it at the end shows that Load, both LibExit
  // calls and Unload ran no statement.
  const long long before = db::Engine::Instance().StatementCount();
  plugin.Load();
  db::Database* lib = LibraryDatabase();
  ASSERT_NE(lib, nullptr);
  // Load only builds the database object; it stays unconnected until DBSync, and no exception
  // handler is installed yet.
  EXPECT_FALSE(lib->Connected());
  EXPECT_FALSE(ui::Application::Instance().HasExceptionHandler());
  plugin.LibExit();
  EXPECT_EQ(LibraryDatabase(), nullptr);
  // A second LibExit, after the first has freed everything, must do nothing.
  plugin.LibExit();
  plugin.Unload();
  EXPECT_FALSE(Plugin::IsMapped());
  EXPECT_EQ(db::Engine::Instance().StatementCount(), before);
  EXPECT_TRUE(ui::Messages::Log().empty());
}

TEST_F(PluginLoad, StartUpSetsTheDesignTimeDatabaseAndDateFormat) {
  plugin.Load();
  db::Database* lib = LibraryDatabase();
  ASSERT_NE(lib, nullptr);
  EXPECT_EQ(lib->DriverName(), "ORACLE");
  EXPECT_EQ(lib->SessionName(), "Default");
  EXPECT_FALSE(lib->LoginPrompt());
  const QStringList p = lib->Params();
  // Twenty-one lines; the server, user and password lines at indexes 18 to 20 are checked only by
  // their prefix.
  ASSERT_EQ(p.size(), 21);
  EXPECT_EQ(p.first(), "NET PROTOCOL=TNS");
  EXPECT_EQ(p.at(16), "BLOB SIZE=8192");
  EXPECT_EQ(p.at(17), "DEFAULT COMPANY=1");
  EXPECT_TRUE(p.at(18).startsWith("SERVER NAME="));
  EXPECT_TRUE(p.at(19).startsWith("USER NAME="));
  EXPECT_TRUE(p.at(20).startsWith("PASSWORD="));
  EXPECT_EQ(ui::Application::Instance().ShortDateFormat(), "dd/MM/yyyy");
}

TEST_F(PluginLoad, UnloadWithoutLibExitReportsThePendingFinalisationAndCleansUp) {
  plugin.Load();
  plugin.Unload();
  EXPECT_FALSE(Plugin::IsMapped());
  EXPECT_EQ(LibraryDatabase(), nullptr);
  EXPECT_EQ(ui::Application::Instance().OwnedCount(), 0);
  EXPECT_FALSE(ui::Application::Instance().HasExceptionHandler());
  // Unload still cleans up without LibExit, but logs exactly one complaint about the missing
  // finalisation.
  ASSERT_EQ(ui::Messages::Log().size(), 1u);
  EXPECT_EQ(ui::Messages::Log().front().text, "Need call dxFinalize before free library!");
}

TEST_F(PluginLoad, DBSyncAfterLibExitFailsCleanly) {
  plugin.Load();
  plugin.LibExit();
  // After LibExit there is no database object, so even a null handle must make DBSync throw.
  EXPECT_THROW(plugin.DBSync(nullptr), std::exception);
}

TEST_F(PluginLoad, LoadsAndUnloadsRepeatedly) {
  for (int i = 0; i < 20; ++i) {
    plugin.Load();
    ASSERT_NE(LibraryDatabase(), nullptr);
    plugin.LibExit();
    plugin.Unload();
    ASSERT_FALSE(Plugin::IsMapped()) << "cycle " << i;
  }
  EXPECT_EQ(ui::Application::Instance().OwnedCount(), 0);
  EXPECT_TRUE(ui::Messages::Log().empty());
}

// Traps are enabled before loading; afterwards 1/0 gives infinity and 0/0 gives NaN instead of
// SIGFPE, and fegetexcept() shows no trap left enabled.
TEST(PluginFloatingPoint, LoadingMasksTheLoadingThreadsTraps) {
  feclearexcept(FE_ALL_EXCEPT);
  feenableexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
  Plugin plugin;
  plugin.Load();
  // volatile stops the divisions from being folded at compile time, where no trap could fire.
  volatile double zero = 0.0;
  volatile double one = 1.0;
  const double r = one / zero;  // would raise SIGFPE with the trap still enabled
  EXPECT_TRUE(std::isinf(r));
  EXPECT_TRUE(std::isnan(zero / zero));
  EXPECT_EQ(fegetexcept(), 0);
  plugin.LibExit();
  plugin.Unload();
  EXPECT_EQ(fegetexcept(), 0) << "unloading does not restore the traps";
}

// The host leaves in each of its four ways; the process exits by itself, the
// library's exit handlers and destructor find nothing freed.
TEST(PluginExit, ProcessExitsCleanlyWithOrWithoutLibExitAndDlclose) {
  // Four runs: with or without LibExit, times with or without dlclose, each pair passed to
  // EXIT_CHILD as its two arguments.
  for (const char* libExit : {"libexit", "no-libexit"})
    for (const char* close : {"dlclose", "no-dlclose"}) {
      QProcess child;
      child.start(QStringLiteral(EXIT_CHILD), {libExit, close});
      ASSERT_TRUE(child.waitForFinished(120000)) << libExit << " " << close;
      const QString err = QString::fromLocal8Bit(child.readAllStandardError());
      EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << libExit << " " << close << "\n" << err.toStdString();
      EXPECT_EQ(child.exitCode(), 0) << libExit << " " << close << "\n" << err.toStdString();
      // Output of exactly "leaving" shows the child reached its exit path and printed nothing
      // else.
      EXPECT_EQ(child.readAllStandardOutput(), "leaving\n") << libExit << " " << close;
      // Allocator or AddressSanitizer reports on stderr show a bad free at exit, even when the
      // exit code is 0.
      EXPECT_FALSE(err.contains("invalid pointer") || err.contains("AddressSanitizer")) << err.toStdString();
    }
}

}  // namespace
