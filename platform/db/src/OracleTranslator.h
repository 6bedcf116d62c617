#pragma once
// Rewrites the Oracle forms the library's statements use into SQLite,
// working on tokens so that strings, quoted names and comments stay intact.

#include "platform/db/src/ServerNames.h"

#include <QSet>
#include <QString>
#include <QVariant>

#include <vector>

namespace db {
enum class FieldType;
}

namespace db::oracle {

struct Step {
  enum class Kind { Sql, Call };
  Kind kind = Kind::Sql;
  QString sql;         // Sql: the rewritten statement
  QString routine;     // Call: lower-case qualified procedure name
  QString argsSelect;  // Call: "SELECT <args>" evaluating the arguments, or empty
};

struct Statement {
  enum class Kind { Plain, Block, SetRole, Commit, Rollback, Transaction, Savepoint, RollbackTo };
  Kind kind = Kind::Plain;
  QString sql;             // Plain, Savepoint and RollbackTo
  QString savepoint;       // Savepoint and RollbackTo: the name, upper case unless quoted
  std::vector<Step> steps; // Block
  QString role;            // SetRole
  QString password;        // SetRole; never shown
  QSet<QString> quotedNames;  // every double-quoted identifier, as written without quotes
  // Plain: the type of each result column (from 0) that has one; a text one
  // is text whatever its value looks like.
  QHash<int, ValueType> columnTypes;
};

// A result column's name as Oracle gives it: upper case, unless it was written in double quotes.
QString ResultName(const QString& name, const QSet<QString>& quotedNames);

// Raises db::Error("Unsupported construct: ...") for Oracle forms it does not run.
// params: each parameter's type; one it lacks is null.
Statement Translate(const QString& sql, const Names& names, const ParamTypes& params);
// A bound parameter's type: its field type, or its value's when that is unknown.
ValueType ParamType(FieldType type, const QVariant& value);
// The type of each column of a stored view, by its name (lower case), from
// the text SQLite keeps of it (CREATE VIEW ... AS SELECT ..., as translated):
// for the columns to which SQLite gives no declared type.
QHash<QString, ValueType> ViewColumnTypes(const QString& createView, const Names& names);
// The parameters named in dateParams are dates, the others no dates.
Statement Translate(const QString& sql, const Names& names, const QSet<QString>& dateParams);

}  // namespace db::oracle
