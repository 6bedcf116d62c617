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
// False when no installed font draws the family (after the substitutes): on
// a machine without fonts a text in it comes out as nothing, or as bars.
UI_API bool FontDrawn(const QString& family);
// Why a report in family cannot be written where FontDrawn is false, naming
// the family and the package that brings its fonts.
UI_API QString MissingFontReason(const QString& family);
// Empty when every family the platform draws its texts in has a font (after
// the substitutes); else a note naming the families without one and the
// package that brings them, for start-up, before any window shows boxes.
UI_API QString MissingFontsNote();
// The package that brings the fonts the platform's families are drawn with.
inline constexpr char kFontPackage[] = "fonts-liberation";

}  // namespace ui
