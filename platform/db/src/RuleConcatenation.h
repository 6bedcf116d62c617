#pragma once
// a || b || c: Oracle takes null as empty text, and dates in the session's format.

#include "platform/db/src/Rewriting.h"

namespace db::oracle {

// The chain of || that starts at unit k, if one does.
std::optional<Rewrite> RuleConcatenation(Rewriting& r, const Units& u, size_t k, size_t previous);

}  // namespace db::oracle
