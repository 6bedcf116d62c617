// Wire names of the Dominio.ObjetosDeValor.Embarcador.NFe records and arrays
// (each record with its element class), and the list of every type of the
// namespace.

#include "services/transport/contract/EmbarcadorNFe.h"

#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/EmbarcadorCarga.h"
#include "services/transport/contract/EmbarcadorFrota.h"
#include "services/transport/contract/EmbarcadorPedido.h"
#include "services/transport/contract/EmbarcadorPessoas.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::NFe {

// Five records and three arrays are bound to wire names in kNs. NotaFiscal5 and its element class
// NotaFiscal2 both map to "NotaFiscal", and ArrayOfNotaFiscal2 maps to "ArrayOfNotaFiscal" with
// items named "NotaFiscal"; the string arguments, not the class names, decide the wire names.
// NotaFiscal5 refers to types of the Carga, Frota, Pedido and Pessoas namespaces, whose full
// headers are included above.
SOAP_CLASS_IMPL(NotaFiscal5, EmbarcadorNFe_NotaFiscal5, kNs, "NotaFiscal")
SOAP_ELEMENT_CLASS_IMPL(NotaFiscal2, kNs, "NotaFiscal")
SOAP_CLASS_IMPL(Canhoto2, EmbarcadorNFe_Canhoto2, kNs, "Canhoto")
SOAP_ELEMENT_CLASS_IMPL(Canhoto, kNs, "Canhoto")
SOAP_CLASS_IMPL(Lote2, EmbarcadorNFe_Lote2, kNs, "Lote")
SOAP_ELEMENT_CLASS_IMPL(Lote, kNs, "Lote")
SOAP_CLASS_IMPL(NotaFiscalContabilizacao2, EmbarcadorNFe_NotaFiscalContabilizacao2, kNs, "NotaFiscalContabilizacao")
SOAP_ELEMENT_CLASS_IMPL(NotaFiscalContabilizacao, kNs, "NotaFiscalContabilizacao")
SOAP_CLASS_IMPL(Volume2, EmbarcadorNFe_Volume2, kNs, "Volume")
SOAP_ELEMENT_CLASS_IMPL(Volume, kNs, "Volume")

SOAP_ARRAY_IMPL(ArrayOfLote, kNs, "ArrayOfLote", "Lote")
SOAP_ARRAY_IMPL(ArrayOfNotaFiscal2, kNs, "ArrayOfNotaFiscal", "NotaFiscal")
SOAP_ARRAY_IMPL(ArrayOfVolume, kNs, "ArrayOfVolume", "Volume")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  // 5 records × 2 classes + 3 arrays = 13 entries, in header order with NotaFiscal5 first as
  // declared. A type registered above but missing here is absent from the returned span.
  static const ::soap::TypeInfo* const all[] = {
      &NotaFiscal5::soapType, &NotaFiscal2::soapType,
      &Canhoto2::soapType, &Canhoto::soapType,
      &Lote2::soapType, &Lote::soapType,
      &NotaFiscalContabilizacao2::soapType, &NotaFiscalContabilizacao::soapType,
      &Volume2::soapType, &Volume::soapType,
      &ArrayOfLote::soapType,
      &ArrayOfNotaFiscal2::soapType,
      &ArrayOfVolume::soapType,
  };
  // The span views the static array, so it stays valid after return and has size 13.
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::NFe
