// Font substitutes are installed once; families are copied because Qt's font
// cache outlives the plug-in.

#include "ui/Fonts.h"

#include <QStringList>

namespace ui {

void InstallFontSubstitutes() {
  static const bool done = [] {
    // Liberation is metric-compatible with the Windows families; DejaVu is the last resort.
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"), QStringLiteral("DejaVu Serif")});
    return true;
  }();
  (void)done;
}

QFont PlatformFont(const QString& family, int pixelHeight, bool bold, bool italic) {
  InstallFontSubstitutes();
  // Qt's font cache outlives the plug-in: it must not keep a literal that
  // lives in the plug-in's image, so the family is copied.
  QFont f(QString(family.constData(), family.size()));
  f.setPixelSize(pixelHeight);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

QFont FormFont(bool bold) { return PlatformFont(QStringLiteral("MS Sans Serif"), 11, bold); }

}  // namespace ui
