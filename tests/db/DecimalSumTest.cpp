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
      {"a float of 17 digits, read at 15 where it rounds", {F(2.6749999999999994)}, "2.6749999999999994", "2.68"},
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

// A float of more than 15 digits was worked out in binary: its total is good
// to 15 digits, at the place of that float or of the total, whichever is
// higher. Floats of 15 digits or fewer, whole numbers and numerals stay exact.
TEST(DecimalSum, FloatsOfMoreThanFifteenDigitsHoldFifteenInTheirTotal) {
  struct Case {
    const char* what;
    std::vector<Term> terms;
    const char* text;  // the exact sum of the shortest forms
    const char* rounded;
    bool negative = false;
  } cases[] = {
      // Shares of one order's value split over its species lines: 1579.005,
      // 2289.285, 3785.665, 2714.515 and 231.475 in exact arithmetic.
      {"two shares just above the tie", {F(1393.239705882353), F(185.76529411764707)}, "1579.00500000000007",
       "1579.01"},
      {"two shares just below the tie", {F(1350.0911538461537), F(939.193846153846)}, "2289.2849999999997", "2289.29"},
      {"two shares on the tie", {F(2827.2687974683545), F(958.3962025316455)}, "3785.665", "3785.67"},
      {"two shares of sixteen digits", {F(1402.4994166666665), F(1312.015583333333)}, "2714.5149999999995",
       "2714.52"},
      {"a product beside amounts of six decimals", {F(51.784208), F(123.082448), F(56.608343999999995)},
       "231.474999999999995", "231.48"},
      {"negative shares", {F(-1350.0911538461537), F(-939.193846153846)}, "-2289.2849999999997", "2289.29", true},
      // 1234567890123.4567 reads back as the float of 1234567890123.4568.
      {"amounts of 17 digits whose 15 reach the cents", {F(1234567890123.4567, 5)}, "6172839450617.284",
       "6172839450617.28"},
      {"a total past 15 digits keeps its cents", {F(1234567890123456.7)}, "1234567890123456.8",
       "1234567890123456.80"},
      {"cancelling: 15 digits at the larger float", {F(1000000.0049999999), Minus(I(1000000))}, "0.0049999999",
       "0.01"},
      {"below the tie by more than 15 digits tell", {F(1579.0049999), F(0.0000000001)}, "1579.0049999001", "1579.00"},
      // Numerals and floats of 15 digits stand for what they say.
      {"a numeral just below a tie", {N("2.504999999999999999")}, "2.504999999999999999", "2.50"},
      {"and a float of one digit beside it", {N("2.504999999999999999"), F(0.5)}, "3.004999999999999999", "3.00"},
      {"fifteen-digit floats just below a tie", {F(185.765294117647), F(1393.23970588235)}, "1579.004999999997",
       "1579.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const db::DecimalSum s = Sum(c.terms);
    EXPECT_EQ(s.Text(), c.text);
    EXPECT_EQ(s.Rounded(2), c.rounded);
    EXPECT_EQ(s.IsNegative(), c.negative);
    // Summed in two parts and joined, the same.
    db::DecimalSum first = Sum({c.terms.front()}), rest = Sum({c.terms.begin() + 1, c.terms.end()});
    rest.Add(first);
    EXPECT_EQ(rest.Rounded(2), c.rounded);
  }
}

// A tie reads as one only within the error of the worked-out terms (a few
// units of a float's last bit, a unit of a long numeral's 16th digit);
// anything else keeps its exact digits, whatever its size.
TEST(DecimalSum, ATieIsReadOnlyWithinTheTermsError) {
  struct Case {
    const char* what;
    std::vector<Term> terms;
    const char* rounded;
    bool negative = false;
  } cases[] = {
      {"a share of 10^11 five bits below a tie", {F(187689803077.86484)}, "187689803077.86"},
      {"a stored float of 16 digits", {F(132075937515.9546)}, "132075937515.95"},
      {"a binary product beside 10^12", {F(2166554554.5249996), F(1e12)}, "1002166554554.53"},
      {"and on the other side", {Minus(F(2166554554.5249996)), Minus(F(1e12))}, "1002166554554.53", true},
      {"shares that cancel to a tie", {F(1000003.5784567891), Minus(F(1000000.1234567891))}, "3.46"},
      {"past 10^15: the shortest form", {F(1234567890123456.7), F(0.0000001)}, "1234567890123456.80"},
      // Numerals of more than 19 digits: the server's quotients.
      {"quotients just below a tie",
       {N("1300.3570588235294117647058823"), N("278.6479411764705882352941176")}, "1579.01"},
      {"a one-line order", {N("1460.094999999999999999999999")}, "1460.10"},
      {"negative quotients", {N("-1300.3570588235294117647058823"), N("-278.6479411764705882352941176")}, "1579.01",
       true},
      {"a quotient's sum far from the tie", {N("1579.00499999999999990000001")}, "1579.01"},
      {"a long numeral clearly below", {N("1579.00490000000000000000001")}, "1579.00"},
      // Stored amounts of up to 19 digits and their products stay exact.
      {"19 digits below a tie", {N("2.504999999999999999")}, "2.50"},
      {"a product of stored amounts", {N("0.187874999999999999925")}, "0.19"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const db::DecimalSum s = Sum(c.terms);
    EXPECT_EQ(s.Rounded(2), c.rounded) << s.Text();
    EXPECT_EQ(s.IsNegative(), c.negative);
    // The float the embedded server's SUM hands on for floats reads the same.
    if (c.terms.front().kind == Term::Float) {
      db::DecimalSum again;
      again.AddFloat(s.ReadDouble());
      EXPECT_EQ(again.Rounded(2), c.rounded) << std::setprecision(17) << s.ReadDouble();
    }
  }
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
      "  union all select 3, null, null from k where i <= 3"
      "  union all select 6, 1000003.5784567891, null from dual"
      "  union all select 6, -1000000.1234567891, null from dual"
      "  union all select 7, 0.1 * 3, null from dual union all select 7, 0.105, null from dual;");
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
      // Shares that cancel: the tie their floats stand for, not the float
      // nearest their exact sum (3.4550000000745058).
      {"select sum(v) from zovek.somas where grupo = 6", 3.455},
      // 0.30000000000000004 + 0.105: 0.405 as read.
      {"select sum(v) from zovek.somas where grupo = 7", 0.405},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    const QVariant v = Scalar(c.expression);
    EXPECT_EQ(v.toDouble(), c.value) << std::setprecision(17) << v.toDouble();
  }
  EXPECT_EQ(Scalar("select tests.stored_as(sum(n)) from zovek.somas").toString(), "integer");
  EXPECT_EQ(Scalar("select tests.stored_as(sum(v)) from zovek.somas").toString(), "real");
  EXPECT_TRUE(Scalar("select sum(v) from zovek.somas where grupo = 3").isNull());
  EXPECT_TRUE(Scalar("select avg(v) from zovek.somas where grupo = 4").isNull());
  EXPECT_NE(ErrorOf([&] { Scalar("select sum(x) from (select 9223372036854775807 x from dual union all select 1 from dual)"); })
                .indexOf("integer overflow"),
            -1);
}
