// Wire names of the Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga
// records and arrays (each record with its element class), and the list of every
// type of the namespace.

#include "services/transport/contract/CargaMontagemCarga.h"

#include "services/transport/contract/DataContractNamespaces.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga::MontagemCarga {

SOAP_CLASS_IMPL(BlocoCarregamento3, CargaMontagemCarga_BlocoCarregamento3, kNs, "BlocoCarregamento")
SOAP_ELEMENT_CLASS_IMPL(BlocoCarregamento, kNs, "BlocoCarregamento")

SOAP_ARRAY_IMPL(ArrayOfBlocoCarregamento, kNs, "ArrayOfBlocoCarregamento", "BlocoCarregamento")

std::span<const ::soap::TypeInfo* const> soapTypes() {
  static const ::soap::TypeInfo* const all[] = {
      &BlocoCarregamento3::soapType, &BlocoCarregamento::soapType,
      &ArrayOfBlocoCarregamento::soapType,
  };
  return all;
}

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga::MontagemCarga
