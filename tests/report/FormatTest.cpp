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
