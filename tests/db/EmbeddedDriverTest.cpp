// The embedded "ORACLE" driver: Oracle forms through real SQLite.

#include "tests/db/DbFixture.h"
#include "platform/db/src/FunctionTable.h"
#include "tests/support/WallClock.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <span>

using dbtest::MemoryDb;

namespace {

// Routines for these tests only; the server installs the real ones.
void InstallTestRoutines() {
  static bool done = false;
  if (done) return;
  done = true;
  using db::embedded::RoutineContext;
  db::embedded::RegisterFunction("TESTS.PKG_T.GET_VALUE", [](RoutineContext& c, const QVariantList&) {
    return c.State("value");
  });
  db::embedded::RegisterFunction("TESTS.TWICE", [](RoutineContext&, const QVariantList& a) {
    return QVariant(a.value(0).toDouble() * 2);
  });
  db::embedded::RegisterProcedure("TESTS.PKG_T.SET_VALUE", [](RoutineContext& c, const QVariantList& a) {
    c.SetState("value", a.value(0));
    return QVariant();
  });
  db::embedded::RegisterProcedure("TESTS.LOG", [](RoutineContext& c, const QVariantList& a) {
    c.Exec("insert into zovek.log(msg) values (?1)", {a.value(0)});
    return QVariant();
  });
  db::embedded::RegisterProcedure("TESTS.FAIL", [](RoutineContext&, const QVariantList&) -> QVariant {
    throw db::Error("ORA-20001: refused");
  });
  db::embedded::RegisterProcedure("TESTS.NLS", [](RoutineContext& c, const QVariantList&) {
    c.SetState(db::embedded::kNlsDateFormat, "DD/MM/YYYY");
    return QVariant();
  });
  db::embedded::RegisterRole("TEST_ROLE", [](const QString& pw) { return pw == "right"; });
}

// A statement and the text of its first field, or the start of its error.
struct Answer {
  const char* sql;
  const char* answer;
};

class Embedded : public MemoryDb {
 protected:
  void SetUp() override {
    InstallTestRoutines();
    MemoryDb::SetUp();
  }
  // The text of a statement's first field, or its error; a parameter :s, where one has it, is s.
  QString AnswerOf(const QString& sql, const QString& s = {}) {
    QString got;
    const QString e = ErrorOf([&] {
      auto q = Sql(sql);
      if (q->FindParam("s")) q->ParamByName("s").SetAsString(s);
      q->Open();
      got = q->Fields(0).AsString();
    });
    return e == "<no error>" ? got : e;
  }
  // Each statement gives its answer.
  void ExpectAnswers(std::span<const Answer> cases, const QString& s = {}) {
    for (const Answer& c : cases) {
      SCOPED_TRACE(c.sql);
      const QString got = AnswerOf(QString::fromUtf8(c.sql), s);
      EXPECT_TRUE(got.startsWith(QString::fromUtf8(c.answer))) << got.toStdString();
    }
  }
  // got is exactly answer, or, for an answer "ORA-...", that error.
  static bool Answers(const QString& got, const char* answer) {
    const QString want = QString::fromUtf8(answer);
    return got == want || (want.startsWith("ORA-") && got.startsWith(want));
  }
  void ExpectAnswer(const QString& sql, const char* answer, const QString& s = {}) {
    SCOPED_TRACE(sql.toStdString());
    const QString got = AnswerOf(sql, s);
    EXPECT_TRUE(Answers(got, answer)) << got.toStdString();
  }
};

}  // namespace

TEST_F(Embedded, SessionParameterRowsByCaseSensitiveLikeWithLiteralStar) {
  Script("create table zovek.zovek_session(name varchar2(100), c_value varchar2(4000), n_value number);"
         "insert into zovek.zovek_session values ('*BDE*USER NAME', 'abc', 2);"
         "insert into zovek.zovek_session values ('*BDE*LANGUAGE', '3', 1);"
         "insert into zovek.zovek_session values ('*bde*LOWER', 'x', 0);"
         "insert into zovek.zovek_session values ('XBDE*STAR', 'x', 0);"
         "insert into zovek.zovek_session values ('OTHER', 'x', 0);");
  auto q = Sql("select * from zovek.zovek_session where name like '*BDE*%' order by n_value");
  q->Open();
  QStringList names;
  for (; !q->Eof(); q->Next()) names << q->FieldByName("name").AsString();
  EXPECT_EQ(names, (QStringList{"*BDE*LANGUAGE", "*BDE*USER NAME"}));
  q->Close();
  Exec("delete zovek.zovek_session where name like '*BDE*%'");
  EXPECT_EQ(Scalar("select count(*) from zovek.zovek_session").toInt(), 3);
}

TEST_F(Embedded, DecodeMatchesNullsAndYieldsNullWithoutDefault) {
  struct Case {
    const char* expr;
    QVariant expected;
  } cases[] = {
      {"decode(null, null, 'both null', 'other')", "both null"},
      {"decode(1, null, 'null', 'default')", "default"},
      {"decode(null, 1, 'one')", QVariant()},
      {"decode(2, 1, 'one', 2, 'two')", "two"},
      {"decode(3, 1, 'one', 2, 'two')", QVariant()},
      {"decode(1.0, 1, 'num')", "num"},
      {"decode('M', 'M', 1, 2)", 1},
      {"decode(:zero, 0, 'all', 'one')", "all"},
      {"nvl(null, 'n')", "n"},
      {"nvl('v', 'n')", "v"},
  };
  for (const Case& c : cases) {
    auto q = Sql(QString("select %1 r from dual").arg(c.expr));
    if (q->FindParam("zero")) q->ParamByName("zero").SetAsFloat(0);
    q->Open();
    EXPECT_EQ(q->Fields(0).Value().toString(), c.expected.toString()) << c.expr;
    EXPECT_EQ(q->Fields(0).IsNull(), c.expected.isNull()) << c.expr;
  }
}

TEST_F(Embedded, ConcatenationTakesNullAsEmptyText) {
  Script("create table zovek_ven.entidade(id_entidade number, codigo_entidade number, nome varchar2(60));"
         "insert into zovek_ven.entidade values (1, 10, 'Ana');");
  auto q = Sql("select (P.codigo_entidade || ' - ' || P.nome) Pecuarista, null || null nn, 'a' || '' a, "
               "(10 / 4 * 2) || '%' pct from dual left join zovek_ven.entidade P on P.id_entidade = :id");
  q->ParamByName("id").SetAsFloat(1);
  q->Open();
  EXPECT_EQ(q->FieldByName("PECUARISTA").AsString(), "10 - Ana");
  EXPECT_TRUE(q->FieldByName("nn").IsNull());
  EXPECT_EQ(q->FieldByName("a").AsString(), "a");
  EXPECT_EQ(q->FieldByName("pct").AsString(), "5%");
  q->Close();
  q->ParamByName("id").SetAsFloat(99);  // no owner entity
  q->Open();
  EXPECT_EQ(q->FieldByName("PECUARISTA").AsString(), " - ");
}

