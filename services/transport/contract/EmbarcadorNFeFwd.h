#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.Embarcador.NFe:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::NFe {

class NotaFiscal5;  // NotaFiscal, members
class NotaFiscal2;  // NotaFiscal, element class
class Canhoto2;  // Canhoto, members
class Canhoto;  // Canhoto, element class
class Lote2;  // Lote, members
class Lote;  // Lote, element class
class NotaFiscalContabilizacao2;  // NotaFiscalContabilizacao, members
class NotaFiscalContabilizacao;  // NotaFiscalContabilizacao, element class
class Volume2;  // Volume, members
class Volume;  // Volume, element class

SOAP_ARRAY(ArrayOfLote, Lote2*)  // ArrayOfLote, items "Lote"
SOAP_ARRAY(ArrayOfNotaFiscal2, NotaFiscal5*)  // ArrayOfNotaFiscal, items "NotaFiscal"
SOAP_ARRAY(ArrayOfVolume, Volume2*)  // ArrayOfVolume, items "Volume"

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::NFe
