// What INSERT and UPDATE store is of the column's declared type, converted
// as Oracle converts it on every road: literals, binds, INSERT ... SELECT,
// SET expressions and the steps of a block.

#include "tests/db/DbFixture.h"

#include "db/Embedded.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <span>

namespace {

using dbtest::MemoryDb;

class StoredValues : public MemoryDb {
 protected:
  void SetUp() override {
    db::embedded::RegisterProcedure("TESTS.NLS", [](db::embedded::RoutineContext& c, const QVariantList&) {
      c.SetState(db::embedded::kNlsDateFormat, "DD/MM/YYYY");
      return QVariant();
    });
    MemoryDb::SetUp();
    Script("create table zovek.st (k number, d date, n number, n62 number(6,2), n5 number(5), i integer, "
           "v varchar2(20), nm2 number(4,-2));"
           "create table zovek.src (k number, t varchar2(20), d date, n number);"
           "insert into zovek.src values (1, '15/08/2026', '2026-08-15 10:30:00', 12.5);");
    Exec("BEGIN TESTS.NLS; END;");
  }
  // After the statement, the query's first field as text, or the start of the error.
  struct Case {
    const char* statement;
    const char* query;
    const char* answer;
  };
  void Expect(std::span<const Case> cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.statement);
      Exec("delete zovek.st");
      QString got = ErrorOf([&] { Exec(QString::fromUtf8(c.statement)); });
      if (got == "<no error>") got = Scalar(QString::fromUtf8(c.query)).toString();
      EXPECT_TRUE(got.startsWith(QString::fromUtf8(c.answer))) << got.toStdString();
    }
  }
};

constexpr const char* kDay = "select to_char(d, 'YYYY-MM-DD HH24:MI') || ' ' || count(*) from zovek.st "
                             "where d = date '2026-08-15' group by d";

