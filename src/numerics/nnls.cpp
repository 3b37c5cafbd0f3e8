#include "numerics/nnls.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <numeric>

#include "numerics/elementary.h"

namespace {

/// The smoothing band, by distance from the diagonal.
constexpr std::array kSmoothingBand{5.0, -4.0, 2.0};
constexpr double kSmallestSum = 1e-20;
/// Room for the longest line, which holds a double in fixed notation.
constexpr int kLogLineSize = 400;

double Sum(const CDoubleArray& values) { return std::accumulate(values.begin(), values.end(), 0.0); }

}  // namespace

void CNumNNLS::SetSystem(const CDoubleMatrix& a, const CDoubleArray& b) {
  Reset();
  a_ = &a;
  b_ = &b;
}

void CNumNNLS::SetRegularizedSystem(const CDoubleMatrix& a, const CDoubleArray& b, double regularization,
                                    double dualFactor) {
  const int n = a.GetColumnCount();
  normalMatrix_ = CDoubleMatrix(n, n);
  normalRightHandSide_ = CDoubleArray(n);
  double squares = 0;
  double largest = 0;
  for (int j = 0; j < n; ++j) {
    for (int k = j; k < n; ++k) {
      double product = k - j < std::ssize(kSmoothingBand) ? regularization * kSmoothingBand[k - j] : 0;
      for (int i = 0; i < a.GetRowCount(); ++i) product += a(i, j) * a(i, k);
      normalMatrix_(j, k) = normalMatrix_(k, j) = product;
    }
    for (int i = 0; i < a.GetRowCount(); ++i) normalRightHandSide_[j] += a(i, j) * b[i];
    squares += Square(normalRightHandSide_[j]);
    largest = std::max(largest, std::abs(normalRightHandSide_[j]));
  }
  SetSystem(normalMatrix_, normalRightHandSide_);
  SetDualTolerance(std::sqrt(squares) * dualFactor * largest);
}

void CNumNNLS::SetTolerance(double tolerance) {
  Reset();
  tolerance_ = tolerance;
}

void CNumNNLS::SetDualTolerance(double tolerance) {
  Reset();
  dualTolerance_ = tolerance;
}

void CNumNNLS::SetMaxIterations(int count) {
  Reset();
  maxIterations_ = count;
}

void CNumNNLS::SetUnconstrainedStart(bool on) {
  Reset();
  unconstrainedStart_ = on;
}

void CNumNNLS::SetDualScaling(EDualScaling mode, const CDoubleArray& columnScales) {
  Reset();
  dualScaling_ = mode;
  columnScales_ = columnScales;
}

void CNumNNLS::SetLog(LogSink sink, std::uint16_t context, ELogLevel level) {
  logSink_ = std::move(sink);
  logContext_ = context;
  logLevel_ = level;
}

const CDoubleArray& CNumNNLS::GetSolution() {
  Run();
  return x_;
}

void CNumNNLS::AllocWorkspace() {
  stage_ = a_ ? EStage::Start : EStage::Finished;
  iterations_ = 0;
  if (!a_) return;
  x_ = CDoubleArray(a_->GetColumnCount());
  system_.emplace(*a_, *b_, tolerance_);
}

void CNumNNLS::FreeWorkspace() {
  system_.reset();
  passive_.clear();
  history_.clear();
}

bool CNumNNLS::Step() {
  switch (stage_) {
    case EStage::Start:
      Start();
      break;
    case EStage::Unconstrained:
      UnconstrainedPass();
      break;
    case EStage::Iterate:
      Iterate();
      break;
    case EStage::Finished:
      break;
  }
  return stage_ != EStage::Finished;
}

void CNumNNLS::Start() {
  stage_ = unconstrainedStart_ ? EStage::Unconstrained : EStage::Iterate;
  if (!unconstrainedStart_) return;
  Log(ELogLevel::Iterations, "Solving without constraint.");
  passive_.resize(x_.GetCount());
  std::iota(passive_.begin(), passive_.end(), 0);
}

void CNumNNLS::UnconstrainedPass() {
  const CDoubleArray trial = SolveSubproblem();
  const double threshold = tolerance_ * Sum(trial);
  if (std::erase_if(passive_, [&](int column) { return trial[column] < threshold; }) > 0) return;
  x_ = trial;
  stage_ = EStage::Iterate;
}

