// The real host and plug-in, run as a user runs them, on a demo server of
// their own: wrong inputs end at once with a message and exit status 1 and
// write nothing; the headless report prints the current company's logo.

#include "tests/host/DemoSuite.h"
#include "server/Server.h"

#include "base/FormDrive.h"

#include "tests/support/NoFonts.h"
#include "tests/support/Pdf.h"
#include "tests/support/NoTmpfileFs.h"
#include "tests/support/SmallDisk.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QThread>

#include <memory>
#include <vector>

#include <sqlite3.h>

#include <signal.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

struct Outcome {
  int exit = -1;
  bool finished = false;
  QString output;  // standard output and error together
};

bool WritesInto(qint64 pid, const QString& folder);

class HostRun : public DemoSuite {
 protected:

  // The environment every host of these tests runs in: offscreen, no
  // settings file, no default company from the caller's environment.
  static QProcessEnvironment HostEnvironment() {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    e.insert(QStringLiteral("ZOVEK_CONFIG"), QStringLiteral("/nonexistent/zovek.ini"));
    e.remove(QStringLiteral("ZOVEK_DEFAULT_COMPANY"));
    return e;
  }

  // A target that already holds "old", for the runs that must leave it so.
  static void WriteOld(const QString& file) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("old");
  }

  // Starts a headless report of the demo into pdf and returns once the host
  // writes into folder (its temporary file there, named or not); false when
  // it never does.
  bool StartWritingInto(QProcess& p, const QString& pdf, const QString& folder) const {
    p.setProcessEnvironment(HostEnvironment());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(HOST_BINARY), QStringList{"--database", Demo()} + Report(pdf, "0", "0"));
    if (!p.waitForStarted()) return false;
    QElapsedTimer t;
    t.start();
    while (p.state() == QProcess::Running && t.elapsed() < 60000) {
      if (WritesInto(p.processId(), folder)) return true;
      QThread::usleep(200);
    }
    return false;
  }

  // Runs zovek-host; a run that has not ended after two minutes hangs.
  static Outcome Host(const QStringList& args, const QStringList& env = {}, rlim_t fileSizeLimit = RLIM_INFINITY) {
    QProcess p;
    if (fileSizeLimit != RLIM_INFINITY)
      p.setChildProcessModifier([fileSizeLimit] {
        ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG
        const rlimit rl{fileSizeLimit, fileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &rl);
      });
    QProcessEnvironment e = HostEnvironment();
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

  QTemporaryDir scratch;
};