TEST_F(StoredValues, InsertedValuesTakeTheColumnsType) {
  const Case cases[] = {
      {"insert into zovek.st (k, d) values (1, '15/08/2026')", kDay, "2026-08-15 00:00 1"},
      {"insert into zovek.st (d, k) values ('15/08/2026', 1)", "select d + 1 from zovek.st", "2026-08-16"},
      {"insert into zovek.st values (1, '15/08/2026', ' 7 ', null, null, null, null, null)",
       "select n + 1 from zovek.st", "8"},
      {"insert into zovek.st (k, d) values (1, '2026-08-15')", "", "ORA-01861: literal does not match format string"},
      {"insert into zovek.st (k, d) values (1, '15/13/2026')", "", "ORA-01843"},
      {"insert into zovek.st (k, d) values (1, 'ab/08/2026')", "", "ORA-01858"},
      {"insert into zovek.st (k, d) values (1, '31/09/2026')", "", "ORA-01847"},
      {"insert into zovek.st (k, d) values (1, '15/AUG/2026')", "", "ORA-01858"},
      {"insert into zovek.st (k, d) values (1, '15/08/2026 x')", "", "ORA-01861"},
      {"insert into zovek.st (k, d) values (1, 5)", "", "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
      {"insert into zovek.st (k, d) values (1, date '2026-08-15')", kDay, "2026-08-15 00:00 1"},
      {"insert into zovek.st (k, d) values (1, null)", "select count(*) from zovek.st where d is null", "1"},
      {"insert into zovek.st (k, n) values (1, 'abc')", "", "ORA-01722: invalid number"},
      {"insert into zovek.st (k, n) values (1, '1,5')", "", "ORA-01722: invalid number"},
      {"insert into zovek.st (k, n) values (1, '-1.5e2')", "select n from zovek.st", "-150"},
      {"insert into zovek.st (k, n) values (1, date '2026-08-15')", "",
       "ORA-00932: inconsistent datatypes: expected NUMBER got DATE"},
      {"insert into zovek.st (k, n62) values (1, 12.345)", "select n62 * 1000 from zovek.st", "12350"},
      {"insert into zovek.st (k, n62) values (1, '-12.344')", "select n62 from zovek.st", "-12.34"},
      {"insert into zovek.st (k, n62) values (1, 9999.994)", "select n62 from zovek.st", "9999.99"},
      {"insert into zovek.st (k, n62) values (1, 9999.995)", "", "ORA-01438: value larger than specified precision"},
      {"insert into zovek.st (k, n62) values (1, 12345.6)", "", "ORA-01438"},
      {"insert into zovek.st (k, n5) values (1, 12.5)", "select n5 from zovek.st", "13"},
      {"insert into zovek.st (k, n5) values (1, -12.5)", "select n5 from zovek.st", "-13"},
      {"insert into zovek.st (k, n5) values (1, 99999)", "select n5 from zovek.st", "99999"},
      {"insert into zovek.st (k, n5) values (1, 123456)", "", "ORA-01438"},
      {"insert into zovek.st (k, n5) values (1, -99999.5)", "", "ORA-01438"},
      {"insert into zovek.st (k, i) values (1, 2.5)", "select i from zovek.st", "3"},
      {"insert into zovek.st (k, nm2) values (1, 123456)", "select nm2 from zovek.st", "123500"},
      {"insert into zovek.st (k, nm2) values (1, 1234567)", "", "ORA-01438"},
      {"insert into zovek.st (k, v) values (1, date '2026-08-15')", "select v from zovek.st", "15/08/2026"},
      {"insert into zovek.st (k, v) values (1, 5)", "select v || 'x' from zovek.st", "5x"},
      {"insert into zovek.st (k, n5) values (1, 2 * 3.25)", "select n5 from zovek.st", "7"},
      {"insert into zovek.st (k, d) values (1, '15/08/' || '2026')", kDay, "2026-08-15 00:00 1"},
      {"insert into zovek.st (k, d) values (1, (select t from zovek.src))", kDay, "2026-08-15 00:00 1"},
      {"insert into zovek.st (K, \"D\") values (1, case when 1 = 1 then '15/08/2026' end)", kDay, "2026-08-15 00:00 1"},
      {"insert into zovek.st (k, d) values (1, to_date('2026-08-15', 'YYYY-MM-DD'))", kDay, "2026-08-15 00:00 1"},
      {"insert into zovek.st (k, n5) values (1, (select n from zovek.src))", "select n5 from zovek.st", "13"},
      {"insert into zovek.st (k, v) values (1, 42)", "select v || 'x' from zovek.st", "42x"},
  };
  Expect(cases);
}

TEST_F(StoredValues, InsertSelectConvertsEachColumn) {
  const Case cases[] = {
      {"insert into zovek.st (k, d) select k, t from zovek.src", kDay, "2026-08-15 00:00 1"},
      {"insert into zovek.st (k, d) (select k, t from zovek.src)", kDay, "2026-08-15 00:00 1"},
      {"insert into zovek.st (k, d) with q as (select k, t from zovek.src) select k, t from q", kDay,
       "2026-08-15 00:00 1"},
      {"insert into zovek.st (k, d) select 1, '15/08/2026' from dual union all select 2, '16/08/2026' from dual",
       "select count(*) from zovek.st where d >= date '2026-08-15'", "2"},
      {"insert into zovek.st (k, n5) select k, n from zovek.src", "select n5 from zovek.st", "13"},
      {"insert into zovek.st (k, n) select k, t from zovek.src", "", "ORA-01722: invalid number"},
      {"insert into zovek.st (k, d) select k, n from zovek.src", "",
       "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
      {"insert into zovek.st (k, v) select k, d from zovek.src", "select v from zovek.st", "15/08/2026"},
      {"insert into zovek.st (k, d) select k, d from zovek.src", "select to_char(d, 'HH24:MI') from zovek.st", "10:30"},
      {"insert into zovek.st (k, d) select k, t from zovek.src where 1 = 0", "select count(*) from zovek.st", "0"},
  };
  Expect(cases);
}

TEST_F(StoredValues, UpdateSetConvertsEachValue) {
  const Case cases[] = {
      {"update zovek.st set d = '15/08/2026'", kDay, "2026-08-15 00:00 1"},
      {"update zovek.st set k = 2, d = '15/08/' || '2026' where k = '1'", kDay, "2026-08-15 00:00 1"},
      {"update zovek.st set d = (select t from zovek.src)", kDay, "2026-08-15 00:00 1"},
      {"update zovek.st set d = d + 1", "select to_char(d, 'DD') from zovek.st", "02"},
      {"update zovek.st set d = 5", "", "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
      {"update zovek.st set n = 'x'", "", "ORA-01722: invalid number"},
      {"update zovek.st set n5 = n5 + 0.5", "select n5 from zovek.st", "11"},
      {"update zovek.st set n5 = n5 * 10000", "", "ORA-01438"},
      {"update zovek.st set n62 = 1 / 3", "select n62 from zovek.st", "0.33"},
      {"update zovek.st set v = d", "select v from zovek.st", "01/01/2026"},
      {"update zovek.st set n = d", "", "ORA-00932: inconsistent datatypes: expected NUMBER got DATE"},
      {"update zovek.st set v = 5", "select v || 'x' from zovek.st", "5x"},
      {"update zovek.st set k = 2, v = 7 where v is null", "select k + v from zovek.st", "9"},
      {"update zovek.st set d = date '2026-08-15', v = '15/08/2026'", kDay, "2026-08-15 00:00 1"},
      // By an alias, as Oracle writes it: the target columns are the table's.
      {"update zovek.st x set x.d = '15/08/2026' where x.k = 1", kDay, "2026-08-15 00:00 1"},
      {"update zovek.st x set x.n5 = x.n5 * 10000", "", "ORA-01438"},
      {"update zovek.st x set n = 'x'", "", "ORA-01722: invalid number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.statement);
    Exec("delete zovek.st");
    Exec("insert into zovek.st (k, d, n5) values (1, date '2026-01-01', 10)");
    QString got = ErrorOf([&] { Exec(QString::fromUtf8(c.statement)); });
    if (got == "<no error>") got = Scalar(QString::fromUtf8(c.query)).toString();
    EXPECT_TRUE(got.startsWith(QString::fromUtf8(c.answer))) << got.toStdString();
  }
}

TEST_F(StoredValues, BindsOfEveryTypeAreConverted) {
  auto insert = [&](const char* column, const std::function<void(db::Param&)>& set) {
    Exec("delete zovek.st");
    return ErrorOf([&] {
      auto q = Sql(QStringLiteral("insert into zovek.st (k, %1) values (1, :p)").arg(column));
      set(q->ParamByName("p"));
      q->ExecSQL();
    });
  };
  EXPECT_EQ(insert("d", [](db::Param& p) { p.SetAsString("15/08/2026"); }), "<no error>");
  EXPECT_EQ(Scalar(kDay).toString(), "2026-08-15 00:00 1");
  EXPECT_EQ(insert("d", [](db::Param& p) { p.SetAsDateTime(QDateTime(QDate(2026, 8, 15), QTime(0, 0))); }),
            "<no error>");
  EXPECT_EQ(Scalar(kDay).toString(), "2026-08-15 00:00 1");
  EXPECT_TRUE(insert("d", [](db::Param& p) { p.SetAsString("2026-08-15"); }).startsWith("ORA-01861"));
  EXPECT_TRUE(insert("d", [](db::Param& p) { p.SetAsFloat(5); }).startsWith("ORA-00932"));
  EXPECT_TRUE(insert("n", [](db::Param& p) { p.SetAsString("abc"); }).startsWith("ORA-01722"));
  EXPECT_EQ(insert("n5", [](db::Param& p) { p.SetAsFloat(12.5); }), "<no error>");
  EXPECT_EQ(Scalar("select n5 from zovek.st").toString(), "13");
  EXPECT_TRUE(insert("n5", [](db::Param& p) { p.SetAsInteger(123456); }).startsWith("ORA-01438"));
  EXPECT_EQ(insert("n62", [](db::Param& p) { p.SetAsString("1.005"); }), "<no error>");
  EXPECT_EQ(Scalar("select n62 from zovek.st").toString(), "1.01");
}

TEST_F(StoredValues, ABlocksStepsConvertAsStatementsDo) {
  Exec("BEGIN insert into zovek.st (k, d, n5) values (1, '15/08/2026', 12.5); update zovek.st set n62 = '3.333'; END;");
  EXPECT_EQ(Scalar(kDay).toString(), "2026-08-15 00:00 1");
  EXPECT_EQ(Scalar("select n5 + n62 from zovek.st").toString(), "16.33");
  EXPECT_TRUE(ErrorOf([&] { Exec("BEGIN insert into zovek.st (k) values (2); update zovek.st set n5 = 'x'; END;"); })
                  .startsWith("ORA-01722: invalid number"));
  EXPECT_EQ(Scalar("select count(*) from zovek.st").toString(), "1");
}

TEST_F(StoredValues, ACastToASizedNumberChecksItsPrecision) {
  for (const auto& [sql, answer] : std::initializer_list<std::pair<const char*, const char*>>{
           {"select cast(12345.6 as number(6,2)) from dual", "ORA-01438"},
           {"select cast(1234.567 as number(6,2)) from dual", "1234.57"},
           {"select cast(-9999.995 as number(6,2)) from dual", "ORA-01438"},
           {"select cast('99.5' as number(2)) from dual", "ORA-01438"},
           {"select cast(99.4 as number(2)) from dual", "99"},
           {"select cast(123456789 as number) from dual", "123456789"},
           {"select cast(0.001 as number(2,3)) from dual", "0.001"},
           {"select cast(0.1 as number(2,3)) from dual", "ORA-01438"},
       }) {
    SCOPED_TRACE(sql);
    QString value;
    QString got = ErrorOf([&] { value = Scalar(sql).toString(); });
    if (got == "<no error>") got = value;
    EXPECT_TRUE(got.startsWith(answer)) << got.toStdString();
  }
}

}  // namespace

// Every road a stored value takes, each value into each kind of column: what
// is stored (read back by its column's type) or the start of Oracle's error.
class StoredValuesRoads : public StoredValues {
 protected:
  struct Value {
    const char* literal;  // as SQL writes it
    QVariant bound;       // as a bind carries it
  };
  struct Target {
    const char* column;
    const char* read;  // the column read back as text
  };
  void SetUp() override {
    db::embedded::RegisterFunction("TESTS.SAME", [](db::embedded::RoutineContext&, const QVariantList& a) {
      return a.value(0);
    });
    StoredValues::SetUp();
  }
  static QString Read(const QVariant& v) { return v.isNull() ? QStringLiteral("<null>") : v.toString(); }
};

TEST_F(StoredValuesRoads, EveryRoadConvertsEveryValueToItsColumn) {
  Exec("create table zovek.sv (k number, d date, n62 number(6,2), v varchar2(20), c char(1))");
  Exec("create table zovek.sv_src (k number, x varchar2(20))");  // a value's own column, made per value
  const Value values[] = {
      {"'15/08/2026'", QString("15/08/2026")},
      {"'x'", QString("x")},
      {"12.345", 12.345},
      {"7", qlonglong(7)},
      {"date '2026-08-15'", QDateTime(QDate(2026, 8, 15), QTime(0, 0))},
      {"null", QVariant()},
  };
  const Target targets[] = {
      {"d", "to_char(d, 'YYYY-MM-DD HH24:MI')"},
      {"n62", "n62 * 100"},
      {"v", "v"},
      {"c", "c"},
  };
  // Per value, per target; nullptr where Oracle refuses a value too long for
  // the column (lengths are not checked here).
  const char* const expected[][4] = {
      {"2026-08-15 00:00", "ORA-01722", "15/08/2026", nullptr},
      {"ORA-01858", "ORA-01722", "x", "x"},
      {"ORA-00932: inconsistent datatypes: expected DATE got NUMBER", "1235", "12.345", nullptr},
      {"ORA-00932: inconsistent datatypes: expected DATE got NUMBER", "700", "7", "7"},
      {"2026-08-15 00:00", "ORA-00932: inconsistent datatypes: expected NUMBER got DATE", "15/08/2026", nullptr},
      {"<null>", "<null>", "<null>", "<null>"},
  };
  // Each road: the statement that stores V into column C of row k = 1.
  const char* const roads[] = {
      "insert into zovek.sv (k, C) values (1, V)",
      "insert into zovek.sv (C, k) values (:p, 1)",
      "insert into zovek.sv (k, C) select 1, V from dual",
      "insert into zovek.sv (k, C) select * from zovek.sv_src",
      "insert into zovek.sv (k, C) select s.* from zovek.sv_src s where s.k = 1",
      "insert into zovek.sv (k, C) select * from (select k, x from zovek.sv_src)",
      "insert into zovek.sv (k, C) with q as (select * from zovek.sv_src) select * from q",
      "insert into zovek.sv (k, C) select * from zovek.sv_src join (select 1 k from dual) using (k)",
      "insert into zovek.sv (k, C) values (1, tests.same(V))",
      "insert into zovek.sv (k, C) values (1, case when 1 = 1 then tests.same(V) end)",
      "insert into zovek.sv (k, C) select 1, (select tests.same(V) from dual) from dual",
      "insert into zovek.sv (k, C) values (1, (select x from zovek.sv_src))",
      "update zovek.sv set C = V",
      "update zovek.sv set C = :p where k = 1",
      "update zovek.sv set (C) = (select V from dual)",
      "update zovek.sv t set (t.k, t.C) = (select s.k, s.x from zovek.sv_src s where s.k = t.k)",
      "update zovek.sv set C = tests.same(V)",
      "update zovek.sv set C = nvl(tests.same(V), null) where k = 1",
      "update zovek.sv set (C, k) = (select tests.same(V), 1 from dual)",
      "BEGIN insert into zovek.sv (k, C) values (1, V); END;",
      "BEGIN insert into zovek.sv (k, C) select * from zovek.sv_src; END;",
      "BEGIN update zovek.sv set (C) = (select x from zovek.sv_src); END;",
      "BEGIN update zovek.sv set C = tests.same(V); END;",
  };
  for (size_t vi = 0; vi < std::size(values); ++vi) {
    const Value& value = values[vi];
    // The value in a column of its own type, for the roads that read it from a table.
    const QVariant kind = value.bound;
    const char* type = kind.typeId() == QMetaType::QString ? "varchar2(20)"
                       : kind.typeId() == QMetaType::QDateTime ? "date"
                       : kind.isNull() ? "varchar2(20)" : "number";
    Exec("drop table zovek.sv_src");
    Exec(QStringLiteral("create table zovek.sv_src (k number, x %1)").arg(type));
    Exec(QStringLiteral("insert into zovek.sv_src values (1, %1)").arg(value.literal));
    for (size_t ti = 0; ti < std::size(targets); ++ti) {
      if (!expected[vi][ti]) continue;
      for (const char* road : roads) {
        QString statement = QString::fromUtf8(road);
        statement.replace("C", targets[ti].column).replace(" V", QStringLiteral(" ") + value.literal);
        statement.replace("(V)", QStringLiteral("(%1)").arg(value.literal));
        SCOPED_TRACE(statement.toStdString());
        Exec("delete zovek.sv");
        if (statement.startsWith("update") || statement.startsWith("BEGIN update")) Exec("insert into zovek.sv (k) values (1)");
        QString got = ErrorOf([&] {
          auto q = Sql(statement);
          if (statement.contains(":p")) q->ParamByName("p").SetValue(value.bound);
          q->ExecSQL();
        });
        if (got == "<no error>") {
          QString stored;
          got = ErrorOf([&] { stored = Read(Scalar(QStringLiteral("select %1 from zovek.sv").arg(targets[ti].read))); });
          if (got == "<no error>") got = stored;
        }
        const QString want = QString::fromUtf8(expected[vi][ti]);
        EXPECT_TRUE(want.startsWith("ORA-") ? got.startsWith(want) : got == want)
            << "value " << value.literal << " into " << targets[ti].column << ": " << got.toStdString();
      }
    }
  }
}

namespace {

// A star stands for its source's columns with their types, a view's
// expression included: read back, and stored, as the columns they are.
TEST_F(StoredValues, AStarTakesItsSourcesColumnsWithTheirTypes) {
  Exec("create view zovek.vw as select k, d + 1 d1, t from zovek.src");
  auto q = Sql("select * from zovek.vw");
  q->Open();
  EXPECT_EQ(q->Fields(1).DataType(), db::FieldType::DateTime);
  EXPECT_EQ(q->Fields(2).DataType(), db::FieldType::Text);
  EXPECT_EQ(q->Fields(1).AsDateTime(), QDateTime(QDate(2026, 8, 16), QTime(10, 30), Qt::UTC));
  Exec("insert into zovek.st (k, d, v) select * from zovek.vw");
  EXPECT_EQ(Scalar("select to_char(d, 'YYYY-MM-DD HH24:MI') || ' ' || v from zovek.st").toString(),
            "2026-08-16 10:30 15/08/2026");
  EXPECT_TRUE(ErrorOf([&] { Exec("insert into zovek.st (k, n, v) select v.* from zovek.vw v"); })
                  .startsWith("ORA-00932: inconsistent datatypes: expected NUMBER got DATE"));
}

}  // namespace