void CNumNNLS::Iterate() {
  if (RepeatsEarlierSet()) stage_ = EStage::Finished;  // This iteration is the last.
  const std::optional<int> entering = ChooseEnteringColumn();
  if (!entering || ++iterations_ > maxIterations_) {
    stage_ = EStage::Finished;
    return;
  }
  Log(ELogLevel::Iterations, "%d. Iteration for non-negative constraint", iterations_);
  Log(ELogLevel::SetChanges, "add %d", *entering);
  passive_.push_back(*entering);
  SolveOverPassiveSet();
}

bool CNumNNLS::RepeatsEarlierSet() {
  if (historyLength_ == 0) return false;
  std::vector<bool> current = PassiveFlags();
  const bool repeats = std::ranges::find(history_, current) != history_.end();
  history_.push_back(std::move(current));
  if (std::ssize(history_) > historyLength_) history_.pop_front();
  return repeats;
}

std::optional<int> CNumNNLS::ChooseEnteringColumn() const {
  const CDoubleArray gradient = system_->Gradient(x_);
  const std::vector<bool> isPassive = PassiveFlags();
  std::optional<int> best;
  double bestDual = 0;
  for (int column = 0; column < x_.GetCount(); ++column) {
    const double dual = ScaledDual(column, gradient[column]);
    if (!isPassive[column] && dual > bestDual) {
      best = column;
      bestDual = dual;
    }
  }
  Log(ELogLevel::Details, "jmax = %d wmax = %e / %e\n", best.value_or(-1), bestDual, dualTolerance_);
  return dualTolerance_ > bestDual ? std::nullopt : best;
}

double CNumNNLS::ScaledDual(int column, double gradient) const {
  if (dualScaling_ == EDualScaling::None) return gradient;
  const double normalized = DivideOrZero(gradient, system_->SquaredColumnNorm(column));
  if (dualScaling_ == EDualScaling::Squared) return normalized * gradient;
  return column < columnScales_.GetCount() ? normalized * columnScales_[column] : normalized;
}

void CNumNNLS::SolveOverPassiveSet() {
  for (;;) {
    const CDoubleArray trial = SolveSubproblem();
    const std::vector<bool> isPassive = PassiveFlags();
    for (int column = 0; column < trial.GetCount(); ++column) {
      if (isPassive[column]) Log(ELogLevel::SetChanges, "%d:\t%f\n", column, trial[column]);
    }
    const double sum = Sum(trial);
    const double threshold = tolerance_ * (sum > 0 ? sum : kSmallestSum);
    if (std::ranges::none_of(passive_, [&](int column) { return trial[column] <= threshold; })) {
      x_ = trial;
      return;
    }
    MoveTowards(trial, threshold);
  }
}

/// Moves x along the line to `trial` until a column that is too small there reaches 0, and drops the columns that are
/// too small then. At least one goes, whatever rounding does, so the caller's loop ends.
void CNumNNLS::MoveTowards(const CDoubleArray& trial, double threshold) {
  double step = std::numeric_limits<double>::infinity();
  std::optional<int> blocking;
  for (const int column : passive_) {
    if (!(trial[column] <= threshold)) continue;
    const double stepToZero = x_[column] == trial[column] ? 1 : x_[column] / (x_[column] - trial[column]);
    if (!blocking || stepToZero < step) {
      step = stepToZero;
      blocking = column;
    }
  }
  std::erase_if(passive_, [&](int column) {
    x_[column] += step * (trial[column] - x_[column]);
    if (column != blocking && x_[column] > threshold) return false;
    x_[column] = 0;
    Log(ELogLevel::SetChanges, "remove %d  ", column);
    return true;
  });
}

CDoubleArray CNumNNLS::SolveSubproblem() {
  LeastSquaresSystem::Solution solution = system_->Solve(passive_);
  Log(ELogLevel::Details, "hfti: rank = %d\n", solution.rank);
  return std::move(solution.x);
}

std::vector<bool> CNumNNLS::PassiveFlags() const {
  std::vector<bool> flags(x_.GetCount());
  for (const int column : passive_) flags[column] = true;
  return flags;
}

void CNumNNLS::Log(ELogLevel level, const char* format, ...) const {
  if (!logSink_ || level > logLevel_) return;
  std::array<char, kLogLineSize> line;
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(line.data(), line.size(), format, arguments);
  va_end(arguments);
  logSink_(line.data(), logContext_);
}
