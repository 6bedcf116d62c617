// Splits a statement into words, symbols, strings, quoted names, comments and
// blanks, each whole, so rewriting never looks inside a string.

#include "platform/db/src/SqlTokenizer.h"

namespace db::sql {

bool Token::Is(const char* word) const {
  if (kind != Tok::Ident && kind != Tok::Symbol) return false;
  const QLatin1String w(word);
  return text.size() == w.size() && text.compare(w, Qt::CaseInsensitive) == 0;
}

namespace {
bool IdentStart(QChar c) { return c.isLetter() || c == '_'; }
bool IdentPart(QChar c) { return c.isLetterOrNumber() || c == '_' || c == '$' || c == '#'; }
}  // namespace

namespace {

// The delimiter that closes q'X...X'.
QChar closingOf(QChar open) {
  switch (open.unicode()) {
    case '[': return QLatin1Char(']');
    case '{': return QLatin1Char('}');
    case '<': return QLatin1Char('>');
    case '(': return QLatin1Char(')');
    default: return open;
  }
}

// Where a national (N'...') or alternatively quoted (q'X...X', Nq'X...X')
// literal starting at i ends, or i when none starts there. Unterminated, it
// runs to the end, as a plain literal does.
int quoteLiteralEnd(const QString& s, int i) {
  const int n = s.size();
  int k = i;
  if (k < n && (s[k] == 'n' || s[k] == 'N')) ++k;
  const bool alternative = k < n && (s[k] == 'q' || s[k] == 'Q');
  if (alternative) ++k;
  if (k == i || k >= n || s[k] != '\'') return i;
  if (!alternative) {  // N'...': a plain literal after its N
    ++k;
    while (k < n) {
      if (s[k] == '\'') {
        if (k + 1 < n && s[k + 1] == '\'') { k += 2; continue; }
        return k + 1;
      }
      ++k;
    }
    return n;
  }
  if (k + 1 >= n || s[k + 1].isSpace()) return i;
  const QChar close = closingOf(s[k + 1]);
  for (int j = k + 2; j + 1 < n; ++j)
    if (s[j] == close && s[j + 1] == '\'') return j + 2;
  return n;
}

}  // namespace

QString PlainLiteral(const QString& text) {
  int k = 0;
  if (k < text.size() && (text[k] == 'n' || text[k] == 'N')) ++k;
  if (k >= text.size() || !(text[k] == 'q' || text[k] == 'Q')) return text.mid(k);
  // q'X...X': the text between the delimiters, its quotes doubled.
  QString inner = text.mid(k + 3);
  if (text.size() - k >= 5 && text.endsWith('\'') && text[text.size() - 2] == closingOf(text[k + 2])) inner.chop(2);
  return "'" + inner.replace(QLatin1String("'"), QLatin1String("''")) + "'";
}

std::vector<Token> Tokenize(const QString& s) {
  std::vector<Token> out;
  const int n = s.size();
  int i = 0;
  auto push = [&](Tok k, int from, int to) { out.push_back({k, s.mid(from, to - from)}); };
  while (i < n) {
    const QChar c = s[i];
    const int start = i;
    if (c.isSpace()) {
      while (i < n && s[i].isSpace()) ++i;
      push(Tok::Space, start, i);
    } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
      while (i < n && s[i] != '\n') ++i;
      push(Tok::Comment, start, i);
    } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      const int end = s.indexOf(QLatin1String("*/"), i + 2);
      i = end < 0 ? n : end + 2;
      push(Tok::Comment, start, i);
    } else if (const int q = quoteLiteralEnd(s, i); q > i) {
      // Oracle's N'...', q'[...]' and Nq'{...}': text, as one token.
      i = q;
      push(Tok::String, start, i);
    } else if (c == '\'' || c == '"') {
      // A doubled quote stands for itself; an unterminated one runs to the end.
      ++i;
      while (i < n) {
        if (s[i] == c) {
          if (i + 1 < n && s[i + 1] == c) { i += 2; continue; }
          ++i;
          break;
        }
        ++i;
      }
      push(c == '\'' ? Tok::String : Tok::Quoted, start, i);
    } else if (c == ':' && i + 1 < n && IdentPart(s[i + 1])) {
      ++i;
      while (i < n && IdentPart(s[i])) ++i;
      push(Tok::Param, start, i);
    } else if (IdentStart(c)) {
      while (i < n && IdentPart(s[i])) ++i;
      push(Tok::Ident, start, i);
    } else if (c.isDigit() || (c == '.' && i + 1 < n && s[i + 1].isDigit())) {
      while (i < n && (s[i].isDigit() || s[i] == '.')) ++i;
      if (i < n && (s[i] == 'e' || s[i] == 'E') && i + 1 < n &&
          (s[i + 1].isDigit() || ((s[i + 1] == '+' || s[i + 1] == '-') && i + 2 < n && s[i + 2].isDigit()))) {
        i += 2;
        while (i < n && s[i].isDigit()) ++i;
      }
      push(Tok::Number, start, i);
    } else {
      static const char* const two[] = {"||", "<=", ">=", "<>", "!=", ":=", "=>"};
      int len = 1;
      for (const char* t : two)
        if (i + 1 < n && c == QLatin1Char(t[0]) && s[i + 1] == QLatin1Char(t[1])) len = 2;
      i += len;
      push(Tok::Symbol, start, i);
    }
  }
  return out;
}

