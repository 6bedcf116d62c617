#pragma once
// The report's filters as its statements take them, and the one place that
// binds them to a statement: the form, the tests and the benchmarks all go
// through Filtra, so a new filter is a member here and a row in its table.

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Query;
}

namespace consultas_comissoes {

struct Filtro {
  double empresa = 0;   // company code, 0 = every company
  QDate inicio;         // first slaughter date
  QDate fim;            // last slaughter date
  double entidade = 0;  // the advisor's entity code, 0 = every advisor
  double linha = 0;     // production line id, 0 = every line
};

// The value the filter gives the statements' parameter `nome` (any case): a
// double, or the date as a QDateTime at midnight. A name the filter has no
// value for, or a date it lacks, is an error that names the parameter.
QVariant Valor(const Filtro& f, const QString& nome);

// Sets every parameter of q from f (the report statements' empresa,
// data_inicial, data_final, entidade and id_linha_producao; the line list's
// codigo_empresa), so no statement runs with one left unset.
void Filtra(db::Query& q, const Filtro& f);

}  // namespace consultas_comissoes
