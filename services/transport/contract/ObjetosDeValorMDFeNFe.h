/*
 * Declares ValePedagio2 as a record with four nillable strings, an int32, an enumeration and a
 * decimal pointer, and declares ValePedagio as its element class. ArrayOfValePedagio in the MDFe
 * forward header holds ValePedagio2 pointers.
 */
#pragma once
// The WSNFe unit's own types of Dominio.ObjetosDeValor.MDFe.
#include "soap/Declare.h"
#include "services/transport/contract/ObjetosDeValorMDFeNFeFwd.h"
#include "services/transport/contract/DominioEnumeradoresNFe.h"

namespace transport::Dominio::ObjetosDeValor::MDFe {

// TipoCompra is an enumeration yet Nillable, while ValorValePedagio is a pointer yet only
// Optional.
#define ObjetosDeValorMDFeNFe_ValePedagio2_MEMBERS(M) \
  M(CNPJFornecedor, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CNPJResponsavel, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(CodigoAgendamentoPorto, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(NumeroComprovante, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(QuantidadeEixos, std::int32_t, soap::opt::Optional) \
  M(TipoCompra, ::transport::Dominio::Enumeradores::TipoCompraValePedagio, soap::opt::Optional | soap::opt::Nillable) \
  M(ValorValePedagio, ::soap::TXSDecimal*, soap::opt::Optional)
SOAP_CLASS(ValePedagio2, ::soap::TRemotable, ObjetosDeValorMDFeNFe_ValePedagio2_MEMBERS)
SOAP_ELEMENT_CLASS(ValePedagio, ValePedagio2)

}  // namespace transport::Dominio::ObjetosDeValor::MDFe
