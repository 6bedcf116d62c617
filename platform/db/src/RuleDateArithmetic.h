#pragma once
// a + b - c with a date among the terms: the sum is in days.

#include "platform/db/src/Rewriting.h"

#include <vector>

namespace db::oracle {

// The sum that starts at unit k, when one of its terms may be a date.
std::optional<Rewrite> RuleDateArithmetic(Rewriting& r, const Units& u, size_t k, size_t previous);

// A term of a sum: its text as written out (null: units first..last
// rewritten), its type, whether - stands before it, and the units it spans.
struct SumTerm {
  QString text;
  ValueType type;
  bool minus;
  size_t first, last;
};
// Terms joined by + and -: as date additions and subtractions when one is a
// date, a text among numbers read as a number; none when they are numbers as
// written. A term of no known type is refused.
std::optional<QString> WrittenSum(Rewriting& r, const Units& u, const std::vector<SumTerm>& terms);

}  // namespace db::oracle
