// Several processes on one server folder, as hosts on a plant's share: a
// block whose end cannot commit keeps nothing and leaves no lock behind, a
// write that says OK is on disk, and hosts started together all connect.

#include "tests/server/ServerFixture.h"

#include "server/Server.h"

#include "db/Db.h"
#include "db/Driver.h"
#include "db/Embedded.h"
#include "tests/support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

const char* const kGrava = "BEGIN ZOVEK_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia; END;";

// A process holding a lock on one schema file until it is stopped.
class Holder {
 public:
  // For ms milliseconds when given, else until stopped.
  Holder(const QString& file, const char* how, int ms = 0) {
    QStringList args{"hold", file, how};
    if (ms > 0) args << QString::number(ms);
    p_.start(SERVER_PEER, args);
    ready_ = p_.waitForStarted() && p_.waitForReadyRead(30000) && p_.readLine().trimmed() == "ready";
  }
  ~Holder() { Stop(); }
  bool Ready() const { return ready_; }
  void Wait() { p_.waitForFinished(60000); }
  void Stop() {
    if (p_.state() == QProcess::NotRunning) return;
    p_.kill();  // its locks go with it
    p_.waitForFinished();
  }

 private:
  QProcess p_;
  bool ready_ = false;
};

// Another host connecting to the folder and writing its session row.
struct PeerHost {
  explicit PeerHost(const QString& folder) { p.start(SERVER_PEER, {"host", folder}); }
  // The error it gave, or "" when it connected and wrote.
  QString Outcome() {
    p.waitForFinished(60000);
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) return {};
    return QString::fromLocal8Bit(p.readAllStandardError()).trimmed() + QStringLiteral(" (exit %1)").arg(p.exitCode());
  }
  QProcess p;
};

