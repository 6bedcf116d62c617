#pragma once
// Forward declarations of the data-contract namespace
// Dominio.ObjetosDeValor.Embarcador.Localidade:
// every class (member class, then element class) and the array types.
#include "soap/Declare.h"

namespace transport::Dominio::ObjetosDeValor::Embarcador::Localidade {

class Endereco2;  // Endereco, members
class Endereco;  // Endereco, element class
class EnderecoDadosComplementares2;  // EnderecoDadosComplementares, members
class EnderecoDadosComplementares;  // EnderecoDadosComplementares, element class
class Pais2;  // Pais, members
class Pais;  // Pais, element class
class Regiao2;  // Regiao, members
class Regiao;  // Regiao, element class

}  // namespace transport::Dominio::ObjetosDeValor::Embarcador::Localidade
