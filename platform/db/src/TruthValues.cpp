// Where each condition of a statement stands, and the refusal of one that
// stands where a value is wanted.

#include "platform/db/src/TruthValues.h"

#include "db/Db.h"

namespace db::oracle {

using sql::Tok;
using sql::Token;

TruthValues::TruthValues(const Tokens& t, int b, int e) : t_(t) {
  for (int i = b; i < e; ++i)
    if (Significant(t_[size_t(i)])) s_.push_back(i);
  const int n = int(s_.size());
  opening_.assign(size_t(n), -1);
  std::vector<int> parens, cases;
  for (int k = 0; k < n; ++k) {
    if (symbol(k, "(")) parens.push_back(k);
    else if (symbol(k, ")") && !parens.empty()) opening_[size_t(k)] = parens.back(), parens.pop_back();
    else if (OneOf(at(k), {"CASE"})) cases.push_back(k);
    else if (OneOf(at(k), {"END"}) && !cases.empty()) opening_[size_t(k)] = cases.back(), cases.pop_back();
  }
}

bool TruthValues::symbol(int k, const char* text) const {
  return at(k).kind == Tok::Symbol && at(k).text == QLatin1String(text);
}

bool TruthValues::betweenAnd(int k) const {
  for (int j = k - 1; j >= 0; --j) {
    if (symbol(j, ")") && opening_[size_t(j)] >= 0) j = opening_[size_t(j)];
    else if (symbol(j, "(") || OneOf(at(j), {"AND", "OR", "WHERE", "HAVING", "ON", "WHEN", "SELECT"})) break;
    else if (OneOf(at(j), {"BETWEEN"})) return true;
  }
  return false;
}

bool TruthValues::truthOperator(int k) const {
  const Token& x = at(k);
  if (x.kind == Tok::Symbol)
    return x.IsChar('=') || x.IsChar('<') || x.IsChar('>') || x.text == "<=" || x.text == ">=" || x.text == "<>" ||
           x.text == "!=";
  const Token* before = k > 0 ? &at(k - 1) : nullptr;
  const Token* after = k + 1 < int(s_.size()) ? &at(k + 1) : nullptr;
  if (OneOf(x, {"IS", "IN", "LIKE"})) return true;
  if (OneOf(x, {"BETWEEN"})) return !(before && OneOf(*before, {"ROWS", "RANGE", "GROUPS"}));  // a window frame
  if (OneOf(x, {"EXISTS"}))  // not SQLite's IF [NOT] EXISTS
    return !(before && (OneOf(*before, {"IF"}) || (OneOf(*before, {"NOT"}) && k > 1 && OneOf(at(k - 2), {"IF"}))));
  if (OneOf(x, {"NOT"}))
    return !(before && OneOf(*before, {"IS", "IF"})) &&
           !(after && OneOf(*after, {"NULL", "IN", "LIKE", "BETWEEN", "EXISTS", "DEFERRABLE"}));
  if (OneOf(x, {"OR"})) return !(before && OneOf(*before, {"CREATE"}));
  if (OneOf(x, {"AND"})) return !betweenAnd(k);
  return false;
}

int TruthValues::firstEquals(int k) const {
  const int n = int(s_.size());
  for (int j = k + 1; j < n; ++j) {
    if (symbol(j, "(")) {
      int depth = 0;
      for (; j < n; ++j) {
        depth += symbol(j, "(") ? 1 : symbol(j, ")") ? -1 : 0;
        if (depth == 0) break;
      }
      continue;
    }
    if (symbol(j, ")")) return -1;
    if (symbol(j, "=")) return j;
  }
  return -1;
}

bool TruthValues::inSet(int k) const {
  for (int j = k - 1; j >= 0; --j) {
    if (symbol(j, ")") && opening_[size_t(j)] >= 0) j = opening_[size_t(j)];
    else if (symbol(j, "(") || OneOf(at(j), {"SELECT", "BY", "VALUES", "WHERE"})) return false;
    else if (OneOf(at(j), {"SET"})) return true;
  }
  return false;
}

bool TruthValues::inCondition(int k) const {
  int from = k;  // the operand, at its level, whose place decides
  for (;;) {
    int j = from - 1;
    while (j >= 0) {
      const Token& x = at(j);
      if ((symbol(j, ")") || OneOf(x, {"END"})) && opening_[size_t(j)] >= 0) {
        j = opening_[size_t(j)] - 1;
        continue;
      }
      if (symbol(j, "(") || symbol(j, ",") ||
          OneOf(x, {"WHERE", "HAVING", "ON", "WHEN", "SET", "SELECT", "DISTINCT", "UNIQUE", "ALL", "BY", "THEN",
                    "ELSE", "DEFAULT", "RETURN", "RETURNING", "VALUES", "INTO", "AS", "FROM", "USING", "JOIN",
                    "UNION", "INTERSECT", "MINUS", "EXCEPT"}))
        break;
      --j;
    }
    if (j < 0) return false;  // the start of a call's arguments: a value
    const Token& x = at(j);
    if (OneOf(x, {"WHERE", "HAVING", "ON", "WHEN"})) return true;
    // SET col = value: the first '=' is no comparison.
    if (OneOf(x, {"SET"}) || (symbol(j, ",") && inSet(j))) return from == k && firstEquals(j) == k;
    if (!symbol(j, "(")) return false;
    // A parenthesis: CHECK's condition, a call's arguments or a list, or a
    // group standing where its content stands.
    const Token* before = j > 0 ? &at(j - 1) : nullptr;
    if (before && OneOf(*before, {"CHECK"})) return true;
    const bool keyword = before && OneOf(*before, {"AND", "OR", "NOT", "WHERE", "HAVING", "ON", "WHEN", "THEN",
                                                   "ELSE", "SELECT", "BY", "SET", "RETURN", "DISTINCT", "ALL",
                                                   "UNIQUE", "AS", "FROM", "IS", "LIKE", "BETWEEN", "CASE",
                                                   "EXISTS", "DEFAULT", "ESCAPE", "PRIOR"});
    if (before && !keyword && (before->kind == Tok::Ident || before->kind == Tok::Quoted || OneOf(*before, {"IN"})))
      return false;  // arguments or a list
    from = j;
  }
}

void TruthValues::Check() const {
  for (int k = 0; k < int(s_.size()); ++k)
    if (truthOperator(k) && !inCondition(k))
      throw Error(QStringLiteral("Unsupported construct: %1 where a value is wanted (a condition is a truth "
                                 "value, which Oracle's SQL takes only in WHERE, HAVING, ON, WHEN and CHECK)")
                      .arg(at(k).kind == Tok::Symbol ? at(k).text : at(k).text.toUpper()));
}

}  // namespace db::oracle
