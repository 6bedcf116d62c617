// Constraints as Oracle keeps them: a foreign key enforced (its parent named
// with or without its schema), a default of SYSDATE, and every broken
// constraint said in Oracle's words, in a statement and in a block's step.

#include "tests/db/DbFixture.h"

#include <gtest/gtest.h>

namespace {

using dbtest::MemoryDb;

class Constraints : public MemoryDb {
 protected:
  void SetUp() override {
    MemoryDb::SetUp();
    Exec("create table zovek.pai (id integer primary key, nome varchar2(20) not null, "
         "codigo number unique, valor number constraint valor_positivo check (valor > 0))");
    Exec("create table zovek.filho (id integer primary key, ref integer references pai (id))");
    Exec("create table zovek.neto (id integer primary key, ref integer references zovek.pai (id), "
         "criado date default sysdate)");
    Exec("insert into zovek.pai (id, nome, codigo, valor) values (1, 'um', 10, 5)");
  }
  QString Error(const char* sql) { return ErrorOf([&] { Exec(QString::fromUtf8(sql)); }); }
};

TEST_F(Constraints, BrokenConstraintsSpeakOraclesWords) {
  const struct {
    const char* sql;
    const char* error;
  } cases[] = {
      {"insert into zovek.pai (id, nome) values (1, 'dois')", "ORA-00001: unique constraint (ZOVEK.PAI.ID) violated"},
      {"insert into zovek.pai (id, nome, codigo) values (2, 'dois', 10)",
       "ORA-00001: unique constraint (ZOVEK.PAI.CODIGO) violated"},
      {"update zovek.pai set codigo = 10 where id = 2", "<no error>"},
      {"insert into zovek.pai (id, nome) values (2, null)", "ORA-01400: cannot insert NULL into (\"ZOVEK\".\"PAI\".\"NOME\")"},
      {"insert into zovek.pai (id, nome) values (2, '')", "ORA-01400: cannot insert NULL into (\"ZOVEK\".\"PAI\".\"NOME\")"},
      {"update zovek.pai set nome = null", "ORA-01407: cannot update (\"ZOVEK\".\"PAI\".\"NOME\") to NULL"},
      {"insert into zovek.pai (id, nome, valor) values (2, 'dois', -1)",
       "ORA-02290: check constraint (ZOVEK.VALOR_POSITIVO) violated"},
      {"insert into zovek.filho (id, ref) values (1, 99)",
       "ORA-02291: integrity constraint (ZOVEK.FOREIGN KEY) violated - parent key not found"},
      {"insert into zovek.neto (id, ref) values (1, 99)",
       "ORA-02291: integrity constraint (ZOVEK.FOREIGN KEY) violated - parent key not found"},
      {"insert into zovek.filho (id, ref) values (1, null)", "<no error>"},
      {"insert into zovek.filho (id, ref) values (2, 1)", "<no error>"},
      {"update zovek.filho set ref = 98 where id = 2",
       "ORA-02291: integrity constraint (ZOVEK.FOREIGN KEY) violated - parent key not found"},
      {"delete zovek.pai where id = 1", "ORA-02292: integrity constraint (ZOVEK.FOREIGN KEY) violated - child record found"},
      {"BEGIN insert into zovek.pai (id, nome) values (3, 'tres'); insert into zovek.pai (id, nome) values (3, 'x'); END;",
       "ORA-00001: unique constraint (ZOVEK.PAI.ID) violated [BEGIN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    EXPECT_TRUE(Error(c.sql).startsWith(QString::fromUtf8(c.error))) << Error(c.sql).toStdString();
  }
  EXPECT_EQ(Scalar("select count(*) from zovek.pai").toInt(), 1);
  EXPECT_EQ(Scalar("select count(*) from zovek.filho").toInt(), 2);
}

TEST_F(Constraints, AForeignKeyToAnotherSchemaIsRefusedByName) {
  EXPECT_TRUE(Error("create table zovek_fis.outro (ref integer references zovek.pai (id))")
                  .startsWith("Unsupported construct: REFERENCES ZOVEK.PAI (a foreign key to a table of another schema)"));
  EXPECT_EQ(Error("alter table zovek.filho add outro integer references zovek.pai (id)"), "<no error>");
  EXPECT_TRUE(Error("insert into zovek.filho (id, outro) values (5, 7)").startsWith("ORA-02291"));
}

TEST_F(Constraints, ADefaultOfSysdateIsTheTimeOfTheInsert) {
  Exec("insert into zovek.neto (id, ref) values (1, 1)");
  EXPECT_EQ(Scalar("select count(*) from zovek.neto where criado between sysdate - 1 / 24 and sysdate").toInt(), 1);
  EXPECT_EQ(Scalar("select count(*) from zovek.neto where trunc(criado) = trunc(sysdate)").toInt(), 1);
  Exec("create table zovek.varios (a number default 0, b varchar2(10) default user, c date default trunc(sysdate), "
       "d date default null)");
  Exec("insert into zovek.varios (a) values (1)");
  EXPECT_EQ(Scalar("select b from zovek.varios").toString(), "TESTER");
  EXPECT_EQ(Scalar("select count(*) from zovek.varios where c = trunc(sysdate) and d is null").toInt(), 1);
}

}  // namespace
