// Workbooks saved and read back: typed cells and sheets, limits, and failed
// saves that leave the old file.

#include "tests/support/Xlsx.h"
#include "sheet/Workbook.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <clocale>
#include <cstdio>
#include <string>
#include <thread>

#include <gtest/gtest.h>

using namespace sheet;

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
  EXPECT_EQ(wb.Sheet(1).Name(), "Sheet2");
  wb.Save(file);

  EXPECT_EQ(xlsx::SheetNames(file), (QStringList{"Relatório", "Sheet2"}));
  const QString xml = xlsx::Part(file, "xl/worksheets/sheet1.xml");
  EXPECT_EQ(xlsx::Text(file, xml, "A1"), "CODIGO");
  EXPECT_EQ(xlsx::Text(file, xml, "A2"), "007");  // text stays text, leading zeros kept
  EXPECT_TRUE(xlsx::CellXml(xml, "B2").contains("<v>1234.5</v>"));
  EXPECT_FALSE(xlsx::CellXml(xml, "B2").contains("t=\""));
  EXPECT_TRUE(xlsx::CellXml(xml, "C2").contains("<v>42</v>"));
  // Dates are serial numbers with a date style: 2026-03-02 is day 46083.
  EXPECT_TRUE(xlsx::CellXml(xml, "D2").contains("<v>46083</v>"));
  EXPECT_TRUE(xlsx::CellXml(xml, "D2").contains(" s=\""));
  EXPECT_TRUE(xlsx::CellXml(xml, "E2").contains("<v>46083.5</v>"));
  EXPECT_TRUE(xml.contains("width=\"20"));
  EXPECT_TRUE(xlsx::Part(file, "xl/styles.xml").contains("dd/mm/yyyy"));
}

TEST(Workbook, ClearAndLimits) {
  Workbook wb;
  wb.Sheet(0).SetText(5, 3, "x");
  EXPECT_EQ(wb.Sheet(0).RowCount(), 4);
  EXPECT_EQ(wb.Sheet(0).ColumnCount(), 6);
  EXPECT_EQ(wb.Sheet(0).At(5, 3).type, CellType::Text);
  EXPECT_EQ(wb.Sheet(0).At(9, 9).type, CellType::Empty);
  wb.Sheet(0).Clear();
  EXPECT_EQ(wb.Sheet(0).RowCount(), 0);
  EXPECT_THROW(wb.Sheet(0).SetText(-1, 0, "x"), Error);
  EXPECT_THROW(wb.Sheet(0).SetNumber(0, 1 << 21, 1), Error);
  wb.Add("A");
  wb.Clear();
  EXPECT_EQ(wb.Count(), 1);
}

TEST(Workbook, UnwritablePathRaises) {
  Workbook wb;
  wb.Sheet(0).SetText(0, 0, "x");
  EXPECT_THROW(wb.Save("/nonexistent-folder/t.xlsx"), Error);
  EXPECT_THROW(wb.Save(QString()), Error);
}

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

// The C library's locale of the whole process, set from the environment as a
// Qt program does at start; restored afterwards.
class ProcessLocale {
 public:
  explicit ProcessLocale(const char* name) {
    before_ = std::setlocale(LC_ALL, nullptr);
    ok_ = std::setlocale(LC_ALL, name) != nullptr;
  }
  ~ProcessLocale() { std::setlocale(LC_ALL, before_.c_str()); }
  bool ok() const { return ok_; }

 private:
  std::string before_;
  bool ok_ = false;
};

std::string Printed(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

// What openpyxl, an outside reader, makes of the file: one line per fact.
QString ReadWithOpenpyxl(const QString& file) {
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

TEST(Workbook, NumbersAreWrittenInTheCFormInACommaDecimalProcess) {
  ProcessLocale ptBR("pt_BR.UTF-8");
  ASSERT_TRUE(ptBR.ok()) << "the pt_BR.UTF-8 locale is not generated (./dev generates it)";
  ASSERT_EQ(Printed(34.5), "34,5");

  // Another thread prints numbers the whole time: it must keep pt_BR's comma.
  std::atomic<bool> done{false}, sawPoint{false};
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
  for (int r = 1; r < 3000; ++r) s.SetNumber(0, r, r + 0.25);
  wb.Save(file);
  done = true;
  other.join();

  EXPECT_FALSE(sawPoint) << "the save changed the locale of another thread";
  EXPECT_EQ(Printed(34.5), "34,5") << "the save left this thread in another locale";
  const QString xml = xlsx::Part(file, "xl/worksheets/sheet1.xml");
  EXPECT_TRUE(xlsx::CellXml(xml, "A1").contains("<v>34.5</v>")) << xlsx::CellXml(xml, "A1").toStdString();
  // The writer stores a width of 13.7109375 characters with its padding.
  EXPECT_TRUE(xml.contains("width=\"14.42578125\""));
  EXPECT_EQ(ReadWithOpenpyxl(file).toStdString(), "34.5\n-1234567.125\n42\n2026-12-15T12:00:00\n14.42578125\n");
}
