// The real host and plug-in, run as a user runs them, on a demo server of
// their own: wrong inputs end at once with a message and exit status 1 and
// write nothing; the headless report prints the current company's logo.

#include "server/Server.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <memory>

#include <sys/stat.h>

namespace {

struct Outcome {
  int exit = -1;
  bool finished = false;
  QString output;  // standard output and error together
};

class HostRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    server::CreateDemo(Demo(), server::DemoOptions{});
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static QString Demo() { return dir_->filePath(QStringLiteral("demo")); }

  // Runs zovek-host; a run that has not ended after two minutes hangs.
  static Outcome Host(const QStringList& args, const QStringList& env = {}) {
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    e.insert(QStringLiteral("ZOVEK_CONFIG"), QStringLiteral("/nonexistent/zovek.ini"));
    e.remove(QStringLiteral("ZOVEK_DEFAULT_COMPANY"));
    for (const QString& kv : env) {
      if (kv.startsWith('-'))
        e.remove(kv.mid(1));  // "-NAME": not set at all
      else
        e.insert(kv.section('=', 0, 0), kv.section('=', 1));
    }
    p.setProcessEnvironment(e);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(HOST_BINARY), args);
    Outcome r;
    r.finished = p.waitForFinished(120000);
    if (!r.finished) {
      p.kill();
      p.waitForFinished();
    }
    r.output = QString::fromLocal8Bit(p.readAll());
    r.exit = r.finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
  }
  static QStringList Report(const QString& saida, const QString& empresa = "1", const QString& linha = "1") {
    return {"--headless", "--empresa", empresa, "--assessor", "0", "--data-inicial", "01/08/2026",
            "--data-final", "31/12/2026", "--linha", linha, "--layout", "analitico", "--saida", saida};
  }
  static int Images(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    p.waitForFinished(30000);
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    return int(lines.size()) - 2;  // two heading lines
  }

  static QTemporaryDir* dir_;
  QTemporaryDir scratch;
};

QTemporaryDir* HostRun::dir_ = nullptr;

