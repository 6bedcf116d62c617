#include "XlsxRead.h"
#include "sheet/Workbook.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
