#pragma once
// What reaches SQLite is Oracle SQL: SQLite's own functions, tables, operators
// and clauses are refused by name, so that a statement runs as Oracle would
// run it or not at all, and none reaches a file or setting of SQLite's.

#include "platform/db/src/Operands.h"

#include <vector>

namespace db::oracle {

// s: the significant tokens of one statement (or of one step of a block).
// Raises db::Error("Unsupported construct: ...") or Oracle's error.
void RuleOracleOnly(const Tokens& t, const std::vector<int>& s);

// A statement's first words: one of the statements the server runs.
void RuleOracleStatement(const Tokens& t, const std::vector<int>& s);

}  // namespace db::oracle