class SharedFolder : public DatabaseTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch.isValid());
    Make(scratch.filePath("server"));
  }

  void Make(const QString& at) {
    folder = at;
    server::CreateServer(folder);
    auto c = server::Connect(folder);
    // The failed postings the error dialog records, with room in them so that
    // recording them grows the file.
    QString fill = "INSERT INTO zovek_fis.contabilizacao_pendente "
                   "(codigo_empresa, data, chave, especie, documento, descricao_erro) VALUES ";
    for (int i = 0; i < 5; ++i)
      fill += QStringLiteral("%1(1, '2026-08-15 00:00:00', %2, 'NF', 'D%2', '%3')")
                  .arg(i ? ", " : "")
                  .arg(i + 1)
                  .arg(QString(3000, QChar('a' + i)));
    db::embedded::RunScript(c.get(), fill);
  }

  // A host's database on the folder.
  std::unique_ptr<db::Database> Host(const QString& name) {
    auto d = std::make_unique<db::Database>();
    d->SetDatabaseName(name);
    d->SetDriverName("ORACLE");
    d->SetLoginPrompt(false);
    d->Params() = QStringList{"SERVER NAME=" + folder, "USER NAME=ZOVEK"};
    d->Open();
    return d;
  }
  static void Exec(const QString& database, const QString& sql) {
    db::Query q;
    q.SetDatabaseName(database);
    q.SetSQLText(sql);
    q.ExecSQL();
  }
  static qint64 Count(const QString& database, const QString& sql) {
    db::Query q;
    q.SetDatabaseName(database);
    q.SetSQLText(sql);
    q.Open();
    return q.Fields(0).AsInteger();
  }
  // What a fresh process-like connection finds on disk.
  qint64 OnDisk(const QString& sql) { return OnDiskAt(folder, sql); }
  static qint64 OnDiskAt(const QString& at, const QString& sql) {
    auto c = server::Connect(at);
    auto cursor = c->Execute(sql, {});
    return cursor && cursor->Next() ? cursor->Value(0).toLongLong() : -1;
  }
  // A copy as the user makes one, modes and times kept.
  static bool CopyFolder(const QString& from, const QString& to) {
    return QProcess::execute("cp", {"-a", from, to}) == 0;
  }
  // What is in the folder besides its schema files and server.db, and which
  // of its files others may read.
  static QStringList Leftovers(const QString& at) {
    QStringList out;
    for (const QFileInfo& f : QDir(at).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
      const bool known = f.fileName() == "server.db" ||
                         (f.suffix() == "db" && server::Schemas().contains(f.completeBaseName().toUpper()));
      if (!known) out << f.fileName();
      if (f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                             QFileDevice::WriteOther))
        out << f.fileName() + " readable by others";
    }
    return out;
  }
  QString File(const char* schema) const { return QDir(folder).filePath(QString(schema) + ".db"); }

  // A peer's write (server_peer block, transaction, one-file) on the folder
  // under sync_trace with env's settings: "killed", or what it said on
  // standard error.
  QString Traced(const char* how, const QStringList& env) const {
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("LD_PRELOAD", SYNC_TRACE);
    e.insert("ASAN_OPTIONS", e.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    e.insert("SYNC_TRACE_DIR", QFileInfo(folder).canonicalFilePath());
    for (const QString& kv : env) e.insert(kv.section('=', 0, 0), kv.section('=', 1));
    p.setProcessEnvironment(e);
    p.start(SERVER_PEER, {how, folder});
    p.waitForFinished(60000);
    return p.exitStatus() == QProcess::CrashExit ? QString("killed")
                                                 : QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
  }

  // After a block failed at its end: the connection is back in autocommit,
  // holding no lock: its writes say OK and are on disk, another host opens
  // the folder, and nothing of the block is anywhere.
  void ExpectAutocommitWithoutLocks(const QString& b) {
    EXPECT_EQ(Count(b, "select count(*) from zovek_fis.inconsistencia_contabilizacao"), 0);
    EXPECT_EQ(ErrorOf([&] { Exec(b, "INSERT INTO zovek.usuario (usuario, nome) VALUES ('B', 'after')"); }),
              "<no error>");
    EXPECT_EQ(ErrorOf([&] { Exec(b, "UPDATE zovek_fis.contabilizacao_pendente SET especie = 'NFE'"); }),
              "<no error>");
    PeerHost third(folder);
    EXPECT_EQ(third.Outcome(), "");
    // Seen from other connections while b is still open: on disk.
    EXPECT_EQ(OnDisk("select count(*) from zovek_fis.contabilizacao_pendente where especie = 'NFE'"), 5);
    EXPECT_EQ(OnDisk("select count(*) from zovek.usuario where nome = 'after'"), 1);
    EXPECT_EQ(OnDisk("select count(*) from zovek_fis.inconsistencia_contabilizacao"), 0);
  }

  QTemporaryDir scratch;
  QString folder;
};

TEST_F(SharedFolder, ABlockWhoseEndMeetsAnotherProcessesReadKeepsNothingAndNoLock) {
  auto b = Host("host_b");
  Holder reader(File("zovek_fis"), "read");
  ASSERT_TRUE(reader.Ready());
  const QString e = ErrorOf([&] { Exec("host_b", kGrava); });
  EXPECT_TRUE(e.contains("database is locked")) << e.toStdString();
  EXPECT_TRUE(e.contains("nothing of the block was kept")) << e.toStdString();
  reader.Stop();
  ExpectAutocommitWithoutLocks("host_b");
}