QByteArray Digest(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<unreadable>";
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

QStringList Hidden(const QString& folder) {
  QStringList all = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
  QStringList hidden;
  for (const QString& f : all)
    if (f.startsWith('.')) hidden << f;
  return hidden;
}

// Whether the process pid holds a file it writes in folder: a hidden one
// there, or an unnamed one ("FOLDER/#INODE (deleted)" to /proc).
bool WritesInto(qint64 pid, const QString& folder) {
  if (!Hidden(folder).isEmpty()) return true;
  const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
  for (const QString& fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
    char buffer[4096];
    const ssize_t n = ::readlink(QFile::encodeName(fds + '/' + fd).constData(), buffer, sizeof buffer);
    const QString to = n > 0 ? QFile::decodeName(QByteArray(buffer, int(n))) : QString();
    if (to.startsWith(folder + "/#") || to.startsWith(folder + "/.")) return true;
  }
  return false;
}

// A full disk of 20 KiB: a tmpfs the test mounts (as root); where none can be
// mounted, the host's writes fail through a file-size limit of the same size.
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
    if (!c.absent.isEmpty()) {
      EXPECT_FALSE(QFileInfo::exists(c.absent)) << c.absent.toStdString();
    }
    EXPECT_TRUE(QDir(empty).isEmpty());
    EXPECT_EQ(QDir(partial).entryList(QDir::Files), QStringList{"zovek.db"});
    // An output that cannot be written is refused before the report runs.
    if (QString(c.what).startsWith("output")) {
      EXPECT_FALSE(r.output.contains("Connected")) << r.output.toStdString();
    }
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
      {QStringList{"--database", Demo()} + Report(pdf) + QStringList{"--empresa", "2"}, "--empresa is given more than once"},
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

// What the plug-in refuses (the session in DBSync, the form as it opens) ends
// the run with status 1 and the plug-in's message once, after the plug-in is
// unloaded as well.
TEST_F(HostRun, WhatThePlugInRefusesEndsWithStatusOneAndItsMessage) {
  // A copy of the demo server in a folder of that name; the folder becomes
  // the SERVER NAME session parameter.
  auto server = [&](const QString& name) {
    const QString folder = scratch.filePath(name);
    EXPECT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0700), 0) << name.toStdString();
    for (const QString& f : QDir(Demo()).entryList({"*.db"}, QDir::Files))
      EXPECT_TRUE(QFile::copy(QDir(Demo()).filePath(f), QDir(folder).filePath(f)));
    return folder;
  };
  const QString driver = server("s;DRIVER=libx.so");
  const QString fileDsn = server("s;FILEDSN=x");
  const QString noLines = server("sem-linhas");
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(QDir(noLines).filePath("zovek_pcp.db")).constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "drop table linha_producao", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  const QString pdf = scratch.filePath("recusado.pdf");
  const QString driverSays = "Session parameter SERVER NAME names an ODBC driver by its file (DRIVER=libx.so)";
  const QString fileDsnSays = "Session parameter SERVER NAME names a file data source (FILEDSN=x)";
  struct Case {
    QString folder;
    bool report;
    QString says;
  };
  const Case cases[] = {
      {driver, true, driverSays},
      {driver, false, driverSays},
      {fileDsn, true, fileDsnSays},
      {fileDsn, false, fileDsnSays},
      {noLines, true, "The report form asked for an answer while it opened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.folder + (c.report ? " with a report" : " without a report")).toStdString());
    const Outcome r = Host(QStringList{"--database", c.folder} + (c.report ? Report(pdf) : QStringList{"--headless"}));
    ASSERT_TRUE(r.finished) << r.output.toStdString();
    EXPECT_EQ(r.exit, 1) << r.output.toStdString();
    EXPECT_EQ(r.output.count(c.says), 1) << r.output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));
  }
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

// The real form and preview answer to every name the host drives them by
// (base/FormDrive.h), and the host drives them by those names.
TEST_F(HostRun, DrivesTheRealFormByTheNamesOfTheFormDrive) {
  namespace names = base::form_drive;
  const QString pdf = scratch.filePath("nomes.pdf");
  const Outcome r = Host(QStringList{"--database", Demo()} + Report(pdf));
  EXPECT_EQ(r.exit, 0) << r.output.toStdString();
  qsizetype at = 0;
  QStringList said;
  for (const char* field : names::kFields) said << QLatin1String(field) + " := ";
  said << QStringLiteral("Clicked ") + QLatin1String(names::kVisualiza) << "Saved the report as " + pdf;
  for (const QString& s : said) {
    const qsizetype next = r.output.indexOf(s, at);
    EXPECT_GE(next, 0) << s.toStdString() << " (in this order)\n" << r.output.toStdString();
    if (next >= 0) at = next;
  }
}

TEST_F(HostRun, AllCompaniesWithNoLineAsOnTheScreen) {
  const QString pdf = scratch.filePath("todas.pdf");
  const Outcome r = Host(QStringList{"--database", Demo()} + Report(pdf, "0", "0"));
  ASSERT_TRUE(r.finished) << r.output.toStdString();
  EXPECT_EQ(r.exit, 0) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains("Saved the report as " + pdf)) << r.output.toStdString();
  EXPECT_GT(QFileInfo(pdf).size(), 0);
}

// Another host's transaction left open, writing one schema file: the
// report (its session rows included) runs beside it and saves its file.
TEST_F(HostRun, AReportRunsBesideAnotherHostsOpenTransaction) {
  QProcess other;
  other.start(QStringLiteral(SERVER_PEER), {"open-transaction", Demo()});
  ASSERT_TRUE(other.waitForStarted());
  ASSERT_TRUE(other.waitForReadyRead(60000));
  ASSERT_EQ(other.readLine().trimmed(), "ready") << other.readAllStandardError().toStdString();
  const QString pdf = scratch.filePath("beside.pdf");
  const Outcome r = Host(QStringList{"--database", Demo()} + Report(pdf));
  other.kill();
  other.waitForFinished();
  ASSERT_TRUE(r.finished) << r.output.toStdString();
  EXPECT_EQ(r.exit, 0) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains("Saved the report as " + pdf)) << r.output.toStdString();
}

