// A decimal is valid with an optional sign, digits and at most one point; the text is kept trimmed.

#include "soap/XSDecimal.h"

#include "soap/SoapError.h"

namespace soap {

bool TXSDecimal::isValid(QStringView t) {
  qsizetype i = 0;
  if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
  qsizetype intDigits = 0, fracDigits = 0;
  while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') ++i, ++intDigits;
  if (i < t.size() && t[i] == u'.') {
    ++i;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') ++i, ++fracDigits;
  }
  return i == t.size() && intDigits + fracDigits > 0;
}

TXSDecimal::TXSDecimal(QStringView text) : text_(text.trimmed().toString()) {
  if (!isValid(text_)) throw SoapError("invalid xs:decimal: " + text.left(64).toString().toStdString());
}

}  // namespace soap
