#pragma once
// The platform's font names as the layouts give them ("MS Sans Serif" 8 points
// is 11 pixels high). Missing families map to installed metric-compatible ones.

#include <QFont>
#include <QString>

namespace ui {

// Installs the family substitutions once; every font helper calls it.
void InstallFontSubstitutes();
// A font by family and pixel height (the layouts' negative "height").
QFont PlatformFont(const QString& family, int pixelHeight, bool bold = false, bool italic = false);
// "MS Sans Serif", 11 pixels: the forms' standard font.
QFont FormFont(bool bold = false);

}  // namespace ui
