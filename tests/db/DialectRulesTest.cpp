// Each rule of the statement translator on its own: an Oracle text and the
// SQLite text it becomes. A row names itself when it fails.

#include "platform/db/src/OracleTranslator.h"

#include <gtest/gtest.h>

namespace {

struct Row {
  const char* name;
  const char* oracle;
  const char* sqlite;
};

QString Translated(const char* oracle) {
  db::oracle::Names names;
  names.isFunction = [](const QString& n) { return n == QLatin1String("tests.twice"); };
  names.isProcedure = [](const QString&) { return false; };
  return db::oracle::Translate(QString::fromUtf8(oracle), names, {"d"}).sql;
}

void Check(const std::vector<Row>& rows) {
  for (const Row& r : rows) EXPECT_EQ(Translated(r.oracle).toStdString(), r.sqlite) << "row: " << r.name;
}

}  // namespace

TEST(DialectRules, NullOrdering) {
  Check({
      {"ascending last", "select a from t order by a", "select a from t order by a NULLS LAST"},
      {"descending first", "select a from t order by a desc", "select a from t order by a desc NULLS FIRST"},
      {"each item", "select a from t order by a, b desc", "select a from t order by a NULLS LAST, b desc NULLS FIRST"},
      {"as written", "select a from t order by a nulls first", "select a from t order by a nulls first"},
      {"before a comment", "select a from t order by 1 -- x", "select a from t order by 1 NULLS LAST -- x"},
      {"inside a window", "select row_number() over (order by a) from t",
       "select row_number() over (order by a NULLS LAST) from t"},
      {"before a window frame", "select sum(a) over (order by a rows unbounded preceding) from t",
       "select sum(a) over (order by a NULLS LAST rows unbounded preceding) from t"},
  });
}

TEST(DialectRules, Concatenation) {
  Check({
      {"two texts", "select a || b from t", "select ora_concat(a, b) from t"},
      {"a chain", "select a || ' - ' || b from t", "select ora_concat(a, ' - ', b) from t"},
      {"empty text", "select a || '' from t", "select ora_concat(a, NULL) from t"},
      {"a date parameter", "select :d || 'x' from dual", "select ora_concat(ora_datetext(:p_d), 'x') from dual"},
      {"sysdate", "select sysdate || 'x' from dual", "select ora_concat(ora_datetext(ora_sysdate()), 'x') from dual"},
      {"a group", "select (a + 1) || 'x' from t", "select ora_concat((a + 1), 'x') from t"},
      {"a sum joined", "select a + 1 || 'x' from t", "select ora_concat(a + 1, 'x') from t"},
      {"a product joined", "select a * 2 || 'x' from t", "select ora_concat(a * 2, 'x') from t"},
      {"joined, then added", "select 'x' || :d + 1 from dual",
       "select ora_tonumber(ora_concat('x', ora_datetext(:p_d)), NULL) + 1 from dual"},
      {"a window", "select max(:d) over () || 'x' from dual",
       "select ora_concat(ora_datetext(max(:p_d) over ()), 'x') from dual"},
  });
}

TEST(DialectRules, Divisor) {
  Check({
      {"checked", "select a / b from t", "select a * 1.0 / ora_divisor(b) from t"},
      {"a literal", "select a / 4 from t", "select a * 1.0 / 4 from t"},
      {"a zero literal", "select a / 0 from t", "select a * 1.0 / ora_divisor(0) from t"},
      {"nullif zero", "select a / nullif(b, 0) from t", "select a * 1.0 / nullif(b, 0) from t"},
      {"a window", "select a / sum(b) over () from t", "select a * 1.0 / ora_divisor(sum(b) over ()) from t"},
      {"a group", "select a / (b - c) from t", "select a * 1.0 / ora_divisor((b - c)) from t"},
  });
}

TEST(DialectRules, DateArithmetic) {
  Check({
      {"numbers alone", "select a + 1 from t", "select a + 1 from t"},
      {"a date parameter", "select :d + 1 from dual", "select ora_add(:p_d, 1) from dual"},
      {"sysdate minus", "select sysdate - 1 from dual", "select ora_sub(ora_sysdate(), 1) from dual"},
      {"a date literal", "select date '2026-08-15' + 1 from dual", "select ora_add(ora_date('2026-08-15'), 1) from dual"},
      {"to_date", "select to_date(x, 'DD') - 1 from t", "select ora_sub(to_date(x, 'DD'), 1) from t"},
      {"a term of factors", "select :d - 1/24 from dual", "select ora_sub(:p_d, 1* 1.0 /24) from dual"},
      {"a chain", "select 1 + :d + 0.5 from dual", "select ora_add(ora_add(1, :p_d), 0.5) from dual"},
      {"through NVL", "select nvl(:d, sysdate) + 1 from dual", "select ora_add(nvl(:p_d, ora_sysdate()), 1) from dual"},
      {"through a subquery", "select (select max(:d) from t) - 1 from dual",
       "select ora_sub((select max(:p_d) from t), 1) from dual"},
      {"a view's column", "select v.x - 1 from (select :d x from dual) v",
       "select ora_sub(v.x, 1) from (select :p_d x from dual) v"},
      {"CURRENT_DATE", "select current_date + 1 from dual", "select ora_add(ora_sysdate(), 1) from dual"},
      {"text read as a number", "select 'a' + 1 from dual", "select ora_tonumber('a', NULL) + 1 from dual"},
      {"a window", "select max(:d) over () + 1 from dual", "select ora_add(max(:p_d) over (), 1) from dual"},
      {"two windows", "select max(:d) over () - min(:d) over () from dual",
       "select ora_sub(max(:p_d) over (), min(:p_d) over ()) from dual"},
      {"a window's ORDER BY", "select 1 + row_number() over (order by a) from t",
       "select 1 + row_number() over (order by a NULLS LAST) from t"},
  });
}

