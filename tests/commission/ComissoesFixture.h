#pragma once
// A fresh in-memory enterprise server per test and a small builder for
// purchases: one order, its batch, one priced line, its settlement and the
// advisor's 'ACERTO' entry, each field overridable.

#include "reports/FiltroComissoes.h"

#include "db/Db.h"
#include "tests/support/QtPrint.h"
#include "tests/support/TestServer.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <utility>
#include <vector>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QVariant& v, std::ostream* os) {
  *os << (v.isNull() ? std::string("NULL") : v.toString().toStdString());
}
QT_END_NAMESPACE

namespace comissoes_teste {

using Cols = std::vector<std::pair<QString, QVariant>>;
inline const QVariant Nulo{};

// One commission type, with the values used unless a test says otherwise.
struct Tipo {
  int id = 1;
  QString metodo = "P";
  QVariant tipo = "A";
  double pct = 2;       // percentual_preco_pago
  QVariant flag = 0;    // desconta_valor_funrural
  double femeaVivo = 11, machoVivo = 12, femeaMorto = 13, machoMorto = 14;
};

// One purchase: order, batch, priced line, settlement, current-account entry.
struct Compra {
  int ordem = 1;
  QVariant empresa = 1;
  QVariant linha = 11;
  int assessor = 500;          // id_entidade of the advisor
  QVariant proprietario = 600;  // id_entidade of the owner
  QVariant pesoMorto = 0;
  QString data = "2026-03-10";
  int classificacao = 101;     // 101 male species "BOI", 102 female "VACA"
  double quantidade = 10;
  double valorUnitario = 100;
  double desconto = 5;
  QVariant tipoPeso = "V";
  double pesoLiquido = 450.5;
  QVariant cancelado = 0;
  double aliquota = 1.5;
  double valorBruto = 10000;
  double valorFunrural = 230;
  QVariant nota;                // sequencial_nota_entrada
  QString documento = "ACERTO";  // empty: no current-account entry
  double valorArroba = 300;
  // Ids; 0 derives them from the order (batch and settlement = ordem * 10).
  int lote = 0;
  int acerto = 0;
};

class ComissoesDb : public ::testing::Test {
 public:
  void SetUp() override {
    static int n = 0;
    name = QStringLiteral("Comissoes%1").arg(++n);
    database = std::make_unique<db::Database>();
    database->SetDatabaseName(name);
    database->SetDriverName("ORACLE");
    database->SetLoginPrompt(false);
    database->Params() = srv.Params();
    Base();
  }
  void TearDown() override { database.reset(); }

  void Insert(const QString& table, const Cols& cols) const {
    QStringList names, marks;
    QVariantMap params;
    for (const auto& [c, v] : cols) {
      names << c;
      marks << ":" + c;
      params.insert(c, v);
    }
    srv.Exec("INSERT INTO " + table + " (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")", params);
  }

