// A field reads its value straight from the fetched rows and converts it only
// on request, the way each As... accessor defines.

#include "db/Db.h"

#include "platform/db/src/Bookkeeping.h"
#include "platform/db/src/QueryImpl.h"
#include "platform/db/src/RowStore.h"

#include <QLocale>

#include <charconv>
#include <cstring>

namespace db {

namespace {

// The rare roads of AsInteger, kept apart so that the usual one stays short.
[[gnu::noinline]] qint64 IntegerOfText(const QString& name, const char* p, quint32 length) {
  // A number kept as text: its whole part, when that fits.
  qint64 i = 0;
  const auto r = std::from_chars(p, p + length, i);
  if (r.ec == std::errc() && (r.ptr == p + length || *r.ptr == '.')) return i;
  if (r.ec != std::errc::result_out_of_range) {
    RowStore::Value v;
    v.kind = Cursor::Kind::Text;
    v.p = p;
    v.length = length;
    return RowStore::AsInt(v);
  }
  throw Error(QStringLiteral("Field '%1' holds %2, beyond the range of a 64-bit integer")
                  .arg(name, QString::fromUtf8(p, length)));
}

[[gnu::noinline, noreturn]] void FloatBeyondInteger(const QString& name, double f) {
  throw Error(QStringLiteral("Field '%1' holds %2, beyond the range of a 64-bit integer")
                  .arg(name, QString::number(f, 'g', 17)));
}

}  // namespace

namespace {
bool SameBytes(const char* a, const char* b, size_t n) {
  // Short texts, the usual ones here, compare without a call.
  for (; n >= 8; a += 8, b += 8, n -= 8)
    if (std::memcmp(a, b, 8) != 0) return false;
  for (; n; ++a, ++b, --n)
    if (*a != *b) return false;
  return true;
}
}  // namespace

QString Field::RepeatedText(const char* p, quint32 length, unsigned char form) const {
  // A column's text repeats from row to row (codes, kinds, names of a
  // group): the last two made are shared, not made again.
  const size_t bytes = form == quint8(RowStore::Form::Utf16) ? size_t(length) * 2 : size_t(length);
  for (LastText& l : last_)
    if (l.form == form && l.bytes == bytes && SameBytes(p, l.data, bytes)) return l.text;
  RowStore::Value v;
  v.kind = Cursor::Kind::Text;
  v.form = RowStore::Form(form);
  v.p = p;
  v.length = length;
  QString text = RowStore::Text(v);
  if (bytes <= sizeof last_[0].data) {
    // The older of the two goes.
    std::swap(last_[0], last_[1]);
    LastText& l = last_[0];
    std::memcpy(l.data, p, bytes);
    l.bytes = bytes;
    l.form = form;
    l.text = text;
  }
  return text;
}

bool Field::IsNull() const { return Bookkeeping::CurrentCell(*query_, index_).kind == Cursor::Kind::Null; }
QVariant Field::Value() const { return Bookkeeping::CurrentValue(*query_, index_); }

QString Field::AsString() const {
  if (type_ == FieldType::Text) {
    const RowStore::Value v = Bookkeeping::CurrentCell(*query_, index_);
    switch (v.kind) {
      case Cursor::Kind::Text: return RepeatedText(v.p, v.length, quint8(v.form));
      case Cursor::Kind::Null: return QString("");
      default: return RowStore::AsVariant(v, FieldType::Text).toString();
    }
  }
  if (type_ == FieldType::Float) {
    const RowStore::Value v = Bookkeeping::CurrentCell(*query_, index_);
    // A whole NUMBER is written exactly, up to 2^63-1, on both roads.
    if (v.kind == Cursor::Kind::Integer) return QString::number(v.i);
    // One no double holds is kept as the server wrote it, whole; the point is the locale's.
    if (v.kind == Cursor::Kind::Text) {
      QString s = RowStore::Text(v);
      s.replace(QLatin1Char('.'), QLocale().decimalPoint());
      return s;
    }
  }
  const QVariant v = Value();
  if (v.isNull()) return QString("");
  if (v.typeId() == QMetaType::QDateTime) {
    // The library's short date format, with the time only when there is one.
    const QDateTime dt = v.toDateTime();
    return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy"))
                                    : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
  }
  if (v.typeId() == QMetaType::Double) {
    // As the platform writes a float: the locale's decimal separator, no
    // thousands separator, 15 significant digits; QLocale reads it back.
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(v.toDouble(), 'g', 15);
  }
  return v.toString();
}

double Field::AsFloat() const {
  if (type_ == FieldType::Float || type_ == FieldType::Integer) return Bookkeeping::CurrentFloat(*query_, index_);
  return AsFloatOfOtherType();
}

double Field::AsFloatOfOtherType() const {
  if (type_ == FieldType::DateTime) {
    const RowStore::Value cell = Bookkeeping::CurrentCell(*query_, index_);
    if (cell.kind == Cursor::Kind::DateTime) return WallClockDays(cell.i);
    if (cell.kind == Cursor::Kind::Text) {
      QByteArray keep;
      const RowStore::Value u = RowStore::InUtf8(cell, keep);
      if (double days = 0; IsoDayNumber(u.p, int(u.length), days)) return days;
    }
  }
  const QVariant v = Value();
  if (v.typeId() == QMetaType::QDateTime) {
    // Days since 1899-12-30, as the platform's date-time numbers count.
    // Counted on the calendar, so a daylight-saving change adds no hour.
    const QDateTime dt = v.toDateTime();
    const qint64 days = dt.date().toJulianDay() - QDate(1899, 12, 30).toJulianDay();
    return double(days) + double(dt.time().msecsSinceStartOfDay()) / 86400000.0;
  }
  return v.toDouble();
}

qint64 Field::AsInteger() const {
  if (type_ == FieldType::Float || type_ == FieldType::Integer) {
    const RowStore::Value v = Bookkeeping::CurrentCell(*query_, index_);
    switch (v.kind) {
      case Cursor::Kind::Integer: return v.i;
      case Cursor::Kind::Float:
        // Cut toward zero, as ever; beyond 64 bits there is no such integer.
        if (v.f >= -9223372036854775808.0 && v.f < 9223372036854775808.0) return qint64(v.f);
        FloatBeyondInteger(name_, v.f);
      case Cursor::Kind::Text: {
        QByteArray keep;
        const RowStore::Value u = RowStore::InUtf8(v, keep);
        return IntegerOfText(name_, u.p, u.length);
      }
      default: return 0;
    }
  }
  const QVariant v = Value();
  if (v.typeId() == QMetaType::Double) return qint64(v.toDouble());
  return v.toLongLong();
}

QDateTime Field::AsDateTime() const {
  const QVariant v = Value();
  if (v.isNull()) return {};
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
  if (v.typeId() == QMetaType::QString) {
    const QByteArray b = v.toString().toUtf8();
    QDateTime dt = ParseIsoDateTime(b.constData(), int(b.size()));
    if (dt.isValid()) return dt;
    // Read as a wall clock: the local zone has no say in a stored date.
    const QString s = v.toString();
    for (const char* format : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy"}) {
      const QDateTime local = QLocale::c().toDateTime(s + QStringLiteral(" UTC"), QLatin1String(format) + QStringLiteral(" t"));
      if (local.isValid()) return local;
    }
    return {};
  }
  return {};
}

QByteArray Field::AsBytes() const {
  const QVariant v = Value();
  if (v.isNull()) return {};
  if (v.typeId() == QMetaType::QByteArray) return v.toByteArray();
  return v.toString().toUtf8();
}

}  // namespace db
