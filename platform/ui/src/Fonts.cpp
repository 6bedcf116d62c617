// Font substitutes are installed once; families are copied because Qt's font
// cache outlives the plug-in.

#include "ui/Fonts.h"

#include "file/Reasons.h"

#include <QFontMetricsF>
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

bool FontDrawn(const QString& family) {
  // As the report's devices ask for it. Without any font the engine still
  // answers, with boxes: it has no glyph.
  return QFontMetricsF(QFont(QString(family.constData(), family.size()))).inFont(QLatin1Char('A'));
}

QString MissingFontReason(const QString& family) {
  // One of the output files' reasons: a file is not written without it.
  return file::Reason("no-font", {family, QLatin1String(kFontPackage)});
}

QString MissingFontsNote() {
  InstallFontSubstitutes();
  QStringList missing;
  for (const char* family : {"MS Sans Serif", "Tahoma", "Arial", "Times New Roman"})
    if (!FontDrawn(QLatin1String(family))) missing << QLatin1String(family);
  if (missing.isEmpty()) return {};
  return QStringLiteral("no installed font draws the %1 %2, so the windows and reports would show their texts as "
                        "boxes or not at all; install the Debian package %3")
      .arg(missing.size() == 1 ? QStringLiteral("family") : QStringLiteral("families"),
           missing.join(QStringLiteral(", ")), QLatin1String(kFontPackage));
}

}  // namespace ui
