#pragma once
#include <QDateTime>
#include <QString>
#include <optional>

#include "soap/Export.h"

namespace soap {

// xs:dateTime value. Keeps the zone as given: none (written without a suffix),
// UTC ("Z") or a fixed offset ("+hh:mm"). Milliseconds are written only when
// not zero.
class SOAP_API TXSDateTime {
 public:
  TXSDateTime() = default;
  TXSDateTime(QDate date, QTime time, std::optional<int> offsetMinutes = std::nullopt);

  // Parses the lexical form; throws SoapError when it is not one.
  static TXSDateTime fromXSText(QStringView text);
  // From a QDateTime: UTC gives "Z", an offset or local time gives its offset.
  static TXSDateTime fromDateTime(const QDateTime& dt);

  QString toXSText() const;
  QDateTime asDateTime() const;  // unzoned values read as local time

  QDate date() const { return date_; }
  QTime time() const { return time_; }
  std::optional<int> offsetMinutes() const { return offset_; }

  bool operator==(const TXSDateTime&) const = default;

 private:
  QDate date_{1899, 12, 30};
  QTime time_{0, 0};
  std::optional<int> offset_;
};

}  // namespace soap
