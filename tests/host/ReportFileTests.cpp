// Where the headless report may go, and how it is put in place.

#include "host/ReportFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

// Returns the marker "<unreadable>" when the file cannot be opened, so comparing a missing file
// against expected contents fails instead of quietly matching an empty read.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The ASSERT only returns from this helper, not from the calling test; the stream shows which path
// failed to open.
void Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  f.write(bytes);
}

// The struct is zero-initialised, so a failed stat leaves st_mode and st_ino at zero and every
// later type or mode check fails rather than reading garbage.
struct stat Stat(const QString& path) {
  struct stat st {};
  ::stat(QFile::encodeName(path).constData(), &st);
  return st;
}

// Into the temporary file, as the preview's writer does: through its
// descriptor (it has no name while it is written).
void Put(ReportFile& out, const QByteArray& bytes) {
  // Writes at offset 0 and requires the whole buffer to land in one call; a short write counts as
  // a failure.
  ASSERT_EQ(::pwrite(out.Descriptor(), bytes.constData(), size_t(bytes.size()), 0), ssize_t(bytes.size()));
}

// Writes the report as the preview would, into the file Begin gives.
bool Produce(ReportFile& out, const QByteArray& bytes, QString& why) {
  // Begin returns the temporary file's path, or an empty string with the reason in why; on refusal
  // Commit is never reached.
  const QString temp = out.Begin(why);
  if (temp.isEmpty()) return false;
  Put(out, bytes);
  // Commit moves the written bytes onto the target and returns false with why filled when it
  // cannot.
  return out.Commit(why);
}

// Each test gets its own temporary folder, which is removed with the fixture, so the cases cannot
// see each other's files.
class ReportFileTest : public ::testing::Test {
 protected:
  QString At(const QString& name) const { return dir.filePath(name); }
  // What the folder holds besides the names given: a leftover temporary file.
  QStringList Leftovers(const QStringList& expected) const {
    // Hidden and System entries are listed too, so a dot-named or special leftover from Begin is
    // still counted.
    QStringList all = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : expected) all.removeAll(e);
    return all;
  }
  QTemporaryDir dir;
};

