// The PDF and printer devices: texts and pages read back from the file,
// unwritable files, page ranges and a cancelled dialog.

#include "tests/report/Fixtures.h"
#include "tests/support/Pdf.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

namespace {

std::shared_ptr<TableSource> ManyRows(int n) {
  auto t = fixtures::CommissionRows();
  const QDateTime d(QDate(2026, 3, 4), QTime(0, 0));
  for (int i = 0; i < n; ++i) t->AddRow({d, "12 - CAIO", QString("P%1").arg(i / 4), "NOVILHA", qint64(1), 1000.0});
  return t;
}

}  // namespace

TEST(PdfDevice, WritesTextsNumbersAndPages) {
  QTemporaryDir dir;
  const QString file = dir.filePath("saida.pdf");
  Report r;
  fixtures::CommissionLayout(r);
  r.SetDataSource(ManyRows(300));
  r.SetDeviceType("PDFFile");
  r.SetTextFileName(file);
  r.SetShowPrintDialog(false);
  r.Print();
  ASSERT_TRUE(QFile::exists(file));
  const int pages = r.LastDocument()->PageCount();
  ASSERT_GT(pages, 2);
  EXPECT_EQ(pdf::Pages(file), pages);
  const QString first = pdf::Text(file, {"-layout", "-f", "1", "-l", "1"});
  EXPECT_TRUE(first.contains("Comissões"));
  EXPECT_TRUE(first.contains("02/03/2026"));
  EXPECT_TRUE(first.contains("1.234,50"));
  EXPECT_TRUE(first.contains("Total Pecuarista"));
  const QString last = pdf::Text(file, {"-layout", "-f", QString::number(pages), "-l", QString::number(pages)});
  EXPECT_TRUE(last.contains("TOTAL GERAL"));
  // 1.349,75 from the fixture plus 300 rows of 1.000,00.
  EXPECT_TRUE(last.contains("301.349,75")) << last.toStdString();
  EXPECT_TRUE(last.contains(QString::number(pages)));
}

TEST(PdfDevice, UnwritableFileRaises) {
  Report r;
  r.AddBand(BandType::Detail, 5);
  r.SetDataSource(std::make_shared<TableSource>(QStringList{"V"}));
  r.SetDeviceType("PDFFile");
  r.SetTextFileName("/nonexistent-folder/x.pdf");
  EXPECT_THROW(r.Print(), std::exception);
  r.SetDeviceType("Plotter");
  EXPECT_THROW(r.Print(), std::exception);
}

TEST(PrinterDevice, PrintsTheChosenPageRangeThroughTheDialog) {
  QTemporaryDir dir;
  const QString file = dir.filePath("printer.pdf");
  int asked = 0;
  Report::SetPrintDialogHook([&](QPrinter& printer) {
    ++asked;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    return true;
  });
  Report r;
  fixtures::CommissionLayout(r);
  r.SetDataSource(ManyRows(300));
  r.SetDeviceType("Printer");
  r.Print();
  Report::SetPrintDialogHook({});
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(pdf::Pages(file), 2);
  EXPECT_TRUE(pdf::Text(file, {"-f", "1", "-l", "1"}).contains("Comissões"));
}

TEST(PrinterDevice, CancelledDialogPrintsNothing) {
  Report::SetPrintDialogHook([](QPrinter&) { return false; });
  Report r;
  r.AddBand(BandType::Detail, 5);
  r.SetDataSource(std::make_shared<TableSource>(QStringList{"V"}));
  r.SetDeviceType("printer");
  EXPECT_NO_THROW(r.Print());
  Report::SetPrintDialogHook({});
}
