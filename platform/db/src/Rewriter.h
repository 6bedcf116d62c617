#pragma once
// The rewriting of one statement's tokens into SQLite: each operand as
// SQLite spells it, and the dialect's rules (Rule*.h), each of which may take
// a run of operands and write it its own way.

#include "platform/db/src/Operands.h"

#include <QSet>
#include <QString>

#include <optional>

namespace db::oracle {

struct Names;

// What a rule wrote for the units from where it started up to `last`.
struct Rewrite {
  size_t last;
  QString text;
  bool keepsWord = false;  // the word before the run still stands before what follows
};

class Rewriter {
 public:
  Rewriter(const Names& names, const QSet<QString>& dateParams) : names_(names), dateParams_(dateParams) {}

  QString Range(const Tokens& t, int b, int e);
  // Units first..last of u, rewritten.
  QString Span(const Units& u, size_t first, size_t last) { return Range(u.tokens, u[first].b, u[last].e); }
  QString Operand(const Tokens& t, const Unit& u);

  // A date parameter, SYSDATE or DATE '...'.
  bool IsDate(const Tokens& t, const Unit& u) const;
  // An operand that may be a date: the above, a DATE column, a call that
  // gives a date (TO_DATE, TRUNC, ROUND, ADD_MONTHS, LAST_DAY) or a
  // parenthesised date expression. A sum with one is in days, and its text
  // is in the session's date format.
  bool MayBeDate(const Tokens& t, const Unit& u) const;
  // Units first..last (blanks aside) are a date ± days.
  bool DateValued(const Units& u, size_t first, size_t last) const;

 private:
  QString call(const Tokens& t, const Unit& u);
  QString textArguments(const Tokens& t, int b, int e);
  QString extract(const Tokens& t, int b, int e);
  QString cast(const Tokens& t, int b, int e);
  std::optional<Rewrite> rewriteAt(const Units& u, size_t k, size_t previous);

  const Names& names_;
  const QSet<QString>& dateParams_;
  QString prevWord_;  // the word before the unit being rewritten, upper case
};

}  // namespace db::oracle
