// The real host and plug-in, headless, where nobody can answer a window and
// another local user shares the machine (played by nobody through runuser):
// a window that would wait is said once and ends the run; a folder, a file
// or a name that user could plant or swap gets nothing and is named.

#include "tests/host/DemoSuite.h"
#include "server/Server.h"
#include "tests/support/NoTmpfileFs.h"
#include "tests/support/RacingUser.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <set>

#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host_trust {

constexpr uid_t kNobody = 65534;

struct Outcome {
  int exit = -1;
  bool finished = false;
  QString output;  // standard output and error together
};

QByteArray Enc(const QString& p) { return QFile::encodeName(p); }

// A child process's start as another user: nobody, with no other groups.
void BecomeNobody() {
  if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(99);
}

QByteArray Content(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void Write(const QString& path, const QByteArray& data, mode_t mode, uid_t owner = ::geteuid()) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  f.write(data);
  f.close();
  ASSERT_EQ(::chmod(Enc(path).constData(), mode), 0);
  ASSERT_EQ(::chown(Enc(path).constData(), owner, gid_t(-1)), 0);
}

// The lines of the output that say what a window said, each once.
QStringList RepeatedWindowLines(const QString& output) {
  std::set<QString> seen;
  QStringList repeated;
  for (const QString& line : output.split('\n'))
    if (line.startsWith('[') && !seen.insert(line).second) repeated << line;
  return repeated;
}

class HostTrust : public DemoSuite {
 protected:

  void SetUp() override { ASSERT_EQ(::geteuid(), 0u) << "the suite runs as root, nobody plays the other user"; }

  // A copy of the demo server, the process's own, 0700.
  QString CopyOfDemo(const QString& name) {
    const QString folder = scratch.filePath(name);
    EXPECT_EQ(::mkdir(Enc(folder).constData(), 0700), 0);
    for (const QString& f : QDir(Demo()).entryList({"*.db"}, QDir::Files))
      EXPECT_TRUE(QFile::copy(QDir(Demo()).filePath(f), QDir(folder).filePath(f)));
    return folder;
  }

  static QStringList Report(const QString& saida) {
    return {"--headless", "--empresa", "1", "--assessor", "0", "--data-inicial", "01/08/2026",
            "--data-final", "31/12/2026", "--linha", "1", "--layout", "analitico", "--saida", saida};
  }

  // Runs zovek-host; whenever its output grows, onOutput sees all of it, as
  // soon as it comes, with the host's process id. A run that has not ended
  // after two minutes hangs.
  static Outcome Host(const QStringList& args, const QStringList& env = {},
                      const std::function<void(const QString&, qint64)>& onOutput = {}, const QString& cwd = {}) {
    QProcess p;
    if (!cwd.isEmpty()) p.setWorkingDirectory(cwd);
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    e.insert(QStringLiteral("ZOVEK_CONFIG"), QStringLiteral("/nonexistent/zovek.ini"));
    e.remove(QStringLiteral("ZOVEK_DEFAULT_COMPANY"));
    for (const QString& kv : env) e.insert(kv.section('=', 0, 0), kv.section('=', 1));
    p.setProcessEnvironment(e);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(HOST_BINARY), args);
    Outcome r;
    QElapsedTimer clock;
    clock.start();
    while (!r.finished && clock.elapsed() < 120000) {
      if (!p.waitForReadyRead(20)) r.finished = p.state() == QProcess::NotRunning || p.waitForFinished(0);
      const QByteArray more = p.readAll();
      if (!more.isEmpty()) {
        r.output += QString::fromLocal8Bit(more);
        if (onOutput) onOutput(r.output, p.processId());
      }
    }
    if (!r.finished) {
      p.kill();
      p.waitForFinished();
    }
    r.output += QString::fromLocal8Bit(p.readAll());
    r.exit = r.finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
  }

  QTemporaryDir scratch;
};


void Sql(const QString& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(Enc(file).constData(), &db), SQLITE_OK);
  char* err = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
  EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
  sqlite3_free(err);
  sqlite3_close(db);
}