TEST_F(HostRun, TheReportPrintsTheCurrentCompanysLogo) {
  const QString pdf = scratch.filePath("logo.pdf");
  const Outcome r = Host(QStringList{"--database", Demo()} + Report(pdf));
  ASSERT_TRUE(r.finished) << r.output.toStdString();
  EXPECT_EQ(r.exit, 0) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains("Current company: 1")) << r.output.toStdString();
  EXPECT_GE(Images(pdf), 1) << "no logo in " << pdf.toStdString();
}

TEST_F(HostRun, AFullDiskIsAFailureAndTheOldFileStays) {
  const QString folder = scratch.filePath("disk");
  const SmallDisk disk(folder);
  const QString pdf = QDir(folder).filePath("sintetico.pdf");
  QStringList args = QStringList{"--database", Demo()} + Report(pdf);
  args[args.indexOf("analitico")] = "sintetico";  // about 32 KB
  for (const QByteArray& old : {QByteArray(), QByteArray("%PDF-1.4 the old report")}) {
    SCOPED_TRACE(old.isEmpty() ? "a new file" : "over an old file");
    QFile::remove(pdf);
    if (!old.isEmpty()) {
      QFile f(pdf);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(old);
    }
    for (int run = 0; run < 3; ++run) {
      const Outcome r = Host(args, {}, disk.Limit());
      ASSERT_TRUE(r.finished) << r.output.toStdString();
      EXPECT_EQ(r.exit, 1) << r.output.toStdString();
      EXPECT_FALSE(r.output.contains("Saved the report")) << r.output.toStdString();
      EXPECT_TRUE(r.output.contains("Cannot write the report to " + pdf + ": " + disk.Reason())) << r.output.toStdString();
      if (old.isEmpty()) {
        EXPECT_FALSE(QFileInfo::exists(pdf));
      } else {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), old);
      }
      EXPECT_TRUE(Hidden(folder).isEmpty()) << Hidden(folder).join(' ').toStdString();
    }
  }
}

// A machine without the layouts' fonts would get a report without text: the
// family and its package are said before anything is written.
TEST_F(HostRun, WithoutFontsNothingIsWrittenAndTheMissingFamilyIsSaid) {
  const QString pdf = scratch.filePath("sem-fontes.pdf");
  const QByteArray old("%PDF-1.4 the old report");
  {
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(old);
  }
  const Outcome r = Host(QStringList{"--database", Demo()} + Report(pdf), {NoFontsConfiguration(scratch.path())});
  ASSERT_TRUE(r.finished) << r.output.toStdString();
  EXPECT_EQ(r.exit, 1) << r.output.toStdString();
  EXPECT_FALSE(r.output.contains("Saved the report")) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains("Cannot write the report to " + pdf + ": no installed font draws the family Arial"))
      << r.output.toStdString();
  EXPECT_TRUE(r.output.contains("install the package fonts-liberation")) << r.output.toStdString();
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), old);
  EXPECT_TRUE(Hidden(scratch.path()).isEmpty()) << Hidden(scratch.path()).join(' ').toStdString();
}

TEST_F(HostRun, NoFileOfTheOpenServerIsATarget) {
  const QString db = scratch.filePath("db");
  ASSERT_TRUE(QDir().mkpath(db));
  for (const QString& f : QDir(Demo()).entryList({"*.db"}, QDir::Files))
    ASSERT_TRUE(QFile::copy(QDir(Demo()).filePath(f), QDir(db).filePath(f)));
  const QString pec = QDir(db).filePath("zovek_pec.db");
  ASSERT_TRUE(QFile::link(pec, scratch.filePath("link.pdf")));
  ASSERT_EQ(::link(QFile::encodeName(QDir(db).filePath("zovek.db")).constData(),
                   QFile::encodeName(scratch.filePath("hard.pdf")).constData()), 0);
  QMap<QString, QByteArray> before;
  for (const QString& f : QDir(db).entryList(QDir::Files)) before[f] = Digest(QDir(db).filePath(f));
  struct Case {
    QString saida;
    QString says;
  };
  const Case cases[] = {
      {pec, "it is " + pec + ", a file of the open database"},
      {scratch.filePath("link.pdf"), "it is " + pec + ", a file of the open database"},
      {scratch.filePath("hard.pdf"), "it is " + QDir(db).filePath("zovek.db") + ", a file of the open database"},
      {QDir(db).filePath("zovek.db-journal"), "it is " + QDir(db).filePath("zovek.db-journal") + ", a journal of the open database"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saida.toStdString());
    const Outcome r = Host(QStringList{"--database", db} + Report(c.saida));
    ASSERT_TRUE(r.finished) << r.output.toStdString();
    EXPECT_EQ(r.exit, 1) << r.output.toStdString();
    EXPECT_TRUE(r.output.contains("Cannot write " + c.saida + ": " + c.says)) << r.output.toStdString();
    EXPECT_FALSE(r.output.contains("Clicked B_Visualiza")) << r.output.toStdString();
    QMap<QString, QByteArray> after;
    for (const QString& f : QDir(db).entryList(QDir::Files)) after[f] = Digest(QDir(db).filePath(f));
    EXPECT_EQ(after, before);
  }
}

