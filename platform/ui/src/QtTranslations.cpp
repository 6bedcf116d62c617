// One catalogue is installed at a time, replaced only when the locale changes.

#include "ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <stdexcept>

namespace ui {

namespace {

struct Installed {
  std::unique_ptr<QTranslator> translator;
  QString locale;
};

Installed& Current() {
  static Installed i;
  return i;
}

void Remove() {
  Installed& i = Current();
  if (i.translator && QCoreApplication::instance()) QCoreApplication::removeTranslator(i.translator.get());
  i.translator.reset();
  i.locale.clear();
}

}  // namespace

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

void UseQtTranslations(const QString& localeName) {
  if (localeName == Current().locale && (localeName.isEmpty() || Current().translator)) return;
  if (localeName.isEmpty()) {
    Remove();
    return;
  }
  auto t = std::make_unique<QTranslator>();
  const QString file = QStringLiteral("qtbase_") + localeName;
  if (!t->load(file, QtTranslationsFolder()))
    throw std::runtime_error(QStringLiteral("Qt's translation %1.qm is not in %2 (Debian qt6-translations-l10n)")
                                 .arg(file, QtTranslationsFolder())
                                 .toStdString());
  Remove();
  QCoreApplication::installTranslator(t.get());
  Current().translator = std::move(t);
  Current().locale = localeName;
}

QString QtTranslationsLocale() { return Current().locale; }

}  // namespace ui
