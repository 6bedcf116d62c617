#pragma once
// What the statement translator asks of the server about a name, and how
// SQLite spells a routine and a parameter.

#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace db::oracle {

// What a value is: a number, text, a date; Null for the NULL literal, which
// takes the type of what it meets; Value for one that is no date but may be
// a number or text (a column the schema says no more of); Unknown for one
// that may be anything, a date included.
enum class ValueType : unsigned char { Null, Number, Text, Date, Value, Unknown };

using ParamTypes = QHash<QString, ValueType>;  // lower-case parameter name

// A table's column: its name (lower case) and its type as declared (NUMBER(6,2), DATE ...).
struct DeclaredColumn {
  QString name, type;
};

struct Names {
  std::function<bool(const QString&)> isFunction;   // lower-case qualified name
  std::function<bool(const QString&)> isProcedure;
  std::function<bool(const QString&)> isDateColumn;  // lower-case column name some table declares DATE
  // The declared type of a column of a table (both lower case, the table
  // schema-qualified as written), or of any table's column of that name
  // when table is empty; none when no such column exists. Without it a
  // column is a date when isDateColumn says so, else a Value.
  std::function<std::optional<ValueType>(const QString& table, const QString& column)> columnType;
  // A table (lower case, schema-qualified as written or not) with a column
  // declared CHAR(n), n above 1: that column and its type ("C CHAR(3)");
  // empty for any other name.
  std::function<QString(const QString& table)> paddedColumn;
  // Whether a table's column (both lower case) is declared CHAR(1), NCHAR(1) or CHAR.
  std::function<bool(const QString& table, const QString& column)> isCharColumn;
  // The columns of a table or view (lower case, schema-qualified as written
  // or not) in their order; empty for a name that is none.
  std::function<std::vector<DeclaredColumn>(const QString& table)> tableColumns;
  // Whether a schema-qualified name (lower case) is a table private to the connection.
  std::function<bool(const QString& table)> isPrivateTable;
};

// Whether t is a number, text or a date.
bool IsTyped(ValueType t);
// Oracle's name of a type in its errors: NUMBER, DATE, CHAR.
QString OracleTypeName(ValueType t);

// A column's or a CAST's type as Oracle or SQLite spells it (VARCHAR2(10), NUMBER, DATE ...).
ValueType DeclaredType(const QString& type);
// n of a declared CHAR(n), NCHAR(n) or CHARACTER(n) (CHAR alone is 1); 0 for any other type.
int CharLength(const QString& type);

// The SQLite name under which a routine is installed on a connection.
QString MangledName(const QString& qualifiedName);
// Where a table private to the connection lives: in its own temporary schema.
QString PrivateTableName(const QString& qualifiedName);
// The SQLite parameter that stands for Oracle's :name (any case).
QString ParamMarker(const QString& name);

}  // namespace db::oracle
