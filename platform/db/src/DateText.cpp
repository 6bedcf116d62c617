// Dates as the embedded road and the row store carry them: ISO text read and
// written by hand (this runs for every date of every row), and wall clocks
// as milliseconds since the platform's day zero.

#include "platform/db/src/DateText.h"

#include <QDate>
#include <QTime>

#include <algorithm>

namespace db {

namespace {

int digits(const char* s, int n) {
  int v = 0;
  for (int i = 0; i < n; ++i) {
    if (s[i] < '0' || s[i] > '9') return -1;
    v = v * 10 + (s[i] - '0');
  }
  return v;
}


}  // namespace

QDateTime ParseIsoDateTime(const char* s, int len) {
  // "YYYY-MM-DD", then " HH:MM:SS" (or 'T'), then ".f" up to nine digits.
  if (len != 10 && len != 19 && (len < 21 || len > 29)) return {};
  if (s[4] != '-' || s[7] != '-') return {};
  const int y = digits(s, 4), mo = digits(s + 5, 2), da = digits(s + 8, 2);
  if (y < 0 || mo < 0 || da < 0) return {};
  int h = 0, mi = 0, se = 0, ms = 0;
  if (len >= 19) {
    if ((s[10] != ' ' && s[10] != 'T') || s[13] != ':' || s[16] != ':') return {};
    h = digits(s + 11, 2), mi = digits(s + 14, 2), se = digits(s + 17, 2);
    if (h < 0 || mi < 0 || se < 0) return {};
  }
  if (len > 19) {
    if (s[19] != '.') return {};
    const int n = std::min(len - 20, 3);
    ms = digits(s + 20, n);
    if (ms < 0 || digits(s + 20, len - 20) < 0) return {};
    for (int k = n; k < 3; ++k) ms *= 10;
  }
  const QDate d(y, mo, da);
  const QTime t(h, mi, se, ms);
  if (!d.isValid() || !t.isValid()) return {};
  // A stored date is the plant's wall clock and has no zone: it is never
  // read through the local time zone, whose gaps would shift or void it.
  return QDateTime(d, t, Qt::UTC);
}

bool IsoDayNumber(const char* s, int len, double& days) {
  if (len < 10 || s[4] != '-' || s[7] != '-') return false;
  const QDateTime dt = len == 10 || len == 19 || len == 23 ? QDateTime() : ParseIsoDateTime(s, len);
  int y, mo, da, h = 0, mi = 0, se = 0, ms = 0;
  if (dt.isValid()) {
    y = dt.date().year(), mo = dt.date().month(), da = dt.date().day();
    ms = dt.time().msecsSinceStartOfDay();
  } else {
    // The common forms by hand: this runs for every date of every row read as a number.
    y = digits(s, 4), mo = digits(s + 5, 2), da = digits(s + 8, 2);
    if (len >= 19) {
      if ((s[10] != ' ' && s[10] != 'T') || s[13] != ':' || s[16] != ':') return false;
      h = digits(s + 11, 2), mi = digits(s + 14, 2), se = digits(s + 17, 2);
    }
    if (len == 23) {
      if (s[19] != '.') return false;
      ms = digits(s + 20, 3);
    } else if (len != 10 && len != 19) {
      return false;
    }
    if (y < 0 || mo < 0 || da < 0 || h < 0 || mi < 0 || se < 0 || ms < 0 || h > 23 || mi > 59 || se > 59) return false;
    ms += ((h * 60 + mi) * 60 + se) * 1000;
  }
  const QDate d(y, mo, da);
  if (!d.isValid()) return false;
  days = double(d.toJulianDay() - 2415019) + double(ms) / 86400000.0;  // 2415019: 1899-12-30
  return true;
}

QString FormatIsoDateTime(const QDateTime& dt) {
  // From the fields as they are, whatever the zone, so even a local time in
  // a daylight-saving gap keeps its day and hour.
  const QDate d = dt.date();
  const QTime t = dt.time();
  if (!d.isValid()) return {};
  const int ms = t.isValid() ? t.msec() : 0;
  return ms ? QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d.%03d", d.year(), d.month(), d.day(), t.hour(), t.minute(),
                                t.second(), ms)
            : QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(), t.isValid() ? t.hour() : 0,
                                t.isValid() ? t.minute() : 0, t.isValid() ? t.second() : 0);
}

namespace {

constexpr qint64 kDayMs = 86400000;
constexpr qint64 kDayZero = 25569;  // days from 1899-12-30 to 1970-01-01

// Back from days since 1970-01-01 to the date (H. Hinnant's civil calendar).
void CivilFromDays(qint64 z, int& y, int& m, int& d) {
  z += 719468;
  const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = int(qint64(yoe) + era * 400 + (m <= 2));
}

// Whole days and the milliseconds into the last one.
void SplitDays(qint64 ms, qint64& days, qint64& ofDay) {
  days = ms / kDayMs;
  ofDay = ms % kDayMs;
  if (ofDay < 0) ofDay += kDayMs, --days;
}

}  // namespace

QDateTime WallClockDateTime(qint64 ms) {
  qint64 days, ofDay;
  SplitDays(ms, days, ofDay);
  return QDateTime(QDate::fromJulianDay(days + 2415019), QTime::fromMSecsSinceStartOfDay(int(ofDay)), Qt::UTC);
}

int WallClockText(qint64 ms, char* b) {
  qint64 days, ofDay;
  SplitDays(ms, days, ofDay);
  int y, mo, d;
  CivilFromDays(days - kDayZero, y, mo, d);
  const unsigned t = unsigned(ofDay);
  return IsoText(unsigned(y), unsigned(mo), unsigned(d), t / 3600000, t / 60000 % 60, t / 1000 % 60, t % 1000, b);
}

// Written by hand: this runs for every date a driver hands over in parts.
int IsoText(unsigned year, unsigned month, unsigned day, unsigned hour, unsigned minute, unsigned second,
            unsigned ms, char* b) {
  auto put = [b](int at, unsigned v, int width) {
    for (int k = width - 1; k >= 0; --k, v /= 10) b[at + k] = char('0' + v % 10);
  };
  put(0, year % 10000, 4);
  b[4] = '-';
  put(5, month % 100, 2);
  b[7] = '-';
  put(8, day % 100, 2);
  b[10] = ' ';
  put(11, hour % 100, 2);
  b[13] = ':';
  put(14, minute % 100, 2);
  b[16] = ':';
  put(17, second % 100, 2);
  if (ms % 1000 == 0) return 19;
  b[19] = '.';
  put(20, ms % 1000, 3);
  return 23;
}

}  // namespace db
