// Number and date formats of the layouts under the Brazilian locale, as tables of cases.

#include "report/Report.h"
#include "ui/Application.h"

#include <gtest/gtest.h>

using report::FormatDateTime;
using report::FormatFloat;
using report::FormatValue;

namespace {
struct FloatCase {
  const char* format;
  double value;
  const char* expected;
};

void PrintTo(const FloatCase& c, std::ostream* os) { *os << '"' << c.format << "\" " << c.value; }
}  // namespace

class FormatFloatPtBr : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FormatFloatPtBr, UsesLocaleSeparators) {
  const auto& c = GetParam();
  EXPECT_EQ(FormatFloat(c.format, c.value).toStdString(), c.expected) << c.format << " " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, FormatFloatPtBr,
    ::testing::Values(FloatCase{"#,0;-#,0", 0, "0"}, FloatCase{"#,0;-#,0", 999, "999"},
                      FloatCase{"#,0;-#,0", 1000, "1.000"}, FloatCase{"#,0;-#,0", -1234567, "-1.234.567"},
                      FloatCase{"#,0;-#,0", 2.5, "3"}, FloatCase{"#,0.00;-#,0.00", 1234.5, "1.234,50"},
                      FloatCase{"#,0.00;-#,0.00", -0.5, "-0,50"}, FloatCase{"#,0.00;-#,0.00", 0, "0,00"},
                      // Rounds to zero: no lonely minus sign.
                      FloatCase{"#,0.00;-#,0.00", -0.001, "0,00"},
                      FloatCase{"#,0.00;-#,0.00", 1e9, "1.000.000.000,00"},
                      FloatCase{"#,0.00;(#,0.00)", -12, "(12,00)"},
                      FloatCase{"#,0.00;-#,0.00;zero", 0, "zero"}, FloatCase{"0.###", 1.5, "1,5"},
                      FloatCase{"R$ #,0.00", 10, "R$ 10,00"}, FloatCase{"#,0.00", -3, "-3,00"}));

TEST(FormatDateTime, DelphiTokensUnderPtBr) {
  const QDateTime t(QDate(2026, 1, 5), QTime(7, 4, 9));
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy", t), "05/01/2026");
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", t), "05/01/2026 07:04");
  // "mm" right after the hour means minutes.
  EXPECT_EQ(FormatDateTime("hh:mm", t), "07:04");
  EXPECT_EQ(FormatDateTime("d/m/yy", t), "5/1/26");
  EXPECT_EQ(FormatDateTime("hh:nn:ss", t), "07:04:09");
  EXPECT_EQ(FormatDateTime("'dia' dd", t), "dia 05");
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy", QDateTime()), "");
}

// A date without a display format takes the engine's short format, whatever
// the application object holds; a time of day follows it.
TEST(FormatValue, DatesWithoutAFormatTakeTheEnginesShortFormat) {
  const QVariant dia(QDateTime(QDate(2026, 3, 1), QTime(0, 0))), hora(QDateTime(QDate(2026, 3, 1), QTime(8, 5, 2)));
  EXPECT_EQ(report::ShortDateFormat(), "dd/MM/yyyy");
  EXPECT_EQ(FormatValue("", dia), "01/03/2026");
  report::SetShortDateFormat("yyyy-MM-dd");
  ui::Application::Instance().SetShortDateFormat("mm.dd.yyyy");
  EXPECT_EQ(FormatValue("", dia), "2026-03-01");
  EXPECT_EQ(FormatValue("", hora), "2026-03-01 08:05:02");
  report::SetShortDateFormat("dd/MM/yyyy");
  ui::Application::Instance().SetShortDateFormat("dd/mm/yyyy");
}

TEST(FormatValue, PlainTextsAndNulls) {
  EXPECT_EQ(FormatValue("", QVariant()), "");
  EXPECT_EQ(FormatValue("#,0.00;-#,0.00", QVariant()), "");
  EXPECT_EQ(FormatValue("", QVariant(qint64(12345))), "12345");
  EXPECT_EQ(FormatValue("#,0;-#,0", QVariant(qint64(12345))), "12.345");
  EXPECT_EQ(FormatValue("", QVariant(2.5)), "2,5");
  EXPECT_EQ(FormatValue("", QVariant(QString("007"))), "007");
  EXPECT_EQ(FormatValue("dd/mm/yyyy", QVariant(QDateTime(QDate(2026, 12, 31), QTime(23, 59)))), "31/12/2026");
}

