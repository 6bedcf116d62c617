// The order is fixed in one table here; nothing else lists the service units.

#include "services/units/ServiceUnits.h"

#include "services/other/ApisulLog.h"
#include "services/other/ApisulLogProd.h"
#include "services/other/InvoiceCareServices1.h"
#include "services/other/UDeDadosParaJSON.h"
#include "services/other/U_AverbacaoSeguroATM.h"
#include "services/other/U_RoterizacaoVisilogWS.h"
#include "services/transport/WSCTe.h"
#include "services/transport/WSCargas.h"
#include "services/other/WSIntegracaoRavex.h"
#include "services/other/WSIntegracaoSafeTrace.h"
#include "services/transport/WSMDFe.h"
#include "services/transport/WSNFe.h"
#include "services/other/WS_CEP.h"
#include "services/other/WS_MDE.h"
#include "services/other/WS_PamCard.h"

// Units that share namespaces and XML names (the four transport-management
// units, the two trip-monitoring request units) answer lookups with the first
// registration, so this order decides behaviour.
const std::vector<base::UnitEntry>& ServiceUnits() {
  using namespace other;
  using namespace transport;
  static const std::vector<base::UnitEntry> units = {
      {"WS_CEP", &WS_CEPInitialization, &WS_CEPFinalization},
      {"WSIntegracaoRavex", &WSIntegracaoRavexInitialization, &WSIntegracaoRavexFinalization},
      {"WSIntegracaoSafeTrace", &WSIntegracaoSafeTraceInitialization, &WSIntegracaoSafeTraceFinalization},
      {"InvoiceCareServices1", &InvoiceCareServices1Initialization, &InvoiceCareServices1Finalization},
      {kWSCargasUnit, &WSCargasInitialization, &WSCargasFinalization},
      {kWSNFeUnit, &WSNFeInitialization, &WSNFeFinalization},
      {kWSCTeUnit, &WSCTeInitialization, &WSCTeFinalization},
      {kWSMDFeUnit, &WSMDFeInitialization, &WSMDFeFinalization},
      {"WS_MDE", &WS_MDEInitialization, &WS_MDEFinalization},
      {"U_RoterizacaoVisilogWS", &U_RoterizacaoVisilogWSInitialization, &U_RoterizacaoVisilogWSFinalization},
      {"ApisulLogProd", &ApisulLogProdInitialization, &ApisulLogProdFinalization},
      {"WS_PamCard", &WS_PamCardInitialization, &WS_PamCardFinalization},
      {"UDeDadosParaJSON", &UDeDadosParaJSONInitialization, &UDeDadosParaJSONFinalization},
      {"U_AverbacaoSeguroATM", &U_AverbacaoSeguroATMInitialization, &U_AverbacaoSeguroATMFinalization},
      {"ApisulLog", &ApisulLogInitialization, &ApisulLogFinalization},
  };
  return units;
}
