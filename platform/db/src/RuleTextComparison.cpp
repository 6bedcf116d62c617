// Comparisons where a date meets text, and two CHAR values that compare
// blank-padded.

#include "platform/db/src/RuleTextComparison.h"

#include <QStringList>

namespace db::oracle {

using sql::Tok;

namespace {

bool comparison(const Units& u, size_t k) {
  if (k >= u.size() || u[k].kind != Unit::Other || u.Head(k).kind != Tok::Symbol) return false;
  static const QStringList ops = {"=", "<>", "!=", "<", ">", "<=", ">="};
  return ops.contains(u.Head(k).text);
}

bool arithmetic(const Units& u, size_t k) { return u.IsSymbol(k, "+-*/") || (k < u.size() && u.IsConcat(k)); }

bool textLiteral(const Units& u, size_t k) {
  return u[k].kind == Unit::Other && u.Head(k).kind == Tok::String && u.Head(k).text != QLatin1String("''");
}

bool charValue(const Units& u, size_t k) {
  if (textLiteral(u, k)) return true;
  if (u[k].kind != Unit::Call || !u.Head(k).Is("CAST")) return false;
  const Units inner(u.tokens, NextSignificant(u.tokens, u[k].b + 1, u[k].e) + 1, u[k].e - 1);
  for (size_t i = 0; i + 1 < inner.size(); ++i)
    if (inner[i].kind == Unit::Chain && inner.Head(i).Is("AS")) {
      const size_t type = inner.NextSignificant(i + 1);
      return type < inner.size() && (inner.Head(type).Is("CHAR") || inner.Head(type).Is("NCHAR"));
    }
  return false;
}

}  // namespace

std::optional<Rewrite> RuleTextComparison(Rewriter& r, const Units& u, size_t k, size_t previous) {
  const size_t op = u.NextSignificant(k + 1);
  if (!u.IsSignificant(k) || !comparison(u, op) || arithmetic(u, previous)) return std::nullopt;
  const size_t right = u.NextSignificant(op + 1);
  if (right >= u.size() || arithmetic(u, u.NextSignificant(right + 1))) return std::nullopt;
  // Unit by unit: the operands are single units, and no rule applies again to its own comparison.
  auto text = [&](size_t from, size_t to) {
    QString out;
    for (size_t i = from; i <= to; ++i) out += r.Operand(u.tokens, u[i]);
    return out;
  };
  const bool leftDate = r.MayBeDate(u.tokens, u[k]), rightDate = r.MayBeDate(u.tokens, u[right]);
  if (leftDate && textLiteral(u, right))
    return Rewrite{right, text(k, right - 1) + "ora_textdate(" + u.Head(right).text + ")"};
  if (rightDate && textLiteral(u, k))
    return Rewrite{right, "ora_textdate(" + u.Head(k).text + ")" + text(k + 1, right)};
  if (charValue(u, k) && charValue(u, right)) return Rewrite{right, text(k, right) + " COLLATE RTRIM"};
  return std::nullopt;
}

}  // namespace db::oracle
