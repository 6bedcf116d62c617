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

// A text literal, or CAST(... AS CHAR(n)): a CHAR value that may end in blanks.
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
  const ValueType left = r.TypeOf(u[k]);
  // A value that is no date, of no known type, meets anything as SQLite has it.
  if ((left == ValueType::Value || left == ValueType::Null) && !charValue(u, k))
    return std::nullopt;
  const ValueType rightType = r.TypeOf(u[right]);
  // The text side converted to the other's type, as Oracle converts it.
  auto convert = [&](bool leftSide, const char* fn, const char* extra) {
    const size_t side = leftSide ? k : right;
    const QString written = QString::fromLatin1(fn) + "(" + r.Operand(u.tokens, u[side]) + QString::fromLatin1(extra) + ")";
    return leftSide ? Rewrite{right, written + text(k + 1, right)} : Rewrite{right, text(k, right - 1) + written};
  };
  if (left == ValueType::Date && rightType == ValueType::Text) return convert(false, "ora_textdate", "");
  if (rightType == ValueType::Date && left == ValueType::Text) return convert(true, "ora_textdate", "");
  if (left == ValueType::Number && rightType == ValueType::Text) return convert(false, "ora_tonumber", ", NULL");
  if (rightType == ValueType::Number && left == ValueType::Text) return convert(true, "ora_tonumber", ", NULL");
  if (left == ValueType::Unknown && textLiteral(u, right)) r.RefuseUnknown(QStringLiteral("a comparison with text"), u, k, k);
  if (rightType == ValueType::Unknown && textLiteral(u, k))
    r.RefuseUnknown(QStringLiteral("a comparison with text"), u, right, right);
  if (charValue(u, k) && charValue(u, right)) return Rewrite{right, text(k, right) + " COLLATE RTRIM"};
  // A CHAR(1) column holds no blank after its character: against a CHAR
  // value it compares blank-padded only where that value has blanks to pad.
  auto trailing = [&](size_t side) {
    return !textLiteral(u, side) || u.Head(side).text.endsWith(QLatin1String(" '"));
  };
  if ((charValue(u, right) && trailing(right) && r.Types().IsCharColumn(u[k])) ||
      (charValue(u, k) && trailing(k) && r.Types().IsCharColumn(u[right])))
    return Rewrite{right, text(k, right) + " COLLATE RTRIM"};
  return std::nullopt;
}

}  // namespace db::oracle
