// The PDF and printer devices: texts and pages read back from the file,
// unwritable files, page ranges and a cancelled dialog; each text drawn in
// its own font on any device.

#include "tests/report/Fixtures.h"
#include "tests/support/Pdf.h"

#include "report/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace report;

namespace {

std::shared_ptr<TableSource> ManyRows(int n) {
  auto t = fixtures::CommissionRows();
  const QDateTime d(QDate(2026, 3, 4), QTime(0, 0));
  for (int i = 0; i < n; ++i) t->AddRow({d, "12 - CAIO", QString("P%1").arg(i / 4), "NOVILHA", qint64(1), 1000.0});
  return t;
}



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

// A report of three rows to file, by the PDF device or the printer printing
// to a file; what failed, empty when it was written.
QString PrintReportTo(const QString& file, bool toPrinter) {
  Report::SetPrintDialogHook([&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return true;
  });
  Report r;
  fixtures::CommissionLayout(r);
  r.SetDataSource(ManyRows(3));
  r.SetDeviceType(toPrinter ? "Printer" : "PDFFile");
  r.SetTextFileName(file);
  r.SetShowPrintDialog(false);
  QString failure;
  try {
    r.Print();
  } catch (const std::exception& e) {
    failure = QString::fromUtf8(e.what());
  }
  Report::SetPrintDialogHook({});
  return failure;
}

// In a sticky, world-writable folder a file that neither this user nor the
// folder's owner owns is not written over (the kernel's rule for such
// folders): another user planted it to read what lands there. On both roads
// to a file: the PDF device and the printer printing to a file.
TEST(PdfDevice, AFileAnotherUserOwnsInASharedFolderIsNotWrittenOver) {
  ASSERT_EQ(::geteuid(), 0u) << "the suite runs as root; nobody plays the other user";
  constexpr uid_t kNobody = 65534;
  QTemporaryDir dir;
  const QString shared = dir.filePath("shared");
  ASSERT_TRUE(QDir().mkpath(shared));
  ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
  auto plant = [&](const QString& name, uid_t owner, mode_t mode) {
    const QString path = QDir(shared).filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("planted");
    f.close();
    EXPECT_EQ(::chown(QFile::encodeName(path).constData(), owner, gid_t(-1)), 0);
    EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    return path;
  };
  const auto print = PrintReportTo;
  struct Case {
    const char* name;
    uid_t owner;
    mode_t mode;
    bool refused;
  };
  const Case cases[] = {
      {"nobodys-open.pdf", kNobody, 0666, true},
      {"nobodys-own.pdf", kNobody, 0600, true},
      {"mine.pdf", ::geteuid(), 0644, false},
  };
  for (bool toPrinter : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (toPrinter ? " through the printer" : " through the PDF device"));
      const QString path = plant(c.name, c.owner, c.mode);
      const QString failure = print(path, toPrinter);
      struct stat st {};
      ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0);
      if (c.refused) {
        EXPECT_EQ(failure, "Cannot write the file " + path + ": another user owns it in the shared folder " + shared);
        EXPECT_EQ(st.st_uid, c.owner);
        EXPECT_EQ(st.st_mode & 07777, c.mode);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "planted");
      } else {
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        EXPECT_GT(st.st_size, 100);
      }
    }
  }
  // A file of the folder's owner is the owner's to have written.
  ASSERT_EQ(::chown(QFile::encodeName(shared).constData(), kNobody, gid_t(-1)), 0);
  const QString owners = plant("owners.pdf", kNobody, 0666);
  EXPECT_EQ(print(owners, false), QString());
  EXPECT_EQ(QDir(shared).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression("^\\.")), QStringList());
}

// Both roads to a file take its path as the kernel does (".." from where a
// link led, a trailing "/" naming a folder), and neither writes through a
// file with other hard links in a folder where other users may make names
// (root makes the link nobody could with fs.protected_hardlinks=0).
TEST(PdfDevice, BothRoadsTakeThePathAsTheKernelDoesAndNeverWriteThroughAHardLinkInASharedFolder) {
  ASSERT_EQ(::geteuid(), 0u) << "the suite runs as root";
  QTemporaryDir dir;
  const QString b = dir.filePath("a/b");
  ASSERT_TRUE(QDir().mkpath(b));
  const QString l = dir.filePath("l");
  ASSERT_TRUE(QFile::link(b, l));
  const QString shared = dir.filePath("shared");
  ASSERT_TRUE(QDir().mkpath(shared));
  ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
  const QString victim = dir.filePath("a/victim");
  {
    QFile f(victim);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("root's own");
  }
  ASSERT_EQ(::link(QFile::encodeName(victim).constData(), QFile::encodeName(shared + "/hard.pdf").constData()), 0);
  for (bool toPrinter : {false, true}) {
    SCOPED_TRACE(toPrinter ? "through the printer" : "through the PDF device");
    const QString name = toPrinter ? "printed" : "device";
    const QString up = l + "/../" + name + ".pdf";
    EXPECT_EQ(PrintReportTo(up, toPrinter), QString());
    EXPECT_GT(QFileInfo(dir.filePath("a/" + name + ".pdf")).size(), 100);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(name + ".pdf")));
    const QString slash = b + "/" + name + ".pdf/";
    EXPECT_EQ(PrintReportTo(slash, toPrinter),
              "Cannot write the file " + slash + ": the folder " + b + "/" + name + ".pdf does not exist");
    EXPECT_EQ(PrintReportTo(shared + "/hard.pdf", toPrinter),
              "Cannot write the file " + shared + "/hard.pdf: it has other hard links, in the folder " + shared +
                  " where other users may make names");
    QFile f(victim);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "root's own");
  }
  EXPECT_EQ(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"hard.pdf"});
}