TEST(DialectRules, TextComparison) {
  Check({
      {"a date and text", "select 1 from t where :d = '15/08/2026'", "select 1 from t where :p_d = ora_textdate('15/08/2026')"},
      {"text and a date", "select 1 from t where '15/08/2026' < sysdate",
       "select 1 from t where ora_textdate('15/08/2026') < ora_sysdate()"},
      {"two texts", "select 1 from t where 'a ' = 'a'", "select 1 from t where 'a ' = 'a' COLLATE RTRIM"},
      {"a column and text", "select 1 from t where a = 'x'", "select 1 from t where a = 'x'"},
      {"a sum is one operand", "select 1 from t where :d + 1 > 'x'",
       "select 1 from t where ora_add(:p_d, 1) > ora_textdate('x')"},
      {"a date through CASE", "select 1 from t where case when a = 1 then :d end < 'x'",
       "select 1 from t where case when a = 1 then :p_d end < ora_textdate('x')"},
      {"a number and text", "select 1 from t where 10 < '9'", "select 1 from t where 10 < ora_tonumber('9', NULL)"},
      {"a sum on the right", "select 1 from t where '2' = 1 + 1", "select 1 from t where ora_tonumber('2', NULL) = 1 + 1"},
      {"a window", "select case when max(:d) over () = 'x' then 1 end from dual",
       "select case when max(:p_d) over () = ora_textdate('x') then 1 end from dual"},
      {"text and a number", "select 1 from t where '9' > 10", "select 1 from t where ora_tonumber('9', NULL) > 10"},
  });
}

TEST(DialectRules, InAndBetween) {
  Check({
      {"a date in texts", "select 1 from t where :d in ('15/08/2026', '16/08/2026')",
       "select 1 from t where :p_d in (ora_textdate('15/08/2026'), ora_textdate('16/08/2026'))"},
      {"a number in texts", "select 1 from t where 1 not in ('1', 2)",
       "select 1 from t where 1 not in (ora_tonumber('1', NULL), 2)"},
      {"text in numbers", "select 1 from t where '5' in (5)", "select 1 from t where ora_tonumber('5', NULL) in (5)"},
      {"as written otherwise", "select 1 from t where a in (1, 2) and b in ('x')",
       "select 1 from t where a in (1, 2) and b in ('x')"},
      {"a subquery of its type", "select 1 from t where 1 in (select 2 from dual)",
       "select 1 from t where 1 in (select 2 from dual)"},
      {"a number in a subquery's text", "select 1 from t where 1 in (select '1' from dual)",
       "select 1 from t where 1 in (WITH ora_in(v) AS (select '1' from dual) SELECT ora_tonumber(v, NULL) FROM ora_in)"},
      {"text in a subquery's dates", "select 1 from t where '15/08/2026' not in (select :d from dual)",
       "select 1 from t where ora_textdate('15/08/2026') not in (select :p_d from dual)"},
      {"a date between texts", "select 1 from t where :d between '01/08/2026' and '31/08/2026'",
       "select 1 from t where :p_d between ora_textdate('01/08/2026') and ora_textdate('31/08/2026')"},
      {"a number not between texts", "select 1 from t where 5 not between '1' and 10",
       "select 1 from t where 5 not between ora_tonumber('1', NULL) and 10"},
      {"a sum in texts", "select 1 from t where :d + 1 in ('x')", "select 1 from t where ora_add(:p_d, 1) in (ora_textdate('x'))"},
      {"sums between", "select 1 from t where 1 + 1 between '1' and 1 + 2",
       "select 1 from t where 1 + 1 between ora_tonumber('1', NULL) and 1 + 2"},
      {"between dates as written", "select 1 from t where :d between sysdate - 1 and sysdate",
       "select 1 from t where :p_d between ora_sub(ora_sysdate(), 1) and ora_sysdate()"},
  });
}

TEST(DialectRules, StatementForms) {
  Check({
      {"an UPDATE's alias", "update zovek.t x set x.a = 1, b = x.b where x.k = 2",
       "update zovek.t AS x set a = 1, b = x.b where x.k = 2"},
      {"a SET column of the table's name", "update zovek.t set zovek.t.a = 1", "update zovek.t set a = 1"},
      {"a DELETE's alias", "delete zovek.t x where x.k = 2", "delete FROM zovek.t AS x where x.k = 2"},
      {"an index of a schema's table", "create index zovek.ix on zovek.t (k)", "create index zovek.ix on t (k)"},
      {"one column added", "alter table zovek.t add (d date)", "alter table zovek.t ADD COLUMN d date"},
  });
}
