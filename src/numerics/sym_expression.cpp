#include "numerics/sym_expression.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace {

double Apply(CSymExpressionImpBinary::EOperation operation, double left, double right) {
  using enum CSymExpressionImpBinary::EOperation;
  switch (operation) {
    case Multiply:
      return left * right;
    case Divide:
      // No number, as for a power without a real value: a quotient of 0 would pass the limits of a summary.
      return right == 0 ? std::numeric_limits<double>::quiet_NaN() : left / right;
    case Add:
      return left + right;
    case Subtract:
      return left - right;
    case Power:
      break;
  }
  return std::pow(left, right);
}

std::optional<CSymExpressionImpUnary::EOperation> FindFunction(std::string_view name) {
  if (name == "exp") return CSymExpressionImpUnary::EOperation::Exponential;
  if (name == "log") return CSymExpressionImpUnary::EOperation::Logarithm;
  return std::nullopt;
}

}  // namespace

CSymExpression::CSymExpression(double constant) : node_(std::make_shared<CSymExpressionImpConst>(constant)) {}

double CSymExpressionImpUnary::Evaluate(CSymExpressionContext* environment, bool& error) const {
  const double x = operand_.Evaluate(environment, error);
  if (operation_ == EOperation::Logarithm && !(x > 0)) error = true;
  if (error) return 0;
  if (operation_ == EOperation::Negate) return -x;
  return operation_ == EOperation::Logarithm ? std::log(x) : std::exp(x);
}

double CSymExpressionImpBinary::Evaluate(CSymExpressionContext* environment, bool& error) const {
  // Every operand is evaluated even after an error, because variables report their own failures.
  double value = left_.Evaluate(environment, error);
  for (const SStep& step : steps_) value = Apply(step.operation, value, step.right.Evaluate(environment, error));
  return error ? 0 : value;
}

bool CSymExpressionContext::IsConstant(std::string_view name) const { return name == "pi"; }

CSymExpression CSymExpressionContext::GetConstant(std::string_view name) const {
  return CSymExpression(name == "pi" ? std::numbers::pi : 0);
}

bool CSymExpressionContext::IsFunction(std::string_view name) const { return FindFunction(name).has_value(); }

CSymExpression CSymExpressionContext::MakeFunction(std::string_view name, const CSymExpression& argument) const {
  const auto operation = FindFunction(name);
  return operation ? CSymExpression(std::make_shared<CSymExpressionImpUnary>(*operation, argument)) : CSymExpression();
}
