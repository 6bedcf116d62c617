#pragma once
// The WSNFe unit's own enumerations of Dominio.Enumeradores.
#include "soap/Declare.h"

namespace transport::Dominio::Enumeradores {

#define DominioEnumeradoresNFe_TipoCompraValePedagio(V, W) V(Nenhum) V(Cartao) V(Tag) V(Cupom)
SOAP_ENUM(TipoCompraValePedagio, DominioEnumeradoresNFe_TipoCompraValePedagio)

}  // namespace transport::Dominio::Enumeradores