TEST_F(ReportFileTest, OnlyARegularOrANewFileIsTaken) {
  // Builds one path of each non-regular kind: a FIFO, a bound socket, a folder, and links to a
  // device, a regular file, a missing file and /proc.
  ASSERT_EQ(::mkfifo(QFile::encodeName(At("fifo")).constData(), 0644), 0);
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const QByteArray sockPath = QFile::encodeName(At("socket"));
  // Strictly less than, so the zeroed sun_path keeps its terminating zero after the copy.
  ASSERT_LT(size_t(sockPath.size()), sizeof addr.sun_path);
  std::memcpy(addr.sun_path, sockPath.constData(), size_t(sockPath.size()));
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_TRUE(QDir().mkpath(At("folder")));
  Write(At("old.pdf"), "old");
  ASSERT_TRUE(QFile::link("/dev/null", At("to-device")));
  ASSERT_TRUE(QFile::link(At("old.pdf"), At("to-file")));
  // A dangling link is accepted like a new file, because its target would be created.
  ASSERT_TRUE(QFile::link(At("nothing-yet.pdf"), At("to-new")));
  ASSERT_TRUE(QFile::link("/proc/self/fd/1", At("to-stdout")));

  struct Case {
    QString path;
    QString why;  // empty: taken
  };
  const Case cases[] = {
      {At("new.pdf"), {}},
      {At("old.pdf"), {}},
      {At("to-file"), {}},
      {At("to-new"), {}},
      {At("folder"), "it is a folder"},
      {"/dev/null", "it is a device"},
      {At("to-device"), "it is a device"},
      {At("fifo"), "it is a FIFO (named pipe)"},
      {At("socket"), "it is a socket"},
      {"/proc/self/status", "it is a file under /proc"},
      {"/proc/report.pdf", "it is a file under /proc"},
      {"/sys/report.pdf", "it is a file under /sys"},
      {"/dev/stdout", "it leads to /proc/self/fd/1, a file under /proc"},
      {At("to-stdout"), "it leads to /proc/self/fd/1, a file under /proc"},
      {At("missing/x.pdf"), "the folder " + At("missing") + " does not exist"},
      {At("old.pdf/x.pdf"), At("old.pdf") + " is not a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    // Refusal only inspects the path; no file is opened or created here.
    const QString why = ReportFile(c.path).Refusal();
    if (c.why.isEmpty()) {
      EXPECT_TRUE(why.isEmpty()) << why.toStdString();
    } else {
      // Every refusal has the form "Cannot write <path>: <reason>".
      EXPECT_EQ(why, "Cannot write " + c.path + ": " + c.why);
      // Refused before anything is written: no temporary file either.
      ReportFile out(c.path);
      QString begun;
      // Begin must refuse with exactly the Refusal text and return no temporary path.
      EXPECT_TRUE(out.Begin(begun).isEmpty());
      EXPECT_EQ(begun, why);
    }
  }
  ::close(sock);
  // After all cases, the FIFO and /dev/null keep their type and old.pdf its contents, so no case
  // replaced or wrote through them.
  EXPECT_TRUE(S_ISFIFO(Stat(At("fifo")).st_mode));
  EXPECT_TRUE(S_ISCHR(Stat("/dev/null").st_mode));
  EXPECT_EQ(ReadAll(At("old.pdf")), "old");
  // Only the fixtures remain; new.pdf does not exist, since accepted paths were only checked with
  // Refusal.
  EXPECT_TRUE(Leftovers({"fifo", "socket", "folder", "old.pdf", "to-device", "to-file", "to-new", "to-stdout"}).isEmpty())
      << Leftovers({}).join(' ').toStdString();
}

TEST_F(ReportFileTest, ReplacingKeepsTheTargetsPermissionsAndLeavesNoTemporaryFile) {
  Write(At("r.pdf"), "old");
  // An unusual mode such as 0640 shows whether the replacement takes the target's permissions or
  // the temporary file's.
  ASSERT_EQ(::chmod(QFile::encodeName(At("r.pdf")).constData(), 0640), 0);
  ReportFile out(At("r.pdf"));
  QString why;
  ASSERT_TRUE(Produce(out, "new report", why)) << why.toStdString();
  EXPECT_EQ(ReadAll(At("r.pdf")), "new report");
  EXPECT_EQ(Stat(At("r.pdf")).st_mode & 07777, 0640u);
  EXPECT_TRUE(Leftovers({"r.pdf"}).isEmpty()) << Leftovers({"r.pdf"}).join(' ').toStdString();

  // A new file gets what the process's umask allows, not the temporary's 0600.
  const mode_t mask = ::umask(022);
  // Under umask 022 a new file gets 0666 & ~022 = 0644.
  ReportFile fresh(At("n.pdf"));
  EXPECT_TRUE(Produce(fresh, "x", why)) << why.toStdString();
  ::umask(mask);
  EXPECT_EQ(Stat(At("n.pdf")).st_mode & 07777, 0644u);
}

TEST_F(ReportFileTest, EveryHardLinkSeesTheNewReport) {
  Write(At("a.pdf"), "old old old old");
  ASSERT_TRUE(QDir().mkpath(At("other")));
  ASSERT_EQ(::link(QFile::encodeName(At("a.pdf")).constData(), QFile::encodeName(At("other/b.pdf")).constData()), 0);
  const ino_t inode = Stat(At("a.pdf")).st_ino;
  ReportFile out(At("a.pdf"));
  QString why;
  ASSERT_TRUE(Produce(out, "new", why)) << why.toStdString();
  EXPECT_EQ(ReadAll(At("a.pdf")), "new");  // shorter than before: no old tail
  EXPECT_EQ(ReadAll(At("other/b.pdf")), "new");
  // The inode is unchanged, so the bytes were written into the existing file rather than a new
  // file renamed over it; a rename would have left other/b.pdf with the old report.
  EXPECT_EQ(Stat(At("a.pdf")).st_ino, inode);
  // Both names still share the inode.
  EXPECT_EQ(Stat(At("a.pdf")).st_nlink, 2u);
  EXPECT_TRUE(Leftovers({"a.pdf", "other"}).isEmpty());
}

TEST_F(ReportFileTest, ALinkStaysALinkAndItsTargetGetsTheReport) {
  ASSERT_TRUE(QDir().mkpath(At("real")));
  Write(At("real/r.pdf"), "old");
  ASSERT_TRUE(QFile::link(At("real/r.pdf"), At("r.pdf")));
  ReportFile out(At("r.pdf"));
  QString why;
  ASSERT_TRUE(Produce(out, "new", why)) << why.toStdString();
  // The link itself is not replaced by a regular file.
  EXPECT_TRUE(QFileInfo(At("r.pdf")).isSymLink());
  EXPECT_EQ(ReadAll(At("real/r.pdf")), "new");
  // The target's folder holds only r.pdf, so no temporary file was left beside the target.
  EXPECT_EQ(QDir(At("real")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"r.pdf"});
}

TEST_F(ReportFileTest, ATargetThatChangedWhileTheReportRanIsLeftAlone) {
  ReportFile out(At("r.pdf"));
  QString why;
  const QString temp = out.Begin(why);
  ASSERT_FALSE(temp.isEmpty()) << why.toStdString();
  Put(out, "new");
  ASSERT_TRUE(QDir().mkpath(At("r.pdf")));  // someone made a folder there meanwhile
  // Commit checks the target again, so a change after Begin is caught at that point.
  EXPECT_FALSE(out.Commit(why));
  EXPECT_EQ(why, "Cannot write " + At("r.pdf") + ": it is a folder");
  EXPECT_TRUE(QFileInfo(At("r.pdf")).isDir());
  // A refused Commit also removes the temporary file.
  EXPECT_FALSE(QFileInfo::exists(temp));
}

TEST_F(ReportFileTest, AnAbandonedRunRemovesItsTemporaryFile) {
  Write(At("r.pdf"), "old");
  QString temp;
  {
    ReportFile out(At("r.pdf"));
    QString why;
    temp = out.Begin(why);
    ASSERT_FALSE(temp.isEmpty());
    Put(out, "half");
  }
  // Destroying a ReportFile without Commit removes the temporary file and leaves the old report
  // untouched.
  EXPECT_FALSE(QFileInfo::exists(temp));
  EXPECT_EQ(ReadAll(At("r.pdf")), "old");
}

// The kernel's rule for links in sticky, world-writable folders, applied in
// every folder: followed when the link is the process user's or root's.
TEST_F(ReportFileTest, ALinkIsFollowedOnlyWhenItIsTheUsersOrRoots) {
  // chown and lchown to a different uid need root; 65534 stands for the other user in the cases.
  ASSERT_EQ(::geteuid(), 0u) << "the suite runs as root";
  Write(At("target.pdf"), "old");
  struct Case {
    const char* what;
    mode_t folderMode;
    uid_t folderOwner;
    uid_t linkOwner;
    bool followed;
  };
  const uid_t me = ::geteuid();
  const Case cases[] = {
      {"another user's link in a sticky shared folder", 01777, me, 65534, false},
      {"the process's own link there", 01777, 65534, me, true},
      {"the folder owner's link there", 01777, 65534, 65534, false},
      {"another user's link in a shared folder without the sticky bit", 0777, me, 65534, false},
      {"another user's link in a sticky folder only its owner writes", 01755, me, 65534, false},
      {"another user's link in that user's own folder", 0755, 65534, 65534, false},
      {"root's link in another user's folder", 0755, 65534, 0, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own folder, sharedN, because a link name can exist only once.
    const QString folder = At(QString("shared%1").arg(++n));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), c.folderOwner, gid_t(-1)), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.folderMode), 0);
    const QString link = folder + "/r.pdf";
    ASSERT_TRUE(QFile::link(At("target.pdf"), link));
    // lchown changes the owner of the link itself, not of target.pdf.
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), c.linkOwner, gid_t(-1)), 0);
    ReportFile out(link);
    if (c.followed) {
      EXPECT_TRUE(out.Refusal().isEmpty()) << out.Refusal().toStdString();
      // Target gives the path the link resolves to.
      EXPECT_EQ(out.Target(), At("target.pdf"));
    } else {
      // A folder is shared when both the sticky bit (01000) and write for others (0002) are set:
      // 01777 is shared, while 0777 and 01755 are not; only shared folders add the folder's name
      // to the message.
      const bool shared = (c.folderMode & 01002) == 01002;
      EXPECT_EQ(out.Refusal(), "Cannot write " + link + ": " + link + " is a symbolic link to " + At("target.pdf") +
                                   " that another user made" + (shared ? " in the shared folder " + folder : QString()));
      QString why;
      EXPECT_TRUE(out.Begin(why).isEmpty());
    }
  }
  // No case wrote to the target, since only Refusal, Target and a refused Begin were called.
  EXPECT_EQ(ReadAll(At("target.pdf")), "old");
}

