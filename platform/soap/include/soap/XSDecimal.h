#pragma once
// The xs:decimal value data contracts carry, as text, so amounts cross the
// wire without rounding through a double.

#include <QString>

#include "soap/Export.h"

namespace soap {

// xs:decimal value kept exactly as its text, so no digit is lost on the way.
class SOAP_API TXSDecimal {
 public:
  TXSDecimal() : text_(QStringLiteral("0")) {}
  // Throws SoapError when `text` is not an xs:decimal lexical form.
  explicit TXSDecimal(QStringView text);

  static bool isValid(QStringView text);

  const QString& text() const { return text_; }
  QString toXSText() const { return text_; }
  double toDouble() const { return text_.toDouble(); }

  bool operator==(const TXSDecimal&) const = default;

 private:
  QString text_;
};

}  // namespace soap
