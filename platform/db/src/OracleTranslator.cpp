// Token-by-token rewriting of Oracle statements into SQLite; a form it cannot
// rewrite faithfully is refused rather than run differently.

#include "platform/db/src/OracleTranslator.h"

#include "platform/db/src/ConstraintErrors.h"
#include "platform/db/src/Rewriter.h"
#include "platform/db/src/RuleOracleOnly.h"
#include "platform/db/src/SqlTokenizer.h"
#include "platform/db/src/StatementForms.h"
#include "platform/db/src/StoredValues.h"
#include "platform/db/src/Typer.h"
#include "db/Db.h"

#include <utility>

namespace db::oracle {

using sql::Tok;
using sql::Token;

namespace {

bool comparisonSymbol(const Token& x) {
  return x.kind == Tok::Symbol && (x.IsChar('=') || x.IsChar('<') || x.IsChar('>') || x.text == "<>" ||
                                   x.text == "!=" || x.text == "<=" || x.text == ">=");
}

// A CHAR(n) column with n above 1: Oracle pads its values with blanks,
// which a column here does not.
void rejectPaddedChar(const Tokens& t, const std::vector<int>& s) {
  for (size_t k = 0; k + 3 < s.size(); ++k) {
    const Token& x = t[size_t(s[k])];
    const QString type = (x.kind == Tok::Quoted ? x.text.mid(1, x.text.size() - 2) : x.text).toUpper();
    if ((x.kind != Tok::Ident && x.kind != Tok::Quoted) || t[size_t(s[k + 1])].text != "(" ||
        !(type == "CHAR" || type == "NCHAR" || type == "CHARACTER"))
      continue;
    const Token& size = t[size_t(s[k + 2])];
    if (size.kind == Tok::Number && size.text.toDouble() > 1)
      Unsupported(QStringLiteral("%1(%2) column (Oracle pads its values with blanks to %2 characters; "
                                 "VARCHAR2(%2) keeps them as written)").arg(type, size.text));
  }
}

QString tokenValue(const Token& x);

// TEXT as a column's type: SQLite's, which Oracle has not (its CLOB and BLOB are Oracle's).
void rejectTextColumn(const Tokens& t, const std::vector<int>& s) {
  for (size_t k = 2; k < s.size(); ++k) {
    const Token& x = t[size_t(s[k])];
    if (x.Is("AS")) return;  // CREATE TABLE ... AS SELECT: its items' aliases
    const Token& name = t[size_t(s[k - 1])];
    const Token& before = t[size_t(s[k - 2])];
    if (x.kind == Tok::Ident && x.Is("TEXT") && (name.kind == Tok::Ident || name.kind == Tok::Quoted) &&
        (before.IsChar('(') || before.IsChar(',') || before.Is("ADD") || before.Is("COLUMN")))
      Unsupported(QStringLiteral("TEXT column %1 (SQLite's type; Oracle's are VARCHAR2, CLOB ...)")
                      .arg(name.kind == Tok::Quoted ? tokenValue(name) : name.text.toUpper()));
  }
}

// Oracle's statements that act otherwise here.
void rejectStatement(const Tokens& t, const std::vector<int>& s) {
  if (s.size() < 2) return;
  const Token& x = t[size_t(s[0])];
  if ((x.Is("CREATE") || x.Is("ALTER")) && t[size_t(s[1])].Is("TABLE")) {
    rejectPaddedChar(t, s);
    rejectTextColumn(t, s);
  }
}

void rejectUnsupported(const Tokens& t, int b, int e) {
  std::vector<int> s;
  for (int i = b; i < e; ++i)
    if (Significant(t[size_t(i)])) s.push_back(i);
  auto at = [&](size_t k) -> const Token& { return t[size_t(s[k])]; };
  RuleOracleOnly(t, s);
  rejectStatement(t, s);
  for (size_t k = 0; k < s.size(); ++k) {
    const Token& x = at(k);
    if (x.kind == Tok::Symbol && x.IsChar('(') && k + 2 < s.size() && at(k + 1).IsChar('+') && at(k + 2).IsChar(')'))
      Unsupported(QStringLiteral("(+) outer join"));
    if (x.kind == Tok::Symbol && x.text == ":=") Unsupported(QStringLiteral(":= assignment"));
    if (x.kind == Tok::Symbol && x.IsChar('@')) Unsupported(QStringLiteral("@ database link"));
    if (comparisonSymbol(x) && k + 1 < s.size() && (at(k + 1).Is("ANY") || at(k + 1).Is("ALL") || at(k + 1).Is("SOME")))
      Unsupported(at(k + 1).text.toUpper() + QStringLiteral(" comparison"));
    if (x.kind != Tok::Ident) continue;
    // Most words are none of these: their first letter tells.
    const char16_t c0 = x.text.isEmpty() ? 0 : x.text[0].toUpper().unicode();
    if (c0 != 'C' && c0 != 'S' && c0 != 'F' && c0 != 'R' && c0 != 'M' && c0 != 'P' && c0 != 'U' && c0 != 'N' &&
        c0 != 'I' && c0 != 'K')
      continue;
    const bool next = k + 1 < s.size();
    if (x.Is("INTERVAL") && next && at(k + 1).kind == Tok::String)
      Unsupported(QStringLiteral("INTERVAL %1 %2 literal (no interval is run here: d + n adds n days, ADD_MONTHS(d, "
                                 "n) n months)")
                      .arg(at(k + 1).text, k + 2 < s.size() ? at(k + 2).text.toUpper() : QString()));
    if (x.Is("INTERVAL") && next && (at(k + 1).Is("DAY") || at(k + 1).Is("YEAR")))
      Unsupported(QStringLiteral("INTERVAL %1 type").arg(at(k + 1).text.toUpper()));
    if (x.Is("KEEP") && next && at(k + 1).IsChar('('))
      Unsupported(QStringLiteral("KEEP (%1 %2 ...) aggregate")
                      .arg(k + 2 < s.size() ? at(k + 2).text.toUpper() : QString(),
                           k + 3 < s.size() ? at(k + 3).text.toUpper() : QString()));
    if (x.Is("CONNECT") && next && at(k + 1).Is("BY")) Unsupported(QStringLiteral("CONNECT BY hierarchical query"));
    if (x.Is("START") && next && at(k + 1).Is("WITH")) Unsupported(QStringLiteral("START WITH hierarchical query"));
    if (x.Is("FOR") && next && at(k + 1).Is("UPDATE")) Unsupported(QStringLiteral("FOR UPDATE"));
    if (x.Is("ROWNUM")) Unsupported(QStringLiteral("ROWNUM"));
    if (x.Is("MINUS")) Unsupported(QStringLiteral("MINUS set operator"));
    if (x.Is("PIVOT") || x.Is("UNPIVOT")) Unsupported(x.text.toUpper());
    if ((x.Is("NEXTVAL") || x.Is("CURRVAL")) && k > 0 && at(k - 1).IsChar('.'))
      Unsupported(QStringLiteral("sequence ") + x.text.toUpper());
  }
}

QString tokenValue(const Token& x) {
  if (x.kind == Tok::Quoted || x.kind == Tok::String) {
    QString v = x.text.mid(1, x.text.size() - 2);
    v.replace(x.text.left(1) + x.text.left(1), x.text.left(1));
    return v;
  }
  return x.text;
}

// A table with a CHAR(n) column, n above 1, that was made outside the
// server: Oracle pads its values with blanks, which it does not hold.
void rejectPaddedTable(const Names& names, const Tokens& t, const std::vector<int>& s) {
  if (!names.paddedColumn) return;
  for (size_t k = 0; k < s.size(); ++k) {
    const Token& x = t[size_t(s[k])];
    if ((x.kind != Tok::Ident && x.kind != Tok::Quoted) || (k > 0 && t[size_t(s[k - 1])].IsChar('.'))) continue;
    QString chain = tokenValue(x).toLower();
    for (size_t j = k + 2; j < s.size() && t[size_t(s[j - 1])].IsChar('.') &&
                           (t[size_t(s[j])].kind == Tok::Ident || t[size_t(s[j])].kind == Tok::Quoted);
         j += 2)
      chain += '.' + tokenValue(t[size_t(s[j])]).toLower();
    const QString padded = names.paddedColumn(chain);
    if (padded.isEmpty()) continue;
    const QString size = padded.section('(', 1).chopped(1);
    Unsupported(QStringLiteral("table %1 with the column %2 (Oracle pads its values with blanks to %3 characters, "
                               "which this server does not; VARCHAR2(%3) keeps them as written)")
                    .arg(chain.toUpper(), padded, size));
  }
}

// A foreign key names its table as Oracle allows, with its schema: SQLite
// takes the parent in the child's own file, by its name alone. A parent in
// another schema (another file) cannot be enforced there.
void foreignKeysInTheirSchema(Tokens& t, const std::vector<int>& s) {
  if (s.size() < 5 || !(t[size_t(s[0])].Is("CREATE") || t[size_t(s[0])].Is("ALTER")) || !t[size_t(s[1])].Is("TABLE") ||
      !t[size_t(s[3])].IsChar('.'))
    return;
  const QString schema = tokenValue(t[size_t(s[2])]).toLower();
  for (size_t k = 4; k + 2 < s.size(); ++k) {
    if (!t[size_t(s[k])].Is("REFERENCES") || !t[size_t(s[k + 2])].IsChar('.')) continue;
    const QString parent = tokenValue(t[size_t(s[k + 1])]).toLower();
    if (parent != schema)
      Unsupported(QStringLiteral("REFERENCES %1.%2 (a foreign key to a table of another schema)")
                      .arg(parent.toUpper(), k + 3 < s.size() ? tokenValue(t[size_t(s[k + 3])]).toUpper() : QString()));
    for (int i = s[k + 1]; i <= s[k + 2]; ++i) t[size_t(i)] = Token{Tok::Space, QString()};
  }
}

// What is refused in a statement, whatever its form; s: its significant tokens.
void checkStatement(Rewriter& r, const Names& names, const Tokens& t, int b, int e, const std::vector<int>& s) {
  RuleOracleStatement(t, s);
  rejectUnsupported(t, b, e);
  r.Types().CheckTruthValues(b, e);
  if (!s.empty() && !t[size_t(s[0])].Is("DROP")) rejectPaddedTable(names, t, s);  // it may go
}

QString rewriteDml(Rewriter& r, const Names& names, Tokens t, int b, int e) {
  std::vector<int> s;
  for (int i = b; i < e; ++i)
    if (Significant(t[size_t(i)])) s.push_back(i);
  foreignKeysInTheirSchema(t, s);
  checkStatement(r, names, t, b, e, s);
  SpellStatementForSqlite(t, s);
  const int first = NextSignificant(t, b, e);
  if (first < e && t[size_t(first)].Is("DELETE")) {
    const int second = NextSignificant(t, first + 1, e);
    if (second < e && !t[size_t(second)].Is("FROM")) t[size_t(first)].text += QStringLiteral(" FROM");
  }
  if (std::optional<QString> stored = StoredValues(r, names, t, b, e)) return *stored;
  return r.Range(t, b, e);
}

// An added column [b, e) of table, rewritten. SQLite adds a NOT NULL column
// only with a default; Oracle adds one to an empty table. Its NOT NULL is
// then a CHECK that SQLite tests against the rows already there, named so
// that its errors are said as a NOT NULL's (ConstraintErrors.cpp).
QString mandatory(Rewriter& r, const Tokens& t, int b, int e, const QString& table) {
  int notNull = -1, depth = 0;
  for (int i = b; i < e; ++i) {
    const Token& x = t[size_t(i)];
    if (x.kind == Tok::Symbol && x.IsChar('(')) ++depth;
    else if (x.kind == Tok::Symbol && x.IsChar(')')) --depth;
    else if (depth == 0 && x.Is("DEFAULT")) return r.Range(t, b, e);
    else if (depth == 0 && x.Is("NOT")) {
      const int next = NextSignificant(t, i + 1, e);
      if (next < e && t[size_t(next)].Is("NULL")) notNull = i;
    }
  }
  if (notNull < 0) return r.Range(t, b, e);
  const int null = NextSignificant(t, notNull + 1, e);
  const QString column = t[size_t(b)].text;
  const QString name = embedded::kMandatoryCheck + table.section('.', -1) + '.' + tokenValue(t[size_t(b)]).toLower();
  return r.Range(t, b, notNull) + QStringLiteral("CONSTRAINT \"%1\" CHECK (%2 IS NOT NULL)").arg(name, column) +
         r.Range(t, null + 1, e);
}

// ALTER TABLE t ADD (c ..., d ...): an ADD COLUMN for each, all of them or none.
Statement addColumns(Rewriter& r, const Names& names, Tokens t, int end, const std::vector<int>& s,
                     const std::vector<std::pair<int, int>>& added) {
  foreignKeysInTheirSchema(t, s);
  checkStatement(r, names, t, 0, end, s);
  int add = 0;
  while (!t[size_t(add)].Is("ADD")) ++add;
  QString head, table;
  for (int i = 0; i < add; ++i) head += t[size_t(i)].text;
  for (size_t k = 2; k < s.size() && s[k] < add; ++k) table += tokenValue(t[size_t(s[k])]).toLower();
  // Oracle's errors, where SQLite's would say "duplicate column name".
  QSet<QString> columns;
  for (const auto& [b, e] : added) {
    const QString column = tokenValue(t[size_t(b)]).toLower();
    if (names.columnType && names.columnType(table, column))
      throw Error(QStringLiteral("ORA-01430: column being added already exists in table"));
    if (columns.contains(column)) throw Error(QStringLiteral("ORA-00957: duplicate column name"));
    columns.insert(column);
  }
  Statement st;
  for (const auto& [b, e] : added) st.steps.push_back({Step::Kind::Sql, head + "ADD COLUMN " + mandatory(r, t, b, e, table), {}, {}});
  if (st.steps.size() == 1) {
    st.sql = st.steps.front().sql;
    st.steps.clear();
  } else {
    st.kind = Statement::Kind::Block;
  }
  return st;
}

// Drops a trailing ';' and tells whether another statement follows a ';'.
int statementEnd(const Tokens& t) {
  int depth = 0;
  const int n = int(t.size());
  for (int i = 0; i < n; ++i) {
    const Token& x = t[size_t(i)];
    if (x.kind != Tok::Symbol) continue;
    if (x.IsChar('(')) ++depth;
    else if (x.IsChar(')')) --depth;
    else if (x.IsChar(';') && depth == 0) {
      if (NextSignificant(t, i + 1, n) < n) Unsupported(QStringLiteral("several statements in one text"));
      return i;
    }
  }
  return n;
}

// SET ROLE name [IDENTIFIED BY password]; s: the significant tokens.
Statement setRole(const Tokens& t, const std::vector<int>& s) {
  Statement st;
  st.kind = Statement::Kind::SetRole;
  if (s.size() < 3) throw Error(QStringLiteral("SET ROLE without a role name"));
  st.role = tokenValue(t[size_t(s[2])]).toUpper();
  size_t k = 3;
  if (k < s.size() && t[size_t(s[k])].Is("IDENTIFIED")) {
    if (k + 1 >= s.size() || !t[size_t(s[k + 1])].Is("BY"))
      throw Error(QStringLiteral("SET ROLE: IDENTIFIED without BY"));
    if (k + 2 >= s.size()) throw Error(QStringLiteral("SET ROLE %1: missing password").arg(st.role));
    // The rest of the text is the password: a quoted one, or as written up to a final ';'.
    size_t last = s.size() - 1;
    if (t[size_t(s[last])].IsChar(';') && last > k + 2) --last;
    if (last == k + 2) {
      st.password = tokenValue(t[size_t(s[k + 2])]);
    } else {
      for (int i = s[k + 2]; i <= s[last]; ++i) st.password += t[size_t(i)].text;
    }
    return st;
  }
  if (k < s.size() && t[size_t(s[k])].IsChar(';')) ++k;
  if (k < s.size()) Unsupported(QStringLiteral("SET ROLE with more than one role"));
  return st;
}

// A block's step that calls a procedure: schema.name [(args)].
Step callStep(Rewriter& r, const Names& names, const Tokens& t, int f, int e) {
  int i = f;
  QString name;
  while (i < e) {
    const Token& y = t[size_t(i)];
    if (y.kind == Tok::Ident) name += y.text.toLower();
    else if (y.kind == Tok::Symbol && y.IsChar('.')) name += '.';
    else break;
    ++i;
  }
  Step step{Step::Kind::Call, {}, name, {}};
  int k = NextSignificant(t, i, e);
  if (k < e && t[size_t(k)].IsChar('(')) {
    const int close = MatchParen(t, k, e);
    rejectUnsupported(t, k + 1, close);
    r.Types().CheckTruthValues(k + 1, close);
    if (NextSignificant(t, k + 1, close) < close) step.argsSelect = "SELECT " + r.Range(t, k + 1, close);
    k = NextSignificant(t, close + 1, e);
  }
  if (k < e) Unsupported(t[size_t(f)].text.toUpper() + QStringLiteral(" in PL/SQL block"));
  if (names.isProcedure && names.isProcedure(name)) return step;
  if (names.isFunction && names.isFunction(name))
    throw Error(QStringLiteral("Function '%1' called as a procedure").arg(name.toUpper()));
  throw Error(QStringLiteral("Unknown server routine '%1' (identifier must be declared)").arg(name.toUpper()));
}

// One step of a block, tokens [b, e) before its ';'; false when it holds nothing.
bool addStep(Statement& st, Rewriter& r, const Names& names, const Tokens& t, int b, int e) {
  const int f = NextSignificant(t, b, e);
  if (f >= e) return false;
  const Token& x = t[size_t(f)];
  if (x.Is("NULL") && NextSignificant(t, f + 1, e) >= e) return true;
  if (x.Is("DELETE") || x.Is("INSERT") || x.Is("UPDATE")) {
    st.steps.push_back({Step::Kind::Sql, rewriteDml(r, names, t, b, e), {}, {}});
    return true;
  }
  static const char* const notCalls[] = {"BEGIN", "DECLARE", "IF", "LOOP", "FOR", "WHILE", "EXCEPTION",
                                         "SELECT", "COMMIT", "ROLLBACK", "RAISE", "RETURN"};
  bool call = x.kind == Tok::Ident;
  for (const char* w : notCalls) call = call && !x.Is(w);
  if (!call) Unsupported(x.text.toUpper() + QStringLiteral(" in PL/SQL block"));
  st.steps.push_back(callStep(r, names, t, f, e));
  return true;
}

// BEGIN step; step; ... END;  s: the significant tokens.
Statement block(Rewriter& r, const Names& names, const Tokens& t, const std::vector<int>& s) {
  size_t last = s.size() - 1;
  if (t[size_t(s[last])].IsChar(';')) --last;
  if (last == 0 || !t[size_t(s[last])].Is("END")) Unsupported(QStringLiteral("PL/SQL block without END;"));
  Statement st;
  st.kind = Statement::Kind::Block;
  const int inner = s[0] + 1, innerEnd = s[last];
  int stepStart = inner, depth = 0, written = 0;
  for (int i = inner; i < innerEnd; ++i) {
    const Token& x = t[size_t(i)];
    if (x.kind != Tok::Symbol) continue;
    if (x.IsChar('(')) ++depth;
    else if (x.IsChar(')')) --depth;
    else if (x.IsChar(';') && depth == 0) {
      written += addStep(st, r, names, t, stepStart, i) ? 1 : 0;
      stepStart = i + 1;
    }
  }
  if (NextSignificant(t, stepStart, innerEnd) < innerEnd) Unsupported(QStringLiteral("PL/SQL step without ';'"));
  if (written == 0) throw Error(QStringLiteral("Empty PL/SQL block: BEGIN ... END; needs at least one statement"));
  return st;
}

}  // namespace

namespace {
Statement translate(const QString& text, const Names& names, const ParamTypes& params, ValueType otherParams);
}  // namespace

QString ResultName(const QString& name, const QSet<QString>& quotedNames) {
  return quotedNames.contains(name) ? name : name.toUpper();
}

Statement Translate(const QString& text, const Names& names, const QSet<QString>& dateParams) {
  ParamTypes params;
  for (const QString& p : dateParams) params.insert(p, ValueType::Date);
  return translate(text, names, params, ValueType::Value);
}

QHash<QString, ValueType> ViewColumnTypes(const QString& createView, const Names& names) {
  QHash<QString, ValueType> out;
  const Tokens t = sql::Tokenize(createView);
  const int n = int(t.size());
  int as = 0;
  while (as < n && !t[size_t(as)].Is("AS")) ++as;
  const int query = NextSignificant(t, as + 1, n);
  if (query >= n) return out;
  static const ParamTypes none;
  try {
    Typer typer(names, none, ValueType::Unknown, t);
    for (const auto& [name, type] : typer.Items(query, n))
      if (!name.isEmpty() && name != QLatin1String("*")) out.insert(name, type);
  } catch (const Error&) {
    // A view whose text is not typed here keeps its columns untyped.
  }
  return out;
}

ValueType ParamType(FieldType type, const QVariant& value) {
  switch (type) {
    case FieldType::Float:
    case FieldType::Integer: return ValueType::Number;
    case FieldType::DateTime: return ValueType::Date;
    case FieldType::Text: return ValueType::Text;
    case FieldType::Blob: return ValueType::Value;
    case FieldType::Unknown: break;
  }
  if (value.isNull() || !value.isValid()) return ValueType::Null;
  switch (value.typeId()) {
    case QMetaType::QDateTime:
    case QMetaType::QDate: return ValueType::Date;
    case QMetaType::QString: return ValueType::Text;
    case QMetaType::QByteArray: return ValueType::Value;
    default: return ValueType::Number;
  }
}

Statement Translate(const QString& text, const Names& names, const ParamTypes& params) {
  return translate(text, names, params, ValueType::Null);
}

namespace {

// Oracle's spellings that SQLite reads otherwise or not at all, in SQLite's:
// N'...' and q'[...]' literals as plain ones, VARCHAR2(n CHAR | n BYTE) as
// VARCHAR2(n) (no length is held here, in characters or bytes).
Tokens spelledForSqlite(const QString& text) {
  Tokens t = sql::Tokenize(text);
  std::vector<size_t> s;
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i].kind == Tok::String && !t[i].text.startsWith('\'')) t[i].text = sql::PlainLiteral(t[i].text);
    if (Significant(t[i])) s.push_back(i);
  }
  for (size_t k = 0; k + 4 < s.size(); ++k) {
    const Token& type = t[s[k]];
    if (type.kind != Tok::Ident || !t[s[k + 1]].IsChar('(') || t[s[k + 2]].kind != Tok::Number ||
        !(t[s[k + 3]].Is("CHAR") || t[s[k + 3]].Is("BYTE")) || !t[s[k + 4]].IsChar(')'))
      continue;
    if (!(type.Is("VARCHAR2") || type.Is("VARCHAR") || type.Is("CHAR") || type.Is("CHARACTER")))
      Unsupported(QStringLiteral("%1(%2 %3) (a length in characters or bytes is VARCHAR2's and CHAR's)")
                      .arg(type.text.toUpper(), t[s[k + 2]].text, t[s[k + 3]].text.toUpper()));
    t[s[k + 3]] = Token{Tok::Space, QStringLiteral(" ")};
  }
  return t;
}

