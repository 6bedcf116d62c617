// An output file: written beside its target, put in place whole, the old
// file's mode kept, nothing left behind.

#include "file/OutputFile.h"
#include "file/TemporaryFiles.h"

#include "tests/support/NoTmpfileFs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>

namespace {

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool WriteThrough(file::OutputFile& out, const QByteArray& bytes) {
  return ::write(out.Descriptor(), bytes.constData(), size_t(bytes.size())) == ssize_t(bytes.size());
}

mode_t Mode(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : mode_t(-1);
}

TEST(OutputFile, ReplacesTheTargetWholeAndKeepsItsMode) {
  QTemporaryDir dir;
  const QString target = dir.filePath("report.pdf");
  {
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
  }
  ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
  file::OutputFile out(target);
  QString why;
  ASSERT_FALSE(out.Begin(why).isEmpty()) << why.toStdString();
  ASSERT_TRUE(WriteThrough(out, "new report"));
  EXPECT_EQ(ReadAll(target), "old");  // untouched until the commit
  ASSERT_TRUE(out.Commit(why)) << why.toStdString();
  EXPECT_EQ(ReadAll(target), "new report");
  EXPECT_EQ(Mode(target), 0640u);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"report.pdf"});
}

TEST(OutputFile, RefusesWhatIsNoRegularFileWithoutWritingAnything) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600), 0);
  const struct {
    QString target;
    QString says;
  } cases[] = {
      {dir.filePath("folder"), "it is a folder"},
      {dir.filePath("fifo"), "it is a FIFO (named pipe)"},
      {"/dev/null", "it is a device"},
      {"/proc/self/environ", "it is a file under /proc"},
      {dir.filePath("no/such/report.pdf"), "does not exist"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target.toStdString());
    file::OutputFile out(c.target);
    EXPECT_TRUE(out.Refusal().contains(c.says)) << out.Refusal().toStdString();
    QString why;
    EXPECT_TRUE(out.Begin(why).isEmpty());
    EXPECT_TRUE(why.contains(c.says)) << why.toStdString();
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            (QStringList{"fifo", "folder"}));
}

constexpr uid_t kNobody = 65534;

QByteArray Enc(const QString& p) { return QFile::encodeName(p); }

// A folder with the owner and mode given.
QString Folder(const QString& path, uid_t owner, mode_t mode) {
  EXPECT_EQ(::mkdir(Enc(path).constData(), 0700), 0) << path.toStdString();
  EXPECT_EQ(::chown(Enc(path).constData(), owner, owner), 0);
  EXPECT_EQ(::chmod(Enc(path).constData(), mode), 0);
  return path;
}

// nobody, in a child of its own, reads every file it can open in folder
// until it is stopped; how many it read comes back through a pipe.
class Reader {
 public:
  explicit Reader(const QString& folder) {
    EXPECT_EQ(::pipe(pipe_), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(pipe_[0]);
      if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(99);
      const QByteArray dir = Enc(folder);
      static volatile sig_atomic_t stop = 0;
      ::signal(SIGTERM, [](int) { stop = 1; });
      long read = 0;
      while (!stop) {
        const int d = ::open(dir.constData(), O_RDONLY | O_DIRECTORY);
        DIR* list = d < 0 ? nullptr : ::fdopendir(d);
        if (!list) continue;
        while (const dirent* e = ::readdir(list)) {
          if (e->d_name[0] != '.' || !std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, "..")) continue;
          const int fd = ::openat(d, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
          if (fd >= 0) {
            ++read;
            ::close(fd);
          }
        }
        ::closedir(list);
      }
      (void)!::write(pipe_[1], &read, sizeof read);
      ::_exit(0);
    }
    ::close(pipe_[1]);
  }
  ~Reader() {
    if (pid_ > 0) Stop();  // a failed assertion left it running
  }
  long Stop() {
    ::kill(pid_, SIGTERM);
    long read = -1;
    if (::read(pipe_[0], &read, sizeof read) != ssize_t(sizeof read)) read = -1;
    ::waitpid(pid_, nullptr, 0);
    ::close(pipe_[0]);
    pid_ = -1;
    return read;
  }

