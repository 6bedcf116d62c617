// Workbooks saved and read back: typed cells and sheets, limits, and failed
// saves that leave the old file.

#include "tests/support/Locale.h"
#include "tests/support/Xlsx.h"
#include "sheet/Workbook.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <dirent.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <clocale>
#include <cstdio>
#include <string>
#include <thread>

#include <gtest/gtest.h>

using namespace sheet;

// Writes text, numbers, an integer, two date-times and a column width, saves, then reads the
// file's parts back cell by cell.
TEST(Workbook, SavesTypedCellsAndSheets) {
  QTemporaryDir dir;
  const QString file = dir.filePath("t.xlsx");
  Workbook wb;
  wb.Sheet(0).SetName("Relatório");
  Worksheet& s = wb.Sheet(0);
  s.SetText(0, 0, "CODIGO");
  s.SetText(0, 1, "007");
  s.SetNumber(1, 1, 1234.5);
  s.SetInteger(2, 1, 42);
  s.SetDateTime(3, 1, QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
  s.SetDateTime(4, 1, QDateTime(QDate(2026, 3, 2), QTime(12, 0)));
  s.SetColumnWidth(0, 20);
  wb.Add();
  // A sheet added without a name gets Sheet2 here, as the second sheet.
  EXPECT_EQ(wb.Sheet(1).Name(), "Sheet2");
  wb.Save(file);

  EXPECT_EQ(xlsx::SheetNames(file), (QStringList{"Relatório", "Sheet2"}));
  const QString xml = xlsx::Part(file, "xl/worksheets/sheet1.xml");
  EXPECT_EQ(xlsx::Text(file, xml, "A1"), "CODIGO");
  EXPECT_EQ(xlsx::Text(file, xml, "A2"), "007");  // text stays text, leading zeros kept
  EXPECT_TRUE(xlsx::CellXml(xml, "B2").contains("<v>1234.5</v>"));
  // No t attribute on B2 means the cell is stored as a plain number.
  EXPECT_FALSE(xlsx::CellXml(xml, "B2").contains("t=\""));
  EXPECT_TRUE(xlsx::CellXml(xml, "C2").contains("<v>42</v>"));
  // Dates are serial numbers with a date style: 2026-03-02 is day 46083.
  EXPECT_TRUE(xlsx::CellXml(xml, "D2").contains("<v>46083</v>"));
  EXPECT_TRUE(xlsx::CellXml(xml, "D2").contains(" s=\""));
  // Noon is half a day, so the same day at 12:00 is stored as 46083.5.
  EXPECT_TRUE(xlsx::CellXml(xml, "E2").contains("<v>46083.5</v>"));
  EXPECT_TRUE(xml.contains("width=\"20"));
  // The date style's number format is day, month, year.
  EXPECT_TRUE(xlsx::Part(file, "xl/styles.xml").contains("dd/mm/yyyy"));
}

// Coordinates are column then row, zero-based: SetText(5, 3) fills F4, so the sheet has 4 rows and
// 6 columns, and At(9, 9) outside the used range reads as Empty.
TEST(Workbook, ClearAndLimits) {
  Workbook wb;
  wb.Sheet(0).SetText(5, 3, "x");
  EXPECT_EQ(wb.Sheet(0).RowCount(), 4);
  EXPECT_EQ(wb.Sheet(0).ColumnCount(), 6);
  EXPECT_EQ(wb.Sheet(0).At(5, 3).type, CellType::Text);
  EXPECT_EQ(wb.Sheet(0).At(9, 9).type, CellType::Empty);
  wb.Sheet(0).Clear();
  EXPECT_EQ(wb.Sheet(0).RowCount(), 0);
  // A negative index, or a row index of 1 << 21, that is 2097152, raises Error.
  EXPECT_THROW(wb.Sheet(0).SetText(-1, 0, "x"), Error);
  EXPECT_THROW(wb.Sheet(0).SetNumber(0, 1 << 21, 1), Error);
  wb.Add("A");
  // Clearing the workbook leaves one sheet, even after a second was added.
  wb.Clear();
  EXPECT_EQ(wb.Count(), 1);
}

TEST(Workbook, UnwritablePathRaises) {
  Workbook wb;
  wb.Sheet(0).SetText(0, 0, "x");
  // A missing folder and an empty path both raise Error.
  EXPECT_THROW(wb.Save("/nonexistent-folder/t.xlsx"), Error);
  EXPECT_THROW(wb.Save(QString()), Error);
}

// The sheet name with brackets is what makes the save fail; afterwards the old bytes must remain
// and the folder must hold only t.xlsx.
TEST(Workbook, AFailedSaveNamesTheFileAndLeavesWhatWasThere) {
  QTemporaryDir dir;
  const QString file = dir.filePath("t.xlsx");
  {
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  // Fails half way, after the writer has started on the workbook.
  Workbook wb;
  wb.Sheet(0).SetText(0, 0, "x");
  wb.Add("no [brackets]");
  try {
    wb.Save(file);
    ADD_FAILURE() << "saved";
  } catch (const Error&) {
  }
  QFile kept(file);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "old");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"t.xlsx"});  // no scratch left behind

  // The error text names the file and the reason: a folder that does not exist, or a path that is
  // itself a folder.
  struct Case {
    QString path;
    QString says;
  } cases[] = {{"/nonexistent-folder/t.xlsx", "Cannot write the file /nonexistent-folder/t.xlsx: its folder does not exist"},
               {dir.path(), "Cannot write the file " + dir.path() + ": it is a folder"}};
  Workbook ok;
  for (const Case& c : cases) {
    try {
      ok.Save(c.path);
      ADD_FAILURE() << c.path.toStdString();
    } catch (const Error& e) {
      EXPECT_EQ(QString::fromUtf8(e.what()), c.says);
    }
  }
}