// Ended from outside while the report is written: the old file as it was,
// no temporary file beside it.
TEST_F(HostRun, ASignalLeavesTheOldFileAndNoTemporaryFile) {
  const QString folder = scratch.filePath("signals");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString pdf = QDir(folder).filePath("r.pdf");
  for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(sig);
    ASSERT_NO_FATAL_FAILURE(WriteOld(pdf));
    QProcess p;
    ASSERT_TRUE(StartWritingInto(p, pdf, folder)) << "no temporary file appeared";
    // Signalled as soon as the temporary file is there, named or not.
    ASSERT_EQ(::kill(pid_t(p.processId()), sig), 0);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "old");
    EXPECT_TRUE(Hidden(folder).isEmpty()) << Hidden(folder).join(' ').toStdString();
  }
}

// Even SIGKILL, which no handler sees, leaves no temporary file: it has no
// name while the report is written.
TEST_F(HostRun, AKilledRunLeavesNothingBehind) {
  const QString folder = scratch.filePath("killed");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString pdf = QDir(folder).filePath("r.pdf");
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    ASSERT_NO_FATAL_FAILURE(WriteOld(pdf));
    QProcess p;
    ASSERT_TRUE(StartWritingInto(p, pdf, folder)) << "no temporary file appeared";
    ASSERT_EQ(::kill(pid_t(p.processId()), SIGKILL), 0);
    ASSERT_TRUE(p.waitForFinished(60000));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "old");
    EXPECT_TRUE(Hidden(folder).isEmpty()) << Hidden(folder).join(' ').toStdString();
  }
}

// A folder of the path renamed away and another put in its place while the
// report is written (the run stopped there): the report goes into the
// folder the path led to when the run began or nowhere, and the run says
// so; neither folder keeps a temporary file.
TEST_F(HostRun, AFolderSwappedDuringTheRunGetsNothingAndTheRunSaysSo) {
  for (const QString& swapped : {QString("out"), QString("a")}) {
    SCOPED_TRACE(swapped.toStdString());
    const QString top = scratch.filePath("swap-" + swapped);
    ASSERT_TRUE(QDir().mkpath(top + "/a/out"));
    const QString pdf = top + "/a/out/r.pdf";
    ASSERT_NO_FATAL_FAILURE(WriteOld(pdf));
    QProcess p;
    ASSERT_TRUE(StartWritingInto(p, pdf, top + "/a/out")) << "no temporary file appeared";
    ASSERT_EQ(::kill(pid_t(p.processId()), SIGSTOP), 0);
    const QString from = swapped == "out" ? top + "/a/out" : top + "/a";
    ASSERT_TRUE(QDir().rename(from, from + ".away"));
    ASSERT_TRUE(QDir().mkpath(top + "/a/out"));
    ASSERT_EQ(::kill(pid_t(p.processId()), SIGCONT), 0);
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString said = QString::fromLocal8Bit(p.readAll());
    const QString away = swapped == "out" ? top + "/a/out.away/r.pdf" : top + "/a.away/out/r.pdf";
    EXPECT_EQ(p.exitCode(), 1) << said.toStdString();
    EXPECT_TRUE(said.contains("Cannot write " + pdf + ": its folder changed while the report was written"))
        << said.toStdString();
    EXPECT_FALSE(said.contains("Saved the report")) << said.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    QFile old(away);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
    EXPECT_TRUE(Hidden(top + "/a/out").isEmpty()) << Hidden(top + "/a/out").join(' ').toStdString();
    EXPECT_TRUE(Hidden(QFileInfo(away).path()).isEmpty()) << Hidden(QFileInfo(away).path()).join(' ').toStdString();
  }
}

