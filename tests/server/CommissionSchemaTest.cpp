// The commission report's statement shape, in the standard join form, runs on
// the schema: every table and column it names exists and the Oracle forms it
// uses (DECODE, ||, analytic sums, NOT IN / EXISTS, null ordering) behave.

#include "tests/server/ServerFixture.h"

#include <set>

using servertest::ServerTest;

namespace {

QString Branch(const QString& select, const QString& extraFrom, const QString& extraWhere, const QString& groupBy) {
  return select + R"(
  from zovek_pec.lote_abate_preco L
  join zovek_pec.lote_abate LA on LA.id_lote_abate = L.id_lote_abate
  join zovek_pec.classificacao_pesagem C on C.id_classificacao_pesagem = L.id_classificacao_pesagem
  join zovek_pec.especie_gado E on E.id_especie_gado = C.id_especie_gado
  join zovek_pec.ordem_compra_gado O on O.id_ordem_compra_gado = LA.id_ordem_compra_gado
  join zovek_pec.assessor_pecuario A on A.id_entidade = O.id_entidade_acessor
  join zovek_pec.tipo_comissao T on T.id_tipo_comissao = A.id_tipo_comissao
  join zovek_pec.acerto_lote al on al.id_lote_abate = LA.id_lote_abate
  join zovek_pec.acerto ac on ac.id_acerto = al.id_acerto )" +
         extraFrom + R"(
 where ac.cancelado = 0
   and al.id_lote_abate not in (select al1.id_lote_abate from zovek_pec.acerto a1
         join zovek_pec.acerto_lote al1 on al1.id_acerto = a1.id_acerto
         join zovek_mat.nota_entrada n1 on n1.sequencial_nota_entrada = a1.sequencial_nota_entrada
        where a1.id_ordem_compra_gado = O.id_ordem_compra_gado
          and ((n1.tipo IN ('D','C')) OR (n1.complemento = 1)))
   and decode(O.peso_morto,1,'M','V') = L.tipo_peso
   and LA.data between :data_inicial AND :data_final
   and O.CODIGO_EMPRESA = DECODE(:EMPRESA,0,O.CODIGO_EMPRESA,:EMPRESA)
   and O.Id_Linha_Producao = DECODE(:id_linha_producao,0,O.Id_Linha_Producao,:id_linha_producao) )" +
         extraWhere + R"(
 group by LA.data, T.id_especie_comissao, C.id_especie_gado, E.descricao, O.id_entidade_acessor,
          O.id_entidade_proprietario, O.id_ordem_compra_gado, ac.id_acerto )" +
         groupBy;
}

