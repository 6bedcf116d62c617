// Parses and writes the xs:dateTime lexical form by hand, so the zone and the
// milliseconds stay as given.

#include "soap/XSDateTime.h"

#include <QTimeZone>
#include <algorithm>

#include "soap/SoapError.h"

namespace soap {

namespace {
int digits(QStringView s, qsizetype at, int n, bool& ok) {
  if (at + n > s.size()) {
    ok = false;
    return 0;
  }
  int v = 0;
  for (int i = 0; i < n; ++i) {
    const QChar c = s[at + i];
    if (c < u'0' || c > u'9') {
      ok = false;
      return 0;
    }
    v = v * 10 + (c.unicode() - u'0');
  }
  return v;
}
}  // namespace

TXSDateTime::TXSDateTime(QDate date, QTime time, std::optional<int> offsetMinutes)
    : date_(date), time_(time), offset_(offsetMinutes) {}

TXSDateTime TXSDateTime::fromXSText(QStringView in) {
  const QStringView s = in.trimmed();
  bool ok = s.size() >= 19 && s[4] == u'-' && s[7] == u'-' && s[10] == u'T' && s[13] == u':' &&
            s[16] == u':';
  const int y = digits(s, 0, 4, ok), mo = digits(s, 5, 2, ok), d = digits(s, 8, 2, ok);
  const int h = digits(s, 11, 2, ok), mi = digits(s, 14, 2, ok), se = digits(s, 17, 2, ok);
  qsizetype i = 19;
  int ms = 0;
  bool fractionZero = true;
  QStringView fraction;
  if (ok && i < s.size() && s[i] == u'.') {
    ++i;
    int scale = 100;
    const qsizetype start = i;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') {
      ms += (s[i].unicode() - u'0') * scale;
      fractionZero = fractionZero && s[i] == u'0';
      scale /= 10;
      ++i;
    }
    ok = ok && i > start;
    fraction = s.mid(start, i - start);
  }
  std::optional<int> offset;
  if (ok && i < s.size()) {
    if (s[i] == u'Z' && i + 1 == s.size()) {
      offset = 0;
    } else if ((s[i] == u'+' || s[i] == u'-') && i + 6 == s.size() && s[i + 3] == u':') {
      const int oh = digits(s, i + 1, 2, ok), om = digits(s, i + 4, 2, ok);
      ok = ok && om < 60 && oh * 60 + om <= 14 * 60;  // XML Schema bounds offsets at ±14:00
      offset = (s[i] == u'-' ? -1 : 1) * (oh * 60 + om);
    } else {
      ok = false;
    }
  }
  // 24:00:00 is the end of the day in XML Schema.
  bool endOfDay = ok && h == 24 && mi == 0 && se == 0 && fractionZero;
  QDate date(y, mo, d);
  QTime time(endOfDay ? 0 : h, mi, se, ms);
  if (!ok || !date.isValid() || !time.isValid())
    throw SoapError("invalid xs:dateTime: " + in.left(64).toString().toStdString());
  if (endOfDay) date = date.addDays(1);
  TXSDateTime out(date, time, offset);
  out.fraction_ = fraction.toString();
  return out;
}

namespace {
// The digits past the milliseconds, without trailing zeros: what two
// fractions with equal milliseconds may still differ by.
QStringView belowMillisecond(const QString& fraction) {
  QStringView v = QStringView(fraction).mid(std::min<qsizetype>(3, fraction.size()));
  while (!v.isEmpty() && v.back() == u'0') v.chop(1);
  return v;
}
}  // namespace

bool TXSDateTime::operator==(const TXSDateTime& o) const {
  return date_ == o.date_ && time_ == o.time_ && offset_ == o.offset_ &&
         belowMillisecond(fraction_) == belowMillisecond(o.fraction_);
}

TXSDateTime TXSDateTime::fromDateTime(const QDateTime& dt) {
  if (dt.timeSpec() == Qt::UTC) return TXSDateTime(dt.date(), dt.time(), 0);
  return TXSDateTime(dt.date(), dt.time(), dt.offsetFromUtc() / 60);
}

QString TXSDateTime::toXSText() const {
  QString s = date_.toString(u"yyyy-MM-dd") + u'T' + time_.toString(u"HH:mm:ss");
  if (!fraction_.isEmpty()) s += u'.' + fraction_;
  else if (time_.msec() != 0) s += u'.' + QString::number(time_.msec()).rightJustified(3, u'0');
  if (offset_) {
    const int o = *offset_;
    if (o == 0) {
      s += u'Z';
    } else {
      const int a = o < 0 ? -o : o;
      s += (o < 0 ? u'-' : u'+') + QString::number(a / 60).rightJustified(2, u'0') + u':' +
           QString::number(a % 60).rightJustified(2, u'0');
    }
  }
  return s;
}

QDateTime TXSDateTime::asDateTime() const {
  if (!offset_) return QDateTime(date_, time_);
  return QDateTime(date_, time_, QTimeZone(*offset_ * 60));
}

}  // namespace soap
