// Offers the default file after Qt's own handler has proposed one in the working folder.

#include "ui/PrintDialog.h"

#include "ui/Application.h"
#include "ui/Unattended.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QStandardPaths>

namespace ui {

namespace {

// The parts of Qt's own dialog that choose the printer and name the file.
QComboBox* Printers(QWidget* dialog) { return dialog->findChild<QComboBox*>(QStringLiteral("printers")); }
QLineEdit* FileName(QWidget* dialog) { return dialog->findChild<QLineEdit*>(QStringLiteral("filename")); }

}  // namespace

QString PrintDialog::DefaultFileName() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QDir(folder).filePath(QStringLiteral("Report.pdf"));
}

PrintDialog::PrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent) {
  setOption(QAbstractPrintDialog::PrintPageRange, true);
  // Qt proposes a file in the working folder whenever the user picks the file
  // printer; the reports' default is Report.pdf among the user's documents.
  // Connected after Qt's own handler, so it runs after it.
  if (QComboBox* printers = Printers(this))
    connect(printers, &QComboBox::currentIndexChanged, this,
            Application::Instance().Guarded(this, [this](int) { OfferDefaultFile(); }));
}

int PrintDialog::exec() {
  if (!Unattended::Allows(this)) {
    setResult(QDialog::Rejected);
    return QDialog::Rejected;
  }
  const int result = QPrintDialog::exec();
  setProperty("ui_unattended_allowed", QVariant());
  return result;
}

void PrintDialog::setVisible(bool visible) {
  // Qt fills the printer list when the dialog shows.
  QPrintDialog::setVisible(visible);
  if (visible) OfferDefaultFile();
}

void PrintDialog::OfferDefaultFile() {
  QComboBox* printers = Printers(this);
  QLineEdit* file = FileName(this);
  if (!printers || !file) return;
  // A name the program set on the printer stays.
  if (printers->currentText() != QPrintDialog::tr("Print to File (PDF)")) return;
  if (!printer()->outputFileName().isEmpty()) return;
  file->setText(DefaultFileName());
}

}  // namespace ui
