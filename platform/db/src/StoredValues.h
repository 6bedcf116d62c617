#pragma once
// What an INSERT or an UPDATE's SET stores, converted to each column's
// declared type as Oracle converts a value on store: text read as a number
// or as a date in the session's format, a date as its text, NUMBER(p, s)
// rounded to s and checked against p; a number and a date never meet.

#include "platform/db/src/Operands.h"
#include "platform/db/src/ServerNames.h"

#include <optional>

namespace db::oracle {

class Rewriting;

// The INSERT or UPDATE at tokens [b, e) rewritten with each value it stores
// converted; none for another statement, for one whose table's columns are
// not known, or for one that stores every value as it is.
std::optional<QString> StoredValues(Rewriting& r, const Names& names, const Tokens& t, int b, int e);

// text, a value of type from, converted to a column or a CAST of the type
// declared (NUMBER(6,2), INTEGER, DATE, VARCHAR2(10) ...), or Oracle's error.
QString StoredAs(const QString& text, ValueType from, const QString& declared);

}  // namespace db::oracle
