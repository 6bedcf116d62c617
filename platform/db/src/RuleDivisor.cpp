// A divisor that may be zero, checked so that Oracle's error is raised.

#include "platform/db/src/RuleDivisor.h"

#include "db/Db.h"

namespace db::oracle {

using sql::Tok;

namespace {

// NULLIF(..., 0): null, never zero.
bool nullIfZero(const Units& u, size_t n) {
  const Tokens& t = u.tokens;
  if (u[n].kind != Unit::Call || !u.Head(n).Is("NULLIF")) return false;
  int last = u[n].e - 2;  // before the closing parenthesis
  while (last > u[n].b && !Significant(t[size_t(last)])) --last;
  int comma = last - 1;
  while (comma > u[n].b && !Significant(t[size_t(comma)])) --comma;
  return t[size_t(last)].kind == Tok::Number && t[size_t(last)].text.toDouble() == 0 &&
         t[size_t(comma)].text == QLatin1String(",");
}

}  // namespace

std::optional<Rewrite> RuleDivisor(Rewriting& r, const Units& u, size_t k, size_t) {
  const size_t n = u.NextSignificant(k + 1);
  if (!u.IsSymbol(k, "/") || n >= u.size()) return std::nullopt;
  // The divisor is a factor: its signs and one operand.
  const size_t last = u.End(n, Precedence::Factor);
  if (last >= u.size() || !u.IsOperand(last)) return std::nullopt;
  const sql::Token& d = u.Head(last);
  if ((d.kind == Tok::Number && d.text.toDouble() != 0) || nullIfZero(u, last)) return std::nullopt;
  QString divisor = r.Span(u, last, last);
  switch (r.TypeOf(u[last])) {
    case ValueType::Date: throw Error(QStringLiteral("ORA-00932: inconsistent datatypes: expected NUMBER got DATE"));
    case ValueType::Text: divisor = "ora_tonumber(" + divisor + ", NULL)"; break;
    case ValueType::Unknown: r.RefuseUnknown(QStringLiteral("* or /"), u, n, last);
    default: break;
  }
  QString signs;
  for (size_t i = n; i < last; ++i) signs += r.Operand(u.tokens, u[i]);
  return Rewrite{last, "* 1.0 / ora_divisor(" + signs + divisor + ")"};
}

}  // namespace db::oracle
