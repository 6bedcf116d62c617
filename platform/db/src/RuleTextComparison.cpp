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

// Unit k of u and unit j of w: CHAR values that Oracle compares blank-padded.
// A CHAR(1) column holds no blank after its character: against a CHAR value
// it compares blank-padded only where that value has blanks to pad.
bool blankPadded(Rewriting& r, const Units& u, size_t k, const Units& w, size_t j) {
  auto trailing = [](const Units& x, size_t i) {
    return !textLiteral(x, i) || x.Head(i).text.endsWith(QLatin1String(" '"));
  };
  return (charValue(u, k) && charValue(w, j)) ||
         (charValue(w, j) && trailing(w, j) && r.Types().IsCharColumn(u[k])) ||
         (charValue(u, k) && trailing(u, k) && r.Types().IsCharColumn(w[j]));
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
  if (blankPadded(r, u, k, u, right)) return Rewrite{right, text(k, right) + " COLLATE RTRIM"};
  return std::nullopt;
}

std::optional<QString> RuleSimpleCase(Rewriting& r, const Tokens& t, const Unit& c) {
  const Units in(t, c.b + 1, c.e - 1);
  auto word = [&](size_t i, const char* w) { return in[i].kind == Unit::Chain && in[i].e - in[i].b == 1 && in.Head(i).Is(w); };
  const size_t x = in.NextSignificant(0);
  if (x >= in.size() || word(x, "WHEN") || in.NextSignificant(x + 1) >= in.size() || !word(in.NextSignificant(x + 1), "WHEN"))
    return std::nullopt;
  // WHEN v THEN r ... [ELSE e]: each part's first and last unit.
  struct Part {
    const char* word;
    size_t first, last;
  };
  std::vector<Part> parts;
  for (size_t i = in.NextSignificant(x + 1); i < in.size(); i = in.NextSignificant(i + 1)) {
    if (word(i, "WHEN") || word(i, "THEN") || word(i, "ELSE")) parts.push_back({word(i, "WHEN") ? "WHEN" : word(i, "THEN") ? "THEN" : "ELSE", i + 1, i});
    else if (!parts.empty()) parts.back().last = i;
  }
  bool padded = false;
  for (const Part& p : parts)
    if (p.word[0] == 'W' && in.NextSignificant(p.first) == p.last) padded = padded || blankPadded(r, in, x, in, p.last);
  if (!padded) return std::nullopt;
  QString out = t[size_t(c.b)].text;
  const QString operand = r.Span(in, x, x);
  for (const Part& p : parts) {
    if (p.last < p.first) return std::nullopt;
    out += QStringLiteral(" %1 ").arg(QString::fromLatin1(p.word));
    if (p.word[0] != 'W') {
      out += r.Span(in, p.first, p.last);
      continue;
    }
    const size_t v = in.NextSignificant(p.first);
    out += operand + " = " + r.Span(in, p.first, p.last) +
           (v == p.last && blankPadded(r, in, x, in, v) ? QStringLiteral(" COLLATE RTRIM") : QString());
  }
  return out + ' ' + t[size_t(c.e - 1)].text;
}

}  // namespace db::oracle

