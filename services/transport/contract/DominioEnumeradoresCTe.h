/*
 * Declares the three Dominio.Enumeradores value sets that DominioEnumeradoresCTe.cpp binds, apart
 * from those in DominioEnumeradores.cpp.
 */
#pragma once
// The WSCTe unit's own enumerations of Dominio.Enumeradores.
#include "soap/Declare.h"

namespace transport::Dominio::Enumeradores {

// These list macros carry the file-name prefix instead of DE_, and the .cpp passes that exact
// prefixed name.
#define DominioEnumeradoresCTe_StatusCCe(V, W) V(EmDigitacao) V(Pendente) V(Enviado) V(Autorizado) V(Rejeicao)
SOAP_ENUM(StatusCCe, DominioEnumeradoresCTe_StatusCCe)

#define DominioEnumeradoresCTe_TipoCampoCCe(V, W) V(Texto) V(Inteiro) V(Decimal) V(Selecao) V(Data)
SOAP_ENUM(TipoCampoCCe, DominioEnumeradoresCTe_TipoCampoCCe)

#define DominioEnumeradoresCTe_IntegradoraAverbacao(V, W) V(NaoDefinido) V(ATM) V(Quorum) V(PortoSeguro) V(ELT) V(Senig)
SOAP_ENUM(IntegradoraAverbacao, DominioEnumeradoresCTe_IntegradoraAverbacao)

}  // namespace transport::Dominio::Enumeradores
