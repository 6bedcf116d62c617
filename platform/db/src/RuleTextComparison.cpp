// Comparisons where a date meets text, and two CHAR values that compare
// blank-padded.

#include "platform/db/src/RuleTextComparison.h"

#include <QStringList>

#include <deque>

namespace db::oracle {

using sql::Tok;

namespace {

bool comparison(const Units& u, size_t k) {
  if (k >= u.size() || u[k].kind != Unit::Other || u.Head(k).kind != Tok::Symbol) return false;
  static const QStringList ops = {"=", "<>", "!=", "<", ">", "<=", ">="};
  return ops.contains(u.Head(k).text);
}

// Whether the = after the column that follows unit `previous` assigns: an
// UPDATE's SET col = value, or one after a comma in its list.
bool assigns(const Units& u, size_t previous) {
  auto word = [&](size_t i, std::initializer_list<const char*> words) {
    return u[i].kind == Unit::Chain && u[i].e - u[i].b == 1 && OneOf(u.Head(i), words);
  };
  if (previous >= u.size()) return false;
  if (word(previous, {"SET"})) return true;
  if (!u.IsSymbol(previous, ",")) return false;
  for (size_t i = previous; i-- > 0;) {
    if (word(i, {"SET"})) return true;
    if (word(i, {"WHERE", "SELECT", "FROM", "VALUES", "BY", "HAVING", "ON", "WHEN", "THEN", "ELSE", "AND", "OR"}))
      return false;
  }
  return false;
}

// A group that holds a list, (a, b): a row of values, not one.
bool row(const Units& u, size_t k) {
  if (u[k].kind != Unit::Group) return false;
  const Units inner(u.tokens, u[k].b + 1, u[k].e - 1);
  for (size_t i = 0; i < inner.size(); ++i)
    if (inner.IsSymbol(i, ",")) return true;
  return false;
}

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

// One operand of a comparison without the parentheses around it: ((c)) is c.
class Bare {
 public:
  Bare(const Units& u, size_t k) : units_(&u), k_(k) {
    while ((*units_)[k_].kind == Unit::Group) {
      const Unit& g = (*units_)[k_];
      const Units& in = inner_.emplace_back(units_->tokens, g.b + 1, g.e - 1);
      const size_t first = in.NextSignificant(0);
      if (first >= in.size() || in.NextSignificant(first + 1) < in.size()) break;
      units_ = &in;
      k_ = first;
    }
  }
  Bare(const Bare&) = delete;
  Bare& operator=(const Bare&) = delete;
  bool TextLiteral() const { return textLiteral(*units_, k_); }
  bool CharValue() const { return charValue(*units_, k_); }
  bool BlankPadded(Rewriting& r, const Bare& other) const {
    return blankPadded(r, *units_, k_, *other.units_, other.k_);
  }