// SIGKILL, which no handler sees, may leave a name: on a file system that
// has no unnamed files the temporary file is named while it is written, and
// elsewhere it is named for the instant before its rename (and the old
// report under its name just after). The next run on that target removes
// what such a run left, knowing it dead (no process holds its lock), and
// leaves nothing beside the target itself.
TEST_F(HostRun, WhatAKilledRunLeftIsClearedByTheNextRun) {
  ASSERT_EQ(::geteuid(), 0u) << "mounts a file system";
  NoTmpfileFs fallback(scratch.filePath("fuse"));
  if (!fallback.Mounted()) GTEST_SKIP() << NoTmpfileFs::Why();
  const QString plain = scratch.filePath("plain");
  ASSERT_TRUE(QDir().mkpath(plain));
  for (const QString& folder : {fallback.Path(), plain}) {
    SCOPED_TRACE(folder.toStdString());
    const QString pdf = QDir(folder).filePath("r.pdf");
    int left = 0;
    for (int run = 0; run < (folder == plain ? 12 : 3); ++run) {
      SCOPED_TRACE(run);
      ASSERT_NO_FATAL_FAILURE(WriteOld(pdf));
      const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
      ASSERT_GE(watch, 0);
      ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO), 0);
      QProcess p;
      p.setProcessEnvironment(HostEnvironment());
      p.start(QStringLiteral(HOST_BINARY), QStringList{"--database", Demo()} + Report(pdf, "0", "0"));
      ASSERT_TRUE(p.waitForStarted());
      // Stopped the instant a temporary name appears (FUSE sends no events:
      // there the name is polled for), then killed.
      QElapsedTimer t;
      t.start();
      bool stopped = false;
      while (!stopped && p.state() == QProcess::Running && t.elapsed() < 60000) {
        char events[4096];
        const ssize_t n = ::read(watch, events, sizeof events);
        for (ssize_t at = 0; at < n && !stopped;) {
          const auto* ev = reinterpret_cast<const inotify_event*>(events + at);
          if (ev->len && std::strncmp(ev->name, ".r.pdf.", 7) == 0) stopped = ::kill(pid_t(p.processId()), SIGSTOP) == 0;
          at += ssize_t(sizeof(inotify_event) + ev->len);
        }
        if (!stopped && folder != plain && !Hidden(folder).isEmpty()) stopped = ::kill(pid_t(p.processId()), SIGSTOP) == 0;
        if (!stopped) QThread::usleep(100);
      }
      ::close(watch);
      if (stopped) ::kill(pid_t(p.processId()), SIGKILL);
      ASSERT_TRUE(p.waitForFinished(60000));
      if (!Hidden(folder).isEmpty()) {
        ++left;
        for (const QString& h : Hidden(folder)) {
          struct stat st {};
          ASSERT_EQ(::stat(QFile::encodeName(QDir(folder).filePath(h)).constData(), &st), 0);
          EXPECT_EQ(st.st_uid, 0u);
          if (folder != plain) {  // killed while written
            EXPECT_EQ(st.st_mode & 07777, 0600u);
          }
        }
      }
      const Outcome next = Host(QStringList{"--database", Demo()} + Report(pdf, "0", "0"));
      EXPECT_EQ(next.exit, 0) << next.output.toStdString();
      EXPECT_TRUE(Hidden(folder).isEmpty()) << Hidden(folder).join(' ').toStdString();
    }
    std::printf("%s: %d killed runs of %d left a name\n", qPrintable(folder), left, folder == plain ? 12 : 3);
    if (folder != plain) {
      EXPECT_GT(left, 0);
    }
  }
}

// A report named with the longest name the file system takes is written:
// its temporary file's name beside it is cut to fit, named from the start
// (a file system without O_TMPFILE) or only at the end.
TEST_F(HostRun, TheLongestNameTheFileSystemTakesIsATarget) {
  ASSERT_EQ(::geteuid(), 0u) << "mounts a file system";
  NoTmpfileFs fallback(scratch.filePath("fuse-long"));
  const QString plain = scratch.filePath("plain-long");
  ASSERT_TRUE(QDir().mkpath(plain));
  QStringList folders{plain};
  if (fallback.Mounted()) folders << fallback.Path();
  for (const QString& folder : folders) {
    const QString pdf = QDir(folder).filePath(QString(251, 'r') + ".pdf");
    SCOPED_TRACE(pdf.toStdString());
    const Outcome r = Host(QStringList{"--database", Demo()} + Report(pdf));
    ASSERT_TRUE(r.finished) << r.output.toStdString();
    EXPECT_EQ(r.exit, 0) << r.output.toStdString();
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_TRUE(Hidden(folder).isEmpty()) << Hidden(folder).join(' ').toStdString();
  }
}

