// One statement's tokens rewritten operand by operand; where a rule takes a
// run of operands, it writes them.

#include "platform/db/src/Rewriter.h"

#include "platform/db/src/OracleTranslator.h"
#include "platform/db/src/RuleConcatenation.h"
#include "platform/db/src/RuleDateArithmetic.h"
#include "platform/db/src/RuleDivisor.h"
#include "platform/db/src/RuleNullOrdering.h"
#include "db/Db.h"

#include <QStringList>

namespace db::oracle {

using sql::Tok;
using sql::Token;

namespace {

using Rule = std::optional<Rewrite> (*)(Rewriter&, const Units&, size_t k, size_t previous);
// Tried in order at each operand; the first that takes it writes it.
const Rule kRules[] = {RuleConcatenation, RuleDivisor, RuleDateArithmetic};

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
  if (u.kind != Unit::Call || u.e - u.b < 2) return false;
  const Token& x = t[size_t(u.b)];
  return x.kind == Tok::Ident && (x.Is("TO_DATE") || x.Is("TRUNC") || x.Is("ROUND"));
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
  const QString args = Range(t, open + 1, u.e - 1);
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
