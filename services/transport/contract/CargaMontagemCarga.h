#pragma once
// Data-contract classes of the namespace Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga.
// Members in wire order: name, declared type, XML options (soap::opt).
#include <span>

#include "services/transport/contract/CargaMontagemCargaFwd.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga::MontagemCarga {

#define CargaMontagemCarga_BlocoCarregamento3(M) \
  M(Bloco, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Codigo, std::int32_t, soap::opt::Optional)
SOAP_CLASS(BlocoCarregamento3, ::soap::TRemotable, CargaMontagemCarga_BlocoCarregamento3)
SOAP_ELEMENT_CLASS(BlocoCarregamento, BlocoCarregamento3)

// Every type of the namespace: per type its member class and element class, in
// declaration order, then the array types.
std::span<const ::soap::TypeInfo* const> soapTypes();

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga::MontagemCarga