TEST_F(SharedFolder, ABlockWhoseEndMeetsAFullDiskKeepsNothingAndNoLock) {
  // The folder on a small disk of its own, filled up but for room for the
  // block's journal: its steps run, its end cannot grow the file.
  const QString disk = scratch.filePath("disk");
  const SmallDisk small(disk, SmallDisk::Fallback::ForAChild, 4 << 20);
  if (!small.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
  Make(QDir(disk).filePath("server"));
  auto b = Host("host_disk");
  const QString filler = QDir(disk).filePath("filler");
  {
    QFile f(filler);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    while (f.write(block) == block.size() && f.flush()) {
    }
    f.close();
    ASSERT_TRUE(f.resize(f.size() - 8 * 4096));
  }
  const QString e = ErrorOf([&] { Exec("host_disk", kGrava); });
  EXPECT_TRUE(e.contains("database or disk is full")) << e.toStdString();
  EXPECT_TRUE(e.contains("end of the block, nothing of the block was kept")) << e.toStdString();
  ASSERT_TRUE(QFile::remove(filler));  // room again
  ExpectAutocommitWithoutLocks("host_disk");
}

// The other ends of a transaction: a COMMIT another process's read holds
// up, and the end of a statement that commits by itself.
TEST_F(SharedFolder, ACommitThatFailsRollsBackAndLeavesNoLock) {
  auto b = Host("host_c");
  Exec("host_c", "BEGIN TRANSACTION");
  Exec("host_c", "INSERT INTO zovek_fis.inconsistencia_contabilizacao (codigo_empresa, descricao_erro) VALUES (1, 'x')");
  {
    Holder reader(File("zovek_fis"), "read");
    ASSERT_TRUE(reader.Ready());
    const QString e = ErrorOf([&] { Exec("host_c", "COMMIT"); });
    EXPECT_TRUE(e.contains("database is locked")) << e.toStdString();
    EXPECT_TRUE(e.contains("the transaction was rolled back, nothing of it was kept")) << e.toStdString();
    const QString alone =
        ErrorOf([&] { Exec("host_c", "UPDATE zovek_fis.contabilizacao_pendente SET especie = 'X'"); });
    EXPECT_TRUE(alone.contains("database is locked")) << alone.toStdString();
  }
  EXPECT_EQ(OnDisk("select count(*) from zovek_fis.contabilizacao_pendente where especie = 'X'"), 0);
  ExpectAutocommitWithoutLocks("host_c");
}

TEST_F(SharedFolder, AHostStartedWhileAnotherHoldsALockWaitsForIt) {
  QProcess holder;
  // A lock held a moment, as another host's commit holds one.
  holder.start("/bin/sh", {"-c", QStringLiteral("'%1' hold '%2' exclusive & p=$!; sleep 2; kill $p")
                                     .arg(SERVER_PEER, File("zovek"))});
  ASSERT_TRUE(holder.waitForStarted());
  // The holder says ready once it has the lock.
  ASSERT_TRUE(holder.waitForReadyRead(30000));
  PeerHost host(folder);
  EXPECT_EQ(host.Outcome(), "");
  holder.waitForFinished();
}

TEST_F(SharedFolder, HostsStartedTogetherAllConnect) {
  for (int round = 0; round < 3; ++round) {
    std::vector<std::unique_ptr<PeerHost>> hosts;
    for (int i = 0; i < 8; ++i) hosts.push_back(std::make_unique<PeerHost>(folder));
    for (auto& h : hosts) EXPECT_EQ(h->Outcome(), "") << "round " << round;
  }
  EXPECT_EQ(OnDisk("select count(*) from zovek.usuario where nome = 'peer'"), 24);
}

// A write over two schema files (a block's, a transaction's) or one (a
// transaction's) killed at any point of its commit: each call there that a
// crash could stop at (a sync, a removal, a rename), before it and after it.
// A new connection finds both files' rows or neither, wherever the folder is
// opened: in place, a copy opened after the original was, or the folder
// moved away from where it was written. Opening leaves nothing of the
// killed commit behind, and nothing others may read.
TEST_F(SharedFolder, AWriteOverTwoSchemaFilesKilledInItsCommitIsWholeOrNothing) {
  auto run = [&](const char* how, const QStringList& env) { return Traced(how, env); };
  for (const char* how : {"block", "transaction", "one-file"}) {
    SCOPED_TRACE(how);
    const QString log = scratch.filePath(QString("%1.log").arg(how));
    Make(scratch.filePath(QString("%1-traced").arg(how)));
    ASSERT_EQ(run(how, {"SYNC_TRACE_LOG=" + log}), "");
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    int calls = 0;
    bool folderSynced = false;  // since the last journal went: what commits is on disk
    const QString synced = "fsync " + QFileInfo(folder).canonicalFilePath();
    for (const QByteArray& line : f.readAll().split('\n')) {
      if (line.isEmpty() || line.startsWith("write ")) continue;
      ++calls;
      if (line.startsWith("unlink ") && line.endsWith("-journal")) folderSynced = false;
      else if (QString::fromLocal8Bit(line) == synced) folderSynced = true;
    }
    ASSERT_GT(calls, 2);
    EXPECT_TRUE(folderSynced) << "the folder was not synced after the journals went";
    for (int k = 1; k <= calls; ++k) {
      for (const bool after : {false, true}) {
        SCOPED_TRACE(QString("killed %1 call %2").arg(after ? "after" : "before").arg(k).toStdString());
        Make(scratch.filePath(QString("%1-%2-%3").arg(how).arg(k).arg(after)));
        QStringList env{"SYNC_TRACE_KILL=" + QString::number(k)};
        if (after) env << "SYNC_TRACE_AFTER=1";
        ASSERT_EQ(run(how, env), "killed");
        for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
          EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0)
              << f.fileName().toStdString() << " readable by others";
        const QString copy = folder + "-copy", moved = folder + "-moved";
        ASSERT_TRUE(CopyFolder(folder, copy));
        ASSERT_TRUE(CopyFolder(folder, moved));
        const bool oneFile = std::strcmp(how, "one-file") == 0;
        auto whole = [&](const QString& at) {
          const qint64 posted = OnDiskAt(at, "select count(*) from zovek_fis.inconsistencia_contabilizacao");
          const qint64 zovek = OnDiskAt(at, "select count(*) from zovek.usuario where nome = 'blk'");
          EXPECT_TRUE((posted == 0 && zovek == 0) || (posted == 5 && zovek == (oneFile ? 0 : 1)))
              << at.toStdString() << ": " << posted << " postings and " << zovek << " rows of zovek kept";
          EXPECT_EQ(Leftovers(at), QStringList()) << at.toStdString();
        };
        whole(folder);
        whole(copy);
        ASSERT_TRUE(QDir(folder).removeRecursively());
        whole(moved);
      }
    }
  }
}