// Another process's lock on a schema file, held until it goes.
class Lock {
 public:
  void Take(const QString& file) {
    if (db_) return;
    ASSERT_EQ(sqlite3_open(Enc(file).constData(), &db_), SQLITE_OK);
    sqlite3_busy_timeout(db_, 60000);
    ASSERT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~Lock() {
    if (!db_) return;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
  }

 private:
  sqlite3* db_ = nullptr;
};

// A failure of the database while the report form opens comes up as the
// error dialog, modal: nobody can close it here. It is said once, the run
// ends with status 1, and the old report stays.
TEST_F(HostTrust, AWindowNobodyCanAnswerIsSaidOnceAndEndsTheRun) {
  struct Case {
    const char* what;
    const char* schema;  // the schema file the case spoils
    const char* sql;     // run on it before the host starts; none: locked while the host runs
  };
  const Case cases[] = {
      {"companies gone", "zovek_fis.db", "PRAGMA legacy_alter_table = ON; ALTER TABLE empresa RENAME TO empresa_antiga;"},
      {"production lines gone", "zovek_pcp.db",
       "PRAGMA legacy_alter_table = ON; ALTER TABLE linha_producao RENAME TO linha_antiga;"},
      {"companies locked by another process", "zovek_fis.db", nullptr},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString db = CopyOfDemo(QStringLiteral("db%1").arg(++n));
    const QString file = QDir(db).filePath(QLatin1String(c.schema));
    if (c.sql) Sql(file, c.sql);
    const QString pdf = scratch.filePath(QStringLiteral("old%1.pdf").arg(n));
    Write(pdf, "%PDF-1.4 the old report", 0644);
    Lock lock;
    // Once the host has its schema files open and its company set, as a
    // plant's other programs do, and before the report form reads them: the
    // host waits while the lock is taken, or it could outrun the test.
    const Outcome r = Host(QStringList{"--database", db} + Report(pdf), {}, [&](const QString& out, qint64 pid) {
      if (c.sql || !out.contains("\nLoaded ")) return;
      ::kill(pid_t(pid), SIGSTOP);
      lock.Take(file);
      ::kill(pid_t(pid), SIGCONT);
    });
    EXPECT_TRUE(r.finished) << "the run waits on a window: " << r.output.toStdString();
    if (!r.finished) continue;
    EXPECT_EQ(r.exit, 1) << r.output.toStdString();
    EXPECT_TRUE(r.output.contains("\n[Mensagem] ")) << r.output.toStdString();
    EXPECT_EQ(RepeatedWindowLines(r.output), QStringList()) << r.output.toStdString();
    EXPECT_FALSE(r.output.contains("Saved the report")) << r.output.toStdString();
    EXPECT_EQ(Content(pdf), "%PDF-1.4 the old report");
    EXPECT_EQ(QDir(scratch.path()).entryList({".old*"}, QDir::Files | QDir::Hidden), QStringList());
  }
}

// Root saves into a folder of nobody's, who keeps putting a link to a file of
// root's in place of the temporary file. The owner and mode go to root's
// report only, never through a name: root's file stays root's and as it
// was. The temporary file has no name while it is written (only for the
// instant between its link and its rename), so a run either puts the whole
// report in place, nobody's owner and mode kept, or, when nobody hit that
// instant, fails naming the swapped file and leaves the old report.
TEST_F(HostTrust, ATemporaryFileSwappedForALinkGetsNothing) {
  ASSERT_EQ(::chmod(Enc(scratch.path()).constData(), 0711), 0);  // nobody reaches its folder
  const QString folder = scratch.filePath("nobodys");
  ASSERT_EQ(::mkdir(Enc(folder).constData(), 0755), 0);
  ASSERT_EQ(::chown(Enc(folder).constData(), kNobody, kNobody), 0);
  const QString secret = scratch.filePath("secret");
  Write(secret, "root's own", 0600);
  const QString target = QDir(folder).filePath("report.pdf");
  const QString swapped = scratch.filePath("swapped");
  ASSERT_EQ(::mkdir(Enc(swapped).constData(), 0700), 0);
  ASSERT_EQ(::chown(Enc(swapped).constData(), kNobody, kNobody), 0);

  QProcess swapper;
  swapper.setChildProcessModifier(BecomeNobody);
  swapper.start("/bin/sh", {"-c", QStringLiteral("while :; do for f in '%1'/.report.pdf.??????; do "
                                                 "if [ -f \"$f\" ] && [ ! -L \"$f\" ]; then ln -sfn '%2' \"$f\" && "
                                                 ": > '%3/done'; fi; done; done")
                                      .arg(folder, secret, swapped)});
  ASSERT_TRUE(swapper.waitForStarted());
  for (int run = 0; run < 4; ++run) {
    SCOPED_TRACE(run);
    Write(target, "nobody's old report", 0644, kNobody);
    const Outcome r = Host(QStringList{"--database", Demo()} + Report(target));
    ASSERT_TRUE(r.finished) << r.output.toStdString();
    struct stat st {};
    ASSERT_EQ(::stat(Enc(secret).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(Content(secret), "root's own");
    ASSERT_EQ(::lstat(Enc(target).constData(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_uid, kNobody);
    if (r.exit == 0) {
      EXPECT_TRUE(r.output.contains("Saved the report")) << r.output.toStdString();
      EXPECT_TRUE(Content(target).startsWith("%PDF-"));
      EXPECT_EQ(st.st_mode & 07777, 0644u);
    } else {
      EXPECT_EQ(r.exit, 1) << r.output.toStdString();
      EXPECT_FALSE(r.output.contains("Saved the report")) << r.output.toStdString();
      EXPECT_TRUE(r.output.contains("Cannot write " + target + ": the temporary file " + folder + "/.report.pdf."))
          << r.output.toStdString();
      EXPECT_EQ(Content(target), "nobody's old report");
    }
  }
  swapper.kill();
  swapper.waitForFinished();
}

// In a sticky, world-writable folder (as /tmp) a file that neither the user
// nor the folder's owner owns is never written, in place or by a rename:
// another user planted it to read the report. The user's own file is.
TEST_F(HostTrust, AFileAnotherUserPlantedInASharedFolderIsRefused) {
  ASSERT_EQ(::chmod(Enc(scratch.path()).constData(), 0711), 0);
  const QString shared = scratch.filePath("tmp");
  ASSERT_EQ(::mkdir(Enc(shared).constData(), 0777), 0);
  ASSERT_EQ(::chmod(Enc(shared).constData(), 01777), 0);
  const QString hidden = scratch.filePath("nobodys");
  ASSERT_EQ(::mkdir(Enc(hidden).constData(), 0700), 0);
  ASSERT_EQ(::chown(Enc(hidden).constData(), kNobody, kNobody), 0);
  struct Case {
    const char* name;
    uid_t owner;
    mode_t mode;
    bool secondLink;  // nobody keeps another name for it, to read it by
    bool refused;
  };
  const Case cases[] = {
      {"r.pdf", kNobody, 0666, true, true},
      {"r2.pdf", kNobody, 0600, false, true},
      {"mine.pdf", ::geteuid(), 0644, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = QDir(shared).filePath(QLatin1String(c.name));
    Write(path, "planted", c.mode, c.owner);
    if (c.secondLink) {
      ASSERT_EQ(::link(Enc(path).constData(), Enc(QDir(hidden).filePath(QLatin1String(c.name))).constData()), 0);
    }
    const Outcome r = Host(QStringList{"--database", Demo()} + Report(path));
    ASSERT_TRUE(r.finished) << r.output.toStdString();
    struct stat st {};
    ASSERT_EQ(::stat(Enc(path).constData(), &st), 0);
    if (c.refused) {
      EXPECT_EQ(r.exit, 1) << r.output.toStdString();
      EXPECT_TRUE(r.output.contains("Cannot write " + path + ": " + path + " belongs to another user in the shared folder " + shared))
          << r.output.toStdString();
      EXPECT_EQ(Content(path), "planted");
      EXPECT_EQ(st.st_uid, c.owner);
    } else {
      EXPECT_EQ(r.exit, 0) << r.output.toStdString();
      EXPECT_TRUE(Content(path).startsWith("%PDF-"));
    }
  }
}

// A server folder is trusted as ssh trusts its files: the user's own, and
// neither group nor others may write it or its schema files; otherwise
// another user could plant or replace the data the reports show. A demo
// folder the host makes is its owner's alone.
TEST_F(HostTrust, AServerFolderAnotherUserCouldWriteIsRefused) {
  ASSERT_EQ(::chmod(Enc(scratch.path()).constData(), 0711), 0);
  const mode_t mask = ::umask(0);  // the folders get exactly the modes the cases give
  struct Case {
    const char* what;
    std::function<QString()> make;  // the folder; the case's own setting of it
    bool demo;                      // named by ZOVEK_DEMO_DIR, else by --database
    QString says;
  };
  QString made;
  auto folder = [&](const QString& name, mode_t mode, uid_t owner) {
    made = scratch.filePath(name);
    EXPECT_EQ(::mkdir(Enc(made).constData(), mode), 0);
    EXPECT_EQ(::chown(Enc(made).constData(), owner, gid_t(-1)), 0);
    return made;
  };
  const Case cases[] = {
      {"an empty demo folder of nobody's", [&] { return folder("d1", 0777, kNobody); }, true,
       "The server folder %1 belongs to another user, nobody (uid 65534): not opened"},
      {"an empty demo folder others may write", [&] { return folder("d2", 0777, 0); }, true,
       "The server folder %1 may be written by other users (mode 0777): not opened; make it its owner's alone: chmod go-w %1"},
      {"a server folder its group may write",
       [&] {
         made = CopyOfDemo("d3");
         EXPECT_EQ(::chmod(Enc(made).constData(), 0770), 0);
         return made;
       },
       false, "The server folder %1 may be written by other users (mode 0770): not opened"},
      {"a schema file of nobody's",
       [&] {
         made = CopyOfDemo("d4");
         EXPECT_EQ(::chown(Enc(made + "/zovek_fis.db").constData(), kNobody, gid_t(-1)), 0);
         return made;
       },
       false, "The schema file %1/zovek_fis.db belongs to another user, nobody (uid 65534): the server was not opened"},
      {"a schema file others may write",
       [&] {
         made = CopyOfDemo("d5");
         EXPECT_EQ(::chmod(Enc(made + "/zovek.db").constData(), 0666), 0);
         return made;
       },
       false, "The schema file %1/zovek.db may be written by other users (mode 0666): the server was not opened"},
      // The user's own link, to the user's own file: chmod would change the file it leads to.
      {"a schema file that is a link",
       [&] {
         made = CopyOfDemo("d6");
         EXPECT_EQ(::rename(Enc(made + "/zovek_ven.db").constData(), Enc(scratch.filePath("ven.db")).constData()), 0);
         EXPECT_EQ(::symlink(Enc(scratch.filePath("ven.db")).constData(), Enc(made + "/zovek_ven.db").constData()), 0);
         return made;
       },
       false, "The schema file %1/zovek_ven.db is a symbolic link: the server was not opened"},
      // The other files a connection reads: its main database, a journal
      // it would roll back into a schema file, a super-journal it would
      // read the journals' names from.
      {"the main database of nobody's",
       [&] {
         made = CopyOfDemo("d7");
         EXPECT_EQ(::chown(Enc(made + "/server.db").constData(), kNobody, gid_t(-1)), 0);
         return made;
       },
       false, "'%1/server.db' in the server folder belongs to another user, nobody (uid 65534): not opened"},
      {"a journal of nobody's",
       [&] {
         made = CopyOfDemo("d8");
         Write(made + "/zovek_fis.db-journal", QByteArray(512, 'j'), 0600, kNobody);
         return made;
       },
       false, "'%1/zovek_fis.db-journal' in the server folder belongs to another user, nobody (uid 65534): not opened"},
      {"a super-journal others may write",
       [&] {
         made = CopyOfDemo("d9");
         Write(made + "/server.db-mj0123AB9CD", QByteArray(), 0666);
         return made;
       },
       false, "'%1/server.db-mj0123AB9CD' in the server folder may be written by other users (mode 0666): not opened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString db = c.make();
    const QStringList before = QDir(db).entryList(QDir::Files);
    const Outcome r = c.demo ? Host({"--headless"}, {"ZOVEK_DEMO_DIR=" + db}) : Host({"--headless", "--database", db});
    ASSERT_TRUE(r.finished) << r.output.toStdString();
    EXPECT_EQ(r.exit, 1) << r.output.toStdString();
    EXPECT_TRUE(r.output.contains(c.says.arg(db))) << r.output.toStdString();
    EXPECT_FALSE(r.output.contains("Connected")) << r.output.toStdString();
    EXPECT_EQ(QDir(db).entryList(QDir::Files), before);
  }
  ::umask(mask);
  // A demo folder the host makes is 0700, whatever the umask.
  const QString fresh = scratch.filePath("fresh/demo");
  const mode_t open = ::umask(0);
  const Outcome r = Host({"--headless"}, {"ZOVEK_DEMO_DIR=" + fresh});
  ::umask(open);
  EXPECT_EQ(r.exit, 0) << r.output.toStdString();
  struct stat st {};
  ASSERT_EQ(::stat(Enc(fresh).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
}

// A demo folder the host makes in a sticky folder (as /tmp) that another
// user makes the moment the demo's staging folder appears beside it gets
// nothing of root's: the demo is refused where it would have gone, and
// nothing is left there or beside it.
TEST_F(HostTrust, ADemoFolderAnotherUserMakesMeanwhileGetsNothing) {
  ASSERT_EQ(::chmod(Enc(scratch.path()).constData(), 0755), 0);
  const QString sticky = scratch.filePath("tmp");
  ASSERT_EQ(::mkdir(Enc(sticky).constData(), 0700), 0);
  ASSERT_EQ(::chmod(Enc(sticky).constData(), 01777), 0);
  const QString demo = sticky + "/NEW";
  RacingUser other(sticky, ".NEW.new-*", "mkdir -m 0777 NEW");
  ASSERT_TRUE(other.Ready());
  const Outcome r = Host({"--headless"}, QStringList{"ZOVEK_DEMO_DIR=" + demo} + other.Holding(SYNC_TRACE));
  ASSERT_TRUE(other.Acted()) << "the other user never saw the staging folder";
  ASSERT_TRUE(r.finished) << r.output.toStdString();
  EXPECT_EQ(r.exit, 1) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains("Cannot create server folder '" + demo + "': it appeared while the server was made"))
      << r.output.toStdString();
  EXPECT_FALSE(r.output.contains("Created the demo")) << r.output.toStdString();
  EXPECT_FALSE(r.output.contains("Connected")) << r.output.toStdString();
  auto everything = [](const QString& at) {
    return QDir(at).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).join(' ').toStdString();
  };
  EXPECT_EQ(everything(sticky), "NEW");
  EXPECT_EQ(everything(demo), "");
}

// A demo folder of the longest name the file system takes is made, its
// staging folder named by a cut name beside it; raced by another user, it
// gets nothing as a short one does.
TEST_F(HostTrust, ADemoFolderOfTheLongestNameIsMadeAndRacedLikeAnyOther) {
  ASSERT_EQ(::chmod(Enc(scratch.path()).constData(), 0755), 0);
  const QString sticky = scratch.filePath("tmp");
  ASSERT_EQ(::mkdir(Enc(sticky).constData(), 0700), 0);
  ASSERT_EQ(::chmod(Enc(sticky).constData(), 01777), 0);
  const QString name(255, 'L');
  const QString demo = sticky + "/" + name;
  {
    RacingUser other(sticky, "." + QString(243, 'L') + ".new-*", "mkdir -m 0777 " + name);
    ASSERT_TRUE(other.Ready());
    const Outcome r = Host({"--headless"}, QStringList{"ZOVEK_DEMO_DIR=" + demo} + other.Holding(SYNC_TRACE));
    ASSERT_TRUE(other.Acted()) << "the other user never saw the staging folder: " << r.output.toStdString();
    EXPECT_EQ(r.exit, 1) << r.output.toStdString();
    EXPECT_TRUE(r.output.contains("Cannot create server folder '" + demo + "': it appeared while the server was made"))
        << r.output.toStdString();
    EXPECT_EQ(QDir(sticky).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList{name});
    EXPECT_EQ(QDir(demo).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList{});
  }
  ASSERT_TRUE(QDir(demo).removeRecursively());
  const Outcome r = Host({"--headless"}, {"ZOVEK_DEMO_DIR=" + demo});
  EXPECT_TRUE(r.output.contains("Created the demo database in " + demo)) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains("Connected to " + demo)) << r.output.toStdString();
}

// The folder the host checks is the one it reads: the server is opened
// once, and a folder another user could exchange for one of theirs on the
// way there (a folder of theirs it lies in, a link of theirs) is refused,
// naming it. Root's own link is followed.
TEST_F(HostTrust, AServerFolderAnotherUserCouldExchangeIsRefused) {
  ASSERT_EQ(::chmod(Enc(scratch.path()).constData(), 0711), 0);
  const QString nobodys = scratch.filePath("nobodys");
  ASSERT_EQ(::mkdir(Enc(nobodys).constData(), 0755), 0);
  ASSERT_EQ(::chown(Enc(nobodys).constData(), kNobody, gid_t(-1)), 0);
  const QString inside = nobodys + "/server";
  ASSERT_EQ(::mkdir(Enc(inside).constData(), 0700), 0);
  for (const QString& f : QDir(Demo()).entryList({"*.db"}, QDir::Files))
    ASSERT_TRUE(QFile::copy(QDir(Demo()).filePath(f), QDir(inside).filePath(f)));
  const QString mine = CopyOfDemo("mine");
  const QString shared = scratch.filePath("shared");  // as /tmp: sticky, root's
  ASSERT_EQ(::mkdir(Enc(shared).constData(), 0777), 0);
  ASSERT_EQ(::chmod(Enc(shared).constData(), 01777), 0);
  const QString theirLink = shared + "/their-link", myLink = shared + "/my-link";
  ASSERT_EQ(QProcess::execute("runuser", {"-u", "nobody", "--", "ln", "-s", mine, theirLink}), 0);
  ASSERT_EQ(::symlink(Enc(mine).constData(), Enc(myLink).constData()), 0);
  struct Case {
    QString database;
    QString says;  // empty: taken
  };
  const Case cases[] = {
      {inside, QString("The server folder %1 lies in %2, a folder another user may write (owner nobody (uid 65534), "
                       "mode 0755): not opened").arg(inside, nobodys)},
      {theirLink, QString("The server folder %1 is reached through the symbolic link %1, which another user owns, "
                          "nobody (uid 65534): not opened").arg(theirLink)},
      {myLink, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.database.toStdString());
    const Outcome r = Host({"--headless", "--database", c.database});
    ASSERT_TRUE(r.finished) << r.output.toStdString();
    if (c.says.isEmpty()) {
      EXPECT_EQ(r.exit, 0) << r.output.toStdString();
      EXPECT_TRUE(r.output.contains("Connected")) << r.output.toStdString();
      continue;
    }
    EXPECT_EQ(r.exit, 1) << r.output.toStdString();
    EXPECT_TRUE(r.output.contains(c.says)) << r.output.toStdString();
    EXPECT_FALSE(r.output.contains("Connected")) << r.output.toStdString();
  }
}

// The settings decide the run (here its DEFAULT COMPANY), so a settings file
// another user could have written or swapped is refused as ssh refuses such a
// configuration file, naming the file and why; the user's own file (or
// root's) that only its owner may write is read.
TEST_F(HostTrust, ASettingsFileAnotherUserControlsIsRefused) {
  ASSERT_EQ(::chmod(Enc(scratch.path()).constData(), 0711), 0);
  const QByteArray settings = "[zovek]\nDEFAULT COMPANY=99\n";
  auto folder = [&](const QString& name, uid_t owner, mode_t mode) {
    const QString f = scratch.filePath(name);
    EXPECT_EQ(::mkdir(Enc(f).constData(), 0700), 0);
    EXPECT_EQ(::chown(Enc(f).constData(), owner, owner), 0);
    EXPECT_EQ(::chmod(Enc(f).constData(), mode), 0);
    return f;
  };
  const QString mine = folder("mine", 0, 0755);
  const QString nobodys = folder("nobodys", kNobody, 0755);
  const group* nogroup = ::getgrnam("nogroup");
  ASSERT_NE(nogroup, nullptr);
  struct Case {
    const char* what;
    QString path;
    std::function<void()> make;
    QString says;  // empty: read
  };
  const QString own = QDir(mine).filePath("own.ini");
  const Case cases[] = {
      {"nobody's file", QDir(mine).filePath("nobodys.ini"),
       [&] { Write(QDir(mine).filePath("nobodys.ini"), settings, 0644, kNobody); }, "belongs to another user, nobody"},
      {"root's file anyone may write", QDir(mine).filePath("open.ini"),
       [&] { Write(QDir(mine).filePath("open.ini"), settings, 0666); }, "may be written by other users (mode 0666)"},
      {"root's file another group may write", QDir(mine).filePath("group.ini"),
       [&] {
         Write(QDir(mine).filePath("group.ini"), settings, 0664);
         ASSERT_EQ(::chown(Enc(QDir(mine).filePath("group.ini")).constData(), uid_t(-1), nogroup->gr_gid), 0);
       },
       "may be written by other users (mode 0664)"},
      {"root's file in nobody's folder", QDir(nobodys).filePath("root.ini"),
       [&] { Write(QDir(nobodys).filePath("root.ini"), settings, 0600); },
       "lies in the folder " + nobodys + " of another user, nobody"},
      {"nobody's link to root's file", QDir(mine).filePath("link.ini"),
       [&] {
         Write(own, settings, 0600);
         ASSERT_TRUE(QFile::link(own, QDir(mine).filePath("link.ini")));
         ASSERT_EQ(::lchown(Enc(QDir(mine).filePath("link.ini")).constData(), kNobody, kNobody), 0);
       },
       "is reached through " + QDir(mine).filePath("link.ini") + ", a symbolic link of another user, nobody"},
      {"root's own file only root may write", own, [&] { Write(own, settings, 0600); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    const Outcome r = Host(QStringList{"--database", Demo(), "--headless"}, {"ZOVEK_CONFIG=" + c.path});
    ASSERT_TRUE(r.finished) << r.output.toStdString();
    EXPECT_EQ(r.exit, 1) << r.output.toStdString();
    if (c.says.isEmpty()) {
      // Read: its company decided the start, which the server does not have.
      EXPECT_TRUE(r.output.contains("99")) << r.output.toStdString();
      EXPECT_FALSE(r.output.contains("The settings file")) << r.output.toStdString();
    } else {
      EXPECT_TRUE(r.output.contains("The settings file '" + c.path + "' " + c.says + ": not read"))
          << r.output.toStdString();
    }
    EXPECT_FALSE(r.output.contains("Current company: 99")) << r.output.toStdString();
  }
}

// The plug-in runs as the user: one another user owns or may write, or one
// in a folder of theirs, is not loaded, saying why; the user's own link to
// the plug-in is followed. The copies find their libraries (LD_LIBRARY_PATH),
// so only the rule keeps them from running.
TEST_F(HostTrust, APluginAnotherUserControlsIsNotLoaded) {
  ASSERT_EQ(::chmod(Enc(scratch.path()).constData(), 0755), 0);
  const QString bin = QFileInfo(QStringLiteral(HOST_BINARY)).absolutePath();
  const QString real = bin + "/libRComissoesCompra.so";
  auto copy = [&](const QString& to, uid_t owner, mode_t mode) {
    EXPECT_TRUE(QFile::copy(real, to));
    EXPECT_EQ(::chown(Enc(to).constData(), owner, owner), 0);
    EXPECT_EQ(::chmod(Enc(to).constData(), mode), 0);
    return to;
  };
  const QString nobodys = scratch.filePath("p");
  ASSERT_EQ(::mkdir(Enc(nobodys).constData(), 0777), 0);
  ASSERT_EQ(::chown(Enc(nobodys).constData(), kNobody, kNobody), 0);
  ASSERT_EQ(::chmod(Enc(nobodys).constData(), 0777), 0);
  const QString mine = scratch.filePath("mine");
  ASSERT_EQ(::mkdir(Enc(mine).constData(), 0755), 0);
  const QString theirs = copy(nobodys + "/libRComissoesCompra.so", kNobody, 0777);
  const QString rootsInTheirs = copy(nobodys + "/roots.so", 0, 0755);
  const QString theirFile = copy(mine + "/theirs.so", kNobody, 0755);
  const QString open = copy(mine + "/open.so", 0, 0777);
  const QString group = copy(mine + "/group.so", 0, 0775);
  const QString toTheirs = mine + "/to-theirs.so";
  ASSERT_TRUE(QFile::link(theirFile, toTheirs));
  const QString toReal = mine + "/to-real.so";
  ASSERT_TRUE(QFile::link(real, toReal));
  const struct {
    QString plugin;
    QString says;  // empty: loaded
  } cases[] = {
      {theirs, "it lies in the folder " + nobodys + " of another user, nobody"},
      {rootsInTheirs, "it lies in the folder " + nobodys + " of another user, nobody"},
      {theirFile, "it belongs to another user, nobody"},
      {open, "it may be written by other users (mode 0777); make it its owner's alone: chmod go-w " + open},
      {group, "it may be written by other users (mode 0775); make it its owner's alone: chmod go-w " + group},
      {toTheirs, "it belongs to another user, nobody"},
      {toReal, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plugin.toStdString());
    const Outcome r = Host({"--headless", "--database", Demo(), "--plugin", c.plugin}, {"LD_LIBRARY_PATH=" + bin});
    ASSERT_TRUE(r.finished) << r.output.toStdString();
    if (c.says.isEmpty()) {
      EXPECT_EQ(r.exit, 0) << r.output.toStdString();
      EXPECT_TRUE(r.output.contains("\nLoaded " + c.plugin)) << r.output.toStdString();
    } else {
      EXPECT_EQ(r.exit, 1) << r.output.toStdString();
      EXPECT_TRUE(r.output.contains("The plug-in " + c.plugin + " is not loaded: " + c.says)) << r.output.toStdString();
      EXPECT_FALSE(r.output.contains("\nLoaded ")) << r.output.toStdString();
    }
  }
}

// The plug-in's folder is where the loader takes its libraries from ($ORIGIN,
// the plug-in's and theirs): one where another user may make a name, as a
// sticky folder of root's, is refused before anything is loaded, even with
// root's own copy and every library beside it. A folder of root's alone in
// a sticky one is the plug-in's own.
TEST_F(HostTrust, APluginInAFolderWhereOthersMayMakeNamesIsNotLoaded) {
  ASSERT_EQ(::chmod(Enc(scratch.path()).constData(), 0755), 0);
  const QString bin = QFileInfo(QStringLiteral(HOST_BINARY)).absolutePath();
  auto folder = [&](const QString& path, mode_t mode, gid_t group = 0) {
    EXPECT_EQ(::mkdir(Enc(path).constData(), 0700), 0);
    EXPECT_EQ(::chown(Enc(path).constData(), 0, group), 0);
    EXPECT_EQ(::chmod(Enc(path).constData(), mode), 0);
    return path;
  };
  auto workingSet = [&](const QString& to) {
    for (const QString& lib : QDir(bin).entryList({"lib*.so*"}, QDir::Files))
      EXPECT_TRUE(QFile::copy(QDir(bin).filePath(lib), QDir(to).filePath(lib))) << lib.toStdString();
    return to + "/libRComissoesCompra.so";
  };
  const QString sticky = folder(scratch.filePath("sticky"), 01777);
  const QString stickyGroup = folder(scratch.filePath("sticky-group"), 01770, kNobody);
  const QString own = folder(sticky + "/own", 0755);
  const struct {
    QString plugin;
    QString says;  // empty: loaded
  } cases[] = {
      {workingSet(sticky), "it lies in the folder " + sticky + ", where other users may make names (mode 1777)"},
      {workingSet(stickyGroup), "it lies in the folder " + stickyGroup + ", where other users may make names (mode 1770)"},
      {workingSet(own), {}},
  };
  // nobody may indeed make a name beside root's plug-in there.
  ASSERT_EQ(QProcess::execute("runuser", {"-u", "nobody", "--", "touch", sticky + "/libxlsxwriter.so.4"}), 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plugin.toStdString());
    const Outcome r = Host({"--headless", "--database", Demo(), "--plugin", c.plugin});
    ASSERT_TRUE(r.finished) << r.output.toStdString();
    if (c.says.isEmpty()) {
      EXPECT_EQ(r.exit, 0) << r.output.toStdString();
      EXPECT_TRUE(r.output.contains("\nLoaded " + c.plugin)) << r.output.toStdString();
    } else {
      EXPECT_EQ(r.exit, 1) << r.output.toStdString();
      EXPECT_TRUE(r.output.contains("The plug-in " + c.plugin + " is not loaded: " + c.says +
                                    ": the libraries it loads from its own folder could be theirs"))
          << r.output.toStdString();
      EXPECT_FALSE(r.output.contains("\nLoaded ")) << r.output.toStdString();
    }
  }
}

// In a folder of root's alone, the loader still takes by name whatever
// shared object lies beside the plug-in, or in the folders below it that it
// looks in first (tls, x86_64, glibc-hwcaps/...): each one there that
// another user may change (theirs, writable by others, or a link to theirs),
// and each such folder where another user may make names, refuses the
// plug-in before anything is loaded. A link to root's own library on a way
// of root's, or another user's file that is no library, is no reason.
TEST_F(HostTrust, APluginBesideALibraryAnotherUserMayChangeIsNotLoaded) {
  ASSERT_EQ(::chmod(Enc(scratch.path()).constData(), 0755), 0);
  const QString bin = QFileInfo(QStringLiteral(HOST_BINARY)).absolutePath();
  const QString nobodys = scratch.filePath("nobodys");
  ASSERT_EQ(::mkdir(Enc(nobodys).constData(), 0755), 0);
  ASSERT_EQ(::chown(Enc(nobodys).constData(), kNobody, kNobody), 0);
  const QString roots = scratch.filePath("roots");
  ASSERT_EQ(::mkdir(Enc(roots).constData(), 0755), 0);
  ASSERT_TRUE(QFile::copy(bin + "/libplatform_sheet.so", roots + "/libplatform_sheet.so"));
  const QString sticky = scratch.filePath("sticky");
  ASSERT_EQ(::mkdir(Enc(sticky).constData(), 0755), 0);
  ASSERT_EQ(::chmod(Enc(sticky).constData(), 01777), 0);
  ASSERT_TRUE(QFile::copy(bin + "/libplatform_sheet.so", nobodys + "/libxlsxwriter.so.4"));
  ASSERT_EQ(::chown(Enc(nobodys + "/libxlsxwriter.so.4").constData(), kNobody, kNobody), 0);
  const struct {
    const char* name;
    std::function<void(const QString&)> change;  // of the folder's working set
    QString says;                                // after "is not loaded: it would take " (%1 the folder); empty: loaded
  } cases[] = {
      {"theirs", [](const QString& d) { ASSERT_EQ(::chown(Enc(d + "/libplatform_sheet.so").constData(), kNobody, kNobody), 0); },
       "the library %1/libplatform_sheet.so from its folder, which belongs to another user, nobody"},
      {"writable by others", [](const QString& d) { ASSERT_EQ(::chmod(Enc(d + "/libplatform_soap.so").constData(), 0666), 0); },
       "the library %1/libplatform_soap.so from its folder, which may be written by other users (mode 0666)"},
      {"a link to theirs",
       [&](const QString& d) { ASSERT_TRUE(QFile::link(nobodys + "/libxlsxwriter.so.4", d + "/libxlsxwriter.so.4")); },
       "the library %1/libxlsxwriter.so.4 from its folder, which lies in the folder " + nobodys + " of another user, nobody"},
      // The loader looks in folders below the plug-in's before it.
      {"a folder of theirs below it",
       [](const QString& d) {
         ASSERT_EQ(::mkdir(Enc(d + "/tls").constData(), 0755), 0);
         ASSERT_EQ(::chown(Enc(d + "/tls").constData(), kNobody, kNobody), 0);
       },
       "libraries from the folder %1/tls, where other users may make names (owner nobody, mode 0755)"},
      {"their library in a folder of root's below it",
       [](const QString& d) {
         ASSERT_TRUE(QDir().mkpath(d + "/glibc-hwcaps/x86-64-v2"));
         Write(d + "/glibc-hwcaps/x86-64-v2/libplatform_sheet.so", "not a library", 0755, kNobody);
       },
       "the library %1/glibc-hwcaps/x86-64-v2/libplatform_sheet.so from its folder, which belongs to another user, nobody"},
      {"root's link below it to a sticky folder",
       [&](const QString& d) { ASSERT_TRUE(QFile::link(sticky, d + "/x86_64")); },
       "libraries from the folder %1/x86_64, where other users may make names (owner root, mode 1777)"},
      {"a link to root's own",
       [&](const QString& d) {
         ASSERT_TRUE(QFile::remove(d + "/libplatform_sheet.so"));
         ASSERT_TRUE(QFile::link(roots + "/libplatform_sheet.so", d + "/libplatform_sheet.so"));
       },
       {}},
      {"their file that is no library",
       [](const QString& d) { Write(d + "/notes.txt", "plain text", 0666, kNobody); }, {}},
      {"a folder of root's below it",
       [](const QString& d) {
         ASSERT_TRUE(QDir().mkpath(d + "/tls/x86_64"));
         ASSERT_TRUE(QFile::copy(d + "/libplatform_soap.so", d + "/tls/x86_64/libplatform_soap.so"));
       },
       {}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString folder = scratch.filePath(QString("own%1").arg(n++));
    ASSERT_EQ(::mkdir(Enc(folder).constData(), 0755), 0);
    for (const QString& lib : QDir(bin).entryList({"lib*.so*"}, QDir::Files))
      ASSERT_TRUE(QFile::copy(QDir(bin).filePath(lib), QDir(folder).filePath(lib))) << lib.toStdString();
    c.change(folder);
    const QString plugin = folder + "/libRComissoesCompra.so";
    const Outcome r = Host({"--headless", "--database", Demo(), "--plugin", plugin});
    ASSERT_TRUE(r.finished) << r.output.toStdString();
    if (c.says.isEmpty()) {
      EXPECT_EQ(r.exit, 0) << r.output.toStdString();
      EXPECT_TRUE(r.output.contains("\nLoaded " + plugin)) << r.output.toStdString();
    } else {
      EXPECT_EQ(r.exit, 1) << r.output.toStdString();
      EXPECT_TRUE(r.output.contains("The plug-in " + plugin + " is not loaded: it would take " + c.says.arg(folder)))
          << r.output.toStdString();
      EXPECT_FALSE(r.output.contains("\nLoaded ")) << r.output.toStdString();
    }
  }
}

// The report's path is walked from "/": a folder on the way that another
// user may rename names in, or their link anywhere on it, is refused before
// the report runs, and nothing is written where they could take it.
TEST_F(HostTrust, AFolderOrLinkOfAnotherUserOnTheWayIsRefused) {
  ASSERT_EQ(::chmod(Enc(scratch.path()).constData(), 0711), 0);
  auto folder = [&](const QString& path, uid_t owner, mode_t mode) {
    EXPECT_EQ(::mkdir(Enc(path).constData(), 0700), 0);
    EXPECT_EQ(::chown(Enc(path).constData(), owner, owner), 0);
    EXPECT_EQ(::chmod(Enc(path).constData(), mode), 0);
    return path;
  };
  const QString drop = folder(scratch.filePath("drop"), kNobody, 0755);
  const QString out = folder(drop + "/out", 0, 0700);
  const QString secret = folder(scratch.filePath("private"), 0, 0700);
  Write(secret + "/report.pdf", "root's own", 0600);
  const QString home = folder(scratch.filePath("home"), kNobody, 0755);
  ASSERT_EQ(QProcess::execute("runuser", {"-u", "nobody", "--", "ln", "-s", secret, home + "/l"}), 0);
  const struct {
    QString saida;
    QString says;
  } cases[] = {
      {out + "/report.pdf", "it lies in the folder " + drop + " of another user, nobody"},
      {home + "/l/report.pdf", home + "/l is a symbolic link to " + secret + " that another user made"},
      {home + "/l/new.pdf", home + "/l is a symbolic link to " + secret + " that another user made"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saida.toStdString());
    const Outcome r = Host(QStringList{"--database", Demo()} + Report(c.saida));
    ASSERT_TRUE(r.finished) << r.output.toStdString();
    EXPECT_EQ(r.exit, 1) << r.output.toStdString();
    EXPECT_TRUE(r.output.contains("Cannot write " + c.saida + ": " + c.says)) << r.output.toStdString();
    EXPECT_FALSE(r.output.contains("Saved the report")) << r.output.toStdString();
  }
  EXPECT_EQ(Content(secret + "/report.pdf"), "root's own");
  EXPECT_EQ(QDir(secret).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"report.pdf"});
  EXPECT_TRUE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty());
}

// Names on the path are taken as the kernel takes them, by the one walk:
// ".." from where a link led (never against the name before it), relative
// names from the working folder, "//" and "." as nothing, a trailing "/" or
// a final ".." as a folder; root's own link to a folder is followed.
TEST_F(HostTrust, ThePathIsTakenAsTheKernelTakesIt) {
  ASSERT_EQ(::chmod(Enc(scratch.path()).constData(), 0711), 0);
  const QString a = scratch.filePath("a");
  const QString b = a + "/b";
  ASSERT_EQ(::mkdir(Enc(a).constData(), 0700), 0);
  ASSERT_EQ(::mkdir(Enc(b).constData(), 0700), 0);
  const QString l = scratch.filePath("l");  // root's own link to a/b
  ASSERT_TRUE(QFile::link(b, l));
  const QString home = scratch.filePath("home");
  ASSERT_EQ(::mkdir(Enc(home).constData(), 0755), 0);
  ASSERT_EQ(::chown(Enc(home).constData(), kNobody, kNobody), 0);
  ASSERT_EQ(QProcess::execute("runuser", {"-u", "nobody", "--", "ln", "-s", b, home + "/nl"}), 0);
  Write(b + "/existing.pdf", "old", 0600);
  const struct {
    QString saida;
    QString cwd;
    QString lands;  // the file the report goes to; empty: refused
    QString says;   // the refusal
    QString notAt;  // where it must not go
  } cases[] = {
      {l + "/../after-link.pdf", {}, a + "/after-link.pdf", {}, scratch.filePath("after-link.pdf")},
      {l + "/../b/../../a/twice.pdf", {}, a + "/twice.pdf", {}, QDir::cleanPath(l + "/../b/../../a/twice.pdf")},
      {l + "/linked.pdf", {}, b + "/linked.pdf", {}, {}},
      {"rel.pdf", b, b + "/rel.pdf", {}, {}},
      {"../up.pdf", b, a + "/up.pdf", {}, {}},
      {"../l/../via-cwd.pdf", a, a + "/via-cwd.pdf", {}, scratch.filePath("via-cwd.pdf")},
      {scratch.path() + "//a/./b//./dots.pdf", {}, b + "/dots.pdf", {}, {}},
      {b + "/slash.pdf/", {}, {}, "the folder " + b + "/slash.pdf does not exist", b + "/slash.pdf"},
      {b + "/existing.pdf/", {}, {}, b + "/existing.pdf is not a folder", {}},
      {b + "/..", {}, {}, "it is a folder", {}},
      {l + "/", {}, {}, "it is a folder", {}},
      {home + "/nl/../theirs.pdf", {}, {}, home + "/nl is a symbolic link to " + b + " that another user made",
       home + "/theirs.pdf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saida.toStdString());
    const Outcome r = Host(QStringList{"--database", Demo()} + Report(c.saida), {}, {}, c.cwd);
    ASSERT_TRUE(r.finished) << r.output.toStdString();
    const QString shown = c.saida.startsWith('/') ? c.saida : c.cwd + "/" + c.saida;
    if (c.lands.isEmpty()) {
      EXPECT_EQ(r.exit, 1) << r.output.toStdString();
      EXPECT_TRUE(r.output.contains("Cannot write " + shown + ": " + c.says)) << r.output.toStdString();
      EXPECT_FALSE(r.output.contains("Saved the report")) << r.output.toStdString();
    } else {
      EXPECT_EQ(r.exit, 0) << r.output.toStdString();
      EXPECT_TRUE(Content(c.lands).startsWith("%PDF-")) << c.lands.toStdString();
      EXPECT_TRUE(r.output.contains("Saved the report as " + shown)) << r.output.toStdString();
      if (r.output.contains("(the file ")) {
        EXPECT_TRUE(r.output.contains("(the file " + c.lands + ")")) << r.output.toStdString();
      }
    }
    if (!c.notAt.isEmpty()) {
      EXPECT_FALSE(QFileInfo::exists(c.notAt)) << c.notAt.toStdString();
    }
  }
  EXPECT_EQ(Content(b + "/existing.pdf"), "old");
  for (const QString& f : {a, b, home})
    for (const QString& name : QDir(f).entryList(QDir::Hidden | QDir::System | QDir::Files))
      EXPECT_FALSE(name.startsWith('.')) << (f + "/" + name).toStdString();  // no temporary file left
}

// A file with other hard links in a folder where another user may make
// names (a sticky one, as /tmp) may be their name for a file of ours: a
// report is never written through it, nor are settings or a plug-in read
// from it; a FIFO there is never waited on. With fs.protected_hardlinks=0
// nobody makes such a link to any of root's files; where the kernel keeps
// it from that, root makes the same link in its place.
TEST_F(HostTrust, AHardLinkInAFolderOthersMayWriteIsNeverWrittenThroughNorRead) {
  ASSERT_EQ(::chmod(Enc(scratch.path()).constData(), 0711), 0);
  const QString shared = scratch.filePath("tmp");
  ASSERT_EQ(::mkdir(Enc(shared).constData(), 0777), 0);
  ASSERT_EQ(::chmod(Enc(shared).constData(), 01777), 0);
  const QString mine = scratch.filePath("private");
  ASSERT_EQ(::mkdir(Enc(mine).constData(), 0700), 0);
  QFile protect("/proc/sys/fs/protected_hardlinks");
  const bool nobodyMay = protect.open(QIODevice::ReadOnly) && protect.readAll().trimmed() == "0";
  auto hardLink = [&](const QString& from, const QString& to) {
    if (nobodyMay) {
      ASSERT_EQ(QProcess::execute("runuser", {"-u", "nobody", "--", "ln", from, to}), 0);
    } else {
      ASSERT_EQ(::link(Enc(from).constData(), Enc(to).constData()), 0);
    }
  };
  ASSERT_EQ(::chmod(Enc(mine).constData(), nobodyMay ? 0711 : 0700), 0);
  const QString victim = mine + "/victim";
  Write(victim, "root's own", 0600);
  hardLink(victim, shared + "/report.pdf");
  const QString settings = mine + "/other.ini";
  Write(settings, "[zovek]\nDEFAULT COMPANY=99\n", 0600);
  hardLink(settings, shared + "/zovek.ini");
  const QString fifo = mine + "/fifo";
  ASSERT_EQ(::mkfifo(Enc(fifo).constData(), 0600), 0);
  hardLink(fifo, shared + "/fifo.ini");
  const QString bin = QFileInfo(QStringLiteral(HOST_BINARY)).absolutePath();
  const QString plugin = mine + "/libRComissoesCompra.so";
  ASSERT_TRUE(QFile::copy(bin + "/libRComissoesCompra.so", plugin));
  ASSERT_EQ(::chmod(Enc(plugin).constData(), 0755), 0);
  hardLink(plugin, shared + "/lib.so");
  const QString linked = "has other hard links, in the folder " + shared + " where other users may make names";

  const Outcome out = Host(QStringList{"--database", Demo()} + Report(shared + "/report.pdf"));
  ASSERT_TRUE(out.finished) << out.output.toStdString();
  EXPECT_EQ(out.exit, 1) << out.output.toStdString();
  EXPECT_TRUE(out.output.contains("Cannot write " + shared + "/report.pdf: it " + linked)) << out.output.toStdString();
  EXPECT_EQ(Content(victim), "root's own");

  const struct {
    QString config;
    QString says;
  } reads[] = {
      {shared + "/zovek.ini", "The settings file '" + shared + "/zovek.ini' " + linked + ": not read"},
      {shared + "/fifo.ini", "The settings file '" + shared + "/fifo.ini' " + linked + ": not read"},
  };
  for (const auto& c : reads) {
    SCOPED_TRACE(c.config.toStdString());
    const Outcome r = Host(QStringList{"--database", Demo(), "--headless"}, {"ZOVEK_CONFIG=" + c.config});
    ASSERT_TRUE(r.finished) << r.output.toStdString();
    EXPECT_EQ(r.exit, 1) << r.output.toStdString();
    EXPECT_TRUE(r.output.contains(c.says)) << r.output.toStdString();
    EXPECT_FALSE(r.output.contains("99")) << r.output.toStdString();
  }
  const Outcome load = Host({"--headless", "--database", Demo(), "--plugin", shared + "/lib.so"}, {"LD_LIBRARY_PATH=" + bin});
  ASSERT_TRUE(load.finished) << load.output.toStdString();
  EXPECT_EQ(load.exit, 1) << load.output.toStdString();
  EXPECT_TRUE(load.output.contains("The plug-in " + shared + "/lib.so is not loaded: it " + linked))
      << load.output.toStdString();
  EXPECT_FALSE(load.output.contains("\nLoaded ")) << load.output.toStdString();
}

// Each road a path comes in by (the settings file, the plug-in, the server
// folder) takes it as the kernel does, through the one walk: ".." from
// where the user's or root's link led, relative names from the working
// folder, "//" and "." as nothing; ".." after a link in another user's
// folder never gets past that folder.
TEST_F(HostTrust, EveryRoadTakesThePathAsTheKernelDoes) {
  ASSERT_EQ(::chmod(Enc(scratch.path()).constData(), 0711), 0);
  const QString a = scratch.filePath("a");
  const QString b = a + "/b";
  ASSERT_EQ(::mkdir(Enc(a).constData(), 0700), 0);
  ASSERT_EQ(::mkdir(Enc(b).constData(), 0700), 0);
  const QString l = scratch.filePath("l");
  ASSERT_TRUE(QFile::link(b, l));
  const QString home = scratch.filePath("home");
  ASSERT_EQ(::mkdir(Enc(home).constData(), 0755), 0);
  ASSERT_EQ(::chown(Enc(home).constData(), kNobody, kNobody), 0);
  ASSERT_EQ(QProcess::execute("runuser", {"-u", "nobody", "--", "ln", "-s", b, home + "/nl"}), 0);
  Write(a + "/zovek.ini", "[zovek]\nDEFAULT COMPANY=99\n", 0600);
  const QString bin = QFileInfo(QStringLiteral(HOST_BINARY)).absolutePath();
  ASSERT_TRUE(QFile::copy(bin + "/libRComissoesCompra.so", a + "/lib.so"));
  ASSERT_EQ(::chmod(Enc(a + "/lib.so").constData(), 0755), 0);
  const QString server = CopyOfDemo("a/server");
  enum Road { Settings, Plugin, Server };
  const struct {
    Road road;
    QString path;
    QString cwd;
    QString says;  // empty: taken
  } cases[] = {
      {Settings, l + "/../zovek.ini", {}, {}},
      {Settings, "../zovek.ini", b, {}},
      {Settings, scratch.path() + "//a/./zovek.ini", {}, {}},
      {Settings, "../l/../zovek.ini", a, {}},
      {Settings, home + "/nl/../zovek.ini",
       {}, "The settings file '" + home + "/nl/../zovek.ini' lies in the folder " + home + " of another user, nobody"},
      {Plugin, l + "/../lib.so", {}, {}},
      {Plugin, "b/../lib.so", a, {}},
      {Plugin, home + "/nl/../lib.so", {},
       "The plug-in " + home + "/nl/../lib.so is not loaded: it lies in the folder " + home + " of another user, nobody"},
      {Server, l + "/../server", {}, {}},
      {Server, "../server/", b, {}},
      {Server, scratch.path() + "//a/./server/.", {}, {}},
      {Server, home + "/nl/../server", {},
       "The server folder " + home + "/nl/../server lies in " + home +
           ", a folder another user may write (owner nobody (uid 65534), mode 0755): not opened"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    QStringList args{"--headless", "--database", Demo()};
    QStringList env{"LD_LIBRARY_PATH=" + bin};
    if (c.road == Settings) env << "ZOVEK_CONFIG=" + c.path;
    if (c.road == Plugin) args << "--plugin" << c.path;
    if (c.road == Server) args[2] = c.path;
    const Outcome r = Host(args, env, {}, c.cwd);
    ASSERT_TRUE(r.finished) << r.output.toStdString();
    if (!c.says.isEmpty()) {
      EXPECT_EQ(r.exit, 1) << r.output.toStdString();
      EXPECT_TRUE(r.output.contains(c.says)) << r.output.toStdString();
      EXPECT_FALSE(r.output.contains("\nLoaded ")) << r.output.toStdString();
    } else if (c.road == Settings) {
      EXPECT_EQ(r.exit, 1) << r.output.toStdString();  // its company, which the server does not have
      EXPECT_TRUE(r.output.contains("The DEFAULT COMPANY setting '99'")) << r.output.toStdString();
    } else {
      EXPECT_EQ(r.exit, 0) << r.output.toStdString();
      EXPECT_TRUE(r.output.contains("\nLoaded ")) << r.output.toStdString();
      if (c.road == Server) {
        EXPECT_TRUE(r.output.contains("Connected to ")) << r.output.toStdString();
      }
    }
  }
}

// On a file system without unnamed files the report's temporary file is
// named from the start: another user who keeps reading every such name in
// the folder never opens one over root's 0600 report, and each run's report
// is whole in place, 0600 still.
TEST_F(HostTrust, ANamedTemporaryFileIsNeverOpenToAnotherUser) {
  ASSERT_EQ(::chmod(Enc(scratch.path()).constData(), 0755), 0);
  NoTmpfileFs fuse(scratch.filePath("fuse"));
  if (!fuse.Mounted()) GTEST_SKIP() << NoTmpfileFs::Why();
  const QString folder = fuse.Path() + "/out";
  ASSERT_EQ(::mkdir(Enc(folder).constData(), 0755), 0);
  const QString seen = scratch.filePath("seen");
  ASSERT_EQ(::mkdir(Enc(seen).constData(), 0777), 0);
  ASSERT_EQ(::chmod(Enc(seen).constData(), 0777), 0);
  QProcess reader;
  reader.setChildProcessModifier(BecomeNobody);
  reader.start("/bin/sh", {"-c", QStringLiteral("while :; do for f in '%1'/.r.pdf.??????; do "
                                                "[ -e \"$f\" ] && : > '%2/named' && cat \"$f\" > /dev/null 2>&1 && "
                                                ": > '%2/read'; done; done")
                                     .arg(folder, seen)});
  ASSERT_TRUE(reader.waitForStarted());
  Write(folder + "/r.pdf", "root's old report", 0600);
  for (int run = 0; run < 4; ++run) {
    SCOPED_TRACE(run);
    const Outcome r = Host(QStringList{"--database", Demo()} + Report(folder + "/r.pdf"));
    ASSERT_TRUE(r.finished) << r.output.toStdString();
    EXPECT_EQ(r.exit, 0) << r.output.toStdString();
    EXPECT_TRUE(Content(folder + "/r.pdf").startsWith("%PDF-"));
  }
  reader.kill();
  reader.waitForFinished();
  EXPECT_FALSE(QFileInfo::exists(seen + "/read"));
  struct stat st {};
  ASSERT_EQ(::stat(Enc(folder + "/r.pdf").constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  if (!QFileInfo::exists(seen + "/named")) std::fprintf(stderr, "nobody never saw a temporary name\n");
  EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"r.pdf"});
}

// What a run cannot do as asked is said as what it is: a user the server
// does not know, an empty server folder name, a name whose bytes are no
// UTF-8 (written under another name otherwise).
TEST_F(HostTrust, WrongNamesAreSaidAsWhatTheyAre) {
  const QString demoDir = scratch.filePath("demo-made");
  const Outcome unknown = Host(QStringList{"--database", Demo()} + Report(scratch.filePath("u.pdf")),
                               {"ZOVEK_USER_NAME=NINGUEM"});
  ASSERT_TRUE(unknown.finished);
  EXPECT_EQ(unknown.exit, 1) << unknown.output.toStdString();
  EXPECT_TRUE(unknown.output.contains("The user NINGUEM (the USER NAME setting) is unknown to the server in " + Demo()))
      << unknown.output.toStdString();
  EXPECT_FALSE(unknown.output.contains("production lines")) << unknown.output.toStdString();
  EXPECT_FALSE(QFileInfo::exists(scratch.filePath("u.pdf")));

  for (const char* option : {"--database", "--plugin"}) {
    const Outcome empty = Host({"--headless", option, ""}, {"ZOVEK_DEMO_DIR=" + demoDir});
    ASSERT_TRUE(empty.finished);
    EXPECT_EQ(empty.exit, 2) << empty.output.toStdString();
    EXPECT_TRUE(empty.output.contains(QLatin1String(option) + " needs a")) << empty.output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(demoDir));
  }

  // The bytes go to the host as they are, through a shell.
  const QString bytes = scratch.filePath("bytes");
  ASSERT_EQ(::mkdir(Enc(bytes).constData(), 0700), 0);
  QProcess sh;
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert("QT_QPA_PLATFORM", "offscreen");
  e.insert("ZOVEK_CONFIG", "/nonexistent/zovek.ini");
  e.insert("BYTES", bytes);
  sh.setProcessEnvironment(e);
  sh.setProcessChannelMode(QProcess::MergedChannels);
  QStringList args = QStringList{"--database", Demo()} + Report("X");
  args.removeLast();
  sh.start("/bin/sh", QStringList{"-c", "exec \"$0\" \"$@\" \"$(printf '%s/\\377\\376.pdf' \"$BYTES\")\"",
                                  QStringLiteral(HOST_BINARY)} + args);
  ASSERT_TRUE(sh.waitForStarted());
  ASSERT_TRUE(sh.waitForFinished(120000));
  const QString said = QString::fromLocal8Bit(sh.readAll());
  EXPECT_EQ(sh.exitCode(), 2) << said.toStdString();
  EXPECT_TRUE(said.contains("is not UTF-8 text")) << said.toStdString();
  EXPECT_TRUE(QDir(bytes).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty());
}

}  // namespace host_trust
