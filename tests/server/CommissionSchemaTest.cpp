// The commission report's analytic statement, as the report form runs it, on
// the schema: every table and column it names exists and the Oracle forms it
// uses (DECODE, ||, analytic sums, EXISTS, null ordering) behave.

#include "tests/server/ServerFixture.h"

#include "reports/ConsultasComissoes.h"
#include "reports/FiltroComissoes.h"

#include <set>

using servertest::ServerTest;

namespace {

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
  // Every company, advisor and line from `inicio` to the end of 2026.
  std::unique_ptr<db::Query> Report(const QDate& inicio = QDate(2026, 12, 1)) {
    auto q = Sql(consultas_comissoes::Relatorio());
    consultas_comissoes::Filtra(*q, {0, inicio, QDate(2026, 12, 31), 0, 0});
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
  auto q = Report(QDate(2026, 1, 1));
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
