// Exact decimal sums: the accumulator on its own, and the embedded server's
// SUM and AVG, which add through it.

#include "tests/db/DbFixture.h"

#include "db/DecimalSum.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <string>
#include <vector>

namespace {

// One term of a sum: a float, a whole number or a numeral, added or taken away.
struct Term {
  enum Kind { Float, Integer, Numeral } kind;
  double f = 0;
  std::int64_t i = 0;
  const char* numeral = "";
  int times = 1;
  bool subtract = false;
};
Term F(double v, int times = 1) { return {Term::Float, v, 0, "", times}; }
Term I(std::int64_t v) { return {Term::Integer, 0, v}; }
Term N(const char* v) { return {Term::Numeral, 0, 0, v}; }
Term Minus(Term t) {
  t.subtract = true;
  return t;
}

db::DecimalSum Sum(const std::vector<Term>& terms) {
  db::DecimalSum s;
  for (const Term& t : terms)
    for (int k = 0; k < t.times; ++k) switch (t.kind) {
        case Term::Float: t.subtract ? s.SubtractFloat(t.f) : s.AddFloat(t.f); break;
        case Term::Integer: t.subtract ? s.SubtractInteger(t.i) : s.AddInteger(t.i); break;
        case Term::Numeral: EXPECT_TRUE(s.AddNumeral(t.numeral)) << t.numeral; break;
      }
  return s;
}

}  // namespace

