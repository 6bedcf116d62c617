#pragma once
// A column of an open query, read at its current row.

#include "db/Export.h"
#include "db/Types.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <utility>

namespace db {

class Query;

class DB_API Field {
 public:
  QString FieldName() const { return name_; }
  QString DisplayLabel() const { return name_; }
  FieldType DataType() const { return type_; }
  int Index() const { return index_; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }

  // Reads of the current row. Null reads as 0, empty text or an invalid date.
  bool IsNull() const;
  QVariant Value() const;        // null variant for null
  QString AsString() const;
  double AsFloat() const;
  qint64 AsInteger() const;
  QDateTime AsDateTime() const;
  QByteArray AsBytes() const;

  Field(Query* q, int index, QString name, FieldType type)
      : query_(q), index_(index), name_(std::move(name)), type_(type) {}
 private:
  double AsFloatOfOtherType() const;
  // A stored text's characters: p and length as the row store keeps them in form.
  QString RepeatedText(const char* p, quint32 length, unsigned char form) const;

  Query* query_;
  int index_;
  QString name_;
  FieldType type_;
  bool visible_ = true;
  // The last short texts AsString made, by their stored bytes and form.
  struct LastText {
    unsigned char form = 0xff;  // none yet
    size_t bytes = 0;
    char data[32] = {};
    QString text;
  };
  mutable LastText last_[2];
};

}  // namespace db
