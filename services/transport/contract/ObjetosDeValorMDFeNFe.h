#pragma once
// The WSNFe unit's own types of Dominio.ObjetosDeValor.MDFe.
#include "soap/Declare.h"
#include "services/transport/contract/ObjetosDeValorMDFeNFeFwd.h"
#include "services/transport/contract/DominioEnumeradoresNFe.h"

namespace transport::Dominio::ObjetosDeValor::MDFe {

#define ObjetosDeValorMDFeNFe_ValePedagio2_MEMBERS(M) \
  M(CNPJFornecedor, QString, 5) \
  M(CNPJResponsavel, QString, 5) \
  M(CodigoAgendamentoPorto, QString, 5) \
  M(NumeroComprovante, QString, 5) \
  M(QuantidadeEixos, std::int32_t, 1) \
  M(TipoCompra, ::transport::Dominio::Enumeradores::TipoCompraValePedagio, 5) \
  M(ValorValePedagio, ::soap::TXSDecimal*, 1)
SOAP_CLASS(ValePedagio2, ::soap::TRemotable, ObjetosDeValorMDFeNFe_ValePedagio2_MEMBERS)
SOAP_ELEMENT_CLASS(ValePedagio, ValePedagio2)

}  // namespace transport::Dominio::ObjetosDeValor::MDFe
