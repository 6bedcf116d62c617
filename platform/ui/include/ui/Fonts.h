#pragma once
// The platform's font names as the layouts give them ("MS Sans Serif" 8 points
// is 11 pixels high). Missing families map to installed metric-compatible ones.

#include <QFont>
#include <QString>

#include "ui/Export.h"

namespace ui {

// Installs the family substitutions once; every font helper calls it.
UI_API void InstallFontSubstitutes();
// A font by family and pixel height (the layouts' negative "height").
UI_API QFont PlatformFont(const QString& family, int pixelHeight, bool bold = false, bool italic = false);
// "MS Sans Serif", 11 pixels: the forms' standard font.
UI_API QFont FormFont(bool bold = false);

}  // namespace ui
