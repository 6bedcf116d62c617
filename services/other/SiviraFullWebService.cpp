// The contract's classes bound to their wire names. The namespace lives in one
// buffer every type points to, so the service host is set in one place; a host
// of odd characters is refused.

#include "services/other/SiviraFullWebService.h"

#include <cctype>
#include <cstdio>

namespace other::sivirafull {

namespace {
// Every type of the contract points here, so the namespace is set in one place.
char serviceNs[256] = "http://localhost/sivirafull/Service.asmx";
// Path appended after the host. It is 24 characters long, which the length limit in SetServiceHost
// counts on.
constexpr char kPath[] = "/sivirafull/Service.asmx";
}  // namespace

// Returns the buffer's own address, not a copy. The pointer stays valid for the program's
// lifetime, and anyone holding it sees the text that a later SetServiceHost call writes.
const char* ServiceNamespace() { return serviceNs; }

bool SetServiceHost(const std::string& host) {
  if (host.empty() || host.size() > 200) return false;
  // Checks byte by byte. The unsigned char loop variable keeps isalnum defined for bytes above
  // 127, and which bytes count as alphanumeric follows the current C locale. A single slash, space
  // or other listed-out character rejects the whole value, so a host cannot bring its own path or
  // query.
  for (unsigned char ch : host)
    if (!(std::isalnum(ch) || ch == '.' || ch == '-' || ch == ':' || ch == '[' || ch == ']')) return false;
  // Rewrites the shared buffer in place. Every type declared below holds this same address, so all
  // of them read the new text from this one spot.
  std::snprintf(serviceNs, sizeof serviceNs, "http://%s%s", host.c_str(), kPath);
  // Returned only after the buffer already holds the new namespace.
  return true;
}

// Every array and class binding below passes serviceNs together with a wire name; class bindings
// also pass their RVX_ member list. Several pairs share one wire name: ArrayOfAnomalia2 and
// ArrayOfAnomalia, ArrayOfNotaEntregue2 and ArrayOfNotaEntregue, ArrayOfRetornoDevolucao2 and
// ArrayOfRetornoDevolucao, and ReturnDataset and ReturnDataset2. In the array bindings, the last
// argument gives the item element name, such as "Table1", or nullptr.
SOAP_ARRAY_IMPL(ArrayOfEntrega, serviceNs, "ArrayOfEntrega", nullptr)
SOAP_ARRAY_IMPL(ArrayOfTable1, serviceNs, "ArrayOfTable1", "Table1")
SOAP_ARRAY_IMPL(ArrayOfDestinatarioProgramacao, serviceNs, "ArrayOfDestinatarioProgramacao", "DestinatarioProgramacao")
SOAP_ARRAY_IMPL(ArrayOfAnomalia2, serviceNs, "ArrayOfAnomalia", nullptr)
SOAP_ARRAY_IMPL(ArrayOfAnomalia, serviceNs, "ArrayOfAnomalia", nullptr)
SOAP_ARRAY_IMPL(ArrayOfItemAnomalia, serviceNs, "ArrayOfItemAnomalia", "ItemAnomalia")
SOAP_ARRAY_IMPL(ArrayOfCoordenadaRoteiro, serviceNs, "ArrayOfCoordenadaRoteiro", "CoordenadaRoteiro")
SOAP_ARRAY_IMPL(ArrayOfEntregaPlanejada, serviceNs, "ArrayOfEntregaPlanejada", "EntregaPlanejada")
SOAP_ARRAY_IMPL(ArrayOfNotaEntregue2, serviceNs, "ArrayOfNotaEntregue", nullptr)
SOAP_ARRAY_IMPL(ArrayOfNotaEntregue, serviceNs, "ArrayOfNotaEntregue", nullptr)
SOAP_ARRAY_IMPL(ArrayOfIndicadores, serviceNs, "ArrayOfIndicadores", nullptr)
SOAP_ARRAY_IMPL(ArrayOfNotaFiscal, serviceNs, "ArrayOfNotaFiscal", nullptr)
SOAP_ARRAY_IMPL(ArrayOfItem, serviceNs, "ArrayOfItem", nullptr)
SOAP_ARRAY_IMPL(ArrayOfItemDevolucao, serviceNs, "ArrayOfItemDevolucao", "ItemDevolucao")
SOAP_ARRAY_IMPL(ArrayOfRetornoDevolucao2, serviceNs, "ArrayOfRetornoDevolucao", nullptr)
SOAP_ARRAY_IMPL(ArrayOfRetornoDevolucao, serviceNs, "ArrayOfRetornoDevolucao", nullptr)
SOAP_CLASS_IMPL(Viagem, RVX_Viagem, serviceNs, "Viagem")
SOAP_CLASS_IMPL(Entrega, RVX_Entrega, serviceNs, "Entrega")
SOAP_CLASS_IMPL(NotaFiscal, RVX_NotaFiscal, serviceNs, "NotaFiscal")
SOAP_CLASS_IMPL(Item, RVX_Item, serviceNs, "Item")
SOAP_CLASS_IMPL(ViagemPlanejada, RVX_ViagemPlanejada, serviceNs, "ViagemPlanejada")
SOAP_CLASS_IMPL(EntregaPlanejada, RVX_EntregaPlanejada, serviceNs, "EntregaPlanejada")
SOAP_CLASS_IMPL(RoteiroViagem, RVX_RoteiroViagem, serviceNs, "RoteiroViagem")
SOAP_CLASS_IMPL(CoordenadaRoteiro, RVX_CoordenadaRoteiro, serviceNs, "CoordenadaRoteiro")
SOAP_CLASS_IMPL(Pessoa, RVX_Pessoa, serviceNs, "Pessoa")
SOAP_CLASS_IMPL(Motorista, RVX_Motorista, serviceNs, "Motorista")
SOAP_CLASS_IMPL(Cliente, RVX_Cliente, serviceNs, "Cliente")
SOAP_CLASS_IMPL(Transportadora, RVX_Transportadora, serviceNs, "Transportadora")
SOAP_CLASS_IMPL(Produto, RVX_Produto, serviceNs, "Produto")
SOAP_CLASS_IMPL(programacao, RVX_programacao, serviceNs, "programacao")
SOAP_CLASS_IMPL(DestinatarioProgramacao, RVX_DestinatarioProgramacao, serviceNs, "DestinatarioProgramacao")
SOAP_CLASS_IMPL(Retorno2, RVX_Retorno2, serviceNs, "Retorno")
SOAP_ELEMENT_CLASS_IMPL(Retorno, serviceNs, "Retorno")
SOAP_CLASS_IMPL(sgrAdicionarProgramacaoResult, RVX_sgrAdicionarProgramacaoResult, serviceNs, "sgrAdicionarProgramacaoResult")
SOAP_CLASS_IMPL(sgrEditarProgramacaoResult, RVX_sgrEditarProgramacaoResult, serviceNs, "sgrEditarProgramacaoResult")
SOAP_CLASS_IMPL(ReturnDataset, RVX_ReturnDataset, serviceNs, "ReturnDataset")
SOAP_CLASS_IMPL(ReturnDataset2, RVX_ReturnDataset2, serviceNs, "ReturnDataset")
SOAP_CLASS_IMPL(sgrCancelaProgramacaoResult2, RVX_sgrCancelaProgramacaoResult2, serviceNs, "sgrCancelaProgramacaoResult")
SOAP_ELEMENT_CLASS_IMPL(sgrCancelaProgramacaoResult, serviceNs, "sgrCancelaProgramacaoResult")
SOAP_CLASS_IMPL(sgrRetornaReservasClienteResult2, RVX_sgrRetornaReservasClienteResult2, serviceNs, "sgrRetornaReservasClienteResult")
SOAP_ELEMENT_CLASS_IMPL(sgrRetornaReservasClienteResult, serviceNs, "sgrRetornaReservasClienteResult")
SOAP_CLASS_IMPL(sgrRetornaReservasCliente, RVX_sgrRetornaReservasCliente, serviceNs, "sgrRetornaReservasCliente")
SOAP_CLASS_IMPL(Table1, RVX_Table1, serviceNs, "Table1")
SOAP_CLASS_IMPL(StatusVeiculo2, RVX_StatusVeiculo2, serviceNs, "StatusVeiculo")
SOAP_ELEMENT_CLASS_IMPL(StatusVeiculo, serviceNs, "StatusVeiculo")
SOAP_CLASS_IMPL(Anomalia, RVX_Anomalia, serviceNs, "Anomalia")
SOAP_CLASS_IMPL(ItemAnomalia, RVX_ItemAnomalia, serviceNs, "ItemAnomalia")
SOAP_CLASS_IMPL(RetornoDevolucao, RVX_RetornoDevolucao, serviceNs, "RetornoDevolucao")
SOAP_CLASS_IMPL(ItemDevolucao, RVX_ItemDevolucao, serviceNs, "ItemDevolucao")
SOAP_CLASS_IMPL(NotaEntregue, RVX_NotaEntregue, serviceNs, "NotaEntregue")
SOAP_CLASS_IMPL(Indicadores, RVX_Indicadores, serviceNs, "Indicadores")

}  // namespace other::sivirafull