QString Inner() {
  const QString keys = "select LA.data, T.id_especie_comissao, C.id_especie_gado, SUM(L.quantidade) quantidade, ";
  const QString tail = ", E.descricao, O.id_entidade_acessor, O.id_entidade_proprietario, O.id_ordem_compra_gado, "
                       "ac.id_acerto";
  const QString pct = "T.percentual_preco_pago/100";
  const QString funrural = "decode(T.desconta_valor_funrural, 1, X - X * ac.aliquota_funrural/100, 0, X)";
  const QString unitPrice = "(case when (p.utiliza_desconto_default_preco = 1) AND (p.perc_desconto_acerto_preco > 0) "
                            "then L.valor_unitario else L.valor_unitario * (1-(L.desconto/100)) end)";
  QString b1 = QString(funrural).replace("X", "SUM(" + unitPrice + " * " + pct + " * L.quantidade)");
  QString b3 = QString(funrural).replace("X", "SUM(I.valor_arroba * " + pct + " * L.quantidade)");
  const QString h = "sum(sum(L.quantidade)) over(partition by O.id_ordem_compra_gado)";
  const QString b2 = "decode(T.desconta_valor_funrural, 1, (" + pct + " * ac.valor_bruto / " + h +
                     ") * SUM(L.quantidade), 0, (" + pct + " * (ac.valor_bruto + ac.valor_funrural) / " + h +
                     ") * SUM(L.quantidade))";
  auto perHead = [](const QString& measure) {
    return "decode(O.peso_morto, 0, SUM(decode(E.sexo, 'F', T.valor_cabeca_femea_vivo, T.valor_cabeca_macho_vivo) * " +
           measure + "), SUM(decode(E.sexo, 'F', T.valor_cabeca_femea_morto, T.valor_cabeca_macho_morto) * " + measure +
           "))";
  };
  const QString p = " join zovek_pec.parametros p on p.codigo_empresa = O.codigo_empresa";
  const QString pGroup = ", T.tipo_valor_percentual, T.percentual_preco_pago, T.desconta_valor_funrural, "
                         "ac.aliquota_funrural, p.utiliza_desconto_default_preco, p.perc_desconto_acerto_preco";
  return Branch(keys + b1 + " Valor" + tail, p, " and T.metodo_calculo = 'P' and T.tipo_valor_percentual = 'A'",
                pGroup) +
         " UNION ALL " +
         Branch(keys + b2 + " Valor" + tail, p, " and T.metodo_calculo = 'P' and T.tipo_valor_percentual = 'T'",
                pGroup + ", ac.valor_bruto, ac.valor_funrural") +
         " UNION ALL " +
         Branch(keys + b3 + " Valor" + tail,
                " join zovek_pec.item_ordem_compra_gado I on I.id_ordem_compra_gado = LA.id_ordem_compra_gado"
                " and I.id_especie_gado = C.id_especie_gado",
                " and T.metodo_calculo = 'P' and T.tipo_valor_percentual = 'N'",
                ", T.tipo_valor_percentual, T.percentual_preco_pago, T.desconta_valor_funrural, ac.aliquota_funrural") +
         " UNION ALL " +
         Branch(keys + perHead("L.quantidade") + " Valor" + tail, "", " and T.metodo_calculo = 'V'",
                ", O.peso_morto, E.sexo") +
         " UNION ALL " +
         Branch(keys + perHead("L.peso_liquido") + " Valor" + tail, "", " and T.metodo_calculo = 'K'",
                ", O.peso_morto, E.sexo");
}

QString Analytic() {
  return "select /*PRG# 6863*/ V.data, V.quantidade, V.valor, V.id_ordem_compra_gado, V.descricao,\n"
         "  P.nome nome_pecuarista, (P.codigo_entidade || ' - ' || P.nome) Pecuarista,\n"
         "  A.nome nome_assessor, (A.codigo_entidade || ' - ' || A.nome) Assessor_Pecuario,\n"
         "  (Select razao_social from zovek_fis.empresa where codigo_empresa = :empresa) p_empresa,\n"
         "  (:data_inicial || '  a  ' || :data_final) p_Periodo,\n"
         "  (sum(valor) over()) valor_total, (sum (quantidade) over()) quentidade_total\n"
         "  from (" + Inner() + ") V\n"
         "  join zovek_ven.entidade A on A.id_entidade = V.id_entidade_acessor\n"
         "  left join zovek_ven.entidade P on P.id_entidade = V.id_entidade_proprietario\n"
         " where A.codigo_entidade = Decode(:entidade, 0, A.codigo_entidade, :entidade)\n"
         "   and exists (select 1 from zovek_ven.conta_corrente_entidade cc where cc.id_entidade = A.id_entidade\n"
         "                  and cc.documento = 'ACERTO' and cc.id_acerto = V.id_acerto)\n"
         " order by data, nome_assessor, nome_pecuarista";
}