// A float prints as its decimal form of 15 significant digits reads, a tie in
// it rounded away from zero: 2.675 is held just below in binary and still
// prints 2,68. What is no tie in that form rounds as before.
INSTANTIATE_TEST_SUITE_P(
    HalfCents, FormatFloatPtBr,
    ::testing::Values(FloatCase{"#,0.00;-#,0.00", 2.675, "2,68"}, FloatCase{"#,0.00;-#,0.00", 0.495, "0,50"},
                      FloatCase{"#,0.00;-#,0.00", 1.115, "1,12"}, FloatCase{"#,0.00;-#,0.00", 0.045, "0,05"},
                      FloatCase{"#,0.00;-#,0.00", 1.005, "1,01"}, FloatCase{"#,0.00;-#,0.00", 0.005, "0,01"},
                      FloatCase{"#,0.00;-#,0.00", -2.675, "-2,68"}, FloatCase{"#,0.00;-#,0.00", 711.895, "711,90"},
                      FloatCase{"#,0.00;-#,0.00", 1234567.885, "1.234.567,89"},
                      // Worked out as the commission is: 1,5 % of 33,00 and of 67,00 for one head.
                      FloatCase{"#,0.00;-#,0.00", 33.0 * 1.5 / 100, "0,50"},
                      FloatCase{"#,0.00;-#,0.00", 67.0 * 1.5 / 100, "1,01"},
                      FloatCase{"#,0.00;-#,0.00", 0.005 + 0.005 + 0.005, "0,02"},
                      // Exact in binary: as before.
                      FloatCase{"#,0.00;-#,0.00", 0.125, "0,13"}, FloatCase{"#,0.00;-#,0.00", -0.125, "-0,13"},
                      FloatCase{"#,0;-#,0", 2.5, "3"}, FloatCase{"#,0;-#,0", -2.5, "-3"},
                      // Near a tie but none in 15 digits.
                      FloatCase{"#,0.00;-#,0.00", 2.67499999, "2,67"}, FloatCase{"#,0.00;-#,0.00", 2.6749999999999, "2,67"},
                      FloatCase{"#,0.00;-#,0.00", 0.0049, "0,00"}, FloatCase{"#,0.00;-#,0.00", -0.0049, "0,00"},
                      // A tie that rounds up to the next power of ten, and the zero section.
                      FloatCase{"#,0.00;-#,0.00", 999.995, "1.000,00"},
                      FloatCase{"#,0.00;-#,0.00;zero", 0.004999999999999999, "0,01"},
                      FloatCase{"#,0.00;-#,0.00;zero", -0.0049, "zero"}, FloatCase{"0.#", 0.25, "0,3"},
                      FloatCase{"#,0.00;-#,0.00", 123456789012.345, "123.456.789.012,35"}));

// Large figures: a float is read as a tie only within its own error, and
// past 10^15 a line prints what its total prints (the shortest form).
INSTANTIATE_TEST_SUITE_P(
    LargeFigures, FormatFloatPtBr,
    ::testing::Values(FloatCase{"#,0.00;-#,0.00", 187689803077.86484, "187.689.803.077,86"},
                      FloatCase{"#,0.00;-#,0.00", -187689803077.86484, "-187.689.803.077,86"},
                      FloatCase{"#,0.00;-#,0.00", 132075937515.9546, "132.075.937.515,95"},
                      FloatCase{"#,0.00;-#,0.00", 2166554554.5249996, "2.166.554.554,53"},
                      FloatCase{"#,0.00;-#,0.00", 1234567890123456.7, "1.234.567.890.123.456,80"}));

// The sums add the values as they are and round only when they print: three
// rows of 0,005 of one owner make 0,015 in every total, shown 0,02.
TEST(FormatFloat, SumsRoundOnlyTheirTotal) {
  auto t = std::make_shared<report::TableSource>(QStringList{"PECUARISTA", "VALOR"});
  for (int i = 0; i < 3; ++i) t->AddRow({"1 - JOAO", 0.005});
  t->AddRow({"2 - RUI", 2.675});
  report::Report r;
  auto& g = r.AddGroup("g", "PECUARISTA");
  r.AddBand(report::BandType::Detail, 3.4).AddField("v", "VALOR", {150, 0, 20, 3}).SetDisplayFormat("#,0.00;-#,0.00");
  g.Footer(4).AddSum("s", "VALOR", {150, 0, 20, 3}).SetDisplayFormat("#,0.00;-#,0.00").SetResetGroup("g");
  r.AddBand(report::BandType::Summary, 4).AddSum("t", "VALOR", {150, 0, 20, 3}).SetDisplayFormat("#,0.00;-#,0.00");
  r.SetDataSource(t);
  const auto doc = r.Generate();
  EXPECT_EQ(doc->PageTexts(0), (QStringList{"0,01", "0,01", "0,01", "0,02", "2,68", "2,68", "2,69"}));
}

// The ODBC road hands a NUMBER over as its text, which the query reads into a
// float: that float prints as the text reads.
TEST(FormatValue, ANumberHandedOverAsTextPrintsAsItReads) {
  const std::pair<const char*, const char*> cases[] = {
      {"0.495", "0,50"}, {"2.675", "2,68"}, {"711.895", "711,90"}, {"67.035", "67,04"}, {"-1.005", "-1,01"}, {"0.494", "0,49"}};
  for (const auto& [text, shown] : cases) {
    bool ok = false;
    const double v = QByteArray(text).toDouble(&ok);  // as the row store reads it
    ASSERT_TRUE(ok);
    EXPECT_EQ(FormatValue("#,0.00;-#,0.00", QVariant(v)), QString::fromLatin1(shown)) << text;
  }
}
