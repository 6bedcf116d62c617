// a || b: each operand as Oracle joins it, null as empty text and a date as
// its text in the session's format.

#include "platform/db/src/RuleConcatenation.h"

#include "db/Db.h"

#include <QStringList>

namespace db::oracle {

std::optional<Rewrite> RuleConcatenation(Rewriting& r, const Units& u, size_t k, size_t) {
  size_t n = u.NextSignificant(k + 1);
  if (!u.IsSignificant(k) || n >= u.size() || !u.IsConcat(n)) return std::nullopt;
  QStringList ops;
  auto operand = [&](size_t idx) {
    const ValueType type = r.TypeOf(u[idx]);
    if (type == ValueType::Unknown) r.RefuseUnknown(QStringLiteral("||"), u, idx, idx);
    const QString s = r.Operand(u.tokens, u[idx]);
    ops << (type == ValueType::Date ? "ora_datetext(" + s + ")" : s);
  };
  operand(k);
  while (n < u.size() && u.IsConcat(n)) {
    const size_t o = u.NextSignificant(n + 1);
    if (o >= u.size()) throw Error(QStringLiteral("Missing operand after ||"));
    operand(o);
    k = o;
    n = u.NextSignificant(o + 1);
  }
  return Rewrite{k, "ora_concat(" + ops.join(", ") + ")", true};
}

}  // namespace db::oracle
