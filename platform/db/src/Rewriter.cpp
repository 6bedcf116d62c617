// One statement's tokens rewritten operand by operand; where a rule takes a
// run of operands, it writes them.

#include "platform/db/src/Rewriter.h"

#include "platform/db/src/FunctionTable.h"
#include "platform/db/src/RuleConcatenation.h"
#include "platform/db/src/RuleDateArithmetic.h"
#include "platform/db/src/RuleDivisor.h"
#include "platform/db/src/RuleNullOrdering.h"
#include "platform/db/src/RuleTextComparison.h"
#include "platform/db/src/ServerNames.h"
#include "db/Db.h"

#include <QStringList>

#include <cmath>
#include <cstring>

namespace db::oracle {

using sql::Tok;
using sql::Token;

namespace {

// Tried in order at each operand; the first that takes it writes it. Those
// whose operands bind loosest come first, so that a comparison takes the
// sums on its sides whole.
const Rule kRules[] = {RuleTextComparison, RuleInAndBetween, RuleConcatenation, RuleDivisor, RuleDateArithmetic};

// Oracle's text functions: a date among their arguments is its text in the session's format.
bool textFunction(const QString& name) {
  static const QSet<QString> names = {"length", "substr", "instr", "upper", "lower", "initcap", "trim", "ltrim",
                                      "rtrim", "replace", "lpad", "rpad", "translate", "concat"};
  return names.contains(name);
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
    } else if (x.kind == Tok::Symbol && x.IsChar('.')) n += '.';
    else break;
  }
  *end = i;
  return n;
}

}  // namespace

// The arguments of a text function, a date among them as its text.
QString Rewriter::textArguments(const Tokens& t, int b, int e) {
  const Units u(t, b, e);
  const std::vector<std::pair<size_t, size_t>> args = u.Arguments();
  std::vector<ValueType> types;
  bool dated = false;
  for (const auto& [from, to] : args) {
    types.push_back(from < to ? TypeOf(u, from, to - 1) : ValueType::Null);
    if (types.back() == ValueType::Unknown) RefuseUnknown(QStringLiteral("a text function's argument"), u, from, to - 1);
    dated = dated || types.back() == ValueType::Date;
  }
  if (!dated) return Range(t, b, e);
  QString out;
  for (size_t i = 0; i < args.size(); ++i) {
    const auto [from, to] = args[i];
    if (i > 0) out += ',';
    if (from >= to) continue;
    out += types[i] == ValueType::Date ? "ora_datetext(" + Span(u, from, to - 1) + ")" : Span(u, from, to - 1);
  }
  return out;
}

// The arguments of a function that takes dates, each marked D in dates read
// as a date as Oracle converts it.
QString Rewriter::datedArguments(const char* dates, const Tokens& t, int b, int e) {
  const Units u(t, b, e);
  const std::vector<std::pair<size_t, size_t>> args = u.Arguments();
  QString out;
  for (size_t i = 0; i < args.size(); ++i) {
    const auto [from, to] = args[i];
    if (i > 0) out += ',';
    if (from >= to) continue;
    const bool date = i < std::strlen(dates) && dates[i] == 'D';
    out += date ? SpanConverted(u, from, to - 1, TypeOf(u, from, to - 1), ValueType::Date) : Span(u, from, to - 1);
  }
  return out;
}

// NULLIF(a, b): a is no NULL literal, and the two are of one type.
void Rewriter::nullIf(const Tokens& t, int b, int e) {
  const Units u(t, b, e);
  const std::vector<std::pair<size_t, size_t>> args = u.Arguments();
  if (args.size() != 2) return;
  const size_t first = u.NextSignificant(args[0].first);
  if (first < args[0].second && u.NextSignificant(first + 1) >= args[0].second && u[first].kind == Unit::Chain &&
      u.Head(first).Is("NULL"))
    throw Error(QStringLiteral("ORA-00932: inconsistent datatypes: expected - got CHAR"));
  if (args[0].first < args[0].second && args[1].first < args[1].second)
    Typer::Agree(TypeOf(u, args[0].first, args[0].second - 1), TypeOf(u, args[1].first, args[1].second - 1),
                 "ORA-00932: inconsistent datatypes: expected %1 got %2");
}