TEST_F(HostRun, WrongInputsEndAtOnceWithAMessageAndWriteNothing) {
  const QString empty = scratch.filePath("empty");
  const QString partial = scratch.filePath("partial");
  ASSERT_TRUE(QDir().mkpath(empty));
  ASSERT_TRUE(QDir().mkpath(partial));
  ASSERT_TRUE(QFile::copy(QDir(Demo()).filePath("zovek.db"), QDir(partial).filePath("zovek.db")));
  const QString pdf = scratch.filePath("out.pdf");
  struct Case {
    const char* what;
    QStringList args;
    QStringList says;
    QString absent;  // a path that must not exist afterwards
    QStringList env{};
  };
  const QString fifo = scratch.filePath("fifo");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
  const QString companies = "the companies of the server are 1 (Frigorífico Zovek Matriz Ltda), 2 (";
  const Case cases[] = {
      {"output in a folder that does not exist",
       QStringList{"--database", Demo()} + Report("/nonexistent/dir/x.pdf"),
       {"/nonexistent/dir/x.pdf", "does not exist"},
       "/nonexistent/dir"},
      {"output is a folder", QStringList{"--database", Demo()} + Report(empty), {empty, "it is a folder"}, {}},
      {"a folder that does not exist as the server",
       QStringList{"--database", "/nonexistent/x"} + Report(pdf),
       {"No server in /nonexistent/x", "zovek-server create /nonexistent/x"},
       "/nonexistent/x"},
      {"an empty folder as the server",
       {"--headless", "--database", empty},
       {"No server in " + empty, "zovek-server create " + empty},
       {}},
      {"a folder with part of a server",
       {"--headless", "--database", partial},
       {"zovek_fis.db", "zovek_pcp.db", "zovek-server create " + partial},
       {}},
      {"a line the company does not have",
       QStringList{"--database", Demo()} + Report(pdf, "1", "999"),
       {"company 1 has no production line 999; its lines are 1 ("},
       pdf},
      {"a company setting that is no code",
       QStringList{"--database", Demo()} + Report(pdf),
       {"The DEFAULT COMPANY setting 'um' is not a company code"},
       pdf,
       {"ZOVEK_DEFAULT_COMPANY=um"}},
      {"a company setting the server does not have",
       {"--headless", "--database", Demo()},
       {"The DEFAULT COMPANY setting '99' is not a company of the server; " + companies},
       {},
       {"ZOVEK_DEFAULT_COMPANY=99"}},
      {"a company setting of minus one",
       QStringList{"--database", Demo()} + Report(pdf),
       {"The DEFAULT COMPANY setting '-1' is not a company of the server; " + companies},
       pdf,
       {"ZOVEK_DEFAULT_COMPANY=-1"}},
      {"a company setting that is not a number", QStringList{"--database", Demo()} + Report(pdf),
       {"The DEFAULT COMPANY setting 'nan' is not a company code; " + companies}, pdf, {"ZOVEK_DEFAULT_COMPANY=nan"}},
      {"output onto a device", QStringList{"--database", Demo()} + Report("/dev/null"),
       {"Cannot write /dev/null: it is a device"}, {}},
      {"output onto standard output", QStringList{"--database", Demo()} + Report("/dev/stdout"),
       {"Cannot write /dev/stdout: it leads to /proc/self/fd/1, a file under /proc"}, {}},
      {"output onto a FIFO", QStringList{"--database", Demo()} + Report(fifo),
       {"Cannot write " + fifo + ": it is a FIFO (named pipe)"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome r = Host(c.args, c.env);
    ASSERT_TRUE(r.finished) << "hung: " << r.output.toStdString();
    EXPECT_EQ(r.exit, 1) << r.output.toStdString();
    for (const QString& s : c.says) EXPECT_TRUE(r.output.contains(s)) << s.toStdString() << "\n" << r.output.toStdString();
    if (!c.absent.isEmpty()) EXPECT_FALSE(QFileInfo::exists(c.absent)) << c.absent.toStdString();
    EXPECT_TRUE(QDir(empty).isEmpty());
    EXPECT_EQ(QDir(partial).entryList(QDir::Files), QStringList{"zovek.db"});
    // An output that cannot be written is refused before the report runs.
    if (QString(c.what).startsWith("output")) EXPECT_FALSE(r.output.contains("Connected")) << r.output.toStdString();
  }
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(HostRun, AnOptionThatIsWrongEndsWithStatusTwoBeforeAnythingRuns) {
  const QString pdf = scratch.filePath("out.pdf");
  struct Case {
    QStringList args;
    QString says;
  };
  const Case cases[] = {
      {QStringList{"--database", Demo(), "--empresa", "1", "--assessor", "1.5"} + Report(pdf).mid(5), "--assessor takes a whole number, not '1.5'"},
      {{"--headles", "--database", Demo()}, "unknown option --headles; the options are"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const Outcome r = Host(c.args);
    ASSERT_TRUE(r.finished) << r.output.toStdString();
    EXPECT_EQ(r.exit, 2) << r.output.toStdString();
    EXPECT_TRUE(r.output.startsWith(c.says)) << r.output.toStdString();
    EXPECT_FALSE(r.output.contains("Connected")) << r.output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));
  }
}

TEST_F(HostRun, AnAdvisorTheFormRefusesIsSaidOnceAndNoReportIsWritten) {
  const QString pdf = scratch.filePath("assessor.pdf");
  QStringList args = QStringList{"--database", Demo()} + Report(pdf);
  args[args.indexOf("--assessor") + 1] = "9999";
  const Outcome r = Host(args);
  ASSERT_TRUE(r.finished) << r.output.toStdString();
  EXPECT_EQ(r.exit, 1) << r.output.toStdString();
  EXPECT_EQ(r.output.count("Assessor Inválido!"), 1) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains("The report form refused Edit2 = 9999")) << r.output.toStdString();
  EXPECT_FALSE(r.output.contains("Clicked B_Visualiza")) << r.output.toStdString();
  EXPECT_FALSE(QFileInfo::exists(pdf));
}

// A script or scheduled job that inherits DISPLAY must not wait on a window.
TEST_F(HostRun, ReportOptionsMeanAHeadlessReportWithADisplayToo) {
  const QString pdf = scratch.filePath("agendado.pdf");
  {
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  ASSERT_EQ(::chmod(QFile::encodeName(pdf).constData(), 0604), 0);
  QStringList args = QStringList{"--database", Demo()} + Report(pdf);
  args.removeAll("--headless");
  const Outcome r = Host(args, {"-QT_QPA_PLATFORM", "DISPLAY=:97", "-WAYLAND_DISPLAY"});
  ASSERT_TRUE(r.finished) << r.output.toStdString();
  EXPECT_EQ(r.exit, 0) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains("Saved the report as " + pdf)) << r.output.toStdString();
  QFile out(pdf);
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  EXPECT_EQ(out.read(5), "%PDF-");
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(pdf).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0604u);  // the file's permissions are kept
  EXPECT_EQ(QDir(scratch.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"agendado.pdf"});
}

TEST_F(HostRun, AllCompaniesWithNoLineAsOnTheScreen) {
  const QString pdf = scratch.filePath("todas.pdf");
  const Outcome r = Host(QStringList{"--database", Demo()} + Report(pdf, "0", "0"));
  ASSERT_TRUE(r.finished) << r.output.toStdString();
  EXPECT_EQ(r.exit, 0) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains("Saved the report as " + pdf)) << r.output.toStdString();
  EXPECT_GT(QFileInfo(pdf).size(), 0);
}

TEST_F(HostRun, TheReportPrintsTheCurrentCompanysLogo) {
  const QString pdf = scratch.filePath("logo.pdf");
  const Outcome r = Host(QStringList{"--database", Demo()} + Report(pdf));
  ASSERT_TRUE(r.finished) << r.output.toStdString();
  EXPECT_EQ(r.exit, 0) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains("Current company: 1")) << r.output.toStdString();
  EXPECT_GE(Images(pdf), 1) << "no logo in " << pdf.toStdString();
}

}  // namespace
