// ORDER BY items with Oracle's place for nulls written out.

#include "platform/db/src/RuleNullOrdering.h"

namespace db::oracle {

void RuleNullOrdering::Close(QString& out) {
  if (inOrder_ && any_ && !nulls_) out.insert(itemEnd_, desc_ ? " NULLS FIRST" : " NULLS LAST");
  desc_ = nulls_ = any_ = false;
}

bool RuleNullOrdering::Take(Rewriting& r, const Units& u, size_t& k, size_t& previous, QString& out) {
  const sql::Token& head = u.Head(k);
  if (!u.IsSignificant(k)) return false;
  if (u[k].kind == Unit::Chain && u[k].e - u[k].b == 1) {
    if (head.Is("ORDER")) {
      const size_t by = u.NextSignificant(k + 1);
      if (by < u.size() && u.Head(by).Is("BY")) {
        Close(out);
        for (size_t w = k; w <= by; ++w) out += r.Operand(u.tokens, u[w]);
        k = by;
        inOrder_ = true;
        return true;
      }
    } else if (inOrder_ && (head.Is("LIMIT") || head.Is("OFFSET") || head.Is("UNION") || head.Is("ROWS"))) {
      Close(out);
      inOrder_ = false;
    } else if (inOrder_ && head.Is("DESC")) {
      desc_ = true;
    } else if (inOrder_ && head.Is("NULLS")) {
      nulls_ = true;
    }
  }
  if (!inOrder_) return false;
  if (u[k].kind == Unit::Other && head.kind == sql::Tok::Symbol && head.IsChar(',')) {
    Close(out);
    out += ",";
    previous = k;
    return true;
  }
  any_ = true;
  return false;
}

}  // namespace db::oracle
