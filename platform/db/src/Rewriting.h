#pragma once
// What a dialect rule (Rule*.h) sees of the rewriting of one statement: the
// types of its operands, each operand and run of units as SQLite spells
// it, and Oracle's implicit conversions. The rules take a run of operands
// and write it their own way; the Rewriter tries them at each operand.

#include "platform/db/src/Operands.h"
#include "platform/db/src/Typer.h"

#include <QString>

#include <optional>

namespace db::oracle {

// What a rule wrote for the units from where it started up to `last`.
struct Rewrite {
  size_t last;
  QString text;
  bool keepsWord = false;  // the word before the run still stands before what follows
};

class Rewriting {
 public:
  virtual ~Rewriting() = default;

  // Tokens [b, e), rewritten.
  virtual QString Range(const Tokens& t, int b, int e) = 0;
  virtual QString Operand(const Tokens& t, const Unit& u) = 0;
  virtual Typer& Types() = 0;

  // Units first..last of u, rewritten.
  QString Span(const Units& u, size_t first, size_t last) { return Range(u.tokens, u[first].b, u[last].e); }
  ValueType TypeOf(const Unit& u) { return Types().OfUnit(u); }
  ValueType TypeOf(const Units& u, size_t first, size_t last) { return Types().Of(u, first, last); }
  // An operation whose operand's type is not known is not run on a guess.
  [[noreturn]] static void RefuseUnknown(const QString& operation, const Units& u, size_t first, size_t last);
  // text, of type from, converted to type to as Oracle converts it implicitly
  // (text to a number or a date, a date to text), or Oracle's error.
  static QString Converted(const QString& text, ValueType from, ValueType to);
  // Units first..last of u rewritten and converted, the blanks around them as they are.
  QString SpanConverted(const Units& u, size_t first, size_t last, ValueType from, ValueType to);
};

// A dialect rule: what it writes for the run of units that starts at k
// (previous: the last significant unit written before it), or nothing.
using Rule = std::optional<Rewrite> (*)(Rewriting& r, const Units& u, size_t k, size_t previous);

}  // namespace db::oracle
