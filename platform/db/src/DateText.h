#pragma once
// Dates without a zone: the platform's day number, ISO text read and
// written, and wall clocks as milliseconds since 1899-12-30 00:00, the form
// the row store keeps a date a driver hands over in parts.

#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace db {

// A wall clock kept as milliseconds since 1899-12-30 00:00 as the platform's
// day number: whole days, then the day's fraction, as one read from its text.
inline double WallClockDays(qint64 ms) {
  qint64 days = ms / 86400000, ofDay = ms % 86400000;
  if (ofDay < 0) ofDay += 86400000, --days;
  return double(days) + double(ofDay) / 86400000.0;
}

// "YYYY-MM-DD HH:MM:SS[.fff]" or "YYYY-MM-DD" (also with a 'T'), as a
// zone-free wall clock (Qt::UTC); invalid otherwise.
QDateTime ParseIsoDateTime(const char* s, int len);
QString FormatIsoDateTime(const QDateTime& dt);
// The same text as the platform's day number, without a QDateTime.
bool IsoDayNumber(const char* s, int len, double& days);

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil
// calendar): no QDate per row.
inline qint64 DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const qint64 era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = (153 * unsigned(m + (m > 2 ? -3 : 9)) + 2) / 5 + unsigned(d) - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + qint64(doe) - 719468;
}

// A wall clock as milliseconds since 1899-12-30 00:00 (the platform's day
// zero); false when the parts name no such moment (years 1 to 9999).
inline bool WallClockMs(int year, int month, int day, int hour, int minute, int second, int ms, qint64& out) {
  static constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  if (day > kMonthDays[month - 1] + (month == 2 && leap)) return false;
  if (unsigned(hour) > 23 || unsigned(minute) > 59 || unsigned(second) > 59 || unsigned(ms) > 999) return false;
  const qint64 days = DaysFromCivil(year, month, day) + 25569;  // 1899-12-30 to 1970-01-01
  out = days * 86400000 + ((qint64(hour) * 60 + minute) * 60 + second) * 1000 + ms;
  return true;
}
// The same moment as a zone-free QDateTime (Qt::UTC), as the platform's day
// number, and as "YYYY-MM-DD HH:MM:SS[.fff]" (the fraction only when there
// is one) into out, which holds 24 bytes; returns the length.
QDateTime WallClockDateTime(qint64 ms);
int WallClockText(qint64 ms, char* out);
// "YYYY-MM-DD HH:MM:SS", and ".fff" when ms is not 0, from the parts as
// they are (each cut to its width) into out, which holds 24 bytes.
int IsoText(unsigned year, unsigned month, unsigned day, unsigned hour, unsigned minute, unsigned second,
            unsigned ms, char* out);

}  // namespace db
