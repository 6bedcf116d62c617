// The line difference the listing's copy test reports with: the shortest
// script, hunks with their context and line numbers, and the cut of a long one.
#include <gtest/gtest.h>

#include "tests/support/LineDiff.h"

#include <string>

namespace {

struct Case {
  const char* what;
  std::string before, after, diff;  // diff without the two name lines
};

std::string numbered(int from, int to, const std::string& prefix = "l") {
  std::string out;
  for (int i = from; i <= to; ++i) out += prefix + std::to_string(i) + "\n";
  return out;
}

TEST(LineDiff, UnifiedHunks) {
  const std::string ten = numbered(1, 10);
  const Case cases[] = {
      {"equal texts", ten, ten, ""},
      {"a line added in the middle", ten, numbered(1, 5) + "new\n" + numbered(6, 10),
       "@@ -3,6 +3,7 @@\n l3\n l4\n l5\n+new\n l6\n l7\n l8\n"},
      {"a line removed at the start", ten, numbered(2, 10), "@@ -1,4 +1,3 @@\n-l1\n l2\n l3\n l4\n"},
      {"a line changed at the end", ten, numbered(1, 9) + "L10\n", "@@ -7,4 +7,4 @@\n l7\n l8\n l9\n-l10\n+L10\n"},
      {"two changes close together make one hunk", ten, numbered(1, 3) + "x\n" + numbered(5, 7) + "y\n" + numbered(9, 10),
       "@@ -1,10 +1,10 @@\n l1\n l2\n l3\n-l4\n+x\n l5\n l6\n l7\n-l8\n+y\n l9\n l10\n"},
      {"two changes far apart make two hunks", numbered(1, 20), numbered(2, 19),
       "@@ -1,4 +1,3 @@\n-l1\n l2\n l3\n l4\n@@ -17,4 +16,3 @@\n l17\n l18\n l19\n-l20\n"},
      {"from nothing", "", "a\nb\n", "@@ -0,0 +1,2 @@\n+a\n+b\n"},
      {"to nothing", "a\nb\n", "", "@@ -1,2 +0,0 @@\n-a\n-b\n"},
      {"a repeated line moved", "a\nb\na\nc\n", "b\na\nc\na\n", "@@ -1,4 +1,4 @@\n-a\n b\n a\n c\n+a\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string got = linediff::unified(c.before, c.after, "old", "new");
    EXPECT_EQ(got, c.diff.empty() ? "" : "--- old\n+++ new\n" + c.diff);
  }
}

// Every line of the result is a line of one text or the other, in order:
// applying the script to the first text gives the second.
TEST(LineDiff, ScriptRebuildsTheSecondText) {
  const std::string pairs[][2] = {
      {numbered(1, 40), numbered(1, 10) + numbered(12, 25) + "extra\n" + numbered(26, 38) + "tail\n"},
      {"x\ny\nz\n", "z\ny\nx\n"},
      {numbered(1, 300, "a"), numbered(1, 300, "b")},  // past the search limit: removed whole, added whole
  };
  for (const auto& [before, after] : pairs) {
    const auto a = linediff::lines(before), b = linediff::lines(after);
    std::string rebuilt, kept;
    for (const linediff::Edit& e : linediff::edits(a, b, 100)) {
      if (e.op != '-') rebuilt += b[e.b] + "\n";
      if (e.op != '+') kept += a[e.a] + "\n";
      if (e.op == ' ') {
        EXPECT_EQ(a[e.a], b[e.b]);
      }
    }
    EXPECT_EQ(rebuilt, after);
    EXPECT_EQ(kept, before);
  }
}

TEST(LineDiff, LongDiffIsCutAndSaysHowMuchIsLeft) {
  const std::string got = linediff::unified(numbered(1, 100, "a"), numbered(1, 100, "b"), "old", "new", 3, 20);
  EXPECT_EQ(got.rfind("--- old\n+++ new\n@@ -1,100 +1,100 @@\n", 0), 0u) << got;
  EXPECT_NE(got.find("\n... and 180 more changed lines\n"), std::string::npos) << got;
}

}  // namespace
