// Wire names of the Dominio.ObjetosDeValor.Embarcador.NFe records and arrays
// that only the WSNFe unit registers (each record with its element class).

#include "services/transport/contract/EmbarcadorNFeNFe.h"
#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/EmbarcadorCarga.h"
#include "services/transport/contract/EmbarcadorNFe.h"
#include "services/transport/contract/EmbarcadorPessoas.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::NFe {

// Each array impl gives its wire type name and, as the last argument, the element name of its
// items, which matches the wire name its item record registers under: ArrayOfCanhotoAvulso items
// are "CanhotoAvulso", registered below. Each record below is then registered twice in kNs under
// one wire name. The member class gets its member list macro from EmbarcadorNFeNFe.h, and the
// element class follows.
SOAP_ARRAY_IMPL(ArrayOfCanhoto, kNs, "ArrayOfCanhoto", "Canhoto")
SOAP_ARRAY_IMPL(ArrayOfCanhotoAvulso, kNs, "ArrayOfCanhotoAvulso", "CanhotoAvulso")
SOAP_ARRAY_IMPL(ArrayOfNotaFiscalChave, kNs, "ArrayOfNotaFiscalChave", "NotaFiscalChave")
SOAP_ARRAY_IMPL(ArrayOfTokenNF, kNs, "ArrayOfTokenNF", "TokenNF")
SOAP_CLASS_IMPL(TokenNF2, EmbarcadorNFeNFe_TokenNF2_MEMBERS, kNs, "TokenNF")
SOAP_ELEMENT_CLASS_IMPL(TokenNF, kNs, "TokenNF")
SOAP_CLASS_IMPL(NotaFiscalChave2, EmbarcadorNFeNFe_NotaFiscalChave2_MEMBERS, kNs, "NotaFiscalChave")
SOAP_ELEMENT_CLASS_IMPL(NotaFiscalChave, kNs, "NotaFiscalChave")
SOAP_CLASS_IMPL(CanhotoNotaFiscal2, EmbarcadorNFeNFe_CanhotoNotaFiscal2_MEMBERS, kNs, "CanhotoNotaFiscal")
SOAP_ELEMENT_CLASS_IMPL(CanhotoNotaFiscal, kNs, "CanhotoNotaFiscal")
SOAP_CLASS_IMPL(CanhotoAvulso2, EmbarcadorNFeNFe_CanhotoAvulso2_MEMBERS, kNs, "CanhotoAvulso")
SOAP_ELEMENT_CLASS_IMPL(CanhotoAvulso, kNs, "CanhotoAvulso")

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::NFe
