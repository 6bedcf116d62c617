// Token-by-token rewriting of Oracle statements into SQLite; a form it cannot
// rewrite faithfully is refused rather than run differently.

#include "platform/db/src/OracleTranslator.h"

#include "platform/db/src/SqlTokenizer.h"
#include "db/Db.h"

#include <cstring>
#include <utility>

namespace db::oracle {

using sql::Tok;
using sql::Token;
using Tokens = std::vector<Token>;

QString MangledName(const QString& qualifiedName) {
  QString n = qualifiedName.toLower();
  n.replace('.', QLatin1String("__"));
  return QStringLiteral("zr_") + n;
}

QString ParamMarker(const QString& name) {
  QString n = name.toLower();
  for (QChar& c : n)
    if (!(c.isLetterOrNumber() || c == '_') || c.unicode() > 127) c = '_';
  return QStringLiteral(":p_") + n;
}

namespace {

[[noreturn]] void unsupported(const QString& what) {
  throw Error(QStringLiteral("Unsupported construct: ") + what);
}

bool sig(const Token& t) { return t.kind != Tok::Space && t.kind != Tok::Comment; }

// Index of the next significant token at or after i, or e.
int nextSig(const Tokens& t, int i, int e) {
  while (i < e && !sig(t[size_t(i)])) ++i;
  return i;
}

int matchParen(const Tokens& t, int open, int e) {
  int depth = 0;
  for (int i = open; i < e; ++i) {
    if (t[size_t(i)].kind != Tok::Symbol) continue;
    if (t[size_t(i)].text == "(") ++depth;
    else if (t[size_t(i)].text == ")" && --depth == 0) return i;
  }
  throw Error(QStringLiteral("Unbalanced parentheses in statement"));
}

int matchEnd(const Tokens& t, int caseTok, int e) {
  int depth = 0;
  for (int i = caseTok; i < e; ++i) {
    if (t[size_t(i)].Is("CASE")) ++depth;
    else if (t[size_t(i)].Is("END") && --depth == 0) return i;
  }
  throw Error(QStringLiteral("CASE without END in statement"));
}

void rejectUnsupported(const Tokens& t, int b, int e) {
  std::vector<int> s;
  for (int i = b; i < e; ++i)
    if (sig(t[size_t(i)])) s.push_back(i);
  auto at = [&](size_t k) -> const Token& { return t[size_t(s[k])]; };
  for (size_t k = 0; k < s.size(); ++k) {
    const Token& x = at(k);
    if (x.kind == Tok::Symbol && x.text == "(" && k + 2 < s.size() && at(k + 1).text == "+" && at(k + 2).text == ")")
      unsupported(QStringLiteral("(+) outer join"));
    if (x.kind == Tok::Symbol && x.text == ":=") unsupported(QStringLiteral(":= assignment"));
    if (x.kind == Tok::Symbol && x.text == "@") unsupported(QStringLiteral("@ database link"));
    if (x.kind != Tok::Ident) continue;
    const bool next = k + 1 < s.size();
    if (x.Is("CONNECT") && next && at(k + 1).Is("BY")) unsupported(QStringLiteral("CONNECT BY hierarchical query"));
    if (x.Is("START") && next && at(k + 1).Is("WITH")) unsupported(QStringLiteral("START WITH hierarchical query"));
    if (x.Is("FOR") && next && at(k + 1).Is("UPDATE")) unsupported(QStringLiteral("FOR UPDATE"));
    if (x.Is("ROWNUM")) unsupported(QStringLiteral("ROWNUM"));
    if (x.Is("MINUS")) unsupported(QStringLiteral("MINUS set operator"));
    if (x.Is("PIVOT") || x.Is("UNPIVOT")) unsupported(x.text.toUpper());
    if ((x.Is("NEXTVAL") || x.Is("CURRVAL")) && k > 0 && at(k - 1).text == ".")
      unsupported(QStringLiteral("sequence ") + x.text.toUpper());
  }
  if (!s.empty() && (at(0).Is("MERGE") || at(0).Is("DECLARE") ||
                    (at(0).Is("CREATE") && s.size() > 2 && (at(1).Is("PACKAGE") || at(2).Is("PACKAGE")))))
    unsupported(at(0).text.toUpper() + QStringLiteral(" statement"));
}

// Words that may stand before a parenthesis without calling anything.
bool keyword(const Token& x) {
  static const char* const words[] = {"SELECT", "WHERE", "AND", "OR", "NOT", "IN", "ON", "FROM", "EXISTS", "BY",
                                      "AS", "WHEN", "THEN", "ELSE", "VALUES", "INTO", "UNION", "ALL", "SET",
                                      "HAVING", "OVER", "JOIN", "DISTINCT", "IS", "LIKE", "BETWEEN", "END",
                                      "USING", "WITH", "RETURN", "ANY", "SOME", "EXCEPT", "INTERSECT"};
  if (x.kind != Tok::Ident) return false;
  for (const char* w : words)
    if (x.Is(w)) return true;
  return false;
}

struct Rewriter {
  const Names& names;
  const QSet<QString>& dateParams;
  QString prevWord;  // the word before the unit being rewritten, upper case

