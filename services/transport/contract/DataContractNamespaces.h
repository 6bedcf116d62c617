/*
 * Gives each C++ namespace of the contract its own kNs, the data-contract namespace string built
 * by SOAP_DATA_CONTRACT_NS from the dotted name. The contract .cpp files include this header and
 * pass an unqualified kNs to the SOAP_*_IMPL macros inside their namespace, so C++ name lookup
 * picks the innermost kNs. Because each constant is inline, it has one definition shared by every
 * translation unit that includes the header. The macro must expand to something that can
 * initialise a char array of deduced size, such as a string literal.
 */
#pragma once
// The data-contract namespace of each namespace of the contract, named once:
// every type of a namespace is written in it, whichever file declares it.

#include "soap/Namespaces.h"

namespace transport::Dominio::Enumeradores {
// Dominio itself has no kNs here, so a namespace directly under Dominio without its own entry
// finds none above it in this file.
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.Enumeradores");
}
namespace transport::Dominio::ObjetosDeValor {
// Outermost fallback: a namespace under ObjetosDeValor with no entry and no nearer enclosing entry
// resolves kNs to this string without a compile error.
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor");
}
namespace transport::Dominio::ObjetosDeValor::CTe {
// ObjetosDeValor::CTe, Embarcador::CTe and WebService::CTe are three distinct namespaces with
// three distinct strings.
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.CTe");
}
namespace transport::Dominio::ObjetosDeValor::Embarcador::CTe {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.CTe");
}
namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga {
// Embarcador::Carga and WebService::Carga are different entries: MontagemCarga nests under this
// one, while Agrupamento and Resumo nest under WebService::Carga.
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.Carga");
}
namespace transport::Dominio::ObjetosDeValor::Embarcador::Carga::MontagemCarga {
// Hides Embarcador::Carga::kNs for CargaMontagemCarga.cpp, so BlocoCarregamento and
// ArrayOfBlocoCarregamento go into the MontagemCarga namespace.
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga");
}
namespace transport::Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil");
}
namespace transport::Dominio::ObjetosDeValor::Embarcador::Documentos {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.Documentos");
}
namespace transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores {
// Embarcador::Enumeradores, Dominio::Enumeradores and ObjetosDeValor::Enumerador (singular) are
// three separate entries.
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.Enumeradores");
}
namespace transport::Dominio::ObjetosDeValor::Embarcador::Escrituracao {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.Escrituracao");
}
namespace transport::Dominio::ObjetosDeValor::Embarcador::Filial {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.Filial");
}
namespace transport::Dominio::ObjetosDeValor::Embarcador::Financeiro {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.Financeiro");
}
namespace transport::Dominio::ObjetosDeValor::Embarcador::Frete {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.Frete");
}
namespace transport::Dominio::ObjetosDeValor::Embarcador::Frota {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.Frota");
}
namespace transport::Dominio::ObjetosDeValor::Embarcador::ICMS {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.ICMS");
}
namespace transport::Dominio::ObjetosDeValor::Embarcador::ISS {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.ISS");
}
namespace transport::Dominio::ObjetosDeValor::Embarcador::Localidade {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.Localidade");
}
namespace transport::Dominio::ObjetosDeValor::Embarcador::Logistica {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.Logistica");
}
namespace transport::Dominio::ObjetosDeValor::Embarcador::NFe {
// Carga.Agrupamento refers to this namespace through ArrayOfNotaFiscal2. The WebService::NFe entry
// further down is a different namespace.
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.NFe");
}
namespace transport::Dominio::ObjetosDeValor::Embarcador::Pedido {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.Pedido");
}
namespace transport::Dominio::ObjetosDeValor::Embarcador::Pessoas {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.Pessoas");
}
namespace transport::Dominio::ObjetosDeValor::Embarcador::Produtos {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.Produtos");
}
namespace transport::Dominio::ObjetosDeValor::Embarcador::Usuarios {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Embarcador.Usuarios");
}
namespace transport::Dominio::ObjetosDeValor::Enumerador {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.Enumerador");
}
namespace transport::Dominio::ObjetosDeValor::MDFe {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.MDFe");
}
namespace transport::Dominio::ObjetosDeValor::WebService {
// Nearest enclosing entry for any nested WebService namespace that lacks an entry of its own.
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.WebService");
}
namespace transport::Dominio::ObjetosDeValor::WebService::CTe {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.WebService.CTe");
}
namespace transport::Dominio::ObjetosDeValor::WebService::Carga {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.WebService.Carga");
}
namespace transport::Dominio::ObjetosDeValor::WebService::Carga::Agrupamento {
// Worked case: inside Carga::Agrupamento, an unqualified kNs finds this entry. If it were removed,
// lookup would continue to WebService::Carga, and Agrupador, PedidoAgrupamento and Roteirizacao
// would be written under Dominio.ObjetosDeValor.WebService.Carga with no compiler error.
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.WebService.Carga.Agrupamento");
}
namespace transport::Dominio::ObjetosDeValor::WebService::Carga::Resumo {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.WebService.Carga.Resumo");
}
namespace transport::Dominio::ObjetosDeValor::WebService::CargaCancelamento {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.WebService.CargaCancelamento");
}
namespace transport::Dominio::ObjetosDeValor::WebService::Carregamento::EncaixeRetira {
// The parent WebService::Carregamento has no entry, so without this line lookup would skip
// straight to WebService::kNs.
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira");
}
namespace transport::Dominio::ObjetosDeValor::WebService::GestaoPatio {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.WebService.GestaoPatio");
}
namespace transport::Dominio::ObjetosDeValor::WebService::MDFe {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.WebService.MDFe");
}
namespace transport::Dominio::ObjetosDeValor::WebService::NFe {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.WebService.NFe");
}
namespace transport::Dominio::ObjetosDeValor::WebService::Ocorrencia {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.WebService.Ocorrencia");
}
namespace transport::Dominio::ObjetosDeValor::WebService::Pedido {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.WebService.Pedido");
}
namespace transport::Dominio::ObjetosDeValor::WebService::Rest {
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.WebService.Rest");
}
namespace transport::Dominio::ObjetosDeValor::WebService::Rest::Unilever {
// Hides the Rest entry for its own namespace, as every nested entry does for its parent's.
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("Dominio.ObjetosDeValor.WebService.Rest.Unilever");
}
namespace transport::ZOZ::WebService {
// The only namespace outside Dominio. No enclosing namespace in this header defines a kNs for it.
inline constexpr char kNs[] = SOAP_DATA_CONTRACT_NS("ZOZ.WebService");
}
