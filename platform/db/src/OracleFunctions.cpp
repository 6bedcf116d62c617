// Oracle's built-ins (NVL, TO_CHAR, TRUNC, ...) registered on a SQLite
// connection, with the value conversions between the two.

#include "platform/db/src/OracleFunctions.h"

#include "platform/db/src/FunctionTable.h"
#include "platform/db/src/RowStore.h"

#include <QDate>
#include <QHash>
#include <QTime>

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace db::oracle {

QVariant FromSqlite(sqlite3_value* v) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return QVariant::fromValue<qlonglong>(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return sqlite3_value_double(v);
    case SQLITE_TEXT:
      return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
    case SQLITE_BLOB:
      return QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
    default: return {};
  }
}

void ToSqlite(sqlite3_context* ctx, const QVariant& v) {
  if (v.isNull() || !v.isValid()) return sqlite3_result_null(ctx);
  switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
    case QMetaType::Bool: case QMetaType::Short:
      return sqlite3_result_int64(ctx, v.toLongLong());
    case QMetaType::Double: case QMetaType::Float:
      return sqlite3_result_double(ctx, v.toDouble());
    case QMetaType::QByteArray: {
      const QByteArray b = v.toByteArray();
      return sqlite3_result_blob(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QDateTime: {
      const QByteArray b = FormatIsoDateTime(v.toDateTime()).toUtf8();
      return sqlite3_result_text(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    default: {
      const QByteArray b = v.toString().toUtf8();
      return sqlite3_result_text(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
  }
}

namespace {

// A date format model read into its elements. What the session's language
// or settings decide and is not modelled here (MONTH's padding, day names)
// is refused, naming the element.
struct Element {
  enum Kind { Year4, Year2YY, Year2RR, Year4RR, Mon, Month2, Day2, Hour24, Hour12, Minute, Second, Meridian, Text };
  Kind kind;
  QString text;      // Text: the literal; Mon and Meridian: the element as written, for its case
};

std::vector<Element> elements(const QString& f) {
  std::vector<Element> out;
  const QString u = f.toUpper();
  int i = 0;
  while (i < u.size()) {
    auto at = [&](const char* w) { return u.mid(i).startsWith(QLatin1String(w)); };
    auto add = [&](Element::Kind k, int n) {
      out.push_back({k, f.mid(i, n)});
      i += n;
    };
    if (at("YYYY")) add(Element::Year4, 4);
    else if (at("RRRR")) add(Element::Year4RR, 4);
    else if (at("YY")) add(Element::Year2YY, 2);
    else if (at("RR")) add(Element::Year2RR, 2);
    else if (at("MONTH"))
      throw Error(QStringLiteral("Unsupported construct: date format element MONTH (padded to the session "
                                 "language's longest month name)"));
    else if (at("MON")) add(Element::Mon, 3);
    else if (at("MM")) add(Element::Month2, 2);
    else if (at("MI")) add(Element::Minute, 2);
    else if (at("DD") && !at("DDD")) add(Element::Day2, 2);
    else if (at("HH24")) add(Element::Hour24, 4);
    else if (at("HH12")) add(Element::Hour12, 4);
    else if (at("HH")) add(Element::Hour12, 2);
    else if (at("SS") && !at("SSSSS")) add(Element::Second, 2);
    else if (at("AM") || at("PM")) add(Element::Meridian, 2);
    else if (u[i] == '"') {
      const int close = int(u.indexOf('"', i + 1));
      const int stop = close < 0 ? int(u.size()) : close;
      out.push_back({Element::Text, f.mid(i + 1, stop - i - 1)});
      i = close < 0 ? stop : stop + 1;
    } else if (u[i].isLetterOrNumber()) {
      throw Error(QStringLiteral("Unsupported construct: date format element at '%1'").arg(f.mid(i)));
    } else {
      add(Element::Text, 1);
    }
  }
  return out;
}

const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Oracle spells a word element in the case its first two letters are written in.
QString inCaseOf(const QString& written, const QString& upper) {
  if (written.size() < 2 || written[0].isLower()) return upper.toLower();
  if (written[1].isLower()) return upper.left(1) + upper.mid(1).toLower();
  return upper;
}

// The year a two-digit year stands for: YY in the current century; RR in
// the one that puts it within 50 years of now.
int fullYear(int yy, bool rr) {
  const int now = QDate::currentDate().year();
  const int century = now / 100 * 100;
  if (!rr) return century + yy;
  const int nowYy = now % 100;
  if (yy < 50) return nowYy < 50 ? century + yy : century + 100 + yy;
  return nowYy < 50 ? century - 100 + yy : century + yy;
}

QDateTime asDate(const QVariant& v) {
  if (v.typeId() != QMetaType::QString) return {};
  const QByteArray b = v.toString().toUtf8();
  return ParseIsoDateTime(b.constData(), int(b.size()));
}

// A date value: ISO text, as dates travel on this road, read into its wall
// clock milliseconds; false for anything else.
bool dateOf(sqlite3_value* v, qint64& ms) {
  if (sqlite3_value_type(v) != SQLITE_TEXT) return false;
  const int n = sqlite3_value_bytes(v);
  const char* s = reinterpret_cast<const char*>(sqlite3_value_text(v));
  if (n < 10 || s[4] != '-') return false;
  const QDateTime dt = ParseIsoDateTime(s, n);
  if (!dt.isValid()) return false;
  const QDate d = dt.date();
  const QTime t = dt.time();
  return WallClockMs(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec(), ms);
}

constexpr qint64 kDayMs = 86400000;

QString numberText(double d) {
  if (std::floor(d) == d && std::fabs(d) < 1e15) return QString::number(qint64(d));
  // Oracle writes a fraction with the session's decimal character and
  // without a leading zero: neither is modelled here.
  throw Error(QStringLiteral("Unsupported construct: number %1 converted to text without a format "
                             "(its text depends on the session's NLS_NUMERIC_CHARACTERS)")
                  .arg(QString::number(d, 'g', 15)));
}

QString textOf(const QVariant& v) {
  if (v.typeId() == QMetaType::Double) return numberText(v.toDouble());
  return v.toString();
}

SessionInfo* info(sqlite3_context* ctx) { return static_cast<SessionInfo*>(sqlite3_user_data(ctx)); }

// The session's date format; a date has no text without one.
QString sessionDateFormat(sqlite3_context* ctx) {
  const QString f = info(ctx)->dateFormat();
  if (f.isEmpty())
    throw Error(QStringLiteral("Unsupported construct: a date converted to or from text without a format "
                               "(the session has set no NLS_DATE_FORMAT)"));
  return f;
}

template <typename F>
void guarded(sqlite3_context* ctx, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    sqlite3_result_error(ctx, e.what(), -1);
  }
}

bool numeric(int t) { return t == SQLITE_INTEGER || t == SQLITE_FLOAT; }

// Text as Oracle reads a number from it: blanks around, a sign, digits with
// one '.', an exponent; nothing else (no ',', no "inf").
bool readNumber(const QString& text, double& out) {
  const QString s = text.trimmed();
  qsizetype i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  qsizetype digits = 0;
  while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    qsizetype exponent = 0;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) ++i, ++exponent;
    if (exponent == 0) return false;
  }
  if (i != s.size()) return false;
  bool ok = false;
  out = s.toDouble(&ok);
  return ok;
}

// Text that is no date in the format: what Oracle names of it.
[[noreturn]] void badDate(const QString& text, const QString& why) {
  if (!why.isEmpty()) throw Error(why);
  throw Error(QStringLiteral("ORA-01861: literal does not match format string: '%1'").arg(text));
}

[[noreturn]] void invalidNumber() { throw Error(QStringLiteral("ORA-01722: invalid number")); }

// Oracle's NUMBER ends below 1E126.
double checked(double d) {
  if (!(std::fabs(d) < 1e126)) throw Error(QStringLiteral("ORA-01426: numeric overflow"));
  return d;
}

[[noreturn]] void outOfRange(double argument) {
  throw Error(QStringLiteral("ORA-01428: argument '%1' is out of range").arg(QString::number(argument, 'g', 15)));
}

// A number operand as Oracle converts one: text must read as a number.
double numberOf(sqlite3_value* v) {
  if (numeric(sqlite3_value_type(v))) return sqlite3_value_double(v);
  double d = 0;
  if (!readNumber(FromSqlite(v).toString(), d)) invalidNumber();
  return d;
}

// Oracle's DECODE comparison: two nulls match, numbers compare as numbers.
bool decodeEqual(sqlite3_value* a, sqlite3_value* b) {
  const int ta = sqlite3_value_type(a), tb = sqlite3_value_type(b);
  if (ta == SQLITE_NULL || tb == SQLITE_NULL) return ta == tb;
  if (numeric(ta) || numeric(tb)) {
    if (ta == SQLITE_INTEGER && tb == SQLITE_INTEGER) return sqlite3_value_int64(a) == sqlite3_value_int64(b);
    bool ok1 = true, ok2 = true;
    const double x = numeric(ta) ? sqlite3_value_double(a) : FromSqlite(a).toString().trimmed().toDouble(&ok1);
    const double y = numeric(tb) ? sqlite3_value_double(b) : FromSqlite(b).toString().trimmed().toDouble(&ok2);
    return ok1 && ok2 && x == y;
  }
  const int na = sqlite3_value_bytes(a), nb = sqlite3_value_bytes(b);
  const void* pa = ta == SQLITE_BLOB ? sqlite3_value_blob(a) : static_cast<const void*>(sqlite3_value_text(a));
  const void* pb = tb == SQLITE_BLOB ? sqlite3_value_blob(b) : static_cast<const void*>(sqlite3_value_text(b));
  return na == nb && (na == 0 || memcmp(pa, pb, size_t(na)) == 0);
}

void fnDecode(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (argc < 3) return sqlite3_result_error(ctx, "DECODE needs at least three arguments", -1);
  int i = 1;
  for (; i + 1 < argc; i += 2)
    if (decodeEqual(argv[0], argv[i])) return sqlite3_result_value(ctx, argv[i + 1]);
  if (i < argc) return sqlite3_result_value(ctx, argv[i]);  // the default
  sqlite3_result_null(ctx);
}

// A value as SQLite holds it, taken as Oracle converts it where a DECODE
// reaches it: code 'N' text to a number, 'D' text to a date, '.' as it is.
struct Held {
  int type = SQLITE_NULL;
  qint64 i = 0;
  double d = 0;
  QByteArray bytes;  // TEXT or BLOB
};

Held held(sqlite3_context* ctx, sqlite3_value* v, char code) {
  Held h;
  h.type = sqlite3_value_type(v);
  if (h.type == SQLITE_NULL) return h;
  if (code == 'N' && !numeric(h.type)) {
    double d = 0;
    if (sqlite3_value_bytes(v) == 0) return Held{};  // Oracle's empty text is null
    if (!readNumber(FromSqlite(v).toString(), d)) invalidNumber();
    checked(d);
    if (std::floor(d) == d && std::fabs(d) < 9e15) h.type = SQLITE_INTEGER, h.i = qint64(d);
    else h.type = SQLITE_FLOAT;
    h.d = d;
    return h;
  }
  if (code == 'D' && h.type == SQLITE_TEXT) {
    const QString text = FromSqlite(v).toString();
    if (text.isEmpty()) return Held{};
    QString why;
    const QDateTime dt = ParseDate(text, sessionDateFormat(ctx), &why);
    if (!dt.isValid()) badDate(text, why);
    h.bytes = FormatIsoDateTime(dt).toUtf8();
    return h;
  }
  h.i = sqlite3_value_int64(v);
  h.d = sqlite3_value_double(v);
  if (!numeric(h.type))
    h.bytes = h.type == SQLITE_BLOB ? QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v))
                                    : QByteArray(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
  return h;
}

// decodeEqual's comparison over held values.
bool heldEqual(const Held& a, const Held& b) {
  if (a.type == SQLITE_NULL || b.type == SQLITE_NULL) return a.type == b.type;
  if (numeric(a.type) || numeric(b.type)) {
    if (a.type == SQLITE_INTEGER && b.type == SQLITE_INTEGER) return a.i == b.i;
    bool ok1 = true, ok2 = true;
    const double x = numeric(a.type) ? a.d : QString::fromUtf8(a.bytes).trimmed().toDouble(&ok1);
    const double y = numeric(b.type) ? b.d : QString::fromUtf8(b.bytes).trimmed().toDouble(&ok2);
    return ok1 && ok2 && x == y;
  }
  return a.bytes == b.bytes;
}

void heldResult(sqlite3_context* ctx, const Held& h) {
  switch (h.type) {
    case SQLITE_NULL: return sqlite3_result_null(ctx);
    case SQLITE_INTEGER: return sqlite3_result_int64(ctx, h.i);
    case SQLITE_FLOAT: return sqlite3_result_double(ctx, h.d);
    case SQLITE_BLOB: return sqlite3_result_blob(ctx, h.bytes.constData(), int(h.bytes.size()), SQLITE_TRANSIENT);
    default: return sqlite3_result_text(ctx, h.bytes.constData(), int(h.bytes.size()), SQLITE_TRANSIENT);
  }
}

// ora_decode(codes, expr, search, result, ..., [default]): DECODE whose later
// search values and results are converted only when reached, as Oracle
// converts them. codes: the result's type letter, then one code per argument.
void fnTypedDecode(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  guarded(ctx, [&] {
    const QByteArray codes(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])), sqlite3_value_bytes(argv[0]));
    auto code = [&](int i) { return i < codes.size() ? codes[i] : '.'; };  // argv[i]'s code is codes[i]
    if (argc < 4) throw Error(QStringLiteral("DECODE needs at least three arguments"));
    const Held x = held(ctx, argv[1], code(1));
    int i = 2;
    for (; i + 1 < argc; i += 2)
      if (heldEqual(x, held(ctx, argv[i], code(i)))) return heldResult(ctx, held(ctx, argv[i + 1], code(i + 1)));
    if (i < argc) return heldResult(ctx, held(ctx, argv[i], code(i)));
    sqlite3_result_null(ctx);
  });
}