// The mode of a new file comes from the umask without changing it: another
// thread's file never gets more than the umask allows.
TEST_F(ReportFileTest, TheUmaskIsNeverChanged) {
  // The umask is process-wide, so this 022 applies to both threads.
  const mode_t mask = ::umask(022);
  std::atomic<bool> stop{false};
  std::atomic<int> wide{0};
  std::thread other([&] {
    const QByteArray path = QFile::encodeName(At("other"));
    while (!stop) {
      // With umask 022 and mode 0666 the file should be 0644; any other mode means the umask was
      // something else at that moment.
      const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
      // Creation fails while the previous file still exists; the loop simply retries.
      if (fd < 0) continue;
      struct stat st {};
      ::fstat(fd, &st);
      if ((st.st_mode & 0777) != 0644) ++wide;
      ::close(fd);
      ::unlink(path.constData());
    }
  });
  QString why;
  // Up to 300 reports, stopping early once the other thread has seen a wrong mode.
  for (int i = 0; i < 300 && wide == 0; ++i) {
    ReportFile fresh(At("n.pdf"));
    EXPECT_TRUE(Produce(fresh, "x", why)) << why.toStdString();
    EXPECT_EQ(Stat(At("n.pdf")).st_mode & 07777, 0644u);
    // Removed so the next run creates a new file again and takes its mode from the umask.
    QFile::remove(At("n.pdf"));
  }
  stop = true;
  other.join();
  ::umask(mask);
  EXPECT_EQ(wide, 0);
}