// Two hosts on the same rows: a write inside a transaction waits for the
// other's as any write does; a transaction that could not begin says so, and
// a statement failing inside one says the transaction is still open.
TEST_F(SharedFolder, AWriteInsideATransactionWaitsForAnotherHostsWrite) {
  auto a = Host("host_t");
  {
    Holder writer(File("zovek_fis"), "write", 1000);  // another host's write, a second long
    ASSERT_TRUE(writer.Ready());
    EXPECT_EQ(ErrorOf([&] {
                Exec("host_t", "BEGIN TRANSACTION");
                Count("host_t", "select count(*) from zovek_fis.contabilizacao_pendente");
                Exec("host_t", "UPDATE zovek_fis.contabilizacao_pendente SET especie = 'NFE'");
                Exec("host_t", "COMMIT");
              }),
              "<no error>");
    writer.Wait();
  }
  EXPECT_EQ(OnDisk("select count(*) from zovek_fis.contabilizacao_pendente where especie = 'NFE'"), 5);
  {
    Holder writer(File("zovek_fis"), "write", 8000);  // longer than any wait
    ASSERT_TRUE(writer.Ready());
    const QString e = ErrorOf([&] { Exec("host_t", "BEGIN TRANSACTION"); });
    EXPECT_TRUE(e.contains("database is locked (no transaction was begun)")) << e.toStdString();
  }
  Exec("host_t", "BEGIN TRANSACTION");
  Exec("host_t", "UPDATE zovek_fis.contabilizacao_pendente SET especie = 'NF2'");
  const QString e = ErrorOf([&] {
    Exec("host_t", "INSERT INTO zovek_fis.contabilizacao_pendente (id_pendente, codigo_empresa) VALUES (1, 1)");
  });
  EXPECT_TRUE(e.contains("ORA-00001: unique constraint")) << e.toStdString();
  EXPECT_TRUE(e.contains("the statement was undone; the transaction is still open")) << e.toStdString();
  Exec("host_t", "COMMIT");
  EXPECT_EQ(OnDisk("select count(*) from zovek_fis.contabilizacao_pendente where especie = 'NF2'"), 5);
}

