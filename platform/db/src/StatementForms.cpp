// UPDATE and DELETE with a table alias, CREATE INDEX on a schema's table and
// ALTER TABLE ... ADD (...) as SQLite spells them.

#include "platform/db/src/StatementForms.h"

#include "db/Db.h"

namespace db::oracle {

using sql::Tok;
using sql::Token;

namespace {


// A name as Oracle compares it: upper case unless quoted.
QString folded(const Token& x) {
  return x.kind == Tok::Quoted ? x.text.mid(1, x.text.size() - 2) : x.text.toUpper();
}

// The chain of names from s[k]: name [. name ...]; returns the index past it.
size_t chainEnd(const Tokens& t, const std::vector<int>& s, size_t k) {
  while (k < s.size() && t[size_t(s[k])].IsName()) {
    if (k + 2 < s.size() && t[size_t(s[k + 1])].IsChar('.') && t[size_t(s[k + 2])].IsName()) k += 2;
    else return k + 1;
  }
  return k;
}

void blank(Tokens& t, int i) { t[size_t(i)] = Token{Tok::Space, QString()}; }

// UPDATE's SET: a column qualified by the alias or the table is the column.
void unqualifiedTargets(Tokens& t, const std::vector<int>& s, size_t set, const QStringList& qualifiers) {
  int depth = 0;
  bool start = true;
  for (size_t k = set + 1; k < s.size(); ++k) {
    const Token& x = t[size_t(s[k])];
    if (x.IsChar('(')) ++depth;
    else if (x.IsChar(')')) --depth;
    if (depth == 0 && x.Is("WHERE")) return;
    if (depth == 0 && x.IsChar(',')) {
      start = true;
      continue;
    }
    if (!start) continue;
    start = false;
    const size_t end = chainEnd(t, s, k);
    if (end - k < 3) continue;  // a column alone
    QString qualifier;
    for (size_t j = k; j + 1 < end; j += 2) qualifier += (j > k ? "." : "") + folded(t[size_t(s[j])]);
    const QString column = folded(t[size_t(s[end - 1])]);
    if (!qualifiers.contains(qualifier))
      throw Error(QStringLiteral("ORA-00904: \"%1\".\"%2\": invalid identifier").arg(qualifier, column));
    for (size_t j = k; j + 1 < end; ++j) blank(t, s[j]);
    k = end - 1;
  }
}

// UPDATE t [alias] SET and DELETE [FROM] t [alias] WHERE: the alias after AS.
void alias(Tokens& t, const std::vector<int>& s) {
  const bool update = t[size_t(s[0])].Is("UPDATE");
  size_t k = 1;
  if (!update && k < s.size() && t[size_t(s[k])].Is("FROM")) ++k;
  const size_t table = k, end = chainEnd(t, s, k);
  if (end == table || end >= s.size()) return;
  QStringList qualifiers;
  QString written;
  for (size_t j = table; j < end; j += 2) written += (j > table ? "." : "") + folded(t[size_t(s[j])]);
  qualifiers << written << written.section('.', -1);
  Token& next = t[size_t(s[end])];
  if (next.Is("AS"))
    throw Error(update ? QStringLiteral("ORA-00971: missing SET keyword")
                       : QStringLiteral("ORA-00933: SQL command not properly ended"));
  size_t set = end;
  if (next.IsName() && !next.Is("SET") && !next.Is("WHERE")) {
    qualifiers = QStringList{folded(next)};  // the alias hides the table's name
    next.text = QStringLiteral("AS ") + next.text;
    set = end + 1;
  }
  if (update && set < s.size() && t[size_t(s[set])].Is("SET")) unqualifiedTargets(t, s, set, qualifiers);
}

// CREATE [UNIQUE] INDEX s.i ON s.t (...): SQLite's index lives in its table's schema.
void indexTable(Tokens& t, const std::vector<int>& s) {
  size_t k = t[size_t(s[1])].Is("UNIQUE") ? 2 : 1;
  if (k >= s.size() || !t[size_t(s[k])].Is("INDEX")) return;
  const size_t index = k + 1, indexEnd = chainEnd(t, s, index);
  if (indexEnd >= s.size() || !t[size_t(s[indexEnd])].Is("ON") || indexEnd - index != 3) return;
  const size_t table = indexEnd + 1;
  if (chainEnd(t, s, table) - table != 3) return;
  const QString schema = folded(t[size_t(s[index])]), tableSchema = folded(t[size_t(s[table])]);
  if (schema != tableSchema)
    Unsupported(QStringLiteral("index %1.%2 on %3.%4, a table of another schema (an index here stays in its "
                               "table's schema)")
                    .arg(schema, folded(t[size_t(s[index + 2])]), tableSchema, folded(t[size_t(s[table + 2])])));
  blank(t, s[table]);
  blank(t, s[table + 1]);
}

}  // namespace

void SpellStatementForSqlite(Tokens& t, const std::vector<int>& s) {
  if (s.size() < 3) return;
  const Token& first = t[size_t(s[0])];
  if (first.Is("UPDATE") || first.Is("DELETE")) alias(t, s);
  else if (first.Is("CREATE")) indexTable(t, s);
}

std::vector<std::pair<int, int>> AddedColumns(const Tokens& t, const std::vector<int>& s) {
  std::vector<std::pair<int, int>> out;
  if (s.size() < 4 || !t[size_t(s[0])].Is("ALTER") || !t[size_t(s[1])].Is("TABLE")) return out;
  const size_t end = chainEnd(t, s, 2);
  if (end >= s.size()) return out;
  const Token& what = t[size_t(s[end])];
  const bool more = end + 1 < s.size();
  if (what.Is("MODIFY")) Unsupported(QStringLiteral("ALTER TABLE ... MODIFY"));
  if (!what.Is("ADD") || !more) return out;
  auto constraint = [&](const Token& x) {
    for (const char* w : {"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "FOREIGN"})
      if (x.Is(w)) Unsupported(QStringLiteral("ALTER TABLE ... ADD ") + x.text.toUpper() + QStringLiteral(" (a constraint added to a table)"));
  };
  constraint(t[size_t(s[end + 1])]);
  if (t[size_t(s[end + 1])].Is("COLUMN")) return out;  // SQLite's ADD COLUMN, as it stands
  if (!t[size_t(s[end + 1])].IsChar('(')) {
    // ADD c type ...: one column, up to the statement's end.
    size_t last = s.size() - 1;
    if (t[size_t(s[last])].IsChar(';') && last > end + 1) --last;
    out.emplace_back(s[end + 1], s[last] + 1);
    return out;
  }
  const int open = s[end + 1], close = MatchParen(t, open, int(t.size()));
  int from = open + 1, depth = 0;
  for (int i = open + 1; i <= close; ++i) {
    const Token& x = t[size_t(i)];
    if (i < close && x.kind != Tok::Symbol) continue;
    if (x.IsChar('(')) ++depth;
    else if (x.IsChar(')') && i < close) --depth;
    else if ((x.IsChar(',') && depth == 0) || i == close) {
      const int b = NextSignificant(t, from, i);
      if (b >= i) throw Error(QStringLiteral("ORA-00904: : invalid identifier"));
      constraint(t[size_t(b)]);
      out.emplace_back(b, i);
      from = i + 1;
    }
  }
  const int after = NextSignificant(t, close + 1, int(t.size()));
  if (after < int(t.size()) && !t[size_t(after)].IsChar(';'))
    throw Error(QStringLiteral("ORA-01735: invalid ALTER TABLE option"));
  return out;
}

}  // namespace db::oracle