void fnNvl(sqlite3_context* ctx, int, sqlite3_value** argv) {
  sqlite3_result_value(ctx, sqlite3_value_type(argv[0]) == SQLITE_NULL ? argv[1] : argv[0]);
}

void fnNvl2(sqlite3_context* ctx, int, sqlite3_value** argv) {
  sqlite3_result_value(ctx, sqlite3_value_type(argv[0]) == SQLITE_NULL ? argv[2] : argv[1]);
}

void fnToChar(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  guarded(ctx, [&] {
    const QVariant v = FromSqlite(argv[0]);
    if (v.isNull()) return sqlite3_result_null(ctx);
    const QDateTime dt = asDate(v);
    if (dt.isValid()) {
      const QString fmt = argc > 1 ? FromSqlite(argv[1]).toString() : sessionDateFormat(ctx);
      return ToSqlite(ctx, FormatDate(dt, fmt));
    }
    if (argc > 1) throw Error(QStringLiteral("Unsupported construct: TO_CHAR with a number format"));
    ToSqlite(ctx, textOf(v));
  });
}

void fnToDate(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  guarded(ctx, [&] {
    const QVariant v = FromSqlite(argv[0]);
    if (v.isNull() || v.toString().isEmpty()) return sqlite3_result_null(ctx);
    // Without a format the text is read in the session's, ISO text as any other.
    const QString fmt = argc > 1 ? FromSqlite(argv[1]).toString() : sessionDateFormat(ctx);
    const QDateTime dt = ParseDate(v.toString(), fmt);
    if (!dt.isValid()) throw Error(QStringLiteral("Date '%1' does not match its format").arg(v.toString()));
    ToSqlite(ctx, dt);
  });
}

