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
  // An operand of + or - that may be a date: then the sum is in days.
  bool MayBeDate(const Tokens& t, const Unit& u) const;

 private:
  QString call(const Tokens& t, const Unit& u);
  std::optional<Rewrite> rewriteAt(const Units& u, size_t k, size_t previous);

  const Names& names_;
  const QSet<QString>& dateParams_;
  QString prevWord_;  // the word before the unit being rewritten, upper case
};

}  // namespace db::oracle
