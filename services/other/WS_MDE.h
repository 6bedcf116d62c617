#pragma once
// Data-module service of the enterprise application: electronic invoices
// addressed to a company (RPC/encoded). `customwhere` and `CommandText` are
// condition and command texts the server runs: build them only from fixed
// texts of your own and pass user values through the value parameters.
#include "soap/Declare.h"
#include "soap/Interface.h"

namespace other {

#define NFeStruct_MEMBERS(M)       \
  M(chave, QString, soap::opt::Required)             \
  M(situacao, QString, soap::opt::Required)          \
  M(serie, QString, soap::opt::Required)             \
  M(dtautorizacao, QString, soap::opt::Required)     \
  M(dtemissao, QString, soap::opt::Required)         \
  M(dtcancelamento, QString, soap::opt::Required)    \
  M(docdestinatario, QString, soap::opt::Required)   \
  M(nomedestinatario, QString, soap::opt::Required)  \
  M(cnpj, QString, soap::opt::Required)              \
  M(nnf, int32_t, soap::opt::Required)               \
  M(codnf, int32_t, soap::opt::Required)             \
  M(xmldestinatario, QString, soap::opt::Required)   \
  M(eventos, int32_t, soap::opt::Required)           \
  M(email, QString, soap::opt::Required)
SOAP_CLASS(NFeStruct, soap::TRemotable, NFeStruct_MEMBERS)

SOAP_ARRAY(NFeStructArray, NFeStruct*)

extern const soap::InterfaceInfo IVQD;

void WS_MDEInitialization();
void WS_MDEFinalization();

}  // namespace other