 private:
  int pipe_[2] = {-1, -1};
  pid_t pid_ = -1;
};

// Another user who keeps opening every hidden file of the folder never opens
// the temporary file of root's 0600 report, whatever the umask: it is its
// owner's alone from its first instant, and gets the target's mode only
// when whole. A new file gets the mode the umask gives. So too on a file
// system without unnamed files, where it is named from the start.
TEST(OutputFile, TheTemporaryFileIsNeverOpenToAnotherUser) {
  ASSERT_EQ(::geteuid(), 0u) << "the suite runs as root";
  QTemporaryDir dir;
  ASSERT_EQ(::chmod(Enc(dir.path()).constData(), 0755), 0);
  const NoTmpfileFs fuse(dir.filePath("fuse"));
  if (!fuse.Mounted()) std::fprintf(stderr, "only the unnamed temporary file: %s\n", NoTmpfileFs::Why());
  QStringList folders{Folder(dir.filePath("out"), 0, 0755)};
  if (fuse.Mounted()) folders << Folder(fuse.Path() + "/out", 0, 0755);
  for (const QString& folder : folders) {
    SCOPED_TRACE(folder.toStdString());
    const QString target = folder + "/report.pdf";
    for (const mode_t mask : {mode_t(022), mode_t(002), mode_t(0)}) {
      SCOPED_TRACE(mask);
      const mode_t old = ::umask(mask);
      {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      }
      ASSERT_EQ(::chmod(Enc(target).constData(), 0600), 0);
      Reader nobody(folder);
      for (int run = 0; run < 300; ++run) {
        file::OutputFile out(target);
        QString why;
        ASSERT_FALSE(out.Begin(why).isEmpty()) << why.toStdString();
        struct stat st {};
        ASSERT_EQ(::fstat(out.Descriptor(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        ASSERT_TRUE(WriteThrough(out, "root's report"));
        ASSERT_TRUE(out.Commit(why)) << why.toStdString();
      }
      EXPECT_EQ(nobody.Stop(), 0);
      EXPECT_EQ(Mode(target), 0600u);
      ASSERT_TRUE(QFile::remove(target));
      file::OutputFile fresh(target);
      QString why;
      ASSERT_FALSE(fresh.Begin(why).isEmpty()) << why.toStdString();
      ASSERT_TRUE(fresh.Commit(why)) << why.toStdString();
      EXPECT_EQ(Mode(target), 0666u & ~mask);
      ASSERT_TRUE(QFile::remove(target));
      ::umask(old);
    }
  }
}

// The whole path is walked from "/" one folder at a time: a folder on the
// way that another user may rename names in (theirs, or one group or others
// may write, unless sticky and the user's or root's) is refused before
// anything is written, as is another user's link anywhere on the path; the
// user's and root's links are followed.
TEST(OutputFile, EveryFolderAndLinkOnThePathIsJudged) {
  ASSERT_EQ(::geteuid(), 0u) << "the suite runs as root";
  QTemporaryDir dir;
  ASSERT_EQ(::chmod(Enc(dir.path()).constData(), 0755), 0);
  const QString root = dir.path();
  const QString secret = Folder(root + "/private", 0, 0700);
  struct Case {
    const char* what;
    std::function<QString()> make;  // the path to write
    QString says;                   // empty: written
  };
  const Case cases[] = {
      {"root's folder in a folder of another user's",
       [&] {
         Folder(root + "/drop", kNobody, 0755);
         return Folder(root + "/drop/out", 0, 0700) + "/report.pdf";
       },
       "it lies in the folder " + root + "/drop of another user, nobody"},
      {"two levels below it",
       [&] {
         Folder(root + "/drop2", kNobody, 0755);
         Folder(root + "/drop2/a", 0, 0755);
         return Folder(root + "/drop2/a/out", 0, 0700) + "/report.pdf";
       },
       "it lies in the folder " + root + "/drop2 of another user, nobody"},
      {"a folder others may write",
       [&] {
         Folder(root + "/open", 0, 0777);
         return Folder(root + "/open/out", 0, 0700) + "/report.pdf";
       },
       "it lies in the folder " + root + "/open, which other users may write (mode 0777)"},
      {"a sticky folder of another user's",
       [&] {
         Folder(root + "/theirs", kNobody, 01777);
         return Folder(root + "/theirs/out", 0, 0700) + "/report.pdf";
       },
       "it lies in the folder " + root + "/theirs of another user, nobody"},
      {"root's sticky folder, as /tmp",
       [&] {
         Folder(root + "/tmp", 0, 01777);
         return Folder(root + "/tmp/out", 0, 0700) + "/report.pdf";
       },
       {}},
      {"the target's own folder another user's",
       [&] { return Folder(root + "/nobodys", kNobody, 0755) + "/report.pdf"; }, {}},
      {"another user's link to root's folder in the folder part",
       [&] {
         Folder(root + "/l1", 0, 0755);
         EXPECT_EQ(::symlink(Enc(secret).constData(), Enc(root + "/l1/l").constData()), 0);
         EXPECT_EQ(::lchown(Enc(root + "/l1/l").constData(), kNobody, kNobody), 0);
         return root + "/l1/l/report.pdf";
       },
       root + "/l1/l is a symbolic link to " + secret + " that another user made"},
      {"that link in that user's own folder",
       [&] {
         Folder(root + "/l2", kNobody, 0755);
         EXPECT_EQ(::symlink(Enc(secret).constData(), Enc(root + "/l2/l").constData()), 0);
         EXPECT_EQ(::lchown(Enc(root + "/l2/l").constData(), kNobody, kNobody), 0);
         return root + "/l2/l/report.pdf";
       },
       root + "/l2/l is a symbolic link to " + secret + " that another user made"},
      {"root's own link in the folder part",
       [&] {
         Folder(root + "/l3", 0, 0755);
         EXPECT_EQ(::symlink(Enc(secret).constData(), Enc(root + "/l3/l").constData()), 0);
         return root + "/l3/l/mine.pdf";
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = c.make();
    file::OutputFile out(path);
    QString why;
    if (c.says.isEmpty()) {
      EXPECT_TRUE(out.Refusal().isEmpty()) << out.Refusal().toStdString();
      ASSERT_FALSE(out.Begin(why).isEmpty()) << why.toStdString();
      ASSERT_TRUE(WriteThrough(out, "root's report"));
      EXPECT_TRUE(out.Commit(why)) << why.toStdString();
      EXPECT_EQ(ReadAll(out.Target()), "root's report");
    } else {
      EXPECT_EQ(out.Refusal(), "Cannot write " + path + ": " + c.says);
      EXPECT_TRUE(out.Begin(why).isEmpty());
      EXPECT_FALSE(QFileInfo::exists(path));
    }
  }
  EXPECT_EQ(QDir(secret).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"mine.pdf"});
}

// The folder is held from the walk to the rename: another user who swaps a
// folder of the path for another after Begin gets nothing in theirs, and
// the run does not say it wrote where the path now leads.
TEST(OutputFile, AFolderSwappedWhileTheFileIsWrittenGetsNothing) {
  QTemporaryDir dir;
  const QString out = Folder(dir.filePath("out"), 0, 0700);
  file::OutputFile file(out + "/report.pdf");
  QString why;
  ASSERT_FALSE(file.Begin(why).isEmpty()) << why.toStdString();
  ASSERT_TRUE(WriteThrough(file, "root's report"));
  ASSERT_EQ(::rename(Enc(out).constData(), Enc(dir.filePath("moved")).constData()), 0);
  Folder(out, kNobody, 0777);
  EXPECT_FALSE(file.Commit(why));
  EXPECT_EQ(why, "Cannot write " + out + "/report.pdf: its folder changed while the report was written");
  EXPECT_TRUE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty());
  EXPECT_TRUE(QDir(dir.filePath("moved")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty());
}

}  // namespace
