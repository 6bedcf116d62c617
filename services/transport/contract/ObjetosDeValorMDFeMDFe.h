/*
 * Declares CIOT2, a record built on soap::TRemotable with two nillable strings, and CIOT, its
 * element class; the .cpp gives both the wire name "CIOT".
 */
#pragma once
// The WSMDFe unit's own types of Dominio.ObjetosDeValor.MDFe.
#include "soap/Declare.h"
#include "services/transport/contract/ObjetosDeValorMDFeMDFeFwd.h"

namespace transport::Dominio::ObjetosDeValor::MDFe {

#define ObjetosDeValorMDFeMDFe_CIOT2_MEMBERS(M) \
  M(CNPJCPFResponsavel, QString, soap::opt::Optional | soap::opt::Nillable) \
  M(Numero, QString, soap::opt::Optional | soap::opt::Nillable)
SOAP_CLASS(CIOT2, ::soap::TRemotable, ObjetosDeValorMDFeMDFe_CIOT2_MEMBERS)
SOAP_ELEMENT_CLASS(CIOT, CIOT2)

}  // namespace transport::Dominio::ObjetosDeValor::MDFe