namespace db::oracle {

namespace {

// A value compared with x: an element of an IN list, or a bound of BETWEEN.
struct Value {
  const Units* units;
  size_t first, last;
  ValueType type;
};

bool negated(const Units& u, size_t k, size_t word) {
  const size_t n = u.NextSignificant(k + 1);
  return n < word && u.Head(n).Is("NOT");
}

// Whether every SELECT of the query at tokens [b, e) has a CHAR value (a
// text literal, CAST(... AS CHAR)) for its one column.
bool charQuery(const Tokens& t, int b, int e) {
  bool any = false;
  for (int i = b, depth = 0; i < e; ++i) {
    const sql::Token& x = t[size_t(i)];
    if (x.kind == Tok::Symbol && (x.IsChar('(') || x.IsChar(')'))) depth += x.IsChar('(') ? 1 : -1;
    if (depth != 0 || !x.Is("SELECT")) continue;
    int f = NextSignificant(t, i + 1, e);
    if (f < e && (t[size_t(f)].Is("DISTINCT") || t[size_t(f)].Is("ALL") || t[size_t(f)].Is("UNIQUE")))
      f = NextSignificant(t, f + 1, e);
    int end = f;
    for (int d = 0; end < e; ++end) {
      const sql::Token& y = t[size_t(end)];
      if (y.kind == Tok::Symbol && (y.IsChar('(') || y.IsChar(')'))) d += y.IsChar('(') ? 1 : -1;
      if (d == 0 && (y.Is("FROM") || (y.kind == Tok::Symbol && y.IsChar(',')))) break;
    }
    const Units item(t, f, end);
    const size_t one = item.NextSignificant(0);
    if (one >= item.size() || item.NextSignificant(one + 1) < item.size() || !charValue(item, one)) return false;
    any = true;
    i = end - 1;
  }
  return any;
}

// x [NOT] IN (SELECT ...) where x and the query's column are of two types:
// the text side read as the other's number or date. A CHAR(1) column meets
// a query of CHAR values blank-padded, as = compares them.
std::optional<Rewrite> inSubquery(Rewriting& r, const Units& u, size_t k, size_t g, ValueType left) {
  const int b = u[g].b + 1, e = u[g].e - 1;
  const auto items = r.Types().Items(b, e);
  if (items.size() != 1) return std::nullopt;
  const ValueType column = items.front().second;
  if (left == ValueType::Text && column == ValueType::Text && r.Types().IsCharColumn(u[k]) && charQuery(u.tokens, b, e)) {
    QString out = r.Operand(u.tokens, u[k]) + " COLLATE RTRIM";
    for (size_t i = k + 1; i < g; ++i) out += r.Operand(u.tokens, u[i]);
    return Rewrite{g, out + "(" + r.Range(u.tokens, b, e) + ")"};
  }
  const bool typedLeft = left == ValueType::Number || left == ValueType::Text || left == ValueType::Date;
  const bool typedColumn = column == ValueType::Number || column == ValueType::Text || column == ValueType::Date;
  if (!typedLeft || !typedColumn || column == left) return std::nullopt;
  // The query's column meets x's type (or x the column's, when x is the text).
  const ValueType target = left == ValueType::Text ? column : left;
  QString out = Rewriting::Converted(r.Operand(u.tokens, u[k]), left, target);
  for (size_t i = k + 1; i < g; ++i) out += r.Operand(u.tokens, u[i]);
  const QString query = r.Range(u.tokens, b, e);
  if (column == target) return Rewrite{g, out + "(" + query + ")"};
  return Rewrite{g, out + "(WITH ora_in(v) AS (" + query + ") SELECT " +
                        Rewriting::Converted(QStringLiteral("v"), column, target) + " FROM ora_in)"};
}

// x [NOT] IN (a, b, ...) of text, where x and an element are CHAR values
// that compare blank-padded: those elements apart, compared as = does.
std::optional<Rewrite> paddedIn(Rewriting& r, const Units& u, size_t k, size_t word, const Units& list,
                                const std::vector<Value>& values, size_t last) {
  QString padded, plain;
  for (const Value& v : values) {
    const size_t f = list.NextSignificant(v.first);
    size_t l = v.last;
    while (l > f && !list.IsSignificant(l)) --l;
    QString& to = f == l && blankPadded(r, u, k, list, f) ? padded : plain;
    to += (to.isEmpty() ? QString() : QStringLiteral(",")) + r.Span(list, v.first, v.last);
  }
  if (padded.isEmpty()) return std::nullopt;
  const QString x = r.Operand(u.tokens, u[k]);
  const bool no = negated(u, k, word);
  if (plain.isEmpty())
    return Rewrite{last, x + " COLLATE RTRIM " + (no ? QStringLiteral("NOT IN (") : QStringLiteral("IN (")) + padded + ")"};
  return Rewrite{last, (no ? QStringLiteral("NOT (") : QStringLiteral("(")) + x + " COLLATE RTRIM IN (" + padded +
                           ") OR " + x + " IN (" + plain + "))"};
}

}  // namespace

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
  std::vector<Value> values;
  std::optional<Units> list;
  size_t last = word;
  if (in) {
    const size_t g = u.NextSignificant(word + 1);
    if (g >= u.size() || u[g].kind != Unit::Group) return std::nullopt;
    const int inner = NextSignificant(u.tokens, u[g].b + 1, u[g].e - 1);
    if (inner < u[g].e - 1 && (u.tokens[size_t(inner)].Is("SELECT") || u.tokens[size_t(inner)].Is("WITH")))
      return inSubquery(r, u, k, g, left);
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
  if (!converts && in) return paddedIn(r, u, k, word, *list, values, last);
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