namespace {

// snprintf follows the current C locale, so under pt_BR it prints a decimal comma.
std::string Printed(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

// What openpyxl, an outside reader, makes of the file: one line per fact.
QString ReadWithOpenpyxl(const QString& file) {
  // Runs python3 with openpyxl on the file and prints A1, B1 and C1 as Python reprs, D1 as an ISO
  // date-time and column A's width, one per line; on any failure it returns a message that cannot
  // equal the expected output.
  QProcess py;
  // The interpreter the configure found importing openpyxl (Debian python3-openpyxl).
  py.start(PYTHON3, {"-c",
                       "import sys, openpyxl\n"
                       "wb = openpyxl.load_workbook(sys.argv[1])\n"
                       "ws = wb.worksheets[0]\n"
                       "print(repr(ws['A1'].value))\n"
                       "print(repr(ws['B1'].value))\n"
                       "print(repr(ws['C1'].value))\n"
                       "print(ws['D1'].value.isoformat())\n"
                       "print(repr(ws.column_dimensions['A'].width))\n",
                       file});
  if (!py.waitForFinished(60000) || py.exitStatus() != QProcess::NormalExit || py.exitCode() != 0)
    return "python3 with openpyxl failed (Debian python3-openpyxl): " + py.errorString() + " " +
           QString::fromUtf8(py.readAllStandardError());
  return QString::fromUtf8(py.readAllStandardOutput());
}

}  // namespace

// The process locale is pt_BR so printf writes commas, and a save runs while another thread keeps
// printing; the file must hold numbers with a point, and neither thread's locale may change.
TEST(Workbook, NumbersAreWrittenInTheCFormInACommaDecimalProcess) {
  ProcessLocale ptBR("pt_BR.UTF-8");
  ASSERT_TRUE(ptBR.Ok()) << "the pt_BR.UTF-8 locale is not generated (./dev generates it)";
  // Checks the locale took effect before anything depends on it.
  ASSERT_EQ(Printed(34.5), "34,5");

  // Another thread prints numbers the whole time: it must keep pt_BR's comma.
  std::atomic<bool> done{false}, sawPoint{false};
  // Any print of 0.5 other than 0,5 during the save sets sawPoint, catching a save that switches
  // the process-wide locale even briefly.
  std::thread other([&] {
    while (!done)
      if (Printed(0.5) != "0,5") sawPoint = true;
  });
  QTemporaryDir dir;
  const QString file = dir.filePath("pt.xlsx");
  Workbook wb;
  Worksheet& s = wb.Sheet(0);
  s.SetNumber(0, 0, 34.5);
  s.SetNumber(1, 0, -1234567.125);
  s.SetInteger(2, 0, 42);
  s.SetDateTime(3, 0, QDateTime(QDate(2026, 12, 15), QTime(12, 0)));
  s.SetColumnWidth(0, 13.7109375);
  // Fills A2 to A3000, so many numbers are written while the other thread prints.
  for (int r = 1; r < 3000; ++r) s.SetNumber(0, r, r + 0.25);
  wb.Save(file);
  // done is set only after Save returns, so the other thread checks throughout the save.
  done = true;
  other.join();

  EXPECT_FALSE(sawPoint) << "the save changed the locale of another thread";
  EXPECT_EQ(Printed(34.5), "34,5") << "the save left this thread in another locale";
  const QString xml = xlsx::Part(file, "xl/worksheets/sheet1.xml");
  // A1 is written as 34.5 with a point, not the 34,5 this process would print.
  EXPECT_TRUE(xlsx::CellXml(xml, "A1").contains("<v>34.5</v>")) << xlsx::CellXml(xml, "A1").toStdString();
  // The writer stores a width of 13.7109375 characters with its padding.
  EXPECT_TRUE(xml.contains("width=\"14.42578125\""));
  // openpyxl reads back the same numbers, the noon date-time and the stored width.
  EXPECT_EQ(ReadWithOpenpyxl(file).toStdString(), "34.5\n-1234567.125\n42\n2026-12-15T12:00:00\n14.42578125\n");
}

// A workbook is put in place by the road of every output file: another
// user's link is never followed (in a sticky shared folder or in that user's
// own), a file that user planted in a shared folder is not replaced, and the
// user's own file there is.
TEST(Workbook, AnotherUsersLinkOrPlantedFileIsNotWrittenThrough) {
  // Root is needed to hand folders, files and links to the other uid.
  ASSERT_EQ(::geteuid(), 0u) << "the suite runs as root; nobody plays the other user";
  constexpr uid_t kNobody = 65534;
  QTemporaryDir dir;
  // 0711 lets the other uid pass through this folder to the subfolders without listing it.
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0711), 0);
  // Makes a subfolder with the given mode and owner; 01777 is world-writable with the sticky bit,
  // as a shared temporary folder.
  auto folder = [&](const char* name, mode_t mode, uid_t owner) {
    const QString f = dir.filePath(name);
    EXPECT_TRUE(QDir().mkpath(f));
    EXPECT_EQ(::chown(QFile::encodeName(f).constData(), owner, owner), 0);
    EXPECT_EQ(::chmod(QFile::encodeName(f).constData(), mode), 0);
    return f;
  };
  auto write = [](const QString& path, mode_t mode, uid_t owner) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("old");
    f.close();
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), owner, gid_t(-1)), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
  };
  const QString shared = folder("tmp", 01777, 0);
  const QString nobodys = folder("nobodys", 0755, kNobody);
  const QString victim = dir.filePath("victim.xlsx");
  write(victim, 0600, 0);
  // A symbolic link to victim; lchown gives the link itself, not victim, to the other uid.
  auto link = [&](const QString& at) {
    EXPECT_TRUE(QFile::link(victim, at));
    EXPECT_EQ(::lchown(QFile::encodeName(at).constData(), kNobody, kNobody), 0);
    return at;
  };
  struct Case {
    const char* what;
    QString path;
    QString why;  // empty: saved
  };
  const QString planted = QDir(shared).filePath("planted.xlsx");
  write(planted, 0666, kNobody);
  const QString mine = QDir(shared).filePath("mine.xlsx");
  write(mine, 0640, 0);
  const QString inShared = link(QDir(shared).filePath("link.xlsx"));
  const QString inNobodys = link(QDir(nobodys).filePath("link.xlsx"));
  // Root's name for the victim where nobody may make names: with
  // fs.protected_hardlinks=0 nobody could have made it.
  const QString hard = QDir(shared).filePath("hard.xlsx");
  // A second name for victim owned by root in the sticky folder, so victim has two hard links.
  ASSERT_EQ(::link(QFile::encodeName(victim).constData(), QFile::encodeName(hard).constData()), 0);
  const QString mineDir = folder("mine", 0700, 0);
  ASSERT_TRUE(QDir().mkpath(mineDir + "/b"));
  // The link l leads to mine/b, so l/../up.xlsx resolved through it names mine/up.xlsx, which the
  // first case expects rather than a file up.xlsx beside l.
  const QString rootsLink = dir.filePath("l");
  ASSERT_TRUE(QFile::link(mineDir + "/b", rootsLink));
  // An empty why means the save must succeed; otherwise the error text must be exactly the file
  // path followed by that reason.
  const Case cases[] = {
      {"root's link, then ..", rootsLink + "/../up.xlsx", {}},
      {"a name ending in /", mineDir + "/b/new.xlsx/", "the folder " + mineDir + "/b/new.xlsx does not exist"},
      {"another name of root's file in the sticky shared folder", hard,
       "it has other hard links, in the folder " + shared + " where other users may make names"},
      {"nobody's link in the sticky shared folder", inShared,
       inShared + " is a symbolic link to " + victim + " that another user made in the shared folder " + shared},
      {"nobody's link in nobody's folder", inNobodys, inNobodys + " is a symbolic link to " + victim + " that another user made"},
      {"nobody's file in the sticky shared folder", planted, planted + " belongs to another user in the shared folder " + shared},
      {"root's own file there", mine, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Workbook wb;
    wb.Sheet(0).SetText(0, 0, "secret figures");
    QString failure;
    try {
      wb.Save(c.path);
    } catch (const Error& e) {
      failure = QString::fromUtf8(e.what());
    }
    if (c.why.isEmpty() && c.path.contains("/../")) {
      EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
      EXPECT_EQ(xlsx::SheetNames(mineDir + "/up.xlsx"), QStringList{"Sheet1"});  // where the link led
      EXPECT_FALSE(QFileInfo::exists(dir.filePath("up.xlsx")));
    } else if (c.why.isEmpty()) {
      EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
      EXPECT_EQ(xlsx::SheetNames(c.path), QStringList{"Sheet1"});
      struct stat st {};
      ASSERT_EQ(::stat(QFile::encodeName(c.path).constData(), &st), 0);
      // Root's own file in the shared folder is replaced and keeps its 0640 mode.
      EXPECT_EQ(st.st_mode & 07777, 0640u);
    } else {
      EXPECT_EQ(failure.toStdString(), ("Cannot write the file " + c.path + ": " + c.why).toStdString());
    }
  }
  struct stat st {};
  // Neither the link target nor the planted file changed in content or mode.
  for (const QString& untouched : {victim, planted}) {
    QFile f(untouched);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "old") << untouched.toStdString();
    ASSERT_EQ(::stat(QFile::encodeName(untouched).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, untouched == victim ? 0600u : 0666u);
  }
  // Only the four names made above remain in the shared folder; no scratch name is left there.
  EXPECT_EQ(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            (QStringList{"hard.xlsx", "link.xlsx", "mine.xlsx", "planted.xlsx"}));
}

