#pragma once
// The rewriting of one statement's tokens into SQLite: each operand as
// SQLite spells it, and the dialect's rules (Rule*.h), each of which may take
// a run of operands and write it its own way.

#include "platform/db/src/Rewriting.h"

#include <QString>

#include <optional>

namespace db::oracle {

class Rewriter : public Rewriting {
 public:
  Rewriter(const Names& names, const ParamTypes& params, ValueType otherParams, const Tokens& statement)
      : names_(names), types_(names, params, otherParams, statement) {}

  QString Range(const Tokens& t, int b, int e) override;
  QString Operand(const Tokens& t, const Unit& u) override;
  Typer& Types() override { return types_; }

 private:
  QString call(const Tokens& t, const Unit& u);
  QString textArguments(const Tokens& t, int b, int e);
  QString datedArguments(const char* dates, const Tokens& t, int b, int e);
  void nullIf(const Tokens& t, int b, int e);
  // *reached: written as ora_decode's arguments, a branch converted when reached.
  QString alignedArguments(const QString& name, const Tokens& t, int b, int e, bool* reached);
  QString extract(const Tokens& t, int b, int e);
  QString cast(const Tokens& t, int b, int e);
  QString trimFrom(const Tokens& t, int b, int e);
  QString factor(const Units& u, size_t k, size_t op);
  QString number(const Units& u, size_t k);
  std::optional<Rewrite> rewriteAt(const Units& u, size_t k, size_t previous);

  const Names& names_;
  Typer types_;
  QString prevWord_;  // the word before the unit being rewritten, upper case
};

}  // namespace db::oracle
