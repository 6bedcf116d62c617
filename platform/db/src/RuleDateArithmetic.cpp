// A sum with a date among its terms, written as date additions and
// subtractions that count in days.

#include "platform/db/src/RuleDateArithmetic.h"

#include <utility>
#include <vector>

namespace db::oracle {

std::optional<Rewrite> RuleDateArithmetic(Rewriting& r, const Units& u, size_t k, size_t previous) {
  const size_t n = u.NextSignificant(k + 1);
  if (n >= u.size() || !u.IsSymbol(n, "+-") || u.IsSymbol(previous, "+-*/") || !u.IsOperand(k)) return std::nullopt;
  std::vector<std::pair<size_t, size_t>> terms{{k, u.TermEnd(k)}};
  std::vector<bool> minus{false};
  std::vector<ValueType> types{r.TypeOf(u, k, terms[0].second)};
  for (size_t op = u.NextSignificant(terms.back().second + 1); op < u.size() && u.IsSymbol(op, "+-");
       op = u.NextSignificant(terms.back().second + 1)) {
    const size_t first = u.NextSignificant(op + 1);
    if (first >= u.size() || u.IsSymbol(first, "+-*/")) break;  // a sign: left as written
    terms.push_back({first, u.TermEnd(first)});
    minus.push_back(u.Head(op).text == QLatin1String("-"));
    types.push_back(r.TypeOf(u, first, terms.back().second));
  }
  if (terms.size() < 2) return std::nullopt;
  bool dated = false, text = false;
  for (const ValueType t : types) {
    dated = dated || t == ValueType::Date;
    text = text || t == ValueType::Text;
  }
  if (!dated) {
    for (size_t i = 0; i < terms.size(); ++i)
      if (types[i] == ValueType::Unknown) r.RefuseUnknown(QStringLiteral("+ or -"), u, terms[i].first, terms[i].second);
    if (!text) return std::nullopt;
    // Numbers: a text among them is read as a number, as Oracle converts it.
    QString sum;
    for (size_t i = 0; i < terms.size(); ++i) {
      const QString term = r.Span(u, terms[i].first, terms[i].second);
      if (i > 0) sum += minus[i] ? " - " : " + ";
      sum += types[i] == ValueType::Text ? "ora_tonumber(" + term + ", NULL)" : term;
    }
    return Rewrite{terms.back().second, sum};
  }
  QString sum = r.Span(u, terms[0].first, terms[0].second);
  for (size_t i = 1; i < terms.size(); ++i)
    sum = (minus[i] ? "ora_sub(" : "ora_add(") + sum + ", " + r.Span(u, terms[i].first, terms[i].second) + ")";
  return Rewrite{terms.back().second, sum};
}

}  // namespace db::oracle
