// The row store on its own: values kept and read back across blocks and
// chunks, the first block's growth, UTF-16 read back as UTF-8 and as the
// same QString, and the date text it reads and writes.

#include "platform/db/src/RowStore.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>

#include <string>
#include <vector>

using db::RowStore;
using Kind = RowStore::Kind;

namespace {

QByteArray TextAt(const RowStore& s, int row, int col) { return s.BytesAt(row, col); }

TEST(RowStore, EveryKindReadsBackAsWritten) {
  RowStore s;
  s.Reset(5);
  RowStore::Row r = s.NewRow();
  r.SetInt(0, -9007199254740993LL);  // beyond a double's exact range
  r.SetFloat(1, 0.1);
  r.SetDateTime(2, 86400000LL * 46249 + 3723004);  // 2026-08-15 01:02:03.004
  r.SetBytes(3, Kind::Text, "", 0);
  r.SetNull(4);
  ASSERT_EQ(s.Rows(), 1);
  EXPECT_EQ(s.At(0, 0).kind, Kind::Integer);
  EXPECT_EQ(s.At(0, 0).i, -9007199254740993LL);
  EXPECT_EQ(s.At(0, 1).f, 0.1);
  EXPECT_EQ(TextAt(s, 0, 2), "2026-08-15 01:02:03.004");
  EXPECT_EQ(s.ValueAt(0, 2, db::FieldType::DateTime).toDateTime(),
            QDateTime(QDate(2026, 8, 15), QTime(1, 2, 3, 4), Qt::UTC));
  EXPECT_EQ(s.At(0, 3).kind, Kind::Text);
  EXPECT_EQ(s.At(0, 3).length, 0u);
  EXPECT_EQ(s.At(0, 4).kind, Kind::Null);
  EXPECT_FALSE(s.ValueAt(0, 4, db::FieldType::Text).isValid());
}

// Enough rows for several blocks: every row keeps its own values, wherever
// the first block grew to and whichever chunk its text went into.
TEST(RowStore, RowsStayPutAcrossBlocksAndChunks) {
  RowStore s;
  s.Reset(2);
  const int rows = 300000;  // 2 MB blocks of 2 columns hold about 116,000 rows
  for (int i = 0; i < rows; ++i) {
    RowStore::Row r = s.NewRow();
    r.SetInt(0, i);
    const std::string text = "row " + std::to_string(i);
    r.SetBytes(1, Kind::Text, text.data(), int(text.size()));
  }
  ASSERT_EQ(s.Rows(), rows);
  for (int i : {0, 1, 63, 64, 65, 1000, 116507, 116508, 233015, 233016, rows - 1}) {
    EXPECT_EQ(s.At(i, 0).i, i) << i;
    EXPECT_EQ(TextAt(s, i, 1), QByteArray("row ") + QByteArray::number(i)) << i;
  }
}

// Rows made after Reserve stay where they were made while more follow them.
TEST(RowStore, ReservedRowsDoNotMove) {
  RowStore s;
  s.Reset(1);
  s.NewRow().SetInt(0, 7);
  s.Reserve(200);
  std::vector<RowStore::Row> made;
  for (int i = 0; i < 200; ++i) made.push_back(s.NewRow());
  for (int i = 0; i < 200; ++i) made[size_t(i)].SetInt(0, 100 + i);
  EXPECT_EQ(s.At(0, 0).i, 7);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(s.At(i + 1, 0).i, 100 + i) << i;
}

// A value above the chunks' size gets memory of its own; the values around
// it stay in the chunks, and Reset gives everything back for the next result.
TEST(RowStore, LargeValuesAndReuse) {
  RowStore s;
  for (int round = 0; round < 2; ++round) {
    s.Reset(1);
    const std::string big(3 << 20, 'x');
    s.NewRow().SetBytes(0, Kind::Blob, "a", 1);
    s.NewRow().SetBytes(0, Kind::Blob, big.data(), int(big.size()));
    s.NewRow().SetBytes(0, Kind::Blob, "b", 1);
    EXPECT_EQ(TextAt(s, 0, 0), "a");
    EXPECT_EQ(s.At(1, 0).length, big.size());
    EXPECT_EQ(TextAt(s, 1, 0), QByteArray::fromStdString(big));
    EXPECT_EQ(TextAt(s, 2, 0), "b");
  }
}

TEST(RowStore, Utf16IsKeptAsUtf8) {
  struct Case {
    const char* name;
    std::u16string in;
    QByteArray out;
  } cases[] = {
      {"empty", u"", ""},
      {"ASCII shorter than a word", u"abc", "abc"},
      {"ASCII across the eight-unit step", u"0123456789abcdefXYZ", "0123456789abcdefXYZ"},
      {"two-byte letters between ASCII", u"a\u00e7\u00e3o do bo\u00ed", "a\xc3\xa7\xc3\xa3o do bo\xc3\xad"},
      {"three bytes", u"\u20ac1", "\xe2\x82\xac" "1"},
      {"a pair is one four-byte character", u"x\U0001F600y", "x\xf0\x9f\x98\x80y"},
      {"a lone high surrogate", std::u16string(u"a") + char16_t(0xD800) + u"b", "a\xef\xbf\xbd" "b"},
      {"a lone low surrogate at the end", std::u16string(u"abcdefgh") + char16_t(0xDC00), "abcdefgh\xef\xbf\xbd"},
  };
  RowStore s;
  s.Reset(1);
  for (const Case& c : cases) s.NewRow().SetUtf16(0, c.in.data(), c.in.size());
  int row = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(TextAt(s, row, 0), c.out) << c.name;
    ++row;
  }
}

