// An output file: written beside its target, put in place whole, the old
// file's mode kept, nothing left behind.

#include "file/OutputFile.h"
#include "file/TemporaryFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace
