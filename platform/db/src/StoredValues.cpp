// The values an INSERT or an UPDATE's SET stores, each converted to its
// column's declared type. SQLite's own affinity would keep '15/08/2026' in
// a DATE column and 'abc' in a NUMBER one; Oracle converts or refuses.

#include "platform/db/src/StoredValues.h"

#include "platform/db/src/Rewriting.h"
#include "db/Db.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace db::oracle {

using sql::Tok;
using sql::Token;

namespace {

// A column's type as a value stored in it takes it: NUMBER(p, s) rounds to
// s digits after the point and holds p - s before it.
struct Target {
  ValueType type;
  int scale = 0, precision = 0;
  bool sized = false;  // NUMBER(p[, s]) or INTEGER
};

Target target(const QString& declared) {
  Target tg{DeclaredType(declared)};
  if (tg.type != ValueType::Number) return tg;
  static const QRegularExpression sized(
      QStringLiteral("^\\s*(\\w+)\\s*(?:\\(\\s*(\\*|\\d+)\\s*(?:,\\s*(-?\\d+)\\s*)?\\))?"));
  const QRegularExpressionMatch m = sized.match(declared);
  const QString name = m.captured(1).toUpper();
  if (name == "INTEGER" || name == "INT" || name == "SMALLINT") {
    tg = {ValueType::Number, 0, 38, true};
  } else if ((name == "NUMBER" || name == "DECIMAL" || name == "NUMERIC" || name == "DEC") && !m.captured(2).isEmpty()) {
    tg.precision = m.captured(2) == "*" ? 38 : m.captured(2).toInt();
    tg.scale = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    tg.sized = true;
  }
  return tg;
}

[[noreturn]] void inconsistent(const char* expected, const char* got) {
  throw Error(QStringLiteral("ORA-00932: inconsistent datatypes: expected %1 got %2").arg(expected, got));
}

// A value the statement does not type (a routine's answer, a CASE of mixed
// branches, a column of several types) is converted when it comes, by what it is.
QString storedWhenItComes(const QString& text, const Target& to) {
  switch (to.type) {
    case ValueType::Date: return "ora_stored(" + text + ", 'DATE', NULL, NULL)";
    case ValueType::Number:
      return to.sized ? QStringLiteral("ora_stored(%1, 'NUMBER', %2, %3)").arg(text).arg(to.scale).arg(to.precision)
                      : "ora_stored(" + text + ", 'NUMBER', NULL, NULL)";
    case ValueType::Text: return "ora_stored(" + text + ", 'TEXT', NULL, NULL)";
    default: return text;
  }
}

QString convert(const QString& text, ValueType from, const Target& to) {
  if (from == ValueType::Null) return text;
  // A Value is no date, but it may be a number: a DATE column takes it only when it comes as text.
  if (from == ValueType::Unknown || (from == ValueType::Value && to.type == ValueType::Date))
    return storedWhenItComes(text, to);
  switch (to.type) {
    case ValueType::Date:
      if (from == ValueType::Number) inconsistent("DATE", "NUMBER");
      return from == ValueType::Text ? "ora_textdate(" + text + ")" : text;
    case ValueType::Number:
      if (from == ValueType::Date) inconsistent("NUMBER", "DATE");
      if (to.sized) return QStringLiteral("ora_tonumber(%1, %2, %3)").arg(text).arg(to.scale).arg(to.precision);
      return from == ValueType::Text || from == ValueType::Value ? "ora_tonumber(" + text + ", NULL)" : text;
    case ValueType::Text:
      return from == ValueType::Date ? "ora_datetext(" + text + ")" : text;
    default:
      return text;
  }
}

// A number literal that the column holds as written.
bool fits(const Token& x, const Target& to) {
  if (to.type != ValueType::Number || !to.sized) return to.type == ValueType::Number;
  if (x.text.contains('e', Qt::CaseInsensitive)) return false;
  const qsizetype point = x.text.indexOf('.');
  QString whole = point < 0 ? x.text : x.text.left(point);
  while (whole.startsWith(QLatin1Char('0'))) whole.remove(0, 1);
  const qsizetype decimals = point < 0 ? 0 : x.text.size() - point - 1;
  return decimals <= to.scale && whole.size() <= to.precision - to.scale;
}

QString unquoted(const Token& x) {
  return (x.kind == Tok::Quoted ? x.text.mid(1, x.text.size() - 2) : x.text).toLower();
}


class Store {
 public:
  Store(Rewriting& r, const Names& names, const Tokens& t, int b, int e) : r_(r), names_(names), t_(t), b_(b), e_(e) {
    for (int i = b; i < e; ++i)
      if (Significant(t[size_t(i)])) s_.push_back(i);
  }

  std::optional<QString> Insert();
  std::optional<QString> Update();

 private:
  const Token& at(size_t k) const { return t_[size_t(s_[k])]; }
  bool word(size_t k, const char* w) const { return k < s_.size() && at(k).Is(w); }
  bool symbol(size_t k, char c) const { return k < s_.size() && at(k).kind == Tok::Symbol && at(k).IsChar(c); }
  size_t after(int token) const {  // the first significant token past token
    size_t k = 0;
    while (k < s_.size() && s_[k] <= token) ++k;
    return k;
  }
  // The table named from significant token k on, its columns, and where it ends.
  bool table(size_t& k) {
    QString chain;
    while (k < s_.size() && at(k).IsName()) {
      chain += unquoted(at(k));
      if (!symbol(k + 1, '.')) break;
      chain += '.';
      k += 2;
    }
    if (k >= s_.size() || chain.isEmpty()) return false;
    ++k;
    for (const DeclaredColumn& c : names_.tableColumns(chain)) {
      columns_.insert(c.name, c.type);
      order_ << c.name;
    }
    return !order_.isEmpty();
  }
  // The stored value at units [f, l] of u, converted to the column's type.
  QString value(const Units& u, size_t f, size_t l, const QString& column, bool* changed) {
    const QString text = r_.Span(u, f, l);
    const auto it = columns_.find(column);
    if (it == columns_.end()) return text;
    const Target to = target(*it);
    const ValueType from = r_.TypeOf(u, f, l);
    if (f == l && u[f].kind == Unit::Other && u.Head(f).kind == Tok::Number && fits(u.Head(f), to)) return text;
    const QString out = convert(text, from, to);
    *changed = *changed || out != text;
    return out;
  }
  bool query(size_t k) const { return word(k, "SELECT") || word(k, "WITH"); }
  std::optional<QString> stored(const QStringList& targets, int qb, int qe, bool* changed);
  std::optional<QString> row(const Units& u, size_t columns, size_t f, size_t l, bool* changed);

  Rewriting& r_;
  const Names& names_;
  const Tokens& t_;
  int b_, e_;
  std::vector<int> s_;
  QHash<QString, QString> columns_;  // name -> declared type
  QStringList order_;
};

// INSERT INTO table [alias] [(columns)] VALUES (...) | query | (query).
std::optional<QString> Store::Insert() {
  size_t k = 2;
  if (!word(1, "INTO") || !table(k)) return std::nullopt;
  if (k < s_.size() && at(k).IsName() && !word(k, "VALUES") && !query(k)) ++k;  // an alias
  QStringList targets = order_;
  if (symbol(k, '(') && !query(k + 1)) {
    const int close = MatchParen(t_, s_[k], e_);
    targets.clear();
    for (++k; k < s_.size() && s_[k] < close; ++k)
      if (at(k).IsName()) targets << unquoted(at(k));
    k = after(close);
  }
  bool changed = false;
  if (word(k, "VALUES") && symbol(k + 1, '(')) {
    const int open = s_[k + 1], close = MatchParen(t_, open, e_);
    const Units u(t_, open + 1, close);
    const auto args = u.Arguments();
    if (args.size() != size_t(targets.size())) return std::nullopt;  // SQLite names the fault
    QStringList values;
    for (size_t i = 0; i < args.size(); ++i) {
      const size_t f = u.NextSignificant(args[i].first);
      size_t l = args[i].second;
      while (l > f && !u.IsSignificant(l - 1)) --l;
      if (f >= l) return std::nullopt;
      values << value(u, f, l - 1, targets[qsizetype(i)], &changed);
    }
    if (!changed) return std::nullopt;
    return r_.Range(t_, b_, open) + "(" + values.join(", ") + ")" + r_.Range(t_, close + 1, e_);
  }
  // A query: its columns, converted.
  const bool grouped = symbol(k, '(');
  const int qb = grouped ? s_[k + 1] : k < s_.size() ? s_[k] : e_;
  const int qe = grouped ? MatchParen(t_, s_[k], e_) : e_;
  if (!query(grouped ? k + 1 : k)) return std::nullopt;
  const std::optional<QString> rows = stored(targets, qb, qe, &changed);
  if (!rows || !changed) return std::nullopt;
  return r_.Range(t_, b_, grouped ? s_[k] : qb) + *rows + (grouped ? r_.Range(t_, qe + 1, e_) : QString());
}

// The query at tokens [qb, qe) with each of its columns converted to the
// type of its target, through a WITH query of its own; none when its columns
// are not as many as the targets (SQLite names the fault). A star the schema
// does not tell the columns of stands for one column per target, each
// converted when it comes.
std::optional<QString> Store::stored(const QStringList& targets, int qb, int qe, bool* changed) {
  auto items = r_.Types().Items(qb, qe);
  if (std::any_of(items.begin(), items.end(), [](const auto& i) { return i.first == QLatin1String("*"); }))
    items.assign(size_t(targets.size()), {QString(), ValueType::Unknown});
  if (items.size() != size_t(targets.size())) return std::nullopt;
  QStringList names, values;
  for (size_t i = 0; i < items.size(); ++i) {
    const QString v = QStringLiteral("zo_v%1").arg(i + 1);
    names << v;
    const auto it = columns_.find(targets[qsizetype(i)]);
    const QString out = it == columns_.end() ? v : convert(v, items[i].second, target(*it));
    *changed = *changed || out != v;
    values << out;
  }
  return "WITH zo_stored(" + names.join(", ") + ") AS (" + r_.Range(t_, qb, qe) + ") SELECT " + values.join(", ") +
         " FROM zo_stored";
}

// UPDATE table [alias] SET column = value, ... [WHERE ...].
std::optional<QString> Store::Update() {
  size_t k = 1;
  if (!table(k)) return std::nullopt;
  if (k < s_.size() && at(k).IsName() && !word(k, "SET")) ++k;  // an alias
  if (!word(k, "SET")) return std::nullopt;
  const int set = s_[k];
  int where = e_;
  for (int depth = 0, i = set + 1; i < e_; ++i) {
    const Token& x = t_[size_t(i)];
    if (x.kind == Tok::Symbol && x.IsChar('(')) ++depth;
    else if (x.kind == Tok::Symbol && x.IsChar(')')) --depth;
    else if (depth == 0 && x.Is("WHERE")) {
      where = i;
      break;
    }
  }
  const Units u(t_, set + 1, where);
  QStringList parts;
  bool changed = false;
  for (const auto& [from, to] : u.Arguments()) {
    const size_t column = u.NextSignificant(from), eq = u.NextSignificant(column + 1);
    const size_t f = u.NextSignificant(eq + 1);
    size_t l = to;
    while (l > f && !u.IsSignificant(l - 1)) --l;
    if (column < to && u[column].kind == Unit::Group && u.IsSymbol(eq, "=") && f < l) {
      if (std::optional<QString> set = row(u, column, f, l - 1, &changed)) {
        parts << " " + *set + " ";
        continue;
      }
    }
    if (column >= to || u[column].kind != Unit::Chain || !u.IsSymbol(eq, "=") || f >= l) {
      parts << (from < to ? r_.Span(u, from, to - 1) : QString());  // (a, b) = (query) as it stands
      continue;
    }
    const Token& last = u.tokens[size_t(u[column].e - 1)];
    parts << r_.Span(u, from, eq) + " " + value(u, f, l - 1, unquoted(last), &changed) + " ";
  }
  // Written part by part even when nothing converts: as a whole, a rule
  // would take "column = value" for a comparison.
  return r_.Range(t_, b_, set + 1) + parts.join(',') + r_.Range(t_, where, e_);
}

// SET (a, [t.]b) = (query): the columns by their names alone, as SQLite
// takes them, each of the query's columns converted to its target's type.
std::optional<QString> Store::row(const Units& u, size_t columns, size_t f, size_t l, bool* changed) {
  if (f != l || u[f].kind != Unit::Group) return std::nullopt;
  const int qb = NextSignificant(t_, u[f].b + 1, u[f].e - 1), qe = u[f].e - 1;
  if (qb >= qe || !(t_[size_t(qb)].Is("SELECT") || t_[size_t(qb)].Is("WITH"))) return std::nullopt;
  QStringList targets, written;
  const Units list(t_, u[columns].b + 1, u[columns].e - 1);
  for (const auto& [from, to] : list.Arguments()) {
    const size_t c = list.NextSignificant(from);
    if (c >= to || list[c].kind != Unit::Chain) return std::nullopt;
    const Token& name = t_[size_t(list[c].e - 1)];
    targets << unquoted(name);
    written << name.text;
  }
  const std::optional<QString> rows = stored(targets, qb, qe, changed);
  if (!rows) return std::nullopt;
  *changed = true;
  // SQLite takes a list of one column only as the column itself.
  return (written.size() == 1 ? written[0] : "(" + written.join(", ") + ")") + " = (" + *rows + ")";
}

}  // namespace

QString StoredAs(const QString& text, ValueType from, const QString& declared) {
  return convert(text, from, target(declared));
}

std::optional<QString> StoredValues(Rewriting& r, const Names& names, const Tokens& t, int b, int e) {
  const int first = NextSignificant(t, b, e);
  if (!names.tableColumns || first >= e) return std::nullopt;
  const bool insert = t[size_t(first)].Is("INSERT");
  if (!insert && !t[size_t(first)].Is("UPDATE")) return std::nullopt;
  Store store(r, names, t, b, e);
  return insert ? store.Insert() : store.Update();
}

}  // namespace db::oracle