// EXTRACT(field FROM date): the fields a DATE has.
QString Rewriter::extract(const Tokens& t, int b, int e) {
  const Units u(t, b, e);
  const size_t field = u.NextSignificant(0), from = u.NextSignificant(field + 1);
  if (from >= u.size() || !u.Head(from).Is("FROM")) Unsupported(QStringLiteral("EXTRACT without FROM"));
  const QString name = u.Head(field).text.toUpper();
  if (name == "HOUR" || name == "MINUTE" || name == "SECOND")
    Unsupported(QStringLiteral("EXTRACT(%1 FROM ...) (Oracle takes it from a TIMESTAMP only, and a DATE and a "
                               "TIMESTAMP are alike on this server)").arg(name));
  if (name != "YEAR" && name != "MONTH" && name != "DAY") Unsupported(QStringLiteral("EXTRACT(%1 FROM ...)").arg(name));
  return "ora_extract('" + name + "', " + Range(t, u[from].e, e) + ")";
}

// CAST(x AS CHAR(n)): blank-padded to n; to a number, read as Oracle reads
// one and rounded to the type's scale; to or from a date as Oracle converts
// it; empty: as SQLite casts it.
QString Rewriter::cast(const Tokens& t, int b, int e) {
  const Units u(t, b, e);
  size_t as = u.size(), type = u.size();
  for (size_t k = 0; k < u.size(); ++k)
    if (u[k].kind == Unit::Chain && u.Head(k).Is("AS")) as = k;
  if (as < u.size()) type = u.NextSignificant(as + 1);
  if (type >= u.size() || as == 0) return {};
  const Token& name = u.Head(type);
  const int open = NextSignificant(t, u[type].b + 1, u[type].e);
  const QString size = u[type].kind == Unit::Call ? Range(t, open + 1, u[type].e - 1).trimmed() : QString();
  // A date to text is its text in the session's format, text to a date is
  // read in it, a date is already one; a number and a date do not convert.
  const ValueType from = TypeOf(u, 0, as - 1), to = DeclaredType(name.text);
  if (to == ValueType::Date && (from == ValueType::Text || from == ValueType::Date || from == ValueType::Number))
    return SpanConverted(u, 0, as - 1, from, to);
  if (name.Is("CHAR") || name.Is("NCHAR"))
    return "ora_char(" + SpanConverted(u, 0, as - 1, from, to) + ", " + (size.isEmpty() ? QStringLiteral("1") : size) + ")";
  if (to == ValueType::Text && from == ValueType::Date) return SpanConverted(u, 0, as - 1, from, to);
  if (to == ValueType::Number && from == ValueType::Date) Converted(QString(), from, to);
  QString scale, precision;
  if (name.Is("INTEGER") || name.Is("INT") || name.Is("SMALLINT")) scale = QStringLiteral("0");
  else if (name.Is("NUMBER") || name.Is("DECIMAL") || name.Is("NUMERIC") || name.Is("DEC"))
  {
    scale = size.isEmpty() ? QStringLiteral("NULL") : size.contains(',') ? size.section(',', 1).trimmed() : QStringLiteral("0");
    // NUMBER(p, s) holds p - s digits before the point: more is Oracle's error.
    if (!size.isEmpty() && size.section(',', 0, 0).trimmed() != QLatin1String("*"))
      precision = ", " + size.section(',', 0, 0).trimmed();
  }
  else if (name.Is("FLOAT") || name.Is("REAL") || name.Is("DOUBLE")) scale = QStringLiteral("NULL");
  if (scale.isEmpty()) return {};
  return "ora_tonumber(" + Span(u, 0, as - 1) + ", " + scale + precision + ")";
}

