#include "db/Db.h"

#include "platform/db/src/RowStore.h"

#include <QLocale>

namespace db {

bool Field::IsNull() const { return query_->CurrentIsNull(index_); }
QVariant Field::Value() const { return query_->CurrentValue(index_); }

QString Field::AsString() const {
  if (type_ == FieldType::Text) return query_->CurrentText(index_);
  // A whole NUMBER is written exactly, up to 2^63-1, on both roads.
  if (type_ == FieldType::Float && query_->CurrentIsInteger(index_)) return QString::number(query_->CurrentInteger(index_));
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
  if (type_ == FieldType::Float || type_ == FieldType::Integer) return query_->CurrentFloat(index_);
  if (double days = 0; type_ == FieldType::DateTime && query_->CurrentDayNumber(index_, days)) return days;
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
  if (type_ == FieldType::Float || type_ == FieldType::Integer) return query_->CurrentInteger(index_);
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
