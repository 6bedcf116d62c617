// The tables, indexes, views and triggers in SQLite's own dialect, run as one
// script; server routines appear under their mangled names (zr_...).

#include "server/src/Schema.h"

namespace server {

namespace {

// The recorded inconsistencies and the pending ones (those a failed posting
// left for GRAVA_INCONSISTENCIA to record) hold the same row.
QString InconsistencyTable(const QString& name, const QString& key) {
  return QStringLiteral(R"SQL(CREATE TABLE zovek_fis.%1 (
  %2 INTEGER PRIMARY KEY,
  codigo_empresa NUMBER,
  data           DATE,
  chave          NUMBER,
  especie        VARCHAR2(30),
  documento      VARCHAR2(30),
  descricao_erro VARCHAR2(4000)
);)SQL")
      .arg(name, key);
}

}  // namespace

// Oracle NUMBER columns are declared NUMBER (read back as floats), DATE
// columns hold "YYYY-MM-DD HH:MM:SS", blobs hold Windows bitmaps.
// zovek.zovek_session is no table of a schema file: each connection keeps
// its own in memory (Routines.cpp). The batch
// date, priced-line and settlement-batch indexes cover what the commission
// report reads of those tables, so it never goes back to their rows.
QString SchemaScript() {
  return QStringLiteral(R"SQL(
CREATE TABLE zovek.usuario (
  usuario VARCHAR2(30) PRIMARY KEY,
  nome    VARCHAR2(60)
);
CREATE TABLE zovek.usuario_empresa (
  usuario        VARCHAR2(30) NOT NULL REFERENCES usuario(usuario),
  codigo_empresa NUMBER NOT NULL,
  PRIMARY KEY (usuario, codigo_empresa)
);
CREATE TABLE zovek.mensagem_erro (
  id_mensagem_erro INTEGER PRIMARY KEY,
  padrao           VARCHAR2(200) NOT NULL,
  mensagem         VARCHAR2(2000) NOT NULL
);

CREATE TABLE zovek_fis.empresa (
  codigo_empresa NUMBER PRIMARY KEY,
  razao_social   VARCHAR2(60) NOT NULL,
  logotipo       BLOB
);
)SQL") + InconsistencyTable(QStringLiteral("inconsistencia_contabilizacao"), QStringLiteral("id_inconsistencia")) +
         QStringLiteral(R"SQL(
CREATE INDEX zovek_fis.inconsistencia_data ON inconsistencia_contabilizacao(data, especie);
)SQL") + InconsistencyTable(QStringLiteral("contabilizacao_pendente"), QStringLiteral("id_pendente")) +
         QStringLiteral(R"SQL(

CREATE TABLE zovek_ven.entidade (
  id_entidade     NUMBER PRIMARY KEY,
  codigo_entidade NUMBER NOT NULL,
  nome            VARCHAR2(60),
  cpf_cnpj        VARCHAR2(18)
);
CREATE UNIQUE INDEX zovek_ven.entidade_codigo ON entidade(codigo_entidade);
CREATE TABLE zovek_ven.conta_corrente_entidade (
  id_conta_corrente NUMBER PRIMARY KEY,
  id_entidade       NUMBER NOT NULL,
  documento         VARCHAR2(20) NOT NULL,
  id_acerto         NUMBER,
  data              DATE,
  valor             NUMBER
);
CREATE INDEX zovek_ven.conta_corrente_acerto ON conta_corrente_entidade(id_entidade, documento, id_acerto);

CREATE TABLE zovek_pcp.linha_producao (
  id_linha_producao NUMBER PRIMARY KEY,
  codigo_empresa    NUMBER NOT NULL,
  descricao         VARCHAR2(60),
  tipo_processo     CHAR(1)
);
CREATE INDEX zovek_pcp.linha_producao_empresa ON linha_producao(codigo_empresa);

CREATE TABLE zovek_mat.nota_entrada (
  sequencial_nota_entrada NUMBER PRIMARY KEY,
  codigo_empresa          NUMBER,
  numero                  NUMBER,
  data                    DATE,
  tipo                    CHAR(1),
  complemento             NUMBER DEFAULT 0
);

CREATE TABLE zovek_pec.especie_gado (
  id_especie_gado NUMBER PRIMARY KEY,
  descricao       VARCHAR2(40),
  sexo            CHAR(1)
);
CREATE TABLE zovek_pec.especie_comissao (
  id_especie_comissao NUMBER PRIMARY KEY,
  descricao           VARCHAR2(40)
);
CREATE TABLE zovek_pec.classificacao_pesagem (
  id_classificacao_pesagem NUMBER PRIMARY KEY,
  id_especie_gado          NUMBER NOT NULL,
  descricao                VARCHAR2(40)
);
CREATE TABLE zovek_pec.tipo_comissao (
  id_tipo_comissao         NUMBER PRIMARY KEY,
  descricao                VARCHAR2(60),
  metodo_calculo           CHAR(1),
  tipo_valor_percentual    CHAR(1),
  percentual_preco_pago    NUMBER,
  desconta_valor_funrural  NUMBER,
  id_especie_comissao      NUMBER,
  valor_cabeca_femea_vivo  NUMBER,
  valor_cabeca_macho_vivo  NUMBER,
  valor_cabeca_femea_morto NUMBER,
  valor_cabeca_macho_morto NUMBER
);
CREATE TABLE zovek_pec.assessor_pecuario (
  id_entidade      NUMBER PRIMARY KEY,
  id_tipo_comissao NUMBER
);
CREATE TABLE zovek_pec.parametros (
  codigo_empresa                 NUMBER PRIMARY KEY,
  utiliza_desconto_default_preco NUMBER,
  perc_desconto_acerto_preco     NUMBER
);
CREATE TABLE zovek_pec.ordem_compra_gado (
  id_ordem_compra_gado     NUMBER PRIMARY KEY,
  codigo_empresa           NUMBER,
  id_linha_producao        NUMBER,
  id_entidade_acessor      NUMBER,
  id_entidade_proprietario NUMBER,
  peso_morto               NUMBER,
  data                     DATE
);
CREATE INDEX zovek_pec.ordem_compra_acessor ON ordem_compra_gado(id_entidade_acessor);
CREATE INDEX zovek_pec.ordem_compra_empresa ON ordem_compra_gado(codigo_empresa, id_linha_producao);
CREATE TABLE zovek_pec.item_ordem_compra_gado (
  id_item_ordem_compra_gado NUMBER PRIMARY KEY,
  id_ordem_compra_gado      NUMBER NOT NULL,
  id_especie_gado           NUMBER NOT NULL,
  quantidade                NUMBER,
  valor_arroba              NUMBER
);
CREATE INDEX zovek_pec.item_ordem_especie ON item_ordem_compra_gado(id_ordem_compra_gado, id_especie_gado);
CREATE TABLE zovek_pec.lote_abate (
  id_lote_abate        NUMBER PRIMARY KEY,
  id_ordem_compra_gado NUMBER NOT NULL,
  data                 DATE NOT NULL
);
CREATE INDEX zovek_pec.lote_abate_data ON lote_abate(data, id_lote_abate, id_ordem_compra_gado);
CREATE INDEX zovek_pec.lote_abate_ordem ON lote_abate(id_ordem_compra_gado);
CREATE TABLE zovek_pec.lote_abate_preco (
  id_lote_abate_preco      NUMBER PRIMARY KEY,
  id_lote_abate            NUMBER NOT NULL,
  id_classificacao_pesagem NUMBER NOT NULL,
  quantidade               NUMBER,
  valor_unitario           NUMBER,
  desconto                 NUMBER,
  tipo_peso                CHAR(1),
  peso_liquido             NUMBER
);
CREATE INDEX zovek_pec.lote_abate_preco_lote ON lote_abate_preco(id_lote_abate, tipo_peso, id_classificacao_pesagem,
  quantidade, peso_liquido, valor_unitario, desconto);
CREATE TABLE zovek_pec.acerto (
  id_acerto               NUMBER PRIMARY KEY,
  id_ordem_compra_gado    NUMBER NOT NULL,
  data                    DATE,
  cancelado               NUMBER DEFAULT 0,
  aliquota_funrural       NUMBER,
  valor_bruto             NUMBER,
  valor_funrural          NUMBER,
  sequencial_nota_entrada NUMBER
);
CREATE INDEX zovek_pec.acerto_ordem ON acerto(id_ordem_compra_gado);
CREATE INDEX zovek_pec.acerto_nota ON acerto(sequencial_nota_entrada);
CREATE TABLE zovek_pec.acerto_lote (
  id_acerto_lote NUMBER PRIMARY KEY,
  id_acerto      NUMBER NOT NULL,
  id_lote_abate  NUMBER NOT NULL
);
CREATE INDEX zovek_pec.acerto_lote_lote ON acerto_lote(id_lote_abate, id_acerto);
CREATE INDEX zovek_pec.acerto_lote_acerto ON acerto_lote(id_acerto);
)SQL");
}

QString ServerObjectsScript() {
  // Patterns are case-sensitive fragments of the raw message; {raw} stands for it.
  return QStringLiteral(R"SQL(
INSERT INTO zovek.mensagem_erro (id_mensagem_erro, padrao, mensagem) VALUES
 (1, 'UNIQUE constraint failed', 'Registro já cadastrado.
Verifique os dados informados.'),
 (2, 'FOREIGN KEY constraint failed', 'O registro possui dependências e não pode ser alterado.'),
 (3, 'no such table', 'Objeto inexistente no banco de dados.
Contate o suporte.'),
 (4, 'database is locked', 'Registro bloqueado por outro usuário.
Tente novamente.'),
 (5, 'invalid password for role', 'Senha do perfil de acesso inválida.'),
 (6, 'ORA-20', 'Regra de negócio:
{raw}'),
 (7, 'ORA-00001:', 'Registro já cadastrado.
Verifique os dados informados.'),
 (8, 'ORA-02291:', 'O registro possui dependências e não pode ser alterado.'),
 (9, 'ORA-02292:', 'O registro possui dependências e não pode ser alterado.');
)SQL");
}

}  // namespace server
