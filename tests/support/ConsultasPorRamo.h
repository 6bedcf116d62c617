#pragma once
// The commission statements with their inner query written as five SELECTs,
// one per calculation method, joined by UNION ALL, and the advisor joined on
// its key: the first form of these statements, kept as the reference the
// one-pass form is checked and measured against.

#include "reports/ConsultasComissoes.h"

namespace consultas_comissoes::por_ramo {

QStringList ComissoesPorMetodo();
QStringList Relatorio();
QStringList Sintetico();

}  // namespace consultas_comissoes::por_ramo
