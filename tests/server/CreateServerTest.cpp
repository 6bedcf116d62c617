// zovek-server create: a server folder appears whole or not at all.

#include "tests/server/ServerFixture.h"

#include "server/Server.h"

#include "tests/support/Locale.h"
#include "tests/support/NoTmpfileFs.h"
#include "tests/support/RacingUser.h"
#include "tests/support/SmallDisk.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

struct Made {
  int exit = -1;
  QString output;
};

// env: "NAME=VALUE" settings beside the test's own.
Made Create(const QStringList& args, const QStringList& env = {}) {
  QProcess p;
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  for (const QString& kv : env) e.insert(kv.section('=', 0, 0), kv.section('=', 1));
  p.setProcessEnvironment(e);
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

// Any name the file system takes is a target: the staging folder beside it
// takes a name cut to fit (by whole characters), and one over the limit is
// the file system's own refusal, with nothing left behind.
TEST(CreateServer, ATargetOfTheLongestNameTheFileSystemTakesIsMade) {
  QTemporaryDir scratch;
  const QString c = QString::fromUtf8("\xc3\xa7");  // two bytes in UTF-8
  const struct {
    QString name;
    bool made;
  } cases[] = {
      {QString(255, 'a'), true},
      {QString(250, 'b'), true},
      {QString(244, 'e'), true},  // the shortest whose staging name is cut
      {c.repeated(127) + 'd', true},  // 255 bytes, cut between whole characters
      {QString(253, 'f') + c, true},
      {QString(256, 'g'), false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(QString::number(QFile::encodeName(k.name).size()).toStdString() + " bytes");
    const QString target = scratch.filePath(k.name);
    const Made r = Create({target, "--empty"});
    if (k.made) {
      EXPECT_EQ(r.exit, 0) << r.output.toStdString();
      EXPECT_EQ(Everything(target), kFiles);
    } else {
      EXPECT_EQ(r.exit, 1) << r.output.toStdString();
      const ProcessLocale asTheServer("");  // the system's words in the environment's language
      EXPECT_TRUE(r.output.contains(QString::fromLocal8Bit(std::strerror(ENAMETOOLONG)))) << r.output.toStdString();
    }
  }
  QStringList made;
  for (const auto& k : cases)
    if (k.made) made << k.name;
  made.sort();
  EXPECT_EQ(Everything(scratch.path()), made);
}

// An existing target is only an empty folder of the user's own, which only
// the user may write, on a way the server accepts: anything else is refused
// before anything is written, beside it or in it.
TEST(CreateServer, AnExistingTargetThatIsNotTheUsersEmptyFolderIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
  constexpr uid_t kNobody = 65534;
  QTemporaryDir scratch;
  ASSERT_EQ(::chmod(QFile::encodeName(scratch.path()).constData(), 0755), 0);
  const mode_t mask = ::umask(0);
  auto folder = [&](const QString& at, mode_t mode, uid_t uid, const QStringList& files = {}) {
    EXPECT_TRUE(QDir().mkpath(at));
    for (const QString& f : files) {
      QFile file(QDir(at).filePath(f));
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("old");
    }
    EXPECT_EQ(::chmod(QFile::encodeName(at).constData(), mode), 0);
    EXPECT_EQ(::chown(QFile::encodeName(at).constData(), uid, gid_t(-1)), 0);
    return at;
  };
  struct Case {
    const char* what;
    std::function<QString()> make;
    QString says;  // %1 the target
  } cases[] = {
      {"another user's folder others may write", [&] { return folder(scratch.filePath("a"), 0777, kNobody); },
       "Cannot create server folder '%1': it belongs to another user, nobody (uid 65534); nothing was written"},
      {"another user's private folder", [&] { return folder(scratch.filePath("b"), 0700, kNobody); },
       "it belongs to another user, nobody (uid 65534)"},
      {"the user's folder others may write", [&] { return folder(scratch.filePath("c"), 0777, 0); },
       "Cannot create server folder '%1': other users may write it (mode 0777); nothing was written"},
      {"the user's folder its group may write", [&] { return folder(scratch.filePath("d"), 0770, 0); },
       "other users may write it (mode 0770)"},
      {"a crashed server's journals after rm *.db",
       [&] { return folder(scratch.filePath("e"), 0700, 0, {"zovek_fis.db-journal", "server.db-mj12345A9BC"}); },
       "Cannot create server folder '%1': it holds the journals of an earlier server (server.db-mj12345A9BC, "
       "zovek_fis.db-journal); nothing was written"},
      {"a folder holding another server's main database", [&] { return folder(scratch.filePath("f"), 0700, 0, {"server.db"}); },
       "Cannot create server folder '%1': it is not empty (server.db); nothing was written"},
      {"a folder holding something else", [&] { return folder(scratch.filePath("g"), 0755, 0, {"notes.txt"}); },
       "it is not empty (notes.txt)"},
      {"a file", [&] {
         QFile f(scratch.filePath("h"));
         EXPECT_TRUE(f.open(QIODevice::WriteOnly));
         return scratch.filePath("h");
       },
       "Cannot create server folder '%1': it exists and is not a folder; nothing was written"},
      {"the user's empty folder in one another user may write",
       [&] {
         folder(scratch.filePath("shared"), 0777, kNobody);
         return folder(scratch.filePath("shared/mine"), 0700, 0);
       },
       "lies in " + scratch.filePath("shared") + ", a folder another user may write"},
  };
  ::umask(mask);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString target = c.make();
    const QString parent = QFileInfo(target).absolutePath();
    const QStringList before = Everything(target), beside = Everything(parent);
    const Made r = Create({target, "--empty"});
    EXPECT_EQ(r.exit, 1) << r.output.toStdString();
    EXPECT_TRUE(r.output.contains(QString(c.says).arg(target))) << r.output.toStdString();
    EXPECT_EQ(Everything(target), before);
    EXPECT_EQ(Everything(parent), beside);
  }
}

// A new target is taken as the kernel takes its path and under the walk a
// connection makes: ".." from where root's link led, a trailing "/" as the
// folder itself, and a folder on the way another user may write refused
// before anything is written (the host would refuse the server there).
TEST(CreateServer, ANewTargetIsWhereThePathLeadsUnderTheWalkOfAConnection) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
  constexpr uid_t kNobody = 65534;
  QTemporaryDir scratch;
  ASSERT_EQ(::chmod(QFile::encodeName(scratch.path()).constData(), 0755), 0);
  const QString a = scratch.filePath("a");
  ASSERT_TRUE(QDir().mkpath(a + "/b"));
  const QString l = scratch.filePath("l");
  ASSERT_TRUE(QFile::link(a + "/b", l));
  const QString nobodys = scratch.filePath("nobodys");
  ASSERT_TRUE(QDir().mkpath(nobodys));
  ASSERT_EQ(::chown(QFile::encodeName(nobodys).constData(), kNobody, kNobody), 0);
  const QString open = scratch.filePath("open");
  ASSERT_TRUE(QDir().mkpath(open));
  ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0777), 0);
  const struct {
    QString target;
    QString made;  // empty: refused
    QString says;
  } cases[] = {
      {l + "/../up", a + "/up", {}},
      {a + "/slash/", a + "/slash", {}},
      {a + "/b/./x//y", a + "/b/x/y", {}},
      {nobodys + "/server", {}, "lies in " + nobodys + ", a folder another user may write (owner nobody (uid 65534)"},
      {nobodys + "/deeper/server", {}, "lies in " + nobodys + ", a folder another user may write"},
      {open + "/server", {}, "lies in " + open + ", a folder another user may write (owner root (uid 0), mode 0777)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target.toStdString());
    const QStringList before = Everything(scratch.path()) + Everything(nobodys) + Everything(open) + Everything(a);
    const Made r = Create({c.target, "--empty"});
    if (c.made.isEmpty()) {
      EXPECT_EQ(r.exit, 1) << r.output.toStdString();
      EXPECT_TRUE(r.output.contains("Cannot create server folder '" + c.target + "': it " + c.says))
          << r.output.toStdString();
      EXPECT_TRUE(r.output.contains("; nothing was written")) << r.output.toStdString();
      EXPECT_EQ(Everything(scratch.path()) + Everything(nobodys) + Everything(open) + Everything(a), before);
    } else {
      EXPECT_EQ(r.exit, 0) << r.output.toStdString();
      EXPECT_EQ(Everything(c.made), kFiles);
    }
  }
  EXPECT_FALSE(QFileInfo::exists(scratch.filePath("up")));
}