// The headless road makes no call that the offscreen platform refuses.
TEST_F(HostRun, AHeadlessRunSaysNothingOfThePlatform) {
  const QString pdf = scratch.filePath("quiet.pdf");
  const Outcome r = Host(QStringList{"--database", Demo()} + Report(pdf));
  ASSERT_TRUE(r.finished) << r.output.toStdString();
  EXPECT_EQ(r.exit, 0) << r.output.toStdString();
  EXPECT_FALSE(r.output.contains("This plugin does not support")) << r.output.toStdString();
}

// A link another user planted in a shared sticky folder is not followed (the
// kernel's rule for such folders); the process's own link is, and the
// message names the file that got the report.
// Only the user's own links and root's are followed, in a sticky shared
// folder and in a folder of the other user's alike.
TEST_F(HostRun, ALinkOfAnotherUserIsRefusedInEveryFolder) {
  ASSERT_EQ(::geteuid(), 0u) << "the suite runs as root";
  ASSERT_EQ(::chmod(QFile::encodeName(scratch.path()).constData(), 0711), 0);  // nobody reaches its folders
  const QString secret = scratch.filePath("secret");
  {
    QFile f(secret);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("root's own");
  }
  ASSERT_EQ(::chmod(QFile::encodeName(secret).constData(), 0600), 0);
  const QString nowhere = scratch.filePath("nowhere.pdf");
  auto plant = [&](const QString& link, const QString& to, uid_t owner) {
    ASSERT_TRUE(QFile::link(to, link));
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), owner, gid_t(-1)), 0);
  };
  const QString shared = scratch.filePath("shared");
  ASSERT_TRUE(QDir().mkpath(shared));
  ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
  const QString nobodys = scratch.filePath("nobodys");
  ASSERT_TRUE(QDir().mkpath(nobodys));
  ASSERT_EQ(::chown(QFile::encodeName(nobodys).constData(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(nobodys).constData(), 0755), 0);
  for (const QString& folder : {shared, nobodys}) {
    plant(QDir(folder).filePath("report.pdf"), secret, 65534);
    plant(QDir(folder).filePath("dangling.pdf"), nowhere, 65534);
    for (const QString& name : {QString("report.pdf"), QString("dangling.pdf")}) {
      const QString link = QDir(folder).filePath(name);
      SCOPED_TRACE(link.toStdString());
      const Outcome r = Host(QStringList{"--database", Demo()} + Report(link));
      ASSERT_TRUE(r.finished) << r.output.toStdString();
      EXPECT_EQ(r.exit, 1) << r.output.toStdString();
      EXPECT_TRUE(r.output.contains("Cannot write " + link + ": " + link + " is a symbolic link to " +
                                    (name == "report.pdf" ? secret : nowhere) + " that another user made"))
          << r.output.toStdString();
      EXPECT_FALSE(r.output.contains("Saved the report")) << r.output.toStdString();
    }
  }
  EXPECT_EQ(Digest(secret), QCryptographicHash::hash("root's own", QCryptographicHash::Sha256).toHex());
  EXPECT_FALSE(QFileInfo::exists(nowhere));

  const QString mine = scratch.filePath("mine.pdf");
  plant(QDir(shared).filePath("mine.pdf"), mine, ::geteuid());
  const Outcome r = Host(QStringList{"--database", Demo()} + Report(QDir(shared).filePath("mine.pdf")));
  EXPECT_EQ(r.exit, 0) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains("Saved the report as " + QDir(shared).filePath("mine.pdf") + " (the file " + mine + ")"))
      << r.output.toStdString();
  EXPECT_GT(QFileInfo(mine).size(), 0);
}