TEST_F(ReportFileTest, NoFileOfTheDatabaseFolderIsTaken) {
  ASSERT_TRUE(QDir().mkpath(At("db")));
  Write(At("db/zovek.db"), "schema");
  Write(At("db/zovek_pec.db"), "schema");
  Write(At("db/zovek_pec.db-journal"), "journal");
  ASSERT_TRUE(QFile::link(At("db/zovek_pec.db"), At("link.pdf")));
  // hard.pdf shares zovek.db's inode, so it must be recognised by file identity, not by name.
  ASSERT_EQ(::link(QFile::encodeName(At("db/zovek.db")).constData(), QFile::encodeName(At("hard.pdf")).constData()), 0);
  struct Case {
    QString path;
    QString why;  // empty: taken
  };
  const Case cases[] = {
      {At("db/zovek_pec.db"), "it is " + At("db/zovek_pec.db") + ", a file of the open database"},
      {At("db/zovek_pec.db-journal"), "it is " + At("db/zovek_pec.db-journal") + ", a file of the open database"},
      {At("db/zovek.db-wal"), "it is " + At("db/zovek.db-wal") + ", a journal of the open database"},
      {At("link.pdf"), "it is " + At("db/zovek_pec.db") + ", a file of the open database"},
      {At("hard.pdf"), "it is " + At("db/zovek.db") + ", a file of the open database"},
      {At("db/report.pdf"), {}},
      {At("other.pdf"), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    // The second argument names the database folder. Its files, their -journal and -wal names even
    // when absent, and links of either kind to them are refused under the database's own path.
    // Other files in that folder, such as report.pdf, are accepted.
    const QString why = ReportFile(c.path, At("db")).Refusal();
    EXPECT_EQ(why, c.why.isEmpty() ? QString() : "Cannot write " + c.path + ": " + c.why);
  }
  // Without a database folder nothing of it is known.
  EXPECT_TRUE(ReportFile(At("hard.pdf")).Refusal().isEmpty());
}

}  // namespace
