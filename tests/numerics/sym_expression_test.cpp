#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "foundation/str.h"
#include "numerics/sym_expression_parser.h"
#include "platform/encoding.h"

namespace {

struct Outcome {
  double value;
  std::string errors;
  bool invalid;
};

Outcome Calculate(const std::string& formula) {
  bool error = true;
  CStr errors(L"stale");
  const CSymExpression expression = ParseSymExpression(formula, CSymExpressionContext(), error, errors);
  EXPECT_EQ(error, !errors.IsEmpty());
  bool invalid = false;
  const double value = expression.Evaluate(nullptr, invalid);
  return {value, ToUtf8(errors), invalid};
}

std::string Repeat(const std::string& text, int count) {
  std::string repeated;
  while (count-- > 0) repeated += text;
  return repeated;
}

TEST(Formula, Evaluates) {
  const std::pair<std::string, double> cases[] = {
      {"1+2*3", 7},
      {" ( 1+2 ) *\t3 ", 9},
      {"1 - 2 - 3", -4},
      {"8/4/2", 1},
      {"2^3^2", 512},
      {"-2^2", 4},
      {"2^-2", 0.25},
      {"--2", 2},
      {"1.5E+3", 1500},
      {"1.5e-3", 0.0015},
      {".5+5.", 5.5},
      {"0e99999999999", 0},
      {"12345678901234", 12345678901234},
      {"log (exp(2))*pi", 2 * std::numbers::pi},
      {Repeat("1+", 200'000) + "1", 200'001},
  };
  for (const auto& [formula, value] : cases) {
    SCOPED_TRACE(formula.substr(0, 40));
    const Outcome outcome = Calculate(formula);
    EXPECT_DOUBLE_EQ(outcome.value, value);
    EXPECT_EQ(outcome.errors, "");
    EXPECT_FALSE(outcome.invalid);
  }
  // Quotients by 0 and powers without a real value are no numbers, which their user judges.
  for (const char* formula : {"1/0", "0/0", "2*(1/(3-3))", "(0-4)^0.5"}) {
    SCOPED_TRACE(formula);
    const Outcome outcome = Calculate(formula);
    EXPECT_TRUE(std::isnan(outcome.value));
    EXPECT_FALSE(outcome.invalid);
  }
  const Outcome logOfZero = Calculate("5+exp(log(0))");
  EXPECT_TRUE(logOfZero.invalid);
  EXPECT_EQ(logOfZero.value, 0);
}

TEST(Formula, ReportsItsErrors) {
  const std::tuple<std::string, std::string, double> cases[] = {
      {"", "Unexpected eof\n", 0},
      {"1e", "Unexpected eof\n", 0},
      {"(1", "Unexpected eof\n", 0},
      {"1)", "Missing eof\n", 0},
      {"+1", "Unexpected '+'\n", 0},
      {"1 .5", "Unexpected '.'\n", 0},
      {"1e 3", "Unexpected ' '\n", 0},
      {"3 4", "Unexpected '4'\n", 0},
      {"exp(1,2)", "Unexpected ','\n", 0},
      {"1\n", "Unexpected input\n", 0},
      {"Pi+EXP(3)", "Unknown constant: 'Pi'\nUnknown function: 'EXP'\n", 3},
      {Repeat("x", 256), "Name too long: more than 255 characters.\n", 0},
      {Repeat("(", 1'000'000), "Parser stack overflow.\n", 0},
  };
  for (const auto& [formula, errors, value] : cases) {
    SCOPED_TRACE(formula.substr(0, 40));
    const Outcome outcome = Calculate(formula);
    EXPECT_EQ(outcome.errors, errors);
    EXPECT_EQ(outcome.value, value);
  }
}

TEST(Formula, NestsExactlyUpToItsLimits) {
  const std::tuple<std::string, std::string, std::string, int> cases[] = {
      {"", "0.", "1", 29}, {"(", "1", ")", 28}, {"1^", "1", "", 14}, {"-", "1", "", 29}, {"log(", "1", ")", 14}};
  for (const auto& [before, core, after, limit] : cases) {
    EXPECT_EQ(Calculate(Repeat(before, limit) + core + Repeat(after, limit)).errors, "");
    EXPECT_EQ(Calculate(Repeat(before, limit + 1) + core + Repeat(after, limit + 1)).errors,
              "Parser stack overflow.\n");
  }
}

}  // namespace
