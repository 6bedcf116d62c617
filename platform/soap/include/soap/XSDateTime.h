#pragma once
// The xs:dateTime value data contracts carry, keeping the zone exactly as it
// came so a date read and written back reads the same.

#include <QDateTime>
#include <QString>
#include <optional>

#include "soap/Export.h"

namespace soap {

// xs:dateTime value. Keeps the zone as given: none (written without a suffix),
// UTC ("Z") or a fixed offset ("+hh:mm"). The digits after the seconds' point
// are kept as the text gave them, however many (.NET writes seven), and
// written back so; time() holds their milliseconds. A value made from a QTime
// writes its milliseconds, only when not zero.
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
  // The fractional digits as read ("1234567" for .1234567); empty for a
  // value made from a QTime.
  const QString& fraction() const { return fraction_; }

  // Equal instants as given: trailing zeros of the fraction make no difference.
  bool operator==(const TXSDateTime& o) const;

 private:
  QDate date_{1899, 12, 30};
  QTime time_{0, 0};
  std::optional<int> offset_;
  QString fraction_;
};

}  // namespace soap
