// The real host and plug-in, headless, where nobody can answer a window and
// another local user shares the machine (played by nobody through runuser):
// a window that would wait is said once and ends the run; a folder, a file
// or a name that user could plant or swap gets nothing and is named.

#include "server/Server.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <functional>
#include <set>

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

class HostTrust : public ::testing::Test {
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

  // Runs zovek-host; whenever its output grows, onOutput sees all of it. A
  // run that has not ended after two minutes hangs.
  static Outcome Host(const QStringList& args, const QStringList& env = {},
                      const std::function<void(const QString&)>& onOutput = {}) {
    QProcess p;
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
      r.finished = p.waitForFinished(50);
      const QByteArray more = p.readAll();
      if (!more.isEmpty()) {
        r.output += QString::fromLocal8Bit(more);
        if (onOutput) onOutput(r.output);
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

  static QTemporaryDir* dir_;
  QTemporaryDir scratch;
};

QTemporaryDir* HostTrust::dir_ = nullptr;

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
    // Once the host has its schema files open, as a plant's other programs do.
    const Outcome r = Host(QStringList{"--database", db} + Report(pdf), {}, [&](const QString& out) {
      if (!c.sql && out.contains("DBSync: the plug-in took over the connection")) lock.Take(file);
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

}  // namespace host_trust
