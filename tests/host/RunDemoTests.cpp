// The demo folder is made in one place, the host: run-demo only starts it, so
// the launcher works beside a host without zovek-server, and ZOVEK_DEMO_DIR
// names the demo folder for both.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

// Result of one child run; `exit` keeps -1 when the child timed out or did not exit normally, so
// any test expecting 0 then fails and prints `output`.
struct Outcome {
  int exit = -1;
  QString output;  // standard output and error together
};

class RunDemo : public ::testing::Test {
 protected:
  // A bin folder with the launcher and the host only: no zovek-server beside them.
  void SetUp() override {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("bin")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(RUN_DEMO), Bin("run-demo")));
    // The bin folder holds a copy of the launcher and a link named zovek-host to the built host,
    // and no zovek-server entry.
    ASSERT_TRUE(QFile::link(QStringLiteral(HOST_BINARY), Bin("zovek-host")));
  }
  QString Bin(const char* name) const { return dir.filePath(QStringLiteral("bin/%1").arg(QLatin1String(name))); }

  Outcome Start(const QString& program, const QStringList& args) {
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The child gets a config path that does not exist and no ZOVEK_DEFAULT_COMPANY from the test
    // machine's environment.
    e.insert(QStringLiteral("ZOVEK_CONFIG"), QStringLiteral("/nonexistent/zovek.ini"));
    // The launcher and the host both receive the demo path through this one variable; it lies
    // under dir/planta, which only the first test creates.
    e.insert(QStringLiteral("ZOVEK_DEMO_DIR"), demo);
    e.remove(QStringLiteral("ZOVEK_DEFAULT_COMPANY"));
    p.setProcessEnvironment(e);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    Outcome r;
    // Waits at most 240000 ms, four minutes; on timeout the child is killed and `exit` stays -1.
    if (!p.waitForFinished(240000)) {
      p.kill();
      p.waitForFinished();
    } else if (p.exitStatus() == QProcess::NormalExit) {
      r.exit = p.exitCode();
    }
    r.output = QString::fromLocal8Bit(p.readAll());
    return r;
  }

  QTemporaryDir dir;
  // `dir` is declared before `demo`, so it already exists when `demo` is initialised from it.
  const QString demo = dir.filePath(QStringLiteral("planta/demo"));
};

TEST_F(RunDemo, WithoutADisplayCreatesTheNamedDemoAndWritesItsReportBesideIt) {
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("planta")));
  const Outcome r = Start(Bin("run-demo"), {});
  EXPECT_EQ(r.exit, 0) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains(QStringLiteral("Created the demo database in %1").arg(demo))) << r.output.toStdString();
  EXPECT_TRUE(QFileInfo(QDir(demo).filePath(QStringLiteral("zovek.db"))).isFile());
  const QFileInfo pdf(dir.filePath(QStringLiteral("planta/demo-report.pdf")));
  // The report lands in planta, next to the demo folder rather than inside it.
  EXPECT_TRUE(pdf.isFile() && pdf.size() > 0) << r.output.toStdString();
}

// Planta is not created here, so the host run alone must make the whole demo path.
TEST_F(RunDemo, TheHostAloneTakesItsDemoFolderFromTheSameSetting) {
  const Outcome r = Start(QStringLiteral(HOST_BINARY), {QStringLiteral("--headless")});
  EXPECT_EQ(r.exit, 0) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains(QStringLiteral("Created the demo database in %1").arg(demo))) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains(QStringLiteral("Connected to %1 in session Default").arg(demo))) << r.output.toStdString();
}

}  // namespace
