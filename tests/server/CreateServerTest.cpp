// zovek-server create: a server folder appears whole or not at all.

#include "tests/server/ServerFixture.h"

#include "server/Server.h"

#include "tests/support/SmallDisk.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

const QStringList kFiles{"zovek.db", "zovek_fis.db", "zovek_mat.db", "zovek_pcp.db", "zovek_pec.db", "zovek_ven.db"};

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

}  // namespace
