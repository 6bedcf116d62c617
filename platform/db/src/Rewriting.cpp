// Oracle's implicit conversions as the rules write them.

#include "platform/db/src/Rewriting.h"

#include "db/Db.h"

namespace db::oracle {

void Rewriting::RefuseUnknown(const QString& operation, const Units& u, size_t first, size_t last) {
  QString what;
  for (size_t k = first; k <= last && k < u.size(); ++k)
    for (int i = u[k].b; i < u[k].e; ++i) what += u.tokens[size_t(i)].text;
  throw Error(QStringLiteral("Unsupported construct: %1 of %2, whose type (a date or not) cannot be told")
                  .arg(operation, what.simplified()));
}

QString Rewriting::Converted(const QString& text, ValueType from, ValueType to) {
  if (!IsTyped(from) || !IsTyped(to) || from == to) return text;
  if (to == ValueType::Text) return from == ValueType::Date ? "ora_datetext(" + text + ")" : text;
  if (from == ValueType::Text)
    return to == ValueType::Number ? "ora_tonumber(" + text + ", NULL)" : "ora_textdate(" + text + ")";
  throw Error(QStringLiteral("ORA-00932: inconsistent datatypes: expected %1 got %2")
                  .arg(OracleTypeName(to), OracleTypeName(from)));
}

QString Rewriting::SpanConverted(const Units& u, size_t first, size_t last, ValueType from, ValueType to) {
  size_t b = first, e = last;
  while (b < e && !u.IsSignificant(b)) ++b;
  while (e > b && !u.IsSignificant(e)) --e;
  QString out;
  for (size_t i = first; i < b; ++i) out += Operand(u.tokens, u[i]);
  out += Converted(Span(u, b, e), from, to);
  for (size_t i = e + 1; i <= last; ++i) out += Operand(u.tokens, u[i]);
  return out;
}

}  // namespace db::oracle