// DATE 'YYYY-MM-DD': the ANSI date literal, midnight of that day.
void fnDateLiteral(sqlite3_context* ctx, int, sqlite3_value** argv) {
  guarded(ctx, [&] {
    const QString s = FromSqlite(argv[0]).toString();
    const QByteArray b = s.toUtf8();
    const QDateTime dt = b.size() == 10 ? ParseIsoDateTime(b.constData(), 10) : QDateTime();
    if (!dt.isValid()) throw Error(QStringLiteral("ORA-01861: literal does not match format string: DATE '%1'").arg(s));
    ToSqlite(ctx, dt);
  });
}

double roundDecimal(double x, int places);

// TO_NUMBER(x) and CAST(x AS NUMBER[(p[, s])]): text read as Oracle reads a
// number; rounded half away from zero to s places when the type has a scale.
// ora_tonumber(x, scale[, precision]): x read as a number, rounded to the
// scale when there is one; with a precision, a value that needs more digits
// before the point than it leaves is Oracle's error, as NUMBER(p, s) stores it.
void fnToNumber(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  guarded(ctx, [&] {
    const int t = sqlite3_value_type(argv[0]);
    if (t == SQLITE_NULL) return sqlite3_result_null(ctx);
    double d = 0;
    if (numeric(t)) d = sqlite3_value_double(argv[0]);
    else if (sqlite3_value_bytes(argv[0]) == 0) return sqlite3_result_null(ctx);  // Oracle's empty text is null
    else if (!readNumber(FromSqlite(argv[0]).toString(), d)) invalidNumber();
    if (sqlite3_value_type(argv[1]) != SQLITE_NULL) {
      const int scale = int(sqlite3_value_int64(argv[1]));
      d = roundDecimal(d, scale);
      if (argc > 2 && sqlite3_value_type(argv[2]) != SQLITE_NULL &&
          !(std::fabs(d) < std::pow(10.0, double(sqlite3_value_int64(argv[2]) - scale))))
        throw Error(QStringLiteral("ORA-01438: value larger than specified precision allowed for this column"));
    } else if (t == SQLITE_INTEGER) {
      return sqlite3_result_value(ctx, argv[0]);
    }
    checked(d);
    if (std::floor(d) == d && std::fabs(d) < 9e15) sqlite3_result_int64(ctx, qint64(d));
    else sqlite3_result_double(ctx, d);
  });
}

// TRUNC and ROUND of a date to a format's unit: the day (no format), the
// month, the year, the hour or the minute.
enum class DateUnit { Day, Month, Year, Hour, Minute };

DateUnit dateUnit(const QString& name, sqlite3_value* format) {
  if (!format || sqlite3_value_type(format) == SQLITE_NULL) return DateUnit::Day;
  const QString f = FromSqlite(format).toString().trimmed().toUpper();
  if (f == "DD" || f == "DDD" || f == "J") return DateUnit::Day;
  if (f == "MM" || f == "MON" || f == "MONTH" || f == "RM") return DateUnit::Month;
  if (f == "YYYY" || f == "YYY" || f == "YY" || f == "Y" || f == "YEAR" || f == "SYYYY" || f == "SYEAR")
    return DateUnit::Year;
  if (f == "HH" || f == "HH12" || f == "HH24") return DateUnit::Hour;
  if (f == "MI") return DateUnit::Minute;
  throw Error(QStringLiteral("Unsupported construct: %1 of a date to '%2'").arg(name, f));
}

QDateTime dateTo(const QDateTime& dt, DateUnit unit, bool round) {
  const QDate d = dt.date();
  const QTime t = dt.time();
  switch (unit) {
    case DateUnit::Day: {
      const QDate day = round && t.hour() >= 12 ? d.addDays(1) : d;
      return QDateTime(day, QTime(0, 0), Qt::UTC);
    }
    case DateUnit::Month: {
      const QDate first(d.year(), d.month(), 1);
      return QDateTime(round && d.day() >= 16 ? first.addMonths(1) : first, QTime(0, 0), Qt::UTC);
    }
    case DateUnit::Year: {
      const QDate first(d.year(), 1, 1);
      return QDateTime(round && d.month() >= 7 ? first.addYears(1) : first, QTime(0, 0), Qt::UTC);
    }
    case DateUnit::Hour: {
      const QDateTime h(d, QTime(t.hour(), 0), Qt::UTC);
      return round && t.minute() >= 30 ? h.addSecs(3600) : h;
    }
    case DateUnit::Minute: {
      const QDateTime m(d, QTime(t.hour(), t.minute()), Qt::UTC);
      return round && t.second() >= 30 ? m.addSecs(60) : m;
    }
  }
  return dt;
}

