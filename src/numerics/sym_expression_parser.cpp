#include "numerics/sym_expression_parser.h"

#include <algorithm>
#include <optional>
#include <string>

#include "foundation/str.h"
#include "numerics/elementary.h"

namespace {

using EOperation = CSymExpressionImpBinary::EOperation;

/// How many symbols may wait for the rest of their construct at one time: an open parenthesis or a minus sign counts
/// one, an operand with its operator or a function name with its parenthesis two, and each digit of a fraction one.
constexpr std::size_t kMaxPending = 30;
constexpr std::size_t kMaxNameLength = 255;
/// Beyond the range of a double in either direction.
constexpr double kMaxExponent = 9999;
constexpr char kEnd = '\0';

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

double WholeNumber(std::string_view digits) {
  double value = 0;
  for (const char digit : digits) value = value * 10 + (digit - '0');
  return value;
}

double Fraction(std::string_view digits) {
  double value = 0;
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) value = (value + (*digit - '0')) / 10;
  return value;
}

CSymExpression Chain(CSymExpression left, std::vector<CSymExpressionImpBinary::SStep> steps) {
  if (steps.empty()) return left;
  return CSymExpression(std::make_shared<CSymExpressionImpBinary>(std::move(left), std::move(steps)));
}

/// Recursive descent; `pending` is the number of symbols that the enclosing constructs hold. A fatal error discards
/// the rest of the input, which makes every rule return at once.
class Parser {
 public:
  Parser(std::string_view text, const CSymExpressionContext& context) : rest_(text), context_(context) {}

  CSymExpression Parse() {
    TakeWhile(IsBlank);
    const CSymExpression formula = Sum(0);
    if (Peek() == ')') Stop("Missing eof");
    if (Peek() != kEnd) StopAtUnexpected();
    return stopped_ ? CSymExpression() : formula;
  }

  const std::string& Errors() const { return errors_; }

 private:
  CSymExpression Sum(std::size_t pending) {
    CSymExpression first = Product(pending);
    std::vector<CSymExpressionImpBinary::SStep> steps;
    while (const auto operation = TakeOperator('+', EOperation::Add, '-', EOperation::Subtract)) {
      steps.push_back({*operation, Product(pending + 2)});
    }
    return Chain(std::move(first), std::move(steps));
  }

  CSymExpression Product(std::size_t pending) {
    CSymExpression first = Power(pending);
    std::vector<CSymExpressionImpBinary::SStep> steps;
    while (const auto operation = TakeOperator('*', EOperation::Multiply, '/', EOperation::Divide)) {
      steps.push_back({*operation, Power(pending + 2)});
    }
    return Chain(std::move(first), std::move(steps));
  }

  CSymExpression Power(std::size_t pending) {
    CSymExpression base = Factor(pending);
    if (!TakeToken('^')) return base;
    return Chain(std::move(base), {{EOperation::Power, Power(pending + 2)}});
  }

  CSymExpression Factor(std::size_t pending) {
    if (!HasRoomFor(pending + 1)) return CSymExpression();
    if (TakeToken('-')) {
      return CSymExpression(
          std::make_shared<CSymExpressionImpUnary>(CSymExpressionImpUnary::EOperation::Negate, Factor(pending + 1)));
    }
    if (TakeToken('(')) return Parenthesized(pending + 1);
    return IsLetter(Peek()) ? Named(pending) : CSymExpression(Number(pending));
  }

  /// What follows an opening parenthesis, with the closing one.
  CSymExpression Parenthesized(std::size_t pending) {
    CSymExpression inner = Sum(pending);
    if (!TakeToken(')')) StopAtUnexpected();
    HasRoomFor(pending + 2);
    return inner;
  }

  CSymExpression Named(std::size_t pending) {
    const std::string name(TakeWhile([](char c) { return IsLetter(c) || IsDigit(c); }));
    if (name.size() > kMaxNameLength) {
      Stop("Name too long: more than " + std::to_string(kMaxNameLength) + " characters.");
      return CSymExpression();
    }
    TakeWhile(IsBlank);
    if (TakeToken('(')) {
      CSymExpression argument = Parenthesized(pending + 2);
      if (context_.IsFunction(name)) return context_.MakeFunction(name, argument);
      Report("Unknown function: '" + name + "'");
      return argument;
    }
    if (context_.IsConstant(name)) return context_.GetConstant(name);
    Report("Unknown constant: '" + name + "'");
    return CSymExpression();
  }

  double Number(std::size_t pending) {
    const std::string_view whole = TakeWhile(IsDigit);
    const std::string_view fraction = Take('.') ? TakeWhile(IsDigit) : std::string_view();
    if (whole.empty() && fraction.empty()) StopAtUnexpected();
    HasRoomFor(pending + 1 + fraction.size());
    double value = WholeNumber(whole) + Fraction(fraction);
    if (Take('e') || Take('E')) {
      const double scale = PowerOfTen();
      if (value != 0) value *= scale;  // The scale may be infinite.
    }
    TakeWhile(IsBlank);
    return value;
  }

  double PowerOfTen() {
    const bool negative = !Take('+') && Take('-');
    const std::string_view digits = TakeWhile(IsDigit);
    if (digits.empty()) StopAtUnexpected();
    const double power = IntegerPower(10.0, static_cast<unsigned>(std::min(WholeNumber(digits), kMaxExponent)));
    return negative ? 1 / power : power;
  }

  char Peek() const { return rest_.empty() ? kEnd : rest_.front(); }

  bool Take(char c) {
    if (Peek() != c) return false;
    rest_.remove_prefix(1);
    return true;
  }

  std::string_view TakeWhile(bool (*matches)(char)) {
    const std::string_view taken(rest_.begin(), std::ranges::find_if_not(rest_, matches));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  bool TakeToken(char c) {
    if (!Take(c)) return false;
    TakeWhile(IsBlank);
    return true;
  }

  std::optional<EOperation> TakeOperator(char first, EOperation ifFirst, char second, EOperation ifSecond) {
    if (TakeToken(first)) return ifFirst;
    if (TakeToken(second)) return ifSecond;
    return std::nullopt;
  }

  bool HasRoomFor(std::size_t pending) {
    if (pending > kMaxPending) Stop("Parser stack overflow.");
    return !stopped_;
  }

  void Report(const std::string& message) {
    if (!stopped_) errors_ += message + '\n';
  }

  void Stop(const std::string& message) {
    Report(message);
    stopped_ = true;
    rest_ = {};
  }

  void StopAtUnexpected() {
    const char c = Peek();
    const bool printable = c >= ' ' && c <= '~' && c != '\\';
    Stop("Unexpected " + (c == kEnd ? "eof" : printable ? std::string{'\'', c, '\''} : "input"));
  }

  std::string_view rest_;
  const CSymExpressionContext& context_;
  std::string errors_;
  bool stopped_ = false;
};

}  // namespace

CSymExpression ParseSymExpression(std::string_view text, const CSymExpressionContext& context, bool& error,
                                  CStr& errorText) {
  Parser parser(text, context);
  CSymExpression formula = parser.Parse();
  error = !parser.Errors().empty();
  errorText = CStr::FromAnsi(parser.Errors());
  return formula;
}