// In a sticky folder (as /tmp) another user may make the target the moment
// the server's staging folder appears beside it: their open folder, or their
// link to a folder of root's. The server goes into place by the folder the
// walk held and a rename that replaces nothing: the target that appeared is
// refused, and nothing of root's is in it, behind its link, or beside it.
TEST(CreateServer, ATargetAnotherUserMakesMeanwhileIsRefusedAndGetsNothing) {
  if (::geteuid() != 0) GTEST_SKIP() << "playing another user needs root";
  QTemporaryDir scratch;
  ASSERT_EQ(::chmod(QFile::encodeName(scratch.path()).constData(), 0755), 0);
  const QString sticky = scratch.filePath("tmp");
  ASSERT_TRUE(QDir().mkdir(sticky));
  ASSERT_EQ(::chmod(QFile::encodeName(sticky).constData(), 01777), 0);
  const QString roots = scratch.filePath("roots");
  ASSERT_TRUE(QDir().mkdir(roots));
  const struct {
    const char* what;
    QString makes;  // run by nobody in the sticky folder
  } cases[] = {
      {"an open folder of theirs", "mkdir -m 0777 NEW"},
      {"their link to a folder of root's", "ln -s " + roots + " NEW"},
  };
  for (const auto& c : cases) {
    for (const QStringList& options : {QStringList{"--empty"}, QStringList{"--scale", "0.05"}}) {
      SCOPED_TRACE(std::string(c.what) + " " + options.join(' ').toStdString());
      const QString target = sticky + "/NEW";
      RacingUser other(sticky, ".NEW.new-*", c.makes);
      ASSERT_TRUE(other.Ready());
      const Made r = Create(QStringList{target} + options, other.Holding(SYNC_TRACE));
      ASSERT_TRUE(other.Acted()) << "the other user never saw the staging folder";
      EXPECT_EQ(r.exit, 1) << r.output.toStdString();
      EXPECT_TRUE(r.output.contains("Cannot create server folder '" + target +
                                    "': it appeared while the server was made; nothing was written"))
          << r.output.toStdString();
      EXPECT_FALSE(r.output.contains("Created")) << r.output.toStdString();
      EXPECT_EQ(Everything(sticky), QStringList{"NEW"});
      EXPECT_EQ(Everything(target), QStringList{});
      EXPECT_EQ(Everything(roots), QStringList{});
      QFile::remove(target);
      QDir(target).removeRecursively();
    }
  }
}