// A long write keeps its pages to itself until its commit: readers of the
// file it writes go on meanwhile, and see its rows once it has committed.
TEST_F(SharedFolder, ReadersGoOnDuringALongWriteUntilItsCommit) {
  auto r = Host("host_r");
  QProcess writer;
  writer.start(SERVER_PEER, {"long-write", folder, "6000"});  // longer than any wait for a lock
  ASSERT_TRUE(writer.waitForStarted());
  ASSERT_TRUE(writer.waitForReadyRead(60000));
  ASSERT_EQ(writer.readLine().trimmed(), "ready");
  for (int i = 0; i < 3; ++i) {
    qint64 n = -1;
    EXPECT_EQ(ErrorOf([&] { n = Count("host_r", "select count(*) from zovek_fis.contabilizacao_pendente"); }),
              "<no error>");
    EXPECT_EQ(n, 5);
  }
  ASSERT_TRUE(writer.waitForFinished(60000));
  EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
  EXPECT_EQ(Count("host_r", "select count(*) from zovek_fis.contabilizacao_pendente"), 3005);
}

// Another host's open transaction holds every schema file against writes:
// the session table, each connection's own, is written and read beside it
// (blocks and transactions too); a write to a schema file still waits.
TEST_F(SharedFolder, TheSessionTableNeverWaitsOnAnotherHostsTransaction) {
  auto r = Host("host_s");
  QProcess other;
  other.start(SERVER_PEER, {"open-transaction", folder});
  ASSERT_TRUE(other.waitForStarted());
  ASSERT_TRUE(other.waitForReadyRead(60000));
  ASSERT_EQ(other.readLine().trimmed(), "ready");
  for (const char* sql : {
           "insert into zovek.zovek_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '3', 1)",
           "update zovek.zovek_session set c_value = '2' where name = '*BDE*LANGUAGE'",
           "BEGIN insert into zovek.zovek_session (name, c_value) values ('*BDE*USER NAME', 'x'); "
           "ZOVEK.PKG_ZOVEK.SET_EMPRESA(1); END;",
           "delete zovek.zovek_session where name = '*BDE*USER NAME'",
       }) {
    SCOPED_TRACE(sql);
    EXPECT_EQ(ErrorOf([&] { Exec("host_s", sql); }), "<no error>");
  }
  EXPECT_EQ(Count("host_s", "select count(*) from zovek.zovek_session where c_value = '2'"), 1);
  EXPECT_EQ(Count("host_s", "select count(*) from zovek_pec.especie_comissao where id_especie_comissao = -1"), 0);
  EXPECT_TRUE(ErrorOf([&] { Exec("host_s", "insert into zovek.usuario (usuario, nome) values ('S', 'x')"); })
                  .startsWith("database is locked"));
  other.kill();
  other.waitForFinished();
  EXPECT_EQ(ErrorOf([&] { Exec("host_s", "insert into zovek.usuario (usuario, nome) values ('S', 'x')"); }),
            "<no error>");
}

