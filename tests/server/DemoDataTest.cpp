// The demo generator: deterministic, complete, and the command's empty form.

#include "tests/server/ServerFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

QString Digest(const server::TestServer& s) {
  QCryptographicHash h(QCryptographicHash::Sha1);
  // Fractions in millionths: a fraction's own text would be the session's.
  for (const char* sql : {"select group_concat(id_lote_abate_preco || ':' || round(quantidade * 1000000) || ':' || "
                          "round(valor_unitario * 1000000) || ':' || tipo_peso, ',') from zovek_pec.lote_abate_preco",
                          "select group_concat(id_acerto || ':' || cancelado || ':' || "
                          "coalesce(sequencial_nota_entrada, '-'), ',') from zovek_pec.acerto"})
    h.addData(s.ScriptScalar(sql).toString().toUtf8());
  return QString::fromLatin1(h.result().toHex());
}

TEST(DemoData, SameSeedSameDataOtherSeedOtherData) {
  server::TestServer a, b, c;
  a.Seed({7, 1.0});
  b.Seed({7, 1.0});
  c.Seed({8, 1.0});
  EXPECT_EQ(Digest(a), Digest(b));
  EXPECT_NE(Digest(a), Digest(c));
}

TEST(DemoData, CoversTheCasesTheReportDistinguishes) {
  server::TestServer s;
  const server::DemoStats stats = s.Seed({3, 1.0});
  EXPECT_GE(stats.pricedLines, 2000);
  EXPECT_EQ(s.Scalar("select count(*) from zovek_pec.lote_abate_preco").toLongLong(), stats.pricedLines);
  struct Check {
    const char* what;
    const char* sql;
  } checks[] = {
      {"three companies with bitmaps", "select count(*) = 3 from zovek_fis.empresa where hex(substr(logotipo, 1, 2)) = '424D'"},
      {"lines of process M and others", "select count(distinct tipo_processo) > 1 from zovek_pcp.linha_producao"},
      {"every method and kind",
       "select count(distinct metodo_calculo || coalesce(tipo_valor_percentual, '')) >= 5 from zovek_pec.tipo_comissao"},
      {"rural-tax flags 0, 1, other",
       "select count(distinct min(desconta_valor_funrural, 2)) = 3 from zovek_pec.tipo_comissao"},
      {"live and dead weight orders", "select count(distinct peso_morto) >= 2 from zovek_pec.ordem_compra_gado"},
      {"every species priced",
       "select count(distinct c.id_especie_gado) = 5 from zovek_pec.lote_abate_preco l "
       "join zovek_pec.classificacao_pesagem c on c.id_classificacao_pesagem = l.id_classificacao_pesagem"},
      {"both weight types", "select count(distinct tipo_peso) = 2 from zovek_pec.lote_abate_preco"},
      {"several months", "select count(distinct to_char(data, 'YYYY-MM')) >= 4 from zovek_pec.lote_abate"},
      {"cancelled settlements", "select count(*) > 0 from zovek_pec.acerto where cancelado = 1"},
      {"entry invoices D, C, complement",
       "select count(distinct case when complemento = 1 then 'X' else tipo end) = 4 from zovek_mat.nota_entrada"},
      {"settlements without ACERTO",
       "select count(*) > 0 from zovek_pec.acerto a join zovek_pec.ordem_compra_gado o using (id_ordem_compra_gado) "
       "where not exists (select 1 from zovek_ven.conta_corrente_entidade c where c.id_acerto = a.id_acerto "
       "and c.documento = 'ACERTO' and c.id_entidade = o.id_entidade_acessor)"},
      {"company parameters", "select count(*) = 2 from zovek_pec.parametros"},
      {"users with permissions", "select count(distinct usuario) = 3 from zovek.usuario_empresa"},
      {"pending inconsistencies", "select count(*) > 0 from zovek_fis.contabilizacao_pendente"},
  };
  // Looked at as SQLite holds the data: HEX and a two-argument MIN are no Oracle forms.
  for (const Check& c : checks) EXPECT_EQ(s.ScriptScalar(c.sql).toInt(), 1) << c.what;
}

TEST(DemoData, EmptyServerFolderHasTheSchemaAndNoRows) {
  QTemporaryDir dir;
  const QString folder = dir.filePath("srv");
  server::CreateServer(folder);
  for (const QString& schema : server::Schemas())
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(schema.toLower() + ".db"))) << schema.toStdString();
  try {
    server::CreateServer(folder);
    FAIL() << "created twice";
  } catch (const db::Error& e) {
    EXPECT_TRUE(e.Message().contains("exists already"));
  }
  db::Database d;
  d.SetDatabaseName("EmptyServer");
  d.SetDriverName("ORACLE");
  d.Params() = QStringList{"SERVER NAME=" + folder, "USER NAME=zovek"};
  db::Query q;
  q.SetDatabaseName("EmptyServer");
  q.SetSQLText("select count(*) from zovek_pec.lote_abate_preco");
  q.Open();
  EXPECT_EQ(q.Fields(0).AsInteger(), 0);
}

// Users, companies and commissions stay the owner's under a lax umask: the new
// folder 0700, every schema file 0600, also after the server has been written.
TEST(DemoData, ServerFolderAndFilesAreTheOwnersAloneUnderAnyUmask) {
  QTemporaryDir dir;
  const QString folder = dir.filePath("plants/srv");
  const mode_t old = ::umask(022);
  try {
    server::CreateServer(folder);
  } catch (...) {
    ::umask(old);
    throw;
  }
  ::umask(old);
  auto mode = [](const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 07777;
  };
  EXPECT_EQ(mode(folder), 0700u);
  {
    db::Database d;
    d.SetDatabaseName("PrivateServer");
    d.SetDriverName("ORACLE");
    d.Params() = QStringList{"SERVER NAME=" + folder, "USER NAME=zovek"};
    db::Query q;
    q.SetDatabaseName("PrivateServer");
    q.SetSQLText("insert into zovek.usuario (usuario, nome) values ('ANA', 'Ana')");
    q.ExecSQL();
  }
  for (const QString& schema : server::Schemas())
    EXPECT_EQ(mode(QDir(folder).filePath(schema.toLower() + ".db")), 0600u) << schema.toStdString();
}

}  // namespace