// TRIM(LEADING | TRAILING | BOTH [c] FROM s), as LTRIM, RTRIM or TRIM of s by c.
QString Rewriter::trimFrom(const Tokens& t, int b, int e) {
  const Units u(t, b, e);
  size_t from = u.size();
  for (size_t k = 0; k < u.size(); ++k)
    if (u[k].kind == Unit::Chain && u.Head(k).Is("FROM")) from = k;
  if (from == u.size()) return {};
  size_t k = u.NextSignificant(0);
  QString fn = QStringLiteral("trim");
  if (k < from && u[k].kind == Unit::Chain && (u.Head(k).Is("LEADING") || u.Head(k).Is("TRAILING") || u.Head(k).Is("BOTH"))) {
    fn = u.Head(k).Is("LEADING") ? QStringLiteral("ltrim") : u.Head(k).Is("TRAILING") ? QStringLiteral("rtrim") : fn;
    k = u.NextSignificant(k + 1);
  }
  const QString set = k < from ? Span(u, k, from - 1).trimmed() : QStringLiteral("' '");
  return "NULLIF(" + fn + "(" + Range(t, u[from].e, e).trimmed() + ", ora_trimset(" + set + ")), '')";
}

// The arguments of a function that converts them to one another's types, as
// Oracle does: DECODE its expression to the first search value's type;
// GREATEST and LEAST every argument to the first one's, NVL its second (it
// evaluates both); SUM and AVG theirs to a number. COALESCE converts none.
// DECODE's later branches and NVL2's results below, as Oracle reaches them.
QString Rewriter::alignedArguments(const QString& name, const Tokens& t, int b, int e, bool* reached) {
  const Units u(t, b, e);
  std::vector<std::pair<size_t, size_t>> args = u.Arguments();  // SUM's and AVG's lose DISTINCT or ALL
  std::vector<ValueType> types, targets;
  const std::vector<std::pair<size_t, size_t>> written = args;
  for (auto& [from, to] : args) {
    if (from < to && (name == "sum" || name == "avg")) {
      const size_t first = u.NextSignificant(from);
      if (first < to && u[first].kind == Unit::Chain && (u.Head(first).Is("DISTINCT") || u.Head(first).Is("ALL")))
        from = first + 1;
    }
    types.push_back(from < to ? TypeOf(u, from, to - 1) : ValueType::Null);
  }
  const size_t n = args.size();
  targets.assign(n, ValueType::Null);
  if (name == "sum" || name == "avg") {
    targets.assign(n, ValueType::Number);
  } else if (name == "greatest" || name == "least") {
    for (size_t i = 1; i < n; ++i) targets[i] = types[0] == ValueType::Number ? ValueType::Null : types[0];
  } else if (name == "nvl") {
    if (n == 2) targets[1] = types[0];
  } else if (name == "coalesce") {
    // No conversion: its expressions are of one type.
    ValueType first = ValueType::Null;
    for (const ValueType t : types) {
      if (first == ValueType::Null) first = t;
      else Typer::Agree(first, t, "ORA-00932: inconsistent datatypes: expected %1 got %2");
    }
  } else if (name == "decode" && n >= 3) {
    targets[0] = types[1];
  }
  // DECODE's later search values take the first one's type, its results and
  // NVL2's second result the first result's; Oracle converts one only when it
  // reaches it. A conversion that can fail is left to ora_decode, which
  // converts what it reaches; one that cannot (a date to text) is written.
  QString codes;
  const bool decode = name == "decode" && n >= 3, nvl2 = name == "nvl2" && n == 3;
  if (decode || nvl2) {
    const ValueType result = decode ? (types[2] == ValueType::Null ? ValueType::Text : types[2]) : types[1];
    codes.fill(QLatin1Char('.'), qsizetype(n) + 1);
    for (size_t i = decode ? 2 : 1; i < n; ++i) {
      const bool search = decode && i % 2 == 1 && i + 1 < n;
      const ValueType to = search ? types[1] : result;
      if ((decode && i <= 2) || (nvl2 && i == 1) || !IsTyped(types[i]) || !IsTyped(to) || types[i] == to) continue;
      if (types[i] == ValueType::Text) codes[qsizetype(i) + 1] = to == ValueType::Number ? 'N' : 'D';
      else targets[i] = to;  // a date to text, or Oracle's error
    }
    if (!codes.contains('N') && !codes.contains('D')) codes.clear();
    else codes[0] = result == ValueType::Number ? 'N' : result == ValueType::Date ? 'D' : result == ValueType::Text ? 'T' : '.';
  }
  QString out;
  for (size_t i = 0; i < n; ++i) {
    if (i > 0) out += ',';
    const auto [from, to] = args[i];
    if (from > written[i].first) out += Span(u, written[i].first, from - 1);  // DISTINCT or ALL
    if (from >= to) continue;
    out += SpanConverted(u, from, to - 1, types[i], targets[i]);
  }
  if (codes.isEmpty()) return out;
  *reached = true;
  if (decode) return "'" + codes + "'," + out;
  // NVL2(e, r1, r2) is DECODE(e, NULL, r2, r1).
  std::swap(codes[2], codes[3]);
  const QString expr = SpanConverted(u, args[0].first, args[0].second - 1, types[0], targets[0]);
  const QString r1 = SpanConverted(u, args[1].first, args[1].second - 1, types[1], targets[1]);
  const QString r2 = SpanConverted(u, args[2].first, args[2].second - 1, types[2], targets[2]);
  return "'" + codes.left(2) + "." + codes.mid(2) + "'," + expr + ", NULL," + r2 + "," + r1;
}