class Commission : public ServerTest {
 protected:
  void Fixture() {
    server.Script(R"(
insert into zovek_fis.empresa values (1, 'Frigo Um', null);
insert into zovek_pcp.linha_producao values (1, 1, 'Abate', 'M');
insert into zovek_pec.parametros values (1, 0, 0);
insert into zovek_pec.especie_gado values (1, 'BOI', 'M'), (2, 'VACA', 'F');
insert into zovek_pec.classificacao_pesagem values (10, 1, 'Boi A'), (20, 2, 'Vaca A');
insert into zovek_pec.tipo_comissao values
 (1, 'cabeça', 'V', null, 0, 0, 1, 8, 10, 12, 15),
 (2, 'pct', 'P', 'A', 1, 1, 1, 0, 0, 0, 0),
 (3, 'pct flag 2', 'P', 'A', 1, 2, 1, 0, 0, 0, 0);
insert into zovek_ven.entidade values (1, 10, 'Beto', null), (2, 9, 'Ana', null), (3, 11, 'Caio', null),
 (100, 1100, 'Fazenda X', null);
insert into zovek_pec.assessor_pecuario values (1, 1), (2, 2), (3, 3);
insert into zovek_pec.ordem_compra_gado values
 (1, 1, 1, 1, 100, 0, null), (2, 1, 1, 2, 999, 1, null), (3, 1, 1, 3, 100, 0, null),
 (4, 1, 1, 1, 100, 0, null), (5, 1, 1, 1, 100, 0, null), (6, 1, 1, 1, 100, 0, null), (7, 1, null, 1, 100, 0, null);
insert into zovek_pec.lote_abate values (1, 1, '2026-12-02 00:00:00'), (2, 2, '2026-12-03 00:00:00'),
 (3, 3, '2026-12-03 00:00:00'), (4, 4, '2026-12-02 00:00:00'), (5, 5, '2026-12-02 00:00:00'),
 (6, 6, '2026-12-02 00:00:00'), (7, 7, '2026-12-02 00:00:00'), (8, 1, '2026-11-02 00:00:00');
insert into zovek_pec.lote_abate_preco values
 (1, 1, 10, 3, 300, 0, 'V', 1400), (2, 1, 20, 2, 300, 0, 'V', 900), (3, 1, 10, 5, 300, 0, 'M', 1500),
 (4, 2, 10, 4, 300, 10, 'M', 1200), (5, 3, 20, 1, 300, 0, 'V', 450), (6, 4, 10, 1, 300, 0, 'V', 450),
 (7, 5, 10, 1, 300, 0, 'V', 450), (8, 6, 10, 1, 300, 0, 'V', 450), (9, 7, 10, 1, 300, 0, 'V', 450),
 (10, 8, 10, 1, 300, 0, 'V', 450);
insert into zovek_mat.nota_entrada values (50, 1, 1, null, 'D', 0);
insert into zovek_pec.acerto values (1, 1, null, 0, 1.5, 1000, 15, null), (2, 2, null, 0, 1.5, 1000, 15, null),
 (3, 3, null, 0, 1.5, 1000, 15, null), (4, 4, null, 1, 1.5, 1000, 15, null), (5, 5, null, 0, 1.5, 1000, 15, 50),
 (6, 6, null, 0, 1.5, 1000, 15, null), (7, 7, null, 0, 1.5, 1000, 15, null), (8, 1, null, 0, 1.5, 1000, 15, null);
insert into zovek_pec.acerto_lote values (1, 1, 1), (2, 2, 2), (3, 3, 3), (4, 4, 4), (5, 5, 5), (6, 6, 6), (7, 7, 7),
 (8, 8, 8);
insert into zovek_ven.conta_corrente_entidade values (1, 1, 'ACERTO', 1, null, 0), (2, 2, 'ACERTO', 2, null, 0),
 (3, 3, 'ACERTO', 3, null, 0), (4, 1, 'ACERTO', 4, null, 0), (5, 1, 'ACERTO', 5, null, 0),
 (6, 1, 'ADIANTAMENTO', 6, null, 0), (7, 1, 'ACERTO', 7, null, 0), (8, 1, 'ACERTO', 8, null, 0);
)");
  }
  std::unique_ptr<db::Query> Report() {
    auto q = Sql(Analytic());
    q->ParamByName("empresa").SetAsFloat(0);
    q->ParamByName("entidade").SetAsFloat(0);
    q->ParamByName("id_linha_producao").SetAsFloat(0);
    q->ParamByName("data_inicial").SetAsDateTime(QDateTime(QDate(2026, 12, 1), QTime()));
    q->ParamByName("data_final").SetAsDateTime(QDateTime(QDate(2026, 12, 31), QTime()));
    return q;
  }
};

