#include "foundation/text_scan.h"

#include <gtest/gtest.h>

#include <clocale>
#include <sstream>

namespace {

struct KeywordCase {
  const char* text;
  const char* keyword;
  std::int64_t after;
};

class FindKeywordTest : public testing::TestWithParam<KeywordCase> {};

TEST_P(FindKeywordTest, GivesThePositionAfterTheKeyword) {
  std::istringstream in(GetParam().text);
  EXPECT_EQ(FindKeyword(in, GetParam().keyword, 0), GetParam().after);
  EXPECT_TRUE(in.good());
}

INSTANTIATE_TEST_SUITE_P(Cases, FindKeywordTest,
                         testing::Values(KeywordCase{"Relative Pressure, Quantity", "Relative", 8},
                                         // A capital first letter matches only itself; a small one also its capital.
                                         KeywordCase{"relative pressure", "Relative", -1},
                                         KeywordCase{"P (MMHG)", "mmHg", 7}, KeywordCase{"P (kpa)", "kPa", 6},
                                         KeywordCase{"Q (CM3/G STP)", "cm3/g", 8},
                                         KeywordCase{"Q (cm\xB3/g)", "cm\xB3/g", 8},
                                         KeywordCase{"Q (cm\xC2\xB3/g)", "cm\xB3/g", 9},
                                         KeywordCase{"Q (cm2/g)", "cm\xB3/g", -1}, KeywordCase{"", "mbar", -1},
                                         KeywordCase{"mmH", "mmHg", -1}));

TEST(FindKeyword, SearchesFromTheGivenPositionAndLeavesTheStreamUsable) {
  std::istringstream in("kPa then kPa");
  EXPECT_EQ(FindKeyword(in, "kPa", 1), 12);
  EXPECT_EQ(FindKeyword(in, "mbar", 0), -1);
  EXPECT_TRUE(in.good());
  EXPECT_EQ(FindKeyword(in, "kPa", 0), 3);
}

TEST(ParseNumberPair, ReadsTheFirstTwoTokensAsNumbers) {
  double x = -1;
  double y = -1;
  EXPECT_TRUE(ParseNumberPair("0.06, 91.9738", x, y));
  EXPECT_DOUBLE_EQ(x, 0.06);
  EXPECT_DOUBLE_EQ(y, 91.9738);
  EXPECT_TRUE(ParseNumberPair("\t+1e2,,-2.5\r", x, y));
  EXPECT_DOUBLE_EQ(x, 100);
  EXPECT_DOUBLE_EQ(y, -2.5);
  EXPECT_TRUE(ParseNumberPair("12abc 3 x", x, y));  // As "%lf" reads.
  EXPECT_DOUBLE_EQ(x, 12);
  EXPECT_DOUBLE_EQ(y, 3);

  for (const char* refused : {"", "1", "abc 2", "1 abc", "Relative Pressure, Quantity", " , "}) {
    x = y = -1;
    EXPECT_FALSE(ParseNumberPair(refused, x, y)) << refused;
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
  }
}

TEST(ParseNumberPair, TakesAPointAsTheDecimalSignInAnyLocale) {
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = old ? old : "C";
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) std::setlocale(LC_NUMERIC, "C");
  double x = 0;
  double y = 0;
  EXPECT_TRUE(ParseNumberPair("0,5 1.25", x, y));
  EXPECT_DOUBLE_EQ(x, 0);  // "0,5" is two tokens: 0 and 5.
  EXPECT_DOUBLE_EQ(y, 5);
  EXPECT_TRUE(ParseNumberPair("0.5 1.25", x, y));
  EXPECT_DOUBLE_EQ(x, 0.5);
  EXPECT_DOUBLE_EQ(y, 1.25);
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(CountNumberTokens, CountsTheTokensThatBeginAsNumbers) {
  EXPECT_EQ(CountNumberTokens("0.1 10"), 2);
  EXPECT_EQ(CountNumberTokens("0,0100\t50,759\r"), 4);
  EXPECT_EQ(CountNumberTokens("1,5"), 2);
  EXPECT_EQ(CountNumberTokens("0.1 10 12.5 note -3 nan"), 5);
  EXPECT_EQ(CountNumberTokens("Relative Pressure, Quantity"), 0);
  EXPECT_EQ(CountNumberTokens(""), 0);
}

TEST(WithDecimalPoints, WritesTwoDecimalCommaNumbersWithPointsAndNothingElse) {
  struct SCase {
    const char* line;
    const char* written;
  };
  for (const auto& [line, written] :
       {SCase{"0,0100\t50,759", "0.0100\t50.759"}, SCase{" 0,5  120,25\r", " 0.5  120.25\r"},
        // A semicolon is written as a blank, which the import reads; a whole number beside a decimal comma is one.
        SCase{"0,5;120,25", "0.5 120.25"}, SCase{"-1,5E-03 ; +2,0e+01", "-1.5E-03   +2.0e+01"},
        SCase{"0,0800\t95", "0.0800\t95"}, SCase{"5 10", ""}, SCase{"5;10", ""},
        // A comma pair, a point, a third number, text or a missing part is no such line.
        SCase{"1,5", ""}, SCase{"0,5,120,25", ""}, SCase{"0.5 120,25", ""}, SCase{"0,5 120,25 3,1", ""},
        SCase{"0,5 120,25 note", ""}, SCase{"0, 5 120,25", ""}, SCase{",5 120,25", ""}, SCase{"0,5 120,", ""},
        SCase{"0,5e 120,25", ""}, SCase{"", ""}}) {
    EXPECT_EQ(WithDecimalPoints(line), written) << line;
  }
  EXPECT_TRUE(IsWholeNumberPair("5\t120"));
  EXPECT_TRUE(IsWholeNumberPair(" 1e3 20 "));
  EXPECT_FALSE(IsWholeNumberPair("0,5 120"));
  EXPECT_FALSE(IsWholeNumberPair("0.5 120"));
  EXPECT_FALSE(IsWholeNumberPair("5 120 3"));
}

TEST(ReadNumberPairs, ReadsEveryLineEndingAndSkipsOtherLines) {
  std::istringstream in("P Q\r\n1 2\r\nnone\r\n3,4\n\n5\t6");
  std::vector<double> x;
  std::vector<double> y;
  EXPECT_TRUE(ReadNumberPairs(in, x, y, 100));
  EXPECT_EQ(x, (std::vector<double>{1, 3, 5}));
  EXPECT_EQ(y, (std::vector<double>{2, 4, 6}));
}

TEST(ReadNumberPairs, StopsAtTheLimitAtALongLineAndAtTheEndPosition) {
  std::vector<double> x;
  std::vector<double> y;
  std::istringstream limited("1 1\n2 2\n3 3\n");
  EXPECT_TRUE(ReadNumberPairs(limited, x, y, 2));
  EXPECT_EQ(x.size(), 2U);

  x.clear();
  y.clear();
  // 998 characters are a line; 999 end the reading.
  std::istringstream longLine("1 1\n" + std::string(996, '0') + " 1\n" + std::string(997, '0') + " 1\n2 2\n");
  EXPECT_TRUE(ReadNumberPairs(longLine, x, y, 10));
  EXPECT_EQ(x, (std::vector<double>{1, 0}));

  x.clear();
  y.clear();
  // The second pair ends at 8, the third at 12: a limit of 9 keeps two and leaves the stream after the second.
  std::istringstream bounded("1 1\n2 2\n3 3\n4 4\n");
  EXPECT_TRUE(ReadNumberPairs(bounded, x, y, 10, 9));
  EXPECT_EQ(x, (std::vector<double>{1, 2}));
  EXPECT_EQ(bounded.tellg(), 8);

  std::istringstream any("1 1\n");
  EXPECT_FALSE(ReadNumberPairs(any, x, y, 10, -2));
}

}  // namespace