QString Rewriter::call(const Tokens& t, const Unit& u) {
  int chainEnd;
  bool plain;
  const QString name = chainName(t, u.b, u.e, &chainEnd, &plain);
  QString head;
  for (int i = u.b; i < chainEnd; ++i) head += t[size_t(i)].text;
  const bool qualified = name.contains('.');
  // A table private to the connection, alone or before a column's name.
  if (plain && qualified && names_.isPrivateTable) {
    const QString table = name.section('.', 0, 1);
    if (names_.isPrivateTable(table)) {
      const QString column = name.section('.', 2);
      head = PrivateTableName(table) + (column.isEmpty() ? QString() : "." + column);
      if (u.kind == Unit::Chain) return head;
      QString rest;
      for (int i = chainEnd; i < u.e; ++i) rest += t[size_t(i)].text;
      return head + rest;
    }
  }
  if (plain && qualified && names_.isFunction && names_.isFunction(name)) head = MangledName(name);
  else if (plain && qualified && names_.isProcedure && names_.isProcedure(name))
    throw Error(QStringLiteral("Procedure '%1' called as a function").arg(head));
  else if (plain && u.kind == Unit::Chain && (name == "sysdate" || name == "current_date" || name == "current_timestamp"))
    return QStringLiteral("ora_sysdate()");  // the session's wall clock, as SYSDATE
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
    return c.isEmpty() ? head + between + "(" + Range(t, open + 1, u.e - 1) + ")" : c;
  }
  if (plain && !qualified && name == "trim")
    if (const QString w = trimFrom(t, open + 1, u.e - 1); !w.isEmpty()) return w;
  const Function* known = plain && !qualified ? FindFunction(name) : nullptr;
  if (known && name == "nullif") nullIf(t, open + 1, u.e - 1);
  const QString args = known && (textFunction(name) || name == "to_date") ? textArguments(t, open + 1, u.e - 1)
                       : known && *known->dates ? datedArguments(known->dates, t, open + 1, u.e - 1)
                                                : Range(t, open + 1, u.e - 1);
  if (plain && !qualified) {
    // SQLite's namesakes answer otherwise: SUBSTR from 0 or past the
    // end, ROUND to places below zero, an empty text not null.
    if (name == "substr") return "ora_substr(" + args + ")";
    if (name == "round") return "ora_round(" + args + ")";
    if (name == "to_number") {
      const Units a(t, open + 1, u.e - 1);
      for (size_t k = 0; k < a.size(); ++k)
        if (a.IsSymbol(k, ",")) Unsupported(QStringLiteral("TO_NUMBER with a format"));
      return "ora_tonumber(" + args + ", NULL)";
    }
    if (name == "trim" || name == "ltrim" || name == "rtrim") return "NULLIF(" + head + between + "(" + args + "), '')";
    if (name == "decode" || name == "greatest" || name == "least" || name == "sum" || name == "avg" ||
        name == "nvl" || name == "coalesce" || name == "nvl2") {
      bool reached = false;
      const QString aligned = alignedArguments(name, t, open + 1, u.e - 1, &reached);
      if (reached) return "ora_decode(" + aligned + ")";
      return head + between + "(" + aligned + ")";
    }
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
      TypeOf(u);  // its results' types agree, or Oracle's error
      if (std::optional<QString> w = RuleSimpleCase(*this, t, u)) return *w;
      return t[size_t(u.b)].text + Range(t, u.b + 1, u.e - 1) + t[size_t(u.e - 1)].text;
    case Unit::Chain:
    case Unit::Call: {
      // A column's default that is a call (DEFAULT SYSDATE) is an expression, which SQLite takes in parentheses.
      const bool byDefault = prevWord_ == QLatin1String("DEFAULT");
      const QString written = call(t, u);
      return byDefault ? "(" + written + ")" : written;
    }
    case Unit::Window: {
      // The call, then OVER (...) with its ORDER BY's nulls placed.
      const Unit c = CallOf(t, u);
      QString out = call(t, c);
      int window = c.e;
      for (; !(t[size_t(window)].kind == Tok::Symbol && t[size_t(window)].IsChar('(')); ++window)
        out += t[size_t(window)].text;
      prevWord_.clear();
      return out + "(" + Range(t, window + 1, u.e - 1) + ")";
    }
    case Unit::Other: {
      const Token& x = t[size_t(u.b)];
      if (x.kind == Tok::Param) return ParamMarker(x.ParamName());
      // Oracle's NUMBER ends below 1E126.
      if (x.kind == Tok::Number && !(std::fabs(x.text.toDouble()) < 1e126))
        throw Error(QStringLiteral("ORA-01426: numeric overflow"));
      // Oracle keeps no empty text: the literal '' is null.
      if (x.kind == Tok::String && x.text == QLatin1String("''")) return QStringLiteral("NULL");
      // Oracle divides numbers exactly; SQLite would divide two integers as integers.
      if (x.kind == Tok::Symbol && x.IsChar('/')) return QStringLiteral("* 1.0 /");
      return x.text;
    }
  }
  return {};
}

