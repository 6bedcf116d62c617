#pragma once
// Enumerations of the data-contract namespace Dominio.ObjetosDeValor.Enumerador.
// Each value travels as its name; W() gives the wire name where it is not a C++ identifier.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::Enumerador {

#define OE_OrgaoEmissorRG(V, W) V(Nenhum) V(SSP) V(CNH) V(MMA) V(DIC) V(POF) V(IFP) V(POM) V(IPF) \
  V(SES) V(MAE) V(MEX) V(SJS) V(SJ) V(SPTC) V(SECC) V(SEJUSP)
SOAP_ENUM(OrgaoEmissorRG, OE_OrgaoEmissorRG)

}  // namespace transport::Dominio::ObjetosDeValor::Enumerador