QStringList ParamNames(const QString& sql) {
  QStringList names;
  for (const Token& t : Tokenize(sql)) {
    if (t.kind != Tok::Param) continue;
    const QString name = t.ParamName();
    if (!names.contains(name, Qt::CaseInsensitive)) names << name;
  }
  return names;
}

namespace {

bool HoldsSecretWord(const QString& sql) {
  return sql.contains(QLatin1String("IDENTIFIED"), Qt::CaseInsensitive) ||
         sql.contains(QLatin1String("PASSWORD"), Qt::CaseInsensitive);
}

// Walks the statement, giving each token and whether it is (part of) a secret.
template <typename Visit>
void WalkSecrets(const QString& sql, Visit visit) {
  // 1 after IDENTIFIED, 2 after BY, 3 the rest up to ';' is the secret;
  // 4 after PASSWORD, 5 after PASSWORD =.
  int stage = 0;
  for (const Token& t : Tokenize(sql)) {
    if (stage == 3) {
      if (t.kind == Tok::Symbol && t.text == QLatin1String(";")) {
        stage = 0;
        visit(t, false);
      } else {
        visit(t, true);
      }
      continue;
    }
    if (t.kind == Tok::Space || t.kind == Tok::Comment) {
      visit(t, false);
      continue;
    }
    if (stage == 2 && t.kind != Tok::Param) {
      visit(t, true);
      stage = 3;
      continue;
    }
    if ((stage == 4 || stage == 5) &&
        (t.kind == Tok::String || t.kind == Tok::Quoted || t.kind == Tok::Number)) {
      visit(t, true);
      stage = 0;
      continue;
    }
    if (stage == 4 && t.kind == Tok::Symbol && t.text == QLatin1String("=")) stage = 5;
    else if (t.Is("IDENTIFIED")) stage = 1;
    else if (stage == 1 && t.Is("BY")) stage = 2;
    else if (t.Is("PASSWORD")) stage = 4;
    else stage = 0;
    visit(t, false);
  }
}

}  // namespace

QString RedactSecrets(const QString& sql) {
  if (!HoldsSecretWord(sql)) return sql;
  QString out;
  bool inSecret = false;
  WalkSecrets(sql, [&](const Token& t, bool secret) {
    if (!secret) out += t.text;
    else if (!inSecret) out += QStringLiteral("***");
    inSecret = secret;
  });
  return out;
}

