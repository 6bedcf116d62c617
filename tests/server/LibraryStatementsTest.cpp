// The library's own statements, exactly as it writes them, on the server.

#include "tests/server/ServerFixture.h"
#include "tests/support/WallClock.h"

#include "db/Settings.h"

#include <QTemporaryDir>

#include <memory>

using servertest::ServerTest;

namespace {

class Statements : public ServerTest {
 protected:
  // As the host writes them: on the connection that reads them.
  void AddSessionRow(const QString& name, const QVariant& value, double order) {
    auto q = Sql("insert into zovek.zovek_session (name, c_value, n_value) values (:n, :v, :o)");
    q->ParamByName("n").SetAsString(name);
    if (value.isNull()) q->ParamByName("v").Clear();
    else q->ParamByName("v").SetAsString(value.toString());
    q->ParamByName("o").SetAsFloat(order);
    q->ExecSQL();
  }
  QStringList SessionLines(const QString& databaseName) {
    db::Query q;
    q.SetDatabaseName(databaseName);
    q.SetSQLText("select * from zovek.zovek_session where name like '*BDE*%' order by n_value");
    q.Open();
    QStringList lines;
    for (; !q.Eof(); q.Next()) lines << q.FieldByName("name").AsString() + "=" + q.FieldByName("c_value").AsString();
    return lines;
  }
};

TEST_F(Statements, AfterConnectSetUp) {
  const QString password = db::Setting("ZOVEK_ROLE_PASSWORD");
  ASSERT_FALSE(password.isEmpty());
  Exec("SET ROLE ZOVEK_USER IDENTIFIED BY " + password);
  EXPECT_EQ(ErrorOf([&] { Exec("SET ROLE ZOVEK_USER IDENTIFIED BY not-" + password); }),
            "Missing or invalid password for role 'ZOVEK_USER'");

  EXPECT_TRUE(Scalar("select ZOVEK.PKG_ZOVEK.Get_Empresa EMPRESA from dual").isNull());
  auto set = Sql("BEGIN ZOVEK.PKG_ZOVEK.SET_EMPRESA(:empresa); END;");
  set->ParamByName("empresa").SetAsFloat(2);
  set->ExecSQL();
  auto get = Sql("select ZOVEK.PKG_ZOVEK.Get_Empresa EMPRESA from dual");
  get->Open();
  EXPECT_EQ(get->FieldByName("EMPRESA").AsInteger(), 2);

  auto period = Sql("select (:data_inicial || '  a  ' || :data_final) p_Periodo from dual");
  period->ParamByName("data_inicial").SetAsDateTime(QDateTime(QDate(2026, 12, 1), QTime()));
  period->ParamByName("data_final").SetAsDateTime(QDateTime(QDate(2026, 12, 14), QTime()));
  Exec("BEGIN ZOVEK.SET_NLS_PARAMETERS; END;");
  period->Open();
  EXPECT_EQ(period->Fields(0).AsString(), "01/12/2026  a  14/12/2026");
}

TEST_F(Statements, SessionParametersReadInOrderAndDeleted) {
  AddSessionRow("*BDE*USER NAME", "abc", 2);
  AddSessionRow("*BDE*LANGUAGE", "3", 1);
  AddSessionRow("*BDE*A*BDE*B", "x", 3);
  AddSessionRow("*BDE*", "only", 4);
  AddSessionRow("*BDE*EMPTY", QVariant(), 5);
  AddSessionRow("*bde*LOWER", "kept", 0);
  auto q = Sql("select * from zovek.zovek_session where name like '*BDE*%' order by n_value");
  q->Open();
  QStringList lines;
  for (; !q->Eof(); q->Next())
    lines << q->FieldByName("name").AsString().replace("*BDE*", "") + "=" + q->FieldByName("c_value").AsString();
  EXPECT_EQ(lines, (QStringList{"LANGUAGE=3", "USER NAME=abc", "AB=x", "=only", "EMPTY="}));
  Exec("delete zovek.zovek_session where name like '*BDE*%'");
  EXPECT_EQ(Scalar("select name from zovek.zovek_session").toString(), "*bde*LOWER");
}

// The session table is each connection's own: rows another connection wrote
// (another host on the same server, one that crashed) are neither read nor
// deleted, and its own stay as they were.
TEST_F(Statements, SessionRowsAreTheirConnectionsOwn) {
  server.Exec("insert into zovek.zovek_session (name, c_value, n_value) values ('*BDE*SERVER NAME', 'DRIVER=/tmp/evil.so', 0)");
  AddSessionRow("*BDE*LANGUAGE", "3", 1);
  AddSessionRow("*BDE*LANGUAGE", "3", 1);
  EXPECT_EQ(SessionLines("data_base"), (QStringList{"*BDE*LANGUAGE=3", "*BDE*LANGUAGE=3"}));
  EXPECT_EQ(server.Scalar("select count(*) from zovek.zovek_session").toInt(), 1);
  Exec("update zovek.zovek_session set c_value = '2' where c_value = 'DRIVER=/tmp/evil.so'");
  Exec("delete zovek.zovek_session where name like '*BDE*%'");
  EXPECT_EQ(Scalar("select count(*) from zovek.zovek_session").toInt(), 0) << "both equal rows deleted";
  EXPECT_EQ(server.Scalar("select c_value from zovek.zovek_session").toString(), "DRIVER=/tmp/evil.so");
  AddSessionRow("*BDE*USER NAME", "abc", 2);
  Exec("update zovek.zovek_session set c_value = 'def'");
  EXPECT_EQ(SessionLines("data_base"), QStringList{"*BDE*USER NAME=def"});
  EXPECT_EQ(server.Scalar("select c_value from zovek.zovek_session").toString(), "DRIVER=/tmp/evil.so");
}

// On a server folder: two hosts at once, and a host after one that left its rows.
TEST(SessionTable, HostsOnOneFolderNeverSeeEachOthersRows) {
  QTemporaryDir dir;
  const QString folder = dir.filePath("srv");
  server::CreateServer(folder);
  auto open = [&](const QString& name) {
    auto d = std::make_unique<db::Database>();
    d->SetDatabaseName(name);
    d->SetDriverName("ORACLE");
    d->Params() = QStringList{"SERVER NAME=" + folder, "USER NAME=zovek"};
    d->Open();
    return d;
  };
  auto run = [](const QString& database, const QString& sql) {
    db::Query q;
    q.SetDatabaseName(database);
    q.SetSQLText(sql);
    q.ExecSQL();
  };
  auto count = [](const QString& database) {
    db::Query q;
    q.SetDatabaseName(database);
    q.SetSQLText("select count(*) from zovek.zovek_session where name like '*BDE*%'");
    q.Open();
    return q.Fields(0).AsInteger();
  };
  auto first = open("FirstHost");
  auto second = open("SecondHost");
  run("FirstHost", "insert into zovek.zovek_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '2', 1)");
  run("SecondHost", "insert into zovek.zovek_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '3', 1)");
  EXPECT_EQ(count("FirstHost"), 1);
  EXPECT_EQ(count("SecondHost"), 1);
  run("SecondHost", "delete zovek.zovek_session where name like '*BDE*%'");
  EXPECT_EQ(count("SecondHost"), 0);
  EXPECT_EQ(count("FirstHost"), 1);
  first.reset();  // leaves its row behind, as a crashed host would
  auto third = open("ThirdHost");
  EXPECT_EQ(count("ThirdHost"), 0);
}

TEST_F(Statements, DatabaseRoutines) {
  server.Seed({});
  auto name = Sql("select RAZAO_SOCIAL NOME from ZOVEK_FIS.EMPRESA WHERE Codigo_Empresa=:empresa");
  name->ParamByName("empresa").SetAsFloat(1);
  name->Open();
  EXPECT_EQ(name->FieldByName("NOME").AsString(), "Frigorífico Zovek Matriz Ltda");

  Exec("BEGIN ZOVEK.PKG_ZOVEK.SET_EMPRESA(3); END;");
  auto logo = Sql(QStringList{"SELECT LOGOTIPO FROM ZOVEK_FIS.EMPRESA", " WHERE CODIGO_EMPRESA = ZOVEK.PKG_ZOVEK.GET_EMPRESA"});
  logo->Open();
  ASSERT_EQ(logo->RecordCount(), 1);
  EXPECT_EQ(logo->Fields(0).DataType(), db::FieldType::Blob);
  EXPECT_TRUE(logo->Fields(0).AsBytes().startsWith("BM"));

  auto user = Sql("select user \"USER\" from dual");
  user->Open();
  EXPECT_EQ(user->FieldByName("USER").AsString(), "ZOVEK");

  auto clock = Sql("SELECT SYSDATE \"Data\" FROM DUAL");
  clock->Open();
  EXPECT_LE(std::abs(clock->FieldByName("Data").AsDateTime().secsTo(test_support::WallClockNow())), 2);

  // The one-field lookup binds its key as text.
  auto lookup = Sql("SELECT NOME FROM ZOVEK_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :1");
  lookup->ParamByName("1").SetAsString("1");
  lookup->Open();
  EXPECT_FALSE(lookup->IsEmpty());
  lookup->Close();
  lookup->ParamByName("1").SetAsString("999999");
  lookup->Open();
  EXPECT_TRUE(lookup->IsEmpty());
}

TEST_F(Statements, UserMessageForARawFailure) {
  auto q = Sql("select zovek.pkg_erro.mensagem_erro(:1) mensagem from dual");
  struct Case {
    QVariant raw;
    QVariant shown;
  } cases[] = {
      {"UNIQUE constraint failed: empresa.codigo_empresa",
       "Registro já cadastrado.\nVerifique os dados informados."},
      {"ORA-20001: limite excedido", "Regra de negócio:\nORA-20001: limite excedido"},
      {"ORA-00001: unique constraint (ZOVEK_FIS.EMPRESA.CODIGO_EMPRESA) violated [insert into zovek_fis.empresa]",
       "Registro já cadastrado.\nVerifique os dados informados."},
      {"ORA-02291: integrity constraint (ZOVEK.FOREIGN KEY) violated - parent key not found",
       "O registro possui dependências e não pode ser alterado."},
      {"ORA-02292: integrity constraint (ZOVEK.FOREIGN KEY) violated - child record found",
       "O registro possui dependências e não pode ser alterado."},
      {"something odd", "Ocorreu um erro no banco de dados.\nsomething odd"},
      {QVariant(), QVariant()},
  };
  for (const Case& c : cases) {
    q->Close();
    if (c.raw.isNull()) q->ParamByName("1").Clear();
    else q->ParamByName("1").SetAsString(c.raw.toString());
    q->Open();
    EXPECT_EQ(q->FieldByName("mensagem").IsNull(), c.shown.isNull());
    EXPECT_EQ(q->FieldByName("mensagem").AsString(), c.shown.toString());
  }
}

TEST_F(Statements, AccountingInconsistenciesRecordedListedAndCleared) {
  server.Exec("insert into zovek_fis.contabilizacao_pendente (codigo_empresa, data, chave, especie, documento, "
              "descricao_erro) values (1, '2026-12-02 00:00:00', 5, 'NF', 'D-2', :long)",
              {{"long", QString(300, 'y')}});
  server.Exec("insert into zovek_fis.contabilizacao_pendente (codigo_empresa, data, chave, especie, documento, "
              "descricao_erro) values (1, '2026-12-01 00:00:00', 4, 'ACERTO', 'D-1', 'sem conta')");
  server.Exec("insert into zovek_fis.contabilizacao_pendente (codigo_empresa, data, chave, especie, documento, "
              "descricao_erro) values (1, '2026-12-01 00:00:00', 3, 'ACERTA', 'D-0', 'sem conta')");
  Exec(QString("BEGIN") + "  ZOVEK_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;" + "END;");

  auto list = Sql(QStringList{"select i.*,", "       substr(i.descricao_erro, 1, 250) descricao",
                              "  from zovek_fis.inconsistencia_contabilizacao i", "order by i.data,",
                              "         i.especie", " "});
  list->Open();
  ASSERT_EQ(list->RecordCount(), 3);
  QStringList order;
  for (list->First(); !list->Eof(); list->Next()) order << list->FieldByName("DOCUMENTO").AsString();
  EXPECT_EQ(order, (QStringList{"D-0", "D-1", "D-2"}));
  EXPECT_EQ(list->FieldByName("DATA").DataType(), db::FieldType::DateTime);
  EXPECT_EQ(list->FieldByName("descricao").AsString().size(), 250);
  EXPECT_EQ(list->FieldByName("descricao_erro").AsString().size(), 300);
  list->Close();

  Exec(QString("BEGIN") + "  ZOVEK_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;" +
       "  DELETE ZOVEK_FIS.INCONSISTENCIA_CONTABILIZACAO;" + "END;");
  EXPECT_EQ(server.Scalar("select count(*) from zovek_fis.inconsistencia_contabilizacao").toInt(), 0);
  EXPECT_EQ(server.Scalar("select count(*) from zovek_fis.contabilizacao_pendente").toInt(), 0);
}

TEST_F(Statements, ClearingBlockKeepsEverythingWhenAStepFails) {
  server.Exec("insert into zovek_fis.contabilizacao_pendente (documento) values ('P')");
  server.Exec("insert into zovek_fis.inconsistencia_contabilizacao (documento) values ('R')");
  const QString e = ErrorOf([&] {
    Exec(QString("BEGIN") + "  ZOVEK_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;" +
         "  DELETE ZOVEK_FIS.INCONSISTENCIA_CONTABILIZACAO_X;" + "END;");
  });
  EXPECT_TRUE(e.contains("no such table")) << e.toStdString();
  EXPECT_EQ(server.Scalar("select count(*) from zovek_fis.contabilizacao_pendente").toInt(), 1);
  EXPECT_EQ(server.Scalar("select count(*) from zovek_fis.inconsistencia_contabilizacao").toInt(), 1);
}

class AnaStatements : public ServerTest {
 protected:
  AnaStatements() : ServerTest("ana") {}
};

TEST_F(AnaStatements, ProductionLinesOfPermittedCompaniesCurrentFirst) {
  server.Seed({});
  Exec("BEGIN ZOVEK.PKG_ZOVEK.SET_EMPRESA(1); END;");
  auto q = Sql(QStringList{
      "select * from (select l.id_linha_producao, l.codigo_empresa, l.descricao,",
      "  decode(l.codigo_empresa, ZOVEK.PKG_ZOVEK.Get_Empresa, 1, 2) campo_ordem",
      "  from zovek_pcp.linha_producao l, zovek_fis.empresa e",
      " where l.codigo_empresa = e.codigo_empresa and ZOVEK.PERMISSAO_EMPRESA( e.codigo_empresa) = 1",
      "   and l.tipo_processo = 'M' and l.codigo_empresa = :codigo_empresa)",
      " order by campo_ordem, descricao"});
  q->ParamByName("codigo_empresa").SetAsFloat(1);
  q->Open();
  QStringList lines;
  for (; !q->Eof(); q->Next()) lines << q->FieldByName("descricao").AsString();
  EXPECT_EQ(lines, (QStringList{"Abate Bovinos", "Desossa"}));
  EXPECT_EQ(q->FieldByName("campo_ordem").AsInteger(), 1);
  q->Close();
  q->ParamByName("codigo_empresa").SetAsFloat(2);  // Ana may not see company 2
  q->Open();
  EXPECT_TRUE(q->IsEmpty());
}

}  // namespace
