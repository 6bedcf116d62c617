// Types of a statement's expressions, from its literals, parameters and
// columns up through every operator and function.

#include "platform/db/src/Typer.h"

#include "platform/db/src/FunctionTable.h"
#include "platform/db/src/TruthValues.h"
#include "db/Db.h"

#include <functional>

namespace db::oracle {

using sql::Tok;
using sql::Token;

namespace {

bool isComparison(const Units& u, size_t k) {
  const Token& x = u.Head(k);
  if (u[k].kind == Unit::Other && x.kind == Tok::Symbol)
    return x.IsChar('=') || x.IsChar('<') || x.IsChar('>') || x.text == "<>" || x.text == "!=" || x.text == "<=" ||
           x.text == ">=";
  return u[k].kind == Unit::Chain && u[k].e - u[k].b == 1 &&
         (x.Is("AND") || x.Is("OR") || x.Is("NOT") || x.Is("IS") || x.Is("IN") || x.Is("LIKE") || x.Is("BETWEEN") ||
          x.Is("EXISTS"));
}

bool joinWord(const Token& x) {
  return x.Is("JOIN") || x.Is("CROSS") || x.Is("INNER") || x.Is("LEFT") || x.Is("RIGHT") || x.Is("FULL") ||
         x.Is("OUTER") || x.Is("NATURAL");
}

bool endsFrom(const Token& x) {
  return x.Is("WHERE") || x.Is("GROUP") || x.Is("HAVING") || x.Is("ORDER") || x.Is("CONNECT") || x.Is("START") ||
         x.Is("WINDOW") || x.Is("LIMIT") || x.Is("OFFSET") || x.Is("FETCH") || x.Is("FOR");
}

QString part(const Token& x) {
  return x.kind == Tok::Quoted ? x.text.mid(1, x.text.size() - 2).toLower() : x.text.toLower();
}

// A chain's name, lower case: "a.b.c".
QString chainText(const Tokens& t, int b, int e) {
  QString n;
  for (int i = b; i < e; ++i) n += t[size_t(i)].kind == Tok::Symbol ? t[size_t(i)].text : part(t[size_t(i)]);
  return n;
}

ValueType combine(ValueType a, bool minus, ValueType b) {
  if (a == ValueType::Date || b == ValueType::Date) {
    if (a == ValueType::Date && b == ValueType::Date) return ValueType::Number;
    if (a == ValueType::Unknown || b == ValueType::Unknown) return ValueType::Unknown;
    if (b == ValueType::Date && minus) return ValueType::Number;  // n - date, Oracle's error when it runs
    return ValueType::Date;
  }
  if (a == ValueType::Unknown || b == ValueType::Unknown) return ValueType::Unknown;
  return ValueType::Number;
}

}  // namespace

Typer::Typer(const Names& names, const ParamTypes& params, ValueType otherParams, const Tokens& statement)
    : names_(names), params_(params), otherParams_(otherParams), t_(statement) {
  const int n = int(t_.size());
  match_.assign(size_t(n), n);
  parent_.assign(size_t(n), -1);
  std::vector<int> open;
  for (int i = 0; i < n; ++i) {
    parent_[size_t(i)] = open.empty() ? -1 : open.back();
    const Token& x = t_[size_t(i)];
    if (x.kind != Tok::Symbol) continue;
    if (x.IsChar('(')) open.push_back(i);
    else if (x.IsChar(')') && !open.empty()) {
      match_[size_t(open.back())] = i;
      open.pop_back();
      parent_[size_t(i)] = open.empty() ? -1 : open.back();
    }
  }
  // CREATE TABLE t (name type ..., ...): a CHECK names the new table's columns.
  std::vector<int> s;
  for (int i = 0; i < n && s.size() < 2; ++i)
    if (Significant(t_[size_t(i)])) s.push_back(i);
  if (s.size() == 2 && t_[size_t(s[0])].Is("CREATE") && t_[size_t(s[1])].Is("TABLE")) {
    int list = s[1] + 1;
    while (list < n && !(t_[size_t(list)].kind == Tok::Symbol && t_[size_t(list)].IsChar('('))) {
      if (t_[size_t(list)].Is("AS")) list = n;  // CREATE TABLE ... AS SELECT: no list
      else ++list;
    }
    for (int i = list + 1; list < n && i < match_[size_t(list)]; ++i) {
      const int name = NextSignificant(t_, i, match_[size_t(list)]);
      const int type = NextSignificant(t_, name + 1, match_[size_t(list)]);
      if (type < match_[size_t(list)] && (t_[size_t(name)].kind == Tok::Ident || t_[size_t(name)].kind == Tok::Quoted) &&
          t_[size_t(type)].kind == Tok::Ident)
        created_.insert(part(t_[size_t(name)]), DeclaredType(t_[size_t(type)].text));
      // on to the next column's definition
      for (i = name; i < match_[size_t(list)] && !(t_[size_t(i)].kind == Tok::Symbol && t_[size_t(i)].IsChar(','));
           ++i)
        if (t_[size_t(i)].kind == Tok::Symbol && t_[size_t(i)].IsChar('(')) i = match_[size_t(i)];
    }
  }
}

// The SELECTs of one level (between a parenthesis and its match, or the
// whole statement) and its WITH queries.
const Typer::Level& Typer::level(int open) {
  if (auto it = levels_.find(open); it != levels_.end()) return it->second;
  Level l;
  const int e = levelEnd(open);
  int core = -1;
  bool with = false;
  QString pending;  // a WITH query's name, before its AS (
  for (int i = open + 1; i < e; ++i) {
    const Token& x = t_[size_t(i)];
    if (x.kind == Tok::Symbol && x.IsChar('(')) {
      if (with && core < 0 && !pending.isEmpty()) l.with.insert(pending, i);
      pending.clear();
      i = match_[size_t(i)];
      continue;
    }
    if (x.kind != Tok::Ident && x.kind != Tok::Quoted) continue;
    if (x.Is("WITH") && core < 0) with = true;
    else if (x.Is("SELECT") && core < 0) core = i;
    else if ((x.Is("UNION") || x.Is("INTERSECT") || x.Is("EXCEPT") || x.Is("MINUS")) && core >= 0) {
      l.cores.push_back(int(cores_.size()));
      cores_.push_back(Core{core, i, open, false, {}, {}, {}});
      core = -1;
      with = false;
    } else if (with && core < 0 && !x.Is("AS") && !x.Is("RECURSIVE")) pending = part(x);
  }
  if (core >= 0) {
    l.cores.push_back(int(cores_.size()));
    cores_.push_back(Core{core, e, open, false, {}, {}, {}});
  }
  return levels_.emplace(open, std::move(l)).first->second;
}

int Typer::firstCore(int open) {
  const Level& l = level(open);
  return l.cores.empty() ? -1 : l.cores.front();
}

int Typer::coreAt(int i) {
  int lv = i < int(parent_.size()) ? parent_[size_t(i)] : -1;
  for (;;) {
    for (int c : level(lv).cores)
      if (cores_[size_t(c)].b <= i && i < cores_[size_t(c)].e) return c;
    if (lv < 0) return -1;
    i = lv;
    lv = parent_[size_t(lv)];
  }
}

int Typer::withQuery(int core, const QString& name) {
  for (int lv = cores_[size_t(core)].level;; lv = parent_[size_t(lv)]) {
    const Level& l = level(lv);
    if (auto it = l.with.find(name); it != l.with.end()) return firstCore(it.value());
    if (lv < 0) return -1;
  }
}

// A SELECT's items and the sources of its FROM.
void Typer::scan(int c) {
  if (cores_[size_t(c)].scanned) return;
  cores_[size_t(c)].scanned = true;
  const Units u(t_, cores_[size_t(c)].b + 1, cores_[size_t(c)].e);
  size_t k = u.NextSignificant(0);
  if (k < u.size() && (u.Head(k).Is("DISTINCT") || u.Head(k).Is("ALL") || u.Head(k).Is("UNIQUE")))
    k = u.NextSignificant(k + 1);
  std::vector<Item> items;
  std::vector<size_t> sig;
  auto item = [&] {
    if (sig.empty()) return;
    Item it;
    it.b = u[sig.front()].b;
    it.e = u[sig.back()].e;
    const Unit& last = u[sig.back()];
    const Token& lh = u.Head(sig.back());
    if (last.kind == Unit::Other && lh.IsChar('*')) {
      it.star = true;
      if (sig.size() >= 3 && u[sig.front()].kind == Unit::Chain) it.qualifier = chainText(t_, u[sig.front()].b, u[sig.front()].e);
    } else if (sig.size() >= 2 && last.kind == Unit::Chain && last.e - last.b == 1 &&
               !(u[sig[sig.size() - 2]].kind == Unit::Other && u.Head(sig[sig.size() - 2]).kind == Tok::Symbol)) {
      it.name = part(lh);
      size_t end = sig.size() - 2;
      if (end > 0 && u[sig[end]].kind == Unit::Chain && u.Head(sig[end]).Is("AS")) --end;
      it.e = u[sig[end]].e;
    } else if (sig.size() == 1 && last.kind == Unit::Chain) {
      it.name = part(t_[size_t(last.e - 1)]);
    }
    items.push_back(it);
    sig.clear();
  };
  for (; k < u.size(); k = u.NextSignificant(k + 1)) {
    if (u[k].kind == Unit::Chain && u.Head(k).Is("FROM")) break;
    if (u.IsSymbol(k, ",")) item();
    else sig.push_back(k);
  }
  item();
  std::vector<Source> from;
  Source cur;
  bool expect = true, condition = false;
  auto flush = [&] {
    if (cur.view < 0 && cur.table.isEmpty()) return;
    if (cur.view < 0 && !cur.table.contains('.')) {
      const int w = withQuery(c, cur.table);
      if (w >= 0) cur.view = w;
    }
    from.push_back(cur);
    cur = Source{};
  };
  for (k = u.NextSignificant(k + 1); k < u.size(); k = u.NextSignificant(k + 1)) {
    const Token& x = u.Head(k);
    const bool word = u[k].kind == Unit::Chain && u[k].e - u[k].b == 1;
    if (word && endsFrom(x)) break;
    if ((word && joinWord(x)) || u.IsSymbol(k, ",")) {
      flush();
      expect = true;
      condition = false;
      continue;
    }
    if (condition) continue;
    if (word && (x.Is("ON") || x.Is("USING"))) {
      condition = true;
      continue;
    }
    if (expect) {
      expect = false;
      if (u[k].kind == Unit::Group) {
        const int inner = NextSignificant(t_, u[k].b + 1, u[k].e - 1);
        if (inner < u[k].e - 1 && (t_[size_t(inner)].Is("SELECT") || t_[size_t(inner)].Is("WITH")))
          cur.view = firstCore(u[k].b);
      } else if (u[k].kind == Unit::Chain) {
        cur.table = chainText(t_, u[k].b, u[k].e);
        cur.alias = part(t_[size_t(u[k].e - 1)]);
      }
    } else if (word && !x.Is("AS")) {
      cur.alias = part(x);
    }
  }
  flush();
  cores_[size_t(c)].items = std::move(items);
  cores_[size_t(c)].from = std::move(from);
}

ValueType Typer::itemType(int c, size_t i) {
  {
    Item& it = cores_[size_t(c)].items[i];
    if (it.typed) return it.type;
    if (it.busy || it.star) return ValueType::Unknown;
    it.busy = true;
  }
  const Item copy = cores_[size_t(c)].items[i];
  const Units u(t_, copy.b, copy.e);
  const ValueType type = u.size() ? Of(u, 0, u.size() - 1) : ValueType::Unknown;
  Item& it = cores_[size_t(c)].items[i];
  it.busy = false;
  it.typed = true;
  return it.type = type;
}

std::optional<ValueType> Typer::inTable(const QString& table, const QString& name) const {
  if (!names_.columnType) return std::nullopt;
  return names_.columnType(table, name);
}

std::optional<ValueType> Typer::inView(int c, const QString& name) {
  scan(c);
  const size_t n = cores_[size_t(c)].items.size();
  for (size_t i = 0; i < n; ++i)
    if (cores_[size_t(c)].items[i].name == name) return compoundType(c, i);
  for (size_t i = 0; i < n; ++i)
    if (cores_[size_t(c)].items[i].star)
      if (std::optional<ValueType> t = column(c, cores_[size_t(c)].items[i].qualifier, name, false)) return t;
  return std::nullopt;
}

// A column seen from a SELECT: through its FROM, else the enclosing SELECTs'.
std::optional<ValueType> Typer::column(int core, const QString& qualifier, const QString& name, bool outward) {
  for (int c = core; c >= 0; c = cores_[size_t(c)].level < 0 ? -1 : coreAt(cores_[size_t(c)].level)) {
    scan(c);
    // Stays where it is: scanning another SELECT touches only that one.
    const std::vector<Source>& from = cores_[size_t(c)].from;
    if (!qualifier.isEmpty()) {
      for (const Source& s : from)
        if (s.alias == qualifier || (!s.table.isEmpty() && s.table == qualifier)) {
          if (s.view >= 0) return inView(s.view, name).value_or(ValueType::Value);
          return inTable(s.table, name);
        }
      if (!outward) break;
      continue;
    }
    std::optional<ValueType> found;
    int hits = 0;
    for (const Source& s : from)
      if (std::optional<ValueType> t = s.view >= 0 ? inView(s.view, name) : inTable(s.table, name)) {
        found = t;
        ++hits;
      }
    if (hits == 1) return found;
    if (hits > 1) return ValueType::Unknown;
    if (!outward) break;
  }
  return std::nullopt;
}

ValueType Typer::chain(const Unit& u) {
  const Token& x = t_[size_t(u.b)];
  if (u.e - u.b == 1 && x.kind == Tok::Ident) {
    if (x.Is("SYSDATE") || x.Is("CURRENT_DATE") || x.Is("CURRENT_TIMESTAMP")) return ValueType::Date;
    if (x.Is("USER")) return ValueType::Text;
    if (x.Is("NULL")) return ValueType::Null;
  }
  // A name means the same column all over one SELECT: worked out once there.
  QString written = x.text;
  for (int i = u.b + 1; i < u.e; ++i) written += t_[size_t(i)].text;
  const int core = coreAt(u.b);
  QHash<QString, ValueType>& seen = core >= 0 ? cores_[size_t(core)].columns : outside_;
  if (auto it = seen.find(written); it != seen.end()) return *it;
  const QString full = chainText(t_, u.b, u.e);
  ValueType type;
  if (names_.isFunction && full.contains('.') && names_.isFunction(full)) {
    type = ValueType::Unknown;
  } else {
    const qsizetype dot = full.lastIndexOf('.');
    const QString name = full.mid(dot + 1), qualifier = dot < 0 ? QString() : full.left(dot);
    std::optional<ValueType> t = core >= 0 ? column(core, qualifier, name) : std::nullopt;
    if (!t && core < 0 && qualifier.isEmpty() && created_.contains(name)) t = created_.value(name);
    if (t) type = *t;
    else if (names_.columnType) type = names_.columnType(QString(), name).value_or(ValueType::Value);
    else type = names_.isDateColumn && names_.isDateColumn(name) ? ValueType::Date : ValueType::Value;
  }
  QHash<QString, ValueType>& into = core >= 0 ? cores_[size_t(core)].columns : outside_;
  into.insert(written, type);
  return type;
}

ValueType Typer::call(const Unit& u) {
  int open = u.b;
  while (open < u.e && !(t_[size_t(open)].kind == Tok::Symbol && t_[size_t(open)].IsChar('('))) ++open;
  const QString name = chainText(t_, u.b, open).trimmed();
  if (name.contains('.') || name.startsWith(QLatin1String("zr_"))) return ValueType::Unknown;  // a server routine
  const Function* f = FindFunction(name);
  // SQLite's own functions (HEX, ...) give no value the server takes for a date.
  if (!f) return ValueType::Value;
  const Units a(t_, open + 1, u.e - 1);
  const auto args = a.Arguments();
  auto arg = [&](size_t i) {
    if (i >= args.size() || args[i].first >= args[i].second) return ValueType::Null;
    size_t from = a.NextSignificant(args[i].first);
    if (from < args[i].second && a[from].kind == Unit::Chain && (a.Head(from).Is("DISTINCT") || a.Head(from).Is("ALL")))
      ++from;
    return Of(a, from, args[i].second - 1);
  };
  auto firstOf = [&](std::vector<size_t> which) {
    for (size_t i : which)
      if (const ValueType t = arg(i); t != ValueType::Null) return t;
    return ValueType::Null;
  };
  switch (f->result) {
    case Result::Number: return ValueType::Number;
    case Result::Text: return ValueType::Text;
    case Result::Date: return ValueType::Date;
    case Result::DateOrNumber: {
      const ValueType t = arg(0);
      return t == ValueType::Date || t == ValueType::Unknown ? t : ValueType::Number;
    }
    case Result::First: return arg(0);
    case Result::Difference: return arg(1) == ValueType::Date ? ValueType::Number : ValueType::Date;
    case Result::FirstTwo: return firstOf({0, 1});
    case Result::Second: return firstOf({1, 2});
    case Result::All: {
      std::vector<size_t> all;
      for (size_t i = 0; i < args.size(); ++i) all.push_back(i);
      return firstOf(all);
    }
    case Result::Decode: {
      // The first result's type; text when it is null.
      const ValueType t = arg(2);
      return t == ValueType::Null ? ValueType::Text : t;
    }
    case Result::Coded: {
      // ora_decode's codes open with the result's type.
      const size_t k = args.empty() ? a.size() : a.NextSignificant(args[0].first);
      const QString codes = k < a.size() ? a.Head(k).text : QString();
      const QChar c = codes.size() > 1 ? codes[1] : QChar();
      return c == 'N' ? ValueType::Number : c == 'D' ? ValueType::Date : c == 'T' ? ValueType::Text : ValueType::Unknown;
    }
    case Result::Cast:
      for (size_t k = 0; k < a.size(); ++k)
        if (a[k].kind == Unit::Chain && a.Head(k).Is("AS")) {
          const size_t type = a.NextSignificant(k + 1);
          return type < a.size() ? DeclaredType(a.Head(type).text) : ValueType::Unknown;
        }
      return ValueType::Unknown;
  }
  return ValueType::Unknown;
}

// CASE: the type of its first result that is not the NULL literal; a
// number, text and a date among its results are Oracle's error.
ValueType Typer::caseOf(const Unit& u) {
  const Units inner(t_, u.b + 1, u.e - 1);
  ValueType out = ValueType::Null;
  size_t start = inner.size();
  auto result = [&](size_t end) {
    if (start < end) {
      const ValueType t = Of(inner, start, end - 1);
      if (out == ValueType::Null) out = t;
      else Agree(out, t, "ORA-00932: inconsistent datatypes: expected %1 got %2");
    }
    start = inner.size();
  };
  // A simple CASE: its operand and each WHEN value are of one type.
  std::optional<ValueType> operand;
  size_t when = inner.size();
  for (size_t k = inner.NextSignificant(0); k < inner.size(); k = inner.NextSignificant(k + 1)) {
    if (inner[k].kind != Unit::Chain || inner[k].e - inner[k].b != 1) continue;
    const Token& x = inner.Head(k);
    if (x.Is("WHEN")) {
      if (!operand) operand = k > inner.NextSignificant(0) ? Of(inner, 0, k - 1) : ValueType::Null;
      result(k);
      when = k + 1;
    } else if (x.Is("THEN") || x.Is("ELSE")) {
      if (x.Is("THEN") && when < k && operand)
        Agree(*operand, Of(inner, when, k - 1), "ORA-00932: inconsistent datatypes: expected %1 got %2");
      when = inner.size();
      result(k);
      start = k + 1;
    }
  }
  result(inner.size());
  return out;
}

ValueType Typer::OfUnit(const Unit& u) {
  const quint64 key = (quint64(quint32(u.b)) << 32) | quint32(u.e);
  if (auto it = units_.find(key); it != units_.end()) return *it;
  ValueType type = ValueType::Unknown;
  const Token& x = t_[size_t(u.b)];
  switch (u.kind) {
    case Unit::DateLiteral: type = ValueType::Date; break;
    case Unit::Other:
      if (x.kind == Tok::Number) type = ValueType::Number;
      else if (x.kind == Tok::String) type = x.text == QLatin1String("''") ? ValueType::Null : ValueType::Text;
      else if (x.kind == Tok::Param) type = params_.value(x.ParamName().toLower(), otherParams_);
      break;
    case Unit::Group: {
      const int inner = NextSignificant(t_, u.b + 1, u.e - 1);
      if (inner < u.e - 1 && (t_[size_t(inner)].Is("SELECT") || t_[size_t(inner)].Is("WITH"))) {
        const int c = firstCore(u.b);
        if (c >= 0) {
          scan(c);
          if (!cores_[size_t(c)].items.empty()) type = compoundType(c, 0);
        }
      } else {
        const Units in(t_, u.b + 1, u.e - 1);
        type = in.size() ? Of(in, 0, in.size() - 1) : ValueType::Null;
      }
      break;
    }
    case Unit::Case: type = caseOf(u); break;
    case Unit::Chain: type = chain(u); break;
    case Unit::Call: type = call(u); break;
    case Unit::Window: type = call(CallOf(t_, u)); break;  // typed by its function
  }
  units_.insert(key, type);
  return type;
}

ValueType Typer::Of(const Units& u, size_t first, size_t last) {
  std::vector<size_t> s;
  for (size_t k = first; k <= last && k < u.size(); ++k)
    if (u.IsSignificant(k)) s.push_back(k);
  if (s.empty()) return ValueType::Null;
  if (s.size() == 1) return OfUnit(u[s[0]]);
  for (size_t k : s)
    if (isComparison(u, k)) return ValueType::Number;
  // A sum of terms joined by +, - and || from left to right, each term a
  // unit or factors joined by * and /.
  ValueType sum = ValueType::Null;
  bool any = false;
  const sql::Token* op = nullptr;  // the operator before the term
  size_t i = 0;
  while (i < s.size() && u.IsSymbol(s[i], "+-")) ++i;
  while (i < s.size()) {
    size_t end = i + 1;
    bool factors = false;
    while (end < s.size() && !(u.IsOperator(s[end], Precedence::Sum) && !u.IsSymbol(s[end - 1], "+-*/"))) {
      factors = factors || u.IsSymbol(s[end], "*/");
      ++end;
    }
    ValueType term = ValueType::Unknown;
    if (factors) term = ValueType::Number;
    else if (end - i == 1) term = OfUnit(u[s[i]]);
    if (!any) sum = term;
    else if (op->text == QLatin1String("||")) sum = ValueType::Text;
    else sum = combine(sum, op->text == QLatin1String("-"), term);
    any = true;
    if (end < s.size()) op = &u.Head(s[end]);
    i = end + 1;
    while (i < s.size() && u.IsSymbol(s[i], "+-")) ++i;
  }
  if (u.IsSymbol(s[0], "+-") && (sum == ValueType::Text || sum == ValueType::Value)) return ValueType::Number;
  return sum;
}

void Typer::CheckTruthValues(int b, int e) const { TruthValues(t_, b, e).Check(); }

void Typer::Agree(ValueType first, ValueType other, const char* error) {
  if (!IsTyped(first) || !IsTyped(other) || first == other) return;
  const QString message = QString::fromLatin1(error);
  throw Error(message.contains(QLatin1String("%1")) ? message.arg(OracleTypeName(first), OracleTypeName(other))
                                                    : message);
}

// Item i of a SELECT and of the SELECTs joined to it by UNION, INTERSECT or
// MINUS: of one type, that of the first that is not the NULL literal.
ValueType Typer::compoundType(int c, size_t i) {
  ValueType out = itemType(c, i);
  bool after = false;
  for (int o : level(cores_[size_t(c)].level).cores) {
    if (o == c) after = true;
    if (o == c || !after) continue;
    scan(o);
    if (i >= cores_[size_t(o)].items.size() || cores_[size_t(o)].items[i].star) continue;
    const ValueType t = itemType(o, i);
    if (out == ValueType::Null) out = t;
    else Agree(out, t, "ORA-01790: expression must have same datatype as corresponding expression");
  }
  return out;
}

void Typer::CheckSetOperations() {
  const int n = int(t_.size());
  for (int open = -1; open < n; ++open) {
    if (open >= 0 && !(t_[size_t(open)].kind == Tok::Symbol && t_[size_t(open)].IsChar('('))) continue;
    const Level& l = level(open);
    if (l.cores.size() < 2) continue;
    const int c = l.cores.front();
    scan(c);
    for (size_t i = 0; i < cores_[size_t(c)].items.size(); ++i)
      if (!cores_[size_t(c)].items[i].star) compoundType(c, i);
  }
}

bool Typer::IsCharColumn(const Unit& u) {
  if (u.kind != Unit::Chain || !names_.isCharColumn) return false;
  const QString full = chainText(t_, u.b, u.e);
  const qsizetype dot = full.lastIndexOf('.');
  const QString name = full.mid(dot + 1), qualifier = dot < 0 ? QString() : full.left(dot);
  for (int c = coreAt(u.b); c >= 0; c = cores_[size_t(c)].level < 0 ? -1 : coreAt(cores_[size_t(c)].level)) {
    scan(c);
    const std::vector<Source>& from = cores_[size_t(c)].from;
    const Source* found = nullptr;
    int hits = 0;
    for (const Source& s : from) {
      if (!qualifier.isEmpty() ? (s.alias == qualifier || (!s.table.isEmpty() && s.table == qualifier))
                               : (s.view >= 0 ? inView(s.view, name).has_value() : inTable(s.table, name).has_value())) {
        found = &s;
        ++hits;
      }
    }
    if (hits > 1) return false;
    if (hits == 1) return found->view < 0 && names_.isCharColumn(found->table, name);
  }
  return false;
}

std::vector<std::pair<QString, ValueType>> Typer::Items(int b, int e) {
  std::vector<std::pair<QString, ValueType>> out;
  const int first = NextSignificant(t_, b, e);
  if (first >= e || !(t_[size_t(first)].Is("SELECT") || t_[size_t(first)].Is("WITH"))) return out;
  const int c = coreAt(first) >= 0 && t_[size_t(first)].Is("SELECT") ? coreAt(first) : firstCore(parent_[size_t(first)]);
  if (c < 0) return out;
  // A star stands for the columns of its sources (every one, or the one it
  // names) in their order, as far as the schema tells them.
  std::function<bool(int, const QString&)> star = [&](int core, const QString& qualifier) {
    scan(core);
    // A join by USING or NATURAL shows its common columns once.
    for (int i = cores_[size_t(core)].b; i < cores_[size_t(core)].e; ++i)
      if (t_[size_t(i)].Is("USING") || t_[size_t(i)].Is("NATURAL")) return false;
    bool any = false;
    for (size_t k = 0; k < cores_[size_t(core)].from.size(); ++k) {
      const Source s = cores_[size_t(core)].from[k];
      if (!qualifier.isEmpty() && qualifier.compare(s.alias, Qt::CaseInsensitive) != 0 &&
          qualifier.compare(s.table, Qt::CaseInsensitive) != 0)
        continue;
      any = true;
      if (s.view >= 0) {
        scan(s.view);
        for (size_t i = 0; i < cores_[size_t(s.view)].items.size(); ++i) {
          const Item it = cores_[size_t(s.view)].items[i];
          if (it.star && !star(s.view, it.qualifier)) return false;
          if (!it.star) out.push_back({it.name, compoundType(s.view, i)});
        }
        continue;
      }
      const std::vector<DeclaredColumn> columns = names_.tableColumns ? names_.tableColumns(s.table)
                                                                      : std::vector<DeclaredColumn>();
      if (columns.empty()) return false;
      // A view's column that is an expression has no declared type: the schema's reading of it tells.
      for (const DeclaredColumn& column : columns)
        out.push_back({column.name, inTable(s.table, column.name).value_or(DeclaredType(column.type))});
    }
    return any;
  };
  scan(c);
  for (size_t i = 0; i < cores_[size_t(c)].items.size(); ++i) {
    const Item it = cores_[size_t(c)].items[i];
    const size_t before = out.size();
    if (it.star && star(c, it.qualifier)) continue;
    out.resize(before);
    out.push_back({it.star ? QStringLiteral("*") : it.name, it.star ? ValueType::Unknown : compoundType(c, i)});
  }
  return out;
}

}  // namespace db::oracle
