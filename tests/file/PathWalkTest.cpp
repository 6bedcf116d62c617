// The walk from "/" that every file read for settings or written for the
// user goes through: where it ends, and what stops it, by rule.

#include "file/PathWalk.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

using file::PathWalk;
using Fault = PathWalk::Fault;
using Rule = PathWalk::Rule;
constexpr uid_t kNobodyUid = 65534;

TEST(PathWalk, EndsWhereThePathLeadsOrSaysWhatStoppedIt) {
  ASSERT_EQ(::geteuid(), 0u) << "the suite runs as root; nobody plays the other user";
  QTemporaryDir tmp;
  const QString dir = tmp.path();
  ASSERT_EQ(::chmod(QFile::encodeName(dir).constData(), 0711), 0);
  auto folder = [&](const QString& name, mode_t mode, uid_t owner) {
    const QString path = dir + "/" + name;
    EXPECT_TRUE(QDir().mkpath(path));
    EXPECT_EQ(::chown(QFile::encodeName(path).constData(), owner, owner), 0);
    EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    return path;
  };
  const QString mine = folder("mine", 0700, 0);
  const QString sub = folder("mine/sub", 0700, 0);
  const QString shared = folder("shared", 01777, 0);
  const QString open = folder("open", 0777, 0);
  const QString nobodys = folder("nobodys", 0755, kNobodyUid);
  folder("nobodys/under", 0755, 0);
  auto file = [](const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  };
  file(mine + "/f");
  file(shared + "/root");
  file(open + "/f");
  file(nobodys + "/f");
  ASSERT_EQ(::link(QFile::encodeName(mine + "/f").constData(), QFile::encodeName(shared + "/hard").constData()), 0);
  auto link = [](const QString& to, const QString& at, uid_t owner) {
    EXPECT_TRUE(QFile::link(to, at));
    EXPECT_EQ(::lchown(QFile::encodeName(at).constData(), owner, owner), 0);
  };
  link(sub, mine + "/tosub", 0);
  link(mine + "/f", mine + "/nobodys-link", kNobodyUid);
  link(mine + "/f", shared + "/nobodys-link", kNobodyUid);
  link(mine + "/loop", mine + "/loop", 0);

  struct Case {
    const char* what;
    QString path;
    Rule rule;
    Fault fault;
    QString at;          // FaultAt, or the folder holding the last name when it ends
    QByteArray name = {};  // the last name, when it ends
    bool exists = false;
    bool throughLinks = false;
  };
  const Case cases[] = {
      {"a file", mine + "/f", Rule::Read, Fault::None, mine, "f", true},
      {"a new name", mine + "/new", Rule::Write, Fault::None, mine, "new"},
      {"the root", "/", Rule::Read, Fault::None, "/", ".", true},
      {"a folder by a trailing /", sub + "/", Rule::Read, Fault::None, mine, "sub", true},
      {"root's link, then ..", mine + "/tosub/../f", Rule::Read, Fault::None, mine, "f", true, true},
      {"root's link as the last name", mine + "/tosub", Rule::Write, Fault::None, mine, "sub", true, true},
      {"a missing folder", mine + "/none/x", Rule::Write, Fault::Missing, mine + "/none"},
      {"a missing folder deeper", mine + "/none/a/x", Rule::Write, Fault::Missing, mine + "/none/a"},
      {"a file on the way", mine + "/f/x", Rule::Write, Fault::NotAFolder, mine + "/f"},
      {"nobody's link", mine + "/nobodys-link", Rule::Write, Fault::LinkOfAnother, mine + "/nobodys-link"},
      {"nobody's link in a shared folder", shared + "/nobodys-link", Rule::Read, Fault::LinkOfAnother,
       shared + "/nobodys-link"},
      {"a folder of nobody's passed through", nobodys + "/under/x", Rule::Write, Fault::FolderOfAnother, nobodys},
      {"a file in nobody's folder, written", nobodys + "/f", Rule::Write, Fault::None, nobodys, "f", true},
      {"a file in nobody's folder, read", nobodys + "/f", Rule::Read, Fault::FolderOfAnother, nobodys},
      {"a folder others may write, read", open + "/f", Rule::Read, Fault::FolderOthersMayWrite, open},
      {"a folder others may write, written", open + "/f", Rule::Write, Fault::None, open, "f", true},
      {"root's file in a sticky folder, read", shared + "/root", Rule::Read, Fault::None, shared, "root", true},
      {"a hard link in a sticky folder, read", shared + "/hard", Rule::Read, Fault::HardLinked, shared},
      {"a hard link in a sticky folder, written", shared + "/hard", Rule::Write, Fault::None, shared, "hard", true},
      {"the kernel's files", "/proc/self/environ", Rule::Read, Fault::SystemFs, "/proc"},
      {"a link to itself", mine + "/loop", Rule::Read, Fault::Failed, mine + "/loop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + (c.rule == Rule::Read ? " (read)" : " (write)"));
    const PathWalk walk(c.path, c.rule);
    EXPECT_EQ(int(walk.Problem()), int(c.fault)) << walk.Reason().toStdString();
    if (c.fault == Fault::None) {
      EXPECT_EQ(walk.FolderPath().toStdString(), c.at.toStdString());
      EXPECT_EQ(walk.Name().toStdString(), c.name.toStdString());
      EXPECT_EQ(walk.Exists(), c.exists);
      EXPECT_EQ(walk.ThroughLinks(), c.throughLinks);
      EXPECT_GE(walk.Folder(), 0);
      EXPECT_EQ(walk.EntryFd() >= 0, c.exists);
    } else {
      EXPECT_EQ(walk.FaultAt().toStdString(), c.at.toStdString());
      EXPECT_FALSE(walk.Reason().isEmpty());
      EXPECT_EQ(walk.Folder(), -1);
    }
    if (c.fault == Fault::LinkOfAnother) {
      EXPECT_EQ(walk.Owner(), kNobodyUid);
      EXPECT_EQ(walk.Shared(), c.path.startsWith(shared));
      EXPECT_EQ(walk.LinkTarget().toStdString(), (mine + "/f").toStdString());
    }
    if (c.fault == Fault::Failed) {
      EXPECT_EQ(walk.Error(), ELOOP);
    }
  }
}

}  // namespace
