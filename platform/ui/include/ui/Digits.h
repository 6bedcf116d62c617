#pragma once
// The boxes that take numbers and dates read and show ASCII digits only: a
// decimal digit of another script (full-width, Arabic-Indic, Devanagari ...)
// typed, pasted, dropped or committed by an input method is the ASCII digit
// it stands for, and a full-width sign or separator its ASCII one.

#include <QChar>
#include <QString>

#include "ui/Export.h"

namespace ui {

// The ASCII digit a decimal digit of any script stands for; any other
// character as it is.
UI_API QChar AsciiDigit(QChar c);
// The same for every character of a text, those beyond the basic plane too.
UI_API QString AsciiDigits(const QString& text);
// The same, and a full-width form ("－", "，", "／", "：" ...) as the ASCII
// character it stands for, as an input method in full-width mode types them.
UI_API QString AsciiForms(const QString& text);

}  // namespace ui