TEST_F(Embedded, DatesInConcatenationFollowTheSessionDateFormat) {
  auto q = Sql("select (:data_inicial || '  a  ' || :data_final) p_Periodo from dual");
  q->ParamByName("data_inicial").SetAsDateTime(QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
  q->ParamByName("data_final").SetAsDateTime(QDateTime(QDate(2026, 12, 14), QTime(0, 0)));
  // Oracle's default format is the server's setting, not modelled here: refused until the session sets one.
  EXPECT_TRUE(ErrorOf([&] { q->Open(); })
                  .startsWith("Unsupported construct: a date converted to or from text without a format"));
  Exec("BEGIN TESTS.NLS; END;");
  q->Close();
  q->Open();
  EXPECT_EQ(q->Fields(0).AsString(), "01/12/2026  a  14/12/2026");
}

TEST_F(Embedded, ToCharOfDates) {
  struct Case {
    const char* format;
    const char* expected;
  } cases[] = {
      {"dd/mm/yyyy", "05/03/2026"},
      {"dd/mm/yyyy hh24:mi:ss", "05/03/2026 14:07:09"},
      {"yyyy-mm-dd", "2026-03-05"},
      {"hh24:mi", "14:07"},
      {"mm/yyyy", "03/2026"},
      {"DD-MON-RR", "05-MAR-26"},
  };
  for (const Case& c : cases) {
    auto q = Sql(QString("select to_char(:d, '%1') from dual").arg(c.format));
    q->ParamByName("d").SetAsDateTime(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
    q->Open();
    EXPECT_EQ(q->Fields(0).AsString(), c.expected) << c.format;
  }
}

// Oracle's forms with Oracle's documented answers; what depends on session
// settings not modelled here is refused, naming the construct.
TEST_F(Embedded, OracleFormsAnswerAsOracleDoes) {
  enum Expect { Text, Number, Null, Fails };
  struct Case {
    const char* form;
    Expect expect;
    const char* text = "";  // Text: the answer; Fails: the start of the error
    double number = 0;
  } cases[] = {
      // Date arithmetic is in days.
      {"to_char(TO_DATE('2026-08-15 15:30:45','YYYY-MM-DD HH24:MI:SS') + 1, 'DD/MM/YYYY HH24:MI:SS')", Text,
       "16/08/2026 15:30:45"},
      {"to_char(TO_DATE('2026-08-15 15:30:45','YYYY-MM-DD HH24:MI:SS') - 1/24, 'DD/MM/YYYY HH24:MI:SS')", Text,
       "15/08/2026 14:30:45"},
      {"to_char(1 + TO_DATE('2026-12-31','YYYY-MM-DD') + 0.5, 'DD/MM/YYYY HH24:MI')", Text, "01/01/2027 12:00"},
      {"TO_DATE('2026-09-01','YYYY-MM-DD') - TO_DATE('2026-08-15','YYYY-MM-DD')", Number, "", 17},
      {"DATE '2026-09-01' - DATE '2026-08-15'", Number, "", 17},
      {"TO_DATE('2026-08-15 18:00','YYYY-MM-DD HH24:MI') - DATE '2026-08-15'", Number, "", 0.75},
      {"case when SYSDATE + 1 > SYSDATE then 'true' else 'false' end", Text, "true"},
      {"case when SYSDATE - 1 < SYSDATE then 'true' else 'false' end", Text, "true"},
      {"DATE '2026-08-15' + DATE '2026-08-15'", Fails, "ORA-00975: date + date not allowed"},
      {"2 + 3 - 1", Number, "", 4},
      // TRUNC and ROUND of dates.
      {"to_char(TRUNC(TO_DATE('2026-08-15 15:30','YYYY-MM-DD HH24:MI'),'MM'), 'DD/MM/YYYY')", Text, "01/08/2026"},
      {"to_char(TRUNC(TO_DATE('2026-08-15 15:30','YYYY-MM-DD HH24:MI'),'YYYY'), 'DD/MM/YYYY')", Text, "01/01/2026"},
      {"to_char(TRUNC(TO_DATE('2026-08-15 15:30','YYYY-MM-DD HH24:MI')), 'DD/MM/YYYY HH24:MI')", Text,
       "15/08/2026 00:00"},
      {"to_char(ROUND(TO_DATE('2026-08-15 15:30','YYYY-MM-DD HH24:MI')), 'DD/MM/YYYY HH24:MI')", Text,
       "16/08/2026 00:00"},
      {"to_char(ROUND(TO_DATE('2026-08-15 11:59','YYYY-MM-DD HH24:MI')), 'DD/MM/YYYY')", Text, "15/08/2026"},
      {"to_char(ROUND(DATE '2026-08-16', 'MM'), 'DD/MM/YYYY')", Text, "01/09/2026"},
      {"to_char(TRUNC(DATE '2026-08-16', 'Q'), 'DD/MM/YYYY')", Fails, "Unsupported construct: TRUNC of a date to 'Q'"},
      // Two-digit years, and HH as the 12-hour clock.
      {"to_char(TO_DATE('15/08/26','DD/MM/RR'), 'DD/MM/YYYY')", Text, "15/08/2026"},
      {"to_char(TO_DATE('15/08/26','DD/MM/YY'), 'DD/MM/YYYY')", Text, "15/08/2026"},
      {"to_char(TO_DATE('15/08/75','DD/MM/RR'), 'DD/MM/YYYY')", Text, "15/08/1975"},
      {"to_char(TO_DATE('15/08/75','DD/MM/YY'), 'DD/MM/YYYY')", Text, "15/08/2075"},
      {"to_char(TO_DATE('15/08/2026','DD/MM/RR'), 'DD/MM/YYYY')", Text, "15/08/2026"},
      {"to_char(TO_DATE('15-AUG-2026 03:30 PM','DD-MON-YYYY HH:MI AM'), 'YYYY-MM-DD HH24:MI')", Text,
       "2026-08-15 15:30"},
      {"to_char(TO_DATE('2026-08-15 15:30','YYYY-MM-DD HH24:MI'), 'HH:MI')", Text, "03:30"},
      {"to_char(TO_DATE('2026-08-15 15:30','YYYY-MM-DD HH24:MI'), 'HH12:MI PM')", Text, "03:30 PM"},
      {"to_char(TO_DATE('2026-08-15 00:10','YYYY-MM-DD HH24:MI'), 'HH:MI AM')", Text, "12:10 AM"},
      {"to_char(TO_DATE('2026-08-15','YYYY-MM-DD'), 'DD Mon YYYY')", Text, "15 Aug 2026"},
      {"TO_DATE('31/02/2026','DD/MM/YYYY')", Fails, "Date '31/02/2026' does not match its format"},
      {"TO_DATE('13:00','HH:MI')", Fails, "Date '13:00' does not match its format"},
      // ROUND to negative places, Oracle's half away from zero on the decimal digits.
      {"ROUND(1234.5678,-2)", Number, "", 1200},
      {"ROUND(1234.5678, 2)", Number, "", 1234.57},
      {"ROUND(1234.5678)", Number, "", 1235},
      {"ROUND(2.675, 2)", Number, "", 2.68},
      {"ROUND(-2.5)", Number, "", -3},
      {"ROUND(49, -2)", Number, "", 0},
      {"ROUND(50, -2)", Number, "", 100},
      {"ROUND(NULL, 1)", Null},
      // SUBSTR from position 0, from the end, and past it.
      {"SUBSTR('abc',0,1)", Text, "a"},
      {"SUBSTR('abc',5)", Null},
      {"SUBSTR('abc',-2)", Text, "bc"},
      {"SUBSTR('abc',-4)", Null},
      {"SUBSTR('abc',2,0)", Null},
      {"SUBSTR('a\u00e7\u00e3o',2,2)", Text, "\u00e7\u00e3"},
      {"SUBSTR('abc',2,100)", Text, "bc"},
      // An empty text is null.
      {"NVL(TRIM('   '),'E')", Text, "E"},
      {"case when TRIM(' ') IS NULL then 'true' else 'false' end", Text, "true"},
      {"NVL(LTRIM('  '),'E')", Text, "E"},
      {"TRIM('  x ')", Text, "x"},
      // Division by zero, MOD by zero.
      {"1/0", Fails, "ORA-01476: divisor is equal to zero"},
      {"1/(2 - 2)", Fails, "ORA-01476: divisor is equal to zero"},
      {"1/NULLIF(0, 0)", Null},
      {"1/NULLIF(1, 1)", Null},
      {"1/NULLIF(0, 1)", Fails, "ORA-01476: divisor is equal to zero"},
      {"7/2", Number, "", 3.5},
      {"6/sum(2) over (partition by 1)", Number, "", 3},
      {"1/sum(0) over ()", Fails, "ORA-01476: divisor is equal to zero"},
      {"to_char(DATE '2026-08-15' + count(*) over (), 'DD/MM/YYYY')", Text, "16/08/2026"},
      {"MOD(7,0)", Number, "", 7},
      {"MOD(-11,4)", Number, "", -3},
      {"MOD(11,-4)", Number, "", 3},
      {"MOD(7.5,2)", Number, "", 1.5},
      // What the session's settings decide is refused.
      {"to_char(DATE '2026-08-15')", Fails, "Unsupported construct: a date converted to or from text without a format"},
      {"to_char(DATE '2026-08-15', 'MONTH')", Fails, "Unsupported construct: date format element MONTH"},
      {"to_char(2.5)", Fails, "Unsupported construct: number 2.5 converted to text without a format"},
      {"2.5 || ' kg'", Fails, "Unsupported construct: number 2.5 converted to text without a format"},
      {"to_char(25)", Text, "25"},
      {"(10 / 4 * 2) || ' kg'", Text, "5 kg"},
      // REPLACE: a null or missing replacement removes, a null search leaves the text.
      {"replace('abc','b',null)", Text, "ac"},
      {"replace('abc','b','')", Text, "ac"},
      {"replace('abc',null,'x')", Text, "abc"},
      {"replace('abc','b')", Text, "ac"},
      {"nvl(replace('a.b.c','.',''),'E')", Text, "abc"},
      {"replace('b','b')", Null},
      {"replace(null,'a','b')", Null},
      {"power(-8, 1/3)", Fails, "ORA-01428: argument '-8' is out of range"},
      {"power(-2, 3)", Number, "", -8},
      {"power(2, 0.5)", Number, "", 1.4142135623730951},
      // CHAR values compare blank-padded and keep their blanks.
      {"case when 'a ' = 'a' then 'true' else 'false' end", Text, "true"},
      {"case when cast('a' as char(3)) = 'a' then 'true' else 'false' end", Text, "true"},
      {"length(cast('a' as char(3)))", Number, "", 3},
      {"cast('abcd' as char(3))", Fails, "ORA-25137: Data value out of range"},
      // EXTRACT of a date's fields.
      {"extract(year from date '2026-08-15')", Number, "", 2026},
      {"extract(month from to_date('2026-08-15','YYYY-MM-DD'))", Number, "", 8},
      {"EXTRACT(DAY FROM DATE '2026-08-15' + 1)", Number, "", 16},
      {"extract(hour from sysdate)", Fails, "Unsupported construct: EXTRACT(HOUR FROM ...)"},
      // Oracle's text functions SQLite lacks.
      {"lpad('7', 3, '0')", Text, "007"},
      {"lpad('abc', 2)", Text, "ab"},
      {"rpad('ab', 5, 'xy')", Text, "abxyx"},
      {"lpad('a', 0)", Null},
      {"rpad(null, 3)", Null},
      {"translate('a-b-c', '-', '/')", Text, "a/b/c"},
      {"translate('abc', 'ab', 'x')", Text, "xc"},
      {"concat('a', null)", Text, "a"},
      {"concat(null, null)", Null},
      {"initcap('jo\u00e3o DA silva-ok')", Text, "Jo\u00e3o Da Silva-Ok"},
      // Months: the last day of a month, or a day the other month lacks, is that month's last day.
      {"to_char(add_months(date '2026-01-31', 1), 'DD/MM/YYYY')", Text, "28/02/2026"},
      {"to_char(add_months(date '2026-02-28', 1), 'DD/MM/YYYY')", Text, "31/03/2026"},
      {"to_char(add_months(to_date('2026-01-15 10:30','YYYY-MM-DD HH24:MI'), -2), 'DD/MM/YYYY HH24:MI')", Text,
       "15/11/2025 10:30"},
      {"to_char(last_day(date '2026-02-10'), 'DD/MM/YYYY')", Text, "28/02/2026"},
      {"to_char(add_months(date '2026-01-31', 1) + 1, 'DD/MM/YYYY')", Text, "01/03/2026"},
      {"months_between(date '2026-03-31', date '2026-02-28')", Number, "", 1},
      {"months_between(date '2026-02-15', date '2026-01-01')", Number, "", 1 + 14.0 / 31},
      {"add_months(null, 1)", Null},
      {"add_months(5, 1)", Fails, "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
      {"last_day(1 + 1)", Fails, "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
      // NULLIF: no NULL literal first, and two of one type.
      {"nullif(null, 1)", Fails, "ORA-00932: inconsistent datatypes: expected - got CHAR"},
      {"nullif(null, null)", Fails, "ORA-00932: inconsistent datatypes: expected - got CHAR"},
      {"nullif('a', 1)", Fails, "ORA-00932: inconsistent datatypes: expected CHAR got NUMBER"},
      {"nullif(date '2026-08-15', 'x')", Fails, "ORA-00932: inconsistent datatypes: expected DATE got CHAR"},
      {"nullif(1, 1)", Null},
      {"nullif(2, 1)", Number, "", 2},
      {"nullif('', 'a')", Null},
      {"nullif((null), 1)", Null},
      {"next_day(date '2026-08-15', 'MONDAY')", Fails, "Unsupported construct: NEXT_DAY"},
      // GREATEST and LEAST: null when an argument is; compared as the first argument's kind.
      {"greatest(1, 3, 2)", Number, "", 3},
      {"least('b', 'a', 'c')", Text, "a"},
      {"greatest(1, null)", Null},
      {"greatest('10', 9)", Text, "9"},
      // Text meeting a number is read as one, or it is Oracle's error.
      {"'abc' + 1", Fails, "ORA-01722: invalid number"},
      {"'1,5' + 1", Fails, "ORA-01722: invalid number"},
      {"1 - ' 1.5 '", Number, "", -0.5},
      {"'3' * 2", Number, "", 6},
      // A factor's sign is its own: what it holds is read as a number all the same.
      {"2 * -'3'", Number, "", -6},
      {"-'3' * 2", Number, "", -6},
      {"2 * -'abc'", Fails, "ORA-01722: invalid number"},
      {"'abc' * -2", Fails, "ORA-01722: invalid number"},
      {"2 * - -'abc'", Fails, "ORA-01722: invalid number"},
      {"2 * -date '2026-08-15'", Fails, "ORA-00932: inconsistent datatypes: expected NUMBER got DATE"},
      {"6 / -'2'", Number, "", -3},
      {"6 / -'abc'", Fails, "ORA-01722: invalid number"},
      {"1 / -(1 - 1)", Fails, "ORA-01476: divisor is equal to zero"},
      {"1 / +date '2026-08-15'", Fails, "ORA-00932: inconsistent datatypes: expected NUMBER got DATE"},
      {"-'3' + 1", Number, "", -2},
      {"1 - -'2'", Number, "", 3},
      {"- -'3'", Number, "", 3},
      {"-'abc'", Fails, "ORA-01722: invalid number"},
      {"+'1,5'", Fails, "ORA-01722: invalid number"},
      {"-date '2026-08-15'", Fails, "ORA-00932: inconsistent datatypes: expected NUMBER got DATE"},
      {"1 + -sysdate", Fails, "ORA-00932: inconsistent datatypes: expected NUMBER got DATE"},
      {"10 / '4'", Number, "", 2.5},
      {"'inf' * 1", Fails, "ORA-01722: invalid number"},
      {"case when 10 < '9' then 'true' else 'false' end", Text, "false"},
      {"case when '10' = 10 then 'true' else 'false' end", Text, "true"},
      {"case when '1e1' = 10 then 'true' else 'false' end", Text, "true"},
      {"case when 1 = 'x' then 'true' else 'false' end", Fails, "ORA-01722: invalid number"},
      {"to_number('abc')", Fails, "ORA-01722: invalid number"},
      {"to_number(' 12.5 ')", Number, "", 12.5},
      {"to_number('')", Null},
      // CAST to a number rounds to its scale, half away from zero.
      {"cast(1.5 as integer)", Number, "", 2},
      {"cast(-1.5 as integer)", Number, "", -2},
      {"cast(2.5 as number(3))", Number, "", 3},
      {"cast(2.345 as number(5, 2))", Number, "", 2.35},
      {"cast(2.5 as number)", Number, "", 2.5},
      {"cast('7' as integer)", Number, "", 7},
      {"cast('abc' as number)", Fails, "ORA-01722: invalid number"},
      // Domain and range of the number functions.
      {"sqrt(-1)", Fails, "ORA-01428: argument '-1' is out of range"},
      {"ln(0)", Fails, "ORA-01428: argument '0' is out of range"},
      {"ln(-1)", Fails, "ORA-01428: argument '-1' is out of range"},
      {"log(0, 10)", Fails, "ORA-01428: argument '0' is out of range"},
      {"log(10, 0)", Fails, "ORA-01428: argument '0' is out of range"},
      {"sqrt(6.25)", Number, "", 2.5},
      {"log(10, 1000)", Number, "", 3},
      {"ln(1)", Number, "", 0},
      {"exp(0)", Number, "", 1},
      {"power(10, 400)", Fails, "ORA-01426: numeric overflow"},
      {"exp(1000)", Fails, "ORA-01426: numeric overflow"},
      {"1e308 * 10", Fails, "ORA-01426: numeric overflow"},
      {"date '2026-08-15' * 2", Fails, "ORA-00932: inconsistent datatypes: expected NUMBER got DATE"},
      {"2 / sysdate", Fails, "ORA-00932: inconsistent datatypes: expected NUMBER got DATE"},
      // LPAD and RPAD count characters, one outside the basic plane too.
      {"lpad('a', 2, '\U0001F600')", Text, "\U0001F600a"},
      {"rpad('a', 3, '\U0001F600')", Text, "a\U0001F600\U0001F600"},
      {"lpad('\U0001F600\U0001F600\U0001F600', 2)", Text, "\U0001F600\U0001F600"},
      {"length(rpad('\U0001F600', 3, 'x'))", Number, "", 3},
      // INSTR from a position, and its n-th occurrence.
      {"instr('abcabc', 'b', 3)", Number, "", 5},
      {"instr('abcabc', 'b', 1, 2)", Number, "", 5},
      {"instr('abcabc', 'b', -1)", Number, "", 5},
      {"instr('abcabc', 'b', -1, 2)", Number, "", 2},
      {"instr('abcabc', 'b', 1, 3)", Number, "", 0},
      {"instr('a\u00e7\u00e3o\u00e7', '\u00e7', 3)", Number, "", 5},
      // TRIM of one character from one end or both.
      {"trim(leading '0' from '00100')", Text, "100"},
      {"trim(trailing '0' from '00100')", Text, "001"},
      {"trim(both 'x' from 'xaxx')", Text, "a"},
      {"trim('x' from 'xax')", Text, "a"},
      {"trim(leading from '  a ')", Text, "a "},
      {"trim(leading '0' from '000')", Null},
      {"trim(leading 'xy' from 'xya')", Fails, "ORA-30001: trim set should have only one character"},
      {"chr(65) || chr(97)", Text, "Aa"},
      {"ascii('A')", Number, "", 65},
      {"chr(200)", Fails, "Unsupported construct: CHR(200)"},
      {"ascii('\u00e7')", Fails, "Unsupported construct: ASCII of a character above 127"},
      {"to_number('1', '9')", Fails, "Unsupported construct: TO_NUMBER with a format"},
      {"to_date('2026-08-15')", Fails, "Unsupported construct: a date converted to or from text without a format"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    QVariant v;
    const QString e = ErrorOf([&] { v = Scalar(QStringLiteral("select %1 from dual").arg(QString::fromUtf8(c.form))); });
    switch (c.expect) {
      case Fails: EXPECT_TRUE(e.startsWith(QString::fromUtf8(c.text))) << e.toStdString(); break;
      case Null:
        EXPECT_EQ(e, "<no error>");
        EXPECT_TRUE(v.isNull()) << v.toString().toStdString();
        break;
      case Text:
        EXPECT_EQ(e, "<no error>");
        EXPECT_EQ(v.toString(), QString::fromUtf8(c.text));
        break;
      case Number:
        EXPECT_EQ(e, "<no error>");
        EXPECT_DOUBLE_EQ(v.toDouble(), c.number) << v.toString().toStdString();
        break;
    }
  }
}

// Where a date meets text (||, a text function, a comparison with a text
// literal) its text is the session's date format; before the session sets
// one, that is refused. A DATE column ± n counts in days wherever it stands.
TEST_F(Embedded, DatesMeetTextInTheSessionsFormat) {
  Script("create table zovek.dias(data date);"
         "insert into zovek.dias values ('2026-08-15 00:00:00');");
  const QString today = QDate::currentDate().toString("dd/MM/yyyy");
  struct Case {
    const char* form;
    const char* before;  // the answer before the session sets a format, or nullptr: refused
    QString after;       // the answer under DD/MM/YYYY
  } cases[] = {
      {"'x' || to_date('2026-08-15','YYYY-MM-DD')", nullptr, "x15/08/2026"},
      {"'x' || trunc(sysdate)", nullptr, "x" + today},
      {"'x' || (date '2026-08-15' + 1)", nullptr, "x16/08/2026"},
      {"'x' || data", nullptr, "x15/08/2026"},
      {"concat('x', data)", nullptr, "x15/08/2026"},
      {"length(date '2026-08-15')", nullptr, "10"},
      {"substr(to_date('2026-08-15','YYYY-MM-DD'),1,10)", nullptr, "15/08/2026"},
      {"upper(data + 1)", nullptr, "16/08/2026"},
      {"case when data = '15/08/2026' then 'same' else 'other' end", nullptr, "same"},
      {"case when '16/08/2026' > data then 'later' else 'not later' end", nullptr, "later"},
      {"to_char(data + 1, 'YYYY-MM-DD')", "2026-08-16", "2026-08-16"},
      {"to_char(data - 0.5, 'YYYY-MM-DD HH24:MI')", "2026-08-14 12:00", "2026-08-14 12:00"},
      {"case when data + 1 > data then 'later' else 'not later' end", "later", "later"},
      {"data - to_date('2026-08-01','YYYY-MM-DD')", "14", "14"},
      {"'x' || to_char(data, 'YYYY')", "x2026", "x2026"},
      // A function that takes a date reads text in the session's format.
      {"to_char(add_months('15/08/2026', 1), 'YYYY-MM-DD')", nullptr, "2026-09-15"},
      {"to_char(add_months('31/01/2026' || '', 1), 'YYYY-MM-DD')", nullptr, "2026-02-28"},
      {"to_char(last_day('15/02/2026'), 'YYYY-MM-DD')", nullptr, "2026-02-28"},
      {"months_between('15/09/2026', data)", nullptr, "1"},
      {"months_between(data, '15/07/2026')", nullptr, "1"},
  };
  for (bool session : {false, true}) {
    if (session) Exec("BEGIN TESTS.NLS; END;");
    for (const Case& c : cases) {
      SCOPED_TRACE(QStringLiteral("%1, %2").arg(QString::fromUtf8(c.form), session ? "after" : "before").toStdString());
      QVariant v;
      const QString e = ErrorOf([&] { v = Scalar(QStringLiteral("select %1 from zovek.dias").arg(QString::fromUtf8(c.form))); });
      if (!session && !c.before) {
        EXPECT_TRUE(e.startsWith("Unsupported construct: a date converted to or from text without a format")) << e.toStdString();
        continue;
      }
      EXPECT_EQ(e, "<no error>");
      EXPECT_EQ(v.toString(), session ? c.after : QString::fromUtf8(c.before));
    }
  }
  // A comparison with text in another format is Oracle's error.
  EXPECT_TRUE(ErrorOf([&] { Scalar("select count(*) from zovek.dias where data = '2026-08-15'"); })
                  .startsWith("ORA-01861: literal does not match format string"));
}

// A date stays a date through whatever wraps it: every wrapper with every
// use, as Oracle answers them under DD/MM/YYYY.
TEST_F(Embedded, ADateStaysADateThroughEveryWrapper) {
  Script("create table zovek.um(data date, n number, texto varchar2(20));"
         "insert into zovek.um values ('2026-08-15 00:00:00', 1, '01/09/2026');");
  Exec("BEGIN TESTS.NLS; END;");
  // Stored views: SQLite declares no type for a column that is an expression.
  Exec("create view zovek.vista as select nvl(data, sysdate) d, trunc(data) t, texto from zovek.um");
  Exec("create view zovek.resumo as select max(data) m, max(texto) texto from zovek.um");
  struct Wrapper {
    const char* name;
    const char* expr;
    const char* from = "zovek.um";
  } wrappers[] = {
      {"the column", "data"},
      {"MAX", "max(data)"},
      {"MIN", "min(data)"},
      {"NVL", "nvl(data, sysdate)"},
      {"NVL of a null", "nvl(null, data)"},
      {"NVL2", "nvl2(n, data, sysdate)"},
      {"COALESCE", "coalesce(null, data, sysdate)"},
      {"GREATEST", "greatest(data, date '2026-01-01')"},
      {"LEAST", "least(data, date '2030-01-01')"},
      {"CASE", "case when n = 1 then data end"},
      {"CASE after a null", "case when n = 2 then null else data end"},
      {"DECODE", "decode(n, 1, data, sysdate)"},
      {"DECODE's default", "decode(n, 2, sysdate, data)"},
      {"TRUNC", "trunc(data)"},
      {"ADD_MONTHS", "add_months(data, 0)"},
      {"a group", "(data)"},
      {"a subquery", "(select max(data) from zovek.um)"},
      {"an inline view's column", "v.d", "(select data d, texto from zovek.um) v"},
      {"an inline view's MAX", "v.m", "(select max(data) m, max(texto) texto from zovek.um) v"},
      {"a view of a view", "w.d", "(select * from (select data d, texto from zovek.um)) w"},
      {"a WITH query's column", "q.d", "q"},
      {"a stored view's expression", "v.d", "zovek.vista v"},
      {"a stored view's TRUNC", "t", "zovek.vista"},
      {"a stored view's MAX", "m", "zovek.resumo"},
      {"a scalar subquery of a stored view", "(select max(d) from zovek.vista)", "zovek.vista"},
      {"a date parameter", ":d"},
  };
  struct Use {
    const char* name;
    const char* form;  // W stands for the wrapped date
    const char* answer;
  } uses[] = {
      {"date + n", "to_char(W + 1, 'DD/MM/YYYY')", "16/08/2026"},
      {"n + date", "to_char(1 + W, 'DD/MM/YYYY')", "16/08/2026"},
      {"date - hours", "to_char(W - 1/24, 'DD/MM/YYYY HH24:MI')", "14/08/2026 23:00"},
      {"date - date", "W - date '2026-08-01'", "14"},
      {"date - date, the other way", "date '2026-12-23' - W", "130"},
      {"concatenation", "'x' || W", "x15/08/2026"},
      {"CONCAT", "concat(W, 'x')", "15/08/2026x"},
      {"a text function", "substr(W, 4)", "08/2026"},
      {"TO_CHAR without a format", "to_char(W)", "15/08/2026"},
      {"compared with text", "case when W < '01/09/2026' then 'yes' else 'no' end", "yes"},
      {"text compared with it", "case when '14/08/2026' < W then 'yes' else 'no' end", "yes"},
      {"compared with a text parameter", "case when W < :s then 'yes' else 'no' end", "yes"},
      {"compared with a text column", "case when W < texto then 'yes' else 'no' end", "yes"},
      {"TO_CHAR of a sum", "to_char(W + 1)", "16/08/2026"},
      {"a sum compared", "case when W + 1 > W then 'yes' else 'no' end", "yes"},
  };
  for (const Wrapper& w : wrappers) {
    for (const Use& use : uses) {
      QString form = QString::fromUtf8(use.form);
      form.replace("W", QString::fromUtf8(w.expr));
      const QString sql = QString::fromUtf8(std::string(w.name) == "a WITH query's column"
                                                ? "with q as (select data d, texto from zovek.um) select %1 from %2"
                                                : "select %1 from %2")
                              .arg(form, QString::fromUtf8(w.from));
      SCOPED_TRACE(sql.toStdString());
      QVariant v;
      const QString e = ErrorOf([&] {
        auto q = Sql(sql);
        if (sql.contains(":d")) q->ParamByName("d").SetAsDateTime(QDateTime(QDate(2026, 8, 15), QTime(0, 0)));
        if (sql.contains(":s")) q->ParamByName("s").SetAsString("01/09/2026");
        q->Open();
        v = q->Fields(0).Value();
      });
      EXPECT_EQ(e, "<no error>");
      EXPECT_EQ(v.toString(), QString::fromUtf8(use.answer));
    }
    // Alone, it is read as a date; times two, Oracle's error.
    const QString prefix = std::string(w.name) == "a WITH query's column" ? "with q as (select data d, texto from zovek.um) " : "";
    auto q = Sql(prefix + QStringLiteral("select %1 x from %2").arg(QString::fromUtf8(w.expr), QString::fromUtf8(w.from)));
    if (std::string(w.expr) == ":d") q->ParamByName("d").SetAsDateTime(QDateTime(QDate(2026, 8, 15), QTime(0, 0)));
    q->Open();
    EXPECT_EQ(q->Fields(0).DataType(), db::FieldType::DateTime) << w.name;
    EXPECT_EQ(ErrorOf([&] {
                auto m = Sql(prefix + QStringLiteral("select %1 * 2 from %2").arg(QString::fromUtf8(w.expr), QString::fromUtf8(w.from)));
                if (std::string(w.expr) == ":d") m->ParamByName("d").SetAsDateTime(QDateTime(QDate(2026, 8, 15), QTime(0, 0)));
                m->Open();
              }),
              "ORA-00932: inconsistent datatypes: expected NUMBER got DATE")
        << w.name;
  }
}

// A condition answers the same with or without parentheses around its
// operands, in every clause: each operand of a comparison, IN, BETWEEN and
// LIKE is a whole expression by Oracle's precedence.
TEST_F(Embedded, AConditionAnswersTheSameWithOrWithoutParentheses) {
  Script("create table zovek.p(k number, d date, s varchar2(20));"
         "insert into zovek.p values (1, '2026-08-18 00:00:00', '2');"
         "insert into zovek.p values (1, '2026-08-18 00:00:00', 'abc');"
         "insert into zovek.p values (2, '2026-11-30 00:00:00', '3');");
  Exec("BEGIN TESTS.NLS; END;");
  struct Case {
    const char* bare;
    const char* grouped;
    const char* answer;  // rows that meet it, or the start of Oracle's error
  } cases[] = {
      {"d + 2 = '20/08/2026'", "(d + 2) = '20/08/2026'", "2"},
      {"d + 1 > '01/12/2026'", "(d + 1) > '01/12/2026'", "0"},
      {"d + 2 <> '20/08/2026'", "(d + 2) <> '20/08/2026'", "1"},
      {"d + 2 >= '20/08/2026'", "(d + 2) >= '20/08/2026'", "3"},
      {"d - 1 < '17/08/2026'", "(d - 1) < '17/08/2026'", "0"},
      {"d - 1 + 3 = '20/08/2026'", "((d - 1) + 3) = '20/08/2026'", "2"},
      {"'20/08/2026' = d + 2", "'20/08/2026' = (d + 2)", "2"},
      {"'02/12/2026' <= 2 + d", "'02/12/2026' <= (2 + d)", "1"},
      {"d + 2 = :s", "(d + 2) = :s", "2"},
      {"d + 2 in ('20/08/2026', '02/12/2026')", "(d + 2) in ('20/08/2026', '02/12/2026')", "3"},
      {"d + 2 not in ('20/08/2026')", "(d + 2) not in ('20/08/2026')", "1"},
      {"d + 2 between '19/08/2026' and '20/08/2026'", "(d + 2) between '19/08/2026' and '20/08/2026'", "2"},
      {"d between '17/08/2026' and date '2026-08-17' + 1", "d between '17/08/2026' and (date '2026-08-17' + 1)", "2"},
      {"d + 2 like '20/08%'", "(d + 2) like '20/08%'", "2"},
      {"d + 2 not like '20/08%'", "(d + 2) not like '20/08%'", "1"},
      {"case when d + 2 = '20/08/2026' then 1 else 0 end = 1",
       "case when (d + 2) = '20/08/2026' then 1 else 0 end = 1", "2"},
      {"not d + 2 = '20/08/2026'", "not (d + 2) = '20/08/2026'", "1"},
      {"d + 2 = '20/08/2026' and k + 1 = '2'", "(d + 2) = '20/08/2026' and (k + 1) = '2'", "2"},
      {"k + 1 = '2'", "(k + 1) = '2'", "2"},
      {"'2' = k + 1", "'2' = (k + 1)", "2"},
      {"-k + 3 = '2'", "(-k + 3) = '2'", "2"},
      {"k * 2 = '4'", "(k * 2) = '4'", "1"},
      {"k * 2 + 1 = '5'", "((k * 2) + 1) = '5'", "1"},
      {"k / 2 = '0.5'", "(k / 2) = '0.5'", "2"},
      {"k + 1 in ('2', '3')", "(k + 1) in ('2', '3')", "3"},
      {"k + 1 between '2' and '2'", "(k + 1) between '2' and '2'", "2"},
      {"s || 'x' = '2x'", "(s || 'x') = '2x'", "1"},
      {"d + 2 || 'x' = '20/08/2026x'", "(d + 2) || 'x' = '20/08/2026x'", "2"},
      {"'x' || k + 1 = 1", "('x' || k) + 1 = 1", "ORA-01722"},
      {"'abc' = 1 + 1", "'abc' = (1 + 1)", "ORA-01722"},
      {"s = k + 1", "s = (k + 1)", "ORA-01722"},
      {"d + 1 = 5", "(d + 1) = 5", "ORA-00932"},
  };
  // Each clause a condition stands in, C standing for it.
  const char* clauses[] = {
      "select count(*) from zovek.p where C",
      "select sum(case when C then 1 else 0 end) from zovek.p",
      "select count(*) from (select k from zovek.p group by k, d, s having C)",
      "select count(*) from zovek.p join dual on C",
      "select count(*) from (select * from zovek.p where C) v",
      "select count(*) from (select k, d, s from zovek.p) v where C",
      "with q as (select k, d, s from zovek.p) select count(*) from q where C",
      "select (select count(*) from zovek.p where C) from dual",
  };
  for (const Case& c : cases) {
    for (const char* clause : clauses) {
      for (const char* form : {c.bare, c.grouped}) {
        ExpectAnswer(QString::fromUtf8(clause).replace("C", QString::fromUtf8(form)), c.answer, "20/08/2026");
      }
    }
    // An UPDATE's WHERE: the rows it marks, then unmarked.
    for (const char* form : {c.bare, c.grouped}) {
      const QString update = QStringLiteral("update zovek.p set k = k + 10 where %1").arg(QString::fromUtf8(form));
      SCOPED_TRACE(update.toStdString());
      const QString e = ErrorOf([&] {
        auto q = Sql(update);
        if (q->FindParam("s")) q->ParamByName("s").SetAsString("20/08/2026");
        q->ExecSQL();
      });
      const QString got = e == "<no error>" ? Scalar("select count(*) from zovek.p where k > 5").toString() : e;
      Exec("update zovek.p set k = k - 10 where k > 5");
      EXPECT_TRUE(Answers(got, c.answer)) << got.toStdString();
    }
  }
}

// An UPDATE's SET col = value assigns: the value, a whole expression, takes
// the column's type as Oracle converts it, and the column stays as written.
TEST_F(Embedded, AnUpdatesSetValueIsAWholeExpressionOfItsColumnsType) {
  Script("create table zovek.u(k number, d date, s varchar2(20));"
         "insert into zovek.u values (1, '2026-08-15 00:00:00', 'x');");
  Exec("BEGIN TESTS.NLS; END;");
  struct Case {
    const char* set;
    const char* column;
    const char* answer;  // the column's text afterwards, or the start of Oracle's error
  } cases[] = {
      {"s = 1", "s", "1"},
      {"s = k + 1", "s", "2"},
      {"s = (k + 1)", "s", "2"},
      {"k = 0, s = k * 2 + 1", "s", "3"},
      {"s = d + 1", "s", "16/08/2026"},
      {"k = '5' || ''", "k", "5"},
      {"k = '5' + 1", "k", "6"},
      {"k = 'abc' || ''", "k", "ORA-01722"},
      {"d = '16/08/2026' || ''", "to_char(d, 'YYYY-MM-DD')", "2026-08-16"},
      {"k = 2, d = '17/08/2026'", "to_char(d, 'YYYY-MM-DD')", "2026-08-17"},
      {"d = d + 1", "to_char(d, 'YYYY-MM-DD')", "2026-08-16"},
      {"k = d + 1", "k", "ORA-00932"},
      {"d = k + 1", "d", "ORA-00932"},
  };
  for (const Case& c : cases) {
    Exec("update zovek.u set k = 1, d = date '2026-08-15', s = 'x'");
    SCOPED_TRACE(c.set);
    const QString e = ErrorOf([&] { Exec(QStringLiteral("update zovek.u set %1").arg(QString::fromUtf8(c.set))); });
    const QString got = e == "<no error>" ? AnswerOf(QStringLiteral("select %1 from zovek.u").arg(QString::fromUtf8(c.column))) : e;
    EXPECT_TRUE(Answers(got, c.answer)) << got.toStdString();
  }
}

// f(...) OVER (...) is one operand, typed by its function, on either side of
// every operator and in an inline view.
TEST_F(Embedded, AWindowCallIsOneOperand) {
  Script("create table zovek.w(k number, d date);"
         "insert into zovek.w values (1, '2026-08-15 00:00:00');");
  Exec("BEGIN TESTS.NLS; END;");
  // Each is 15/08/2026.
  const char* dates[] = {"max(d) over ()", "min(d) over ()", "first_value(d) over (order by k)",
                         "last_value(d) over (order by k)", "lag(d, 0) over (order by k)",
                         "lead(d, 0) over (partition by k order by d)", "max(d) over (partition by k)"};
  struct Use {
    const char* form;  // W stands for the window call
    const char* answer;
  } dateUses[] = {
      {"to_char(W + 1, 'DD/MM/YYYY')", "16/08/2026"},
      {"to_char(1 + W, 'DD/MM/YYYY')", "16/08/2026"},
      {"to_char(W - 1, 'DD/MM/YYYY')", "14/08/2026"},
      {"to_char(W - 1/24, 'DD/MM/YYYY HH24:MI')", "14/08/2026 23:00"},
      {"W - date '2026-08-01'", "14"},
      {"date '2026-08-20' - W", "5"},
      {"W - W", "0"},
      {"'x' || W", "x15/08/2026"},
      {"W || 'x'", "15/08/2026x"},
      {"'x' || W || 'y'", "x15/08/2026y"},
      {"to_char(W)", "15/08/2026"},
      {"case when W = '15/08/2026' then 'yes' else 'no' end", "yes"},
      {"case when '16/08/2026' > W then 'yes' else 'no' end", "yes"},
      {"case when W + 1 = '16/08/2026' then 'yes' else 'no' end", "yes"},
      {"case when W in ('15/08/2026') then 'yes' else 'no' end", "yes"},
      {"case when W between '14/08/2026' and '16/08/2026' then 'yes' else 'no' end", "yes"},
      {"case when W like '15/08%' then 'yes' else 'no' end", "yes"},
      {"W * 2", "ORA-00932"},
      {"2 / W", "ORA-00932"},
  };
  // Each is 1.
  const char* numbers[] = {"row_number() over (order by 1)", "rank() over (order by k)",
                           "dense_rank() over (order by k)", "ntile(4) over (order by k)",
                           "cume_dist() over (order by k)", "sum(k) over ()", "count(*) over ()",
                           "lag(k, 0) over (order by k)", "first_value(k) over (order by k)"};
  const Use numberUses[] = {
      {"W + 1", "2"}, {"1 + W", "2"}, {"W - 1", "0"}, {"W * 3", "3"}, {"3 * W", "3"}, {"W / 1", "1"},
      {"W || 'x'", "1x"}, {"'x' || W", "x1"}, {"W + W", "2"},
      {"case when W + 1 = '2' then 'yes' else 'no' end", "yes"},
      {"case when '1' = W then 'yes' else 'no' end", "yes"},
      {"case when W in ('1', 2) then 'yes' else 'no' end", "yes"},
  };
  auto each = [&](std::span<const char* const> windows, std::span<const Use> uses) {
    for (const char* w : windows)
      for (const Use& use : uses)
        for (const QString& window : {QString::fromUtf8(w), "(" + QString::fromUtf8(w) + ")"}) {
          const QString form = QString::fromUtf8(use.form).replace("W", window);
          ExpectAnswer("select " + form + " from zovek.w", use.answer);
          // In an inline view, and through its column.
          ExpectAnswer("select x from (select " + form + " x from zovek.w)", use.answer);
          ExpectAnswer("select " + QString::fromUtf8(use.form).replace("W", "v.y") + " from (select " + window +
                    " y from zovek.w) v",
                use.answer);
        }
  };
  each(dates, dateUses);
  each(numbers, numberUses);
  const char* zero[] = {"percent_rank() over (order by k)"};
  const Use zeroUses[] = {{"W + 1", "1"}, {"W * 2", "0"}, {"'x' || W", "x0"}, {"1 - W", "1"}};
  each(zero, zeroUses);
  // A WHERE on a window's value through an inline view counts the row.
  ExpectAnswer("select count(*) from (select max(d) over () m from zovek.w) where m + 1 = date '2026-08-16'", "1");
  ExpectAnswer("select count(*) from (select max(d) over () m from zovek.w) where m + 1 > '15/08/2026'", "1");
}

// Over many rows: MAX - MIN is days, and a comparison with a subquery's date
// counts the rows Oracle counts.
TEST_F(Embedded, AggregatesOfDatesCountInDays) {
  Script("create table zovek.lotes(data date);"
         "insert into zovek.lotes values ('2026-08-15 00:00:00'), ('2026-10-01 00:00:00'), ('2026-12-10 00:00:00'),"
         " ('2026-12-23 00:00:00');");
  EXPECT_DOUBLE_EQ(Scalar("select max(data) - min(data) from zovek.lotes").toDouble(), 130);
  EXPECT_EQ(Scalar("select count(*) from zovek.lotes where data > (select max(data) from zovek.lotes) - 30").toInt(), 2);
  EXPECT_EQ(Scalar("select to_char(max(data) + 1, 'YYYY-MM-DD') from zovek.lotes").toString(), "2026-12-24");
}

// Where a value's type cannot be told (a server routine's answer, an inline
// view's column of one), an operation that depends on it is refused by name.
TEST_F(Embedded, AnOperationOnAValueOfUnknownTypeIsRefused) {
  struct Case {
    const char* sql;
    const char* error;
  } cases[] = {
      {"select tests.pkg_t.get_value + 1 from dual",
       "Unsupported construct: + or - of tests.pkg_t.get_value, whose type (a date or not) cannot be told"},
      {"select 'x' || tests.pkg_t.get_value from dual",
       "Unsupported construct: || of tests.pkg_t.get_value, whose type (a date or not) cannot be told"},
      {"select v.x - 1 from (select tests.twice(1) x from dual) v",
       "Unsupported construct: + or - of v.x, whose type (a date or not) cannot be told"},
      {"select upper(tests.twice(2)) from dual",
       "Unsupported construct: a text function's argument of tests.twice(2), whose type (a date or not) cannot be told"},
      {"select 1 from dual where tests.twice(2) = '4'",
       "Unsupported construct: a comparison with text of tests.twice(2), whose type (a date or not) cannot be told"},
      {"select tests.twice(2) * 2 from dual",
       "Unsupported construct: * or / of tests.twice(2), whose type (a date or not) cannot be told"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf([&] { Scalar(c.sql); }), c.error) << c.sql;
  // Selected as it is, or compared with a number, it runs.
  EXPECT_DOUBLE_EQ(Scalar("select tests.twice(2) from dual").toDouble(), 4);
  EXPECT_EQ(Scalar("select count(*) from dual where tests.twice(2) = 4").toInt(), 1);
}

// TO_CHAR and a text literal are text whatever they look like.
TEST_F(Embedded, TextThatLooksLikeADateIsText) {
  const char* forms[] = {
      "to_char(date '2026-08-15','YYYY-MM-DD HH24:MI:SS')",
      "'2026-08-15 10:00:00'",
      "'2026-08-15 10:00:00' || ''",
      "substr('2026-08-15 10:00:00', 1)",
      "(select '2026-08-15 10:00:00' from dual)",
      "case when 1 = 1 then '2026-08-15 10:00:00' end",
      "nvl(null, '2026-08-15 10:00:00')",
  };
  for (const char* form : forms) {
    auto q = Sql(QStringLiteral("select %1 t, sysdate d from dual").arg(QString::fromUtf8(form)));
    q->Open();
    EXPECT_EQ(q->Fields(0).DataType(), db::FieldType::Text) << form;
    EXPECT_EQ(q->Fields(0).AsString().left(10), "2026-08-15") << form;
    EXPECT_EQ(q->Fields(1).DataType(), db::FieldType::DateTime) << form;
  }
  // So is a text literal that an inline view selects.
  auto v = Sql("select v.t from (select '2026-08-15 10:00:00' t from dual) v");
  v->Open();
  EXPECT_EQ(v->Fields(0).DataType(), db::FieldType::Text);
}

TEST_F(Embedded, SysdateUserAndDual) {
  // The server's clock is a wall clock, without a zone.
  const QDateTime before = test_support::WallClockNow().addSecs(-1);
  auto q = Sql("SELECT SYSDATE \"Data\" FROM DUAL");
  q->Open();
  ASSERT_EQ(q->FieldByName("Data").DataType(), db::FieldType::DateTime);
  const QDateTime now = q->FieldByName("Data").AsDateTime();
  EXPECT_GE(now, before);
  EXPECT_LE(now, test_support::WallClockNow());
  EXPECT_EQ(now.time().msec(), 0);
  auto u = Sql("select user \"USER\" from dual");
  u->Open();
  EXPECT_EQ(u->FieldByName("USER").AsString(), "TESTER");
}

TEST_F(Embedded, ServerRoutinesWithAndWithoutArgumentLists) {
  auto null = Sql("BEGIN TESTS.PKG_T.SET_VALUE(:v); END;");
  null->ParamByName("v").Clear();
  null->ExecSQL();
  EXPECT_TRUE(Scalar("select TESTS.PKG_T.GET_VALUE from dual").isNull());
  auto set = Sql("BEGIN TESTS.PKG_T.SET_VALUE(:empresa); END;");
  set->ParamByName("empresa").SetAsFloat(4);
  set->ExecSQL();
  EXPECT_EQ(Scalar("select tests.pkg_t.get_value() EMPRESA from dual").toDouble(), 4.0);
  EXPECT_EQ(Scalar("select Tests.Twice(21) from dual").toDouble(), 42.0);
  EXPECT_EQ(Scalar("select decode(1, tests.pkg_t.Get_Value, 'x', 'y') from dual").toString(), "y");

  // State is per connection.
  db::Database second;
  second.SetDatabaseName(name + "b");
  second.SetDriverName("ORACLE");
  second.Params() = Lines();
  db::Query q;
  q.SetDatabaseName(name + "b");
  q.SetSQLText("select TESTS.PKG_T.GET_VALUE v from dual");
  q.Open();
  EXPECT_TRUE(q.Fields(0).IsNull());
}

TEST_F(Embedded, BlockIsAllOrNothing) {
  Script("create table zovek.log(msg varchar2(100));");
  Exec("BEGIN TESTS.PKG_T.SET_VALUE(1); END;");
  const QString error = ErrorOf([&] {
    Exec("BEGIN  TESTS.LOG('one');  INSERT INTO zovek.log VALUES ('two');  TESTS.PKG_T.SET_VALUE(2);  TESTS.FAIL;END;");
  });
  EXPECT_TRUE(error.contains("ORA-20001: refused")) << error.toStdString();
  EXPECT_TRUE(error.contains("block step 4")) << error.toStdString();
  EXPECT_EQ(Scalar("select count(*) from zovek.log").toInt(), 0);
  EXPECT_EQ(Scalar("select TESTS.PKG_T.GET_VALUE from dual").toInt(), 1);

  Exec("BEGIN  TESTS.LOG('one');  DELETE zovek.log;  TESTS.LOG('two');END;");
  Exec("insert into zovek.log (msg) values ('three')");  // schema.table (columns) is no call
  EXPECT_EQ(Scalar("select count(*) from zovek.log").toInt(), 2);
}

TEST_F(Embedded, BlockInsideTheHostsTransactionCommitsNothing) {
  Script("create table zovek.log(msg varchar2(100));");
  Exec("BEGIN TRANSACTION");
  Exec("BEGIN TESTS.LOG('kept?'); END;");
  Exec("ROLLBACK");
  EXPECT_EQ(Scalar("select count(*) from zovek.log").toInt(), 0);
}

TEST_F(Embedded, SetRoleChecksThePasswordAndNeverShowsIt) {
  QStringList seen;
  const int hook = db::Engine::Instance().AddStatementHook([&](const QString& s) { seen << s; });
  Exec("SET ROLE TEST_ROLE IDENTIFIED BY right");
  const QString wrong = ErrorOf([&] { Exec("SET ROLE TEST_ROLE IDENTIFIED BY wrongpw"); });
  db::Engine::Instance().RemoveStatementHook(hook);
  EXPECT_EQ(wrong, "Missing or invalid password for role 'TEST_ROLE'");
  EXPECT_EQ(ErrorOf([&] { Exec("SET ROLE NOBODY IDENTIFIED BY x"); }), "Role 'NOBODY' does not exist");
  EXPECT_EQ(seen, (QStringList{"SET ROLE TEST_ROLE IDENTIFIED BY ***", "SET ROLE TEST_ROLE IDENTIFIED BY ***"}));
}

TEST_F(Embedded, UnsupportedConstructsAreNamed) {
  struct Case {
    const char* sql;
    const char* error;
  } cases[] = {
      {"select * from zovek.a, zovek.b where a.id = b.id(+)", "Unsupported construct: (+) outer join"},
      {"select * from zovek.a where a.id = b.id ( + )", "Unsupported construct: (+) outer join"},
      {"select level from dual connect by level < 3", "Unsupported construct: CONNECT BY hierarchical query"},
      {"select * from zovek.a where rownum < 2", "Unsupported construct: ROWNUM"},
      {"select 1 from dual minus select 2 from dual", "Unsupported construct: MINUS set operator"},
      {"select zovek.seq.nextval from dual", "Unsupported construct: sequence NEXTVAL"},
      {"select 1 from dual; select 2 from dual", "Unsupported construct: several statements in one text"},
      {"BEGIN IF 1 = 1 THEN NULL; END IF; END;", "Unsupported construct: IF in PL/SQL block"},
      {"BEGIN TESTS.NOPE; END;", "Unknown server routine 'TESTS.NOPE' (identifier must be declared)"},
      {"BEGIN TESTS.TWICE(1); END;", "Function 'TESTS.TWICE' called as a procedure"},
      {"select tests.pkg_t.nope(1) from dual", "Unknown server routine 'TESTS.PKG_T.NOPE' (identifier must be declared)"},
      {"select 1 from dual where 1 = any (select 1 from dual)", "Unsupported construct: ANY comparison"},
      {"select 1 from dual where 1 > all (select 0 from dual)", "Unsupported construct: ALL comparison"},
      {"select max(dummy) keep (dense_rank first order by dummy) from dual",
       "Unsupported construct: KEEP (DENSE_RANK FIRST ...) aggregate"},
      {"select count(*) from dual where sysdate < sysdate + interval '1' day",
       "Unsupported construct: INTERVAL '1' DAY literal (no interval is run here: d + n adds n days, ADD_MONTHS(d, n) "
       "n months)"},
      {"select sysdate - INTERVAL '2' Month from dual",
       "Unsupported construct: INTERVAL '2' MONTH literal (no interval is run here: d + n adds n days, ADD_MONTHS(d, "
       "n) n months)"},
      {"select interval '1:30' hour to minute from dual",
       "Unsupported construct: INTERVAL '1:30' HOUR literal (no interval is run here: d + n adds n days, "
       "ADD_MONTHS(d, n) n months)"},
      {"create table zovek.iv (i interval day to second)", "Unsupported construct: INTERVAL DAY type"},
      {"alter table zovek.log add (i interval year to month)", "Unsupported construct: INTERVAL YEAR type"},
      {"alter session set nls_date_format = 'DD/MM/YYYY'", "Unsupported construct: ALTER SESSION"},
      {"create sequence zovek.s start with 1", "Unsupported construct: CREATE SEQUENCE"},
      {"create table zovek.c3 (c char(3))",
       "Unsupported construct: CHAR(3) column (Oracle pads its values with blanks to 3 characters; VARCHAR2(3) keeps "
       "them as written)"},
      {"alter table zovek.log add c nchar(2)",
       "Unsupported construct: NCHAR(2) column (Oracle pads its values with blanks to 2 characters; VARCHAR2(2) "
       "keeps them as written)"},
      // SQLite's own statements reach no file and change no setting.
      {"PRAGMA zovek.journal_mode = WAL", "Unsupported construct: PRAGMA statement"},
      {"pragma journal_mode", "Unsupported construct: PRAGMA statement"},
      {"ATTACH DATABASE '/tmp/x.db' AS x", "Unsupported construct: ATTACH statement"},
      {"DETACH DATABASE zovek", "Unsupported construct: DETACH statement"},
      {"VACUUM", "Unsupported construct: VACUUM statement"},
      {"replace into zovek.log values ('x')", "Unsupported construct: REPLACE statement"},
      {"BEGIN ATTACH DATABASE 'x' AS y; END;", "Unsupported construct: ATTACH in PL/SQL block"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf([&] { Exec(c.sql); }), c.error) << c.sql;
  // A CHAR(1) column needs no padding; CHAR(n) in a CAST is padded.
  Exec("create table zovek.c1 (c char(1), v varchar2(3))");
  EXPECT_EQ(Scalar("select length(cast('a' as char(3))) from dual").toInt(), 3);
  // Inside strings and comments nothing is a construct.
  EXPECT_EQ(Scalar("select 'b.id(+) rownum' /* connect by */ from dual").toString(), "b.id(+) rownum");
}

TEST_F(Embedded, NumbersDivideExactlyAndNullsSortLikeOracle) {
  EXPECT_DOUBLE_EQ(Scalar("select 10/100 from dual").toDouble(), 0.1);
  EXPECT_DOUBLE_EQ(Scalar("select 2 * 3 / 4 - 1 from dual").toDouble(), 0.5);
  Script("create table zovek.o(v varchar2(5)); insert into zovek.o values ('b'), (null), ('a');");
  struct Case {
    const char* sql;
    QStringList order;
  } cases[] = {
      {"select v from zovek.o order by v", {"a", "b", ""}},
      {"select v from zovek.o order by v desc", {"", "b", "a"}},
      {"select v from zovek.o order by v nulls first", {"", "a", "b"}},
      {"select v from zovek.o order by 1 -- by value", {"a", "b", ""}},
      {"select v, row_number() over(order by v) r from zovek.o order by r", {"a", "b", ""}},
  };
  for (const Case& c : cases) {
    auto q = Sql(c.sql);
    q->Open();
    QStringList got;
    for (; !q->Eof(); q->Next()) got << q->Fields(0).AsString();
    EXPECT_EQ(got, c.order) << c.sql;
  }
}

TEST_F(Embedded, FailingStatementNamesTheCause) {
  const QString e = ErrorOf([&] { Scalar("select * from zovek.nope"); });
  EXPECT_TRUE(e.startsWith("Statement failed [select * from zovek.nope]: no such table: zovek.nope"))
      << e.toStdString();
}

TEST(EmbeddedFolder, MissingFolderOrSchemaFileIsNamed) {
  dbtest::RegisterSchemas();
  QTemporaryDir dir;
  db::Database d;
  d.SetDatabaseName("FolderDb");
  d.SetDriverName("ORACLE");
  const QString missing = dir.filePath("none");
  d.Params() = QStringList{"SERVER NAME=" + missing, "USER NAME=u"};
  try {
    d.Open();
    FAIL();
  } catch (const db::Error& e) {
    EXPECT_EQ(e.Message(), QString("Server folder '%1' does not exist").arg(missing));
  }
  for (const QString& s : db::embedded::Schemas()) {
    if (s == "ZOVEK_PCP") continue;
    QFile f(dir.filePath(s.toLower() + ".db"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  d.Params() = QStringList{"SERVER NAME=" + dir.path(), "USER NAME=u"};
  try {
    d.Open();
    FAIL();
  } catch (const db::Error& e) {
    EXPECT_EQ(e.Message(),
              QString("Schema file '%1' of schema ZOVEK_PCP is missing").arg(dir.filePath("zovek_pcp.db")));
  }
  EXPECT_FALSE(d.Connected());
  QFile f(dir.filePath("zovek_pcp.db"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  d.Open();
  db::embedded::RunScript(db::ConnectionOf(d), "create table zovek_pcp.t(a); insert into zovek_pcp.t values (5);");
  db::Query q;
  q.SetDatabaseName("folderdb");
  q.SetSQLText("select a from zovek_pcp.t");
  q.Open();
  EXPECT_EQ(q.Fields(0).AsInteger(), 5);
}

TEST_F(Embedded, MalformedTextGivesAnErrorNeverACrash) {
  const char* texts[] = {
      "",  "   ", "select 'open", "select \"open", "select (1 from dual", "select 1) from dual", "select 1 || from dual",
      "|| 'a'", "BEGIN END;", "BEGIN ; END", "SET ROLE", "SET ROLE X IDENTIFIED", "SET ROLE X IDENTIFIED BY",
      "select case when 1 = 1 then 'a' from dual", "/* open comment", "select :", "select decode() from dual",
      "BEGIN TESTS.PKG_T.SET_VALUE((1); END;", "delete", "select to_char(sysdate, 'Q') from dual",
  };
  for (const char* text : texts) {
    const QString e = ErrorOf([&] {
      auto q = Sql(text);
      q->ExecSQL();
    });
    EXPECT_NE(e, "<no error>") << text;
  }
  EXPECT_EQ(ErrorOf([&] { Exec("BEGIN NULL; END;"); }), "<no error>");
}

TEST_F(Embedded, ColumnNamesAreUpperCaseUnlessQuoted) {
  Script("create table zovek_fis.empresa(codigo_empresa number, razao_social varchar2(60));"
         "insert into zovek_fis.empresa values (1, 'Frigorífico');");
  struct Case {
    const char* sql;
    QStringList names;
  } cases[] = {
      {"select * from zovek_fis.empresa", {"CODIGO_EMPRESA", "RAZAO_SOCIAL"}},
      {"select RAZAO_SOCIAL nome from zovek_fis.empresa", {"NOME"}},
      {"select e.razao_social, count(*) from zovek_fis.empresa e group by e.razao_social", {"RAZAO_SOCIAL", "COUNT(*)"}},
      {"SELECT SYSDATE \"Data\" FROM DUAL", {"Data"}},
      {"select user \"USER\" from dual", {"USER"}},
      {"select codigo_empresa \"Código\", razao_social as \"Razão \"\"Social\"\"\" from zovek_fis.empresa",
       {"Código", "Razão \"Social\""}},
      {"select * from (select razao_social \"Nome\" from zovek_fis.empresa)", {"Nome"}},
      {"select 1 \"\"\"\" from dual", {"\""}},
      // A quoted name inside a string or a comment is no identifier.
      {"select razao_social nome from zovek_fis.empresa where razao_social <> '\"nome\"' /* \"nome\" */", {"NOME"}},
  };
  for (const Case& c : cases) {
    auto q = Sql(c.sql);
    q->Open();
    QStringList names, labels;
    for (int i = 0; i < q->FieldCount(); ++i) {
      names << q->Fields(i).FieldName();
      labels << q->Fields(i).DisplayLabel();
    }
    EXPECT_EQ(names, c.names) << c.sql;
    EXPECT_EQ(labels, c.names) << c.sql;
  }
  auto q = Sql("select RAZAO_SOCIAL nome from zovek_fis.empresa");
  q->Open();
  EXPECT_EQ(q->FieldByName("nome").AsString(), "Frigorífico");
}

TEST_F(Embedded, UpperAndLowerFoldEveryLetter) {
  struct Case {
    const char* expr;
    QVariant expected;
  } cases[] = {
      {"upper('joão çedilha ñ')", "JOÃO ÇEDILHA Ñ"},
      {"lower('AÇOUGUE SÃO JOSÉ')", "açougue são josé"},
      {"upper('abc-123')", "ABC-123"},
      {"upper(12)", "12"},
      {"upper(null)", QVariant()},
      {"lower(null)", QVariant()},
  };
  for (const Case& c : cases) {
    auto q = Sql(QString("select %1 r from dual").arg(c.expr));
    q->Open();
    EXPECT_EQ(q->Fields(0).Value().toString(), c.expected.toString()) << c.expr;
    EXPECT_EQ(q->Fields(0).IsNull(), c.expected.isNull()) << c.expr;
  }
  // The search forms compare Upper(column) with an upper-case pattern.
  Script("create table zovek_ven.cidade(nome varchar2(60));"
         "insert into zovek_ven.cidade values ('São Paulo'); insert into zovek_ven.cidade values ('Sorocaba');");
  auto q = Sql("select count(*) from zovek_ven.cidade where Upper(nome) like :v");
  q->ParamByName("v").SetAsString("SÃO%");
  q->Open();
  EXPECT_EQ(q->Fields(0).AsInteger(), 1);
}

TEST_F(Embedded, EmptyQuotedIdentifierIsAnError) {
  Script("create table zovek.t(a number);");
  const char* texts[] = {
      "select \"\" from dual",
      "select 1 \"\" from dual",
      "select a from zovek.\"\"",
      "select a from zovek.t where \"\" is null",
      "BEGIN update zovek.t set \"\" = 1; END;",
  };
  for (const char* text : texts)
    EXPECT_EQ(ErrorOf([&] { Exec(text); }), "Illegal zero-length identifier \"\" in statement") << text;
  // An empty string and quotes inside a string are no identifier.
  EXPECT_EQ(ErrorOf([&] { Exec("select '' x from dual"); }), "<no error>");
  EXPECT_TRUE(Scalar("select '' x from dual").isNull());
  EXPECT_EQ(Scalar("select nvl('', 'vazio') from dual").toString(), "vazio");
  EXPECT_EQ(Scalar("select count(*) from dual where '' is null").toInt(), 1);
  EXPECT_EQ(Scalar("select 'a\"\"b' from dual").toString(), "a\"\"b");
}

// Days whose midnight a daylight-saving change skipped where the zone has one:
// a stored date is a wall-clock day, never read through the local zone.
TEST_F(Embedded, DatesAreWallClockDaysInEveryZone) {
  Exec("create table zovek.days (zone varchar2(40), d date, t timestamp)");
  const QByteArray saved = qgetenv("TZ");
  for (const char* zone : {"America/Sao_Paulo", "Europe/Berlin", "UTC"}) {
    SCOPED_TRACE(zone);
    qputenv("TZ", zone);
    tzset();
    auto insert = Sql("insert into zovek.days values (:z, :d, to_date('25/03/2018 02:30:00', 'DD/MM/YYYY HH24:MI:SS'))");
    insert->ParamByName("z").SetAsString(QString::fromLatin1(zone));
    insert->ParamByName("d").SetAsDateTime(QDateTime(QDate(2017, 10, 15), QTime(0, 0)));
    insert->ExecSQL();
    auto q = Sql("select to_date('2018-11-04', 'YYYY-MM-DD') a, trunc(to_date('04/11/2018 00:10:00', "
                 "'DD/MM/YYYY HH24:MI:SS')) b, d, t, to_char(d, 'DD/MM/YYYY HH24:MI') c from zovek.days where zone = :z");
    q->ParamByName("z").SetAsString(QString::fromLatin1(zone));
    q->Open();
    EXPECT_EQ(q->Fields(0).AsString(), "04/11/2018");
    EXPECT_EQ(q->Fields(1).AsString(), "04/11/2018");
    EXPECT_EQ(q->Fields(2).AsString(), "15/10/2017");
    EXPECT_EQ(q->Fields(3).AsString(), "25/03/2018 02:30:00");
    EXPECT_EQ(q->Fields(4).AsString(), "15/10/2017 00:00");
    EXPECT_EQ(q->Fields(0).AsFloat(), 43408.0);  // days since 1899-12-30
  }
  saved.isNull() ? qunsetenv("TZ") : qputenv("TZ", saved);
  tzset();
}

// CURRENT_DATE and CURRENT_TIMESTAMP are the session's wall clock, as SYSDATE,
// in a zone a day ahead of UTC too, and count in days.
TEST_F(Embedded, CurrentDateIsTheSessionsLocalTime) {
  const QByteArray saved = qgetenv("TZ");
  for (const char* zone : {"Pacific/Kiritimati", "Pacific/Pago_Pago", "UTC"}) {
    SCOPED_TRACE(zone);
    qputenv("TZ", zone);
    tzset();
    auto q = Sql("select to_char(sysdate, 'YYYY-MM-DD HH24:MI'), to_char(current_date, 'YYYY-MM-DD HH24:MI'), "
                 "to_char(current_timestamp, 'YYYY-MM-DD HH24:MI'), to_char(current_date + 1, 'YYYY-MM-DD'), "
                 "trunc(current_date) - trunc(sysdate) from dual");
    q->Open();
    const QDateTime now = QDateTime::currentDateTime();
    // Read within the same minute as SYSDATE, unless the minute turned between.
    if (q->Fields(0).AsString() != now.toString("yyyy-MM-dd HH:mm")) continue;
    EXPECT_EQ(q->Fields(1).AsString(), q->Fields(0).AsString());
    EXPECT_EQ(q->Fields(2).AsString(), q->Fields(0).AsString());
    EXPECT_EQ(q->Fields(3).AsString(), now.date().addDays(1).toString("yyyy-MM-dd"));
    EXPECT_DOUBLE_EQ(q->Fields(4).AsFloat(), 0);
  }
  saved.isNull() ? qunsetenv("TZ") : qputenv("TZ", saved);
  tzset();
}

// Without a format, TO_DATE reads its text in the session's format, ISO text too.
TEST_F(Embedded, ToDateWithoutAFormatReadsTheSessionsFormat) {
  Exec("BEGIN TESTS.NLS; END;");
  EXPECT_EQ(Scalar("select to_char(to_date('15/08/2026'), 'YYYY-MM-DD') from dual").toString(), "2026-08-15");
  EXPECT_EQ(ErrorOf([&] { Scalar("select to_date('2026-08-15') from dual"); }),
            "Date '2026-08-15' does not match its format [select to_date('2026-08-15') from dual]");
  EXPECT_EQ(Scalar("select to_char(to_date(date '2026-08-15'), 'YYYY-MM-DD') from dual").toString(), "2026-08-15");
}

TEST_F(Embedded, WholeNumbersBeyondADoubleReadExactlyAndFractionsOfSecondsStay) {
  Exec("create table zovek.stamps (t timestamp, n number)");
  auto insert = Sql("insert into zovek.stamps values (:t, :n)");
  const QDateTime when(QDate(2026, 1, 2), QTime(3, 4, 5, 678), Qt::UTC);
  insert->ParamByName("t").SetAsDateTime(when);
  insert->ParamByName("n").SetAsInteger(1234567890123456789LL);
  insert->ExecSQL();
  auto q = Sql("select t, n, 9223372036854775807 m from zovek.stamps");
  q->Open();
  EXPECT_EQ(q->Fields(0).AsDateTime(), when);
  EXPECT_EQ(q->Fields(1).DataType(), db::FieldType::Float);
  EXPECT_EQ(q->Fields(1).AsString(), "1234567890123456789");
  EXPECT_EQ(q->Fields(2).AsString(), "9223372036854775807");
  EXPECT_EQ(q->Fields(2).AsInteger(), 9223372036854775807LL);
}

// What is no Oracle SQL is refused by name, whatever SQLite would make of it:
// its functions, its own tables and table functions, its operators, clauses
// and statements. A function is one of Oracle's this server runs, with as
// many arguments as Oracle takes.
TEST_F(Embedded, WhatIsNoOracleSqlIsRefusedByName) {
  Script("create table zovek.um(n number, texto varchar2(20)); insert into zovek.um values (1, 'a');");
  const QString notRun = QStringLiteral(" function (not one of the Oracle functions this server runs)");
  struct Case {
    const char* sql;
    QString error;
  } cases[] = {
      // SQLite's functions, scalar, aggregate and table-valued.
      {"select sqlite_version() from dual", "Unsupported construct: SQLITE_VERSION" + notRun},
      {"select typeof(1) from dual", "Unsupported construct: TYPEOF" + notRun},
      {"select printf('%s', 1) from dual", "Unsupported construct: PRINTF" + notRun},
      {"select iif(1 = 1, 2, 3) from dual", "Unsupported construct: IIF" + notRun},
      {"select glob('a*', 'a') from dual", "Unsupported construct: GLOB" + notRun},
      {"select ifnull(null, 1) from dual", "Unsupported construct: IFNULL" + notRun},
      {"select hex('a') from dual", "Unsupported construct: HEX" + notRun},
      {"select char(65) from dual", "Unsupported construct: CHAR" + notRun},
      {"select julianday(sysdate) from dual", "Unsupported construct: JULIANDAY" + notRun},
      {"select random() from dual", "Unsupported construct: RANDOM" + notRun},
      {"select load_extension('x') from dual", "Unsupported construct: LOAD_EXTENSION" + notRun},
      {"select group_concat(texto) from zovek.um", "Unsupported construct: GROUP_CONCAT" + notRun},
      {"select \"typeof\"(1) from dual", "Unsupported construct: TYPEOF" + notRun},
      {"select 1 from dual where exists (select upper(quote(texto)) from zovek.um)", "Unsupported construct: QUOTE" + notRun},
      {"select 1 from pragma_table_info('um')", "Unsupported construct: PRAGMA_TABLE_INFO" + notRun},
      {"select * from dual, json_each('[1]')", "Unsupported construct: JSON_EACH" + notRun},
      {"select stddev(n) from zovek.um", "Unsupported construct: STDDEV" + notRun},
      {"select variance(n) from zovek.um", "Unsupported construct: VARIANCE" + notRun},
      {"select bitand(n, 1) from zovek.um", "Unsupported construct: BITAND" + notRun},
      {"select listagg(texto, ',') within group (order by texto) from zovek.um", "Unsupported construct: LISTAGG" + notRun},
      {"select ora_date('2026-08-15') from dual", "Unsupported construct: ORA_DATE" + notRun},
      {"update zovek.um set texto = printf('%d', n)", "Unsupported construct: PRINTF" + notRun},
      {"BEGIN INSERT INTO zovek.um VALUES (typeof(1), 'x'); END;", "Unsupported construct: TYPEOF" + notRun},
      // An Oracle function with more arguments than Oracle takes, or than the server runs.
      {"select max(n, 2) from zovek.um", "ORA-00909: invalid number of arguments"},
      {"select nvl(n) from zovek.um", "ORA-00909: invalid number of arguments"},
      {"select coalesce(n) from zovek.um", "ORA-00909: invalid number of arguments"},
      {"select count() from zovek.um", "ORA-00909: invalid number of arguments"},
      {"select to_char(sysdate, 'DD', 'NLS_DATE_LANGUAGE=English') from dual", "Unsupported construct: TO_CHAR with 3 arguments"},
      // SQLite's own tables.
      {"select * from sqlite_master", "Unsupported construct: SQLITE_MASTER (SQLite's own)"},
      {"select name from zovek.sqlite_schema", "Unsupported construct: SQLITE_SCHEMA (SQLite's own)"},
      {"select count(*) from \"sqlite_temp_master\"", "Unsupported construct: SQLITE_TEMP_MASTER (SQLite's own)"},
      {"select * from pragma_database_list", "Unsupported construct: PRAGMA_DATABASE_LIST (SQLite's own)"},
      {"select * from zovek.pragma_table_info('um')", "Unsupported construct: PRAGMA_TABLE_INFO (SQLite's own)"},
      // SQLite's operators, literals and clauses.
      {"select 1 from dual where 'a' glob 'a*'", "Unsupported construct: GLOB operator"},
      {"select 1 from dual where 'a' regexp 'a'", "Unsupported construct: REGEXP operator"},
      {"select 1 from zovek.um where texto match 'a'", "Unsupported construct: MATCH operator"},
      {"select 1 from zovek.um where n isnull", "Unsupported construct: ISNULL operator"},
      {"select 1 from zovek.um where n notnull", "Unsupported construct: NOTNULL operator"},
      {"select 1 from dual where 1 is 1", "Unsupported construct: IS 1 (Oracle's IS takes NULL only)"},
      {"select 1 from dual where 1 is not distinct from 1",
       "Unsupported construct: IS NOT DISTINCT (Oracle's IS takes NULL only)"},
      {"select 1 == 1 from dual", "Unsupported construct: operator =="},
      {"select 5 % 3 from dual", "Unsupported construct: operator %"},
      {"select 1 << 2 from dual", "Unsupported construct: operator <<"},
      {"select 1 | 2 from dual", "Unsupported construct: operator |"},
      {"select ~1 from dual", "Unsupported construct: operator ~"},
      {"select ? from dual", "Unsupported construct: operator ?"},
      {"select texto -> '$' from zovek.um", "Unsupported construct: operator ->"},
      {"select [n] from zovek.um", "Unsupported construct: operator ["},
      {"select x'41' from dual", "Unsupported construct: blob literal x'41'"},
      {"select true from dual", "Unsupported construct: TRUE literal"},
      {"select oid from zovek.um", "Unsupported construct: OID (SQLite's row number)"},
      {"select texto from zovek.um order by texto collate nocase", "Unsupported construct: COLLATE"},
      {"select 1 from dual limit 1", "Unsupported construct: LIMIT clause"},
      {"select n from zovek.um order by n offset 1 rows", "Unsupported construct: OFFSET clause"},
      {"select n from zovek.um order by n fetch first 1 rows only", "Unsupported construct: FETCH FIRST row limiting"},
      {"select count(*) filter (where n > 0) from zovek.um", "Unsupported construct: FILTER clause"},
      {"select n from zovek.um indexed by i", "Unsupported construct: INDEXED BY"},
      {"insert into zovek.um (n) values (2) returning n", "Unsupported construct: RETURNING clause"},
      {"insert into zovek.um (n) values (2) on conflict do nothing", "Unsupported construct: ON CONFLICT"},
      {"delete from zovek.um where n = 1 returning texto", "Unsupported construct: RETURNING clause"},
      // SQLite's statements and their forms.
      {"insert or replace into zovek.um values (1, 'b')", "Unsupported construct: INSERT OR REPLACE"},
      {"update or ignore zovek.um set n = 2", "Unsupported construct: UPDATE OR IGNORE"},
      {"create temp table t (n number)", "Unsupported construct: CREATE TEMP"},
      {"create virtual table zovek.v using fts5(x)", "Unsupported construct: CREATE VIRTUAL"},
      {"create trigger zovek.tr after insert on um begin delete from um end", "Unsupported construct: CREATE TRIGGER"},
      {"create table zovek.t (n integer primary key autoincrement)", "Unsupported construct: AUTOINCREMENT"},
      {"drop trigger zovek.tr", "Unsupported construct: DROP TRIGGER"},
      {"alter session set nls_language = 'x'", "Unsupported construct: ALTER SESSION"},
      {"begin immediate", "Unsupported construct: BEGIN IMMEDIATE"},
      {"begin exclusive transaction", "Unsupported construct: BEGIN EXCLUSIVE TRANSACTION"},
      {"begin deferred", "Unsupported construct: BEGIN DEFERRED"},
      {"commit transaction", "Unsupported construct: COMMIT TRANSACTION"},
      {"end transaction", "Unsupported construct: END statement"},
      {"rollback transaction", "Unsupported construct: ROLLBACK TRANSACTION"},
      {"release a", "Unsupported construct: RELEASE statement"},
      {"savepoint", "Unsupported construct: SAVEPOINT"},
      {"analyze", "Unsupported construct: ANALYZE statement"},
      {"explain query plan select 1 from dual", "Unsupported construct: EXPLAIN statement"},
      {"values (1)", "Unsupported construct: VALUES statement"},
      {"truncate table zovek.um", "Unsupported construct: TRUNCATE statement"},
      {"grant select on zovek.um to public", "Unsupported construct: GRANT statement"},
      {"create or replace package zovek.p is end;", "Unsupported construct: CREATE OR REPLACE PACKAGE"},
      {"create or replace view zovek.v as select 1 x from dual", "Unsupported construct: CREATE OR REPLACE VIEW"},
      // What is made belongs to a schema of the server, never to the connection's main database.
      {"create table t (n number)", "Unsupported construct: CREATE TABLE T without a schema (name it as SCHEMA.NAME)"},
      {"create unique index i on um (n)",
       "Unsupported construct: CREATE UNIQUE INDEX I without a schema (name it as SCHEMA.NAME)"},
      {"create table main.t (n number)", "Unsupported construct: CREATE TABLE MAIN.T (MAIN is SQLite's own)"},
      {"create view temp.v as select 1 x from dual", "Unsupported construct: CREATE VIEW TEMP.V (TEMP is SQLite's own)"},
      // SQLite's forms that Oracle reads otherwise or not at all.
      {"select dummy from temp.dual", "Unsupported construct: TEMP.DUAL (TEMP is SQLite's own)"},
      {"select count(*) from main.\"um\"", "Unsupported construct: MAIN.UM (MAIN is SQLite's own)"},
      {"insert into zovek.um (n) select 1 from Temp.dual", "Unsupported construct: TEMP.DUAL (TEMP is SQLite's own)"},
      {"select like('a%', texto) from zovek.um", "Unsupported construct: LIKE" + notRun},
      {"select 1 from zovek.um where like('a%', texto)", "Unsupported construct: LIKE" + notRun},
      {"select 1 from zovek.um where n = 1 and not like('b%', texto)", "Unsupported construct: LIKE" + notRun},
      {"select 0x10 from dual", "Unsupported construct: hexadecimal literal 0x10"},
      {"select n + 0X1f from zovek.um", "Unsupported construct: hexadecimal literal 0X1f"},
      {"select cast(texto as blob) from zovek.um",
       "Unsupported construct: CAST(... AS BLOB) (SQLite's type; Oracle's are VARCHAR2, NUMBER, DATE ...)"},
      {"select cast(n as text) from zovek.um",
       "Unsupported construct: CAST(... AS TEXT) (SQLite's type; Oracle's are VARCHAR2, NUMBER, DATE ...)"},
      {"select length(cast(cast(n as varchar2(5)) as \"TEXT\")) from zovek.um",
       "Unsupported construct: CAST(... AS TEXT) (SQLite's type; Oracle's are VARCHAR2, NUMBER, DATE ...)"},
      {"create table zovek.st (n number) strict", "Unsupported construct: STRICT table (SQLite's)"},
      {"create table zovek.st (n number primary key) without rowid, strict",
       "Unsupported construct: WITHOUT ROWID table (SQLite's)"},
      {"create table zovek.st (n number, obs text)",
       "Unsupported construct: TEXT column OBS (SQLite's type; Oracle's are VARCHAR2, CLOB ...)"},
      {"create table zovek.st (\"Obs\" TEXT not null, n number)",
       "Unsupported construct: TEXT column Obs (SQLite's type; Oracle's are VARCHAR2, CLOB ...)"},
      {"alter table zovek.um add (m number, obs Text default 'x')",
       "Unsupported construct: TEXT column OBS (SQLite's type; Oracle's are VARCHAR2, CLOB ...)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf([&] { Exec(c.sql); }), c.error) << c.sql;
  // A name in double quotes is a name, never a text literal.
  EXPECT_EQ(ErrorOf([&] { Scalar("select \"abc\" from dual"); }),
            "Statement failed [select \"abc\" from dual]: no such column: abc");
  // Nothing of them ran.
  EXPECT_EQ(Scalar("select count(*) from zovek.um").toInt(), 1);
  // Oracle's forms with parentheses after a name that call nothing still run.
  Exec("create table zovek.dois (a number(5, 2), b varchar2(10), c char(1), d date, e timestamp(6), "
       "primary key (a), unique (b), check (a > 0), foreign key (a) references dois (a))");
  Exec("create index zovek.dois_b on dois (b)");
  Exec("create table zovek.cinco (c clob, b blob)");  // Oracle's types of long values
  Exec("insert into zovek.dois (a, b, c, d) values (1.5, 'x', 'S', sysdate)");
  Exec("create view zovek.tres (a, b) as select a, b from zovek.dois");
  EXPECT_EQ(Scalar("with q (x) as (select a from zovek.dois) select count(*) from q where x in (1.5)").toInt(), 1);
  EXPECT_EQ(Scalar("select count(*) from zovek.tres where exists (select 1 from dual) and not (a < 0)").toInt(), 1);
  EXPECT_DOUBLE_EQ(Scalar("select cast(a as number(3)) from zovek.dois").toDouble(), 2);
  EXPECT_EQ(Scalar("select rank() over (partition by c order by a) from zovek.dois").toInt(), 1);
  // Oracle's LIKE with its pattern in parentheses, a table named TEMP by its
  // alias, a number before a name (its alias) and a column named STRICT.
  EXPECT_EQ(Scalar("select count(*) from zovek.dois where b like ('x%') and not b like ('y')").toInt(), 1);
  EXPECT_EQ(Scalar("select temp.b from zovek.dois temp where temp.a > 1").toString(), "x");
  EXPECT_EQ(Scalar("select 0 x10 from dual").toInt(), 0);
  Exec("create table zovek.quatro (strict number, text varchar2(5))");
  EXPECT_EQ(Scalar("select count(strict) from zovek.quatro").toInt(), 0);
  EXPECT_EQ(Scalar("select count(distinct b) from zovek.dois where b is not null").toInt(), 1);
  EXPECT_FALSE(Scalar("select rowid from zovek.dois").isNull());  // the library's lookups select it
  Exec("drop view zovek.tres");
  Exec("drop index zovek.dois_b");
}

// Every function of the server's table runs with each count of arguments the
// table gives: the refusal rule lets it through, the rewriter writes it and
// SQLite has it, the server's own or SQLite's namesake.
TEST_F(Embedded, EveryFunctionOfTheTableRunsWithEachCountItTakes) {
  for (const db::oracle::Function& f : db::oracle::Functions()) {
    const QString name = QString::fromLatin1(f.name);
    if (f.runs == db::oracle::Runs::Own || name == "cast" || name == "extract") continue;  // their own syntax
    for (int n = f.min; n <= (f.max < 0 ? f.min + 2 : f.max); ++n) {
      QStringList args;
      for (int i = 0; i < n; ++i) args << (i == 0 ? QStringLiteral("dummy") : QStringLiteral("1"));
      const QString call = name + "(" + args.join(", ") + ")";
      QString e = ErrorOf([&] { Scalar("select " + call + " from dual"); });
      if (e.contains("misuse of window function")) e = ErrorOf([&] { Scalar("select " + call + " over () from dual"); });
      EXPECT_FALSE(e.contains("no such function") || e.contains("wrong number of arguments") ||
                   e.contains("this server runs") || e.contains("arguments") || e.contains("ORA-00909"))
          << call.toStdString() << ": " << e.toStdString();
    }
  }
}

// SAVEPOINT and ROLLBACK TO as Oracle has them: inside a transaction they
// mark and undo part of it; outside one, where each statement commits by
// itself, there is no savepoint to go back to.
TEST_F(Embedded, SavepointsAsOracleHasThem) {
  Script("create table zovek.log(msg varchar2(100));");
  Exec("savepoint outside");
  Exec("insert into zovek.log values ('kept')");
  EXPECT_EQ(ErrorOf([&] { Exec("rollback to outside"); }),
            "ORA-01086: savepoint 'OUTSIDE' never established in this session or is invalid");
  Exec("BEGIN TRANSACTION");
  Exec("insert into zovek.log values ('one')");
  Exec("SAVEPOINT a");
  Exec("insert into zovek.log values ('two')");
  Exec("rollback work to savepoint a");
  EXPECT_EQ(ErrorOf([&] { Exec("rollback to b"); }),
            "ORA-01086: savepoint 'B' never established in this session or is invalid");
  Exec("insert into zovek.log values ('three')");
  Exec("COMMIT");
  auto q = Sql("select msg from zovek.log order by msg");
  q->Open();
  QStringList kept;
  for (; !q->Eof(); q->Next()) kept << q->Fields(0).AsString();
  EXPECT_EQ(kept, (QStringList{"kept", "one", "three"}));
  // The savepoint ended with its transaction; the connection commits by itself again.
  EXPECT_EQ(ErrorOf([&] { Exec("rollback to a"); }),
            "ORA-01086: savepoint 'A' never established in this session or is invalid");
}

// A CHAR(1) column compares with a text literal blank-padded, as Oracle
// compares two CHAR values; a CHAR(n) column with n above 1, which Oracle
// pads, is refused wherever it could come from.
TEST_F(Embedded, ACharColumnAnswersAsOracleOrIsRefused) {
  Script("create table zovek.c1 (c char(1), v varchar2(3)); insert into zovek.c1 values ('a', 'a');"
         "create table zovek.c3 (c char(3), n number); insert into zovek.c3 values ('a', 1);");
  struct Case {
    const char* condition;
    bool holds;
  } cases[] = {
      {"c = 'a '", true},       {"'a  ' = c", true},        {"c = 'a'", true},         {"c <> 'a '", false},
      {"x.c = 'a '", true},     {"c = cast('a' as char(2))", true}, {"c = 'b '", false}, {"v = 'a '", false},
      {"c = v", true},          {"c = :s", false},          {"c >= 'a '", true},       {"c < 'a '", false},
      // IN and a simple CASE compare as = does, element by element.
      {"c in ('a ')", true},    {"c in ('b', 'a  ')", true}, {"c not in ('a ')", false}, {"c in ('b ')", false},
      {"x.c in (v, 'x')", true}, {"c in (:s)", false},       {"c in (:s, 'a ')", true},  {"c not in (:s, 'b ')", true},
      {"'a ' in (c)", true},    {"'a ' in ('a')", true},    {"'a' in ('b', :s)", false}, {"v in ('a ')", false},
      {"cast('a' as char(3)) in ('a', v)", true},    {"c in (null, 'a ')", true},   {"c not in (null, 'b ')", false},
      {"case c when 'a ' then 1 else 0 end = 1", true},     {"case c when :s then 1 when 'a  ' then 2 end = 2", true},
      {"case c when 'b ' then 1 else 0 end = 0", true},     {"case v when 'a ' then 1 else 0 end = 0", true},
      {"case 'a ' when 'a' then 1 end = 1", true},          {"case x.c when v then 'v' when 'a ' then 'p' end = 'v'", true},
      {"case when c = 'a ' then 1 end = 1", true},
      // A query of CHAR values as a list of them.
      {"c in (select 'a ' from dual)", true},       {"x.c not in (select 'a  ' from dual)", false},
      {"c in (select 'b' from dual union all select distinct 'a ' from dual)", true},
      {"c in (select cast('a' as char(2)) from dual)", true}, {"c in (select 'b ' from dual)", false},
      {"v in (select 'a ' from dual)", false},      {"c in (select v || ' ' from zovek.c1)", false},
      {"c in (select 'a ' from dual union all select v || ' ' from zovek.c1)", false},
      {"c in (select 'a' from dual where 1 = 0)", false},
      {"case c when 'a ' then case c when 'a  ' then 2 end end = 2", true},
      // In parentheses as bare.
      {"(c) = 'a '", true},     {"'a  ' = ((x.c))", true},  {"(c) = ('a ')", true},    {"(c) <> 'a '", false},
      {"('a ') = 'a'", true},   {"(v) = 'a '", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.condition);
    auto q = Sql(QStringLiteral("select count(*) from zovek.c1 x where %1").arg(QString::fromUtf8(c.condition)));
    if (q->FindParam("s")) q->ParamByName("s").SetAsString("a ");  // a VARCHAR2 value: no padding
    q->Open();
    EXPECT_EQ(q->Fields(0).AsInteger(), c.holds ? 1 : 0);
  }
  const QString refused = QStringLiteral(
      "Unsupported construct: table %1 with the column C CHAR(3) (Oracle pads its values with blanks to 3 "
      "characters, which this server does not; VARCHAR2(3) keeps them as written)");
  const char* uses[] = {"select length(c) from zovek.c3", "select '[' || c || ']' from zovek.c3",
                        "select count(*) from zovek.c3 where c = 'a '", "select n from zovek.c3",
                        "insert into zovek.c3 values ('b', 2)", "update zovek.c3 set n = 2",
                        "delete zovek.c3", "select 1 from dual where exists (select 1 from zovek.c3)",
                        "BEGIN DELETE FROM zovek.c3; END;"};
  for (const char* use : uses) EXPECT_EQ(ErrorOf([&] { Exec(use); }), refused.arg("ZOVEK.C3")) << use;
  EXPECT_EQ(ErrorOf([&] { Exec("select * from \"C3\""); }), refused.arg("C3"));
  // Made through the server, such a column is refused as it is declared.
  const char* creates[] = {"create table zovek.d (c char(3))", "create table zovek.d (c \"CHAR\"(3))",
                           "create table zovek.d (c character(3))", "alter table zovek.c1 add d char(3)",
                           "create table zovek.d as select cast('a' as char(3)) c from dual"};
  for (const char* create : creates)
    EXPECT_TRUE(ErrorOf([&] { Exec(create); })
                    .contains(QRegularExpression("^Unsupported construct: (CHAR|CHARACTER)\\(3\\) column \\(Oracle pads")))
        << create;
  // It may go.
  Exec("drop table zovek.c3");
  EXPECT_EQ(Scalar("select count(*) from zovek.c1").toInt(), 1);
}

// Where Oracle converts one operand to the other's type, or refuses two
// types side by side: IN lists, BETWEEN, DECODE's expression, GREATEST and
// LEAST, NVL, SUM and AVG, CAST, LIKE, COALESCE and CASE, a date beside a
// number, the columns of a UNION, and a view's column whose first SELECT
// gives NULL. Under DD/MM/YYYY.
TEST_F(Embedded, MixedTypesConvertOrFailAsInOracle) {
  Script("create table zovek.um(data date, n number, texto varchar2(20), t2 varchar2(20));"
         "insert into zovek.um values ('2026-08-15 00:00:00', 1, '01/09/2026', '5');");
  Exec("BEGIN TESTS.NLS; END;");
  const Answer cases[] = {
      {"select count(*) from zovek.um where n in ('1', '2')", "1"},
      {"select count(*) from zovek.um where 1 in ('1')", "1"},
      {"select count(*) from zovek.um where '5' in (5, 6)", "1"},
      {"select count(*) from zovek.um where t2 in (5)", "1"},
      {"select count(*) from zovek.um where data in ('15/08/2026')", "1"},
      {"select count(*) from zovek.um where data not in ('15/08/2026', texto)", "0"},
      {"select count(*) from zovek.um where data in (:s)", "0"},
      {"select count(*) from zovek.um where n in ('x')", "ORA-01722: invalid number"},
      {"select count(*) from zovek.um where data in ('2026-08-15')", "ORA-01861: literal does not match format string"},
      {"select count(*) from zovek.um where data in (1)", "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
      {"select count(*) from zovek.um where data in (select '15/08/2026' from dual)", "1"},
      {"select count(*) from zovek.um where data not in (select texto from zovek.um)", "1"},
      {"select count(*) from zovek.um where data in (select texto from zovek.um union select '15/08/2026' from dual)",
       "1"},
      {"select count(*) from zovek.um u where data in (select '15/08/2026' from zovek.um x where x.n = u.n)", "1"},
      {"select count(*) from zovek.um where data in (with q as (select texto t from zovek.um) select t from q)", "0"},
      {"select count(*) from zovek.um where texto in (select data + 17 from zovek.um)", "1"},
      {"select count(*) from zovek.um where n in (select '1' from dual)", "1"},
      {"select count(*) from zovek.um where t2 not in (select n + 4 from zovek.um)", "0"},
      {"select count(*) from zovek.um where data in (select :s from dual)", "0"},
      {"select count(*) from zovek.um where data = (select '15/08/2026' from dual)", "1"},
      {"select count(*) from zovek.um where (select texto from zovek.um) > data", "1"},
      {"select count(*) from zovek.um where data in (select texto from zovek.um) or n in (select t2 from zovek.um)",
       "0"},
      {"select count(*) from zovek.um where n in (select texto from zovek.um)", "ORA-01722: invalid number"},
      {"select count(*) from zovek.um where data in (select 'garbage' from dual)",
       "ORA-01858: a non-numeric character was found where a numeric was expected"},
      {"select count(*) from zovek.um where data in (select n from zovek.um)",
       "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
      {"select count(*) from zovek.um where data between '01/08/2026' and '01/09/2026'", "1"},
      {"select count(*) from zovek.um where data not between '01/08/2026' and '01/09/2026'", "0"},
      {"select count(*) from zovek.um where data between :s and sysdate", "0"},
      {"select count(*) from zovek.um where 5 between '1' and '10'", "1"},
      {"select count(*) from zovek.um where t2 between 1 and 10", "1"},
      {"select count(*) from zovek.um where '10' between 9 and 11", "1"},
      {"select decode(data, '15/08/2026', 'yes', 'no') from zovek.um", "yes"},
      {"select decode(n, '1', 'one', 'other') from zovek.um", "one"},
      {"select decode('1', 1, 'yes', 'no') from dual", "yes"},
      {"select decode(texto, 1, 'yes', 'no') from zovek.um", "ORA-01722: invalid number"},
      {"select greatest(data, '01/01/2030') from zovek.um", "01/01/2030"},
      {"select least(data, '01/01/2030') from zovek.um", "15/08/2026"},
      {"select to_char(least(data, '01/01/2030') + 1, 'DD/MM/YYYY') from zovek.um", "16/08/2026"},
      {"select greatest(texto, data) from zovek.um", "15/08/2026"},
      {"select greatest(data, 1) from zovek.um", "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
      {"select count(*) from zovek.um where data > 5", "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
      {"select count(*) from zovek.um where 1 < sysdate", "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
      {"select count(*) from zovek.um where data like '15/%'", "1"},
      {"select count(*) from zovek.um where data not like '%/2026'", "0"},
      {"select cast(data as varchar2(10)) from zovek.um", "15/08/2026"},
      {"select to_char(cast('15/08/2026' as date) + 1, 'YYYY-MM-DD') from dual", "2026-08-16"},
      {"select to_char(cast(data as date), 'YYYY-MM-DD') from zovek.um", "2026-08-15"},
      {"select cast(data as number) from zovek.um", "ORA-00932: inconsistent datatypes: expected NUMBER got DATE"},
      {"select cast(1 as date) from dual", "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
      {"select case n when '1' then 'a' else 'b' end from zovek.um",
       "ORA-00932: inconsistent datatypes: expected NUMBER got CHAR"},
      {"select case data when '15/08/2026' then 'a' end from zovek.um",
       "ORA-00932: inconsistent datatypes: expected DATE got CHAR"},
      {"select case n when 2 then 'a' when 1 then 'b' end from zovek.um", "b"},
      {"select nvl(n, 'x') from zovek.um", "ORA-01722: invalid number"},
      {"select nvl(n, '5') + 1 from zovek.um", "2"},
      {"select to_char(nvl(data, '01/01/2030'), 'YYYY') from zovek.um", "2026"},
      {"select nvl(data, 1) from zovek.um", "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
      {"select nvl(texto, n) from zovek.um", "01/09/2026"},
      {"select coalesce(n, 'x') from zovek.um", "ORA-00932: inconsistent datatypes: expected NUMBER got CHAR"},
      {"select coalesce(data, sysdate, texto) from zovek.um", "ORA-00932: inconsistent datatypes: expected DATE got CHAR"},
      {"select coalesce(null, n, 2) from zovek.um", "1"},
      {"select sum(t2) from zovek.um", "5"},
      {"select avg(t2) + 1 from zovek.um", "6"},
      {"select sum(texto) from zovek.um", "ORA-01722: invalid number"},
      {"select sum(data) from zovek.um", "ORA-00932: inconsistent datatypes: expected NUMBER got DATE"},
      {"select avg(distinct data) from zovek.um", "ORA-00932: inconsistent datatypes: expected NUMBER got DATE"},
      {"select sum(case when n = 1 then data end) from zovek.um",
       "ORA-00932: inconsistent datatypes: expected NUMBER got DATE"},
      {"select sum(case when n = 1 then t2 end) from zovek.um", "5"},
      {"select case when n = 1 then 1 else 'x' end from zovek.um",
       "ORA-00932: inconsistent datatypes: expected NUMBER got CHAR"},
      {"select case when n = 1 then data else texto end from zovek.um",
       "ORA-00932: inconsistent datatypes: expected DATE got CHAR"},
      {"select count(*) from zovek.um where case when n = 1 then sysdate else 0 end is not null",
       "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
      {"select case when n = 2 then null when n = 1 then data else sysdate end from zovek.um", "15/08/2026"},
      {"select n from zovek.um union select 'x' from dual",
       "ORA-01790: expression must have same datatype as corresponding expression"},
      {"select data from zovek.um union all select texto from zovek.um",
       "ORA-01790: expression must have same datatype as corresponding expression"},
      {"select count(*) from (select n, data from zovek.um union select 2, 'x' from dual)",
       "ORA-01790: expression must have same datatype as corresponding expression"},
      {"select count(*) from zovek.um where n in (select n from zovek.um intersect select 'x' from dual)",
       "ORA-01790: expression must have same datatype as corresponding expression"},
      {"select to_char(x.d + 1, 'DD/MM/YYYY') from (select null d from dual union all select data from zovek.um) x "
       "where x.d is not null",
       "16/08/2026"},
      {"select to_char((select max(d) from (select null d from dual union select data from zovek.um)) + 1, "
       "'DD/MM/YYYY') from dual",
       "16/08/2026"},
  };
  ExpectAnswers(cases, "16/08/2026");
}

// DECODE's later search values take the first one's type and its results
// the first result's (text when that is null); NVL2's second result the
// first one's. Each is converted only when it is reached.
TEST_F(Embedded, DecodeAndNvl2ConvertOnlyTheBranchTheyReach) {
  Script("create table zovek.um(data date, n number, texto varchar2(20), t2 varchar2(20));"
         "insert into zovek.um values ('2026-08-15 00:00:00', 1, '01/09/2026', '5');");
  Exec("BEGIN TESTS.NLS; END;");
  Exec("create view zovek.vd as select decode(n, 2, data, texto) d, nvl2(null, n, t2) m from zovek.um");
  const Answer cases[] = {
      {"select decode(n, 2, 1, 'x') from zovek.um", "ORA-01722: invalid number"},
      {"select decode(n, 1, 1, 'x') from zovek.um", "1"},
      {"select decode(n, 2, 1, '7') + 1 from zovek.um", "8"},
      {"select decode(n, 2, 1, 3, 2, t2) * 2 from zovek.um", "10"},
      {"select decode(n, 2, 1, 3, 'x', 4) from zovek.um", "4"},
      {"select decode(n, 1, 'a', 'x', 'b') from zovek.um", "a"},
      {"select decode(n, 2, 'a', 'x', 'b') from zovek.um", "ORA-01722: invalid number"},
      {"select decode(n, 2, 'a', '1', 'b') from zovek.um", "b"},
      {"select decode(n, 2, 'a', ' 1 ', 'b', 'c') from zovek.um", "b"},
      {"select to_char(decode(n, 2, data, texto) + 1, 'DD/MM/YYYY') from zovek.um", "02/09/2026"},
      {"select to_char(decode(n, 1, data, 'garbage'), 'DD/MM/YYYY') from zovek.um", "15/08/2026"},
      {"select decode(n, 2, data, 'garbage') from zovek.um", "ORA-01858: a non-numeric character was found"},
      {"select to_char(decode(n, 2, sysdate, '01/01/2030'), 'YYYY') from zovek.um", "2030"},
      {"select decode(n, 2, 1, sysdate) from zovek.um", "ORA-00932: inconsistent datatypes: expected NUMBER got DATE"},
      {"select decode(n, 2, 'a', data) from zovek.um", "15/08/2026"},
      {"select decode(n, 2, null, data) from zovek.um", "15/08/2026"},
      {"select decode(n, 2, null, data) + 1 from zovek.um", "ORA-01722: invalid number"},
      {"select decode('15/08/2026', 'z', 'a', data, 'b') from zovek.um", "b"},
      {"select decode(data, '01/01/2000', 'a', texto, 'b', 'c') from zovek.um", "c"},
      {"select decode(data, '01/01/2000', 'a', '15/08/2026', 'b', 'c') from zovek.um", "b"},
      {"select decode(data, '01/01/2000', 'a', 'garbage', 'b', 'c') from zovek.um", "c"},
      {"select decode(data, sysdate, 'a', '15/08/2026', 'b', 'c') from zovek.um", "b"},
      {"select decode(data, sysdate, 'a', 'garbage', 'b') from zovek.um",
       "ORA-01858: a non-numeric character was found"},
      {"select decode(data, data, 'a', 'garbage', 'b') from zovek.um", "a"},
      {"select count(*) from zovek.um where decode(n, 1, n, texto) = 1", "1"},
      {"select sum(decode(n, 2, 0, t2)) from zovek.um", "5"},
      {"select nvl2(n, 1, 'x') from zovek.um", "1"},
      {"select nvl2(null, 1, 'x') from zovek.um", "ORA-01722: invalid number"},
      {"select nvl2(n, 2, '3') + 1 from zovek.um", "3"},
      {"select nvl2(null, 2, '3') + 1 from zovek.um", "4"},
      {"select to_char(nvl2(n, data, 'garbage'), 'DD/MM/YYYY') from zovek.um", "15/08/2026"},
      {"select to_char(nvl2(null, data, '01/01/2030') + 1, 'DD/MM/YYYY') from zovek.um", "02/01/2030"},
      {"select nvl2(null, 'a', data) from zovek.um", "15/08/2026"},
      {"select nvl2(n, 1, sysdate) from zovek.um", "ORA-00932: inconsistent datatypes: expected NUMBER got DATE"},
      {"select to_char(d + 1, 'DD/MM/YYYY') from zovek.vd", "02/09/2026"},
      {"select m + 1 from zovek.vd", "6"},
  };
  ExpectAnswers(cases);
}

// A condition is a truth value, which Oracle's SQL takes only as a
// condition; SQLite would make it 0 or 1 wherever a value stands.
TEST_F(Embedded, AConditionWhereAValueIsWantedIsRefused) {
  Script("create table zovek.tv(a number, b number);"
         "insert into zovek.tv values (1, 2); insert into zovek.tv values (2, 2);");
  const char* refused[] = {
      "select count(*) = 3 from dual",
      "select 1 < 2 x from dual",
      "select a = b from zovek.tv",
      "select distinct a <> b from zovek.tv",
      "select (a = b) from zovek.tv",
      "select (a = 1) + 1 from zovek.tv",
      "select a || (b = 1) from zovek.tv",
      "select a is null from zovek.tv",
      "select a in (1, 2) from zovek.tv",
      "select a like '1%' from zovek.tv",
      "select a between 1 and 2 from zovek.tv",
      "select exists (select 1 from dual) from dual",
      "select not exists (select 1 from dual) from dual",
      "select not a in (1) from zovek.tv",
      "select not a from zovek.tv",
      "select a and b from zovek.tv",
      "select a or b from zovek.tv",
      "select * from zovek.tv order by a = b",
      "select * from zovek.tv order by a, b >= 1 desc",
      "select count(*) from zovek.tv group by a = b",
      "select sum(a) over (partition by a = b) from zovek.tv",
      "select nvl(a = b, 0) from zovek.tv",
      "select decode(a > b, 1, 'x') from zovek.tv",
      "select lower('x' like 'x') from dual",
      "select greatest(1, a = b) from zovek.tv",
      "select case when a = 1 then a = b end from zovek.tv",
      "select case a when 1 then 2 else b > 1 end from zovek.tv",
      "select * from zovek.tv where a = (select b = 1 from dual)",
      "select * from zovek.tv where nvl(a = 1, 0) = 1",
      "with q as (select a = b c from zovek.tv) select * from q",
      "select a, b from zovek.tv union select a = b, b from zovek.tv",
      "update zovek.tv set a = b = 1",
      "update zovek.tv set a = (b = 1)",
      "update zovek.tv set a = 1, b = a < 2",
      "insert into zovek.tv values (1 = 1, 2)",
      "insert into zovek.tv select a = b, b from zovek.tv",
      "BEGIN TESTS.LOG(1 = 1); END;",
  };
  for (const char* sql : refused) {
    SCOPED_TRACE(sql);
    EXPECT_TRUE(ErrorOf([&] { Exec(QString::fromUtf8(sql)); }).startsWith("Unsupported construct: "))
        << ErrorOf([&] { Exec(QString::fromUtf8(sql)); }).toStdString();
  }
  EXPECT_EQ(Scalar("select count(*) from zovek.tv where b = 2").toInt(), 2);  // nothing was changed

  const Answer conditions[] = {
      {"select count(*) from zovek.tv where a = 1 and (b = 2 or not (a = b))", "1"},
      {"select case when a = b then 'y' else 'n' end from zovek.tv where a = 1", "n"},
      {"select case when (a = 1 and b = 2) then 'y' end from zovek.tv where a = 1", "y"},
      {"select count(*) from zovek.tv t join zovek.tv u on t.a = u.a and (t.b = u.b)", "2"},
      {"select count(*) from zovek.tv group by b having count(*) > 1 and max(a) >= 2", "2"},
      {"select count(*) from zovek.tv where exists (select 1 from dual where 1 = 1) and a not in (5) and "
       "b is not null and a not between 7 and 8 and 'x' not like 'y%' and not exists (select 1 from dual where 1 = 2)",
       "2"},
      {"select count(*) from zovek.tv where (select count(*) from dual where 1 = 1) = 1", "2"},
      {"select count(*) from zovek.tv where case when a = 1 then 1 end = 1", "1"},
      {"select sum(a) over (order by a rows between unbounded preceding and current row) from zovek.tv", "1"},
      {"select decode(a, 1, 'one') from zovek.tv where a between 1 and 1", "one"},
      {"select count(*) from zovek.tv where a in (select b - 1 from zovek.tv where b = 2)", "1"},
  };
  for (const Answer& c : conditions) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(Scalar(QString::fromUtf8(c.sql)).toString(), QString::fromUtf8(c.answer));
  }
  Exec("update zovek.tv set a = a, b = case when b > 1 then b + 1 else 0 end where a = 1");
  Exec("BEGIN update zovek.tv set a = 3, b = 4 where a = 2 and b = 2; END;");
  EXPECT_EQ(Scalar("select sum(b) from zovek.tv").toInt(), 7);
  Exec("create table zovek.tc(c number check (c > 0 and c < 10), "
       "d varchar2(1) default 'S' not null check (d in ('S', 'N')))");
  Exec("insert into zovek.tc(c) values (1)");
  EXPECT_TRUE(ErrorOf([&] { Exec("insert into zovek.tc(c) values (11)"); }).startsWith("ORA-02290: check constraint"));
}

// Oracle's N'...' and q'[...]' literals are text; VARCHAR2(n CHAR) and
// VARCHAR2(n BYTE) are VARCHAR2(n).
TEST_F(Embedded, OraclesLiteralsAndLengthSemanticsReadAsOracle) {
  const Answer cases[] = {
      {"select N'abc' from dual", "abc"},
      {"select n'it''s' from dual", "it's"},
      {"select q'[it's]' from dual", "it's"},
      {"select Q'{a}b}' from dual", "a}b"},
      {"select q'<x>' || q'(a(b)c)' from dual", "xa(b)c"},
      {"select q'!don't!' || q'#a'b#' from dual", "don'ta'b"},
      {"select nq'[:p]' from dual", ":p"},
      {"select nvl(q'[]', 'null') from dual", "null"},
      {"select length(q'[a:b]') from dual", "3"},
      {"select 'a' || q'[b]' || N'c' from dual", "abc"},
      {"select count(*) from dual where q'[a]' = 'a' and N'b' = 'b'", "1"},
      {"select q'[15/08/2026]' + 1 from dual", "ORA-01722: invalid number"},
      {"select cast('ab' as varchar2(5 char)) from dual", "ab"},
      {"select cast('ab' as varchar2(5 byte)) || 'c' from dual", "abc"},
      {"select cast('a' as number(5 char)) from dual", "Unsupported construct: NUMBER(5 CHAR)"},
  };
  ExpectAnswers(cases);
  Exec("create table zovek.tq(a varchar2(10 char), b varchar2(10 byte), c char(1 char), d varchar(5 BYTE))");
  Exec("alter table zovek.tq add e varchar2(3 char)");
  Exec("insert into zovek.tq values (q'[it's]', N'b', 'S', 'd', 'e')");
  EXPECT_EQ(Scalar("select a || b || c || d || e from zovek.tq where c = 'S'").toString(), "it'sbSde");
  EXPECT_EQ(Scalar("select count(*) from zovek.tq where a = 'it''s' and length(a) = 4").toInt(), 1);
  EXPECT_TRUE(ErrorOf([&] { Exec("create table zovek.tq2(a char(3 char))"); })
                  .startsWith("Unsupported construct: CHAR(3) column"));
  EXPECT_TRUE(ErrorOf([&] { Exec("create table zovek.tq3(a nvarchar2(3 char))"); })
                  .startsWith("Unsupported construct: NVARCHAR2(3 CHAR)"));
}

// A CHECK of CREATE TABLE names the new table's columns, not those of
// another table that has the same names.
TEST_F(Embedded, ACheckTypesTheColumnsOfItsOwnTable) {
  Script("create table zovek.outra(b number, d date, n varchar2(5));");
  Exec("BEGIN TESTS.NLS; END;");
  Exec("create table zovek.nova(b varchar2(1) default 'S' not null check (b in ('S', 'N')), "
       "n number check (n between 0 and 10), d varchar2(10), constraint ck check (d <> 'x' or n > 1))");
  Exec("insert into zovek.nova(b, n, d) values ('S', 5, 'y')");
  Exec("insert into zovek.nova(b, n, d) values ('N', 0, '01/01/2026')");
  EXPECT_EQ(Scalar("select count(*) from zovek.nova where b in ('S', 'N')").toInt(), 2);
  EXPECT_TRUE(ErrorOf([&] { Exec("insert into zovek.nova(b, n) values ('X', 1)"); }).startsWith("ORA-02290: check constraint"));
  EXPECT_TRUE(ErrorOf([&] { Exec("insert into zovek.nova(b, n, d) values ('S', 1, 'x')"); })
                  .startsWith("ORA-02290: check constraint (ZOVEK.CK) violated"));
  Exec("create table zovek.copia as select b, n from zovek.nova where b = 'S'");
  EXPECT_EQ(Scalar("select count(*) from zovek.copia").toInt(), 1);
}

// A result column takes its expression's type also when there is no row, or
// its first value is null, so that the later rows read as that type.
TEST_F(Embedded, AColumnKeepsItsTypeWithoutAFirstValue) {
  Script("create table zovek.um(data date, n number, texto varchar2(20));"
         "insert into zovek.um values ('2026-08-15 00:00:00', 1, 'a');");
  struct Case {
    const char* sql;
    db::FieldType type;
  } cases[] = {
      {"select max(data) from zovek.um where n = 2", db::FieldType::DateTime},
      {"select max(data) + 1 from zovek.um where n = 2", db::FieldType::DateTime},
      {"select max(n) * 2 from zovek.um where n = 2", db::FieldType::Float},
      {"select max(texto) from zovek.um where n = 2", db::FieldType::Text},
      {"select x.d from (select null d from dual union all select data from zovek.um) x", db::FieldType::DateTime},
      {"select case when n = 2 then data end from zovek.um", db::FieldType::DateTime},
      {"select nvl(null, n + 1) from zovek.um where n = 2", db::FieldType::Float},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    auto q = Sql(QString::fromUtf8(c.sql));
    q->Open();
    EXPECT_EQ(q->Fields(0).DataType(), c.type);
  }
  auto q = Sql("select x.d from (select null d from dual union all select data from zovek.um) x");
  q->Open();
  q->Next();
  EXPECT_EQ(q->Fields(0).AsDateTime(), QDateTime(QDate(2026, 8, 15), QTime(0, 0), Qt::UTC));
}

// ALTER TABLE ... ADD (c ... NOT NULL) without a default: on an empty table
// the column is added and holds no null from then on; on a table with rows
// it is Oracle's ORA-01758, and nothing of the statement is kept.
TEST_F(Embedded, AMandatoryColumnIsAddedToAnEmptyTableOnly) {
  Script("create table zovek.vazia (k number); create table zovek.cheia (k number); create table zovek.nova (k number);"
         "insert into zovek.cheia values (1);");
  const Answer answers[] = {
      {"alter table zovek.vazia add (c number not null, d varchar2(5) NOT  NULL)", "<no error>"},
      {"insert into zovek.vazia (k, c, d) values (1, 2, 'x')", "<no error>"},
      {"insert into zovek.vazia (k, d) values (2, 'x')", "ORA-01400: cannot insert NULL into (\"ZOVEK\".\"VAZIA\".\"C\")"},
      {"insert into zovek.vazia (k, c) values (2, 1)", "ORA-01400: cannot insert NULL into (\"ZOVEK\".\"VAZIA\".\"D\")"},
      {"update zovek.vazia set c = null", "ORA-01407: cannot update (\"ZOVEK\".\"VAZIA\".\"C\") to NULL"},
      {"alter table zovek.cheia add (c number not null)",
       "ORA-01758: table must be empty to add mandatory (NOT NULL) column"},
      {"alter table zovek.cheia add (e number, \"C\" date not null)",
       "ORA-01758: table must be empty to add mandatory (NOT NULL) column"},
      {"alter table zovek.cheia add (f number default 0 not null, g number)", "<no error>"},
      {"alter table zovek.cheia add h varchar2(3) not null;", "ORA-01758: table must be empty to add mandatory"},
      {"alter table zovek.nova add h varchar2(3) not null", "<no error>"},
      {"alter table zovek.nova add k date", "ORA-01430: column being added already exists in table"},
      {"insert into zovek.nova (k) values (1)", "ORA-01400: cannot insert NULL into (\"ZOVEK\".\"NOVA\".\"H\")"},
      {"alter table zovek.cheia add (e number, c number default 0 check (c > 0))",
       "ORA-02293: cannot validate () - check constraint violated"},
  };
  for (const Answer& a : answers)
    EXPECT_TRUE(ErrorOf([&] { Exec(QString::fromUtf8(a.sql)); }).startsWith(QString::fromUtf8(a.answer))) << a.sql;
  EXPECT_EQ(Scalar("select count(*) || ':' || sum(c) from zovek.vazia").toString(), "1:2");
  EXPECT_EQ(Scalar("select sum(f) || ':' || count(g) from zovek.cheia").toString(), "0:0");
  // The refused ones left no column behind.
  Exec("alter table zovek.cheia add (e number, c number)");
}

// Oracle's UPDATE and DELETE with a table alias, CREATE INDEX of a schema's
// table and ALTER TABLE ... ADD (...) run; what Oracle refuses of them, and
// a view over another schema's table, are refused by name.
TEST_F(Embedded, OraclesFormsOfUpdateDeleteIndexAndAlterRun) {
  Script("create table zovek.t (k number, a number, s varchar2(5));"
         "insert into zovek.t values (1, 0, 'x'); insert into zovek.t values (2, 0, 'y');"
         "create table zovek_fis.f (k number);");
  Exec("BEGIN TESTS.NLS; END;");
  // Each statement runs, then the query gives the answer.
  const struct Effect {
    const char* sql;
    const char* query;
    const char* answer;
  } effects[] = {
      {"update zovek.t x set x.a = 1 where x.k = 2", "select a from zovek.t where k = 2", "1"},
      {"update zovek.t x set a = x.a + 1, x.s = upper(x.s) where x.k in (select k from zovek.t y where y.a = x.a)",
       "select a || s from zovek.t where k = 2", "2Y"},
      {"update zovek.t \"Z\" set \"Z\".a = (select max(a) from zovek.t z) where \"Z\".k = 1",
       "select a from zovek.t where k = 1", "2"},
      {"update zovek.t set t.a = 5, zovek.t.s = 'w' where t.k = 1", "select a || s from zovek.t where k = 1", "5w"},
      {"BEGIN UPDATE zovek.t x SET x.a = 7 WHERE x.k = 1; DELETE zovek.t x WHERE x.k = 9; END;",
       "select a from zovek.t where k = 1", "7"},
      {"delete from zovek.t x where x.k = 2 and x.s = 'Y'", "select count(*) from zovek.t", "1"},
      {"create index zovek.t_k on zovek.t (k, a)", "select count(*) from zovek.t where k = 1", "1"},
      {"drop index zovek.t_k", "select count(*) from zovek.t", "1"},
      {"create unique index ZOVEK.T_S on \"ZOVEK\".t (s)", "select count(*) from zovek.t", "1"},
      {"alter table zovek.t add (n2 number)", "select count(n2) from zovek.t", "0"},
      {"alter table zovek.t add (d date, txt varchar2(10) default 'q', m number(5, 2))",
       "select txt || count(d) || count(m) from zovek.t group by txt", "q00"},
      {"update zovek.t set d = date '2026-08-15'", "select to_char(d + 1, 'DD/MM/YYYY') from zovek.t", "16/08/2026"},
      {"update zovek.t x set x.d = '20/08/2026' where x.d = '15/08/2026'",
       "select to_char(d, 'YYYY-MM-DD') from zovek.t", "2026-08-20"},
      {"delete zovek.t y where y.d = '20/08/2026'", "select count(*) from zovek.t", "0"},
  };
  for (const Effect& e : effects) {
    SCOPED_TRACE(e.sql);
    EXPECT_EQ(ErrorOf([&] { Exec(QString::fromUtf8(e.sql)); }), "<no error>");
    EXPECT_EQ(Scalar(QString::fromUtf8(e.query)).toString(), QString::fromUtf8(e.answer));
  }
  const Answer refused[] = {
      {"update zovek.t as x set a = 1", "ORA-00971: missing SET keyword"},
      {"delete from zovek.t as x where x.k = 1", "ORA-00933: SQL command not properly ended"},
      {"update zovek.t x set y.a = 1", "ORA-00904: \"Y\".\"A\": invalid identifier"},
      {"update zovek.t x set t.a = 1", "ORA-00904: \"T\".\"A\": invalid identifier"},
      {"create index zovek.ix on zovek_fis.f (k)",
       "Unsupported construct: index ZOVEK.IX on ZOVEK_FIS.F, a table of another schema (an index here stays in its "
       "table's schema)"},
      {"create view zovek.v as select k from zovek_fis.f",
       "Unsupported construct: view ZOVEK.V over a table of the schema ZOVEK_FIS (a view here reads the tables of its "
       "own schema only)"},
      {"create view Zovek.\"V2\" as select k from zovek.t where exists (select 1 from zovek_fis.f)",
       "Unsupported construct: view ZOVEK.\"V2\" over a table of the schema ZOVEK_FIS"},
      {"alter table zovek.t add (e number, constraint t_e unique (e))",
       "Unsupported construct: ALTER TABLE ... ADD CONSTRAINT (a constraint added to a table)"},
      {"alter table zovek.t add primary key (k)",
       "Unsupported construct: ALTER TABLE ... ADD PRIMARY (a constraint added to a table)"},
      {"alter table zovek.t modify (a number(3))", "Unsupported construct: ALTER TABLE ... MODIFY"},
      {"alter table zovek.t add (e number) drop (k)", "ORA-01735: invalid ALTER TABLE option"},
      {"alter table zovek.t add (e number, K number)", "ORA-01430: column being added already exists in table"},
      {"alter table zovek.t add (e number, \"E\" date)", "ORA-00957: duplicate column name"},
  };
  ExpectAnswers(refused);
  // Nothing of a refused ALTER TABLE was kept, and the view over its own schema reads.
  Exec("alter table zovek.t add (e number)");
  Exec("create view zovek.v as select k, d from zovek.t");
  EXPECT_EQ(Scalar("select count(*) from zovek.v").toInt(), 0);
}
