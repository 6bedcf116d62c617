#pragma once
// Oracle's forms of UPDATE, DELETE, CREATE INDEX and ALTER TABLE that SQLite
// spells otherwise, in SQLite's spelling.

#include "platform/db/src/Operands.h"

#include <utility>
#include <vector>

namespace db::oracle {

// s: the significant tokens of one statement. UPDATE t x SET x.a = ... and
// DELETE [FROM] t x ...: the alias after AS, the SET's columns unqualified.
// CREATE [UNIQUE] INDEX s.i ON s.t (...): the table without its schema,
// where SQLite keeps an index (that of another schema is refused by name).
// Raises Oracle's error for what Oracle does not take (UPDATE t AS x).
void SpellStatementForSqlite(Tokens& t, const std::vector<int>& s);

// ALTER TABLE t ADD (c type ..., d type ...) or ADD c type ...: the tokens
// [b, e) of each column's definition; empty for any other statement. A constraint among
// them, and ALTER TABLE's forms SQLite lacks (MODIFY), are refused by name.
std::vector<std::pair<int, int>> AddedColumns(const Tokens& t, const std::vector<int>& s);

}  // namespace db::oracle
