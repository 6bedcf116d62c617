#pragma once
// Rows and a layout shaped like the commission report's, shared by the report engine tests.

#include "report/Report.h"

#include <QDate>

#include <memory>

namespace fixtures {

// Three nested groups as in the commission layout: date, advisor, owner.
inline std::shared_ptr<report::TableSource> CommissionRows() {
  auto t = std::make_shared<report::TableSource>(
      QStringList{"DATA", "ASSESSOR_PECUARIO", "PECUARISTA", "DESCRICAO", "QUANTIDADE", "VALOR"});
  const QDateTime d1(QDate(2026, 3, 2), QTime(0, 0));
  const QDateTime d2(QDate(2026, 3, 3), QTime(0, 0));
  t->AddRow({d1, "10 - ANA", "1 - JOAO", "BOI", qint64(10), 1234.5});
  t->AddRow({d1, "10 - ANA", "1 - JOAO", "VACA", qint64(5), QVariant()});  // no commission value
  t->AddRow({d1, "10 - ANA", "2 - PEDRO", "BOI", qint64(1), 100.0});
  t->AddRow({d1, "11 - BIA", "3 - RUI", "BOI", qint64(2), 20.25});
  // Same advisor and owner on the next date: the outer break must still break them.
  t->AddRow({d2, "11 - BIA", "3 - RUI", "BOI", qint64(3), -5.0});
  return t;
}

inline void CommissionLayout(report::Report& r) {
  using namespace report;
  r.Page().SetMargins(6.35, 6.35, 6.35, 12.192);
  auto& ph = r.AddBand(BandType::PageHeader, 20);
  ph.AddLabel("title", "Comissões", {90, 5, 100, 6}, {"Arial", 14, true});
  auto& gData = r.AddGroup("gData", "DATA");
  gData.Header(4.2).AddLabel("lData", "Data Abate:", {1.3, 0.3, 16, 3.7}, {"Arial", 8, true});
  gData.Header().AddField("fData", "DATA", {18.8, 0.3, 17.2, 3.7}, {"Arial", 8, true}).SetDisplayFormat("dd/mm/yyyy");
  auto& gAss = r.AddGroup("gAss", "ASSESSOR_PECUARIO");
  gAss.Header(4.8).AddField("fAss", "ASSESSOR_PECUARIO", {31.8, 0.5, 150, 3.7});
  auto& gPec = r.AddGroup("gPec", "PECUARISTA");
  gPec.Header(4.0).AddField("fPec", "PECUARISTA", {19.3, 0, 160, 4});
  auto& det = r.AddBand(BandType::Detail, 3.4);
  det.AddField("fDesc", "DESCRICAO", {32.8, 0.3, 80, 3.2}, {"Arial", 7});
  det.AddField("fQtd", "QUANTIDADE", {129.9, 0.3, 24.9, 3.2}, {"Arial", 7}, Align::Right).SetDisplayFormat("#,0;-#,0");
  det.AddField("fVal", "VALOR", {157.7, 0.3, 21.4, 3.2}, {"Arial", 7}, Align::Right).SetDisplayFormat("#,0.00;-#,0.00");
  auto& fPec = gPec.Footer(5.8);
  fPec.AddLabel("tPec", "Total Pecuarista", {103.5, 2.1, 20, 3.7});
  fPec.AddSum("sPecQ", "QUANTIDADE", {133.6, 2.1, 21.2, 3.2}).SetDisplayFormat("#,0;-#,0").SetResetGroup("gPec");
  fPec.AddSum("sPecV", "VALOR", {158, 2.1, 21.2, 3.2}).SetDisplayFormat("#,0.00;-#,0.00").SetResetGroup("gPec");
  auto& fAss = gAss.Footer(4.8);
  fAss.AddLabel("tAss", "Total Assessor", {1.3, 0.5, 31, 3.7});
  fAss.AddSum("sAssV", "VALOR", {158, 0.5, 21.2, 3.2}).SetDisplayFormat("#,0.00;-#,0.00").SetResetGroup("gAss");
  auto& fData = gData.Footer(5.3);
  fData.AddLabel("tData", "Total Data", {1.3, 0.3, 12.7, 3.7});
  fData.AddSum("sDataV", "VALOR", {158, 0.3, 21.2, 3.2}).SetDisplayFormat("#,0.00;-#,0.00").SetResetGroup("gData");
  auto& sum = r.AddBand(BandType::Summary, 4.8);
  sum.AddLabel("tGeral", "TOTAL GERAL", {1.3, 0.5, 21, 4}, {"Arial", 9, true});
  sum.AddSum("sQ", "QUANTIDADE", {133.6, 0.5, 21.2, 3.4}).SetDisplayFormat("#,0;-#,0");
  sum.AddSum("sV", "VALOR", {157.4, 0.5, 21.7, 3.7}).SetDisplayFormat("#,0.00;-#,0.00");
  auto& pf = r.AddBand(BandType::PageFooter, 4.2);
  pf.AddLabel("lPag", "Pag.:", {179.1, 0.3, 8.2, 4.2}, {"Arial", 10});
  pf.AddSystemVariable("vPag", SystemVariable::PageNumber, {188.6, 0.3, 8.2, 4.2}, {"Arial", 10}, Align::Right);
}

}  // namespace fixtures
