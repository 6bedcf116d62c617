// A parameter's value is typed by the setter used; SetValue picks the setter
// from the variant's type.

#include "db/Db.h"

namespace db {

void Param::SetAsFloat(double v) {
  type_ = FieldType::Float;
  value_ = v;
  bound_ = true;
}
void Param::SetAsInteger(qint64 v) {
  type_ = FieldType::Integer;
  value_ = QVariant::fromValue<qlonglong>(v);
  bound_ = true;
}
void Param::SetAsString(const QString& v) {
  type_ = FieldType::Text;
  value_ = v.isNull() ? QString("") : v;
  bound_ = true;
}
void Param::SetAsDateTime(const QDateTime& v) {
  type_ = FieldType::DateTime;
  bound_ = true;
  // Kept as the wall clock it shows: a local midnight that a daylight-saving
  // change skipped is invalid to Qt, yet still names its day and hour.
  const QDate d = v.date();
  value_ = d.isValid() ? QVariant(QDateTime(d, v.time().isValid() ? v.time() : QTime(0, 0), Qt::UTC)) : QVariant();
}
void Param::SetAsBlob(const QByteArray& v) {
  type_ = FieldType::Blob;
  value_ = v;
  bound_ = true;
}
void Param::Clear() {
  value_ = QVariant();
  bound_ = true;
}

void Param::SetValue(const QVariant& v) {
  if (v.isNull() || !v.isValid()) {
    Clear();
    return;
  }
  switch (v.typeId()) {
    case QMetaType::Double: case QMetaType::Float: SetAsFloat(v.toDouble()); break;
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Bool:
      SetAsInteger(v.toLongLong());
      break;
    case QMetaType::QDateTime: SetAsDateTime(v.toDateTime()); break;
    case QMetaType::QDate: SetAsDateTime(QDateTime(v.toDate(), QTime(0, 0), Qt::UTC)); break;
    case QMetaType::QByteArray: SetAsBlob(v.toByteArray()); break;
    default: SetAsString(v.toString()); break;
  }
}

}  // namespace db
