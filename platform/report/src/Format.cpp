// Display formats for the report's numbers and dates ("#,0.00;-#,0.00", "dd/mm/yyyy"
// and the like), written with the locale's separators.

#include "report/Report.h"

#include <QHash>
#include <QLocale>

#include <algorithm>

#include <charconv>
#include <cmath>
#include <cstdint>

namespace report {

namespace {

// Sections separated by ';' outside quotes.
QStringList Sections(const QString& format) {
  QStringList out;
  QString cur;
  QChar quote;
  for (QChar c : format) {
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
      cur += c;
    } else if (c == '"' || c == '\'') {
      quote = c;
      cur += c;
    } else if (c == ';') {
      out << cur;
      cur.clear();
    } else {
      cur += c;
    }
  }
  out << cur;
  return out;
}

struct NumberPattern {
  QString prefix, suffix;
  int minInt = 0, minDec = 0, maxDec = 0;
  bool thousands = false;
  bool hasDigits = false;
};

NumberPattern Parse(const QString& section) {
  NumberPattern p;
  bool inNumber = false, afterNumber = false, decimals = false;
  QChar quote;
  for (QChar c : section) {
    if (!quote.isNull()) {
      if (c == quote)
        quote = QChar();
      else
        (afterNumber || inNumber ? p.suffix : p.prefix) += c;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
      if (inNumber) { inNumber = false; afterNumber = true; }
      continue;
    }
    bool numChar = (c == '#' || c == '0' || ((c == ',' || c == '.') && (inNumber || c == '.')));
    if (numChar && !afterNumber) {
      inNumber = true;
      p.hasDigits = true;
      if (c == '.') decimals = true;
      else if (c == ',') { if (!decimals) p.thousands = true; }
      else if (decimals) { ++p.maxDec; if (c == '0') p.minDec = p.maxDec; }
      else if (c == '0') ++p.minInt;
      continue;
    }
    if (inNumber) { inNumber = false; afterNumber = true; }
    (afterNumber ? p.suffix : p.prefix) += c;
  }
  return p;
}

// A float prints as db::DecimalSum reads it, the sums' own rule: its
// shortest decimal form, read as a tie where one lies within the error of a
// float worked out in binary: 2.675, held as 2.67499999999999982 in binary,
// shows 2.68 at two places. absValue in fixed point, `decimals` places.
QString FixedText(double absValue, int decimals) {
  static constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (decimals <= 15) {
    const double scaled = absValue * kPow10[decimals];
    // Only a value near half a unit, or one whose binary digits the shortest
    // form does not keep, can read otherwise than it rounds in binary.
    if (std::fabs(scaled - std::floor(scaled) - 0.5) <= scaled * 1e-13 + 1e-9) {
      db::DecimalSum one;
      one.AddFloat(absValue);
      return QString::fromStdString(one.Rounded(decimals));
    }
  }
  return QString::number(absValue, 'f', decimals);
}

// The magnitude in fixed point (`fixed`, at the pattern's places) in the pattern.
QString Digits(const QString& fixed, const NumberPattern& p, const QLocale& loc) {
  QString s = fixed;
  QString intPart = s, decPart;
  int dot = s.indexOf('.');
  if (dot >= 0) { intPart = s.left(dot); decPart = s.mid(dot + 1); }
  while (decPart.size() > p.minDec && decPart.endsWith('0')) decPart.chop(1);
  if (intPart == "0" && p.minInt == 0) intPart.clear();
  while (intPart.size() < p.minInt) intPart.prepend('0');
  if (p.thousands && intPart.size() > 3) {
    QString grouped;
    const QString sep = loc.groupSeparator();
    int n = intPart.size();
    for (int i = 0; i < n; ++i) {
      if (i > 0 && (n - i) % 3 == 0) grouped += sep;
      grouped += intPart[i];
    }
    intPart = grouped;
  }
  QString out = intPart;
  if (!decPart.isEmpty()) out += loc.decimalPoint() + decPart;
  if (out.isEmpty()) out = "0";
  return out;
}

QChar Separator(const QString& localeFormat, QChar fallback) {
  for (QChar c : localeFormat)
    if (!c.isLetter() && c != '\'' && !c.isSpace()) return c;
  return fallback;
}

// Formats are few and printed many times: parse each once.
struct ParsedFormat {
  QStringList sections;
  std::vector<NumberPattern> patterns;
};
const ParsedFormat& Parsed(const QString& format) {
  thread_local QHash<QString, ParsedFormat> cache;
  auto it = cache.find(format);
  if (it == cache.end()) {
    ParsedFormat f;
    f.sections = Sections(format);
    for (const QString& s : f.sections) f.patterns.push_back(Parse(s));
    if (cache.size() > 256) cache.clear();
    it = cache.insert(format, std::move(f));
  }
  return *it;
}

struct Separators {
  QLocale locale{QLocale::c()};
  QChar date = '/', time = ':';
  bool valid = false;
};
const Separators& LocaleSeparators(const QLocale& loc) {
  thread_local Separators s;
  if (!s.valid || s.locale != loc) {
    s.locale = loc;
    s.date = Separator(loc.dateFormat(QLocale::ShortFormat), '/');
    s.time = Separator(loc.timeFormat(QLocale::ShortFormat), ':');
    s.valid = true;
  }
  return s;
}

}  // namespace