// A file of the folder that is no regular file is refused by name, at once;
// a FIFO is never opened (it would wait for a writer).
TEST_F(SharedFolder, AFileOfTheFolderThatIsNoRegularFileIsRefusedNeverWaitedFor) {
  struct Case {
    const char* file;
    const char* kind;
  } cases[] = {
      {"zovek_fis.db-journal", "FIFO"}, {"zovek.db-journal", "FIFO"},   {"server.db-journal", "FIFO"},
      {"server.db-mj12345A9BC", "FIFO"}, {"zovek_pec.db-journal", "socket"}, {"server.db", "FIFO"},
      {"zovek_mat.db-journal", "device"}, {"zovek_ven.db", "symbolic link"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Make(scratch.filePath(QString("odd-%1").arg(c.file)));
    const QString at = QDir(folder).filePath(c.file);
    const QString kind = c.kind;
    if (kind == "device" && ::geteuid() != 0) continue;  // mknod needs root
    const QString make =
        kind == "FIFO"     ? QStringLiteral("mkfifo '%1'").arg(at)
        : kind == "device" ? QStringLiteral("mknod '%1' c 1 3").arg(at)
        : kind == "symbolic link"
            ? QStringLiteral("mv '%1' '%1.real' && ln -s '%1.real' '%1'").arg(at)
            : QStringLiteral("python3 -c \"import socket,sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])\" '%1'").arg(at);
    if (kind != "symbolic link") QFile::remove(at);
    ASSERT_EQ(QProcess::execute("/bin/sh", {"-c", make}), 0);
    QProcess host;
    host.start(SERVER_PEER, {"host", folder});
    const bool ended = host.waitForFinished(20000);
    if (!ended) host.kill(), host.waitForFinished();
    ASSERT_TRUE(ended) << "the host waited";
    const QString error = QString::fromLocal8Bit(host.readAllStandardError()).trimmed();
    EXPECT_EQ(error, QStringLiteral("'%1' in the server folder is a %2, not a regular file: not opened").arg(at, c.kind));
    EXPECT_EQ(host.exitCode(), 1);
  }
}

// A journal's super-journal record, at its end (the page number, the name,
// its length, the sum of its chars, the journal's magic), made to name
// another path.
bool NameSuperJournal(const QString& journal, const QByteArray& name) {
  static const QByteArray magic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
  QFile f(journal);
  if (!f.open(QIODevice::ReadWrite)) return false;
  QByteArray b = f.readAll();
  if (b.size() < 16 || b.right(8) != magic) return false;
  auto be32 = [](quint32 v) {
    const char c[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(c, 4);
  };
  const auto* end = reinterpret_cast<const unsigned char*>(b.constData() + b.size() - 16);
  const quint32 length = (quint32(end[0]) << 24) | (quint32(end[1]) << 16) | (quint32(end[2]) << 8) | end[3];
  const qsizetype start = b.size() - 16 - qsizetype(length) - 4;
  quint32 sum = 0;
  for (const char c : name) sum += quint32(c);
  b = b.left(start + 4) + name + be32(quint32(name.size())) + be32(sum) + magic;
  return f.resize(0) && f.seek(0) && f.write(b) == b.size();
}

QByteArray Content(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A hot journal (a block's commit killed once its journals and
// super-journal are on disk) names its super-journal by path, and the
// super-journal its journals. A journal that names a file outside the
// folder, a FIFO there, or a file of the folder that is no super-journal,
// or a super-journal that names a journal outside, refuses the folder by
// name: nothing they name is opened, removed or waited for, and the
// journals stay for a look.
TEST_F(SharedFolder, AJournalNamingAnythingButASuperJournalOfTheFolderIsRefused) {
  const QString log = scratch.filePath("hot.log");
  Make(scratch.filePath("hot-traced"));
  ASSERT_EQ(Traced("block", {"SYNC_TRACE_LOG=" + log}), "");
  QFile f(log);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  int calls = 0, beforeCommit = 0;  // the super-journal's removal commits the block
  for (const QByteArray& line : f.readAll().split('\n')) {
    if (line.isEmpty() || line.startsWith("write ")) continue;
    ++calls;
    if (line.startsWith("unlink ") && line.contains("/server.db-mj")) {
      beforeCommit = calls;
      break;
    }
  }
  ASSERT_GT(beforeCommit, 0);
  const QString outside = scratch.filePath("outside");
  ASSERT_TRUE(QDir().mkdir(outside));
  const QString precious = outside + "/precious";
  {
    QFile p(precious);
    ASSERT_TRUE(p.open(QIODevice::WriteOnly));
    p.write("root's own\n");
  }
  const QString fifo = outside + "/fifo";
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  struct Case {
    const char* what;
    QString whose;                   // "journal": the journals name it; "super-journal": the super-journal does
    std::function<QString()> names;  // once the folder is there
    const char* says;                // %1 the name
    int before = 0;                  // bytes of the folder's own journal names the super-journal lists first
  } cases[] = {
      {"a file outside", "journal", [&] { return precious; }, "names '%1' outside the server folder: not opened"},
      {"a FIFO outside", "journal", [&] { return fifo; }, "names '%1' outside the server folder: not opened"},
      {"a schema file of the folder", "journal", [&] { return QFileInfo(folder).canonicalFilePath() + "/zovek.db"; },
       "names '%1', which is no super-journal of the server folder: not opened"},
      {"a journal that is a FIFO outside", "super-journal", [&] { return fifo; },
       "names '%1' outside the server folder: not opened"},
      {"a journal outside after a MiB of the folder's", "super-journal", [&] { return fifo; },
       "names '%1' outside the server folder: not opened", 1 << 20},
      {"a name relative to wherever the host runs", "journal", [] { return QString("server.db-mj0123AB9CD"); },
       "names '%1' outside the server folder: not opened"},
  };
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Make(scratch.filePath(QString("hot-%1").arg(round++)));
    ASSERT_EQ(Traced("block", {"SYNC_TRACE_KILL=" + QString::number(beforeCommit)}), "killed");
    const QStringList journals = QDir(folder).entryList({"*-journal"}, QDir::Files);
    ASSERT_FALSE(journals.isEmpty());
    const QString named = c.names();
    if (c.whose == "journal") {
      for (const QString& j : journals) ASSERT_TRUE(NameSuperJournal(QDir(folder).filePath(j), QFile::encodeName(named)));
    } else {
      const QStringList supers = QDir(folder).entryList({"server.db-mj*"}, QDir::Files);
      ASSERT_EQ(supers.size(), 1);
      QFile super(QDir(folder).filePath(supers[0]));
      ASSERT_TRUE(super.open(QIODevice::WriteOnly | QIODevice::Truncate));
      // Names of the folder that end just at c.before bytes.
      const QByteArray real = QFile::encodeName(QFileInfo(folder).canonicalFilePath());
      const QByteArray own = real + "/zovek.db-journal" + '\0';
      QByteArray listed = own.repeated(c.before > 0 ? (c.before - 4096) / own.size() : 0);
      if (c.before > 0) listed += real + '/' + QByteArray(c.before - listed.size() - real.size() - 2, 'p') + '\0';
      super.write(listed + QFile::encodeName(named) + '\0');
    }
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QProcess host;
    host.start(SERVER_PEER, {"host", folder});
    const bool ended = host.waitForFinished(20000);
    if (!ended) host.kill(), host.waitForFinished();
    ASSERT_TRUE(ended) << "the host waited";
    const QString error = QString::fromLocal8Bit(host.readAllStandardError()).trimmed();
    EXPECT_TRUE(error.startsWith("The " + c.whose + " '" + folder + "/")) << error.toStdString();
    EXPECT_TRUE(error.endsWith("' " + QString(c.says).arg(named))) << error.toStdString();
    EXPECT_EQ(host.exitCode(), 1);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), before);
    EXPECT_EQ(Content(precious), "root's own\n");
  }
}

}  // namespace
