#pragma once
// Lexical view of a statement: strings, quoted identifiers and comments are
// single tokens, so nothing inside them is mistaken for a marker or a keyword.

#include <QString>
#include <QStringList>

#include <vector>

namespace db::sql {

enum class Tok { Space, Comment, Ident, Quoted, String, Number, Param, Symbol };

struct Token {
  Tok kind;
  QString text;  // exactly as written (a Param keeps its ':')
  bool Is(const char* word) const;  // identifier or symbol equal without regard to case
  bool IsChar(char c) const { return text.size() == 1 && text[0] == QLatin1Char(c); }  // exactly that one character
  bool IsName() const { return kind == Tok::Ident || kind == Tok::Quoted; }  // a name, plain or quoted
  QString ParamName() const { return text.mid(1); }
};

// Oracle's N'...', q'[...]' (any delimiter; [], {}, <> and () in pairs) and
// Nq'...' literals are String tokens, as written.
std::vector<Token> Tokenize(const QString& sql);

// A String token's text as a plain '...' literal of the same value.
QString PlainLiteral(const QString& text);

// Parameter names in order of first occurrence, one per name whatever its case.
QStringList ParamNames(const QString& sql);

// The text with the secret of "IDENTIFIED BY <secret>" (up to the next ';')
// and the literal after PASSWORD (PASSWORD 'x', PASSWORD = 'x') replaced by "***".
QString RedactSecrets(const QString& sql);
// The secrets RedactSecrets hides, as written (quotes included) and unquoted,
// so that a server's message echoing one can be masked too.
QStringList SecretsOf(const QString& sql);

// Text with "KEY=value" pairs (connection strings, folder names, messages):
// the value of every key whose name holds PWD or PASSWORD, any case, replaced
// by "***", whatever separates the pair from the rest (';', a blank, a
// brace) and at any depth of braces. A braced value goes whole; an unbraced
// one up to the next ';' or closing brace, and on past a ';' as long as what
// follows names no other key.
// values, when given, gets each value masked, as written and without braces.
QString MaskKeyedSecrets(const QString& text, QStringList* values = nullptr);

// text with every occurrence of each secret replaced by "***"; a secret of
// one or two characters only where it stands alone, not inside a word.
QString MaskValues(QString text, const QStringList& secrets);

}  // namespace db::sql
