#include "RowStore.h"

#include <cstring>

namespace db {

void RowStore::Reset(int columns) {
  columns_ = columns;
  cells_.clear();
  pool_.clear();
}

void RowStore::Append(const Cursor& c) {
  for (int i = 0; i < columns_; ++i) {
    Cell cell{};
    const Kind k = c.ValueKind(i);
    cell.kind = quint8(k);
    switch (k) {
      case Kind::Null: break;
      case Kind::Integer: cell.i = c.IntValue(i); break;
      case Kind::Float: cell.f = c.FloatValue(i); break;
      case Kind::Text:
      case Kind::Blob: {
        const QByteArray b = c.BytesValue(i);
        cell.offset = pool_.size();
        cell.length = quint32(b.size());
        pool_.insert(pool_.end(), b.constData(), b.constData() + b.size());
        break;
      }
    }
    cells_.push_back(cell);
  }
}

qint64 RowStore::IntAt(int row, int col) const {
  const Cell& c = cell(row, col);
  switch (Kind(c.kind)) {
    case Kind::Integer: return c.i;
    case Kind::Float: return qint64(c.f);
    case Kind::Text: return QByteArray::fromRawData(pool_.data() + c.offset, c.length).trimmed().toLongLong();
    default: return 0;
  }
}

double RowStore::FloatAt(int row, int col) const {
  const Cell& c = cell(row, col);
  switch (Kind(c.kind)) {
    case Kind::Integer: return double(c.i);
    case Kind::Float: return c.f;
    case Kind::Text: return QByteArray::fromRawData(pool_.data() + c.offset, c.length).trimmed().toDouble();
    default: return 0;
  }
}

QByteArray RowStore::BytesAt(int row, int col) const {
  const Cell& c = cell(row, col);
  switch (Kind(c.kind)) {
    case Kind::Text:
    case Kind::Blob: return QByteArray::fromRawData(pool_.data() + c.offset, c.length);
    case Kind::Integer: return QByteArray::number(c.i);
    case Kind::Float: return QByteArray::number(c.f, 'g', 17);
    default: return {};
  }
}

QVariant RowStore::ValueAt(int row, int col, FieldType type) const {
  const Cell& c = cell(row, col);
  const Kind k = Kind(c.kind);
  if (k == Kind::Null) return {};
  switch (type) {
    case FieldType::Integer:
      return k == Kind::Float ? QVariant(c.f) : QVariant(IntAt(row, col));
    case FieldType::Float:
      return QVariant(FloatAt(row, col));
    case FieldType::DateTime: {
      if (k != Kind::Text) return QVariant(FloatAt(row, col));
      const QDateTime dt = ParseIsoDateTime(pool_.data() + c.offset, int(c.length));
      return dt.isValid() ? QVariant(dt) : QVariant(QString::fromUtf8(pool_.data() + c.offset, c.length));
    }
    case FieldType::Blob:
      return QVariant(QByteArray(pool_.data() + (k == Kind::Text || k == Kind::Blob ? c.offset : 0),
                                 k == Kind::Text || k == Kind::Blob ? c.length : 0));
    default:
      if (k == Kind::Integer) return QVariant(c.i);
      if (k == Kind::Float) return QVariant(c.f);
      if (k == Kind::Blob) return QVariant(QByteArray(pool_.data() + c.offset, c.length));
      return QVariant(QString::fromUtf8(pool_.data() + c.offset, c.length));
  }
}

namespace {
int digits(const char* s, int n) {
  int v = 0;
  for (int i = 0; i < n; ++i) {
    if (s[i] < '0' || s[i] > '9') return -1;
    v = v * 10 + (s[i] - '0');
  }
  return v;
}
}  // namespace

QDateTime ParseIsoDateTime(const char* s, int len) {
  if (len != 10 && len != 19) return {};
  if (s[4] != '-' || s[7] != '-') return {};
  const int y = digits(s, 4), mo = digits(s + 5, 2), da = digits(s + 8, 2);
  if (y < 0 || mo < 0 || da < 0) return {};
  int h = 0, mi = 0, se = 0;
  if (len == 19) {
    if ((s[10] != ' ' && s[10] != 'T') || s[13] != ':' || s[16] != ':') return {};
    h = digits(s + 11, 2), mi = digits(s + 14, 2), se = digits(s + 17, 2);
    if (h < 0 || mi < 0 || se < 0) return {};
  }
  const QDate d(y, mo, da);
  const QTime t(h, mi, se);
  if (!d.isValid() || !t.isValid()) return {};
  return QDateTime(d, t);
}

QString FormatIsoDateTime(const QDateTime& dt) { return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

}  // namespace db
