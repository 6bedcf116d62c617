#pragma once
// Postal-code lookup on a server of the enterprise application (RPC/encoded).
#include "soap/Declare.h"
#include "soap/Interface.h"

namespace other {

#define CepStruct_MEMBERS(M) \
  M(cod_munic, QString, 0)   \
  M(cep, QString, 0)         \
  M(endereco, QString, 0)    \
  M(uf, QString, 0)          \
  M(nome_munic, QString, 0)  \
  M(bairro, QString, 0)
SOAP_CLASS(CepStruct, soap::TRemotable, CepStruct_MEMBERS)

SOAP_ARRAY(CepStructArray, CepStruct*)

extern const soap::InterfaceInfo IVQDCep;

void WS_CEPInitialization();
void WS_CEPFinalization();

}  // namespace other
