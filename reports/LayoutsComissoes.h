#pragma once
// The two layouts of the purchase-commission report, laid out in code on the
// banded report engine: analytic (per date, advisor and owner) and synthetic
// (one line per advisor).

#include <QStringList>

namespace report {
class Report;
class ImageItem;
class LabelItem;
}  // namespace report

namespace layouts_comissoes {

// What a layout hands back: the items the form fills before each printing
// and the statement columns the layout prints.
struct Itens {
  report::ImageItem& logotipo;
  report::LabelItem& usuario;  // "Usuário: " and the database user
  report::LabelItem& linha;    // the production line's name
  report::LabelItem& todas;    // "Todas" over the company's name when every company is chosen
  QStringList colunas;
};

struct ItensAnalitico : Itens {
  report::LabelItem& todasLinha;  // "Todas" over the production line when every company is chosen
};

// Fills an empty report with the analytic layout.
ItensAnalitico MontaRelatorio(report::Report& r);
// Fills an empty report with the synthetic layout.
Itens MontaReportSintetico(report::Report& r);

}  // namespace layouts_comissoes
