// Cutting one level of tokens into operands.

#include "platform/db/src/Operands.h"

#include "db/Db.h"

#include <cstring>

namespace db::oracle {

using sql::Tok;
using sql::Token;

bool Significant(const Token& t) { return t.kind != Tok::Space && t.kind != Tok::Comment; }

bool OneOf(const Token& x, std::initializer_list<const char*> words) {
  if (x.kind != Tok::Ident) return false;
  for (const char* w : words)
    if (x.Is(w)) return true;
  return false;
}

int NextSignificant(const Tokens& t, int i, int e) {
  while (i < e && !Significant(t[size_t(i)])) ++i;
  return i;
}

int MatchParen(const Tokens& t, int open, int e) {
  int depth = 0;
  for (int i = open; i < e; ++i) {
    if (t[size_t(i)].kind != Tok::Symbol) continue;
    if (t[size_t(i)].IsChar('(')) ++depth;
    else if (t[size_t(i)].IsChar(')') && --depth == 0) return i;
  }
  throw Error(QStringLiteral("Unbalanced parentheses in statement"));
}

int MatchEnd(const Tokens& t, int caseTok, int e) {
  int depth = 0;
  for (int i = caseTok; i < e; ++i) {
    if (t[size_t(i)].Is("CASE")) ++depth;
    else if (t[size_t(i)].Is("END") && --depth == 0) return i;
  }
  throw Error(QStringLiteral("CASE without END in statement"));
}

namespace {

// Words that may stand before a parenthesis without calling anything.
bool keyword(const Token& x) {
  return OneOf(x, {"SELECT", "WHERE", "AND", "OR", "NOT", "IN", "ON", "FROM", "EXISTS", "BY", "AS", "WHEN", "THEN",
                   "ELSE", "VALUES", "INTO", "UNION", "ALL", "SET", "HAVING", "OVER", "JOIN", "DISTINCT", "IS",
                   "LIKE", "BETWEEN", "END", "USING", "WITH", "RETURN", "ANY", "SOME", "EXCEPT", "INTERSECT"});
}

}  // namespace

Units::Units(const Tokens& t, int b, int e) : tokens(t) {
  int i = b;
  while (i < e) {
    const Token& x = t[size_t(i)];
    if (!Significant(x)) {
      u_.push_back({i, i + 1, Unit::Other});
      ++i;
      continue;
    }
    if (x.Is("CASE")) {
      const int end = MatchEnd(t, i, e);
      u_.push_back({i, end + 1, Unit::Case});
      i = end + 1;
    } else if (const int lit = oracle::NextSignificant(t, i + 1, e);
               x.Is("DATE") && lit < e && t[size_t(lit)].kind == Tok::String) {
      u_.push_back({i, lit + 1, Unit::DateLiteral});
      i = lit + 1;
    } else if (x.kind == Tok::Ident || x.kind == Tok::Quoted) {
      int j = i + 1;
      while (j + 1 < e && t[size_t(j)].kind == Tok::Symbol && t[size_t(j)].IsChar('.') &&
             (t[size_t(j + 1)].kind == Tok::Ident || t[size_t(j + 1)].kind == Tok::Quoted))
        j += 2;
      const int k = oracle::NextSignificant(t, j, e);
      if (k < e && t[size_t(k)].kind == Tok::Symbol && t[size_t(k)].IsChar('(') && !(j == i + 1 && keyword(x))) {
        const int close = MatchParen(t, k, e);
        // f(...) OVER (...): one operand.
        const int over = oracle::NextSignificant(t, close + 1, e);
        const int window = over < e && t[size_t(over)].Is("OVER") ? oracle::NextSignificant(t, over + 1, e) : e;
        if (window < e && t[size_t(window)].kind == Tok::Symbol && t[size_t(window)].IsChar('(')) {
          const int end = MatchParen(t, window, e);
          u_.push_back({i, end + 1, Unit::Window});
          i = end + 1;
          continue;
        }
        u_.push_back({i, close + 1, Unit::Call});
        i = close + 1;
      } else {
        u_.push_back({i, j, Unit::Chain});
        i = j;
      }
    } else if (x.kind == Tok::Symbol && x.IsChar('(')) {
      const int close = MatchParen(t, i, e);
      u_.push_back({i, close + 1, Unit::Group});
      i = close + 1;
    } else {
      u_.push_back({i, i + 1, Unit::Other});
      ++i;
    }
  }
}

std::vector<std::pair<size_t, size_t>> Units::Arguments() const {
  std::vector<std::pair<size_t, size_t>> out;
  size_t start = 0;
  for (size_t k = 0; k <= size(); ++k)
    if (k == size() || IsSymbol(k, ",")) {
      out.push_back({start, k});
      start = k + 1;
    }
  return out;
}

size_t Units::NextSignificant(size_t k) const {
  while (k < u_.size() && !IsSignificant(k)) ++k;
  return k;
}

size_t Units::BeforeFactor(size_t k) const {
  auto before = [&](size_t i) {
    while (i > 0)
      if (IsSignificant(--i)) return i;
    return size();
  };
  size_t op = before(k);
  // A sign after no operand is the factor's own.
  while (op < size() && IsSymbol(op, "+-")) {
    const size_t left = before(op);
    if (left < size() && IsOperand(left)) break;
    op = left;
  }
  return op;
}

bool Units::IsSymbol(size_t k, const char* symbols) const {
  if (k >= u_.size() || u_[k].kind != Unit::Other) return false;
  const Token& x = Head(k);
  return x.kind == Tok::Symbol && x.text.size() == 1 && std::strchr(symbols, x.text[0].toLatin1()) != nullptr;
}

bool Units::IsConcat(size_t k) const {
  return u_[k].kind == Unit::Other && Head(k).kind == Tok::Symbol && Head(k).text == "||";
}

bool Units::IsOperand(size_t k) const {
  if (k >= u_.size()) return false;
  const Token& x = Head(k);
  switch (u_[k].kind) {
    case Unit::Other: return x.kind == Tok::Number || x.kind == Tok::String || x.kind == Tok::Param;
    case Unit::Chain: return !(u_[k].e - u_[k].b == 1 && (keyword(x) || x.Is("UNIQUE") || x.Is("CASE")));
    default: return true;
  }
}

bool Units::IsOperator(size_t k, Precedence p) const {
  switch (p) {
    case Precedence::Factor: return false;
    case Precedence::Term: return IsSymbol(k, "*/");
    case Precedence::Sum: return IsSymbol(k, "+-") || (k < size() && IsConcat(k));
  }
  return false;
}

size_t Units::End(size_t k, Precedence p) const {
  if (k >= size()) return k;
  if (p == Precedence::Factor) {
    while (IsSymbol(k, "+-") && NextSignificant(k + 1) < size()) k = NextSignificant(k + 1);  // signs
    return k;
  }
  const Precedence tighter = p == Precedence::Sum ? Precedence::Term : Precedence::Factor;
  k = End(k, tighter);
  for (size_t op = NextSignificant(k + 1); op < size() && IsOperator(op, p); op = NextSignificant(k + 1)) {
    const size_t next = NextSignificant(op + 1);
    if (next >= size() || !(IsOperand(next) || IsSymbol(next, "+-"))) break;
    k = End(next, tighter);
  }
  return k;
}

bool Units::Starts(size_t k, size_t previous, Precedence p) const {
  if (k >= size() || !IsSignificant(k) || !(IsOperand(k) || IsSymbol(k, "+-"))) return false;
  if (previous >= size()) return true;
  if (IsSymbol(previous, "*/") || (p != Precedence::Term && IsSymbol(previous, "+-"))) return false;
  return !(p == Precedence::Sum && IsConcat(previous));
}

Unit CallOf(const Tokens& t, const Unit& u) {
  if (u.kind != Unit::Window) return u;
  int open = u.b;
  while (!(t[size_t(open)].kind == Tok::Symbol && t[size_t(open)].IsChar('('))) ++open;
  return {u.b, MatchParen(t, open, u.e) + 1, Unit::Call};
}

[[noreturn]] void Unsupported(const QString& what) {
  throw Error(QStringLiteral("Unsupported construct: ") + what);
}

}  // namespace db::oracle
