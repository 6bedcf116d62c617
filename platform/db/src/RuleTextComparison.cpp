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

std::optional<Rewrite> RuleTextComparison(Rewriting& r, const Units& u, size_t k, size_t previous) {
  const size_t op = u.NextSignificant(k + 1);
  // d [NOT] LIKE pattern: a date is matched as its text in the session's format.
  if (u.IsSignificant(k) && u.IsOperand(k) && !arithmetic(u, previous) && op < u.size() && u[op].kind == Unit::Chain &&
      (u.Head(op).Is("LIKE") || (u.Head(op).Is("NOT") && u.NextSignificant(op + 1) < u.size() &&
                                 u.Head(u.NextSignificant(op + 1)).Is("LIKE"))) &&
      r.TypeOf(u[k]) == ValueType::Date)
    return Rewrite{k, "ora_datetext(" + r.Operand(u.tokens, u[k]) + ")"};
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
  // A date and a number are never compared.
  Rewriting::Converted(QString(), rightType, left == ValueType::Date && rightType == ValueType::Number ? left : rightType);
  Rewriting::Converted(QString(), left, rightType == ValueType::Date && left == ValueType::Number ? rightType : left);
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

namespace db::oracle {

// x [NOT] IN (a, b, ...) and x [NOT] BETWEEN a AND b: each comparison
// converts as = and < do, text to the other side's number or date.
std::optional<Rewrite> RuleInAndBetween(Rewriting& r, const Units& u, size_t k, size_t previous) {
  if (!u.IsSignificant(k) || !u.IsOperand(k) || u[k].kind == Unit::Group || arithmetic(u, previous)) return std::nullopt;
  size_t word = u.NextSignificant(k + 1);
  if (word < u.size() && u[word].kind == Unit::Chain && u.Head(word).Is("NOT")) word = u.NextSignificant(word + 1);
  if (word >= u.size() || u[word].kind != Unit::Chain || u[word].e - u[word].b != 1) return std::nullopt;
  const bool in = u.Head(word).Is("IN"), between = u.Head(word).Is("BETWEEN");
  if (!in && !between) return std::nullopt;
  const ValueType left = r.TypeOf(u[k]);
  if (left != ValueType::Number && left != ValueType::Text && left != ValueType::Date) return std::nullopt;
  // The values compared with x: the list's elements, or BETWEEN's bounds.
  struct Value {
    const Units* units;
    size_t first, last;
    ValueType type;
  };
  std::vector<Value> values;
  std::optional<Units> list;
  size_t last = word;
  if (in) {
    const size_t g = u.NextSignificant(word + 1);
    if (g >= u.size() || u[g].kind != Unit::Group) return std::nullopt;
    const int inner = NextSignificant(u.tokens, u[g].b + 1, u[g].e - 1);
    if (inner < u[g].e - 1 && (u.tokens[size_t(inner)].Is("SELECT") || u.tokens[size_t(inner)].Is("WITH")))
      return std::nullopt;
    list.emplace(u.tokens, u[g].b + 1, u[g].e - 1);
    size_t start = 0;
    for (size_t i = 0; i <= list->size(); ++i)
      if (i == list->size() || list->IsSymbol(i, ",")) {
        if (start < i) values.push_back({&*list, start, i - 1, r.TypeOf(*list, start, i - 1)});
        start = i + 1;
      }
    last = g;
  } else {
    const size_t a = u.NextSignificant(word + 1), et = u.NextSignificant(a + 1), b = u.NextSignificant(et + 1);
    if (b >= u.size() || !u.Head(et).Is("AND") || arithmetic(u, u.NextSignificant(a + 1)) ||
        arithmetic(u, u.NextSignificant(b + 1)) || !u.IsOperand(a) || !u.IsOperand(b))
      return std::nullopt;
    values.push_back({&u, a, a, r.TypeOf(u[a])});
    values.push_back({&u, b, b, r.TypeOf(u[b])});
    last = b;
  }
  // Text meets the other side's type: x's, or, when x is text, the first value's that is no text.
  ValueType target = left;
  if (left == ValueType::Text)
    for (const Value& v : values)
      if (v.type == ValueType::Number || v.type == ValueType::Date) {
        target = v.type;
        break;
      }
  bool converts = target != left;
  for (const Value& v : values) converts = converts || (v.type != target && v.type != ValueType::Null &&
                                                        v.type != ValueType::Value && v.type != ValueType::Unknown);
  if (!converts) return std::nullopt;
  QString out = Rewriting::Converted(r.Operand(u.tokens, u[k]), left, target);
  for (size_t i = k + 1; i < word; ++i) out += r.Operand(u.tokens, u[i]);
  if (in) {
    out += r.Operand(u.tokens, u[word]);
    for (size_t i = word + 1; i < last; ++i) out += r.Operand(u.tokens, u[i]);
    out += '(';
    for (size_t i = 0; i < values.size(); ++i)
      out += (i ? QStringLiteral(",") : QString()) +
             r.SpanConverted(*list, values[i].first, values[i].last, values[i].type, target);
    return Rewrite{last, out + ')'};
  }
  const size_t a = values[0].first, b = values[1].first;
  for (size_t i = word; i < a; ++i) out += r.Operand(u.tokens, u[i]);
  out += Rewriting::Converted(r.Operand(u.tokens, u[a]), values[0].type, target);
  for (size_t i = a + 1; i < b; ++i) out += r.Operand(u.tokens, u[i]);
  return Rewrite{last, out + Rewriting::Converted(r.Operand(u.tokens, u[b]), values[1].type, target)};
}

}  // namespace db::oracle
