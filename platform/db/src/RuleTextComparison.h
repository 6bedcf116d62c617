#pragma once
// A comparison where a date meets a text literal: the text is read as a date
// in the session's format, as Oracle converts it. Two CHAR values (text
// literals, CAST(... AS CHAR(n))) compare blank-padded.

#include "platform/db/src/Rewriting.h"

namespace db::oracle {

// The comparison that starts at unit k, its operands whole expressions.
std::optional<Rewrite> RuleTextComparison(Rewriting& r, const Units& u, size_t k, size_t previous);

// x [NOT] IN (list) and x [NOT] BETWEEN a AND b, converting text to the other side's number or date.
std::optional<Rewrite> RuleInAndBetween(Rewriting& r, const Units& u, size_t k, size_t previous);

}  // namespace db::oracle
