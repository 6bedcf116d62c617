#pragma once
// A fetched value from its bound buffer to the form the row store keeps:
// numbers read from their text, timestamps as ISO text, UTF-16 as UTF-8.
// Inline: the cursor runs these for every value of every row.

#include "db/Driver.h"
#include "platform/db/src/RowStore.h"

#include <sql.h>
#include <sqlext.h>

#include <charconv>
#include <cstring>
#include <string>

namespace db::odbc {

// UTF-16 to UTF-8 into out, which grows as needed; a lone surrogate becomes U+FFFD.
inline void Utf16ToUtf8(const char16_t* p, size_t n, std::string& out) {
  out.resize(n * 3);
  out.resize(db::Utf16ToUtf8(p, n, out.data()));
}

// The usual forms ("-17", "120.000", "1234.56") in one pass, as the long
// way reads them: a whole number of up to 18 digits, or a fraction of up to
// 15 significant digits, whose value m / 10^k a double division rounds
// exactly as the text reads. False for any other form.
[[gnu::always_inline]] inline bool ParsePlainNumber(const char* s, const char* end, Cursor::Kind& kind, qint64& i,
                                                    double& f) {
  static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                     1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19};
  const char* p = s;
  const bool negative = p < end && *p == '-';
  if (negative) ++p;
  const char* wholeStart = p;
  quint64 m = 0;
  for (; p < end && unsigned(*p - '0') < 10; ++p) m = m * 10 + unsigned(*p - '0');
  const ptrdiff_t wholeDigits = p - wholeStart;
  if (wholeDigits == 0 || wholeDigits > 18) return false;
  // m takes the fraction's digits too.
  ptrdiff_t digits = 0;
  if (p < end) {
    if (*p != '.') return false;
    const char* fraction = ++p;
    for (; p < end && unsigned(*p - '0') < 10; ++p) m = m * 10 + unsigned(*p - '0');
    if (p != end) return false;
    digits = p - fraction;
  }
  // Up to 19 digits m cannot overflow; zeros closing the fraction say nothing.
  if (wholeDigits + digits > 19) return false;
  while (digits > 0 && m % 10 == 0) m /= 10, --digits;
  if (digits == 0) {
    kind = Cursor::Kind::Integer;
    i = negative ? -qint64(m) : qint64(m);
    return true;
  }
  // m now has as many digits as the number has significant ones.
  if (m >= 1000000000000000ull) return false;
  f = double(m) / kTens[digits];
  if (negative) f = -f;
  kind = Cursor::Kind::Float;
  return true;
}

// Any other form of a number, the long way.
[[gnu::noinline]] inline Cursor::Kind ParseOtherNumber(const char*& s, size_t& n, qint64& i, double& f) {
  const size_t untrimmed = n;
  while (n && s[n - 1] == ' ') --n;
  while (n && *s == ' ') ++s, --n;
  const char* end = s + n;
  if (Cursor::Kind kind; n != untrimmed && ParsePlainNumber(s, end, kind, i, f)) return kind;
  // "120.000" from a NUMERIC(p,s) is still a whole number.
  auto wholeFrom = [end](const char* p) {
    if (p == end) return true;
    if (*p != '.') return false;
    for (++p; p < end; ++p)
      if (*p != '0') return false;
    return true;
  };
  const auto r = std::from_chars(s, end, i);
  if (r.ec == std::errc() && wholeFrom(r.ptr)) return Cursor::Kind::Integer;
  if (r.ec == std::errc::result_out_of_range && wholeFrom(r.ptr)) {
    n = size_t(r.ptr - s);
    return Cursor::Kind::Text;
  }
  int digits = 0, zeros = 0;
  bool significant = false;
  const char* p = s;
  for (; p < end && *p != 'e' && *p != 'E'; ++p) {
    if (*p < '0' || *p > '9') continue;
    if (*p != '0') significant = true, digits += zeros + 1, zeros = 0;
    else if (significant) ++zeros;
  }
  if (digits > 15) {
    if (p == end) {
      // Zeros closing a fraction say nothing.
      while (n > 1 && s[n - 1] == '0' && std::memchr(s, '.', n)) --n;
      if (n > 1 && s[n - 1] == '.') --n;
    }
    return Cursor::Kind::Text;
  }
  f = 0;
  std::from_chars(s, end, f);
  return Cursor::Kind::Float;
}

// A number as the driver wrote it, read in the C form whatever the locale:
// a whole number that fits 64 bits stays exact (Integer); one a double holds
// (15 significant digits or fewer) is a Float; any other, a whole number
// beyond 64 bits or one with more digits, keeps its text whole (Text; n is
// cut to it, a whole number's zero fraction dropped), as Oracle's NUMBER
// reaches 1e125 with 38 digits.
inline Cursor::Kind ParseNumber(const char*& s, size_t& n, qint64& i, double& f) {
  if (Cursor::Kind kind; ParsePlainNumber(s, s + n, kind, i, f)) return kind;
  return ParseOtherNumber(s, n, i, f);
}

// Dates travel as ISO text, as on the embedded road; a fraction only when
// there is one. Written by hand: this runs for every date of every row.
inline void TimestampText(const SQL_TIMESTAMP_STRUCT& ts, std::string& out) {
  char b[24];
  out.assign(b, size_t(IsoText(unsigned(ts.year), ts.month, ts.day, ts.hour, ts.minute, ts.second,
                               unsigned(ts.fraction / 1000000), b)));
}

}  // namespace db::odbc
