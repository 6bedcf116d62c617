#include "ui/Digits.h"

namespace ui {

namespace {

// The ASCII digit of a decimal digit code point, or 0 for anything else.
char16_t Ascii(char32_t ucs4) {
  if (QChar::category(ucs4) != QChar::Number_DecimalDigit) return 0;
  const int v = QChar::digitValue(ucs4);
  return v >= 0 && v <= 9 ? char16_t(u'0' + v) : 0;
}

}  // namespace

QChar AsciiDigit(QChar c) {
  const char16_t a = Ascii(c.unicode());
  return a ? QChar(a) : c;
}

QString AsciiDigits(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t ucs4 = text[i].unicode();
    qsizetype units = 1;
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      ucs4 = QChar::surrogateToUcs4(text[i], text[i + 1]);
      units = 2;
    }
    if (const char16_t a = Ascii(ucs4)) out += QChar(a);
    else out += text.mid(i, units);
    i += units - 1;
  }
  return out;
}

QString AsciiForms(const QString& text) {
  // The full-width forms of ASCII 0x21..0x7E lie 0xFEE0 above them.
  constexpr char16_t kFirst = 0xFF01, kLast = 0xFF5E, kOffset = 0xFEE0;
  QString out = AsciiDigits(text);
  for (QChar& c : out)
    if (c.unicode() >= kFirst && c.unicode() <= kLast) c = QChar(char16_t(c.unicode() - kOffset));
  return out;
}

}  // namespace ui