// A number rounded as Oracle rounds its decimal NUMBER: half away from zero
// on the digits as written (2.675 to 2.68), places below zero included
// (1234.5678 to -2 places is 1200).
double roundDecimal(double x, int places) {
  if (!std::isfinite(x) || x == 0) return x;
  char buf[48];
  // The shortest digits that read back as x: the number as it was written.
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
  std::string s(buf, r.ptr);
  const bool negative = s[0] == '-';
  if (negative) s.erase(0, 1);
  const size_t e = s.find('e');
  const int exponent = std::atoi(s.c_str() + e + 1);
  std::string digits = s.substr(0, e);
  digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
  // digits[0] stands at 10^exponent; the last kept digit at 10^-places.
  const int keep = exponent + places + 1;
  if (keep >= int(digits.size())) return x;
  if (keep < 0) return negative ? -0.0 : 0.0;
  std::string kept = digits.substr(0, size_t(keep));
  if (digits[size_t(keep)] >= '5') {
    int k = keep - 1;
    for (; k >= 0 && kept[size_t(k)] == '9'; --k) kept[size_t(k)] = '0';
    if (k >= 0) ++kept[size_t(k)];
    else kept.insert(kept.begin(), '1');
  }
  if (kept.empty()) kept = "0";
  const std::string text = (negative ? "-" : "") + kept + "e" + std::to_string(-places);
  return std::strtod(text.c_str(), nullptr);
}

void fnTrunc(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  guarded(ctx, [&] {
    const QVariant v = FromSqlite(argv[0]);
    if (v.isNull()) return sqlite3_result_null(ctx);
    const QDateTime dt = asDate(v);
    if (dt.isValid()) return ToSqlite(ctx, dateTo(dt, dateUnit("TRUNC", argc > 1 ? argv[1] : nullptr), false));
    const int places = argc > 1 ? sqlite3_value_int(argv[1]) : 0;
    const double f = std::pow(10.0, places);
    const double r = std::trunc(v.toDouble() * f) / f;
    if (places <= 0) sqlite3_result_int64(ctx, qint64(r));
    else sqlite3_result_double(ctx, r);
  });
}

void fnRound(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  guarded(ctx, [&] {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const QDateTime dt = asDate(FromSqlite(argv[0]));
    if (dt.isValid()) return ToSqlite(ctx, dateTo(dt, dateUnit("ROUND", argc > 1 ? argv[1] : nullptr), true));
    if (argc > 1 && sqlite3_value_type(argv[1]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const int places = argc > 1 ? int(std::trunc(numberOf(argv[1]))) : 0;
    sqlite3_result_double(ctx, roundDecimal(numberOf(argv[0]), places));
  });
}

// MOD(m, n): the remainder with m's sign; m itself when n is 0.
void fnMod(sqlite3_context* ctx, int, sqlite3_value** argv) {
  guarded(ctx, [&] {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
      return sqlite3_result_null(ctx);
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER && sqlite3_value_type(argv[1]) == SQLITE_INTEGER) {
      const qint64 m = sqlite3_value_int64(argv[0]), n = sqlite3_value_int64(argv[1]);
      return sqlite3_result_int64(ctx, n == 0 ? m : n == -1 ? 0 : m % n);
    }
    const double m = numberOf(argv[0]), n = numberOf(argv[1]);
    sqlite3_result_double(ctx, n == 0 ? m : std::fmod(m, n));
  });
}

// A divisor: division by zero is Oracle's error, never SQLite's null.
void fnDivisor(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const int t = sqlite3_value_type(argv[0]);
  if (t == SQLITE_INTEGER ? sqlite3_value_int64(argv[0]) == 0
                          : t == SQLITE_FLOAT ? sqlite3_value_double(argv[0]) == 0 : false)
    return sqlite3_result_error(ctx, "ORA-01476: divisor is equal to zero", -1);
  if (t == SQLITE_TEXT) {
    try {
      if (numberOf(argv[0]) == 0) return sqlite3_result_error(ctx, "ORA-01476: divisor is equal to zero", -1);
    } catch (const std::exception& e) {
      return sqlite3_result_error(ctx, e.what(), -1);
    }
  }
  sqlite3_result_value(ctx, argv[0]);
}

// a + b and a - b where either may be a date: a date and a number of days
// (a fraction is part of a day) give a date, two dates their distance in
// days; two numbers add as numbers.
template <bool Minus>
void fnDateArithmetic(sqlite3_context* ctx, int, sqlite3_value** argv) {
  guarded(ctx, [&] {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
      return sqlite3_result_null(ctx);
    qint64 a = 0, b = 0;
    const bool aDate = dateOf(argv[0], a), bDate = dateOf(argv[1], b);
    if (aDate && bDate) {
      if (!Minus) throw Error(QStringLiteral("ORA-00975: date + date not allowed"));
      return sqlite3_result_double(ctx, double(a - b) / double(kDayMs));
    }
    if (aDate || bDate) {
      if (Minus && bDate) throw Error(QStringLiteral("ORA-00932: inconsistent datatypes: expected NUMBER got DATE"));
      const double days = numberOf(aDate ? argv[1] : argv[0]);
      // A DATE keeps whole seconds.
      const double seconds = std::round(days * 86400.0);
      if (std::fabs(seconds) > 4e11) throw Error(QStringLiteral("ORA-01841: (full) year must be between -4713 and +9999"));
      const qint64 ms = (aDate ? a : b) + (Minus ? -1 : 1) * qint64(seconds) * 1000;
      char text[24];
      const int n = WallClockText(ms, text);
      const QDateTime check = ParseIsoDateTime(text, n);
      if (!check.isValid() || check.date().year() < 1)
        throw Error(QStringLiteral("ORA-01841: (full) year must be between -4713 and +9999"));
      return sqlite3_result_text(ctx, text, n, SQLITE_TRANSIENT);
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER && sqlite3_value_type(argv[1]) == SQLITE_INTEGER) {
      qint64 r;
      const qint64 x = sqlite3_value_int64(argv[0]), y = sqlite3_value_int64(argv[1]);
      if (!(Minus ? __builtin_sub_overflow(x, y, &r) : __builtin_add_overflow(x, y, &r)))
        return sqlite3_result_int64(ctx, r);
    }
    const double x = numberOf(argv[0]), y = numberOf(argv[1]);
    sqlite3_result_double(ctx, Minus ? x - y : x + y);
  });
}

// SUBSTR(s, p[, n]) in characters: position 0 is 1, a negative one counts
// from the end; nothing left is null, as Oracle keeps no empty text.
void fnSubstr(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  guarded(ctx, [&] {
    for (int i = 0; i < argc; ++i)
      if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const bool blob = sqlite3_value_type(argv[0]) == SQLITE_BLOB;
    const char* p = blob ? static_cast<const char*>(sqlite3_value_blob(argv[0]))
                         : reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int bytes = sqlite3_value_bytes(argv[0]);
    // Where each character starts, in bytes.
    std::vector<int> starts;
    for (int i = 0; i < bytes; ++i)
      if (blob || (static_cast<unsigned char>(p[i]) & 0xC0) != 0x80) starts.push_back(i);
    const qint64 length = qint64(starts.size());
    qint64 from = qint64(std::trunc(numberOf(argv[1])));
    if (from == 0) from = 1;
    if (from < 0) from += length + 1;
    if (from < 1 || from > length) return sqlite3_result_null(ctx);
    qint64 count = length - from + 1;
    if (argc > 2) {
      const double n = std::trunc(numberOf(argv[2]));
      if (n < 1) return sqlite3_result_null(ctx);
      count = std::min<qint64>(count, n > 9e15 ? count : qint64(n));
    }
    const int b = starts[size_t(from - 1)];
    const int e = from - 1 + count >= length ? bytes : starts[size_t(from - 1 + count)];
    if (blob) sqlite3_result_blob(ctx, p + b, e - b, SQLITE_TRANSIENT);
    else sqlite3_result_text(ctx, p + b, e - b, SQLITE_TRANSIENT);
  });
}

void fnSysdate(sqlite3_context* ctx, int, sqlite3_value**) {
  const QDateTime now = QDateTime::currentDateTime();
  // The server's wall clock, to the second.
  ToSqlite(ctx, QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()), Qt::UTC));
}

