// A sum with a date among its terms, written as date additions and
// subtractions that count in days.

#include "platform/db/src/RuleDateArithmetic.h"

namespace db::oracle {

std::optional<QString> WrittenSum(Rewriting& r, const Units& u, const std::vector<SumTerm>& terms) {
  auto written = [&](const SumTerm& t) { return t.text.isNull() ? r.Span(u, t.first, t.last) : t.text; };
  bool dated = false, text = false;
  for (const SumTerm& t : terms) {
    dated = dated || t.type == ValueType::Date;
    text = text || t.type == ValueType::Text;
  }
  if (!dated) {
    for (const SumTerm& t : terms)
      if (t.type == ValueType::Unknown) r.RefuseUnknown(QStringLiteral("+ or -"), u, t.first, t.last);
    if (!text) return std::nullopt;
    // Numbers: a text among them is read as a number, as Oracle converts it.
    QString sum;
    for (size_t i = 0; i < terms.size(); ++i) {
      if (i > 0) sum += terms[i].minus ? " - " : " + ";
      sum += terms[i].type == ValueType::Text ? "ora_tonumber(" + written(terms[i]) + ", NULL)" : written(terms[i]);
    }
    return sum;
  }
  QString sum = written(terms[0]);
  for (size_t i = 1; i < terms.size(); ++i)
    sum = (terms[i].minus ? "ora_sub(" : "ora_add(") + sum + ", " + written(terms[i]) + ")";
  return sum;
}

std::optional<Rewrite> RuleDateArithmetic(Rewriting& r, const Units& u, size_t k, size_t previous) {
  const size_t n = u.NextSignificant(k + 1);
  if (n >= u.size() || !u.IsSymbol(n, "+-") || !u.Starts(k, previous, Precedence::Sum) || !u.IsOperand(k))
    return std::nullopt;
  std::vector<SumTerm> terms;
  auto term = [&](size_t first, bool minus) {
    const size_t last = u.End(first, Precedence::Term);
    terms.push_back({QString(), r.TypeOf(u, first, last), minus, first, last});
  };
  term(k, false);
  for (size_t op = u.NextSignificant(terms.back().last + 1); op < u.size() && u.IsSymbol(op, "+-");
       op = u.NextSignificant(terms.back().last + 1)) {
    const size_t first = u.NextSignificant(op + 1);
    if (first >= u.size() || u.IsSymbol(first, "+-*/")) break;  // a sign: left as written
    term(first, u.Head(op).text == QLatin1String("-"));
  }
  if (terms.size() < 2) return std::nullopt;
  const std::optional<QString> sum = WrittenSum(r, u, terms);
  if (!sum) return std::nullopt;
  return Rewrite{terms.back().last, *sum};
}

}  // namespace db::oracle