TEST(DecimalSum, AddsTheDecimalFormsExactly) {
  struct Case {
    const char* what;
    std::vector<Term> terms;
    const char* text;     // the exact sum
    const char* rounded;  // its magnitude at two places
    bool negative = false;
  } cases[] = {
      {"200 rows of 386.086325", {F(386.086325, 200)}, "77217.265", "77217.27"},
      {"2,000 rows of 0.0000025", {F(0.0000025, 2000)}, "0.005", "0.01"},
      {"0.1 and 0.2", {F(0.1), F(0.2)}, "0.3", "0.30"},
      {"a negative tie rounds away from zero", {F(-1.005)}, "-1.005", "1.01", true},
      {"a float of 17 digits at its 15-digit form", {F(2.6749999999999994)}, "2.675", "2.68"},
      {"below half a cent", {F(0.004999)}, "0.004999", "0.00"},
      {"whole numbers", {I(1), I(-3), I(1000)}, "998", "998.00"},
      {"beyond 64 bits", {I(std::numeric_limits<std::int64_t>::max()), I(1)}, "9223372036854775808",
       "9223372036854775808.00"},
      {"numerals at their text",
       {N("123456789012345678901234567890.123456789"), N(" -0.123456789 "), N("1.5E-7"), N("+2e3")},
       "123456789012345678901234569890.00000015", "123456789012345678901234569890.00"},
      {"a tiny float beside a whole one", {F(1e-300), I(1)}, nullptr, "1.00"},
      {"taken away again", {F(0.1, 3), Minus(F(0.1)), Minus(I(1))}, "-0.8", "0.80", true},
      {"to zero", {F(0.7), N("-0.7")}, "0", "0.00"},
      {"rounding carries", {F(999.995)}, "999.995", "1000.00"},
      {"nothing", {}, "0", "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const db::DecimalSum s = Sum(c.terms);
    if (c.text) {
      EXPECT_EQ(s.Text(), c.text);
      double nearest = 0;
      const std::string t = c.text;
      std::from_chars(t.data(), t.data() + t.size(), nearest);
      EXPECT_EQ(s.ToDouble(), nearest);
    }
    EXPECT_EQ(s.Rounded(2), c.rounded);
    EXPECT_EQ(s.IsNegative(), c.negative);
  }
  // The tiny float is kept whole: 1 and 299 zeros and a 1.
  const std::string tiny = Sum({F(1e-300), I(1)}).Text();
  EXPECT_EQ(tiny, "1." + std::string(299, '0') + "1");
}

TEST(DecimalSum, RefusesWhatIsNoNumeral) {
  for (const char* text : {"", " ", "abc", "12,5", "1e", "1e+", "--1", "1.2.3", "0x10", "1 2", "."}) {
    db::DecimalSum s;
    EXPECT_FALSE(s.AddNumeral(text)) << text;
    EXPECT_EQ(s.Text(), "0") << text;
  }
}

TEST(DecimalSum, QuotientsWholeNumbersAndFloatsThatAreNotFinite) {
  EXPECT_EQ(Sum({F(386.086325, 200)}).Quotient(200), 386.086325);
  EXPECT_EQ(Sum({F(0.1), F(0.2)}).Quotient(3), 0.1);
  EXPECT_EQ(Sum({I(1)}).Quotient(3), 1.0 / 3);
  std::int64_t whole = 0;
  EXPECT_TRUE(Sum({I(-5), I(2)}).ToInt64(&whole));
  EXPECT_EQ(whole, -3);
  EXPECT_TRUE(Sum({F(0.5), F(0.5)}).ToInt64(&whole));
  EXPECT_EQ(whole, 1);
  EXPECT_FALSE(Sum({F(0.5)}).ToInt64(&whole));
  EXPECT_FALSE(Sum({I(std::numeric_limits<std::int64_t>::max()), I(1)}).ToInt64(&whole));
  EXPECT_TRUE(Sum({I(std::numeric_limits<std::int64_t>::min())}).ToInt64(&whole));
  EXPECT_EQ(whole, std::numeric_limits<std::int64_t>::min());
  const db::DecimalSum inf = Sum({F(1), F(std::numeric_limits<double>::infinity())});
  EXPECT_FALSE(inf.IsFinite());
  EXPECT_EQ(inf.ToDouble(), std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(Sum({F(std::numeric_limits<double>::infinity()), Minus(F(INFINITY))}).ToDouble()));
}

// The embedded server's SUM and AVG add the decimal forms, as aggregates and
// as window functions; whole numbers still sum to a whole number.
class EmbeddedSums : public dbtest::MemoryDb {};

TEST_F(EmbeddedSums, SumAndAvgAddTheDecimalForms) {
  Script(
      "create table zovek.somas(grupo integer, v number, n integer);"
      "with recursive k(i) as (select 1 union all select i + 1 from k where i < 2000)"
      "  insert into zovek.somas select 1, 386.086325, 2 from k where i <= 200"
      "  union all select 2, 0.0000025, 3 from k"
      "  union all select 3, null, null from k where i <= 3;");
  struct Case {
    const char* expression;
    double value;
  } cases[] = {
      {"select sum(v) from zovek.somas where grupo = 1", 77217.265},
      {"select sum(v) from zovek.somas where grupo = 2", 0.005},
      {"select avg(v) from zovek.somas where grupo = 1", 386.086325},
      {"select avg(v) from zovek.somas where grupo = 2", 0.0000025},
      {"select max(t) from (select sum(v) over () t from zovek.somas where grupo = 1)", 77217.265},
      {"select max(t) from (select sum(v) over (order by grupo rows between 99 preceding and current row) t "
       "from zovek.somas where grupo = 1)",
       38608.6325},
      {"select sum(n) from zovek.somas", 6400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    const QVariant v = Scalar(c.expression);
    EXPECT_EQ(v.toDouble(), c.value) << std::setprecision(17) << v.toDouble();
  }
  EXPECT_EQ(Scalar("select typeof(sum(n)) from zovek.somas").toString(), "integer");
  EXPECT_EQ(Scalar("select typeof(sum(v)) from zovek.somas").toString(), "real");
  EXPECT_TRUE(Scalar("select sum(v) from zovek.somas where grupo = 3").isNull());
  EXPECT_TRUE(Scalar("select avg(v) from zovek.somas where grupo = 4").isNull());
  EXPECT_NE(ErrorOf([&] { Scalar("select sum(x) from (select 9223372036854775807 x from dual union all select 1 from dual)"); })
                .indexOf("integer overflow"),
            -1);
}
