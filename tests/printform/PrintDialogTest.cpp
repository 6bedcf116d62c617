// The print dialog as shown: its language and the file it proposes for print-to-file.

#include "datamodule/U_Datamodule_Library.h"

#include "ui/PrintDialog.h"
#include "ui/QtTranslations.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// What the shown dialog offers: its title, the file printer's entry and the
// file name it proposes for it.
struct Offer {
  QString title, filePrinter, fileName;
};

Offer Shown(QPrinter& printer) {
  ui::PrintDialog dlg(&printer);
  dlg.show();
  QCoreApplication::processEvents();
  Offer o;
  o.title = dlg.windowTitle();
  auto* printers = dlg.findChild<QComboBox*>("printers");
  auto* file = dlg.findChild<QLineEdit*>("filename");
  if (!printers || !file) return o;
  // The file printer is Qt's last entry.
  printers->setCurrentIndex(printers->count() - 1);
  o.filePrinter = printers->currentText();
  o.fileName = file->text();
  dlg.hide();
  return o;
}

}  // namespace

TEST(PrintDialog, SpeaksTheInterfaceLanguage) {
  ASSERT_TRUE(QFileInfo::exists(ui::QtTranslationsFolder() + "/qtbase_pt_BR.qm"))
      << "Qt's translations are missing (Debian qt6-translations-l10n)";
  struct Case {
    int language;
    const char* qtLocale;
    const char* title;
    const char* filePrinter;
  } cases[] = {
      {2, "es", "Imprimir", "Imprimir a archivo (PDF)"},
      {3, "", "Print", "Print to File (PDF)"},
      {1, "pt_BR", "Imprimir", "Imprimir para arquivo (PDF)"},
  };
  for (const Case& c : cases) {
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(c.language);
    EXPECT_EQ(ui::QtTranslationsLocale(), c.qtLocale);
    QPrinter printer;
    const Offer o = Shown(printer);
    EXPECT_EQ(o.title, c.title) << c.language;
    EXPECT_EQ(o.filePrinter, c.filePrinter) << c.language;
  }
}

TEST(PrintDialog, PrintToFileStartsFromReportPdfInTheDocumentsFolder) {
  const QString expected = ui::PrintDialog::DefaultFileName();
  EXPECT_EQ(QFileInfo(expected).fileName(), "Report.pdf");
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  EXPECT_EQ(QFileInfo(expected).absolutePath(),
            QDir(documents).exists() ? QDir(documents).absolutePath() : QDir::home().absolutePath());

  QPrinter printer;
  EXPECT_EQ(Shown(printer).fileName, expected);
  // A file the program named on the printer is kept.
  QPrinter named;
  named.setOutputFileName(QDir::temp().filePath("mine.pdf"));
  EXPECT_EQ(Shown(named).fileName, QDir::temp().filePath("mine.pdf"));
}
