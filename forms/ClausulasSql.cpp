// Work on the last marker line of each kind; field names go double-quoted, quotes inside doubled.

#include "forms/ClausulasSql.h"

int UltimaLinhaCom(const QStringList& linhas, const QString& marcador) {
  for (int i = linhas.size() - 1; i >= 0; --i)
    if (linhas.at(i).contains(marcador, Qt::CaseSensitive)) return i;
  return -1;
}

QString IdentificadorCitado(const QString& campo) {
  QString c = campo;
  c.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + c + QLatin1Char('"');
}

QStringList SubstituiOrdem(QStringList linhas, const QString& campo) {
  const int o = UltimaLinhaCom(linhas, kMarcadorOrderBy);
  if (o >= 0)
    linhas.erase(linhas.begin() + o, linhas.end());
  else
    linhas.append(kMarcadorWhere);
  linhas.append(kMarcadorOrderBy);
  linhas.append(QStringLiteral("ORDER BY ") + IdentificadorCitado(campo));
  return linhas;
}

QStringList SubstituiFiltro(QStringList linhas, const QString& condicao) {
  int w = UltimaLinhaCom(linhas, kMarcadorWhere);
  const int o = UltimaLinhaCom(linhas, kMarcadorOrderBy);
  if (w < 0) w = o >= 0 ? o : linhas.size();  // no marker: the filter goes before the sort
  if (o > w) linhas.erase(linhas.begin() + w, linhas.begin() + o);
  linhas.insert(w, kMarcadorWhere);
  linhas.insert(w + 1, condicao);
  return linhas;
}

Comparacao MontaPredicado(const QString& operador, const QString& valor) {
  const QString v = AparaBrancos(valor);
  const QString p = QLatin1Char(':') + kParametroPesquisa;
  if (operador == QLatin1String("Contendo")) return {QStringLiteral("LIKE ") + p, QLatin1Char('%') + v + QLatin1Char('%')};
  if (operador == QLatin1String("Iniciado")) return {QStringLiteral("LIKE ") + p, v + QLatin1Char('%')};
  if (operador == QLatin1String("Finalizado")) return {QStringLiteral("LIKE ") + p, QLatin1Char('%') + v};
  // Any other operator text is one of the list's own constants.
  return {operador.isEmpty() ? p : operador + QLatin1Char(' ') + p, v};
}

QString AparaBrancos(const QString& s) {
  qsizetype from = 0, to = s.size();
  while (from < to && s[from].unicode() <= u' ') ++from;
  while (to > from && s[to - 1].unicode() <= u' ') --to;
  return s.mid(from, to - from);
}

QString MaiusculasAscii(const QString& s) {
  QString r = s;
  for (QChar& c : r)
    if (c >= 'a' && c <= 'z') c = QChar(c.unicode() - 32);
  return r;
}

QString MinusculasAscii(const QString& s) {
  QString r = s;
  for (QChar& c : r)
    if (c >= 'A' && c <= 'Z') c = QChar(c.unicode() + 32);
  return r;
}

CondicaoPesquisa ColunaPesquisa(const QString& campo, const QString& texto, ModoCaixa modo) {
  const QString coluna = IdentificadorCitado(campo);
  switch (modo) {
    case ModoCaixa::Maiusculas: return {QStringLiteral("Upper(") + coluna + QLatin1Char(')'), MaiusculasAscii(texto)};
    case ModoCaixa::Minusculas: return {QStringLiteral("Lower(") + coluna + QLatin1Char(')'), MinusculasAscii(texto)};
    case ModoCaixa::Identico: break;
  }
  return {coluna, texto};
}
