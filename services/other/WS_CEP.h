/*
 * Declares the postal-code lookup's address record, its array and the interface, with the unit's
 * load hooks.
 */
#pragma once
// Postal-code lookup on a server of the enterprise application (RPC/encoded).
#include "soap/Declare.h"
#include "soap/Interface.h"

namespace other {

// SOAP_CLASS here and SOAP_CLASS_IMPL in the .cpp expand this one list, so a field added here
// reaches both.
#define CepStruct_MEMBERS(M) \
  M(cod_munic, QString, soap::opt::Required)   \
  M(cep, QString, soap::opt::Required)         \
  M(endereco, QString, soap::opt::Required)    \
  M(uf, QString, soap::opt::Required)          \
  M(nome_munic, QString, soap::opt::Required)  \
  M(bairro, QString, soap::opt::Required)
SOAP_CLASS(CepStruct, soap::TRemotable, CepStruct_MEMBERS)

SOAP_ARRAY(CepStructArray, CepStruct*)

extern const soap::InterfaceInfo IVQDCep;

void WS_CEPInitialization();
void WS_CEPFinalization();

}  // namespace other