Statement translate(const QString& text, const Names& names, const ParamTypes& params, ValueType otherParams) {
  const Tokens t = spelledForSqlite(text);
  const int n = int(t.size());
  Rewriter r{names, params, otherParams, t};
  QSet<QString> quotedNames;
  for (const Token& x : t) {
    if (x.kind != Tok::Quoted) continue;
    if (x.text == QLatin1String("\"\""))
      throw Error(QStringLiteral("Illegal zero-length identifier \"\" in statement"));
    quotedNames.insert(tokenValue(x));
  }
  std::vector<int> s;
  for (int i = 0; i < n; ++i)
    if (Significant(t[size_t(i)])) s.push_back(i);
  if (s.empty()) throw Error(QStringLiteral("Empty statement"));
  const Token& first = t[size_t(s[0])];
  auto second = [&](const char* word) { return s.size() > 1 && t[size_t(s[1])].Is(word); };
  const bool alone = s.size() == 1 || t[size_t(s[1])].IsChar(';');

  auto word = [&](size_t k, const char* w) { return k < s.size() && t[size_t(s[k])].Is(w); };
  // The statement ends at word k: nothing or a ';' follows.
  auto endsAt = [&](size_t k) { return s.size() == k || (s.size() == k + 1 && t[size_t(s[k])].IsChar(';')); };
  auto words = [&](size_t from) {
    QString out;
    for (size_t k = from; k < s.size() && !t[size_t(s[k])].IsChar(';'); ++k)
      out += (k > from ? " " : "") + t[size_t(s[k])].text.toUpper();
    return out;
  };
  Statement st;
  if (first.Is("SET") && second("ROLE")) {
    st = setRole(t, s);
  } else if (first.Is("COMMIT") || first.Is("ROLLBACK")) {
    // COMMIT [WORK], ROLLBACK [WORK] [TO [SAVEPOINT] name].
    statementEnd(t);
    size_t k = word(1, "WORK") ? 2 : 1;
    if (first.Is("ROLLBACK") && word(k, "TO")) {
      k += word(k + 1, "SAVEPOINT") ? 2 : 1;
      if (k >= s.size() || !endsAt(k + 1) || (t[size_t(s[k])].kind != Tok::Ident && t[size_t(s[k])].kind != Tok::Quoted))
        Unsupported(words(0));
      st.kind = Statement::Kind::RollbackTo;
      st.sql = "ROLLBACK TO " + t[size_t(s[k])].text;
      st.savepoint = tokenValue(t[size_t(s[k])]).toUpper();
    } else {
      if (!endsAt(k)) Unsupported(words(0));
      st.kind = first.Is("COMMIT") ? Statement::Kind::Commit : Statement::Kind::Rollback;
    }
  } else if (first.Is("SAVEPOINT")) {
    statementEnd(t);
    if (s.size() < 2 || !endsAt(2) || (t[size_t(s[1])].kind != Tok::Ident && t[size_t(s[1])].kind != Tok::Quoted))
      Unsupported(words(0));
    st.kind = Statement::Kind::Savepoint;
    st.sql = "SAVEPOINT " + t[size_t(s[1])].text;
    st.savepoint = tokenValue(t[size_t(s[1])]).toUpper();
  } else if (first.Is("BEGIN") && (alone || second("TRANSACTION") || second("DEFERRED") || second("IMMEDIATE") ||
                                   second("EXCLUSIVE"))) {
    // The server's own way to begin a transaction; how SQLite takes its locks is the driver's.
    statementEnd(t);  // one statement only
    if (!(alone || (second("TRANSACTION") && endsAt(2)))) Unsupported(words(0));
    st.kind = Statement::Kind::Transaction;
  } else if (first.Is("BEGIN")) {
    st = block(r, names, t, s);
  } else if (const auto added = AddedColumns(t, s); !added.empty()) {
    st = addColumns(r, names, t, statementEnd(t), s, added);
  } else {
    st.kind = Statement::Kind::Plain;
    const int end = statementEnd(t);
    st.sql = rewriteDml(r, names, t, 0, end);
    r.Types().CheckSetOperations();
    const auto items = r.Types().Items(0, end);
    for (size_t i = 0; i < items.size() && items[i].first != QLatin1String("*"); ++i)
      st.columnTypes.insert(int(i), items[i].second);
  }
  st.quotedNames = std::move(quotedNames);
  return st;
}

}  // namespace

}  // namespace db::oracle
