#pragma once
// Statement texts of the purchase-commission report. Each runs unchanged on
// Oracle and on the embedded server: standard joins, DECODE and NVL.

#include <QString>
#include <QStringList>

namespace consultas_comissoes {

// Production lines of :codigo_empresa the user may see.
QStringList LinhaProducao();
// One row per date, advisor, owner, species, order and settlement.
QStringList Relatorio();
// One row per advisor.
QStringList Sintetico();
// Company and advisor lookups (one statement each, given to the lookup dialog).
QString PesquisaEmpresa();
QString PesquisaAssessor();

// The inner query: one row per date, species, advisor, owner, order and
// settlement with its heads and its value by the advisor's calculation method.
QStringList ComissoesPorMetodo();

// The analytic and synthetic statements around a given inner query. The
// advisor comes in as a CROSS JOIN with its key among the conditions: with a
// plain join the embedded server may loop over the advisors first, so it writes
// every inner row to a temporary table; the CROSS JOIN keeps the inner query as
// the outer loop, its rows read as they come (Oracle plans either freely).
QStringList RelatorioSobre(const QStringList& comissoes);
QStringList SinteticoSobre(const QStringList& comissoes);

}  // namespace consultas_comissoes
