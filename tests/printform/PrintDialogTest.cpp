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

#include <QFile>
#include <QTemporaryDir>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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

// With HOME another user's (su without "-") or settings that name a folder
// others may change, the dialog proposes no file there: the user's own home
// by the password database instead.
TEST(PrintDialog, NeverProposesAFolderAnotherUserMayChange) {
  ASSERT_EQ(::geteuid(), 0u) << "the suite runs as root; nobody plays the other user";
  constexpr uid_t kNobody = 65534;
  const QString own = QFile::decodeName(::getpwuid(::geteuid())->pw_dir);
  QTemporaryDir tmp;
  ASSERT_EQ(::chmod(QFile::encodeName(tmp.path()).constData(), 0711), 0);
  auto folder = [&](const QString& name, mode_t mode, uid_t owner) {
    const QString path = tmp.filePath(name);
    EXPECT_TRUE(QDir().mkpath(path));
    EXPECT_EQ(::chown(QFile::encodeName(path).constData(), owner, owner), 0);
    EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    return path;
  };
  const QString nobodysHome = folder("nobody", 0777, kNobody);
  folder("nobody/Docs", 0777, kNobody);
  folder("nobody/.config", 0777, kNobody);
  const QString docs = folder("docs", 0700, 0);
  const QString open = folder("open", 0777, 0);
  const QString sticky = folder("sticky", 01777, 0);
  const QString nobodys = folder("nobodys", 0755, kNobody);
  const QString config = folder("config", 0700, 0);
  const QString rootsHome = folder("roots-home", 0700, 0);
  const QString nobodysSettings = folder("nobodys-config", 0755, kNobody);
  const QString rootsSettings = folder("roots-config", 0700, 0);
  const QString openSettings = folder("open-config", 0700, 0);
  auto userDirs = [](const QString& configFolder, const QString& documents) {
    QFile f(configFolder + "/user-dirs.dirs");
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documents) + "\"\n");
  };
  userDirs(nobodysHome + "/.config", "$HOME/Docs");
  struct Restore {
    QByteArray home = qgetenv("HOME"), xdg = qgetenv("XDG_CONFIG_HOME");
    ~Restore() {
      qputenv("HOME", home);
      if (xdg.isNull()) qunsetenv("XDG_CONFIG_HOME");
      else qputenv("XDG_CONFIG_HOME", xdg);
    }
  } restore;
  struct Case {
    const char* what;
    QString home;
    QString documents;  // named in the settings; empty: the home's own settings
    QString proposed;   // the folder of Report.pdf
    QString settings = {};  // the settings folder that names them; empty: config
  };
  const Case cases[] = {
      {"another user's home and settings", nobodysHome, {}, own},
      {"a home of the user's own that the password database does not name", rootsHome, {}, rootsHome},
      {"a home of root's that others may write", open, {}, own},
      {"a sticky home", sticky, {}, own},
      {"the user's documents folder", own, docs, docs},
      {"a documents folder others may write", own, open, own},
      {"a sticky documents folder", own, sticky, own},
      {"another user's documents folder", own, nobodys, own},
      {"a documents folder that is not there", own, docs + "/none", own},
      // su without "-" keeps XDG_CONFIG_HOME: another user's settings name
      // no folder, not even one of the user's own.
      {"settings in another user's folder", own, docs, own, nobodysSettings},
      {"settings another user owns in a folder of the user's", own, docs, own, rootsSettings},
      {"settings others may write", own, docs, own, openSettings},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qputenv("HOME", QFile::encodeName(c.home));
    if (c.documents.isEmpty()) {
      qunsetenv("XDG_CONFIG_HOME");
    } else {
      const QString settings = c.settings.isEmpty() ? config : c.settings;
      userDirs(settings, c.documents);
      if (settings == rootsSettings) {
        EXPECT_EQ(::chown(QFile::encodeName(settings + "/user-dirs.dirs").constData(), kNobody, kNobody), 0);
      }
      if (settings == openSettings) {
        EXPECT_EQ(::chmod(QFile::encodeName(settings + "/user-dirs.dirs").constData(), 0666), 0);
      }
      qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings));
    }
    EXPECT_EQ(ui::PrintDialog::DefaultFileName().toStdString(), QDir(c.proposed).filePath("Report.pdf").toStdString());
  }
}
