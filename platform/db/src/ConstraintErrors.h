#pragma once
// A constraint SQLite found broken, in Oracle's words: ORA-00001 (unique),
// ORA-01400 and ORA-01407 (not null), ORA-02291 and ORA-02292 (foreign
// key), ORA-02290 (check).

#include <QString>

namespace db::embedded {

// The start of the name of the CHECK that stands for the NOT NULL of a
// column added to a table (the rest: "table.column"): SQLite adds a NOT NULL
// column only with a default.
inline constexpr const char* kMandatoryCheck = "zo_nn:";

// message: SQLite's ("UNIQUE constraint failed: t.k"); statement: the
// statement as SQLite ran it, whose table names the schema. Empty when
// extendedCode is no broken constraint.
QString OracleConstraintError(int extendedCode, const QString& message, const QString& statement);

}  // namespace db::embedded
