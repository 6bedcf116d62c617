// The five tables as constant rows (key, dataset column, API field, kind),
// copied into their lookup objects at load.

#include "services/other/UDeDadosParaJSON.h"

namespace other {

// Builds five lookup tables at load, each mapping a key to a dataset column name, an API field
// name and a value kind, from constant row arrays. Initialization turns each array into a
// TabelaCampos through build, and Finalization releases all five. A shared counter pairs nested
// calls, so only the first Initialization builds and only the last matching Finalization frees.
// Until then the five pointers are null. Lookups scan the rows linearly and return the first
// match.
std::unique_ptr<TabelaCampos> CamposBoleto;
std::unique_ptr<TabelaCampos> CamposImpressao;
std::unique_ptr<TabelaCampos> CamposCedente;
std::unique_ptr<TabelaCampos> CamposConta;
std::unique_ptr<TabelaCampos> CamposConvenio;

// Compares keys exactly with QString equality, in insertion order, so a later duplicate key is
// never returned here or by Find. For example, IndexOf("VALOR") on CamposBoleto returns 22, its
// position in kCamposBoleto. On an empty table the loop does not run and the result is -1.
int TabelaCampos::IndexOf(const QString& key) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].first == key) return int(i);
  // Find turns this -1 into nullptr, so callers of Find must check for null.
  return -1;
}

