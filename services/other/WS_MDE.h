#pragma once
// Data-module service of the enterprise application: electronic invoices
// addressed to a company (RPC/encoded). `customwhere` and `CommandText` are
// condition and command texts the server runs: build them only from fixed
// texts of your own and pass user values through the value parameters.
#include "soap/Declare.h"
#include "soap/Interface.h"

namespace other {

#define NFeStruct_MEMBERS(M)       \
  M(chave, QString, 0)             \
  M(situacao, QString, 0)          \
  M(serie, QString, 0)             \
  M(dtautorizacao, QString, 0)     \
  M(dtemissao, QString, 0)         \
  M(dtcancelamento, QString, 0)    \
  M(docdestinatario, QString, 0)   \
  M(nomedestinatario, QString, 0)  \
  M(cnpj, QString, 0)              \
  M(nnf, int32_t, 0)               \
  M(codnf, int32_t, 0)             \
  M(xmldestinatario, QString, 0)   \
  M(eventos, int32_t, 0)           \
  M(email, QString, 0)
SOAP_CLASS(NFeStruct, soap::TRemotable, NFeStruct_MEMBERS)

SOAP_ARRAY(NFeStructArray, NFeStruct*)

extern const soap::InterfaceInfo IVQD;

void WS_MDEInitialization();
void WS_MDEFinalization();

}  // namespace other
