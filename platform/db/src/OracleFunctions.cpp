// Oracle's built-ins (NVL, TO_CHAR, TRUNC, ...) registered on a SQLite
// connection, with the value conversions between the two.

#include "platform/db/src/OracleFunctions.h"

#include "platform/db/src/RowStore.h"

#include <sqlite3.h>

#include <cmath>
#include <string>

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

// Oracle format model -> Qt format; month abbreviations upper case like Oracle's.
QString qtFormat(const QString& f, bool* upperMonth) {
  QString out;
  *upperMonth = false;
  const QString u = f.toUpper();
  int i = 0;
  auto lit = [&](const QString& s) { out += "'" + QString(s).replace("'", "''") + "'"; };
  while (i < u.size()) {
    auto at = [&](const char* w) { return u.mid(i).startsWith(QLatin1String(w)); };
    if (at("YYYY") || at("RRRR")) { out += "yyyy"; i += 4; }
    else if (at("YY") || at("RR")) { out += "yy"; i += 2; }
    else if (at("MONTH")) { out += "MMMM"; i += 5; *upperMonth = true; }
    else if (at("MON")) { out += "MMM"; i += 3; *upperMonth = true; }
    else if (at("MM")) { out += "MM"; i += 2; }
    else if (at("MI")) { out += "mm"; i += 2; }
    else if (at("DD")) { out += "dd"; i += 2; }
    else if (at("HH24")) { out += "HH"; i += 4; }
    else if (at("HH12")) { out += "hh"; i += 4; }
    else if (at("HH")) { out += "hh"; i += 2; }
    else if (at("SS")) { out += "ss"; i += 2; }
    else if (at("AM") || at("PM")) { out += "AP"; i += 2; }
    else if (u[i] == '"') {
      const int end = u.indexOf('"', i + 1);
      lit(f.mid(i + 1, (end < 0 ? u.size() : end) - i - 1));
      i = end < 0 ? u.size() : end + 1;
    } else if (u[i].isLetterOrNumber()) {
      throw Error(QStringLiteral("Unsupported construct: date format element at '%1'").arg(f.mid(i)));
    } else {
      lit(f.mid(i, 1));
      ++i;
    }
  }
  return out;
}

QDateTime asDate(const QVariant& v) {
  if (v.typeId() != QMetaType::QString) return {};
  const QByteArray b = v.toString().toUtf8();
  return ParseIsoDateTime(b.constData(), int(b.size()));
}

QString numberText(double d) {
  if (std::floor(d) == d && std::fabs(d) < 1e15) return QString::number(qint64(d));
  return QString::number(d, 'g', 15);
}

QString textOf(const QVariant& v) {
  if (v.typeId() == QMetaType::Double) return numberText(v.toDouble());
  return v.toString();
}

SessionInfo* info(sqlite3_context* ctx) { return static_cast<SessionInfo*>(sqlite3_user_data(ctx)); }

template <typename F>
void guarded(sqlite3_context* ctx, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    sqlite3_result_error(ctx, e.what(), -1);
  }
}

bool numeric(int t) { return t == SQLITE_INTEGER || t == SQLITE_FLOAT; }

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
      const QString fmt = argc > 1 ? FromSqlite(argv[1]).toString() : info(ctx)->dateFormat();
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
    QDateTime dt = asDate(v);
    if (!dt.isValid() || argc > 1) {
      const QString fmt = argc > 1 ? FromSqlite(argv[1]).toString() : info(ctx)->dateFormat();
      dt = ParseDate(v.toString(), fmt);
    }
    if (!dt.isValid()) throw Error(QStringLiteral("Date '%1' does not match its format").arg(v.toString()));
    ToSqlite(ctx, dt);
  });
}