// An operand beside * or / (its signs aside): a number, text read as one, never a date.
QString Rewriter::factor(const Units& u, size_t k, size_t op) {
  const size_t next = u.NextSignificant(k + 1), right = u.NextSignificant(next + 1), left = u.BeforeFactor(op);
  const bool binary = u.IsOperand(k) && ((u.IsSymbol(op, "*/") && left < u.size() && u.IsOperand(left)) ||
                                         (u.IsSymbol(next, "*/") && (u.IsOperand(right) || u.IsSymbol(right, "+-"))));
  if (!binary) return Operand(u.tokens, u[k]);
  if (TypeOf(u[k]) == ValueType::Unknown) RefuseUnknown(QStringLiteral("* or /"), u, k, k);
  return number(u, k);
}

// Unit k where a number is wanted (beside * or /, after a sign): text read as one, never a date.
QString Rewriter::number(const Units& u, size_t k) {
  const QString text = Operand(u.tokens, u[k]);
  switch (TypeOf(u[k])) {
    case ValueType::Date: throw Error(QStringLiteral("ORA-00932: inconsistent datatypes: expected NUMBER got DATE"));
    case ValueType::Text: return "ora_tonumber(" + text + ", NULL)";
    default: return text;
  }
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
    if (const size_t op = u.IsSignificant(k) ? u.BeforeFactor(k) : u.size();
        u.IsSignificant(k) && (u.IsSymbol(op, "*/") || u.IsSymbol(u.NextSignificant(k + 1), "*/")))
      out += factor(u, k, op);
    else if (u.IsSignificant(k) && u.IsOperand(k) && u.IsSymbol(previous, "+-") && op != previous)
      out += number(u, k);
    else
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
