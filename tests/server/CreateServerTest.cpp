// zovek-server create: a server folder appears whole or not at all.

#include "tests/server/ServerFixture.h"

#include "server/Server.h"

#include "tests/support/SmallDisk.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <sys/stat.h>

namespace {

struct Made {
  int exit = -1;
  QString output;
};

Made Create(const QStringList& args) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(ZOVEK_SERVER, QStringList{"create"} + args);
  p.waitForFinished(300000);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAll())};
}

QStringList Everything(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

const QStringList kFiles{"server.db",    "zovek.db",     "zovek_fis.db", "zovek_mat.db",
                         "zovek_pcp.db", "zovek_pec.db", "zovek_ven.db"};

TEST(CreateServer, AFailedCreateLeavesNoServerAndAnOldFolderAsItWas) {
  struct Case {
    const char* name;
    QStringList options;
    rlim_t disk;  // room for the schema but not the demo data, or not even the schema
  } cases[] = {
      {"demo data on a full disk", {"--scale", "0.2"}, 400 << 10},
      {"an empty server on a full disk", {"--empty"}, 20 << 10},
  };
  for (const Case& c : cases) {
    for (const bool existing : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (existing ? ", into an empty folder" : ", a new folder"));
      QTemporaryDir scratch;
      const QString disk = scratch.filePath("disk");
      const SmallDisk small(disk, SmallDisk::Fallback::ForAChild, c.disk);
      if (!small.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
      const QString target = QDir(disk).filePath("server");
      if (existing) {
        ASSERT_TRUE(QDir().mkdir(target));
      }
      const Made r = Create(QStringList{target} + c.options);
      EXPECT_EQ(r.exit, 1) << r.output.toStdString();
      EXPECT_TRUE(r.output.contains("full")) << r.output.toStdString();
      EXPECT_EQ(Everything(disk), existing ? QStringList{"server"} : QStringList{});
      if (existing) {
        EXPECT_EQ(Everything(target), QStringList{});
      }
    }
  }
}

TEST(CreateServer, AServerIsMadeWholeAndPrivate) {
  QTemporaryDir scratch;
  for (const bool existing : {false, true}) {
    SCOPED_TRACE(existing ? "into an empty folder" : "a new folder");
    const QString target = scratch.filePath(existing ? "old" : "new");
    if (existing) {
      ASSERT_TRUE(QDir().mkdir(target));
    }
    const Made r = Create({target, "--empty"});
    ASSERT_EQ(r.exit, 0) << r.output.toStdString();
    EXPECT_EQ(Everything(target), kFiles);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    if (!existing) {
      EXPECT_EQ(st.st_mode & 0777, 0700u);
    }
    // A second create refuses, and leaves the server as it is.
    const Made again = Create({target, "--empty"});
    EXPECT_EQ(again.exit, 1);
    EXPECT_TRUE(again.output.contains("exists already")) << again.output.toStdString();
    EXPECT_EQ(Everything(target), kFiles);
  }
  EXPECT_EQ(Everything(scratch.path()), (QStringList{"new", "old"}));
}

// A machine that stops once create said "created" finds the server whole:
// every file is written and synced, then its folder, before the server moves
// into place, and the folder that receives it is synced after.
TEST(CreateServer, EveryFileAndFolderIsOnDiskBeforeTheServerIsInPlace) {
  QTemporaryDir scratch, logs;
  const QString parent = QFileInfo(scratch.path()).canonicalFilePath();
  for (const bool existing : {false, true}) {
    SCOPED_TRACE(existing ? "into an empty folder" : "a new folder");
    const QString target = parent + (existing ? "/old" : "/new");
    if (existing) {
      ASSERT_TRUE(QDir().mkdir(target));
    }
    const QString log = logs.filePath(existing ? "old.log" : "new.log");
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("LD_PRELOAD", SYNC_TRACE);
    e.insert("ASAN_OPTIONS", e.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    e.insert("SYNC_TRACE_DIR", parent);
    e.insert("SYNC_TRACE_LOG", log);
    p.setProcessEnvironment(e);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(ZOVEK_SERVER, {"create", target, "--scale", "0.05"});
    ASSERT_TRUE(p.waitForFinished(300000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    std::vector<QStringList> calls;  // op, name[, name]
    for (const QByteArray& line : f.readAll().split('\n'))
      if (!line.isEmpty()) calls.push_back(QString::fromLocal8Bit(line).split(' '));
    auto first = [&](const QStringList& call, size_t from = 0) {
      for (size_t i = from; i < calls.size(); ++i)
        if (calls[i].mid(0, call.size()) == call) return int(i);
      return -1;
    };
    auto last = [&](const QStringList& call) {
      for (size_t i = calls.size(); i-- > 0;)
        if (calls[i] == call) return int(i);
      return -1;
    };
    // Where the server moves into place, and the folder it was made in.
    int moved = -1;
    QString staging;
    for (size_t i = 0; i < calls.size() && moved < 0; ++i)
      if ((calls[i][0] == "rename" || calls[i][0] == "link") && calls[i].size() == 3 && calls[i][2].startsWith(target)) {
        moved = int(i);
        staging = existing ? QFileInfo(calls[i][1]).path() : calls[i][1];
      }
    ASSERT_GE(moved, 0) << "the server never moved into place";
    int lastFileSync = -1;
    for (const QString& file : kFiles) {
      SCOPED_TRACE(file.toStdString());
      const QString at = staging + "/" + file;
      const int written = std::max(last({"write", at}), 0);  // server.db stays empty
      const int synced = first({"fsync", at}, size_t(written));
      EXPECT_GT(synced, written) << "written after its last sync";
      EXPECT_LT(synced, moved);
      lastFileSync = std::max(lastFileSync, synced);
    }
    const int folderSynced = first({"fsync", staging}, size_t(std::max(lastFileSync, 0)));
    EXPECT_GT(folderSynced, lastFileSync);
    EXPECT_LT(folderSynced, moved);
    const int placed = existing ? last({"link", staging + "/server.db", target + "/server.db"}) : moved;
    EXPECT_GT(first({"fsync", existing ? target : parent}, size_t(placed)), placed);
  }
}

}  // namespace
