#pragma once
// What the statement translator asks of the server about a name, and how
// SQLite spells a routine and a parameter.

#include <QString>

#include <functional>

namespace db::oracle {

struct Names {
  std::function<bool(const QString&)> isFunction;   // lower-case qualified name
  std::function<bool(const QString&)> isProcedure;
  std::function<bool(const QString&)> isDateColumn;  // lower-case column name some table declares DATE
};

// The SQLite name under which a routine is installed on a connection.
QString MangledName(const QString& qualifiedName);
// The SQLite parameter that stands for Oracle's :name (any case).
QString ParamMarker(const QString& name);

}  // namespace db::oracle
