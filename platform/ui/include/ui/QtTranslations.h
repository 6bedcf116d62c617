#pragma once
// Qt's own texts (standard dialogs, the edits' context menus) in the
// interface language, from Qt's translation catalogues (qtbase_<locale>.qm).

#include <QString>

#include "ui/Export.h"

namespace ui {

// Installs Qt's catalogue for a locale name ("pt_BR", "es") in place of the
// one installed before; an empty name goes back to Qt's built-in English.
// Raises std::runtime_error when the catalogue is missing.
UI_API void UseQtTranslations(const QString& localeName);
// The locale whose catalogue is installed, or empty.
UI_API QString QtTranslationsLocale();
// Where the catalogues are looked for (Qt's translations folder).
UI_API QString QtTranslationsFolder();

}  // namespace ui
