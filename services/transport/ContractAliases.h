#pragma once
// The short names the transport units write the contract's namespaces with,
// one spelling for all of them: the namespace's last two parts in lower camel
// case (embarcadorCarga for Dominio::ObjetosDeValor::Embarcador::Carga), zoz
// for ZOZ::WebService. A unit takes them with `using namespace aliases;`.
#include "services/transport/contract/DataContractNamespaces.h"

namespace transport::Message {}
namespace transport::SerializationArrays {}

namespace transport::aliases {

namespace cargaAgrupamento = Dominio::ObjetosDeValor::WebService::Carga::Agrupamento;
namespace cargaMontagemCarga = Dominio::ObjetosDeValor::Embarcador::Carga::MontagemCarga;
namespace cargaResumo = Dominio::ObjetosDeValor::WebService::Carga::Resumo;
namespace carregamentoEncaixeRetira = Dominio::ObjetosDeValor::WebService::Carregamento::EncaixeRetira;
namespace dominioEnumeradores = Dominio::Enumeradores;
namespace dominioObjetosDeValor = Dominio::ObjetosDeValor;
namespace embarcadorCTe = Dominio::ObjetosDeValor::Embarcador::CTe;
namespace embarcadorCarga = Dominio::ObjetosDeValor::Embarcador::Carga;
namespace embarcadorConfiguracaoContabil = Dominio::ObjetosDeValor::Embarcador::ConfiguracaoContabil;
namespace embarcadorDocumentos = Dominio::ObjetosDeValor::Embarcador::Documentos;
namespace embarcadorEnumeradores = Dominio::ObjetosDeValor::Embarcador::Enumeradores;
namespace embarcadorEscrituracao = Dominio::ObjetosDeValor::Embarcador::Escrituracao;
namespace embarcadorFilial = Dominio::ObjetosDeValor::Embarcador::Filial;
namespace embarcadorFinanceiro = Dominio::ObjetosDeValor::Embarcador::Financeiro;
namespace embarcadorFrete = Dominio::ObjetosDeValor::Embarcador::Frete;
namespace embarcadorFrota = Dominio::ObjetosDeValor::Embarcador::Frota;
namespace embarcadorICMS = Dominio::ObjetosDeValor::Embarcador::ICMS;
namespace embarcadorISS = Dominio::ObjetosDeValor::Embarcador::ISS;
namespace embarcadorLocalidade = Dominio::ObjetosDeValor::Embarcador::Localidade;
namespace embarcadorLogistica = Dominio::ObjetosDeValor::Embarcador::Logistica;
namespace embarcadorNFe = Dominio::ObjetosDeValor::Embarcador::NFe;
namespace embarcadorPedido = Dominio::ObjetosDeValor::Embarcador::Pedido;
namespace embarcadorPessoas = Dominio::ObjetosDeValor::Embarcador::Pessoas;
namespace embarcadorProdutos = Dominio::ObjetosDeValor::Embarcador::Produtos;
namespace embarcadorUsuarios = Dominio::ObjetosDeValor::Embarcador::Usuarios;
namespace message = Message;
namespace objetosDeValorCTe = Dominio::ObjetosDeValor::CTe;
namespace objetosDeValorEnumerador = Dominio::ObjetosDeValor::Enumerador;
namespace objetosDeValorMDFe = Dominio::ObjetosDeValor::MDFe;
namespace objetosDeValorWebService = Dominio::ObjetosDeValor::WebService;
namespace restUnilever = Dominio::ObjetosDeValor::WebService::Rest::Unilever;
namespace serializationArrays = SerializationArrays;
namespace webServiceCTe = Dominio::ObjetosDeValor::WebService::CTe;
namespace webServiceCarga = Dominio::ObjetosDeValor::WebService::Carga;
namespace webServiceCargaCancelamento = Dominio::ObjetosDeValor::WebService::CargaCancelamento;
namespace webServiceGestaoPatio = Dominio::ObjetosDeValor::WebService::GestaoPatio;
namespace webServiceMDFe = Dominio::ObjetosDeValor::WebService::MDFe;
namespace webServiceNFe = Dominio::ObjetosDeValor::WebService::NFe;
namespace webServiceOcorrencia = Dominio::ObjetosDeValor::WebService::Ocorrencia;
namespace webServicePedido = Dominio::ObjetosDeValor::WebService::Pedido;
namespace webServiceRest = Dominio::ObjetosDeValor::WebService::Rest;
namespace zoz = ZOZ::WebService;

}  // namespace transport::aliases