// Text that arrives as UTF-16 reads back as the same characters, one byte
// a unit or two: lengths around the eight-unit steps, the unit that is not
// Latin-1 first, last and in the last, overlapping step, pairs, and lone
// surrogates made U+FFFD as the UTF-8 road makes them.
TEST(RowStore, Utf16ReadsBackAsTheSameString) {
  const char16_t euro = u'\u20ac', lone = char16_t(0xD800), low = char16_t(0xDC00);
  struct Case {
    const char* name;
    std::u16string in;
    RowStore::Form form;
    std::u16string out;  // when not the same as in
  } cases[] = {
      {"empty", u"", RowStore::Form::Latin1, {}},
      {"one unit", u"a", RowStore::Form::Latin1, {}},
      {"seven", u"abcdefg", RowStore::Form::Latin1, {}},
      {"eight", u"abcdefgh", RowStore::Form::Latin1, {}},
      {"nine", u"abcdefghi", RowStore::Form::Latin1, {}},
      {"seventeen", u"0123456789abcdefg", RowStore::Form::Latin1, {}},
      {"Latin-1 letters and the last of them", u"Est\u00e2ncia \u00c7\u00e3o \u00ff\u00e9", RowStore::Form::Latin1, {}},
      {"a control unit and DEL", u"a\u0001\u007f\u0080b", RowStore::Form::Latin1, {}},
      {"the first unit past Latin-1", u"\u0100", RowStore::Form::Utf16, {}},
      {"euro first", std::u16string(1, euro) + u"1234567890", RowStore::Form::Utf16, {}},
      {"euro in the last overlapping step", u"0123456789" + std::u16string(1, euro), RowStore::Form::Utf16, {}},
      {"euro in a short text", u"ab" + std::u16string(1, euro), RowStore::Form::Utf16, {}},
      {"Polish and Chinese", u"\u0141\u00f3d\u017a \u4e2d\u6587", RowStore::Form::Utf16, {}},
      {"a pair", u"x\U0001F404y", RowStore::Form::Utf16, {}},
      {"a lone high surrogate", u"a" + std::u16string(1, lone) + u"b", RowStore::Form::Utf16, u"a\ufffdb"},
      {"a lone low surrogate at the end", u"abcdefgh" + std::u16string(1, low), RowStore::Form::Utf16,
       u"abcdefgh\ufffd"},
      {"two highs then a low", std::u16string{lone, lone, low}, RowStore::Form::Utf16, u"\ufffd\U00010000"},
  };
  // Twice over and beside odd-sized UTF-8 and Latin-1 text, so that UTF-16
  // values start at odd and even places and chunks fill up.
  RowStore s;
  s.Reset(3);
  const int rounds = 3000;
  for (int round = 0; round < rounds; ++round) {
    for (const Case& c : cases) {
      RowStore::Row r = s.NewRow();
      r.SetUtf16(0, c.in.data(), c.in.size());
      const std::string odd(size_t(round % 7), 'o');
      r.SetBytes(1, Kind::Text, odd.data(), int(odd.size()));
      r.SetUtf16(2, u"\u00e7", 1);
    }
  }
  int row = 0;
  for (int round = 0; round < rounds; ++round) {
    for (const Case& c : cases) {
      const std::u16string& out = c.out.empty() ? c.in : c.out;
      const QString expected = QString::fromStdU16String(out);
      const RowStore::Value v = s.At(row, 0);
      ASSERT_EQ(v.kind, Kind::Text) << c.name;
      ASSERT_EQ(v.form, c.form) << c.name;
      ASSERT_EQ(RowStore::Text(v), expected) << c.name << " " << round;
      ASSERT_FALSE(RowStore::Text(v).isNull()) << c.name;
      ASSERT_EQ(s.ValueAt(row, 0, db::FieldType::Text).toString(), expected) << c.name;
      ASSERT_EQ(s.ValueAt(row, 0, db::FieldType::Blob).toByteArray(), expected.toUtf8()) << c.name;
      ASSERT_EQ(TextAt(s, row, 0), expected.toUtf8()) << c.name;
      ASSERT_EQ(TextAt(s, row, 1), QByteArray(round % 7, 'o')) << c.name;
      ASSERT_EQ(RowStore::Text(s.At(row, 2)), QStringLiteral("ç")) << c.name;
      ++row;
    }
  }
}

