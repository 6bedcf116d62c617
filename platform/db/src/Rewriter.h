#pragma once
// The rewriting of one statement's tokens into SQLite: each operand as
// SQLite spells it, and the dialect's rules (Rule*.h), each of which may take
// a run of operands and write it its own way.

#include "platform/db/src/Operands.h"
#include "platform/db/src/Typer.h"

#include <QSet>
#include <QString>

#include <optional>

namespace db::oracle {

// What a rule wrote for the units from where it started up to `last`.
struct Rewrite {
  size_t last;
  QString text;
  bool keepsWord = false;  // the word before the run still stands before what follows
};

class Rewriter {
 public:
  Rewriter(const Names& names, const ParamTypes& params, ValueType otherParams, const Tokens& statement)
      : names_(names), types_(names, params, otherParams, statement) {}

  QString Range(const Tokens& t, int b, int e);
  // Units first..last of u, rewritten.
  QString Span(const Units& u, size_t first, size_t last) { return Range(u.tokens, u[first].b, u[last].e); }
  QString Operand(const Tokens& t, const Unit& u);

  Typer& Types() { return types_; }
  ValueType TypeOf(const Unit& u) { return types_.OfUnit(u); }
  ValueType TypeOf(const Units& u, size_t first, size_t last) { return types_.Of(u, first, last); }
  // An operation whose operand's type is not known is not run on a guess.
  [[noreturn]] void RefuseUnknown(const QString& operation, const Units& u, size_t first, size_t last);
  // text, of type from, converted to type to as Oracle converts it implicitly
  // (text to a number or a date, a date to text), or Oracle's error.
  static QString Converted(const QString& text, ValueType from, ValueType to);
  // Units first..last of u rewritten and converted, the blanks around them as they are.
  QString SpanConverted(const Units& u, size_t first, size_t last, ValueType from, ValueType to);

 private:
  QString call(const Tokens& t, const Unit& u);
  QString textArguments(const Tokens& t, int b, int e);
  // *reached: written as ora_decode's arguments, a branch converted when reached.
  QString alignedArguments(const QString& name, const Tokens& t, int b, int e, bool* reached);
  QString extract(const Tokens& t, int b, int e);
  QString cast(const Tokens& t, int b, int e);
  QString trimFrom(const Tokens& t, int b, int e);
  QString factor(const Units& u, size_t k, size_t previous);
  std::optional<Rewrite> rewriteAt(const Units& u, size_t k, size_t previous);

  const Names& names_;
  Typer types_;
  QString prevWord_;  // the word before the unit being rewritten, upper case
};

}  // namespace db::oracle