namespace {

// A number of the given sign in a non-empty format; fixed(d) gives its
// magnitude in fixed point at d places.
template <class Fixed>
QString FormatNumber(const QString& format, bool negative, const Fixed& fixedAt) {
  QLocale loc;
  const ParsedFormat& parsed = Parsed(format);
  const QStringList& sec = parsed.sections;
  // The section follows the value as it will print: -0.004 at two decimals is zero.
  const NumberPattern& first = parsed.patterns[0];
  const QString fixed = fixedAt(first.maxDec);
  const bool zero = std::none_of(fixed.begin(), fixed.end(), [](QChar c) { return c >= '1' && c <= '9'; });
  int section = 0;
  bool addMinus = false;
  if (zero && sec.size() >= 3 && !sec[2].isEmpty()) {
    section = 2;
  } else if (negative && !zero) {
    if (sec.size() >= 2 && !sec[1].isEmpty()) section = 1;
    else addMinus = true;
  }
  const NumberPattern& p = parsed.patterns[section];
  QString digits = p.hasDigits ? Digits(p.maxDec == first.maxDec ? fixed : fixedAt(p.maxDec), p, loc) : QString();
  bool nonZero = false;
  for (QChar c : digits) nonZero = nonZero || (c >= '1' && c <= '9');
  if (!nonZero) addMinus = false;
  return (addMinus ? "-" : "") + p.prefix + digits + p.suffix;
}

}  // namespace

QString FormatFloat(const QString& format, double value) {
  if (format.isEmpty()) return QLocale().toString(value, 'g', QLocale::FloatingPointShortest);
  if (!std::isfinite(value)) return QLocale().toString(value);
  const double magnitude = std::fabs(value);
  return FormatNumber(format, value < 0, [magnitude](int decimals) { return FixedText(magnitude, decimals); });
}

QString FormatSum(const QString& format, const db::DecimalSum& sum) {
  if (format.isEmpty() || !sum.IsFinite()) return FormatFloat(format, sum.ToDouble());
  return FormatNumber(format, sum.IsNegative(),
                      [&sum](int decimals) { return QString::fromStdString(sum.Rounded(decimals)); });
}

