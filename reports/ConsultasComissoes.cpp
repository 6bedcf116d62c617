// The statements are assembled from shared expressions (commission per line,
// rural-tax deduction) so the analytic and synthetic reads sum the same way.

#include "reports/ConsultasComissoes.h"

namespace consultas_comissoes {
namespace {

const char* const kPct = "(T.percentual_preco_pago / 100)";
const char* const kAliquota = "(ac.aliquota_funrural / 100)";

// Three of the five calculation methods of the advisor's commission type, the
// percentages ('P') of the paid price, of the gross value and of the value per
// arroba; the other two are the values per head ('V') and per kilogram ('K').
// Every row of one order has the same advisor and so the same method.
const char* const kPrecoPago = "T.metodo_calculo = 'P' AND T.tipo_valor_percentual = 'A'";
const char* const kValorBruto = "T.metodo_calculo = 'P' AND T.tipo_valor_percentual = 'T'";
const char* const kValorArroba = "T.metodo_calculo = 'P' AND T.tipo_valor_percentual = 'N'";

// Flag 1 deducts the rural tax, 0 keeps the sum, anything else has no value.
QString comFunrural(const QString& soma) {
  return "DECODE(T.desconta_valor_funrural, 1, " + soma + " - " + soma + " * " + kAliquota + ", 0, " + soma + ")";
}

// One priced line's share of the value: a percentage of the paid unit price
// (the company's default discount replaces the batch's own one) or of the
// order item's value per arroba; or the value per head ('V', quantidade) or
// per kilogram ('K', peso_liquido), live for peso_morto 0 and dead otherwise,
// the female value for sex 'F'. Order and species are fixed within a row, so
// picking the value per line sums the same products as picking it per row.
QString valorDaLinha() {
  const QString preco =
      "CASE WHEN (p.utiliza_desconto_default_preco = 1) AND (p.perc_desconto_acerto_preco > 0) "
      "THEN L.valor_unitario ELSE L.valor_unitario * (1 - (L.desconto / 100)) END";
  const QString base = "(CASE WHEN T.metodo_calculo = 'V' THEN L.quantidade ELSE L.peso_liquido END)";
  return "CASE WHEN " + QString(kPrecoPago) + " THEN (" + preco + ") * " + kPct + " * L.quantidade" +
         " WHEN T.metodo_calculo = 'P' THEN I.valor_arroba * " + kPct + " * L.quantidade" +
         " ELSE DECODE(O.peso_morto, 0, DECODE(E.sexo, 'F', T.valor_cabeca_femea_vivo, T.valor_cabeca_macho_vivo),"
         " DECODE(E.sexo, 'F', T.valor_cabeca_femea_morto, T.valor_cabeca_macho_morto)) * " + base + " END";
}

// The advisor (inner: its code filter and the current-account entry), the
// owner (outer: a missing owner still lists), and the conditions on both.
QStringList juncoesExternas(bool comProprietario) {
  QStringList l{" CROSS JOIN zovek_ven.entidade A"};
  if (comProprietario) l << "  LEFT JOIN zovek_ven.entidade P ON P.id_entidade = V.id_entidade_proprietario";
  l << " WHERE A.id_entidade = V.id_entidade_acessor AND A.codigo_entidade = Decode(:entidade, 0, A.codigo_entidade, :entidade)"
    << "   AND EXISTS (SELECT 1"
    << "                 FROM zovek_ven.conta_corrente_entidade cc"
    << "                WHERE cc.id_entidade = A.id_entidade"
    << "                  AND cc.documento = 'ACERTO'"
    << "                  AND cc.id_acerto = V.id_acerto)";
  return l;
}

const char* const kEmpresaColuna = "       (Select razao_social from zovek_fis.empresa where codigo_empresa = :empresa) p_empresa,";
const char* const kPeriodoColuna =
    "       (TO_CHAR(:data_inicial, 'DD/MM/YYYY') || '  a  ' || TO_CHAR(:data_final, 'DD/MM/YYYY')) p_Periodo";

// The period's batches with their order, advisor, commission type and
// settlement, the exclusion, and their priced lines, for one of the two parts:
// the share of the gross value needs the company parameters (an inner join);
// the other methods join them, and the order item, only where they are used.
enum class Parte { ValorBruto, OutrosMetodos };

QStringList lotesELinhas(Parte parte) {
  QStringList l{
      // The period's batches in key order: the rows of a batch, its order,
      // settlement and priced lines were mostly written together, so reading
      // them by key walks each table forward instead of jumping across it
      // date by date. The embedded server keeps a subquery's order when the
      // query around it sums, as this one does.
      "  FROM (SELECT id_lote_abate, id_ordem_compra_gado, data",
      "          FROM zovek_pec.lote_abate",
      "         WHERE data BETWEEN :data_inicial AND :data_final",
      "         ORDER BY id_lote_abate) LA",
      " CROSS JOIN zovek_pec.ordem_compra_gado O",
      " CROSS JOIN zovek_pec.assessor_pecuario A",
      " CROSS JOIN zovek_pec.tipo_comissao T",
      " CROSS JOIN zovek_pec.acerto_lote al",
      " CROSS JOIN zovek_pec.acerto ac",
      "  LEFT JOIN lotes_excluidos X",
      "         ON X.id_lote_abate = LA.id_lote_abate AND X.id_ordem_compra_gado = O.id_ordem_compra_gado",
  };
  if (parte == Parte::ValorBruto) {
    l << " CROSS JOIN zovek_pec.parametros p";
  } else {
    l << "  LEFT JOIN zovek_pec.parametros p ON p.codigo_empresa = O.codigo_empresa AND " + QString(kPrecoPago);
  }
  l << " CROSS JOIN zovek_pec.lote_abate_preco L"
    << " CROSS JOIN zovek_pec.classificacao_pesagem C"
    << " CROSS JOIN zovek_pec.especie_gado E";
  if (parte == Parte::OutrosMetodos) {
    // The order item's key is null for the other methods, so their lines
    // do not look it up at all.
    l << "  LEFT JOIN zovek_pec.item_ordem_compra_gado I"
      << "         ON I.id_ordem_compra_gado = CASE WHEN " + QString(kValorArroba) + " THEN LA.id_ordem_compra_gado END"
      << "        AND I.id_especie_gado = C.id_especie_gado";
  }
  l << " WHERE O.id_ordem_compra_gado = LA.id_ordem_compra_gado"
    << "   AND A.id_entidade = O.id_entidade_acessor"
    << "   AND T.id_tipo_comissao = A.id_tipo_comissao"
    << "   AND al.id_lote_abate = LA.id_lote_abate"
    << "   AND ac.id_acerto = al.id_acerto"
    << "   AND L.id_lote_abate = LA.id_lote_abate"
    << "   AND C.id_classificacao_pesagem = L.id_classificacao_pesagem"
    << "   AND E.id_especie_gado = C.id_especie_gado"
    << "   AND ac.cancelado = 0"
    << "   AND X.id_lote_abate IS NULL"
    << "   AND decode(O.peso_morto,1,'M','V') = L.tipo_peso"
    << "   AND O.CODIGO_EMPRESA = DECODE(:EMPRESA,0,O.CODIGO_EMPRESA,:EMPRESA)"
    << "   AND O.Id_Linha_Producao = DECODE(:id_linha_producao,0,O.Id_Linha_Producao,:id_linha_producao)";
  if (parte == Parte::ValorBruto) {
    l << "   AND " + QString(kValorBruto) << "   AND p.codigo_empresa = O.codigo_empresa";
  } else {
    l << "   AND (T.metodo_calculo IN ('V', 'K')"
      << "        OR (" + QString(kPrecoPago) + " AND p.codigo_empresa IS NOT NULL)"
      << "        OR (" + QString(kValorArroba) + " AND I.id_ordem_compra_gado IS NOT NULL))";
  }
  return l;
}

const char* const kColunasFinais =
    "       E.descricao, O.id_entidade_acessor, O.id_entidade_proprietario, O.id_ordem_compra_gado, ac.id_acerto";
// Every key after the first four depends on these four and keeps Oracle's grouping rule.
const char* const kChaves =
    " GROUP BY O.id_ordem_compra_gado, LA.data, C.id_especie_gado, ac.id_acerto, E.descricao,"
    " T.id_especie_comissao, O.id_entidade_acessor, O.id_entidade_proprietario,";

}  // namespace

// One pass over the priced lines of the period in two parts: the orders whose
// advisor takes a share of the settlement's gross value, which need the
// order's heads over all its rows, and every other method, whose line values
// are picked per line by the advisor's method. An order's rows all fall in
// one part, and each batch's lines are read by one part only. The company
// parameters and the order item are joined only for the methods needing
// them, and a line of those methods without its match is left out.
// The CROSS JOINs fix the order of the loops (the embedded server keeps it,
// Oracle plans as it likes): everything of the batch, its settlement and the
// exclusion are settled once per batch before its priced lines are read.
QStringList ComissoesPorMetodo() {
  // H: the order's heads over every row of the order for the filters. An
  // order whose lines hold no heads has no share rather than a division failure.
  const QString cabecas = "NULLIF(SUM(SUM(L.quantidade)) OVER (PARTITION BY O.id_ordem_compra_gado), 0)";
  const QString soma = "SUM(" + valorDaLinha() + ")";
  QStringList l{
      // Batches of a return, a complement or a complementary invoice of the
      // same order are left out, whichever settlement lists them. The set is
      // read once from the flagged invoices for both parts, not searched
      // again per batch.
      "WITH lotes_excluidos AS (",
      "  SELECT DISTINCT al1.id_lote_abate, a1.id_ordem_compra_gado",
      "    FROM zovek_mat.nota_entrada n1",
      "   CROSS JOIN zovek_pec.acerto a1",
      "   CROSS JOIN zovek_pec.acerto_lote al1",
      "   WHERE a1.sequencial_nota_entrada = n1.sequencial_nota_entrada",
      "     AND al1.id_acerto = a1.id_acerto",
      "     AND ((n1.tipo IN ('D','C')) OR (n1.complemento = 1)))",
      "SELECT LA.data, T.id_especie_comissao, C.id_especie_gado, SUM(L.quantidade) quantidade,",
      "       DECODE(T.desconta_valor_funrural,",
      "              1, (" + QString(kPct) + " * ac.valor_bruto / " + cabecas + ") * SUM(L.quantidade),",
      "              0, (" + QString(kPct) + " * (ac.valor_bruto + ac.valor_funrural) / " + cabecas +
          ") * SUM(L.quantidade)) Valor,",
      kColunasFinais,
  };
  l << lotesELinhas(Parte::ValorBruto)
    << QString(kChaves) + " T.percentual_preco_pago, T.desconta_valor_funrural, ac.valor_bruto, ac.valor_funrural"
    << " UNION ALL"
    << "SELECT LA.data, T.id_especie_comissao, C.id_especie_gado, SUM(L.quantidade) quantidade,"
    << "       CASE WHEN T.metodo_calculo = 'P' THEN " + comFunrural(soma) + " ELSE " + soma + " END Valor,"
    << kColunasFinais << lotesELinhas(Parte::OutrosMetodos)
    << QString(kChaves) + " T.metodo_calculo, T.desconta_valor_funrural, ac.aliquota_funrural";
  return l;
}

QStringList RelatorioSobre(const QStringList& comissoes) {
  QStringList l{
      "SELECT /*PRG# 6863*/ V.data, V.quantidade, V.valor, V.id_ordem_compra_gado, V.descricao,",
      "       P.nome nome_pecuarista,",
      "       (P.codigo_entidade || ' - ' || P.nome) Pecuarista,",
      "       A.nome nome_assessor,",
      "       (A.codigo_entidade || ' - ' || A.nome) Assessor_Pecuario,",
      kEmpresaColuna,
      QString(kPeriodoColuna) + ",",
      "       (sum(valor) over()) valor_total,",
      "       (sum (quantidade) over()) quentidade_total",
      "  FROM (",
  };
  l << comissoes << "       ) V" << juncoesExternas(true);
  // Oracle puts nulls last in ascending order; said out loud so every server
  // agrees. The codes after the names keep each advisor's and owner's rows
  // of a day together when two of them share a name: the layout groups by
  // code and name, and rows ordered by name alone would print a day's group
  // in pieces, each with a partial total.
  l << " ORDER BY V.data, nome_assessor NULLS LAST, A.codigo_entidade, nome_pecuarista NULLS LAST,"
       " P.codigo_entidade NULLS LAST";
  return l;
}

QStringList SinteticoSobre(const QStringList& comissoes) {
  QStringList l{
      "SELECT /*PRG# 6863*/ SUM(V.quantidade) quantidade, SUM(V.valor) valor,",
      "       (A.codigo_entidade || ' - ' || A.nome) Assessor_Pecuario,",
      kEmpresaColuna,
      kPeriodoColuna,
      "  FROM (",
  };
  // The owner plays no part in the sums; its outer join on a key changes no row.
  l << comissoes << "       ) V" << juncoesExternas(false);
  l << " GROUP BY A.codigo_entidade, A.nome"
    << " ORDER BY Assessor_Pecuario";
  return l;
}

QStringList LinhaProducao() {
  return {
      "select /*PRG# 6863*/ * from (",
      "  select l.id_linha_producao, l.codigo_empresa, l.descricao,",
      "         decode(l.codigo_empresa, ZOVEK.PKG_ZOVEK.Get_Empresa, 1, 2) campo_ordem",
      "    from zovek_pcp.linha_producao l, zovek_fis.empresa e",
      "   where e.codigo_empresa = l.codigo_empresa",
      "     and ZOVEK.PERMISSAO_EMPRESA( e.codigo_empresa) = 1",
      "     and l.tipo_processo = 'M'",
      "     and l.codigo_empresa = :codigo_empresa",
      ") x",
      "order by campo_ordem, descricao NULLS LAST",
  };
}

QStringList Relatorio() { return RelatorioSobre(ComissoesPorMetodo()); }
QStringList Sintetico() { return SinteticoSobre(ComissoesPorMetodo()); }

QString PesquisaEmpresa() {
  return QStringLiteral("SELECT Codigo_Empresa \"Código\",Razao_Social \"Razão Social\" from Zovek_Fis.Empresa");
}

QString PesquisaAssessor() {
  return QStringLiteral(
      "select /*PRG# 6863*/ DISTINCT a.codigo_entidade \"Código\", a.nome \"Nome\", a.cpf_cnpj \"CPF/CNPJ\" "
      "from zovek_ven.entidade a, zovek_pec.ordem_compra_gado o where O.ID_ENTIDADE_ACESSOR = A.ID_ENTIDADE");
}

}  // namespace consultas_comissoes
