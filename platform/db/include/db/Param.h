#pragma once
// A named parameter of a query's statement.

#include "db/Export.h"
#include "db/Types.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <utility>

namespace db {

class DB_API Param {
 public:
  QString Name() const { return name_; }
  FieldType DataType() const { return type_; }
  bool IsNull() const { return value_.isNull(); }
  QVariant Value() const { return value_; }
  // Whether a value was given since the parameter appeared in the statement;
  // null given through SetValue or Clear counts. A statement with a
  // parameter that is not bound does not run.
  bool Bound() const { return bound_; }

  void SetAsFloat(double v);
  void SetAsInteger(qint64 v);
  void SetAsString(const QString& v);
  void SetAsDateTime(const QDateTime& v);
  void SetAsBlob(const QByteArray& v);
  void SetValue(const QVariant& v);  // type from the variant; null variant = null
  void Clear();                      // null, keeps the type

  explicit Param(QString name) : name_(std::move(name)) {}
 private:
  QString name_;
  FieldType type_ = FieldType::Unknown;
  QVariant value_;
  bool bound_ = false;
};

}  // namespace db