// Numbers and dates kept as text from a wide column read as the same text in UTF-8 would.
TEST(RowStore, Utf16NumbersAndDatesReadAsTheirText) {
  RowStore s;
  s.Reset(1);
  for (const char16_t* t : {u" 12.5 ", u"-7", u"2026-08-15 18:00:00", u"12\u20ac"}) s.NewRow().SetUtf16(0, t, std::char_traits<char16_t>::length(t));
  EXPECT_EQ(RowStore::AsFloat(s.At(0, 0)), 12.5);
  EXPECT_EQ(RowStore::AsInt(s.At(1, 0)), -7);
  EXPECT_EQ(s.ValueAt(1, 0, db::FieldType::Integer).toLongLong(), -7);
  EXPECT_EQ(s.ValueAt(0, 0, db::FieldType::Float).toDouble(), 12.5);
  EXPECT_EQ(s.ValueAt(2, 0, db::FieldType::DateTime).toDateTime(),
            QDateTime(QDate(2026, 8, 15), QTime(18, 0), Qt::UTC));
  EXPECT_EQ(RowStore::AsFloat(s.At(3, 0)), 0);
  EXPECT_EQ(s.ValueAt(3, 0, db::FieldType::DateTime).toString(), QString::fromUtf8("12€"));
}

TEST(RowStore, DateText) {
  struct Case {
    const char* text;
    bool valid;
    QDateTime expected;
  } cases[] = {
      {"2026-08-15", true, QDateTime(QDate(2026, 8, 15), QTime(0, 0), Qt::UTC)},
      {"2026-08-15 15:30:45", true, QDateTime(QDate(2026, 8, 15), QTime(15, 30, 45), Qt::UTC)},
      {"2026-08-15T15:30:45.5", true, QDateTime(QDate(2026, 8, 15), QTime(15, 30, 45, 500), Qt::UTC)},
      {"2026-08-15 15:30:45.123456789", true, QDateTime(QDate(2026, 8, 15), QTime(15, 30, 45, 123), Qt::UTC)},
      {"2026-02-29", false, {}},
      {"2026-08-15 24:00:00", false, {}},
      {"2026-08-15 15:30", false, {}},
      {"2026/08/15", false, {}},
      {"20260815", false, {}},
  };
  for (const Case& c : cases) {
    const QDateTime dt = db::ParseIsoDateTime(c.text, int(strlen(c.text)));
    EXPECT_EQ(dt.isValid(), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(dt, c.expected) << c.text;
    }
    double days = 0;
    EXPECT_EQ(db::IsoDayNumber(c.text, int(strlen(c.text)), days), c.valid) << c.text;
  }
  double days = 0;
  ASSERT_TRUE(db::IsoDayNumber("2026-08-15 18:00:00", 19, days));
  EXPECT_DOUBLE_EQ(days, 46249.75);  // the platform's day number
  // Milliseconds and parts, and back.
  qint64 ms = 0;
  ASSERT_TRUE(db::WallClockMs(1899, 12, 30, 0, 0, 0, 0, ms));
  EXPECT_EQ(ms, 0);
  ASSERT_TRUE(db::WallClockMs(2024, 2, 29, 23, 59, 59, 999, ms));
  char b[24];
  EXPECT_EQ(QByteArray(b, db::WallClockText(ms, b)), "2024-02-29 23:59:59.999");
  ASSERT_TRUE(db::WallClockMs(1, 1, 1, 0, 0, 0, 0, ms));
  EXPECT_EQ(QByteArray(b, db::WallClockText(ms, b)), "0001-01-01 00:00:00");
  EXPECT_FALSE(db::WallClockMs(2023, 2, 29, 0, 0, 0, 0, ms));
  EXPECT_FALSE(db::WallClockMs(10000, 1, 1, 0, 0, 0, 0, ms));
  EXPECT_FALSE(db::WallClockMs(2026, 1, 1, 0, 60, 0, 0, ms));
  EXPECT_EQ(db::FormatIsoDateTime(QDateTime(QDate(2026, 8, 15), QTime(1, 2, 3, 40), Qt::UTC)),
            "2026-08-15 01:02:03.040");
}

}  // namespace
