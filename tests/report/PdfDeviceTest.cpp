#include "Fixtures.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

namespace {

QString RunTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

int PdfPages(const QString& file) {
  const QString info = RunTool("pdfinfo", {file});
  for (const QString& line : info.split('\n'))
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  return -1;
}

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
  EXPECT_EQ(PdfPages(file), pages);
  const QString first = RunTool("pdftotext", {"-layout", "-f", "1", "-l", "1", file, "-"});
  EXPECT_TRUE(first.contains("Comissões"));
  EXPECT_TRUE(first.contains("02/03/2026"));
  EXPECT_TRUE(first.contains("1.234,50"));
  EXPECT_TRUE(first.contains("Total Pecuarista"));
  const QString last = RunTool("pdftotext", {"-layout", "-f", QString::number(pages), "-l", QString::number(pages), file, "-"});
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
  EXPECT_EQ(PdfPages(file), 2);
  EXPECT_TRUE(RunTool("pdftotext", {"-f", "1", "-l", "1", file, "-"}).contains("Comissões"));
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