  // Two companies with one production line each, two species, an advisor
  // (code 9) and an owner (code 20); the user may see both companies.
  void Base() const {
    Insert("zovek_fis.empresa", {{"codigo_empresa", 1}, {"razao_social", "FRIGORIFICO UM"}});
    Insert("zovek_fis.empresa", {{"codigo_empresa", 2}, {"razao_social", "FRIGORIFICO DOIS"}});
    Insert("zovek.usuario", {{"usuario", "ZOVEK"}, {"nome", "Zovek"}});
    Insert("zovek.usuario_empresa", {{"usuario", "ZOVEK"}, {"codigo_empresa", 1}});
    Insert("zovek.usuario_empresa", {{"usuario", "ZOVEK"}, {"codigo_empresa", 2}});
    Linha(11, 1, "ABATE BOVINOS");
    Linha(21, 2, "ABATE DOIS");
    Insert("zovek_pec.especie_gado", {{"id_especie_gado", 1}, {"descricao", "BOI"}, {"sexo", "M"}});
    Insert("zovek_pec.especie_gado", {{"id_especie_gado", 2}, {"descricao", "VACA"}, {"sexo", "F"}});
    Insert("zovek_pec.classificacao_pesagem", {{"id_classificacao_pesagem", 101}, {"id_especie_gado", 1}});
    Insert("zovek_pec.classificacao_pesagem", {{"id_classificacao_pesagem", 102}, {"id_especie_gado", 2}});
    Entidade(500, 9, "ASSESSOR NOVE");
    Entidade(600, 20, "PECUARISTA A");
  }
  void Linha(int id, int empresa, const QString& descricao, const QString& tipo = "M") const {
    Insert("zovek_pcp.linha_producao", {{"id_linha_producao", id},
                                        {"codigo_empresa", empresa},
                                        {"descricao", descricao},
                                        {"tipo_processo", tipo}});
  }
  void Entidade(int id, int codigo, const QString& nome) const {
    Insert("zovek_ven.entidade", {{"id_entidade", id}, {"codigo_entidade", codigo}, {"nome", nome}});
  }
  // Makes entity id an advisor of commission type t (created here).
  void Assessor(int entidade, const Tipo& t) const {
    Insert("zovek_pec.tipo_comissao", {{"id_tipo_comissao", t.id},
                                       {"metodo_calculo", t.metodo},
                                       {"tipo_valor_percentual", t.tipo},
                                       {"percentual_preco_pago", t.pct},
                                       {"desconta_valor_funrural", t.flag},
                                       {"id_especie_comissao", 1},
                                       {"valor_cabeca_femea_vivo", t.femeaVivo},
                                       {"valor_cabeca_macho_vivo", t.machoVivo},
                                       {"valor_cabeca_femea_morto", t.femeaMorto},
                                       {"valor_cabeca_macho_morto", t.machoMorto}});
    Insert("zovek_pec.assessor_pecuario", {{"id_entidade", entidade}, {"id_tipo_comissao", t.id}});
  }
  void Parametros(int empresa, const QVariant& usaDefault, const QVariant& perc) const {
    Insert("zovek_pec.parametros", {{"codigo_empresa", empresa},
                                    {"utiliza_desconto_default_preco", usaDefault},
                                    {"perc_desconto_acerto_preco", perc}});
  }
  void Nota(int seq, const QVariant& tipo, const QVariant& complemento) const {
    Insert("zovek_mat.nota_entrada", {{"sequencial_nota_entrada", seq}, {"tipo", tipo}, {"complemento", complemento}});
  }

  // Advisor 9 (entity 500) paid per head at the type's values: 12,00 a male
  // head and 11,00 a female one, live weight.
  void AssessorPorCabeca() const {
    Tipo t;
    t.metodo = "V";
    Assessor(500, t);
  }

  // March 2026 of both companies, per head. Company 1: advisor 9 on the 10th
  // with owner 20 (10 male heads, 120,00) and owner 21 (3 female heads,
  // 33,00); company 2: advisor 10 (entity 501, the same type) on the 11th
  // with owner 20 (5 male heads, 60,00).
  void ComprasDeMarco() {
    AssessorPorCabeca();
    Entidade(501, 10, "ASSESSOR DEZ");
    Entidade(601, 21, "PECUARISTA B");
    Insert("zovek_pec.assessor_pecuario", {{"id_entidade", 501}, {"id_tipo_comissao", 1}});
    Adiciona(Compra{});
    Compra b;
    b.ordem = 2;
    b.proprietario = 601;
    b.classificacao = 102;
    b.quantidade = 3;
    Adiciona(b);
    Compra c;
    c.ordem = 3;
    c.empresa = 2;
    c.linha = 21;
    c.assessor = 501;
    c.quantidade = 5;
    c.data = "2026-03-11";
    Adiciona(c);
  }

