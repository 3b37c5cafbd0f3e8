#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "numerics/least_squares.h"
#include "numerics/long_function.h"

/// Non-negative least squares: min |A x - b| with x >= 0, by Lawson and Hanson's active-set method. The columns whose
/// value is free are the passive set; each step brings one more column into it.
///
/// The run ends when no column's dual value reaches the dual tolerance, at the iteration limit, or when a cycle is
/// found. It reports none of these: the solution of the last iteration stands.
class CNumNNLS : public CNumLongFunction {
 public:
  /// How the entering column is chosen, with r the residual.
  enum class EDualScaling {
    None,         ///< A_j . r
    ColumnScale,  ///< (A_j . r) s_j / (A_j . A_j)
    Squared,      ///< (A_j . r)^2 / (A_j . A_j)
  };
  enum class ELogLevel { Silent, Iterations, SetChanges, Details };
  using LogSink = std::function<void(const std::string& line, std::uint16_t context)>;

  CNumNNLS() = default;
  CNumNNLS(const CDoubleMatrix& a, const CDoubleArray& b) { SetSystem(a, b); }

  /// Keeps references: both must outlive the run.
  void SetSystem(const CDoubleMatrix& a, const CDoubleArray& b);
  /// Takes as its system the normal equations of (a, b) with a smoothing band of strength `regularization` added, and a
  /// dual tolerance of `dualFactor` |A^T b| max|A^T b|.
  void SetRegularizedSystem(const CDoubleMatrix& a, const CDoubleArray& b, double regularization, double dualFactor);

  /// A value at or below this share of the sum of all values counts as 0. It is also the subproblems' rank tolerance.
  void SetTolerance(double tolerance);
  void SetDualTolerance(double tolerance);
  void SetMaxIterations(int count);
  /// Starts from the unconstrained solution, less its negative columns, in place of x = 0.
  void SetUnconstrainedStart(bool on);
  /// Columns without an entry in `columnScales` have the scale 1.
  void SetDualScaling(EDualScaling mode, const CDoubleArray& columnScales = {});
  /// Ends the run when the passive set equals one of the last `length` sets; 0 turns the test off.
  void SetHistoryLength(int length) { historyLength_ = length; }
  void SetLog(LogSink sink, std::uint16_t context, ELogLevel level);

  /// Runs to the end and gives one value for each column.
  const CDoubleArray& GetSolution();

 protected:
  void AllocWorkspace() override;
  void FreeWorkspace() override;
  bool Step() override;

 private:
  enum class EStage { Start, Unconstrained, Iterate, Finished };

  void Start();
  void UnconstrainedPass();
  void Iterate();
  bool RepeatsEarlierSet();
  std::optional<int> ChooseEnteringColumn() const;
  double ScaledDual(int column, double gradient) const;
  void SolveOverPassiveSet();
  void MoveTowards(const CDoubleArray& trial, double threshold);
  CDoubleArray SolveSubproblem();
  std::vector<bool> PassiveFlags() const;
  [[gnu::format(printf, 3, 4)]] void Log(ELogLevel level, const char* format, ...) const;

  double tolerance_ = 1e-6;
  double dualTolerance_ = 1e-6;
  int maxIterations_ = 500;
  bool unconstrainedStart_ = false;
  EDualScaling dualScaling_ = EDualScaling::None;
  CDoubleArray columnScales_;
  int historyLength_ = 0;
  LogSink logSink_;
  std::uint16_t logContext_ = 0;
  ELogLevel logLevel_ = ELogLevel::Silent;

  const CDoubleMatrix* a_ = nullptr;
  const CDoubleArray* b_ = nullptr;
  CDoubleMatrix normalMatrix_;
  CDoubleArray normalRightHandSide_;
  CDoubleArray x_;

  EStage stage_ = EStage::Start;
  int iterations_ = 0;
  std::optional<LeastSquaresSystem> system_;
  std::vector<int> passive_;  // In order of entry, which lets the system reuse its factorisation.
  std::deque<std::vector<bool>> history_;
};
