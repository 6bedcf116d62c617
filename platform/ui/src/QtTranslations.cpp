// One catalogue is installed at a time, replaced only when the locale changes.
// Key names stay as the platform's menus spell them in every language ("Esc",
// "Ctrl+P"): a translator above the catalogue keeps Qt's own names.

#include "ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <stdexcept>

namespace ui {

namespace {

// Qt's key names (the "QShortcut" texts of its catalogues) as Qt writes them.
class KeyNames : public QTranslator {
 public:
  QString translate(const char* context, const char* sourceText, const char*, int) const override {
    return qstrcmp(context, "QShortcut") == 0 ? QString::fromLatin1(sourceText) : QString();
  }
  bool isEmpty() const override { return false; }
};

struct Installed {
  std::unique_ptr<QTranslator> translator;
  std::unique_ptr<QTranslator> keyNames;
  QString locale;
};

Installed& Current() {
  static Installed i;
  return i;
}

void Remove() {
  Installed& i = Current();
  if (QCoreApplication::instance()) {
    if (i.keyNames) QCoreApplication::removeTranslator(i.keyNames.get());
    if (i.translator) QCoreApplication::removeTranslator(i.translator.get());
  }
  i.translator.reset();
  i.keyNames.reset();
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
  // Installed last, asked first.
  auto keys = std::make_unique<KeyNames>();
  QCoreApplication::installTranslator(keys.get());
  Current().translator = std::move(t);
  Current().keyNames = std::move(keys);
  Current().locale = localeName;
}

QString QtTranslationsLocale() { return Current().locale; }

}  // namespace ui
