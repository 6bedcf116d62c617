/*
 * Declares the WSNFe unit's two enumerations as value-list macros passed by name to SOAP_ENUM.
 * EmbarcadorEnumeradoresNFe.cpp reuses each macro name in SOAP_ENUM_IMPL.
 */
#pragma once
// The WSNFe unit's own enumerations of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores {

// Renaming this macro also means changing the SOAP_ENUM_IMPL line that names it.
#define EmbarcadorEnumeradoresNFe_StatusNfe(V, W) V(Autorizado) V(Cancelado)
SOAP_ENUM(StatusNfe, EmbarcadorEnumeradoresNFe_StatusNfe)

#define EmbarcadorEnumeradoresNFe_TipoNotaFiscalIntegrada(V, W) V(Faturamento) V(RemessaPallet)
SOAP_ENUM(TipoNotaFiscalIntegrada, EmbarcadorEnumeradoresNFe_TipoNotaFiscalIntegrada)

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Enumeradores
