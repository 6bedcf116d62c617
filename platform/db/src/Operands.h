#pragma once
// One level of a statement's tokens cut into operands (a name, a call, a
// parenthesised group, a CASE, a DATE literal, a single symbol or word), and
// the questions the dialect's rules ask of them.

#include "platform/db/src/SqlTokenizer.h"

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace db::oracle {

using Tokens = std::vector<sql::Token>;

bool Significant(const sql::Token& t);  // neither blanks nor a comment
// x is a word (no quoted name) that is one of words, in any case.
bool OneOf(const sql::Token& x, std::initializer_list<const char*> words);
// Index of the next significant token at or after i, or e.
int NextSignificant(const Tokens& t, int i, int e);
int MatchParen(const Tokens& t, int open, int e);
int MatchEnd(const Tokens& t, int caseTok, int e);

// One operand: tokens [b, e). A window call, f(...) OVER (...), is one.
struct Unit {
  int b, e;
  enum Kind { Chain, Call, Group, Case, DateLiteral, Window, Other } kind;
};

// How tightly an operator binds its operands, tightest first, as Oracle has it.
enum class Precedence {
  Factor,  // a unit with its signs
  Term,    // factors joined by * and /
  Sum,     // terms joined by +, - and ||, from left to right
};

// The call of a window call (f(...) of f(...) OVER (...)), or u itself.
Unit CallOf(const Tokens& t, const Unit& u);

class Units {
 public:
  Units(const Tokens& t, int b, int e);

  const Tokens& tokens;
  size_t size() const { return u_.size(); }
  const Unit& operator[](size_t k) const { return u_[k]; }
  const sql::Token& Head(size_t k) const { return tokens[size_t(u_[k].b)]; }
  bool IsSignificant(size_t k) const { return Significant(Head(k)); }
  // The next significant unit at or after k, or size().
  size_t NextSignificant(size_t k) const;
  // The significant unit before the factor whose operand is unit k, over the
  // signs that open it (- in 2 * -x), or size() at the level's start.
  size_t BeforeFactor(size_t k) const;
  // Unit k is one of the symbols (each one character).
  bool IsSymbol(size_t k, const char* symbols) const;
  bool IsConcat(size_t k) const;
  // Unit k stands for a value: not a symbol, not a keyword.
  bool IsOperand(size_t k) const;
  // The last unit of the expression of precedence p that starts at k (a sign
  // or an operand): every operator that binds tighter than p, or as tight,
  // after its first operand is part of it.
  size_t End(size_t k, Precedence p) const;
  // Whether unit k (an operand or a sign) starts an expression of
  // precedence p: the operator before it, at `previous` (size(): none),
  // binds looser than p (a sign, * and / bind tighter than a sum, + - and ||
  // as tight).
  bool Starts(size_t k, size_t previous, Precedence p) const;
  // Whether unit k is a binary operator of precedence p (* /, + - ||).
  bool IsOperator(size_t k, Precedence p) const;
  // Where the comma-separated parts (a call's arguments) stand: [b, e) of units each.
  std::vector<std::pair<size_t, size_t>> Arguments() const;

 private:
  std::vector<Unit> u_;
};

// A form the server does not run, refused by name: "Unsupported construct: " + what.
[[noreturn]] void Unsupported(const QString& what);

}  // namespace db::oracle
