#pragma once
// a + b - c with a date among the terms: the sum is in days.

#include "platform/db/src/Rewriting.h"

namespace db::oracle {

// The sum that starts at unit k, when one of its terms may be a date.
std::optional<Rewrite> RuleDateArithmetic(Rewriting& r, const Units& u, size_t k, size_t previous);

}  // namespace db::oracle
