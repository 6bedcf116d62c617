#pragma once
// a / b: division by zero is Oracle's error, not SQLite's null, and two
// integers divide exactly.

#include "platform/db/src/Rewriting.h"

namespace db::oracle {

// The divisor after the '/' at unit k, unless it cannot be zero (a literal, NULLIF(..., 0)).
std::optional<Rewrite> RuleDivisor(Rewriting& r, const Units& u, size_t k, size_t previous);

}  // namespace db::oracle
