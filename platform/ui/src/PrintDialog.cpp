// Offers the default file after Qt's own handler has proposed one in the working folder.

#include "ui/PrintDialog.h"

#include "file/PathWalk.h"
#include "ui/Application.h"
#include "ui/Unattended.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QStandardPaths>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

namespace {

// The parts of Qt's own dialog that choose the printer and name the file.
QComboBox* Printers(QWidget* dialog) { return dialog->findChild<QComboBox*>(QStringLiteral("printers")); }
QLineEdit* FileName(QWidget* dialog) { return dialog->findChild<QLineEdit*>(QStringLiteral("filename")); }

const QString kReport = QStringLiteral("Report.pdf");

// The home of the process's user by the password database: $HOME may be
// another user's (su without "-").
QString OwnHome() {
  struct passwd pw {}, *found = nullptr;
  char buffer[4096];
  if (::getpwuid_r(::geteuid(), &pw, buffer, sizeof buffer, &found) != 0 || !found || !found->pw_dir) return {};
  return QFile::decodeName(found->pw_dir);
}

// A folder to propose a new file in: reached by folders and links no other
// user may change, and itself one where no other user may make names and
// this one may write.
bool Proposable(const QString& folder) {
  if (folder.isEmpty()) return false;
  const file::PathWalk walk(QDir(folder).filePath(kReport), file::PathWalk::Rule::Read);
  struct stat st {};
  return walk.Ok() && walk.Folder() >= 0 && ::fstat(walk.Folder(), &st) == 0 && S_ISDIR(st.st_mode) &&
         !file::PathWalk::OthersMayMakeNames(st) && ::access(QFile::encodeName(walk.FolderPath()).constData(), W_OK) == 0;
}

// $HOME, when it is a folder of the user's own (the password database's
// home, or one the user owns that no other user may change).
bool OwnFolder(const QString& folder, const QString& home) {
  struct stat sf {}, sh {};
  if (folder.isEmpty() || ::stat(QFile::encodeName(folder).constData(), &sf) != 0) return false;
  const bool named = !home.isEmpty() && ::stat(QFile::encodeName(home).constData(), &sh) == 0 &&
                     sf.st_dev == sh.st_dev && sf.st_ino == sh.st_ino;
  return (named || sf.st_uid == ::geteuid()) && Proposable(folder);
}

// The settings that name the documents folder (user-dirs.dirs in
// $XDG_CONFIG_HOME, which su without "-" keeps as well): none, or a file on
// a way no other user may change, that no other user may write.
bool OwnUserDirs() {
  const QString settings = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  const file::PathWalk walk(QDir(settings).filePath(QStringLiteral("user-dirs.dirs")), file::PathWalk::Rule::Read);
  if (!walk.Ok()) return walk.Problem() == file::PathWalk::Fault::Missing;
  return !walk.Exists() || file::PathWalk::FileReason(walk.Entry()).isEmpty();
}

}  // namespace

QString PrintDialog::DefaultFileName() {
  const QString home = OwnHome();
  // The documents folder is read from $HOME's settings: only when $HOME is
  // the user's own (su without "-" keeps another user's).
  if (const QString env = QDir::homePath(); OwnFolder(env, home)) {
    const QString documents = OwnUserDirs() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : QString();
    if (Proposable(documents)) return QDir(documents).filePath(kReport);
    return QDir(env).filePath(kReport);
  }
  return Proposable(home) ? QDir(home).filePath(kReport) : QString();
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
  // Nothing proposed rather than a folder of another user's.
  file->setText(DefaultFileName());
}

}  // namespace ui
