// The branch statements built from shared table lists and conditions, one
// SELECT per calculation method.

#include "tests/support/ConsultasPorRamo.h"

#include <stdexcept>

// The inner query as it was first written: one SELECT per calculation method,
// joined by UNION ALL. Each branch reads every priced line of the period again.
namespace consultas_comissoes::por_ramo {
namespace {

const char* const kPct = "(T.percentual_preco_pago / 100)";
const char* const kAliquota = "(ac.aliquota_funrural / 100)";

// What every branch reads and the conditions every line must meet. o is the
// alias of the purchase order in that branch.
QStringList tabelasComuns(const QString& o, const QStringList& extras) {
  QStringList l{
      "  FROM zovek_pec.lote_abate_preco L,",
      "       zovek_pec.lote_abate LA,",
      "       zovek_pec.classificacao_pesagem C,",
      "       zovek_pec.especie_gado E,",
      "       zovek_pec.ordem_compra_gado " + o + ",",
      "       zovek_pec.assessor_pecuario A,",
      "       zovek_pec.tipo_comissao T,",
      "       zovek_pec.acerto ac,",
  };
  l << QString("       zovek_pec.acerto_lote al") + (extras.isEmpty() ? "" : ",");
  for (int i = 0; i < extras.size(); ++i) l << "       " + extras[i] + (i + 1 < extras.size() ? "," : "");
  return l;
}

QStringList condicoesComuns(const QString& o) {
  return {
      " WHERE LA.id_lote_abate = L.id_lote_abate",
      "   AND C.id_classificacao_pesagem = L.id_classificacao_pesagem",
      "   AND E.id_especie_gado = C.id_especie_gado",
      "   AND " + o + ".id_ordem_compra_gado = LA.id_ordem_compra_gado",
      "   AND A.id_entidade = " + o + ".id_entidade_acessor",
      "   AND T.id_tipo_comissao = A.id_tipo_comissao",
      "   AND al.id_lote_abate = LA.id_lote_abate",
      "   AND ac.id_acerto = al.id_acerto",
      "   AND ac.cancelado = 0",
      // Batches of a return, a complement or a complementary invoice of the
      // same order are left out, whichever settlement lists them.
      "   AND NOT EXISTS (SELECT 1",
      "                     FROM zovek_pec.acerto_lote al1, zovek_pec.acerto a1, zovek_mat.nota_entrada n1",
      "                    WHERE al1.id_lote_abate = al.id_lote_abate",
      "                      AND a1.id_acerto = al1.id_acerto",
      "                      AND a1.id_ordem_compra_gado = " + o + ".id_ordem_compra_gado",
      "                      AND n1.sequencial_nota_entrada = a1.sequencial_nota_entrada",
      "                      AND ((n1.tipo IN ('D','C')) OR (n1.complemento = 1)))",
      "   AND decode(" + o + ".peso_morto,1,'M','V') = L.tipo_peso",
      "   AND LA.data BETWEEN :data_inicial AND :data_final",
      "   AND " + o + ".CODIGO_EMPRESA = DECODE(:EMPRESA,0," + o + ".CODIGO_EMPRESA,:EMPRESA)",
      "   AND " + o + ".Id_Linha_Producao = DECODE(:id_linha_producao,0," + o + ".Id_Linha_Producao,:id_linha_producao)",
  };
}

const char* const kColunasIniciais = "LA.data, T.id_especie_comissao, C.id_especie_gado, SUM(L.quantidade) quantidade,";

QString fimColunas(const QString& o) {
  return "       E.descricao, " + o + ".id_entidade_acessor, " + o + ".id_entidade_proprietario, " + o +
         ".id_ordem_compra_gado, ac.id_acerto";
}

QString agrupamentoComum(const QString& o) {
  return " GROUP BY LA.data, C.id_especie_gado, E.descricao, T.id_especie_comissao, " + o + ".id_entidade_acessor, " +
         o + ".id_entidade_proprietario, " + o + ".id_ordem_compra_gado, ac.id_acerto";
}

// Flag 1 deducts the rural tax, 0 keeps the sum, anything else has no value.
QStringList comFunrural(const QString& soma) {
  return {
      "       DECODE(T.desconta_valor_funrural,",
      "              1, " + soma + " - " + soma + " * " + kAliquota + ",",
      "              0, " + soma + ") Valor,",
  };
}

QStringList ramoPrecoPago() {
  // The company's default discount replaces the batch's own one.
  const QString preco =
      "CASE WHEN (p.utiliza_desconto_default_preco = 1) AND (p.perc_desconto_acerto_preco > 0) "
      "THEN L.valor_unitario ELSE L.valor_unitario * (1 - (L.desconto / 100)) END";
  const QString soma = "SUM((" + preco + ") * " + kPct + " * L.quantidade)";
  QStringList l{QString("SELECT ") + kColunasIniciais};
  l << comFunrural(soma) << fimColunas("O");
  l << tabelasComuns("O", {"zovek_pec.parametros p"}) << condicoesComuns("O");
  l << "   AND T.metodo_calculo = 'P'"
    << "   AND T.tipo_valor_percentual = 'A'"
    << "   AND p.codigo_empresa = O.codigo_empresa";
  l << agrupamentoComum("O") +
           ", T.tipo_valor_percentual, T.percentual_preco_pago, T.desconta_valor_funrural, ac.aliquota_funrural,"
    << "          p.utiliza_desconto_default_preco, p.perc_desconto_acerto_preco";
  return l;
}

QStringList ramoValorBruto() {
  // H: the order's heads over every row this branch returns for the filters.
  // An order whose lines hold no heads has no share rather than a division failure.
  const QString cabecas = "NULLIF(SUM(SUM(L.quantidade)) OVER (PARTITION BY O.id_ordem_compra_gado), 0)";
  QStringList l{QString("SELECT ") + kColunasIniciais};
  l << "       DECODE(T.desconta_valor_funrural,"
    << "              1, (" + QString(kPct) + " * ac.valor_bruto / " + cabecas + ") * SUM(L.quantidade),"
    << "              0, (" + QString(kPct) + " * (ac.valor_bruto + ac.valor_funrural) / " + cabecas +
           ") * SUM(L.quantidade)) Valor,"
    << fimColunas("O");
  l << tabelasComuns("O", {"zovek_pec.parametros p"}) << condicoesComuns("O");
  l << "   AND T.metodo_calculo = 'P'"
    << "   AND T.tipo_valor_percentual = 'T'"
    << "   AND p.codigo_empresa = O.codigo_empresa";
  l << agrupamentoComum("O") +
           ", T.tipo_valor_percentual, T.percentual_preco_pago, T.desconta_valor_funrural, ac.aliquota_funrural,"
    << "          p.utiliza_desconto_default_preco, p.perc_desconto_acerto_preco, ac.valor_bruto, ac.valor_funrural";
  return l;
}

QStringList ramoValorArroba() {
  const QString soma = "SUM(I.valor_arroba * " + QString(kPct) + " * L.quantidade)";
  QStringList l{QString("SELECT ") + kColunasIniciais};
  l << comFunrural(soma) << fimColunas("O");
  l << tabelasComuns("O", {"zovek_pec.item_ordem_compra_gado I"}) << condicoesComuns("O");
  l << "   AND I.id_ordem_compra_gado = LA.id_ordem_compra_gado"
    << "   AND I.id_especie_gado = C.id_especie_gado"
    << "   AND T.metodo_calculo = 'P'"
    << "   AND T.tipo_valor_percentual = 'N'";
  l << agrupamentoComum("O") +
           ", T.tipo_valor_percentual, T.percentual_preco_pago, T.desconta_valor_funrural, ac.aliquota_funrural";
  return l;
}

// Value per head (quantidade) or per kilogram (peso_liquido): peso_morto 0
// takes the live values, anything else the dead ones; sex 'F' the female value.
QStringList ramoPorUnidade(const QString& base, const QString& metodo) {
  auto soma = [&](const char* coluna) { return QString("SUM(%1 * L.%2)").arg(coluna, base); };
  QStringList l{QString("SELECT ") + kColunasIniciais};
  l << "       DECODE(OC.peso_morto, 0,"
    << "              DECODE(E.sexo, 'F', " + soma("valor_cabeca_femea_vivo") + ", " + soma("valor_cabeca_macho_vivo") +
           "),"
    << "              DECODE(E.sexo, 'F', " + soma("valor_cabeca_femea_morto") + ", " +
           soma("valor_cabeca_macho_morto") + ")) Valor,"
    << fimColunas("OC");
  l << tabelasComuns("OC", {}) << condicoesComuns("OC");
  l << "   AND T.metodo_calculo = '" + metodo + "'";
  l << agrupamentoComum("OC") + ", OC.peso_morto, E.sexo";
  return l;
}

}  // namespace

QStringList ComissoesPorMetodo() {
  QStringList l;
  l << ramoPrecoPago() << "UNION ALL" << ramoValorBruto() << "UNION ALL" << ramoValorArroba() << "UNION ALL"
    << ramoPorUnidade("quantidade", "V") << "UNION ALL" << ramoPorUnidade("peso_liquido", "K");
  return l;
}

namespace {

// The outer query's advisor joined on its key, as these statements were first
// written, where the report's own statements take it as a CROSS JOIN.
QStringList comJuncao(QStringList l) {
  const QString cruzada = QStringLiteral(" CROSS JOIN zovek_ven.entidade A");
  const QString chave = QStringLiteral(" WHERE A.id_entidade = V.id_entidade_acessor AND");
  const qsizetype juncao = l.lastIndexOf(cruzada);
  qsizetype condicao = juncao;
  while (condicao >= 0 && condicao < l.size() && !l[condicao].startsWith(chave)) ++condicao;
  if (juncao < 0 || condicao >= l.size())
    throw std::logic_error("the report's statement no longer joins the advisor as the reference expects");
  l[juncao] = QStringLiteral("  JOIN zovek_ven.entidade A ON A.id_entidade = V.id_entidade_acessor");
  l[condicao] = QStringLiteral(" WHERE") + l[condicao].mid(chave.size());
  return l;
}

}  // namespace

QStringList Relatorio() { return comJuncao(RelatorioSobre(ComissoesPorMetodo())); }
QStringList Sintetico() { return comJuncao(SinteticoSobre(ComissoesPorMetodo())); }

}  // namespace consultas_comissoes::por_ramo