void fnUser(sqlite3_context* ctx, int, sqlite3_value**) { ToSqlite(ctx, info(ctx)->user()); }

// Runs for every row of a report, so it works on SQLite's own bytes: its
// text of an integer or a blob is already Oracle's; only a real number is
// written the way TO_CHAR writes it.
void fnConcat(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  guarded(ctx, [&] {
    std::string out;
    for (int i = 0; i < argc; ++i) {
      switch (sqlite3_value_type(argv[i])) {
        case SQLITE_NULL: break;
        case SQLITE_FLOAT: out += numberText(sqlite3_value_double(argv[i])).toStdString(); break;
        default: {
          const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[i]));
          if (text) out.append(text, size_t(sqlite3_value_bytes(argv[i])));
        }
      }
    }
    if (out.empty()) return sqlite3_result_null(ctx);  // Oracle's empty text is null
    sqlite3_result_text(ctx, out.data(), int(out.size()), SQLITE_TRANSIENT);
  });
}

void fnDateText(sqlite3_context* ctx, int, sqlite3_value** argv) {
  guarded(ctx, [&] {
    const QVariant v = FromSqlite(argv[0]);
    const QDateTime dt = asDate(v);
    if (!dt.isValid()) return sqlite3_result_value(ctx, argv[0]);
    ToSqlite(ctx, FormatDate(dt, sessionDateFormat(ctx)));
  });
}

// Oracle folds every letter; SQLite's own upper/lower fold only a-z.
template <bool Upper>
void fnFold(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  const QString in = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])),
                                       sqlite3_value_bytes(argv[0]));
  const QByteArray out = (Upper ? in.toUpper() : in.toLower()).toUtf8();
  sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

// Text of a value as Oracle's text functions take it, null as none.
bool textArg(sqlite3_value* v, QString& out) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return false;
    case SQLITE_FLOAT: out = numberText(sqlite3_value_double(v)); return true;
    default: out = FromSqlite(v).toString(); return true;
  }
}

void resultText(sqlite3_context* ctx, const QString& s) {
  if (s.isEmpty()) return sqlite3_result_null(ctx);  // Oracle's empty text is null
  ToSqlite(ctx, s);
}

// REPLACE(s, search[, replacement]): a null or missing replacement removes
// the search text; a null search leaves s as it is.
void fnReplace(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  guarded(ctx, [&] {
    QString s, search, with;
    if (!textArg(argv[0], s)) return sqlite3_result_null(ctx);
    if (!textArg(argv[1], search)) return resultText(ctx, s);
    if (argc > 2) textArg(argv[2], with);
    resultText(ctx, s.replace(search, with));
  });
}

// POWER(m, n): a negative m takes only a whole n.
void fnPower(sqlite3_context* ctx, int, sqlite3_value** argv) {
  guarded(ctx, [&] {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
      return sqlite3_result_null(ctx);
    const double m = numberOf(argv[0]), n = numberOf(argv[1]);
    if (m < 0 && std::floor(n) != n)
      throw Error(QStringLiteral("ORA-01428: argument '%1' is out of range").arg(QString::number(m, 'g', 15)));
    if (m == 0 && n < 0) throw Error(QStringLiteral("ORA-01428: argument '%1' is out of range").arg(0));
    sqlite3_result_double(ctx, checked(std::pow(m, n)));
  });
}