// TMPDIR in a folder another user may write (as su without "-" keeps it):
// the writer is never handed a name there, so that user, who keeps putting a
// link to root's file in place of every file that appears in it, gets
// nothing written through it; each workbook is whole where it was asked for.
TEST(Workbook, ATemporaryFolderAnotherUserMayWriteIsNeverUsed) {
  ASSERT_EQ(::geteuid(), 0u) << "the suite runs as root; nobody plays the other user";
  constexpr uid_t kNobody = 65534;
  QTemporaryDir dir;
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0711), 0);
  const QString tmp = dir.filePath("nobodys-tmp");
  ASSERT_TRUE(QDir().mkpath(tmp));
  ASSERT_EQ(::chown(QFile::encodeName(tmp).constData(), kNobody, kNobody), 0);
  // 0777 without the sticky bit lets any user remove or replace names in it.
  ASSERT_EQ(::chmod(QFile::encodeName(tmp).constData(), 0777), 0);
  const QString victim = dir.filePath("victim");
  {
    QFile f(victim);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("root's own");
  }
  ASSERT_EQ(::chmod(QFile::encodeName(victim).constData(), 0600), 0);
  // The child takes the other uid and loops forever over the TMPDIR folder, replacing each new
  // non-link entry with a symbolic link to victim; each save below must still succeed at its path
  // and leave victim as it was.
  const pid_t swapper = ::fork();
  if (swapper == 0) {
    // Supplementary groups and gid are dropped while still root, before setuid takes that right
    // away; 99 marks a failed step.
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(99);
    const QByteArray folder = QFile::encodeName(tmp), to = QFile::encodeName(victim);
    for (;;) {
      DIR* d = ::opendir(folder.constData());
      if (!d) continue;
      while (const dirent* e = ::readdir(d)) {
        // Dot names and entries that are already links are skipped, so only newly made files are
        // turned into links.
        if (e->d_name[0] == '.' || e->d_type == DT_LNK) continue;
        ::unlinkat(::dirfd(d), e->d_name, 0);
        ::symlinkat(to.constData(), ::dirfd(d), e->d_name);
      }
      ::closedir(d);
    }
  }
  // Kills and reaps the child once; pid set to -1 makes a later call, or the destructor after an
  // explicit Now, do nothing.
  struct Stop {
    pid_t pid;
    void Now() {
      if (pid <= 0) return;
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
      pid = -1;
    }
    ~Stop() { Now(); }  // also when an assertion ends the test early
  } stop{swapper};
  const QByteArray saved = qgetenv("TMPDIR");
  qputenv("TMPDIR", QFile::encodeName(tmp));
  const QString out = dir.filePath("out");
  ASSERT_TRUE(QDir().mkpath(out));
  for (int run = 0; run < 10; ++run) {
    SCOPED_TRACE(run);
    Workbook wb;
    wb.Sheet(0).SetText(0, 0, "secret figures");
    const QString file = QDir(out).filePath(QStringLiteral("w%1.xlsx").arg(run));
    try {
      wb.Save(file);
    } catch (const Error& e) {
      ADD_FAILURE() << e.what();
    }
  }
  // An originally unset TMPDIR is unset again rather than left set.
  qputenv("TMPDIR", saved);
  if (saved.isNull()) qunsetenv("TMPDIR");
  for (int run = 0; run < 10; ++run)
    EXPECT_EQ(xlsx::SheetNames(QDir(out).filePath(QStringLiteral("w%1.xlsx").arg(run))), QStringList{"Sheet1"}) << run;
  // The child is stopped before victim is inspected, so it no longer changes the folder.
  stop.Now();
  QFile f(victim);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "root's own");
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(victim).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  // The folder must be empty: no name was left there by the saves.
  EXPECT_EQ(QDir(tmp).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList());
}
