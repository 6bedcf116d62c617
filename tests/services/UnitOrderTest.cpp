// The service units run in the library's load order: units that share
// namespaces and XML names answer lookups with the first registration.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "services/units/ServiceUnits.h"

namespace {

const std::vector<std::string> kLoadOrder = {
    "WS_CEP",       "WSIntegracaoRavex",      "WSIntegracaoSafeTrace", "InvoiceCareServices1", "WSCargas",
    "WSNFe",        "WSCTe",                  "WSMDFe",                "WS_MDE",               "U_RoterizacaoVisilogWS",
    "ApisulLogProd", "WS_PamCard",            "UDeDadosParaJSON",      "U_AverbacaoSeguroATM", "ApisulLog",
};

// The names keep the load order; which of them are there is checked apart.
bool inLoadOrder(const std::vector<std::string>& names) {
  auto at = kLoadOrder.begin();
  for (const auto& n : names) {
    while (at != kLoadOrder.end() && *at != n) ++at;
    if (at == kLoadOrder.end()) return false;
    ++at;
  }
  return true;
}

TEST(ServiceUnitTable, NamesFollowTheLoadOrderOnceEach) {
  std::vector<std::string> names;
  for (const auto& u : ServiceUnits()) names.emplace_back(u.name);
  EXPECT_TRUE(inLoadOrder(names)) << ::testing::PrintToString(names);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  for (const char* built : {"WS_CEP", "WSIntegracaoRavex", "WSIntegracaoSafeTrace", "InvoiceCareServices1",
                            "WSCargas", "WS_MDE", "U_RoterizacaoVisilogWS", "ApisulLogProd", "WS_PamCard",
                            "UDeDadosParaJSON", "U_AverbacaoSeguroATM", "ApisulLog"})
    EXPECT_NE(std::find(names.begin(), names.end(), built), names.end()) << built;
}

}  // namespace