QString FormatDateTime(const QString& format, const QDateTime& value) {
  if (!value.isValid()) return {};
  QLocale loc;
  const Separators& seps = LocaleSeparators(loc);
  const QChar dateSep = seps.date;
  const QChar timeSep = seps.time;
  const QDate d = value.date();
  const QTime t = value.time();
  QString out;
  bool lastWasHour = false;
  auto count = [&](int i, QChar c) {
    int n = 0;
    while (i + n < format.size() && format[i + n].toLower() == c) ++n;
    return n;
  };
  for (int i = 0; i < format.size();) {
    QChar c = format[i];
    QChar lc = c.toLower();
    if (c == '"' || c == '\'') {
      int end = format.indexOf(c, i + 1);
      if (end < 0) end = format.size();
      out += format.mid(i + 1, end - i - 1);
      i = end + 1;
      continue;
    }
    if (lc == 'y') {
      int n = count(i, 'y');
      out += n <= 2 ? QString::number(d.year() % 100).rightJustified(2, '0')
                    : QString::number(d.year()).rightJustified(4, '0');
      i += n; lastWasHour = false;
    } else if (lc == 'm') {
      int n = count(i, 'm');
      if (lastWasHour && n <= 2) {
        out += n == 2 ? QString::number(t.minute()).rightJustified(2, '0') : QString::number(t.minute());
      } else if (n >= 4) out += loc.monthName(d.month(), QLocale::LongFormat);
      else if (n == 3) out += loc.monthName(d.month(), QLocale::ShortFormat);
      else out += n == 2 ? QString::number(d.month()).rightJustified(2, '0') : QString::number(d.month());
      i += n; lastWasHour = false;
    } else if (lc == 'd') {
      int n = count(i, 'd');
      if (n >= 4) out += loc.dayName(d.dayOfWeek(), QLocale::LongFormat);
      else if (n == 3) out += loc.dayName(d.dayOfWeek(), QLocale::ShortFormat);
      else out += n == 2 ? QString::number(d.day()).rightJustified(2, '0') : QString::number(d.day());
      i += n; lastWasHour = false;
    } else if (lc == 'h') {
      int n = count(i, 'h');
      out += n >= 2 ? QString::number(t.hour()).rightJustified(2, '0') : QString::number(t.hour());
      i += n; lastWasHour = true;
    } else if (lc == 'n') {
      int n = count(i, 'n');
      out += n >= 2 ? QString::number(t.minute()).rightJustified(2, '0') : QString::number(t.minute());
      i += n; lastWasHour = false;
    } else if (lc == 's') {
      int n = count(i, 's');
      out += n >= 2 ? QString::number(t.second()).rightJustified(2, '0') : QString::number(t.second());
      i += n; lastWasHour = false;
    } else if (lc == 'z') {
      int n = count(i, 'z');
      out += n >= 3 ? QString::number(t.msec()).rightJustified(3, '0') : QString::number(t.msec());
      i += n;
    } else if (c == '/') {
      out += dateSep; ++i;
    } else if (c == ':') {
      out += timeSep; ++i;
    } else {
      out += c; ++i;
      // A separator keeps "hh:mm" reading minutes.
    }
  }
  return out;
}

namespace {
QString& shortDateFormat() {
  static QString f = QStringLiteral("dd/MM/yyyy");
  return f;
}
}  // namespace

void SetShortDateFormat(const QString& fmt) { shortDateFormat() = fmt; }
QString ShortDateFormat() { return shortDateFormat(); }

QString FormatValue(const QString& format, const QVariant& value) {
  if (!value.isValid() || value.isNull()) return {};
  switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
      return FormatFloat(format, value.toDouble());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
      if (format.isEmpty()) return QString::number(value.toLongLong());
      return FormatFloat(format, value.toDouble());
    case QMetaType::QDateTime:
    case QMetaType::QDate: {
      QDateTime dt = value.toDateTime();
      if (!format.isEmpty()) return FormatDateTime(format, dt);
      QString fmt = ShortDateFormat();
      if (fmt.isEmpty()) fmt = "dd/mm/yyyy";
      if (dt.time() != QTime(0, 0)) fmt += " hh:nn:ss";
      return FormatDateTime(fmt, dt);
    }
    case QMetaType::QString: {
      // A number the database gave as its numeral (beyond a double) rounds
      // from its digits, as its sums do.
      db::DecimalSum numeral;
      if (!format.isEmpty() && numeral.AddNumeral(value.toString().toStdString())) return FormatSum(format, numeral);
      return value.toString();
    }
    default:
      return value.toString();
  }
}

}  // namespace report
