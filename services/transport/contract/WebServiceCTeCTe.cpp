// Wire names of the Dominio.ObjetosDeValor.WebService.CTe records and arrays
// that only the WSCTe unit registers (each record with its element class).

#include "services/transport/contract/WebServiceCTeCTe.h"
#include "services/transport/contract/DataContractNamespaces.h"
#include "services/transport/contract/EmbarcadorCTe.h"
#include "services/transport/contract/EmbarcadorCarga.h"
#include "services/transport/contract/EmbarcadorPessoas.h"
#include "services/transport/contract/WebServiceCTe.h"
#include "services/transport/contract/WebServiceOcorrenciaCTe.h"

namespace transport::Dominio::ObjetosDeValor::WebService::CTe {

// In this file the arrays come first, then each record's member class and its element class. All
// of them bind to the kNs seen from this namespace, as in WebServiceCTe.cpp. Each array's item
// name equals the wire name of its record: ArrayOfFaturas items are "Faturas", the wire name of
// Faturas2, and ArrayOfCampoCCe items are "CampoCCe". None of these types is among the 12 entries
// that soapTypes() returns in WebServiceCTe.cpp. The member-list macros here end in _MEMBERS,
// unlike the WebServiceCTe ones, and must match the names defined in WebServiceCTeCTe.h exactly.
SOAP_ARRAY_IMPL(ArrayOfCampoCCe, kNs, "ArrayOfCampoCCe", "CampoCCe")
SOAP_ARRAY_IMPL(ArrayOfCTeComplementar, kNs, "ArrayOfCTeComplementar", "CTeComplementar")
SOAP_ARRAY_IMPL(ArrayOfCTeAverbacao, kNs, "ArrayOfCTeAverbacao", "CTeAverbacao")
SOAP_ARRAY_IMPL(ArrayOfCTeFatura, kNs, "ArrayOfCTeFatura", "CTeFatura")
SOAP_ARRAY_IMPL(ArrayOfTitulo, kNs, "ArrayOfTitulo", "Titulo")
SOAP_ARRAY_IMPL(ArrayOfSituacaoCTe, kNs, "ArrayOfSituacaoCTe", "SituacaoCTe")
SOAP_ARRAY_IMPL(ArrayOfFaturas, kNs, "ArrayOfFaturas", "Faturas")
SOAP_CLASS_IMPL(CCe2, WebServiceCTeCTe_CCe2_MEMBERS, kNs, "CCe")
SOAP_ELEMENT_CLASS_IMPL(CCe, kNs, "CCe")
SOAP_CLASS_IMPL(CampoCCe2, WebServiceCTeCTe_CampoCCe2_MEMBERS, kNs, "CampoCCe")
SOAP_ELEMENT_CLASS_IMPL(CampoCCe, kNs, "CampoCCe")
SOAP_CLASS_IMPL(CamposCCe2, WebServiceCTeCTe_CamposCCe2_MEMBERS, kNs, "CamposCCe")
SOAP_ELEMENT_CLASS_IMPL(CamposCCe, kNs, "CamposCCe")
SOAP_CLASS_IMPL(FaturasCTe2, WebServiceCTeCTe_FaturasCTe2_MEMBERS, kNs, "FaturasCTe")
SOAP_ELEMENT_CLASS_IMPL(FaturasCTe, kNs, "FaturasCTe")
SOAP_CLASS_IMPL(Faturas2, WebServiceCTeCTe_Faturas2_MEMBERS, kNs, "Faturas")
SOAP_ELEMENT_CLASS_IMPL(Faturas, kNs, "Faturas")
SOAP_CLASS_IMPL(CTeFatura2, WebServiceCTeCTe_CTeFatura2_MEMBERS, kNs, "CTeFatura")
SOAP_ELEMENT_CLASS_IMPL(CTeFatura, kNs, "CTeFatura")
SOAP_CLASS_IMPL(Titulo2, WebServiceCTeCTe_Titulo2_MEMBERS, kNs, "Titulo")
SOAP_ELEMENT_CLASS_IMPL(Titulo, kNs, "Titulo")
SOAP_CLASS_IMPL(SituacaoCTe2, WebServiceCTeCTe_SituacaoCTe2_MEMBERS, kNs, "SituacaoCTe")
SOAP_ELEMENT_CLASS_IMPL(SituacaoCTe, kNs, "SituacaoCTe")
SOAP_CLASS_IMPL(CTeComplementar3, WebServiceCTeCTe_CTeComplementar3_MEMBERS, kNs, "CTeComplementar")
SOAP_ELEMENT_CLASS_IMPL(CTeComplementar, kNs, "CTeComplementar")
SOAP_CLASS_IMPL(DadosCTes2, WebServiceCTeCTe_DadosCTes2_MEMBERS, kNs, "DadosCTes")
SOAP_ELEMENT_CLASS_IMPL(DadosCTes, kNs, "DadosCTes")
SOAP_CLASS_IMPL(DadosDoMercante2, WebServiceCTeCTe_DadosDoMercante2_MEMBERS, kNs, "DadosDoMercante")
SOAP_ELEMENT_CLASS_IMPL(DadosDoMercante, kNs, "DadosDoMercante")
SOAP_CLASS_IMPL(RequestAnulacaoGerencial2, WebServiceCTeCTe_RequestAnulacaoGerencial2_MEMBERS, kNs, "RequestAnulacaoGerencial")
SOAP_ELEMENT_CLASS_IMPL(RequestAnulacaoGerencial, kNs, "RequestAnulacaoGerencial")
SOAP_CLASS_IMPL(CTeAverbacao2, WebServiceCTeCTe_CTeAverbacao2_MEMBERS, kNs, "CTeAverbacao")
SOAP_ELEMENT_CLASS_IMPL(CTeAverbacao, kNs, "CTeAverbacao")

}  // namespace transport::Dominio::ObjetosDeValor::WebService::CTe
