#pragma once
// The conditions of a run of a statement's tokens (a comparison, IS, IN,
// LIKE, BETWEEN, EXISTS, AND, OR, NOT): each is a truth value, which Oracle's
// SQL takes only as a condition, in WHERE, HAVING, ON, WHEN and CHECK.

#include "platform/db/src/Operands.h"

#include <vector>

namespace db::oracle {

class TruthValues {
 public:
  TruthValues(const Tokens& t, int b, int e);
  // One where a value is wanted (a select item, an argument, ORDER BY, a
  // SET value, an operand) is refused.
  void Check() const;

 private:
  // Significant tokens are counted from 0, as s_ holds them.
  const sql::Token& at(int k) const { return t_[size_t(s_[size_t(k)])]; }
  bool symbol(int k, const char* text) const;
  // The operators that make a truth value.
  bool truthOperator(int k) const;
  bool betweenAnd(int k) const;  // the AND at k is a BETWEEN's
  // The first '=' at the level of k after k, or -1.
  int firstEquals(int k) const;
  // Whether the list that the ',' at k is in is an UPDATE's SET.
  bool inSet(int k) const;
  // Whether the truth operator at k stands where a condition is taken.
  bool inCondition(int k) const;

  const Tokens& t_;
  std::vector<int> s_;
  // Where each ')' opens and each CASE's END begins, so a scan leftwards
  // steps over a group or a CASE as over one operand.
  std::vector<int> opening_;
};

}  // namespace db::oracle