void fnToNumber(sqlite3_context* ctx, int, sqlite3_value** argv) {
  guarded(ctx, [&] {
    const int t = sqlite3_value_type(argv[0]);
    if (t == SQLITE_NULL || numeric(t)) return sqlite3_result_value(ctx, argv[0]);
    bool ok = false;
    const QString s = FromSqlite(argv[0]).toString().trimmed();
    if (s.isEmpty()) return sqlite3_result_null(ctx);
    const double d = s.toDouble(&ok);
    if (!ok) throw Error(QStringLiteral("Invalid number '%1'").arg(s));
    if (std::floor(d) == d && std::fabs(d) < 9e15) sqlite3_result_int64(ctx, qint64(d));
    else sqlite3_result_double(ctx, d);
  });
}

void fnTrunc(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  guarded(ctx, [&] {
    const QVariant v = FromSqlite(argv[0]);
    if (v.isNull()) return sqlite3_result_null(ctx);
    const QDateTime dt = asDate(v);
    if (dt.isValid()) return ToSqlite(ctx, QDateTime(dt.date(), QTime(0, 0), Qt::UTC));
    const int places = argc > 1 ? sqlite3_value_int(argv[1]) : 0;
    const double f = std::pow(10.0, places);
    const double r = std::trunc(v.toDouble() * f) / f;
    if (places <= 0) sqlite3_result_int64(ctx, qint64(r));
    else sqlite3_result_double(ctx, r);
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
}

void fnDateText(sqlite3_context* ctx, int, sqlite3_value** argv) {
  guarded(ctx, [&] {
    const QVariant v = FromSqlite(argv[0]);
    const QDateTime dt = asDate(v);
    if (!dt.isValid()) return sqlite3_result_value(ctx, argv[0]);
    ToSqlite(ctx, FormatDate(dt, info(ctx)->dateFormat()));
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

}  // namespace

QString FormatDate(const QDateTime& dt, const QString& oracleFormat) {
  bool upper = false;
  const QString s = QLocale::c().toString(dt, qtFormat(oracleFormat, &upper));
  return upper ? s.toUpper() : s;
}

QDateTime ParseDate(const QString& text, const QString& oracleFormat) {
  bool upper = false;
  // Parsed as UTC, so that no local daylight-saving gap moves or voids a
  // wall-clock date such as the midnight a clock change skipped.
  const QString fmt = qtFormat(oracleFormat, &upper) + QStringLiteral(" t");
  const QString utc = QStringLiteral(" UTC");
  QDateTime dt = QLocale::c().toDateTime((upper ? text.toLower() : text) + utc, fmt);
  if (!dt.isValid() && upper) {
    QString t = text.toLower();
    if (!t.isEmpty()) t[0] = t[0].toUpper();
    // "JAN" -> "Jan" as the C locale spells it.
    for (int i = 0; i + 3 <= t.size(); ++i)
      if (t[i].isLetter() && (i == 0 || !t[i - 1].isLetter())) t[i] = t[i].toUpper();
    dt = QLocale::c().toDateTime(t + utc, fmt);
  }
  return dt;
}

void InstallFunctions(sqlite3* db, SessionInfo* s) {
  const int det = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  struct F {
    const char* name;
    int args;
    int flags;
    void (*fn)(sqlite3_context*, int, sqlite3_value**);
  };
  const F fns[] = {
      {"decode", -1, det, fnDecode},       {"nvl", 2, det, fnNvl},           {"nvl2", 3, det, fnNvl2},
      {"to_char", 1, SQLITE_UTF8, fnToChar}, {"to_char", 2, det, fnToChar},  {"to_date", 1, SQLITE_UTF8, fnToDate},
      {"to_date", 2, det, fnToDate},       {"to_number", 1, det, fnToNumber}, {"trunc", 1, det, fnTrunc},
      {"trunc", 2, det, fnTrunc},          {"ora_sysdate", 0, SQLITE_UTF8, fnSysdate},
      {"ora_user", 0, SQLITE_UTF8, fnUser}, {"ora_concat", -1, det, fnConcat},
      {"ora_datetext", 1, SQLITE_UTF8, fnDateText}, {"upper", 1, det, fnFold<true>},
      {"lower", 1, det, fnFold<false>},
  };
  for (const F& f : fns) sqlite3_create_function_v2(db, f.name, f.args, f.flags, s, f.fn, nullptr, nullptr, nullptr);
}

}  // namespace db::oracle
