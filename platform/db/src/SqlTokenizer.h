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
  QString ParamName() const { return text.mid(1); }
};

std::vector<Token> Tokenize(const QString& sql);

// Parameter names in order of first occurrence, one per name whatever its case.
QStringList ParamNames(const QString& sql);

// The text with the secret of "IDENTIFIED BY <secret>" replaced by "***".
QString RedactSecrets(const QString& sql);

}  // namespace db::sql
