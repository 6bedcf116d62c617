#pragma once
// A comparison where a date meets a text literal: the text is read as a date
// in the session's format, as Oracle converts it. Two CHAR values (text
// literals, CAST(... AS CHAR(n))) compare blank-padded.

#include "platform/db/src/Rewriting.h"

namespace db::oracle {

// The comparison that starts at unit k, its operands whole expressions.
std::optional<Rewrite> RuleTextComparison(Rewriting& r, const Units& u, size_t k, size_t previous);

// CASE x WHEN v THEN ... where x and a v compare blank-padded: the searched
// CASE WHEN x = v THEN ..., each = as Oracle compares it; none otherwise.
std::optional<QString> RuleSimpleCase(Rewriting& r, const Tokens& t, const Unit& c);

// x [NOT] IN (list) and x [NOT] BETWEEN a AND b, converting text to the
// other side's number or date (also a subquery's column); CHAR values in a
// list compare blank-padded with x.
std::optional<Rewrite> RuleInAndBetween(Rewriting& r, const Units& u, size_t k, size_t previous);

}  // namespace db::oracle
