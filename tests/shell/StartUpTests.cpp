// Start-up and shutdown of the library linked in directly: the host folder,
// the translation file beside the host executable, the load-time globals.
// These tests write beside their own executable, so they never run in parallel.

#include "tests/shell/HostSide.h"

#include "shell/MascaraPontoFlutuante.h"
#include "datamodule/PastaExecutavel.h"
#include "shell/RComissoesCompra.h"
#include "datamodule/U_Datamodule_Library.h"

#include "report/Report.h"
#include "ui/Application.h"
#include "ui/Messages.h"
#include "ui/Translation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cfenv>
#include <chrono>
#include <functional>
#include <thread>

namespace {

// Tests start-up and shutdown of the library linked into the test binary: the host folder taken
// from the program path, the optional traducaodevexpress.ini beside the executable, and the
// globals and floating-point masks the unit table sets. biblioteca::Load runs the unit table's
// initialisations, and LibExit and Unload take them down again. The StartUp fixture always calls
// LibExit and then Unload in TearDown, so a failing test leaves nothing loaded. A responder
// answers every message box with Ok, and the log records what was shown.
TEST(HostFolder, EndsInExactlyOneSeparator) {
  struct Case {
    const char* program;
    const char* folder;
  };
  // The folder is everything up to and including the last '/'. A bare name or an empty path gives
  // "", and a path that already ends in '/' is kept whole.
  for (const Case& c : {Case{"/opt/zovek/bin/host", "/opt/zovek/bin/"}, Case{"/host", "/"}, Case{"host", ""},
                        Case{"", ""}, Case{"/opt/zovek/", "/opt/zovek/"}}) {
    EXPECT_EQ(pasta_executavel::FolderOf(c.program), c.folder) << c.program;
  }
  pasta_executavel::Initialization();
  const QString folder = PastaExecutavel();
  EXPECT_EQ(folder, QCoreApplication::applicationDirPath() + "/");
  EXPECT_FALSE(folder.endsWith("//"));
  pasta_executavel::Finalization();
  // Finalization clears the folder.
  EXPECT_EQ(PastaExecutavel(), "");
}

class StartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::Messages::ClearLog();
    // Every message box is answered at once, so the error about a bad file never waits for input.
    ui::Messages::SetResponder([](const ui::MessageRequest&) { return ui::MsgResult::Ok; });
    path = QCoreApplication::applicationDirPath() + "/traducaodevexpress.ini";
    RemovePath();
  }
  void TearDown() override {
    biblioteca::LibExit();
    biblioteca::Unload();
    RemovePath();
    ui::Messages::SetResponder(nullptr);
  }
  void RemovePath() {
    QFile::remove(path);
    // Removes whichever the previous case left there, a file or an empty folder.
    QDir().rmdir(path);
  }
  QString path;
};

TEST_F(StartUp, WithoutTranslationFileTheLocalizerStaysInactive) {
  biblioteca::Load();
  ASSERT_NE(DataModule_Library, nullptr);
  EXPECT_FALSE(DataModule_Library->cxLocalizer.Active());
  EXPECT_TRUE(ui::Messages::Log().empty());
}

// The report engine writes plain dates in the library's short format.
TEST_F(StartUp, TheReportEngineIsHandedTheShortDateFormat) {
  // A different format is set first, so the check shows that Load replaces it.
  report::SetShortDateFormat("yyyy");
  biblioteca::Load();
  EXPECT_EQ(report::ShortDateFormat(), ui::Application::Instance().ShortDateFormat());
  // 1 March 2026 comes out day first, in the library's short format.
  EXPECT_EQ(report::FormatValue("", QVariant(QDate(2026, 3, 1))), "01/03/2026");
}

TEST_F(StartUp, TranslationFileIsLoadedAtItsSecondLanguage) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Portuguese is the second section, and Load selects index 1, so "Sem dados" is the text
  // returned.
  f.write("[English]\nsNoData=No data\n[Portuguese]\nsNoData=Sem dados\n");
  f.close();
  biblioteca::Load();
  ui::Localizer& l = ui::Localizer::Instance();
  EXPECT_TRUE(l.Active());
  EXPECT_EQ(l.LanguageIndex(), 1);
  EXPECT_EQ(l.Text("sNoData", "builtin"), "Sem dados");
  biblioteca::LibExit();
  EXPECT_FALSE(l.Active()) << "dxFinalize releases the pack's texts";
}

