// A sum with a date among its terms, written as date additions and
// subtractions that count in days.

#include "platform/db/src/RuleDateArithmetic.h"

#include <utility>
#include <vector>

namespace db::oracle {

std::optional<Rewrite> RuleDateArithmetic(Rewriter& r, const Units& u, size_t k, size_t previous) {
  const size_t n = u.NextSignificant(k + 1);
  if (!u.IsSignificant(k) || n >= u.size() || !u.IsSymbol(n, "+-") || u.IsSymbol(previous, "+-*/"))
    return std::nullopt;
  std::vector<std::pair<size_t, size_t>> terms{{k, u.TermEnd(k)}};
  std::vector<bool> minus{false};
  bool dated = terms[0].first == terms[0].second && r.MayBeDate(u.tokens, u[k]);
  for (size_t op = u.NextSignificant(terms.back().second + 1); op < u.size() && u.IsSymbol(op, "+-");
       op = u.NextSignificant(terms.back().second + 1)) {
    const size_t first = u.NextSignificant(op + 1);
    if (first >= u.size() || u.IsSymbol(first, "+-*/")) break;  // a sign: left as written
    terms.push_back({first, u.TermEnd(first)});
    minus.push_back(u.Head(op).text == QLatin1String("-"));
    dated = dated || (first == terms.back().second && r.MayBeDate(u.tokens, u[first]));
  }
  if (!dated || terms.size() < 2) return std::nullopt;
  QString sum = r.Span(u, terms[0].first, terms[0].second);
  for (size_t i = 1; i < terms.size(); ++i)
    sum = (minus[i] ? "ora_sub(" : "ora_add(") + sum + ", " + r.Span(u, terms[i].first, terms[i].second) + ")";
  return Rewrite{terms.back().second, sum};
}

}  // namespace db::oracle