  // The whole purchase; the order, settlement and item rows only once per id.
  void Adiciona(const Compra& c) {
    const int lote = c.lote ? c.lote : c.ordem * 10;
    const int acerto = c.acerto ? c.acerto : c.ordem * 10;
    if (!ordens_.contains(c.ordem)) {
      ordens_ << c.ordem;
      Insert("zovek_pec.ordem_compra_gado", {{"id_ordem_compra_gado", c.ordem},
                                             {"codigo_empresa", c.empresa},
                                             {"id_linha_producao", c.linha},
                                             {"id_entidade_acessor", c.assessor},
                                             {"id_entidade_proprietario", c.proprietario},
                                             {"peso_morto", c.pesoMorto}});
      for (int especie : {1, 2})
        Insert("zovek_pec.item_ordem_compra_gado", {{"id_item_ordem_compra_gado", c.ordem * 10 + especie},
                                                    {"id_ordem_compra_gado", c.ordem},
                                                    {"id_especie_gado", especie},
                                                    {"valor_arroba", c.valorArroba}});
    }
    if (!lotes_.contains(lote)) {
      lotes_ << lote;
      Insert("zovek_pec.lote_abate",
             {{"id_lote_abate", lote}, {"id_ordem_compra_gado", c.ordem}, {"data", c.data + " 00:00:00"}});
    }
    Insert("zovek_pec.lote_abate_preco", {{"id_lote_abate_preco", ++precos_},
                                          {"id_lote_abate", lote},
                                          {"id_classificacao_pesagem", c.classificacao},
                                          {"quantidade", c.quantidade},
                                          {"valor_unitario", c.valorUnitario},
                                          {"desconto", c.desconto},
                                          {"tipo_peso", c.tipoPeso},
                                          {"peso_liquido", c.pesoLiquido}});
    if (!acertos_.contains(acerto)) {
      acertos_ << acerto;
      Insert("zovek_pec.acerto", {{"id_acerto", acerto},
                                  {"id_ordem_compra_gado", c.ordem},
                                  {"cancelado", c.cancelado},
                                  {"aliquota_funrural", c.aliquota},
                                  {"valor_bruto", c.valorBruto},
                                  {"valor_funrural", c.valorFunrural},
                                  {"sequencial_nota_entrada", c.nota}});
      if (!c.documento.isEmpty())
        Insert("zovek_ven.conta_corrente_entidade", {{"id_conta_corrente", acerto},
                                                     {"id_entidade", c.assessor},
                                                     {"documento", c.documento},
                                                     {"id_acerto", acerto}});
    }
    if (!acertoLotes_.contains(qMakePair(acerto, lote))) {
      acertoLotes_ << qMakePair(acerto, lote);
      Insert("zovek_pec.acerto_lote",
             {{"id_acerto_lote", int(acertoLotes_.size())}, {"id_acerto", acerto}, {"id_lote_abate", lote}});
    }
  }

  // The report's filters, March 2026 of company 1 and its line 11 by default.
  struct Filtro : consultas_comissoes::Filtro {
    Filtro() : consultas_comissoes::Filtro{1, QDate(2026, 3, 1), QDate(2026, 3, 31), 0, 11} {}
  };

  std::unique_ptr<db::Query> Consulta(const QStringList& sql) const {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName(name);
    q->SetSQL(sql);
    return q;
  }
  static void Filtra(db::Query& q, const Filtro& f) { consultas_comissoes::Filtra(q, f); }

  // Every row of the opened query as column name (upper case) -> value.
  static std::vector<QVariantMap> Linhas(db::Query& q) {
    std::vector<QVariantMap> out;
    for (q.First(); !q.Eof(); q.Next()) {
      QVariantMap m;
      for (int i = 0; i < q.FieldCount(); ++i) m.insert(q.Fields(i).FieldName().toUpper(), q.Fields(i).Value());
      out.push_back(m);
    }
    return out;
  }

  server::TestServer srv;
  QString name;
  std::unique_ptr<db::Database> database;

 private:
  QList<int> ordens_, lotes_, acertos_;
  QList<QPair<int, int>> acertoLotes_;
  int precos_ = 0;
};

}  // namespace comissoes_teste