TEST_F(Commission, AnalyticRowsFollowTheMethodsAndExclusions) {
  Fixture();
  Exec("BEGIN ZOVEK.SET_NLS_PARAMETERS; END;");
  auto q = Report();
  q->Open();
  QStringList rows;
  for (; !q->Eof(); q->Next())
    rows << QString("%1|%2|%3|%4|%5|%6")
                .arg(q->FieldByName("DATA").AsDateTime().toString("dd/MM"), q->FieldByName("ASSESSOR_PECUARIO").AsString(),
                     q->FieldByName("PECUARISTA").AsString(), q->FieldByName("DESCRICAO").AsString())
                .arg(q->FieldByName("QUANTIDADE").AsInteger())
                .arg(q->FieldByName("VALOR").IsNull() ? "null" : QString::number(q->FieldByName("VALOR").AsFloat(), 'f', 3));
  // Same date, advisor and owner: no fixed order between the two species.
  if (rows.size() >= 2 && rows[0].contains("VACA")) rows.swapItemsAt(0, 1);
  EXPECT_EQ(rows, (QStringList{"02/12|10 - Beto|1100 - Fazenda X|BOI|3|30.000",
                               "02/12|10 - Beto|1100 - Fazenda X|VACA|2|16.000",
                               "03/12|9 - Ana| - |BOI|4|10.638",  // 270 x 1% x 4 less 1.5% rural tax
                               "03/12|11 - Caio|1100 - Fazenda X|VACA|1|null"}));
  q->First();
  EXPECT_NEAR(q->FieldByName("VALOR_TOTAL").AsFloat(), 56.638, 1e-9);
  EXPECT_EQ(q->FieldByName("QUENTIDADE_TOTAL").AsInteger(), 10);
  EXPECT_TRUE(q->FieldByName("P_EMPRESA").IsNull());
  EXPECT_EQ(q->FieldByName("P_PERIODO").AsString(), "01/12/2026  a  31/12/2026");
}

TEST_F(Commission, DemoDataCoversEveryBranch) {
  server.Seed({});
  Exec("BEGIN ZOVEK.SET_NLS_PARAMETERS; END;");  // as the library's login does
  auto q = Report();
  q->ParamByName("data_inicial").SetAsDateTime(QDateTime(QDate(2026, 1, 1), QTime()));
  q->Open();
  EXPECT_GT(q->RecordCount(), 100);
  std::set<qint64> advisors;
  int nullValues = 0;
  for (q->First(); !q->Eof(); q->Next()) {
    nullValues += q->FieldByName("VALOR").IsNull();
    advisors.insert(q->FieldByName("ASSESSOR_PECUARIO").AsString().section(' ', 0, 0).toLongLong());
  }
  EXPECT_GT(nullValues, 0);  // rural-tax flags other than 0 and 1
  // Advisors of the eleven listed commission types appear; 'P'/'X' and 'Z' never do.
  const QVariant types = server.Scalar(
      "select count(distinct t.id_tipo_comissao) from zovek_pec.tipo_comissao t "
      "where t.metodo_calculo in ('V','K') or t.tipo_valor_percentual in ('A','T','N')");
  EXPECT_EQ(types.toInt(), 11);
  for (qint64 code : advisors) {
    const QVariant kind = server.Scalar(
        "select t.metodo_calculo || coalesce(t.tipo_valor_percentual, '') from zovek_pec.assessor_pecuario a "
        "join zovek_pec.tipo_comissao t on t.id_tipo_comissao = a.id_tipo_comissao "
        "join zovek_ven.entidade e on e.id_entidade = a.id_entidade where e.codigo_entidade = :c",
        {{"c", code}});
    EXPECT_NE(kind.toString(), "PX");
    EXPECT_NE(kind.toString(), "Z");
  }
}

}  // namespace