 private:
  std::deque<Units> inner_;  // each stays where it is as another is added
  const Units* units_;
  size_t k_;
};

}  // namespace

std::optional<Rewrite> RuleTextComparison(Rewriting& r, const Units& u, size_t k, size_t previous) {
  if (!u.Starts(k, previous, Precedence::Sum)) return std::nullopt;
  const size_t left = u.End(k, Precedence::Sum), op = u.NextSignificant(left + 1);
  // d [NOT] LIKE pattern: a date is matched as its text in the session's format.
  if (op < u.size() && u[op].kind == Unit::Chain &&
      (u.Head(op).Is("LIKE") || (u.Head(op).Is("NOT") && u.NextSignificant(op + 1) < u.size() &&
                                 u.Head(u.NextSignificant(op + 1)).Is("LIKE"))) &&
      r.TypeOf(u, k, left) == ValueType::Date)
    return Rewrite{left, "ora_datetext(" + r.Span(u, k, left) + ")"};
  if (!comparison(u, op)) return std::nullopt;
  const size_t right = u.NextSignificant(op + 1);
  if (right >= u.size() || !(u.IsOperand(right) || u.IsSymbol(right, "+-"))) return std::nullopt;
  const size_t last = u.End(right, Precedence::Sum);
  // Each side a whole expression; the blanks and the operator between them as written.
  auto between = [&] {
    QString out;
    for (size_t i = left + 1; i < right; ++i) out += r.Operand(u.tokens, u[i]);
    return out;
  };
  const bool leftUnit = k == left, rightUnit = right == last;
  const ValueType leftType = r.TypeOf(u, k, left);
  const std::optional<Bare> a = leftUnit ? std::optional<Bare>(std::in_place, u, k) : std::nullopt;
  const std::optional<Bare> b = rightUnit ? std::optional<Bare>(std::in_place, u, right) : std::nullopt;
  // A value that is no date, of no known type, meets anything as SQLite has it.
  if ((leftType == ValueType::Value || leftType == ValueType::Null) && !(a && a->CharValue())) return std::nullopt;
  const ValueType rightType = r.TypeOf(u, right, last);
  // The text side converted to the other's type, as Oracle converts it.
  auto convert = [&](bool leftSide, const char* fn, const char* extra) {
    const QString l = r.Span(u, k, left), rt = r.Span(u, right, last);
    const QString side = QString::fromLatin1(fn) + "(" + (leftSide ? l : rt) + QString::fromLatin1(extra) + ")";
    return Rewrite{last, leftSide ? side + between() + rt : l + between() + side};
  };
  // SET col = value: the value takes the column's type, as Oracle converts it.
  if (u.IsSymbol(op, "=") && assigns(u, previous)) {
    const QString value = r.Span(u, right, last), converted = Rewriting::Converted(value, rightType, leftType);
    if (converted == value) return std::nullopt;
    return Rewrite{last, r.Span(u, k, left) + between() + converted};
  }
  // A date and a number are never compared.
  Rewriting::Converted(QString(), rightType, leftType == ValueType::Date && rightType == ValueType::Number ? leftType : rightType);
  Rewriting::Converted(QString(), leftType, rightType == ValueType::Date && leftType == ValueType::Number ? rightType : leftType);
  if (leftType == ValueType::Date && rightType == ValueType::Text) return convert(false, "ora_textdate", "");
  if (rightType == ValueType::Date && leftType == ValueType::Text) return convert(true, "ora_textdate", "");
  if (leftType == ValueType::Number && rightType == ValueType::Text) return convert(false, "ora_tonumber", ", NULL");
  if (rightType == ValueType::Number && leftType == ValueType::Text) return convert(true, "ora_tonumber", ", NULL");
  if (leftType == ValueType::Unknown && b && b->TextLiteral())
    r.RefuseUnknown(QStringLiteral("a comparison with text"), u, k, left);
  if (rightType == ValueType::Unknown && a && a->TextLiteral())
    r.RefuseUnknown(QStringLiteral("a comparison with text"), u, right, last);
  if (!a || !b) return std::nullopt;
  if (!a->BlankPadded(r, *b)) return std::nullopt;
  return Rewrite{right, r.Operand(u.tokens, u[k]) + between() + r.Operand(u.tokens, u[right]) + " COLLATE RTRIM"};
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
std::optional<Rewrite> inSubquery(Rewriting& r, const Units& u, size_t k, size_t end, size_t g, ValueType left) {
  const int b = u[g].b + 1, e = u[g].e - 1;
  const auto items = r.Types().Items(b, e);
  if (items.size() != 1) return std::nullopt;
  const ValueType column = items.front().second;
  if (k == end && left == ValueType::Text && column == ValueType::Text && r.Types().IsCharColumn(u[k]) &&
      charQuery(u.tokens, b, e)) {
    QString out = r.Operand(u.tokens, u[k]) + " COLLATE RTRIM";
    for (size_t i = k + 1; i < g; ++i) out += r.Operand(u.tokens, u[i]);
    return Rewrite{g, out + "(" + r.Range(u.tokens, b, e) + ")"};
  }
  const bool typedLeft = left == ValueType::Number || left == ValueType::Text || left == ValueType::Date;
  const bool typedColumn = column == ValueType::Number || column == ValueType::Text || column == ValueType::Date;
  if (!typedLeft || !typedColumn || column == left) return std::nullopt;
  // The query's column meets x's type (or x the column's, when x is the text).
  const ValueType target = left == ValueType::Text ? column : left;
  QString out = r.SpanConverted(u, k, end, left, target);
  for (size_t i = end + 1; i < g; ++i) out += r.Operand(u.tokens, u[i]);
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
  if (!u.Starts(k, previous, Precedence::Sum) || row(u, k)) return std::nullopt;
  const size_t end = u.End(k, Precedence::Sum);
  size_t word = u.NextSignificant(end + 1);
  if (word < u.size() && u[word].kind == Unit::Chain && u.Head(word).Is("NOT")) word = u.NextSignificant(word + 1);
  if (word >= u.size() || u[word].kind != Unit::Chain || u[word].e - u[word].b != 1) return std::nullopt;
  const bool in = u.Head(word).Is("IN"), between = u.Head(word).Is("BETWEEN");
  if (!in && !between) return std::nullopt;
  const ValueType left = r.TypeOf(u, k, end);
  if (left != ValueType::Number && left != ValueType::Text && left != ValueType::Date) return std::nullopt;
  std::vector<Value> values;
  std::optional<Units> list;
  size_t last = word;
  if (in) {
    const size_t g = u.NextSignificant(word + 1);
    if (g >= u.size() || u[g].kind != Unit::Group) return std::nullopt;
    const int inner = NextSignificant(u.tokens, u[g].b + 1, u[g].e - 1);
    if (inner < u[g].e - 1 && (u.tokens[size_t(inner)].Is("SELECT") || u.tokens[size_t(inner)].Is("WITH")))
      return inSubquery(r, u, k, end, g, left);
    list.emplace(u.tokens, u[g].b + 1, u[g].e - 1);
    size_t start = 0;
    for (size_t i = 0; i <= list->size(); ++i)
      if (i == list->size() || list->IsSymbol(i, ",")) {
        if (start < i) values.push_back({&*list, start, i - 1, r.TypeOf(*list, start, i - 1)});
        start = i + 1;
      }
    last = g;
  } else {
    const size_t a = u.NextSignificant(word + 1);
    if (a >= u.size() || !u.Starts(a, word, Precedence::Sum)) return std::nullopt;
    const size_t aEnd = u.End(a, Precedence::Sum), et = u.NextSignificant(aEnd + 1), b = u.NextSignificant(et + 1);
    if (b >= u.size() || !u.Head(et).Is("AND") || !u.Starts(b, et, Precedence::Sum)) return std::nullopt;
    const size_t bEnd = u.End(b, Precedence::Sum);
    values.push_back({&u, a, aEnd, r.TypeOf(u, a, aEnd)});
    values.push_back({&u, b, bEnd, r.TypeOf(u, b, bEnd)});
    last = bEnd;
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
  // Blank-padded elements meet a value of one unit: a CHAR column or literal.
  if (!converts && in && k == end) return paddedIn(r, u, k, word, *list, values, last);
  if (!converts) return std::nullopt;
  QString out = r.SpanConverted(u, k, end, left, target);
  auto units = [&](size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) out += r.Operand(u.tokens, u[i]);
  };
  units(end + 1, word);
  if (in) {
    units(word, last);
    out += '(';
    for (size_t i = 0; i < values.size(); ++i)
      out += (i ? QStringLiteral(",") : QString()) +
             r.SpanConverted(*list, values[i].first, values[i].last, values[i].type, target);
    return Rewrite{last, out + ')'};
  }
  units(word, values[0].first);
  out += r.SpanConverted(u, values[0].first, values[0].last, values[0].type, target);
  units(values[0].last + 1, values[1].first);
  return Rewrite{last, out + r.SpanConverted(u, values[1].first, values[1].last, values[1].type, target)};
}

}  // namespace db::oracle
