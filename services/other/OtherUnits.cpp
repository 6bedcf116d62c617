#include "OtherUnits.h"

#include "InvoiceCareServices1.h"
#include "UDeDadosParaJSON.h"
#include "U_AverbacaoSeguroATM.h"
#include "U_RoterizacaoVisilogWS.h"
#include "WSIntegracaoSafeTrace.h"
#include "WS_CEP.h"
#include "WS_MDE.h"
#include "WS_PamCard.h"

// The library's link order puts the transport units (WSCargas ... WSMDFe)
// between InvoiceCareServices1 and WS_MDE; no record of one folder shares a
// name with a record of the other, so the two lists may run one after the other.
const std::vector<base::UnitEntry>& OtherServiceUnits() {
  using namespace other;
  static const std::vector<base::UnitEntry> units = {
      {"WS_CEP", &WS_CEPInitialization, &WS_CEPFinalization},
      {"WSIntegracaoSafeTrace", &WSIntegracaoSafeTraceInitialization, &WSIntegracaoSafeTraceFinalization},
      {"InvoiceCareServices1", &InvoiceCareServices1Initialization, &InvoiceCareServices1Finalization},
      {"WS_MDE", &WS_MDEInitialization, &WS_MDEFinalization},
      {"U_RoterizacaoVisilogWS", &U_RoterizacaoVisilogWSInitialization, &U_RoterizacaoVisilogWSFinalization},
      {"WS_PamCard", &WS_PamCardInitialization, &WS_PamCardFinalization},
      {"U_AverbacaoSeguroATM", &U_AverbacaoSeguroATMInitialization, &U_AverbacaoSeguroATMFinalization},
      {"UDeDadosParaJSON", &UDeDadosParaJSONInitialization, &UDeDadosParaJSONFinalization},
  };
  return units;
}
