// The rules of the program's output files, run over every road that writes
// one (a report's PDF, print to file, a workbook, the road itself as a new
// road would use it): each road refuses, writes or keeps alike, so a new
// road joins the table rather than copying its cases.

#include "file/OutputRoad.h"
#include "report/AtomicFile.h"
#include "report/Document.h"
#include "report/PrintJob.h"
#include "report/Report.h"
#include "sheet/Workbook.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

namespace {

constexpr uid_t kNobody = 65534;

std::shared_ptr<const report::Document> OnePage() {
  auto doc = std::make_shared<report::Document>();
  doc->setup.paperWidth = 100;
  doc->setup.paperHeight = 100;
  doc->pages.AddPage();
  report::Element e;
  e.text = "figures";
  e.font = {"Arial", 10};
  e.box = QRectF(10, 10, 50, 8);
  doc->pages.Add(e, nullptr);
  return doc;
}

struct Road {
  const char* name;
  // Writes the road's file at path; what it said when it refused, else empty.
  std::function<void(const QString& path)> write;
  // What another user owns in a sticky shared folder (a file, a link) is
  // found by the PDF roads' own earlier look at the name, in their words.
  bool ownWordsInShared = false;
};

QString Failure(const Road& road, const QString& path) {
  try {
    road.write(path);
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  }
  return {};
}

const Road kRoads[] = {
    {"the PDF file", [](const QString& path) { report::Report::WritePdf(*OnePage(), path); }, true},
    {"print to file",
     [](const QString& path) {
       report::Report::SetPrintDialogHook([&](QPrinter& printer) {
         printer.setOutputFormat(QPrinter::PdfFormat);
         printer.setOutputFileName(path);
         return true;
       });
       struct Unhook {
         ~Unhook() { report::Report::SetPrintDialogHook({}); }
       } unhook;
       std::unique_ptr<report::PrintJob> job = report::PrintJob::Start(OnePage(), false);
       ASSERT_NE(job, nullptr);
       while (!job->Step(-1)) {
       }
     },
     true},
    {"the workbook",
     [](const QString& path) {
       sheet::Workbook wb;
       wb.Sheet(0).SetText(0, 0, "figures");
       wb.Save(path);
     }},
    {"the road itself",
     [](const QString& path) {
       file::OutputRoad road(path);
       const QByteArray bytes = "figures";
       if (::write(road.Descriptor(), bytes.constData(), size_t(bytes.size())) != bytes.size()) road.Fail("short write");
       road.Commit();
     }},
};

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void Write(const QString& path, const QByteArray& bytes, mode_t mode, uid_t owner = 0) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
  f.close();
  ASSERT_EQ(::chown(QFile::encodeName(path).constData(), owner, gid_t(-1)), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

QStringList Names(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(OutputRoads, EveryRoadKeepsEveryRuleOfTheOutputFiles) {
  ASSERT_EQ(::geteuid(), 0u) << "the suite runs as root; nobody plays the other user";
  for (const Road& road : kRoads) {
    SCOPED_TRACE(road.name);
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0711), 0);
    auto folder = [&](const QString& name, mode_t mode, uid_t owner) {
      const QString path = dir.filePath(name);
      EXPECT_TRUE(QDir().mkpath(path));
      EXPECT_EQ(::chown(QFile::encodeName(path).constData(), owner, owner), 0);
      EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
      return path;
    };
    const QString mine = folder("mine", 0700, 0);
    const QString shared = folder("shared", 01777, 0);
    const QString nobodys = folder("nobodys", 0755, kNobody);
    const QString under = folder("nobodys/under", 0755, 0);
    const QString victim = dir.filePath("victim");
    Write(victim, "root's own", 0600);
    auto link = [&](const QString& at) {
      EXPECT_TRUE(QFile::link(victim, at));
      EXPECT_EQ(::lchown(QFile::encodeName(at).constData(), kNobody, kNobody), 0);
      return at;
    };
    const QString inShared = link(shared + "/link");
    const QString inNobodys = link(nobodys + "/link");
    const QString planted = shared + "/planted";
    Write(planted, "planted", 0666, kNobody);
    const QString hard = shared + "/hard";
    ASSERT_EQ(::link(QFile::encodeName(victim).constData(), QFile::encodeName(hard).constData()), 0);
    const QString fifo = mine + "/fifo";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString old = mine + "/old";
    Write(old, "old", 0640);
    ASSERT_TRUE(QFile::link(mine, dir.filePath("rootslink")));

    struct Case {
      const char* what;
      QString path;
      QString says;       // empty: written
      QString writtenAt = {};  // where a written file lands, when not at path
    };
    const Case cases[] = {
        {"a new file", mine + "/new", {}},
        {"an old file, its mode kept", old, {}},
        // The longest names the file system takes: the temporary file's
        // name beside them is cut, by whole characters, to fit too.
        {"a name of 255 bytes", mine + "/" + QString(251, 'n') + ".pdf", {}},
        {"a name of 254 bytes in two-byte letters", mine + "/" + QString(127, QChar(0xe9)), {}},
        {"a name of 255 bytes in three-byte letters", mine + "/" + QString(85, QChar(0x20ac)), {}},
        {"a name of 256 bytes", mine + "/" + QString(256, 'n'), QString::fromLocal8Bit(std::strerror(ENAMETOOLONG))},
        {"root's link, then ..", dir.filePath("rootslink") + "/../up", {}, dir.filePath("up")},
        {"a folder", mine, "it is a folder"},
        {"a missing folder", mine + "/none/new", "its folder does not exist"},
        {"a name ending in /", mine + "/new2/", "the folder " + mine + "/new2 does not exist"},
        {"a device", "/dev/null", "it is a device"},
        {"a FIFO", fifo, "it is a FIFO (named pipe)"},
        {"a file of the kernel's", "/proc/self/environ", "it is a file under /proc"},
        {"nobody's link in nobody's folder", inNobodys,
         inNobodys + " is a symbolic link to " + victim + " that another user made"},
        {"nobody's link in the sticky shared folder", inShared,
         road.ownWordsInShared
             ? "another user owns it in the shared folder " + shared
             : inShared + " is a symbolic link to " + victim + " that another user made in the shared folder " + shared},
        {"another name of root's file in the sticky shared folder", hard,
         "it has other hard links, in the folder " + shared + " where other users may make names"},
        {"a folder of nobody's on the way", under + "/new",
         "it lies in the folder " + nobodys + " of another user, nobody"},
        {"nobody's file in the sticky shared folder", planted,
         road.ownWordsInShared ? "another user owns it in the shared folder " + shared
                                 : planted + " belongs to another user in the shared folder " + shared},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      const QString at = c.writtenAt.isEmpty() ? c.path : c.writtenAt;
      const QString parent = QFileInfo(at).absolutePath();
      const QStringList before = QDir(parent).exists() ? Names(parent) : QStringList();
      const QString failure = Failure(road, c.path);
      if (c.says.isEmpty()) {
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        EXPECT_GT(QFileInfo(at).size(), 0);
        if (at == old) {
          struct stat st {};
          ASSERT_EQ(::stat(QFile::encodeName(old).constData(), &st), 0);
          EXPECT_EQ(st.st_mode & 07777, 0640u);
        }
      } else {
        EXPECT_EQ(failure.toStdString(), ("Cannot write the file " + c.path + ": " + c.says).toStdString());
        // Nothing left beside it, not even a temporary file.
        if (QDir(parent).exists()) {
          EXPECT_EQ(Names(parent).join(' ').toStdString(), before.join(' ').toStdString());
        }
      }
    }
    EXPECT_EQ(ReadAll(victim), "root's own");
    EXPECT_EQ(ReadAll(planted), "planted");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(victim).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(Names(shared), (QStringList{"hard", "link", "planted"}));
  }
}

}  // namespace