// A translation file that is no regular file, is too large or is not UTF-8
// is said once and start-up goes on with the built-in texts; a FIFO there is
// never waited on (nobody may ever write to it).
TEST_F(StartUp, UnreadableTranslationFileIsReportedAndStartUpGoesOn) {
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* says;
  };
  const Case cases[] = {
      {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(path)); }, "not a regular file"},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0); }, "not a regular file"},
      {"not UTF-8",
       [&] {
         QFile f(path);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("[A]\nk=\xff\xfe\n");
       },
       "is not UTF-8 text"},
      {"5 MiB",
       [&] {
         QFile f(path);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("[A]\n");
         f.write(QByteArray(5 * 1024 * 1024, ';'));
       },
       "larger than 4 MiB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RemovePath();
    ui::Messages::ClearLog();
    c.make();
    // A start-up still waiting in open() for a writer after a while gets
    // one, and the case fails.
    std::atomic<bool> loaded{false}, waited{false};
    const bool fifo = std::string(c.what) == "a FIFO";
    std::thread writer([&] {
      // Waits 300 ms first, so start-up has time to reach the file.
      if (fifo) std::this_thread::sleep_for(std::chrono::milliseconds(300));
      // Up to 500 tries, 10 ms apart, until Load returns. A non-blocking open for writing fails
      // while no reader has the FIFO open, so a success means start-up was stuck opening it.
      for (int i = 0; fifo && i < 500 && !loaded; ++i) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
          waited = true;
          ::close(fd);
          return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    });
    biblioteca::Load();
    loaded = true;
    writer.join();
    EXPECT_FALSE(waited) << "start-up waited on the FIFO";
    // Exactly one error names the file and the reason; the date format and the absent handler show
    // start-up went on as usual.
    ASSERT_EQ(ui::Messages::Log().size(), 1u);
    EXPECT_EQ(ui::Messages::Log().front().kind, ui::MsgKind::Error);
    EXPECT_TRUE(ui::Messages::Log().front().text.contains("traducaodevexpress.ini"));
    EXPECT_TRUE(ui::Messages::Log().front().text.contains(c.says)) << ui::Messages::Log().front().text.toStdString();
    ASSERT_NE(DataModule_Library, nullptr);
    EXPECT_FALSE(DataModule_Library->cxLocalizer.Active());
    EXPECT_EQ(ui::Application::Instance().ShortDateFormat(), "dd/MM/yyyy");
    EXPECT_FALSE(ui::Application::Instance().HasExceptionHandler());
    biblioteca::LibExit();
    biblioteca::Unload();
  }
}

TEST_F(StartUp, UnitTableRunsEachStepOnceAndUnloadsInReverse) {
  const auto& units = biblioteca::Units();
  // Forms runs first and MascaraPontoFlutuante last; Unload goes back through the table in
  // reverse.
  ASSERT_GE(units.size(), 3u);
  EXPECT_STREQ(units.front().name, "Forms");
  EXPECT_STREQ(units.back().name, "MascaraPontoFlutuante");
  biblioteca::Load();
  EXPECT_EQ(PastaExecutavel(), QCoreApplication::applicationDirPath() + "/");
  // All six mask bits are set from bit 7 of the MXCSR default and in the low bits of the x87
  // default, which fits fegetexcept() reporting no trap.
  EXPECT_EQ(mascara_ponto_flutuante::DefaultMXCSR() & (0x3F << 7), 0x3Fu << 7);
  EXPECT_EQ(mascara_ponto_flutuante::Default8087CW() & 0x3F, 0x3F);
  EXPECT_EQ(fegetexcept(), 0);
  biblioteca::LibExit();
  biblioteca::Unload();
  // Unload leaves the folder empty again and no owned objects behind.
  EXPECT_EQ(PastaExecutavel(), "");
  EXPECT_EQ(ui::Application::Instance().OwnedCount(), 0);
}

}  // namespace