// LPAD and RPAD(s, n[, pad]): s cut or padded to n characters, counted as
// LENGTH counts them (one outside the basic plane is one).
template <bool Left>
void fnPad(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  guarded(ctx, [&] {
    QString text, padText = QStringLiteral(" ");
    if (!textArg(argv[0], text) || sqlite3_value_type(argv[1]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    if (argc > 2 && !textArg(argv[2], padText)) return sqlite3_result_null(ctx);
    const double n = std::trunc(numberOf(argv[1]));
    if (n < 1 || padText.isEmpty()) return sqlite3_result_null(ctx);
    const size_t width = size_t(std::min(n, 32767.0));
    std::u32string s = text.toStdU32String();
    const std::u32string pad = padText.toStdU32String();
    if (s.size() >= width) return resultText(ctx, QString::fromStdU32String(s.substr(0, width)));
    std::u32string fill;
    while (fill.size() < width - s.size()) fill += pad;
    fill.resize(width - s.size());
    resultText(ctx, QString::fromStdU32String(Left ? fill + s : s + fill));
  });
}

// INSTR(s, sub[, position[, occurrence]]) in characters: a negative position
// searches backwards from that far from the end.
void fnInstr(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  guarded(ctx, [&] {
    QString text, subText;
    for (int i = 0; i < argc; ++i)
      if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    textArg(argv[0], text);
    textArg(argv[1], subText);
    const qint64 position = argc > 2 ? qint64(std::trunc(numberOf(argv[2]))) : 1;
    const qint64 occurrence = argc > 3 ? qint64(std::trunc(numberOf(argv[3]))) : 1;
    if (position == 0) return sqlite3_result_int64(ctx, 0);
    if (occurrence < 1) throw Error(QStringLiteral("ORA-01428: argument '%1' is out of range").arg(occurrence));
    const std::u32string s = text.toStdU32String(), sub = subText.toStdU32String();
    const qint64 n = qint64(s.size()), m = qint64(sub.size());
    qint64 found = 0;
    auto at = [&](qint64 i) { return i >= 0 && i + m <= n && s.compare(size_t(i), size_t(m), sub) == 0; };
    if (position > 0) {
      for (qint64 i = position - 1; i + m <= n; ++i)
        if (at(i) && ++found == occurrence) return sqlite3_result_int64(ctx, i + 1);
    } else {
      for (qint64 i = n + position; i >= 0; --i)
        if (at(i) && ++found == occurrence) return sqlite3_result_int64(ctx, i + 1);
    }
    sqlite3_result_int64(ctx, 0);
  });
}

// CHR(n) and ASCII(s) for the codes a single byte holds the same in every
// character set the server may have; others are refused by name.
void fnChr(sqlite3_context* ctx, int, sqlite3_value** argv) {
  guarded(ctx, [&] {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const double n = std::trunc(numberOf(argv[0]));
    if (n < 0 || n > 127)
      throw Error(QStringLiteral("Unsupported construct: CHR(%1) (a code above 127 is a character of the database "
                                 "character set)").arg(QString::number(n, 'g', 15)));
    if (n == 0) throw Error(QStringLiteral("Unsupported construct: CHR(0)"));
    const char c = char(n);
    sqlite3_result_text(ctx, &c, 1, SQLITE_TRANSIENT);
  });
}

void fnAscii(sqlite3_context* ctx, int, sqlite3_value** argv) {
  guarded(ctx, [&] {
    QString text;
    if (!textArg(argv[0], text) || text.isEmpty()) return sqlite3_result_null(ctx);
    const char32_t c = text.toStdU32String().front();
    if (c > 127)
      throw Error(QStringLiteral("Unsupported construct: ASCII of a character above 127 (its code is the database "
                                 "character set's)"));
    sqlite3_result_int64(ctx, qint64(c));
  });
}

// TRIM(... c FROM s): Oracle trims one character.
void fnTrimSet(sqlite3_context* ctx, int, sqlite3_value** argv) {
  guarded(ctx, [&] {
    QString set;
    if (!textArg(argv[0], set)) return sqlite3_result_null(ctx);
    if (set.toStdU32String().size() != 1)
      throw Error(QStringLiteral("ORA-30001: trim set should have only one character"));
    sqlite3_result_value(ctx, argv[0]);
  });
}

// SQRT, LN, LOG and EXP with Oracle's domain and range.
template <int Kind>
void fnMath(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  guarded(ctx, [&] {
    for (int i = 0; i < argc; ++i)
      if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const double x = numberOf(argv[0]);
    switch (Kind) {
      case 0:  // SQRT(x)
        if (x < 0) outOfRange(x);
        return sqlite3_result_double(ctx, std::sqrt(x));
      case 1:  // LN(x)
        if (x <= 0) outOfRange(x);
        return sqlite3_result_double(ctx, std::log(x));
      case 2: {  // LOG(base, x)
        const double y = numberOf(argv[1]);
        if (x <= 0 || x == 1) outOfRange(x);
        if (y <= 0) outOfRange(y);
        return sqlite3_result_double(ctx, std::log(y) / std::log(x));
      }
      default:  // EXP(x)
        return sqlite3_result_double(ctx, checked(std::exp(x)));
    }
  });
}

// TRANSLATE(s, from, to): each character of from becomes the one at its
// place in to, or goes when to is shorter.
void fnTranslate(sqlite3_context* ctx, int, sqlite3_value** argv) {
  guarded(ctx, [&] {
    QString s, from, to;
    if (!textArg(argv[0], s) || !textArg(argv[1], from) || !textArg(argv[2], to)) return sqlite3_result_null(ctx);
    QString out;
    for (const QChar c : s) {
      const qsizetype i = from.indexOf(c);
      if (i < 0) out += c;
      else if (i < to.size()) out += to[i];
    }
    resultText(ctx, out);
  });
}

// INITCAP(s): each word's first letter upper case, the rest lower; words are
// runs of letters and digits.
void fnInitcap(sqlite3_context* ctx, int, sqlite3_value** argv) {
  guarded(ctx, [&] {
    QString s;
    if (!textArg(argv[0], s)) return sqlite3_result_null(ctx);
    bool start = true;
    for (QChar& c : s) {
      c = start ? c.toUpper() : c.toLower();
      start = !c.isLetterOrNumber();
    }
    resultText(ctx, s);
  });
}

// GREATEST and LEAST: null when any argument is; compared as the first
// argument's kind, a number or text.
template <bool Greatest>
void fnExtreme(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  guarded(ctx, [&] {
    for (int i = 0; i < argc; ++i)
      if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    if (numeric(sqlite3_value_type(argv[0]))) {
      int best = 0;
      double value = numberOf(argv[0]);
      for (int i = 1; i < argc; ++i) {
        const double v = numberOf(argv[i]);
        if (Greatest ? v > value : v < value) best = i, value = v;
      }
      if (numeric(sqlite3_value_type(argv[best]))) return sqlite3_result_value(ctx, argv[best]);
      return sqlite3_result_double(ctx, value);
    }
    QByteArray value = FromSqlite(argv[0]).toString().toUtf8();
    for (int i = 1; i < argc; ++i) {
      QString t;
      textArg(argv[i], t);
      const QByteArray v = t.toUtf8();
      if (Greatest ? v > value : v < value) value = v;
    }
    sqlite3_result_text(ctx, value.constData(), int(value.size()), SQLITE_TRANSIENT);
  });
}

QDate lastDayOf(const QDate& d) { return QDate(d.year(), d.month(), d.daysInMonth()); }

// ADD_MONTHS(d, n): the same day n months on; the last day of a month, or a
// day the other month lacks, gives that month's last day. The time stays.
void fnAddMonths(sqlite3_context* ctx, int, sqlite3_value** argv) {
  guarded(ctx, [&] {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
      return sqlite3_result_null(ctx);
    const QDateTime dt = asDate(FromSqlite(argv[0]));
    if (!dt.isValid()) throw Error(QStringLiteral("ORA-00932: inconsistent datatypes: expected DATE got NUMBER"));
    const int n = int(std::trunc(numberOf(argv[1])));
    const QDate d = dt.date();
    const QDate first = QDate(d.year(), d.month(), 1).addMonths(n);
    const QDate to = d == lastDayOf(d) || d.day() > first.daysInMonth() ? lastDayOf(first)
                                                                       : QDate(first.year(), first.month(), d.day());
    ToSqlite(ctx, QDateTime(to, dt.time(), Qt::UTC));
  });
}

void fnLastDay(sqlite3_context* ctx, int, sqlite3_value** argv) {
  guarded(ctx, [&] {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const QDateTime dt = asDate(FromSqlite(argv[0]));
    if (!dt.isValid()) throw Error(QStringLiteral("ORA-00932: inconsistent datatypes: expected DATE got NUMBER"));
    ToSqlite(ctx, QDateTime(lastDayOf(dt.date()), dt.time(), Qt::UTC));
  });
}

// MONTHS_BETWEEN(a, b): whole months when the days of the month are the same
// or both the last; otherwise the rest in days of a 31-day month.
void fnMonthsBetween(sqlite3_context* ctx, int, sqlite3_value** argv) {
  guarded(ctx, [&] {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
      return sqlite3_result_null(ctx);
    const QDateTime a = asDate(FromSqlite(argv[0])), b = asDate(FromSqlite(argv[1]));
    if (!a.isValid() || !b.isValid())
      throw Error(QStringLiteral("ORA-00932: inconsistent datatypes: expected DATE got NUMBER"));
    const QDate x = a.date(), y = b.date();
    const double months = (x.year() - y.year()) * 12.0 + (x.month() - y.month());
    if (x.day() == y.day() || (x == lastDayOf(x) && y == lastDayOf(y))) return sqlite3_result_double(ctx, months);
    const double seconds = (x.day() - y.day()) * 86400.0 + (a.time().msecsSinceStartOfDay() - b.time().msecsSinceStartOfDay()) / 1000.0;
    sqlite3_result_double(ctx, months + seconds / (31.0 * 86400.0));
  });
}

void fnNextDay(sqlite3_context* ctx, int, sqlite3_value**) {
  sqlite3_result_error(ctx, "Unsupported construct: NEXT_DAY (its day names are the session's NLS_DATE_LANGUAGE)", -1);
}

// EXTRACT(YEAR | MONTH | DAY FROM d), as the translator writes it.
void fnExtract(sqlite3_context* ctx, int, sqlite3_value** argv) {
  guarded(ctx, [&] {
    if (sqlite3_value_type(argv[1]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const QDateTime dt = asDate(FromSqlite(argv[1]));
    if (!dt.isValid()) throw Error(QStringLiteral("ORA-30076: invalid extract field for extract source"));
    const QString field = FromSqlite(argv[0]).toString();
    const QDate d = dt.date();
    sqlite3_result_int64(ctx, field == "YEAR" ? d.year() : field == "MONTH" ? d.month() : d.day());
  });
}

// CAST(x AS CHAR(n)): blank-padded to n characters.
void fnChar(sqlite3_context* ctx, int, sqlite3_value** argv) {
  guarded(ctx, [&] {
    QString s;
    if (!textArg(argv[0], s)) return sqlite3_result_null(ctx);
    const qsizetype n = qsizetype(numberOf(argv[1]));
    if (s.size() > n) throw Error(QStringLiteral("ORA-25137: Data value out of range"));
    resultText(ctx, s.leftJustified(n, QLatin1Char(' ')));
  });
}

// Text compared with a date: read in the session's date format, as Oracle converts it.
void fnTextDate(sqlite3_context* ctx, int, sqlite3_value** argv) {
  guarded(ctx, [&] {
    const QVariant v = FromSqlite(argv[0]);
    if (v.isNull()) return sqlite3_result_null(ctx);
    QString why;
    const QDateTime dt = ParseDate(v.toString(), sessionDateFormat(ctx), &why);
    if (!dt.isValid()) badDate(v.toString(), why);
    ToSqlite(ctx, dt);
  });
}

// ora_stored(x, type, scale, precision): a value whose type the statement
// does not tell (a routine's answer, a CASE of mixed branches) stored into a
// column of type DATE, NUMBER or TEXT, converted by what it is when it comes:
// a date travels as ISO text, any other text is read in the session's format
// or as a number; a number and a date never meet.
void fnStored(sqlite3_context* ctx, int, sqlite3_value** argv) {
  guarded(ctx, [&] {
    const int t = sqlite3_value_type(argv[0]);
    if (t == SQLITE_NULL) return sqlite3_result_null(ctx);
    const char to = char(sqlite3_value_text(argv[1]) ? sqlite3_value_text(argv[1])[0] : 'T');
    const bool isDate = t == SQLITE_TEXT && asDate(FromSqlite(argv[0])).isValid();
    auto inconsistent = [](const char* expected, const char* got) {
      throw Error(QStringLiteral("ORA-00932: inconsistent datatypes: expected %1 got %2").arg(expected, got));
    };
    if (t == SQLITE_BLOB && to != 'T') inconsistent(to == 'D' ? "DATE" : "NUMBER", "BINARY");
    switch (to) {
      case 'D':
        if (numeric(t)) inconsistent("DATE", "NUMBER");
        return isDate ? sqlite3_result_value(ctx, argv[0]) : fnTextDate(ctx, 1, argv);
      case 'N':
        if (isDate) inconsistent("NUMBER", "DATE");
        {
          sqlite3_value* number[] = {argv[0], argv[2], argv[3]};
          return fnToNumber(ctx, 3, number);
        }
      default:
        return isDate ? fnDateText(ctx, 1, argv) : sqlite3_result_value(ctx, argv[0]);
    }
  });
}

}  // namespace

QString FormatDate(const QDateTime& dt, const QString& oracleFormat) {
  const QDate d = dt.date();
  const QTime t = dt.time();
  auto two = [](int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
  QString out;
  for (const Element& e : elements(oracleFormat)) {
    switch (e.kind) {
      case Element::Year4:
      case Element::Year4RR: out += QString::number(d.year()).rightJustified(4, QLatin1Char('0')); break;
      case Element::Year2YY:
      case Element::Year2RR: out += two(d.year() % 100); break;
      case Element::Mon: out += inCaseOf(e.text, QLatin1String(kMonths[d.month() - 1])); break;
      case Element::Month2: out += two(d.month()); break;
      case Element::Day2: out += two(d.day()); break;
      case Element::Hour24: out += two(t.hour()); break;
      case Element::Hour12: out += two(t.hour() % 12 == 0 ? 12 : t.hour() % 12); break;
      case Element::Minute: out += two(t.minute()); break;
      case Element::Second: out += two(t.second()); break;
      case Element::Meridian: out += inCaseOf(e.text, t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM")); break;
      case Element::Text: out += e.text; break;
    }
  }
  return out;
}

QDateTime ParseDate(const QString& text, const QString& oracleFormat, QString* why) {
  // Oracle names what does not fit; text that does not follow the format at all is ORA-01861.
  auto fail = [why](const char* message) {
    if (why) *why = QString::fromLatin1(message);
    return QDateTime();
  };
  const char* const nonNumeric = "ORA-01858: a non-numeric character was found where a numeric was expected";
  const std::vector<Element> model = elements(oracleFormat);
  // What the model leaves out is the current year and month, day 1, midnight.
  const QDate today = QDate::currentDate();
  int year = today.year(), month = today.month(), day = 1, hour = 0, minute = 0, second = 0;
  bool twelve = false, pm = false, meridian = false;
  qsizetype at = 0;
  auto number = [&](int width, int& value, int* digitsRead = nullptr) {
    int n = 0, v = 0;
    while (n < width && at < text.size() && text[at].isDigit()) v = v * 10 + text[at++].digitValue(), ++n;
    if (digitsRead) *digitsRead = n;
    value = v;
    return n > 0;
  };
  for (const Element& e : model) {
    while (e.kind != Element::Text && at < text.size() && text[at] == QLatin1Char(' ')) ++at;
    int n = 0;
    switch (e.kind) {
      case Element::Year4:
        if (!number(4, year)) return fail(nonNumeric);
        break;
      case Element::Year4RR:
      case Element::Year2RR:
        if (!number(4, year, &n)) return fail(nonNumeric);
        if (n <= 2) year = fullYear(year, true);
        break;
      case Element::Year2YY:
        if (!number(2, year)) return fail(nonNumeric);
        year = fullYear(year, false);
        break;
      case Element::Mon: {
        const QString word = text.mid(at, 3).toUpper();
        int m = 0;
        while (m < 12 && word != QLatin1String(kMonths[m])) ++m;
        if (m == 12) return fail("ORA-01843: not a valid month");
        month = m + 1;
        at += 3;
        break;
      }
      case Element::Month2:
        if (!number(2, month)) return fail(nonNumeric);
        break;
      case Element::Day2:
        if (!number(2, day)) return fail(nonNumeric);
        break;
      case Element::Hour24:
        if (!number(2, hour)) return fail(nonNumeric);
        break;
      case Element::Hour12:
        if (!number(2, hour)) return fail(nonNumeric);
        if (hour < 1 || hour > 12) return fail("ORA-01849: hour must be between 1 and 12");
        twelve = true;
        break;
      case Element::Minute:
        if (!number(2, minute)) return fail(nonNumeric);
        break;
      case Element::Second:
        if (!number(2, second)) return fail(nonNumeric);
        break;
      case Element::Meridian: {
        const QString word = text.mid(at, 2).toUpper();
        if (word != QLatin1String("AM") && word != QLatin1String("PM")) return {};
        meridian = true;
        pm = word == QLatin1String("PM");
        at += 2;
        break;
      }
      case Element::Text:
        for (const QChar c : e.text) {
          if (at < text.size() && text[at] == c) ++at;
          // Oracle takes any punctuation for any other.
          else if (at < text.size() && !c.isLetterOrNumber() && !text[at].isLetterOrNumber()) ++at;
          else if (c != QLatin1Char(' ')) return {};
        }
        break;
    }
  }
  while (at < text.size() && text[at] == QLatin1Char(' ')) ++at;
  if (at != text.size()) return {};
  if (twelve && meridian) hour = hour % 12 + (pm ? 12 : 0);
  if (year == 0) return fail("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
  if (month < 1 || month > 12) return fail("ORA-01843: not a valid month");
  if (day < 1 || day > QDate(year, month, 1).daysInMonth())
    return fail("ORA-01847: day of month must be between 1 and last day of month");
  if (hour > 23) return fail("ORA-01850: hour must be between 0 and 23");
  if (minute > 59) return fail("ORA-01851: minutes must be between 0 and 59");
  if (second > 59) return fail("ORA-01852: seconds must be between 0 and 59");
  const QDate d(year, month, day);
  const QTime t(hour, minute, second);
  if (!d.isValid() || !t.isValid()) return {};
  // A wall clock without a zone: no local daylight-saving gap moves it.
  return QDateTime(d, t, Qt::UTC);
}

void InstallFunctions(sqlite3* db, SessionInfo* s) {
  const int det = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  // The implementations of the table's functions that the server runs
  // (FunctionTable.cpp), by name; a count of arguments below sessionBelow
  // reads the session's settings and is not deterministic.
  struct F {
    const char* name;
    int flags;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
    int sessionBelow = 0;
  };
  static const QHash<QString, F> fns = [det] {
    const F list[] = {
        {"decode", det, fnDecode},           {"nvl", det, fnNvl},                 {"nvl2", det, fnNvl2},
        {"to_char", det, fnToChar, 2},       {"to_date", SQLITE_UTF8, fnToDate},  {"ora_tonumber", det, fnToNumber},
        {"trunc", det, fnTrunc},             {"ora_sysdate", SQLITE_UTF8, fnSysdate},
        {"ora_user", SQLITE_UTF8, fnUser},   {"ora_concat", det, fnConcat},
        {"ora_datetext", SQLITE_UTF8, fnDateText}, {"upper", det, fnFold<true>},
        {"lower", det, fnFold<false>},       {"ora_date", det, fnDateLiteral},
        {"ora_add", det, fnDateArithmetic<false>}, {"ora_sub", det, fnDateArithmetic<true>},
        {"ora_divisor", det, fnDivisor},     {"ora_round", det, fnRound},         {"ora_substr", det, fnSubstr},
        {"mod", det, fnMod},                 {"replace", det, fnReplace},         {"power", det, fnPower},
        {"lpad", det, fnPad<true>},          {"rpad", det, fnPad<false>},         {"translate", det, fnTranslate},
        {"initcap", det, fnInitcap},         {"concat", det, fnConcat},           {"greatest", det, fnExtreme<true>},
        {"least", det, fnExtreme<false>},    {"add_months", det, fnAddMonths},    {"last_day", det, fnLastDay},
        {"months_between", det, fnMonthsBetween}, {"next_day", det, fnNextDay}, {"ora_extract", det, fnExtract},
        {"ora_char", det, fnChar},           {"ora_textdate", SQLITE_UTF8, fnTextDate}, {"instr", det, fnInstr},
        {"ora_stored", SQLITE_UTF8, fnStored},
        {"chr", det, fnChr},                 {"ascii", det, fnAscii},             {"ora_trimset", det, fnTrimSet},
        {"sqrt", det, fnMath<0>},            {"ln", det, fnMath<1>},              {"log", det, fnMath<2>},
        {"exp", det, fnMath<3>},             {"ora_decode", SQLITE_UTF8, fnTypedDecode},
    };
    QHash<QString, F> m;
    for (const F& f : list) m.insert(QString::fromLatin1(f.name), f);
    return m;
  }();
  auto install = [&](const F& f, int args) {
    const int flags = args >= 0 && args < f.sessionBelow ? SQLITE_UTF8 : f.flags;
    sqlite3_create_function_v2(db, f.name, args, flags, s, f.fn, nullptr, nullptr, nullptr);
  };
  for (const Function& entry : Functions()) {
    if (entry.runs != Runs::Server && entry.runs != Runs::Own) continue;
    const auto it = fns.find(QString::fromLatin1(entry.name));
    Q_ASSERT_X(it != fns.end(), "InstallFunctions", entry.name);
    if (it == fns.end()) continue;
    if (entry.max < 0) install(*it, -1);
    else
      for (int n = entry.min; n <= entry.max; ++n) install(*it, n);
  }
}

}  // namespace db::oracle
