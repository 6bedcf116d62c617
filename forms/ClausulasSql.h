#pragma once
// The marker lines at which the lookup dialogs and the consult forms replace
// the filter and the sort order of a query, and the search comparison.
// Pure text work: nothing here touches a database.

#include <QString>
#include <QStringList>

inline const QString kMarcadorWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString kMarcadorOrderBy = QStringLiteral("/* Clausula ORDER BY */");
// The one parameter a search binds; the user's text never enters the statement.
inline const QString kParametroPesquisa = QStringLiteral("ValorPesquisa");

// Index of the last line containing the marker (case-sensitive), or -1.
int UltimaLinhaCom(const QStringList& linhas, const QString& marcador);

// A field name as a double-quoted identifier, inner quotes doubled.
QString IdentificadorCitado(const QString& campo);

// Replaces the sort: drops the last ORDER BY marker and every line after it
// (appending the WHERE marker when there was none) and appends the marker and
// "ORDER BY <campo>".
QStringList SubstituiOrdem(QStringList linhas, const QString& campo);

// Replaces the filter between the last WHERE marker and the ORDER BY marker
// by the given condition line.
QStringList SubstituiFiltro(QStringList linhas, const QString& condicao);

// The comparison after the column expression and the value bound to it.
struct Comparacao {
  QString texto;  // "LIKE :ValorPesquisa", "= :ValorPesquisa", ...
  QString valor;
};
Comparacao MontaPredicado(const QString& operador, const QString& valor);

// The condition line of a one-field search ("WHERE <column> <comparison>")
// for the chosen case mode; the text folded the same way is the value to bind
// to kParametroPesquisa.
enum class ModoCaixa { Identico, Maiusculas, Minusculas };
struct CondicaoPesquisa {
  QString coluna;  // the field, or Upper(...) / Lower(...) of it
  QString valor;   // the search text folded to match
};
CondicaoPesquisa ColunaPesquisa(const QString& campo, const QString& texto, ModoCaixa modo);

// The text without the characters up to the blank (the blank and the control
// characters) at either end, as the platform's trim does: a no-break space or
// another script's space stays.
QString AparaBrancos(const QString& s);

// Case folding of the search text: the letters a-z or A-Z only.
QString MaiusculasAscii(const QString& s);
QString MinusculasAscii(const QString& s);