namespace udedadosparajson {

// One constant row. The pointers refer to string literals with static lifetime and become QStrings
// only inside build, so the arrays need no construction at startup.
struct Linha {
  const char* key;
  const char* colunaDataSet;
  const char* colunaAPI;
  TJSONTipoCampo tipo;
};

// Row order is kept by build, and Count, Key and Entry index by that position, so inserting a row
// shifts every later index. All kinds are tpString except VALOR (tpMoney) and hibrido (tpBoolean).
// In most rows the key equals the dataset column and only the API field name differs.
const Linha kCamposBoleto[] = {
    {"LOCAL_PAGAMENTO", "LOCAL_PAGAMENTO", "TituloLocalPagamento", TJSONTipoCampo::tpString},
    {"CONTA_CORRENTE_DEFAULT", "CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", TJSONTipoCampo::tpString},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", TJSONTipoCampo::tpString},
    {"ID_ESPECIE_COBRANCA", "ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", TJSONTipoCampo::tpString},
    {"CODIGO_BANCO", "CODIGO_BANCO", "CedenteContaCodigoBanco", TJSONTipoCampo::tpString},
    {"CNPJ_CLIENTE", "CNPJ_CLIENTE", "SacadoCPFCNPJ", TJSONTipoCampo::tpString},
    {"EMAIL_FINANCEIRO", "EMAIL_FINANCEIRO", "SacadoEmail", TJSONTipoCampo::tpString},
    {"ENDERECO_NUMERO_PLUGBOLETO", "ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", TJSONTipoCampo::tpString},
    {"BAIRRO", "BAIRRO", "SacadoEnderecoBairro", TJSONTipoCampo::tpString},
    {"CEP", "CEP", "SacadoEnderecoCep", TJSONTipoCampo::tpString},
    {"CIDADE", "CIDADE", "SacadoEnderecoCidade", TJSONTipoCampo::tpString},
    {"COMPLEMENTO_CEDENTE", "COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", TJSONTipoCampo::tpString},
    {"ENDERECO", "ENDERECO", "SacadoEnderecoLogradouro", TJSONTipoCampo::tpString},
    {"SacadoEnderecoPais", "SacadoEnderecoPais", "SacadoEnderecoPais", TJSONTipoCampo::tpString},
    {"UF", "UF", "SacadoEnderecoUf", TJSONTipoCampo::tpString},
    {"NOME_CLIENTE", "NOME_CLIENTE", "SacadoNome", TJSONTipoCampo::tpString},
    {"SacadoTelefone", "SacadoTelefone", "SacadoTelefone", TJSONTipoCampo::tpString},
    {"SacadoCelular", "SacadoCelular", "SacadoCelular", TJSONTipoCampo::tpString},
    {"DATA_EMISSAO", "DATA_EMISSAO", "TituloDataEmissao", TJSONTipoCampo::tpString},
    {"DATA_VENCIMENTO", "DATA_VENCIMENTO", "TituloDataVencimento", TJSONTipoCampo::tpString},
    {"NUMERO_TITULO_BANCO", "NUMERO_TITULO_BANCO", "TituloNossoNumero", TJSONTipoCampo::tpString},
    {"NUMERO_TITULO", "NUMERO_TITULO", "TituloNumeroDocumento", TJSONTipoCampo::tpString},
    {"VALOR", "VALOR", "TituloValor", TJSONTipoCampo::tpMoney},
    {"ACEITE_COBRANCA", "ACEITE_COBRANCA", "TituloAceite", TJSONTipoCampo::tpString},
    {"TituloDocEspecie", "TituloDocEspecie", "TituloDocEspecie", TJSONTipoCampo::tpString},
    {"", "", "TituloCodDesconto", TJSONTipoCampo::tpString},
    {"DATA_DESCONTO", "DATA_DESCONTO", "TituloDataDesconto", TJSONTipoCampo::tpString},
    {"DESCONTO", "DESCONTO", "TituloValorDescontoTaxa", TJSONTipoCampo::tpString},
    {"", "", "TituloCodDesconto2", TJSONTipoCampo::tpString},
    {"", "", "TituloDataDesconto2", TJSONTipoCampo::tpString},
    {"", "", "TituloValorDescontoTaxa2", TJSONTipoCampo::tpString},
    {"", "", "TituloCodigoJuros", TJSONTipoCampo::tpString},
    {"", "", "TituloDataJuros", TJSONTipoCampo::tpString},
    {"", "", "TituloValorJuros", TJSONTipoCampo::tpString},
    {"TituloCodigoMulta", "TituloCodigoMulta", "TituloCodigoMulta", TJSONTipoCampo::tpString},
    {"TituloDataMulta", "TituloDataMulta", "TituloDataMulta", TJSONTipoCampo::tpString},
    {"MULTA", "MULTA", "TituloValorMultaTaxa", TJSONTipoCampo::tpString},
    {"CODIGO_PROTESTO", "CODIGO_PROTESTO", "titulocodprotesto", TJSONTipoCampo::tpString},
    {"DIAS_PROTESTO", "DIAS_PROTESTO", "TituloPrazoProtesto", TJSONTipoCampo::tpString},
    {"", "", "TituloCodBaixaDevolucao", TJSONTipoCampo::tpString},
    {"", "", "TituloPrazoBaixa", TJSONTipoCampo::tpString},
    {"", "", "TituloSacadorAvalista", TJSONTipoCampo::tpString},
    {"", "", "TituloSacadorAvalistaEndereco", TJSONTipoCampo::tpString},
    {"", "", "TituloSacadorAvalistaCidade", TJSONTipoCampo::tpString},
    {"", "", "TituloSacadorAvalistaCEP", TJSONTipoCampo::tpString},
    {"", "", "TituloSacadorAvalistaUF", TJSONTipoCampo::tpString},
    {"", "", "TituloInscricaoSacadorAvalista", TJSONTipoCampo::tpString},
    {"", "", "TituloEmissaoBoleto", TJSONTipoCampo::tpString},
    {"", "", "TituloCategoria", TJSONTipoCampo::tpString},
    {"", "", "TituloPostagemBoleto", TJSONTipoCampo::tpString},
    {"", "", "TituloCodEmissaoBloqueto", TJSONTipoCampo::tpString},
    {"", "", "TituloOutrosAcrescimos", TJSONTipoCampo::tpString},
    {"", "", "TituloInformacoesAdicionais", TJSONTipoCampo::tpString},
    {"", "", "TituloInstrucoes", TJSONTipoCampo::tpString},
    {"", "", "TituloParcela", TJSONTipoCampo::tpString},
    {"", "", "TituloVariacaoCarteira", TJSONTipoCampo::tpString},
    {"", "", "TituloCodigoReferencia", TJSONTipoCampo::tpString},
    {"", "", "TituloTipoCobranca", TJSONTipoCampo::tpString},
    {"hibrido", "hibrido", "hibrido", TJSONTipoCampo::tpBoolean},
};
// A single row, so the built table has Count() == 1 and Key(0) == "TIPO_IMPRESSAO_PLUGBOLETO",
// with an integer kind.
const Linha kCamposImpressao[] = {
    {"TIPO_IMPRESSAO_PLUGBOLETO", "TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", TJSONTipoCampo::tpInteger},
};
// These rows set only the key and the kind; the dataset column and API field name are left blank.
const Linha kCamposCedente[] = {
    {"CedenteRazaoSocial", "", "", TJSONTipoCampo::tpString},
    {"CedenteNomeFantasia", "", "", TJSONTipoCampo::tpString},
    {"CedenteCPFCNPJ", "", "", TJSONTipoCampo::tpString},
    {"CedenteEnderecoLogradouro", "", "", TJSONTipoCampo::tpString},
    {"CedenteEnderecoNumero", "", "", TJSONTipoCampo::tpString},
    {"CedenteEnderecoComplemento", "", "", TJSONTipoCampo::tpString},
    {"CedenteEnderecoBairro", "", "", TJSONTipoCampo::tpString},
    {"CedenteEnderecoCEP", "", "", TJSONTipoCampo::tpString},
    {"CedenteEnderecoCidadeIBGE", "", "", TJSONTipoCampo::tpString},
    {"CedenteTelefone", "", "", TJSONTipoCampo::tpString},
    {"CedenteEmail", "", "", TJSONTipoCampo::tpString},
};
// Same layout as the previous table, with only key and kind filled. The two last rows are
// booleans.
const Linha kCamposConta[] = {
    {"ContaCodigoBanco", "", "", TJSONTipoCampo::tpString},
    {"ContaAgencia", "", "", TJSONTipoCampo::tpString},
    {"ContaAgenciaDV", "", "", TJSONTipoCampo::tpString},
    {"ContaNumero", "", "", TJSONTipoCampo::tpString},
    {"ContaNumeroDV", "", "", TJSONTipoCampo::tpString},
    {"ContaTipo", "", "", TJSONTipoCampo::tpString},
    {"ContaCodigoBeneficiario", "", "", TJSONTipoCampo::tpString},
    {"ContaCodigoEmpresa", "", "", TJSONTipoCampo::tpString},
    {"ContaValidacaoAtiva", "", "", TJSONTipoCampo::tpBoolean},
    {"ContaImpressaoAtualizada", "", "", TJSONTipoCampo::tpBoolean},
};
// Mixes string, boolean and integer kinds. As in the two tables before it, only key and kind are
// set.
const Linha kCamposConvenio[] = {
    {"ConvenioNumero", "", "", TJSONTipoCampo::tpString},
    {"ConvenioDescricao", "", "", TJSONTipoCampo::tpString},
    {"ConvenioCarteira", "", "", TJSONTipoCampo::tpString},
    {"ConvenioEspecie", "", "", TJSONTipoCampo::tpString},
    {"ConvenioPadraoCNAB", "", "", TJSONTipoCampo::tpString},
    {"ConvenioReiniciarDiariamente", "", "", TJSONTipoCampo::tpBoolean},
    {"ConvenioNumeroRemessa", "", "", TJSONTipoCampo::tpString},
    {"ConvenioUtilizaVan", "", "", TJSONTipoCampo::tpBoolean},
    {"Conta", "", "", TJSONTipoCampo::tpInteger},
    {"ConvenioDensidaDeRemessa", "", "", TJSONTipoCampo::tpInteger},
    {"ConvenioApiId", "", "", TJSONTipoCampo::tpString},
    {"ConvenioApiKey", "", "", TJSONTipoCampo::tpString},
    {"ConvenioApiSecret", "", "", TJSONTipoCampo::tpString},
    {"ConvenioEstacao", "", "", TJSONTipoCampo::tpString},
    {"ConvenioNossoNumeroBanco", "", "", TJSONTipoCampo::tpBoolean},
};

// Taking the array by reference lets N be deduced, so the row count always comes from the array
// itself. Each row is converted from UTF-8 and appended in array order, and the new entry is owned
// by the table. The result has exactly N entries, duplicates included.
template <std::size_t N> std::unique_ptr<TabelaCampos> build(const Linha (&linhas)[N]) {
  auto t = std::make_unique<TabelaCampos>();
  for (const Linha& l : linhas)
    t->Add(QString::fromUtf8(l.key), std::make_unique<TDeDadosParaJSON>(QString::fromUtf8(l.colunaDataSet),
                                                                         QString::fromUtf8(l.colunaAPI), l.tipo));
  return t;
}

// Counts Initialization calls not yet matched by Finalization. Both functions read and change it.
int loadCount = 0;

}  // namespace udedadosparajson

void UDeDadosParaJSONInitialization() {
  // The post-increment means only the call that finds 0 builds the tables. For example, a second
  // call moves the count from 1 to 2 and returns, leaving the existing tables in place.
  if (udedadosparajson::loadCount++ != 0) return;
  CamposBoleto = build(udedadosparajson::kCamposBoleto);
  CamposImpressao = build(udedadosparajson::kCamposImpressao);
  CamposCedente = build(udedadosparajson::kCamposCedente);
  CamposConta = build(udedadosparajson::kCamposConta);
  CamposConvenio = build(udedadosparajson::kCamposConvenio);
}

void UDeDadosParaJSONFinalization() {
  // The zero check stops an unmatched Finalization from driving the count below zero. For example,
  // with a count of 2, the first call drops it to 1 and returns, and the second drops it to 0 and
  // frees.
  if (udedadosparajson::loadCount == 0 || --udedadosparajson::loadCount != 0) return;
  // Same order as built; each table frees its entries in turn.
  CamposBoleto.reset();
  CamposImpressao.reset();
  CamposCedente.reset();
  CamposConta.reset();
  CamposConvenio.reset();
}

}  // namespace other
