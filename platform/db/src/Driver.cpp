// The table of drivers by name (case ignored); "ORACLE" joins it on the first lookup.

#include "db/Driver.h"

#include <map>
#include <mutex>

namespace db {

namespace {
struct Registry {
  std::mutex lock;
  std::map<QString, std::shared_ptr<Driver>> drivers;  // key: upper-case name
};
Registry& registry() {
  static Registry* r = new Registry;
  return *r;
}
}  // namespace

// Built in; "ORACLE" (embedded server or ODBC data source) registers on first use.
void RegisterOracleDriver();

void RegisterDriver(const QString& name, std::shared_ptr<Driver> driver) {
  Registry& r = registry();
  std::lock_guard g(r.lock);
  r.drivers[name.toUpper()] = std::move(driver);
}

std::shared_ptr<Driver> FindDriver(const QString& name) {
  static std::once_flag once;
  std::call_once(once, RegisterOracleDriver);
  Registry& r = registry();
  std::lock_guard g(r.lock);
  auto it = r.drivers.find(name.toUpper());
  return it == r.drivers.end() ? nullptr : it->second;
}

Cursor::Kind Cursor::ValueKind(int i) const {
  const QVariant v = Value(i);
  if (v.isNull()) return Kind::Null;
  switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt:
    case QMetaType::ULongLong: case QMetaType::Bool:
      return Kind::Integer;
    case QMetaType::Double: case QMetaType::Float:
      return Kind::Float;
    case QMetaType::QByteArray:
      return Kind::Blob;
    default:
      return Kind::Text;
  }
}

QByteArray Cursor::BytesValue(int i) const {
  const QVariant v = Value(i);
  if (v.typeId() == QMetaType::QByteArray) return v.toByteArray();
  if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
  return v.toString().toUtf8();
}

}  // namespace db