// Print to file takes every rule of the program's output files: in a folder
// another user owns, that user's link is never followed, and a name that user
// swaps for its link while the pages are drawn gets nothing and is said; the
// file the link names stays as it was, and no temporary file is left.
TEST(PdfDevice, PrintToFileRefusesAnotherUsersLinkAndSaysWhenTheNameWasSwapped) {
  ASSERT_EQ(::geteuid(), 0u) << "the suite runs as root; nobody plays the other user";
  constexpr uid_t kNobody = 65534;
  QTemporaryDir dir;
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0711), 0);
  const QString folder = dir.filePath("nobodys");
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0);
  const QString secret = dir.filePath("secret");
  auto write = [](const QString& path, const QByteArray& bytes, mode_t mode) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
  };
  write(secret, "root's own", 0600);
  const QString target = QDir(folder).filePath("report.pdf");
  // What nobody does: its own link to root's file in place of the name.
  auto swap = [&] {
    const QString link = QDir(folder).filePath("link");
    ASSERT_TRUE(QFile::link(secret, link));
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), kNobody, kNobody), 0);
    ASSERT_EQ(::rename(QFile::encodeName(link).constData(), QFile::encodeName(target).constData()), 0);
  };
  Report r;
  fixtures::CommissionLayout(r);
  r.SetDataSource(ManyRows(3));
  const std::shared_ptr<const Document> doc = r.Generate();
  Report::SetPrintDialogHook([&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(target);
    return true;
  });
  for (bool duringThePrint : {false, true}) {
    SCOPED_TRACE(duringThePrint ? "swapped during the print" : "a link there before");
    QFile::remove(target);
    QString failure;
    try {
      if (duringThePrint) write(target, "root's old report", 0644);
      else swap();
      std::unique_ptr<PrintJob> job = PrintJob::Start(doc, false);
      ASSERT_NE(job, nullptr);
      if (duringThePrint) swap();
      while (!job->Step(-1)) {
      }
    } catch (const FileError& e) {
      failure = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(failure, "Cannot write the file " + target + ": " + target + " is a symbolic link to " + secret +
                           " that another user made");
    QFile f(secret);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "root's own");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(secret).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"report.pdf"});
  }
  Report::SetPrintDialogHook({});
}

}  // namespace

// Fonts come and go from text to text (and back to one used before): each
// text is drawn in its own font and, right-aligned, measured by it, so its ink
// ends at its box's right edge and is as wide as every text of that font.
TEST(PageDrawing, EachTextIsDrawnInItsOwnFontAndMeasuredByIt) {
  const Font fonts[] = {{"Arial", 8}, {"Arial", 16, true}, {"Courier New", 13, false, true}, {"Arial", 8.5}};
  Document doc;
  doc.setup.paperWidth = 150;
  doc.setup.paperHeight = 150;
  doc.pages.AddPage();
  const int rows = 12;
  for (int k = 0; k < rows; ++k) {
    Element e;
    e.text = "MMWWMM";
    e.font = fonts[k % 4];
    e.align = Align::Right;
    e.box = QRectF(20, 5 + k * 11, 100, 8);
    doc.pages.Add(e, nullptr);
  }
  constexpr double s = 10;  // pixels per millimetre
  QImage img(int(doc.setup.paperWidth * s), int(doc.setup.paperHeight * s), QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    QPainter p(&img);
    doc.RenderPage(0, p, s);
  }
  int inkWidth[4] = {0, 0, 0, 0};
  for (int k = 0; k < rows; ++k) {
    int left = img.width(), right = -1;
    for (int y = int((5 + k * 11) * s); y < int((5 + k * 11 + 10) * s); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qGray(img.pixel(x, y)) < 160) left = qMin(left, x), right = qMax(right, x);
    ASSERT_GE(right, 0) << "row " << k << " has no ink";
    // A glyph's side bearing keeps the ink a little inside the box.
    EXPECT_LE(right, int(120 * s) + 1) << "row " << k;
    EXPECT_GE(right, int(120 * s) - 8) << "row " << k;
    const int width = right - left;
    if (k < 4) inkWidth[k] = width;
    else EXPECT_NEAR(width, inkWidth[k % 4], 2) << "row " << k;
  }
  // The fonts differ, so their widths do: each row was drawn in its own.
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b) EXPECT_GT(std::abs(inkWidth[a] - inkWidth[b]), 5) << a << " and " << b;
}