QStringList SecretsOf(const QString& sql) {
  QStringList out;
  if (!HoldsSecretWord(sql)) return out;
  WalkSecrets(sql, [&](const Token& t, bool secret) {
    if (!secret || t.kind == Tok::Space || t.kind == Tok::Comment) return;
    out << t.text;
    const QString text = t.kind == Tok::String ? PlainLiteral(t.text) : t.text;
    if ((t.kind == Tok::String || t.kind == Tok::Quoted) && text.size() >= 2) {
      const QChar q = text[0];
      QString inner = text.mid(1, text.size() - 2);
      inner.replace(QString(2, q), QString(q));
      if (!inner.isEmpty()) out << inner;
    }
  });
  return out;
}

namespace {
bool WordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }
}  // namespace

QString MaskKeyedSecrets(const QString& s, QStringList* values) {
  QString out;
  const qsizetype n = s.size();
  int depth = 0;  // braces open around the current position
  qsizetype i = 0;
  while (i < n) {
    const QChar c = s[i];
    if (!WordChar(c)) {
      if (c == QLatin1Char('{')) ++depth;
      else if (c == QLatin1Char('}') && depth > 0) --depth;
      out += c;
      ++i;
      continue;
    }
    qsizetype j = i;
    while (j < n && WordChar(s[j])) ++j;
    const QStringView word = QStringView(s).mid(i, j - i);
    qsizetype k = j;
    while (k < n && s[k] == QLatin1Char(' ')) ++k;
    const bool secretKey = k < n && s[k] == QLatin1Char('=') &&
                           (word.contains(QLatin1String("PWD"), Qt::CaseInsensitive) ||
                            word.contains(QLatin1String("PASSWORD"), Qt::CaseInsensitive));
    if (!secretKey) {
      out += word;
      i = j;
      continue;
    }
    out += QStringView(s).mid(i, k + 1 - i);  // the key as written and its '='
    qsizetype v = k + 1;
    while (v < n && s[v] == QLatin1Char(' ')) ++v;
    qsizetype end = v;
    if (v < n && s[v] == QLatin1Char('{')) {
      // Braced: up to the '}' that closes it ("}}" stands for a brace).
      end = v + 1;
      while (end < n) {
        if (s[end] == QLatin1Char('}')) {
          if (end + 1 < n && s[end + 1] == QLatin1Char('}')) {
            end += 2;
            continue;
          }
          ++end;
          break;
        }
        ++end;
      }
    } else {
      auto stop = [&](qsizetype at) {
        return s[at] == QLatin1Char(';') || (depth > 0 && s[at] == QLatin1Char('}'));
      };
      while (end < n && !stop(end)) ++end;
      // A ';' may be the password's own: what follows up to the next key goes with it.
      while (end < n && s[end] == QLatin1Char(';')) {
        qsizetype next = end + 1;
        while (next < n && !stop(next)) ++next;
        const QStringView segment = QStringView(s).mid(end + 1, next - end - 1);
        if (segment.contains(QLatin1Char('=')) || segment.trimmed().isEmpty()) break;
        end = next;
      }
    }
    if (values && end > v) {
      const QString value = s.mid(v, end - v);
      *values << value;
      if (value.startsWith(QLatin1Char('{')) && value.endsWith(QLatin1Char('}')) && value.size() > 2)
        *values << value.mid(1, value.size() - 2).replace(QLatin1String("}}"), QLatin1String("}"));
    }
    out += QStringLiteral("***");
    i = end;
  }
  return out;
}

QString MaskValues(QString text, const QStringList& secrets) {
  for (const QString& secret : secrets) {
    if (secret.isEmpty()) continue;
    if (secret.size() >= 3) {
      text.replace(secret, QStringLiteral("***"));
      continue;
    }
    qsizetype at = 0;
    while ((at = text.indexOf(secret, at)) >= 0) {
      const qsizetype after = at + secret.size();
      const bool alone = (at == 0 || !text[at - 1].isLetterOrNumber()) &&
                         (after >= text.size() || !text[after].isLetterOrNumber());
      if (alone) {
        text.replace(at, secret.size(), QStringLiteral("***"));
        at += 3;
      } else {
        at = after;
      }
    }
  }
  return text;
}

}  // namespace db::sql
