#pragma once
// The two layouts of the purchase-commission report, laid out in code on the
// banded report engine: analytic (per date, advisor and owner) and synthetic
// (one line per advisor).

namespace report {
class Report;
}

namespace layouts_comissoes {

// Fills an empty report with the analytic layout over the columns of the
// analytic statement (DATA, ASSESSOR_PECUARIO, PECUARISTA, DESCRICAO,
// QUANTIDADE, VALOR, P_EMPRESA, P_PERIODO).
void MontaRelatorio(report::Report& r);
// Fills an empty report with the synthetic layout (ASSESSOR_PECUARIO,
// QUANTIDADE, VALOR, P_EMPRESA, P_PERIODO).
void MontaReportSintetico(report::Report& r);

}  // namespace layouts_comissoes
