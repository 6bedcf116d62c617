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

// The inner union of the five calculation methods, as lines.
QStringList ComissoesPorMetodo();

}  // namespace consultas_comissoes