  // An operand: [b, e) of one unit; isDate when it is a date parameter or SYSDATE.
  struct Unit {
    int b, e;
    enum Kind { Chain, Call, Group, Case, DateLiteral, Other } kind;
  };

  std::vector<Unit> units(const Tokens& t, int b, int e) {
    std::vector<Unit> u;
    int i = b;
    while (i < e) {
      const Token& x = t[size_t(i)];
      if (!sig(x)) {
        u.push_back({i, i + 1, Unit::Other});
        ++i;
        continue;
      }
      if (x.Is("CASE")) {
        const int end = matchEnd(t, i, e);
        u.push_back({i, end + 1, Unit::Case});
        i = end + 1;
      } else if (const int lit = nextSig(t, i + 1, e);
                 x.Is("DATE") && lit < e && t[size_t(lit)].kind == Tok::String) {
        u.push_back({i, lit + 1, Unit::DateLiteral});
        i = lit + 1;
      } else if (x.kind == Tok::Ident || x.kind == Tok::Quoted) {
        int j = i + 1;
        while (j + 1 < e && t[size_t(j)].kind == Tok::Symbol && t[size_t(j)].text == "." &&
               (t[size_t(j + 1)].kind == Tok::Ident || t[size_t(j + 1)].kind == Tok::Quoted))
          j += 2;
        const int k = nextSig(t, j, e);
        if (k < e && t[size_t(k)].kind == Tok::Symbol && t[size_t(k)].text == "(" && !(j == i + 1 && keyword(x))) {
          const int close = matchParen(t, k, e);
          u.push_back({i, close + 1, Unit::Call});
          i = close + 1;
        } else {
          u.push_back({i, j, Unit::Chain});
          i = j;
        }
      } else if (x.kind == Tok::Symbol && x.text == "(") {
        const int close = matchParen(t, i, e);
        u.push_back({i, close + 1, Unit::Group});
        i = close + 1;
      } else {
        u.push_back({i, i + 1, Unit::Other});
        ++i;
      }
    }
    return u;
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

  bool isDateUnit(const Tokens& t, const Unit& u) {
    const Token& x = t[size_t(u.b)];
    if (u.kind == Unit::DateLiteral) return true;
    if (u.e - u.b != 1) return false;
    if (x.kind == Tok::Param) return dateParams.contains(x.ParamName().toLower());
    return x.kind == Tok::Ident && x.Is("SYSDATE");
  }

  // An operand of + or - that may be a date: then the sum is in days.
  bool mayBeDate(const Tokens& t, const Unit& u) {
    if (isDateUnit(t, u)) return true;
    if (u.kind != Unit::Call || u.e - u.b < 2) return false;
    const Token& x = t[size_t(u.b)];
    return x.kind == Tok::Ident && (x.Is("TO_DATE") || x.Is("TRUNC") || x.Is("ROUND"));
  }

  QString unit(const Tokens& t, const Unit& u) {
    switch (u.kind) {
      case Unit::DateLiteral:
        return "ora_date(" + t[size_t(u.e - 1)].text + ")";
      case Unit::Group: {
        return "(" + range(t, u.b + 1, u.e - 1) + ")";
      }
      case Unit::Case:
        return t[size_t(u.b)].text + range(t, u.b + 1, u.e - 1) + t[size_t(u.e - 1)].text;
      case Unit::Chain:
      case Unit::Call: {
        int chainEnd;
        bool plain;
        const QString name = chainName(t, u.b, u.e, &chainEnd, &plain);
        QString head;
        for (int i = u.b; i < chainEnd; ++i) head += t[size_t(i)].text;
        const bool qualified = name.contains('.');
        if (plain && qualified && names.isFunction && names.isFunction(name)) head = MangledName(name);
        else if (plain && qualified && names.isProcedure && names.isProcedure(name))
          throw Error(QStringLiteral("Procedure '%1' called as a function").arg(head));
        else if (plain && u.kind == Unit::Chain && name == "sysdate") return QStringLiteral("ora_sysdate()");
        else if (plain && u.kind == Unit::Chain && name == "user") return QStringLiteral("ora_user()");
        if (u.kind == Unit::Chain) return head == MangledName(name) ? head + "()" : head;
        // schema.name(...) that is no known routine: say so rather than leave SQLite a syntax error.
        static const QStringList tableWords = {"INTO", "TABLE", "ON", "INDEX", "VIEW", "EXISTS", "REFERENCES", "UPDATE"};
        if (plain && qualified && head != MangledName(name) && !tableWords.contains(prevWord))
          throw Error(QStringLiteral("Unknown server routine '%1' (identifier must be declared)").arg(name.toUpper()));
        QString between;
        int open = chainEnd;
        while (t[size_t(open)].kind != Tok::Symbol || t[size_t(open)].text != "(") between += t[size_t(open++)].text;
        const QString args = range(t, open + 1, u.e - 1);
        if (plain && !qualified) {
          // SQLite's namesakes answer otherwise: SUBSTR from 0 or past the
          // end, ROUND to places below zero, an empty text not null.
          if (name == "substr") return "ora_substr(" + args + ")";
          if (name == "round") return "ora_round(" + args + ")";
          if (name == "trim" || name == "ltrim" || name == "rtrim") return "NULLIF(" + head + between + "(" + args + "), '')";
        }
        return head + between + "(" + args + ")";
      }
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

  QString range(const Tokens& t, int b, int e) {
    const std::vector<Unit> u = units(t, b, e);
    QString out;
    auto isConcat = [&](size_t k) {
      const Token& x = t[size_t(u[k].b)];
      return u[k].kind == Unit::Other && x.kind == Tok::Symbol && x.text == "||";
    };
    auto nextSigUnit = [&](size_t k) {
      while (k < u.size() && !sig(t[size_t(u[k].b)])) ++k;
      return k;
    };
    // Unit k is one of the symbols (each one character).
    auto isSymbol = [&](size_t k, const char* symbols) {
      if (k >= u.size() || u[k].kind != Unit::Other) return false;
      const Token& x = t[size_t(u[k].b)];
      return x.kind == Tok::Symbol && x.text.size() == 1 && std::strchr(symbols, x.text[0].toLatin1()) != nullptr;
    };
    // The last unit of the operand that starts at k: a call's window, OVER (...), is part of it.
    auto operandEnd = [&](size_t k) {
      if (k >= u.size() || u[k].kind != Unit::Call) return k;
      const size_t over = nextSigUnit(k + 1);
      if (over >= u.size() || u[over].kind != Unit::Chain || !t[size_t(u[over].b)].Is("OVER")) return k;
      const size_t window = nextSigUnit(over + 1);
      return window < u.size() && u[window].kind == Unit::Group ? window : k;
    };
    // The last unit of the term that starts at k: its factors joined by * and /.
    auto termEnd = [&](size_t k) {
      k = operandEnd(k);
      for (size_t op = nextSigUnit(k + 1); op < u.size() && isSymbol(op, "*/"); op = nextSigUnit(k + 1)) {
        const size_t next = nextSigUnit(op + 1);
        if (next >= u.size()) break;
        k = operandEnd(next);
      }
      return k;
    };
    size_t previous = u.size();  // the last significant unit written
    // ORDER BY at this level: Oracle puts nulls last when ascending, first when descending.
    bool inOrder = false, itemDesc = false, itemNulls = false, itemAny = false;
    qsizetype itemEnd = 0;  // after the item's last significant unit, before blanks and comments
    auto closeItem = [&] {
      if (inOrder && itemAny && !itemNulls) out.insert(itemEnd, itemDesc ? " NULLS FIRST" : " NULLS LAST");
      itemDesc = itemNulls = itemAny = false;
    };
    for (size_t k = 0; k < u.size(); ++k) {
      const Token& head = t[size_t(u[k].b)];
      if (sig(head) && u[k].kind == Unit::Chain && u[k].e - u[k].b == 1) {
        if (head.Is("ORDER")) {
          const size_t b = nextSigUnit(k + 1);
          if (b < u.size() && t[size_t(u[b].b)].Is("BY")) {
            closeItem();
            out += unit(t, u[k]);
            for (size_t w = k + 1; w <= b; ++w) out += unit(t, u[w]);
            k = b;
            inOrder = true;
            continue;
          }
        } else if (inOrder && (head.Is("LIMIT") || head.Is("OFFSET") || head.Is("UNION") || head.Is("ROWS"))) {
          closeItem();
          inOrder = false;
        } else if (inOrder && head.Is("DESC")) {
          itemDesc = true;
        } else if (inOrder && head.Is("NULLS")) {
          itemNulls = true;
        }
      }
      if (inOrder && sig(head)) {
        if (u[k].kind == Unit::Other && head.kind == Tok::Symbol && head.text == ",") {
          closeItem();
          out += ",";
          previous = k;
          continue;
        }
        itemAny = true;
      }
      size_t n = nextSigUnit(k + 1);
      if (sig(t[size_t(u[k].b)]) && n < u.size() && isConcat(n)) {
        // a || b || c: Oracle takes null as empty text, and dates in the session's format.
        QStringList ops;
        auto operand = [&](size_t idx) {
          const QString s = unit(t, u[idx]);
          ops << (isDateUnit(t, u[idx]) ? "ora_datetext(" + s + ")" : s);
        };
        operand(k);
        while (n < u.size() && isConcat(n)) {
          const size_t o = nextSigUnit(n + 1);
          if (o >= u.size()) throw Error(QStringLiteral("Missing operand after ||"));
          operand(o);
          k = o;
          n = nextSigUnit(o + 1);
        }
        out += "ora_concat(" + ops.join(", ") + ")";
        itemEnd = out.size();
        previous = k;
        continue;
      }
      if (isSymbol(k, "/") && n < u.size() && !isSymbol(n, "+-")) {
        // Division by zero is an error, not SQLite's null; a divisor that
        // cannot be zero (a literal, NULLIF(..., 0)) goes as it is.
        const Token& d = t[size_t(u[n].b)];
        auto nullIfZero = [&] {
          if (u[n].kind != Unit::Call || !d.Is("NULLIF")) return false;
          int last = u[n].e - 2;  // before the closing parenthesis
          while (last > u[n].b && !sig(t[size_t(last)])) --last;
          int comma = last - 1;
          while (comma > u[n].b && !sig(t[size_t(comma)])) --comma;
          return t[size_t(last)].kind == Tok::Number && t[size_t(last)].text.toDouble() == 0 &&
                 t[size_t(comma)].text == QLatin1String(",");
        };
        const bool safe = (d.kind == Tok::Number && d.text.toDouble() != 0) || nullIfZero();
        if (!safe) {
          const size_t last = operandEnd(n);
          out += "* 1.0 / ora_divisor(" + range(t, u[n].b, u[last].e) + ")";
          itemEnd = out.size();
          previous = k = last;
          prevWord.clear();
          continue;
        }
      }
      if (sig(head) && n < u.size() && isSymbol(n, "+-") && !isSymbol(previous, "+-*/")) {
        // a + b - c with a date among the terms: the sum is in days.
        std::vector<std::pair<size_t, size_t>> terms{{k, termEnd(k)}};
        std::vector<bool> minus{false};
        bool dated = terms[0].first == terms[0].second && mayBeDate(t, u[k]);
        for (size_t op = nextSigUnit(terms.back().second + 1); op < u.size() && isSymbol(op, "+-");
             op = nextSigUnit(terms.back().second + 1)) {
          const size_t first = nextSigUnit(op + 1);
          if (first >= u.size() || isSymbol(first, "+-*/")) break;  // a sign: left as written
          terms.push_back({first, termEnd(first)});
          minus.push_back(t[size_t(u[op].b)].text == QLatin1String("-"));
          dated = dated || (first == terms.back().second && mayBeDate(t, u[first]));
        }
        if (dated && terms.size() > 1) {
          auto render = [&](const std::pair<size_t, size_t>& term) { return range(t, u[term.first].b, u[term.second].e); };
          QString sum = render(terms[0]);
          for (size_t i = 1; i < terms.size(); ++i)
            sum = (minus[i] ? "ora_sub(" : "ora_add(") + sum + ", " + render(terms[i]) + ")";
          out += sum;
          itemEnd = out.size();
          previous = k = terms.back().second;
          prevWord.clear();
          continue;
        }
      }
      out += unit(t, u[k]);
      if (sig(head)) {
        previous = k;
        itemEnd = out.size();
        prevWord = u[k].kind == Unit::Chain && head.kind == Tok::Ident && u[k].e - u[k].b == 1 ? head.text.toUpper()
                                                                                               : QString();
      }
    }
    closeItem();
    return out;
  }
};

QString rewriteDml(Rewriter& r, Tokens t, int b, int e) {
  rejectUnsupported(t, b, e);
  const int first = nextSig(t, b, e);
  if (first < e && t[size_t(first)].Is("DELETE")) {
    const int second = nextSig(t, first + 1, e);
    if (second < e && !t[size_t(second)].Is("FROM")) t[size_t(first)].text += QStringLiteral(" FROM");
  }
  return r.range(t, b, e);
}

// Drops a trailing ';' and tells whether another statement follows a ';'.
int statementEnd(const Tokens& t) {
  int depth = 0;
  const int n = int(t.size());
  for (int i = 0; i < n; ++i) {
    const Token& x = t[size_t(i)];
    if (x.kind != Tok::Symbol) continue;
    if (x.text == "(") ++depth;
    else if (x.text == ")") --depth;
    else if (x.text == ";" && depth == 0) {
      if (nextSig(t, i + 1, n) < n) unsupported(QStringLiteral("several statements in one text"));
      return i;
    }
  }
  return n;
}

QString tokenValue(const Token& x) {
  if (x.kind == Tok::Quoted || x.kind == Tok::String) {
    QString v = x.text.mid(1, x.text.size() - 2);
    v.replace(x.text.left(1) + x.text.left(1), x.text.left(1));
    return v;
  }
  return x.text;
}

}  // namespace

QString ResultName(const QString& name, const QSet<QString>& quotedNames) {
  return quotedNames.contains(name) ? name : name.toUpper();
}

Statement Translate(const QString& text, const Names& names, const QSet<QString>& dateParams) {
  const Tokens t = sql::Tokenize(text);
  const int n = int(t.size());
  Rewriter r{names, dateParams, {}};
  Statement st;
  for (const Token& x : t) {
    if (x.kind != Tok::Quoted) continue;
    if (x.text == QLatin1String("\"\""))
      throw Error(QStringLiteral("Illegal zero-length identifier \"\" in statement"));
    st.quotedNames.insert(tokenValue(x));
  }
  std::vector<int> s;
  for (int i = 0; i < n; ++i)
    if (sig(t[size_t(i)])) s.push_back(i);
  if (s.empty()) throw Error(QStringLiteral("Empty statement"));
  const Token& first = t[size_t(s[0])];

  if (first.Is("SET") && s.size() > 1 && t[size_t(s[1])].Is("ROLE")) {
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
      if (t[size_t(s[last])].text == ";" && last > k + 2) --last;
      if (last == k + 2) {
        st.password = tokenValue(t[size_t(s[k + 2])]);
      } else {
        for (int i = s[k + 2]; i <= s[last]; ++i) st.password += t[size_t(i)].text;
      }
      return st;
    }
    if (k < s.size() && t[size_t(s[k])].text == ";") ++k;
    if (k < s.size()) unsupported(QStringLiteral("SET ROLE with more than one role"));
    return st;
  }
  if ((first.Is("COMMIT") || first.Is("ROLLBACK")) &&
      (s.size() == 1 || t[size_t(s[1])].Is("WORK") || t[size_t(s[1])].text == ";")) {
    st.kind = first.Is("COMMIT") ? Statement::Kind::Commit : Statement::Kind::Rollback;
    return st;
  }
  if (first.Is("BEGIN")) {
    const bool transaction = s.size() == 1 || t[size_t(s[1])].text == ";" || t[size_t(s[1])].Is("TRANSACTION") ||
                             t[size_t(s[1])].Is("DEFERRED") || t[size_t(s[1])].Is("IMMEDIATE") ||
                             t[size_t(s[1])].Is("EXCLUSIVE");
    if (transaction) {
      statementEnd(t);  // one statement only
      st.kind = Statement::Kind::Transaction;
      st.sql = text;
      return st;
    }
    // BEGIN step; step; ... END;
    size_t last = s.size() - 1;
    if (t[size_t(s[last])].text == ";") --last;
    if (last == 0 || !t[size_t(s[last])].Is("END")) unsupported(QStringLiteral("PL/SQL block without END;"));
    st.kind = Statement::Kind::Block;
    const int inner = s[0] + 1, innerEnd = s[last];
    int stepStart = inner, depth = 0, written = 0;
    auto addStep = [&](int b, int e) {
      const int f = nextSig(t, b, e);
      if (f >= e) return;
      const Token& x = t[size_t(f)];
      ++written;
      if (x.Is("NULL") && nextSig(t, f + 1, e) >= e) return;
      if (x.Is("DELETE") || x.Is("INSERT") || x.Is("UPDATE")) {
        st.steps.push_back({Step::Kind::Sql, rewriteDml(r, t, b, e), {}, {}});
        return;
      }
      if (x.kind == Tok::Ident && !x.Is("BEGIN") && !x.Is("DECLARE") && !x.Is("IF") && !x.Is("LOOP") &&
          !x.Is("FOR") && !x.Is("WHILE") && !x.Is("EXCEPTION") && !x.Is("SELECT") && !x.Is("COMMIT") &&
          !x.Is("ROLLBACK") && !x.Is("RAISE") && !x.Is("RETURN")) {
        int i = f;
        QString name;
        bool ok = true;
        while (i < e) {
          const Token& y = t[size_t(i)];
          if (y.kind == Tok::Ident) name += y.text.toLower();
          else if (y.kind == Tok::Symbol && y.text == ".") name += '.';
          else break;
          ++i;
        }
        Step step{Step::Kind::Call, {}, name, {}};
        int k = nextSig(t, i, e);
        if (k < e && t[size_t(k)].text == "(") {
          const int close = matchParen(t, k, e);
          rejectUnsupported(t, k + 1, close);
          if (nextSig(t, k + 1, close) < close) step.argsSelect = "SELECT " + r.range(t, k + 1, close);
          k = nextSig(t, close + 1, e);
        }
        ok = k >= e;
        if (ok) {
          if (names.isProcedure && names.isProcedure(name)) {
            st.steps.push_back(step);
            return;
          }
          if (names.isFunction && names.isFunction(name))
            throw Error(QStringLiteral("Function '%1' called as a procedure").arg(name.toUpper()));
          throw Error(QStringLiteral("Unknown server routine '%1' (identifier must be declared)").arg(name.toUpper()));
        }
      }
      unsupported(x.text.toUpper() + QStringLiteral(" in PL/SQL block"));
    };
    for (int i = inner; i < innerEnd; ++i) {
      const Token& x = t[size_t(i)];
      if (x.kind != Tok::Symbol) continue;
      if (x.text == "(") ++depth;
      else if (x.text == ")") --depth;
      else if (x.text == ";" && depth == 0) {
        addStep(stepStart, i);
        stepStart = i + 1;
      }
    }
    if (nextSig(t, stepStart, innerEnd) < innerEnd) unsupported(QStringLiteral("PL/SQL step without ';'"));
    if (written == 0) throw Error(QStringLiteral("Empty PL/SQL block: BEGIN ... END; needs at least one statement"));
    return st;
  }
  const int end = statementEnd(t);
  st.kind = Statement::Kind::Plain;
  st.sql = rewriteDml(r, t, 0, end);
  return st;
}

}  // namespace db::oracle
