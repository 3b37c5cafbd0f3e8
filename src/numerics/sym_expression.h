#pragma once

#include <memory>
#include <string_view>
#include <vector>

class CSymExpressionContext;

/// A node of a formula's tree.
class CSymExpressionImp {
 public:
  virtual ~CSymExpressionImp() = default;

  /// The node's value. `environment` is handed down unchanged, for the nodes that a derived context makes. A node
  /// without a valid value sets `error` and gives 0; nothing ever clears the flag.
  virtual double Evaluate(CSymExpressionContext* environment, bool& error) const = 0;
};

/// A formula: a cheap handle that shares its immutable tree with its copies.
class CSymExpression {
 public:
  explicit CSymExpression(double constant = 0);
  explicit CSymExpression(std::shared_ptr<const CSymExpressionImp> node) : node_(std::move(node)) {}

  double Evaluate(CSymExpressionContext* environment, bool& error) const { return node_->Evaluate(environment, error); }

 private:
  std::shared_ptr<const CSymExpressionImp> node_;
};

class CSymExpressionImpConst final : public CSymExpressionImp {
 public:
  explicit CSymExpressionImpConst(double value) : value_(value) {}
  double Evaluate(CSymExpressionContext*, bool&) const override { return value_; }

 private:
  double value_;
};

class CSymExpressionImpUnary final : public CSymExpressionImp {
 public:
  enum class EOperation { Negate, Logarithm, Exponential };

  CSymExpressionImpUnary(EOperation operation, CSymExpression operand)
      : operation_(operation), operand_(std::move(operand)) {}
  double Evaluate(CSymExpressionContext* environment, bool& error) const override;

 private:
  EOperation operation_;
  CSymExpression operand_;
};

/// Two-operand operations applied from left to right. A sum of any length is one node, so the depth of a tree, and of
/// the recursion over it, is bounded by the parser's nesting limit.
class CSymExpressionImpBinary final : public CSymExpressionImp {
 public:
  /// Division by 0 gives no number (NaN) and no error, like a power without a real value; whoever uses the result
  /// judges one that is not finite.
  enum class EOperation { Multiply, Divide, Add, Subtract, Power };
  struct SStep {
    EOperation operation;
    CSymExpression right;
  };

  CSymExpressionImpBinary(CSymExpression left, std::vector<SStep> steps)
      : left_(std::move(left)), steps_(std::move(steps)) {}
  double Evaluate(CSymExpressionContext* environment, bool& error) const override;

 private:
  CSymExpression left_;
  std::vector<SStep> steps_;
};

/// Gives the names in a formula their meaning. This base knows "pi", "exp" and "log"; case matters.
class CSymExpressionContext {
 public:
  virtual ~CSymExpressionContext() = default;

  virtual bool IsConstant(std::string_view name) const;
  /// The constant 0 for an unknown name.
  virtual CSymExpression GetConstant(std::string_view name) const;
  virtual bool IsFunction(std::string_view name) const;
  /// The constant 0 for an unknown name.
  virtual CSymExpression MakeFunction(std::string_view name, const CSymExpression& argument) const;
};
