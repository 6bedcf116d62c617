// a || b: each operand as Oracle joins it, null as empty text and a date as
// its text in the session's format. || binds as + and - do, from left to
// right: a || b + 1 adds 1 to the joined text, d + 1 || 'x' joins the sum.

#include "platform/db/src/RuleConcatenation.h"

#include "platform/db/src/RuleDateArithmetic.h"
#include "db/Db.h"

#include <QStringList>

namespace db::oracle {

std::optional<Rewrite> RuleConcatenation(Rewriting& r, const Units& u, size_t k, size_t previous) {
  if (!u.Starts(k, previous, Precedence::Sum)) return std::nullopt;
  // The sum's terms and the operators between them.
  std::vector<std::pair<size_t, size_t>> terms{{k, u.End(k, Precedence::Term)}};
  std::vector<size_t> ops;
  bool joins = false;
  for (size_t op = u.NextSignificant(terms.back().second + 1); op < u.size() && u.IsOperator(op, Precedence::Sum);
       op = u.NextSignificant(terms.back().second + 1)) {
    const size_t first = u.NextSignificant(op + 1);
    if (first >= u.size()) {
      if (u.IsConcat(op)) throw Error(QStringLiteral("Missing operand after ||"));
      break;
    }
    ops.push_back(op);
    terms.push_back({first, u.End(first, Precedence::Term)});
    joins = joins || u.IsConcat(op);
  }
  if (!joins) return std::nullopt;
  // From left to right: the terms before the first || are one sum, which
  // the rewriting of their span writes.
  size_t i = 0;
  while (i < ops.size() && !u.IsConcat(ops[i])) ++i;
  const size_t start = terms[0].first;
  QString text = r.Span(u, start, terms[i].second);
  ValueType type = r.TypeOf(u, start, terms[i].second);
  QStringList joined;
  auto join = [&](const QString& s, ValueType t, size_t first, size_t last) {
    if (t == ValueType::Unknown) r.RefuseUnknown(QStringLiteral("||"), u, first, last);
    joined << (t == ValueType::Date ? "ora_datetext(" + s + ")" : s);
  };
  while (i < ops.size()) {
    if (u.IsConcat(ops[i])) {
      if (joined.isEmpty()) join(text, type, start, terms[i].second);
      const auto [first, last] = terms[i + 1];
      join(r.Span(u, first, last), r.TypeOf(u, first, last), first, last);
      ++i;
      continue;
    }
    // + or - after ||: the joined text is the sum's first term.
    std::vector<SumTerm> sum{{"ora_concat(" + joined.join(", ") + ")", ValueType::Text, false, start, terms[i].second}};
    joined.clear();
    for (; i < ops.size() && !u.IsConcat(ops[i]); ++i) {
      const auto [first, last] = terms[i + 1];
      sum.push_back({QString(), r.TypeOf(u, first, last), u.Head(ops[i]).text == QLatin1String("-"), first, last});
    }
    text = *WrittenSum(r, u, sum);
    type = r.TypeOf(u, start, terms[i].second);
  }
  if (!joined.isEmpty()) text = "ora_concat(" + joined.join(", ") + ")";
  return Rewrite{terms.back().second, text, true};
}

}  // namespace db::oracle
