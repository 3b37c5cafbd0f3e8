// A formula, parsed and evaluated.

#include <gtest/gtest.h>

#include "foundation/str.h"
#include "fuzz/fuzz_target.h"
#include "numerics/sym_expression_parser.h"
#include "platform/encoding.h"

namespace {

class Formula final : public test::FuzzTarget {
  std::vector<Bytes> MakeSeeds() override {
    return {test::SeedOf("2*pi*1.5^2"), test::SeedOf("-(1e-3 + .5) / exp(log(7) - 2^-3^2)")};
  }

  bool Run(ByteSpan input) override {
    CSymExpressionContext context;
    bool refused = false;
    CStr explanation;
    const CSymExpression formula = ParseSymExpression(AsChars(input), context, refused, explanation);
    EXPECT_EQ(refused, !explanation.IsEmpty());
    bool undefined = false;
    formula.Evaluate(&context, undefined);
    return !refused && !undefined;
  }
};

const bool kRegistered = test::RegisterFuzzTarget<Formula>("formula");

}  // namespace
