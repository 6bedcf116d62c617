#include "platform/db/src/SqlTokenizer.h"

namespace db::sql {

bool Token::Is(const char* word) const {
  if (kind != Tok::Ident && kind != Tok::Symbol) return false;
  return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

namespace {
bool IdentStart(QChar c) { return c.isLetter() || c == '_'; }
bool IdentPart(QChar c) { return c.isLetterOrNumber() || c == '_' || c == '$' || c == '#'; }
}  // namespace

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

QString RedactSecrets(const QString& sql) {
  if (!sql.contains(QLatin1String("IDENTIFIED"), Qt::CaseInsensitive)) return sql;
  const std::vector<Token> toks = Tokenize(sql);
  QString out;
  int stage = 0;  // 1 after IDENTIFIED, 2 after BY: the rest up to ';' is the secret
  for (const Token& t : toks) {
    if (stage == 3) {
      if (t.kind == Tok::Symbol && t.text == ";") {
        stage = 0;
        out += t.text;
      }
      continue;
    }
    if (t.kind == Tok::Space || t.kind == Tok::Comment) {
      out += t.text;
      continue;
    }
    if (stage == 2 && t.kind != Tok::Param) {
      out += QStringLiteral("***");
      stage = 3;
      continue;
    }
    if (t.Is("IDENTIFIED")) stage = 1;
    else if (stage == 1 && t.Is("BY")) stage = 2;
    else stage = 0;
    out += t.text;
  }
  return out;
}

}  // namespace db::sql
