// One statement's tokens rewritten operand by operand; where a rule takes a
// run of operands, it writes them.

#include "platform/db/src/Rewriter.h"

#include "platform/db/src/RuleConcatenation.h"
#include "platform/db/src/RuleDateArithmetic.h"
#include "platform/db/src/RuleDivisor.h"
#include "platform/db/src/RuleNullOrdering.h"
#include "platform/db/src/RuleTextComparison.h"
#include "platform/db/src/ServerNames.h"
#include "db/Db.h"

#include <QStringList>

namespace db::oracle {

using sql::Tok;
using sql::Token;

namespace {

using Rule = std::optional<Rewrite> (*)(Rewriter&, const Units&, size_t k, size_t previous);
// Tried in order at each operand; the first that takes it writes it.
const Rule kRules[] = {RuleConcatenation, RuleDivisor, RuleDateArithmetic, RuleTextComparison};

// Oracle's text functions: a date among their arguments is its text in the session's format.
bool textFunction(const QString& name) {
  static const QSet<QString> names = {"length", "substr", "instr", "upper", "lower", "initcap", "trim", "ltrim",
                                      "rtrim", "replace", "lpad", "rpad", "translate", "concat"};
  return names.contains(name);
}

[[noreturn]] void refuse(const QString& what) {
  throw Error(QStringLiteral("Unsupported construct: ") + what);
}

// The identifier chain starting at b, lower case without quotes, and where it ends.
QString chainName(const Tokens& t, int b, int e, int* end, bool* plain) {
  QString n;
  *plain = true;
  int i = b;
  for (; i < e; ++i) {
    const Token& x = t[size_t(i)];
    if (x.kind == Tok::Ident) n += x.text.toLower();
    else if (x.kind == Tok::Quoted) {
      n += x.text.mid(1, x.text.size() - 2).toLower();
      *plain = false;
    } else if (x.kind == Tok::Symbol && x.text == ".") n += '.';
    else break;
  }
  *end = i;
  return n;
}

}  // namespace

bool Rewriter::IsDate(const Tokens& t, const Unit& u) const {
  const Token& x = t[size_t(u.b)];
  if (u.kind == Unit::DateLiteral) return true;
  if (u.e - u.b != 1) return false;
  if (x.kind == Tok::Param) return dateParams_.contains(x.ParamName().toLower());
  return x.kind == Tok::Ident && x.Is("SYSDATE");
}

bool Rewriter::MayBeDate(const Tokens& t, const Unit& u) const {
  if (IsDate(t, u)) return true;
  const Token& x = t[size_t(u.b)];
  if (u.kind == Unit::Chain) {
    const Token& last = t[size_t(u.e - 1)];
    return last.kind == Tok::Ident && names_.isDateColumn && names_.isDateColumn(last.text.toLower());
  }
  if (u.kind == Unit::Group) {
    const Units inner(t, u.b + 1, u.e - 1);
    const size_t first = inner.NextSignificant(0);
    return first < inner.size() && DateValued(inner, first, inner.size() - 1);
  }
  if (u.kind != Unit::Call || u.e - u.b < 2) return false;
  return x.kind == Tok::Ident && (x.Is("TO_DATE") || x.Is("TRUNC") || x.Is("ROUND") || x.Is("ADD_MONTHS") ||
                                  x.Is("LAST_DAY"));
}

bool Rewriter::DateValued(const Units& u, size_t first, size_t last) const {
  first = u.NextSignificant(first);
  if (first > last || !MayBeDate(u.tokens, u[first])) return false;
  bool minus = false;
  for (size_t k = u.NextSignificant(first + 1); k <= last && k < u.size(); k = u.NextSignificant(k + 1)) {
    if (u.IsSymbol(k, "+-*/")) {
      minus = u.Head(k).text == QLatin1String("-");
      continue;
    }
    if (u[k].kind == Unit::Other && u.Head(k).kind == Tok::Symbol) return false;  // another operator
    if (minus && MayBeDate(u.tokens, u[k])) return false;                           // date - date: days
  }
  return true;
}

// The arguments of a text function, a date among them as its text.
QString Rewriter::textArguments(const Tokens& t, int b, int e) {
  const Units u(t, b, e);
  std::vector<std::pair<size_t, size_t>> args;
  size_t start = 0;
  for (size_t k = 0; k <= u.size(); ++k)
    if (k == u.size() || u.IsSymbol(k, ",")) {
      args.push_back({start, k});
      start = k + 1;
    }
  bool dated = false;
  for (const auto& [from, to] : args) dated = dated || (from < to && DateValued(u, from, to - 1));
  if (!dated) return Range(t, b, e);
  QString out;
  for (size_t i = 0; i < args.size(); ++i) {
    const auto [from, to] = args[i];
    if (i > 0) out += ',';
    if (from >= to) continue;
    const bool date = DateValued(u, from, to - 1);
    out += date ? "ora_datetext(" + Span(u, from, to - 1) + ")" : Span(u, from, to - 1);
  }
  return out;
}

// EXTRACT(field FROM date): the fields a DATE has.
QString Rewriter::extract(const Tokens& t, int b, int e) {
  const Units u(t, b, e);
  const size_t field = u.NextSignificant(0), from = u.NextSignificant(field + 1);
  if (from >= u.size() || !u.Head(from).Is("FROM")) refuse(QStringLiteral("EXTRACT without FROM"));
  const QString name = u.Head(field).text.toUpper();
  if (name == "HOUR" || name == "MINUTE" || name == "SECOND")
    refuse(QStringLiteral("EXTRACT(%1 FROM ...) (Oracle takes it from a TIMESTAMP only, and a DATE and a "
                               "TIMESTAMP are alike on this server)").arg(name));
  if (name != "YEAR" && name != "MONTH" && name != "DAY") refuse(QStringLiteral("EXTRACT(%1 FROM ...)").arg(name));
  return "ora_extract('" + name + "', " + Range(t, u[from].e, e) + ")";
}

// CAST(x AS CHAR(n)): blank-padded to n; any other type as SQLite casts it.
QString Rewriter::cast(const Tokens& t, int b, int e) {
  const Units u(t, b, e);
  size_t as = u.size(), type = u.size();
  for (size_t k = 0; k < u.size(); ++k)
    if (u[k].kind == Unit::Chain && u.Head(k).Is("AS")) as = k;
  if (as < u.size()) type = u.NextSignificant(as + 1);
  if (type >= u.size() || !(u.Head(type).Is("CHAR") || u.Head(type).Is("NCHAR")) || as == 0) return Range(t, b, e);
  const int open = NextSignificant(t, u[type].b + 1, u[type].e);
  const QString size = u[type].kind == Unit::Call ? Range(t, open + 1, u[type].e - 1) : QStringLiteral("1");
  return "ora_char(" + Span(u, 0, as - 1) + ", " + size.trimmed() + ")";
}

QString Rewriter::call(const Tokens& t, const Unit& u) {
  int chainEnd;
  bool plain;
  const QString name = chainName(t, u.b, u.e, &chainEnd, &plain);
  QString head;
  for (int i = u.b; i < chainEnd; ++i) head += t[size_t(i)].text;
  const bool qualified = name.contains('.');
  if (plain && qualified && names_.isFunction && names_.isFunction(name)) head = MangledName(name);
  else if (plain && qualified && names_.isProcedure && names_.isProcedure(name))
    throw Error(QStringLiteral("Procedure '%1' called as a function").arg(head));
  else if (plain && u.kind == Unit::Chain && name == "sysdate") return QStringLiteral("ora_sysdate()");
  else if (plain && u.kind == Unit::Chain && name == "user") return QStringLiteral("ora_user()");
  if (u.kind == Unit::Chain) return head == MangledName(name) ? head + "()" : head;
  // schema.name(...) that is no known routine: say so rather than leave SQLite a syntax error.
  static const QStringList tableWords = {"INTO", "TABLE", "ON", "INDEX", "VIEW", "EXISTS", "REFERENCES", "UPDATE"};
  if (plain && qualified && head != MangledName(name) && !tableWords.contains(prevWord_))
    throw Error(QStringLiteral("Unknown server routine '%1' (identifier must be declared)").arg(name.toUpper()));
  QString between;
  int open = chainEnd;
  while (t[size_t(open)].kind != Tok::Symbol || t[size_t(open)].text != "(") between += t[size_t(open++)].text;
  if (plain && !qualified && name == "extract") return extract(t, open + 1, u.e - 1);
  if (plain && !qualified && name == "cast") {
    const QString c = cast(t, open + 1, u.e - 1);
    if (c.startsWith(QLatin1String("ora_char("))) return c;
    return head + between + "(" + c + ")";
  }
  const QString args = plain && !qualified && textFunction(name) ? textArguments(t, open + 1, u.e - 1)
                                                                 : Range(t, open + 1, u.e - 1);
  if (plain && !qualified) {
    // SQLite's namesakes answer otherwise: SUBSTR from 0 or past the
    // end, ROUND to places below zero, an empty text not null.
    if (name == "substr") return "ora_substr(" + args + ")";
    if (name == "round") return "ora_round(" + args + ")";
    if (name == "trim" || name == "ltrim" || name == "rtrim") return "NULLIF(" + head + between + "(" + args + "), '')";
  }
  return head + between + "(" + args + ")";
}

QString Rewriter::Operand(const Tokens& t, const Unit& u) {
  switch (u.kind) {
    case Unit::DateLiteral:
      return "ora_date(" + t[size_t(u.e - 1)].text + ")";
    case Unit::Group:
      return "(" + Range(t, u.b + 1, u.e - 1) + ")";
    case Unit::Case:
      return t[size_t(u.b)].text + Range(t, u.b + 1, u.e - 1) + t[size_t(u.e - 1)].text;
    case Unit::Chain:
    case Unit::Call:
      return call(t, u);
    case Unit::Other: {
      const Token& x = t[size_t(u.b)];
      if (x.kind == Tok::Param) return ParamMarker(x.ParamName());
      // Oracle keeps no empty text: the literal '' is null.
      if (x.kind == Tok::String && x.text == QLatin1String("''")) return QStringLiteral("NULL");
      // Oracle divides numbers exactly; SQLite would divide two integers as integers.
      if (x.kind == Tok::Symbol && x.text == "/") return QStringLiteral("* 1.0 /");
      return x.text;
    }
  }
  return {};
}

std::optional<Rewrite> Rewriter::rewriteAt(const Units& u, size_t k, size_t previous) {
  for (Rule rule : kRules)
    if (std::optional<Rewrite> w = rule(*this, u, k, previous)) return w;
  return std::nullopt;
}

QString Rewriter::Range(const Tokens& t, int b, int e) {
  const Units u(t, b, e);
  RuleNullOrdering order;
  QString out;
  size_t previous = u.size();  // the last significant unit written
  for (size_t k = 0; k < u.size(); ++k) {
    if (order.Take(*this, u, k, previous, out)) continue;
    if (std::optional<Rewrite> w = rewriteAt(u, k, previous)) {
      out += w->text;
      order.Ended(out.size());
      previous = k = w->last;
      if (!w->keepsWord) prevWord_.clear();
      continue;
    }
    out += Operand(t, u[k]);
    if (u.IsSignificant(k)) {
      const Token& head = u.Head(k);
      previous = k;
      order.Ended(out.size());
      prevWord_ = u[k].kind == Unit::Chain && head.kind == Tok::Ident && u[k].e - u[k].b == 1 ? head.text.toUpper()
                                                                                             : QString();
    }
  }
  order.Close(out);
  return out;
}

}  // namespace db::oracle
