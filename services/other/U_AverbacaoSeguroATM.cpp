// The endorsement operations, each with the same account parameters, and the unit's registration.

#include "services/other/U_AverbacaoSeguroATM.h"

#include "soap/Declare.h"
#include "soap/InvRegistry.h"
#include "soap/Namespaces.h"
#include "soap/RegistrationLog.h"

namespace other {

namespace u_averbacaoseguroatm {

// Describes one SOAP interface as a flat table of operation and parameter rows, with every return
// and parameter typed as QString. It then registers that interface with the SOAP registry under a
// unit name. A counted Initialization/Finalization pair, like the one for the field tables,
// registers on the first call and unregisters on the last matching one.
constexpr const soap::TypeInfo* S = soap::type<QString>;
// Expands to the three account input rows that open every operation's parameter list. It is
// undefined right after the table so the name does not leak further.
#define OTHER_ATM_ACCOUNT soap::in("usuario", S), soap::in("senha", S), soap::in("codatm", S)

// Laid out so each op row is followed by its input rows in order. For example, averbaCTe has four
// inputs (usuario, senha, codatm, xmlCTe), while listaErros has only the three account inputs.
constexpr soap::OpRow kRows[] = {
    soap::op("averbaCTe", S), OTHER_ATM_ACCOUNT, soap::in("xmlCTe", S),
    soap::op("averbaCTe20", S), OTHER_ATM_ACCOUNT, soap::in("xmlCTe", S),
    soap::op("averbaNFe", S), OTHER_ATM_ACCOUNT, soap::in("xmlNFe", S),
    soap::op("averbaNFe20", S), OTHER_ATM_ACCOUNT, soap::in("xmlNFe", S),
    soap::op("averbaATM", S), OTHER_ATM_ACCOUNT,
    soap::in("Serie", S), soap::in("Numero", S), soap::in("UFOrigem", S), soap::in("UFDestino", S),
    soap::in("Urbano", S), soap::in("TipoMercadoria", S), soap::in("ValorMercadoria", S),
    soap::in("Placa", S), soap::in("CodigoLiberacao", S), soap::in("CPFMotorista", S),
    soap::in("CNPJEmissor", S), soap::in("OCD", S), soap::in("IC", S), soap::in("RI", S),
    soap::in("TranspProprio", S), soap::in("DataEmissao", S), soap::in("TipoDocto", S),
    soap::in("TipoTransporte", S), soap::in("TipoMovimento", S), soap::in("TaxaRCFDC", S),
    soap::in("PercursoComplementar", S), soap::in("PercursoComplementarTransporte", S),
    soap::in("PercursoComplementarUFOrigem", S), soap::in("PercursoComplementarUFDestino", S),
    soap::in("RGMotorista", S), soap::in("Ramo", S), soap::in("Filial", S), soap::in("Rastreado", S),
    soap::in("Escolta", S), soap::in("Observacoes", S), soap::in("ValorContainner", S),
    soap::in("ValorAcessorios", S), soap::in("MeiosProprios", S), soap::in("DataEmbarque", S),
    soap::in("ValorFrete", S), soap::in("ValorDespesas", S), soap::in("ValorImpostos", S),
    soap::in("ValorLucrosEsperados", S), soap::in("ValorAvarias", S), soap::in("CodigoDaMercadoria", S),
    soap::in("HoraEmbarque", S), soap::in("CEPOrigem", S), soap::in("CEPDestino", S),
    soap::in("CNPJDDR", S), soap::in("MercadoriaNova", S), soap::in("TipoDeViagem", S),
    soap::op("listaErros", S), OTHER_ATM_ACCOUNT,
    soap::op("AddBackMail", S), OTHER_ATM_ACCOUNT,
    soap::in("aplicacao", S), soap::in("assunto", S), soap::in("remetentes", S),
    soap::in("destinatarios", S), soap::in("corpo", S), soap::in("chave", S), soap::in("chaveresp", S),
};

#undef OTHER_ATM_ACCOUNT

int loadCount = 0;

}  // namespace u_averbacaoseguroatm

// Pairs the interface name and its identifier string with kRows. It has static storage, so the
// address passed to registerService stays valid for the whole program.
const soap::InterfaceInfo ATMWebSvrPortType{"ATMWebSvrPortType", "{7B838219-78E4-EEC2-9CDB-E58C0CBE8435}", u_averbacaoseguroatm::kRows};

void U_AverbacaoSeguroATMInitialization() {
  // The same post-increment guard as the field tables: only the first call registers, and later
  // calls only raise the count.
  if (u_averbacaoseguroatm::loadCount++ != 0) return;
  soap::UnitScope scope("U_AverbacaoSeguroATM");
  // The service uses ISO-8859-1 encoding. One action string with a %operationName% placeholder is
  // given for the whole service, not one per operation.
  soap::registerService({&ATMWebSvrPortType, soap::ns::ATMWebSvr, "ISO-8859-1", "urn:ATMWebSvr#%operationName%", false});
}

void U_AverbacaoSeguroATMFinalization() {
  // Unregisters by the same unit name used for the scope above. This happens only when the count
  // drops back to zero.
  if (u_averbacaoseguroatm::loadCount == 0 || --u_averbacaoseguroatm::loadCount != 0) return;
  soap::unregisterUnit("U_AverbacaoSeguroATM");
}

}  // namespace other
