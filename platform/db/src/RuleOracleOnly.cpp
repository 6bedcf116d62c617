// Oracle SQL only: a function is one of Oracle's that the server runs (its
// table, FunctionTable.cpp; a server routine is named by its schema), a
// name is no table of SQLite's, and SQLite's operators, clauses and
// statements are refused by name.

#include "platform/db/src/RuleOracleOnly.h"

#include "platform/db/src/FunctionTable.h"
#include "db/Db.h"

#include <QSet>

namespace db::oracle {

using sql::Tok;
using sql::Token;

namespace only {

// Words that stand before a parenthesis without calling anything.
bool notCalling(const Token& x) {
  return OneOf(x, {"SELECT", "WHERE", "AND", "OR", "NOT", "IN", "ON", "FROM", "EXISTS", "BY", "AS", "WHEN",
                   "THEN", "ELSE", "VALUES", "INTO", "UNION", "ALL", "SET", "HAVING", "OVER", "JOIN", "DISTINCT",
                   "IS", "LIKE", "BETWEEN", "END", "USING", "WITH", "RETURN", "ANY", "SOME", "EXCEPT",
                   "INTERSECT", "MINUS", "CASE", "GROUP", "KEEP", "PARTITION", "ORDER", "KEY", "UNIQUE", "CHECK",
                   "DEFAULT", "PRIMARY", "FOREIGN", "REFERENCES", "CONSTRAINT", "ADD", "MODIFY", "TABLE", "VIEW",
                   "INDEX", "ESCAPE", "PRIOR", "ROWS", "RANGE", "WITHIN", "DROP", "COLUMN", "RENAME", "LEFT",
                   "RIGHT", "FULL", "INNER", "OUTER", "CROSS", "NATURAL", "UPDATE", "DELETE", "INSERT", "CREATE",
                   "ALTER", "IF", "LIMIT", "OFFSET", "RETURNING", "FILTER"});
}

// Type names, which take a size in parentheses after a column's name or AS.
bool typeName(const QString& upper) {
  static const QSet<QString> names = {"VARCHAR2", "VARCHAR", "NVARCHAR2", "CHAR", "NCHAR", "CHARACTER", "VARYING",
                                      "NUMBER", "NUMERIC", "DECIMAL", "DEC", "FLOAT", "INTEGER", "INT",
                                      "SMALLINT", "RAW", "TIMESTAMP", "DAY", "SECOND", "YEAR", "MONTH", "DOUBLE",
                                      "REAL"};
  return names.contains(upper);
}

QString unquoted(const Token& x) { return x.kind == Tok::Quoted ? x.text.mid(1, x.text.size() - 2) : x.text; }

bool name(const Token& x) { return x.kind == Tok::Ident || x.kind == Tok::Quoted; }

// The arguments of the call whose '(' is at token open: how many.
int argumentCount(const Tokens& t, int open) {
  const int close = MatchParen(t, open, int(t.size()));
  int depth = 0, commas = 0;
  bool any = false;
  for (int i = open + 1; i < close; ++i) {
    const Token& x = t[size_t(i)];
    if (!Significant(x)) continue;
    any = true;
    if (x.kind != Tok::Symbol) continue;
    if (x.IsChar('(')) ++depth;
    else if (x.IsChar(')')) --depth;
    else if (x.IsChar(',') && depth == 0) ++commas;
  }
  return any ? commas + 1 : 0;
}

// Whether the name at s[k], before a '(', calls a function: it is no keyword,
// no type's name after a column's name or AS, no table's name that a column
// list follows (INSERT INTO t (...), a WITH query's q (...) AS).
bool calls(const Tokens& t, const std::vector<int>& s, size_t k, bool createIndex) {
  const Token& x = t[size_t(s[k])];
  if (x.kind == Tok::Ident && notCalling(x)) return false;
  if (k == 0) return true;
  const Token& prev = t[size_t(s[k - 1])];
  if (prev.kind == Tok::Symbol && prev.IsChar('.')) return false;  // schema.name: a server routine
  if (typeName(unquoted(x).toUpper()) && ((name(prev) && !notCalling(prev)) || prev.Is("AS"))) return false;
  if (OneOf(prev, {"INTO", "TABLE", "REFERENCES", "VIEW"}) || (createIndex && prev.Is("ON"))) return false;
  const int close = MatchParen(t, s[k + 1], int(t.size()));
  const int after = NextSignificant(t, close + 1, int(t.size()));
  return !(after < int(t.size()) && t[size_t(after)].Is("AS"));
}

void function(const Tokens& t, const std::vector<int>& s, size_t k) {
  const QString n = unquoted(t[size_t(s[k])]);
  const Function* f = FindFunction(n.toLower());
  if (!f || f->runs == Runs::Own)
    Unsupported(QStringLiteral("%1 function (not one of the Oracle functions this server runs)").arg(n.toUpper()));
  const int count = argumentCount(t, s[k + 1]);
  if (count < f->min || (f->oracleMax >= 0 && count > f->oracleMax))
    throw Error(QStringLiteral("ORA-00909: invalid number of arguments"));
  if (f->max >= 0 && count > f->max) Unsupported(QStringLiteral("%1 with %2 arguments").arg(n.toUpper()).arg(count));
}

// SQLite's operators: what Oracle has none of.
void symbol(const Tokens& t, const std::vector<int>& s, size_t k) {
  const Token& x = t[size_t(s[k])];
  static const QString refused = QStringLiteral("%&|~?$[]`{}^#");
  if (x.text.size() == 1 && refused.contains(x.text[0])) Unsupported(QStringLiteral("operator ") + x.text);
  if (k + 1 >= s.size() || s[k + 1] != s[k] + 1) return;
  const Token& next = t[size_t(s[k + 1])];
  if (next.kind != Tok::Symbol) return;
  const QString pair = x.text + next.text;
  if (pair == "==" || pair == "<<" || pair == ">>" || pair == "->") Unsupported(QStringLiteral("operator ") + pair);
}

void word(const Tokens& t, const std::vector<int>& s, size_t k) {
  const Token& x = t[size_t(s[k])];
  const bool more = k + 1 < s.size();
  const Token* next = more ? &t[size_t(s[k + 1])] : nullptr;
  const QString w = x.text.toUpper();
  if (OneOf(x, {"LIMIT", "OFFSET", "RETURNING"})) Unsupported(w + QStringLiteral(" clause"));
  if (OneOf(x, {"GLOB", "REGEXP", "MATCH", "ISNULL", "NOTNULL"})) Unsupported(w + QStringLiteral(" operator"));
  if (OneOf(x, {"COLLATE", "AUTOINCREMENT"})) Unsupported(w);
  if (x.Is("INDEXED")) Unsupported(QStringLiteral("INDEXED BY"));
  if (x.Is("CONFLICT")) Unsupported(QStringLiteral("ON CONFLICT"));
  if (OneOf(x, {"OID", "_ROWID_"})) Unsupported(w + QStringLiteral(" (SQLite's row number)"));
  if (OneOf(x, {"TRUE", "FALSE"})) Unsupported(w + QStringLiteral(" literal"));
  if (x.Is("FETCH") && next && OneOf(*next, {"FIRST", "NEXT"})) Unsupported(QStringLiteral("FETCH FIRST row limiting"));
  if (x.Is("FILTER") && next && next->IsChar('(')) Unsupported(QStringLiteral("FILTER clause"));
  if (x.Is("IS") && more) {
    size_t v = k + 1;
    QString is = QStringLiteral("IS ");
    if (t[size_t(s[v])].Is("NOT") && v + 1 < s.size()) {
      is += QStringLiteral("NOT ");
      ++v;
    }
    if (!t[size_t(s[v])].Is("NULL"))
      Unsupported(is + t[size_t(s[v])].text.toUpper() + QStringLiteral(" (Oracle's IS takes NULL only)"));
  }
  // x'41': SQLite's blob literal.
  if ((x.text == "x" || x.text == "X") && next && next->kind == Tok::String && s[k + 1] == s[k] + 1)
    Unsupported(QStringLiteral("blob literal ") + x.text + next->text);
}

// Whether the name at s[k], LIKE before a '(', stands where a value starts:
// SQLite's LIKE function, where Oracle's LIKE follows its operand.
bool likeCall(const Tokens& t, const std::vector<int>& s, size_t k) {
  if (k == 0) return true;
  const Token& prev = t[size_t(s[k - 1])];
  if (prev.kind == Tok::Symbol) return !prev.IsChar(')');
  return OneOf(prev, {"SELECT", "WHERE", "AND", "OR", "WHEN", "THEN", "ELSE", "ON", "HAVING", "BY", "SET", "VALUES",
                      "DISTINCT", "RETURN"}) ||
         (prev.Is("NOT") && (k == 1 || likeCall(t, s, k - 1)));
}

// The type a CAST at s[k] converts to: the word after its AS at depth 0.
QString castType(const Tokens& t, const std::vector<int>& s, size_t k) {
  const int close = MatchParen(t, s[k + 1], int(t.size()));
  int depth = 0;
  for (size_t j = k + 2; j < s.size() && s[j] < close; ++j) {
    const Token& y = t[size_t(s[j])];
    if (y.IsChar('(')) ++depth;
    else if (y.IsChar(')')) --depth;
    else if (depth == 0 && y.Is("AS") && j + 1 < s.size() && s[j + 1] < close) return unquoted(t[size_t(s[j + 1])]).toUpper();
  }
  return {};
}

// SQLite's forms that read as something else in Oracle or not at all: its
// TEMP and MAIN databases before a name, its LIKE function, hexadecimal
// literals, its TEXT and BLOB as a CAST's type, STRICT and WITHOUT ROWID tables.
void sqliteForm(const Tokens& t, const std::vector<int>& s, size_t k, bool createTable, bool schemaAlias) {
  const Token& x = t[size_t(s[k])];
  const bool more = k + 1 < s.size();
  const Token* next = more ? &t[size_t(s[k + 1])] : nullptr;
  if (x.kind == Tok::Number && x.text == QLatin1String("0") && next && next->kind == Tok::Ident && s[k + 1] == s[k] + 1 &&
      next->text.startsWith('x', Qt::CaseInsensitive))
    Unsupported(QStringLiteral("hexadecimal literal ") + x.text + next->text);
  if (!name(x)) return;
  const QString w = unquoted(x).toUpper();
  if (!schemaAlias && (w == QLatin1String("TEMP") || w == QLatin1String("MAIN")) && next && next->IsChar('.') &&
      (k == 0 || !t[size_t(s[k - 1])].IsChar('.')) && k + 2 < s.size())
    Unsupported(w + '.' + unquoted(t[size_t(s[k + 2])]).toUpper() + QStringLiteral(" (") + w +
              QStringLiteral(" is SQLite's own)"));
  const Token& prev = t[size_t(s[k - (k > 0 ? 1 : 0)])];
  if (createTable && k > 0 && (prev.IsChar(')') || prev.IsChar(','))) {
    if (x.Is("STRICT")) Unsupported(QStringLiteral("STRICT table (SQLite's)"));
    if (x.Is("WITHOUT") && next && next->Is("ROWID")) Unsupported(QStringLiteral("WITHOUT ROWID table (SQLite's)"));
  }
  if (x.kind != Tok::Ident || !next) return;
  if (x.Is("LIKE") && next->IsChar('(') && likeCall(t, s, k))
    Unsupported(QStringLiteral("LIKE function (not one of the Oracle functions this server runs)"));
  if (x.Is("CAST") && next->IsChar('(')) {
    const QString type = castType(t, s, k);
    if (type == QLatin1String("TEXT") || type == QLatin1String("BLOB"))
      Unsupported(QStringLiteral("CAST(... AS %1) (SQLite's type; Oracle's are VARCHAR2, NUMBER, DATE ...)").arg(type));
  }
}

}  // namespace only

void RuleOracleOnly(const Tokens& t, const std::vector<int>& s) {
  const bool createIndex = s.size() > 2 && t[size_t(s[0])].Is("CREATE") &&
                           (t[size_t(s[1])].Is("INDEX") || t[size_t(s[2])].Is("INDEX"));
  const bool createTable = s.size() > 1 && t[size_t(s[0])].Is("CREATE") && t[size_t(s[1])].Is("TABLE");
  // A table named TEMP or MAIN by its alias, whose columns are temp.c.
  bool schemaAlias = false;
  for (size_t k = 1; k < s.size() && !schemaAlias; ++k) {
    const Token& x = t[size_t(s[k])];
    schemaAlias = (x.Is("TEMP") || x.Is("MAIN")) && !t[size_t(s[k - 1])].IsChar('.') &&
                  !(k + 1 < s.size() && t[size_t(s[k + 1])].IsChar('.'));
  }
  for (size_t k = 0; k < s.size(); ++k) {
    const Token& x = t[size_t(s[k])];
    only::sqliteForm(t, s, k, createTable, schemaAlias);
    if (x.kind == Tok::Symbol) {
      only::symbol(t, s, k);
      continue;
    }
    if (!only::name(x)) continue;
    if (k + 1 < s.size() && t[size_t(s[k + 1])].IsChar('(') && only::calls(t, s, k, createIndex)) only::function(t, s, k);
    const QString lower = only::unquoted(x).toLower();
    if (lower.startsWith(QLatin1String("sqlite_")) || lower.startsWith(QLatin1String("pragma_")))
      Unsupported(only::unquoted(x).toUpper() + QStringLiteral(" (SQLite's own)"));
    if (x.kind == Tok::Ident) only::word(t, s, k);
  }
}

void RuleOracleStatement(const Tokens& t, const std::vector<int>& s) {
  if (s.empty()) return;
  auto at = [&](size_t k) -> const Token& { return t[size_t(s[k])]; };
  auto is = [&](size_t k, const char* w) { return k < s.size() && at(k).Is(w); };
  // The words from k on, up to n of them, as a name of the form.
  auto words = [&](size_t k, size_t n) {
    QString out;
    for (size_t i = k; i < s.size() && i < k + n && at(i).kind == Tok::Ident; ++i)
      out += (out.isEmpty() ? QString() : QStringLiteral(" ")) + at(i).text.toUpper();
    return out;
  };
  const Token& x = at(0);
  if (x.IsChar('(') || is(0, "SELECT") || is(0, "WITH") || is(0, "DELETE")) return;
  if (is(0, "INSERT") || is(0, "UPDATE")) {
    if (is(1, "OR")) Unsupported(words(0, 3));
    return;
  }
  if (is(0, "CREATE")) {
    size_t k = 1;
    if (is(1, "OR") && is(2, "REPLACE")) k = 3;
    const size_t kind = is(k, "UNIQUE") ? k + 1 : k;
    if (!(is(kind, "TABLE") || is(kind, "VIEW") || is(kind, "INDEX")) || k == 3) Unsupported(words(0, k + 1));
    // What is made belongs to one of the server's schemas: without one, or
    // in SQLite's own, it would go to the connection's main database.
    const size_t object = kind + 1;
    if (object >= s.size() || !only::name(at(object))) return;
    const QString what = words(0, object) + QStringLiteral(" ") + only::unquoted(at(object)).toUpper();
    if (object + 1 >= s.size() || !at(object + 1).IsChar('.'))
      Unsupported(what + QStringLiteral(" without a schema (name it as SCHEMA.NAME)"));
    const QString schema = only::unquoted(at(object)).toLower();
    if ((schema == QLatin1String("main") || schema == QLatin1String("temp")) && object + 2 < s.size())
      Unsupported(what + '.' + only::unquoted(at(object + 2)).toUpper() + QStringLiteral(" (") + schema.toUpper() +
                      QStringLiteral(" is SQLite's own)"));
    return;
  }
  if (is(0, "ALTER") || is(0, "DROP")) {
    if (is(1, "TABLE") || (is(0, "DROP") && (is(1, "VIEW") || is(1, "INDEX")))) return;
    Unsupported(words(0, 2));
  }
  Unsupported(x.text.toUpper() + QStringLiteral(" statement"));
}

}  // namespace db::oracle