// Several hosts writing one target at once, as scheduled jobs may: every run
// says it saved, one whole report is there at the end, and no run leaves a
// temporary file of its own or another's behind, however their steps meet.
TEST_F(HostRun, SeveralHostsOnOneTargetLeaveOneWholeReportAndNoTemporaryFile) {
  const QString folder = scratch.filePath("same");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString target = QDir(folder).filePath("same.pdf");
  constexpr int kHosts = 8, kRunsEach = 8;
  const QProcessEnvironment e = HostEnvironment();
  std::vector<std::unique_ptr<QProcess>> hosts;
  std::vector<int> runs(kHosts, 0);
  auto start = [&](int h) {
    hosts[h] = std::make_unique<QProcess>();
    hosts[h]->setProcessEnvironment(e);
    hosts[h]->setProcessChannelMode(QProcess::MergedChannels);
    hosts[h]->start(QStringLiteral(HOST_BINARY), QStringList{"--database", Demo()} + Report(target));
    ++runs[h];
  };
  hosts.resize(kHosts);
  for (int h = 0; h < kHosts; ++h) start(h);
  QStringList failures;
  for (int busy = kHosts; busy > 0;) {
    busy = 0;
    for (int h = 0; h < kHosts; ++h) {
      if (!hosts[h]) continue;
      if (!hosts[h]->waitForFinished(10)) {
        ++busy;
        continue;
      }
      const QString out = QString::fromLocal8Bit(hosts[h]->readAll());
      if (hosts[h]->exitStatus() != QProcess::NormalExit || hosts[h]->exitCode() != 0 ||
          !out.contains("Saved the report as " + target))
        failures << out;
      hosts[h].reset();
      if (runs[h] < kRunsEach) {
        start(h);
        ++busy;
      }
    }
  }
  EXPECT_EQ(failures, QStringList());
  EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"same.pdf"});
  EXPECT_GT(pdf::Pages(target), 0);
}

}  // namespace

namespace {

// Text a terminal would obey: a window title, a bell, a screen cleared.
const QString kControls = QStringLiteral("\x1b]0;owned\x07\x1b[2J");
const QString kControlsShown = QStringLiteral("\\x1b]0;owned\\x07\\x1b[2J");

}  // namespace

// Text from the database or an argument reaches standard output and error
// with its control characters escaped, on every road a message takes.
TEST_F(HostRun, ControlCharactersOfTheDatabaseOrAnArgumentArePrintedEscaped) {
  const QString folder = scratch.filePath("controles");
  ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0700), 0);
  for (const QString& f : QDir(Demo()).entryList({"*.db"}, QDir::Files))
    ASSERT_TRUE(QFile::copy(QDir(Demo()).filePath(f), QDir(folder).filePath(f)));
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(QDir(folder).filePath("zovek_fis.db")).constData(), &db), SQLITE_OK);
    const QByteArray sql = "update empresa set razao_social = 'Frigo" + kControls.toUtf8() + "' where codigo_empresa = 2";
    EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
  const QString missing = "/nonexistent/" + kControls + ".pdf";
  // A folder Qt itself speaks of (its own warning, not the host's).
  const QString runtime = scratch.filePath("run" + kControls);
  ASSERT_EQ(::mkdir(QFile::encodeName(runtime).constData(), 0755), 0);
  struct Case {
    const char* what;
    QStringList args;
    QStringList env;
    QString says;
  };
  const Case cases[] = {
      {"the companies' list of the company setting", {"--headless", "--database", folder}, {"ZOVEK_DEFAULT_COMPANY=99"},
       "2 (Frigo" + kControlsShown + ")"},
      {"an output file named with them", QStringList{"--database", folder} + Report(missing), {},
       "Cannot write /nonexistent/" + kControlsShown + ".pdf: the folder /nonexistent does not exist"},
      {"an option's value", {"--headless", "--database", folder, "--empresa", kControls}, {},
       "'" + kControlsShown + "'"},
      {"Qt's own message of a folder the environment names",
       {"--headless", "--database", folder}, {"ZOVEK_DEFAULT_COMPANY=99", "XDG_RUNTIME_DIR=" + runtime},
       "runtime directory " + scratch.filePath("run" + kControlsShown)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome r = Host(c.args, c.env);
    ASSERT_TRUE(r.finished) << r.output.toStdString();
    EXPECT_NE(r.exit, 0);
    EXPECT_TRUE(r.output.contains(c.says)) << r.output.toStdString();
    EXPECT_FALSE(r.output.contains(QChar(0x1b))) << r.output.toStdString();
    EXPECT_FALSE(r.output.contains(QChar(0x07))) << r.output.toStdString();
  }
}