// A file system without a rename that replaces nothing (a FUSE mount): the
// target is made there with mkdir, which replaces nothing either, and
// filled; one another user makes meanwhile is refused as anywhere.
TEST(CreateServer, WithoutARenameThatReplacesNothingTheTargetIsMadeThenFilled) {
  if (::geteuid() != 0) GTEST_SKIP() << "playing another user needs root";
  QTemporaryDir scratch;
  ASSERT_EQ(::chmod(QFile::encodeName(scratch.path()).constData(), 0755), 0);
  const NoTmpfileFs fuse(scratch.path());
  if (!fuse.Mounted()) GTEST_SKIP() << NoTmpfileFs::Why();
  const QString mount = fuse.Path();
  const QByteArray probe = QFile::encodeName(mount + "/probe");
  ASSERT_EQ(::mkdir(probe.constData(), 0700), 0);
  const bool noReplaceMissing =
      ::renameat2(AT_FDCWD, probe.constData(), AT_FDCWD, (probe + "2").constData(), RENAME_NOREPLACE) != 0 &&
      errno == EINVAL;
  ::rmdir(probe.constData());
  ::rmdir((probe + "2").constData());
  if (!noReplaceMissing) GTEST_SKIP() << "the mount has a rename that replaces nothing";
  ASSERT_EQ(::chmod(QFile::encodeName(mount).constData(), 01777), 0);

  const Made r = Create({mount + "/server", "--empty"});
  ASSERT_EQ(r.exit, 0) << r.output.toStdString();
  EXPECT_EQ(Everything(mount + "/server"), kFiles);
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(mount + "/server").constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);

  RacingUser other(mount, ".NEW.new-*", "mkdir -m 0777 NEW");
  ASSERT_TRUE(other.Ready());
  const Made raced = Create({mount + "/NEW", "--empty"}, other.Holding(SYNC_TRACE));
  ASSERT_TRUE(other.Acted()) << "the other user never saw the staging folder";
  EXPECT_EQ(raced.exit, 1) << raced.output.toStdString();
  EXPECT_TRUE(raced.output.contains("it appeared while the server was made; nothing was written"))
      << raced.output.toStdString();
  EXPECT_EQ(Everything(mount + "/NEW"), QStringList{});
  EXPECT_EQ(Everything(mount), (QStringList{"NEW", "server"}));
}

// The modes the server gives are its own, whatever the umask: missing
// folders above the target 0755, the server folder 0700, its files 0600.
TEST(CreateServer, TheModesHoldUnderAnyUmask) {
  QTemporaryDir scratch;
  for (const char* mask : {"0777", "0022", "0000"}) {
    SCOPED_TRACE(mask);
    const QString target = scratch.filePath(QString("m%1/up/server").arg(mask));
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("/bin/sh", {"-c", QStringLiteral("umask %1; exec \"$0\" create \"$1\" --empty").arg(mask), ZOVEK_SERVER, target});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    auto mode = [](const QString& path) {
      struct stat st {};
      EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
      return st.st_mode & 07777;
    };
    EXPECT_EQ(mode(scratch.filePath(QString("m%1").arg(mask))), 0755u);
    EXPECT_EQ(mode(scratch.filePath(QString("m%1/up").arg(mask))), 0755u);
    EXPECT_EQ(mode(target), 0700u);
    for (const QString& f : kFiles) EXPECT_EQ(mode(QDir(target).filePath(f)), 0600u) << f.toStdString();
  }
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
