#include "numerics/least_squares.h"

#include <Eigen/QR>
#include <algorithm>
#include <numeric>
#include <vector>

#include "numerics/elementary.h"

using Eigen::Index;
using Eigen::MatrixXd;
using Eigen::VectorXd;

/// Keeps an unpivoted QR factorisation of the columns last asked for. It gives the solution whenever pivoting would
/// certainly find full rank; only the other cases are solved from scratch.
class LeastSquaresSystem::Impl {
 public:
  Impl(const CDoubleMatrix& matrix, const CDoubleArray& rightHandSide, double rankTolerance)
      : a(matrix.GetRowCount(), matrix.GetColumnCount()), b(VectorXd::Zero(a.rows())), rankTolerance_(rankTolerance) {
    for (Index i = 0; i < a.rows(); ++i) {
      for (Index j = 0; j < a.cols(); ++j) a(i, j) = matrix(i, j);
    }
    std::copy_n(rightHandSide.begin(), std::min<int>(rightHandSide.GetCount(), b.size()), b.begin());
    squaredNorms = a.colwise().squaredNorm();
    qr_.resize(a.rows(), std::min(a.rows(), a.cols()));
    transformedB_ = b;
  }

  Solution Solve(std::span<const int> columns) {
    Solution solution{CDoubleArray(a.cols()), static_cast<int>(columns.size())};
    if (columns.empty() || a.rows() == 0) return {std::move(solution.x), 0};
    const VectorXd values = Factorize(columns) ? SolveFactorized() : SolvePivoted(columns, solution.rank);
    for (int k = 0; k < std::ssize(columns); ++k) solution.x[columns[k]] = values(k);
    return solution;
  }

  MatrixXd a;
  VectorXd b;
  VectorXd squaredNorms;

 private:
  /// One column of the factorisation. The last two members cover it together with the columns before it.
  struct Factor {
    int column;
    double tau;
    double largestSquaredNorm;
    double squaredInverseNorm;  // Of the triangle R, in the Frobenius norm.
  };

  /// Returns false when the columns may be short of full rank.
  bool Factorize(std::span<const int> columns) {
    if (std::ssize(columns) > a.rows()) return false;
    Truncate(std::ranges::mismatch(factors_, columns, {}, &Factor::column).in1 - factors_.begin());
    while (HasFullRank() && factors_.size() < columns.size()) Append(columns[factors_.size()]);
    return HasFullRank();
  }

  /// With pivoting the first diagonal element is the largest column norm, and none is below the smallest singular
  /// value, which is at least 1 / |R^-1|.
  bool HasFullRank() const {
    if (factors_.empty()) return true;
    const Factor& all = factors_.back();
    const double tolerance = std::max(rankTolerance_, Eigen::NumTraits<double>::dummy_precision());
    return Square(tolerance) * all.largestSquaredNorm * all.squaredInverseNorm < 1;
  }

  void Truncate(int count) {
    if (count == std::ssize(factors_)) return;
    factors_.resize(count);
    transformedB_ = b;
    for (Index k = 0; k < std::ssize(factors_); ++k) Reflect(k, transformedB_);
  }

  void Append(int column) {
    const Index k = std::ssize(factors_);
    auto target = qr_.col(k);
    target = a.col(column);
    for (Index j = 0; j < k; ++j) Reflect(j, target);

    Factor factor = factors_.empty() ? Factor{} : factors_.back();
    double diagonal = 0;
    target.tail(a.rows() - k).makeHouseholderInPlace(factor.tau, diagonal);
    target(k) = diagonal;
    factor.column = column;
    factor.largestSquaredNorm = std::max(factor.largestSquaredNorm, squaredNorms(column));
    factor.squaredInverseNorm += (1 + BackSubstitute(target.head(k)).squaredNorm()) / Square(diagonal);
    factors_.push_back(factor);
    Reflect(k, transformedB_);
  }

  /// Applies the k-th Householder reflection, whose vector is 1 at k and stored below that.
  void Reflect(Index k, Eigen::Ref<VectorXd> target) const {
    const Index below = a.rows() - k - 1;
    const auto reflector = qr_.col(k).tail(below);
    const double amount = factors_[k].tau * (target(k) + reflector.dot(target.tail(below)));
    target(k) -= amount;
    target.tail(below) -= amount * reflector;
  }

  VectorXd BackSubstitute(VectorXd values) const {
    qr_.topLeftCorner(values.size(), values.size()).triangularView<Eigen::Upper>().solveInPlace(values);
    return values;
  }

  VectorXd SolveFactorized() const { return BackSubstitute(transformedB_.head(factors_.size())); }

  VectorXd SolvePivoted(std::span<const int> columns, int& rank) const {
    MatrixXd subset(a.rows(), columns.size());
    for (int k = 0; k < std::ssize(columns); ++k) subset.col(k) = a.col(columns[k]);
    Eigen::CompleteOrthogonalDecomposition<MatrixXd> decomposition;
    decomposition.setThreshold(rankTolerance_);
    decomposition.compute(subset);
    rank = decomposition.rank();
    return decomposition.solve(b);
  }

  double rankTolerance_;
  std::vector<Factor> factors_;
  MatrixXd qr_;
  VectorXd transformedB_;
};

LeastSquaresSystem::LeastSquaresSystem(const CDoubleMatrix& a, const CDoubleArray& b, double rankTolerance)
    : impl_(std::make_unique<Impl>(a, b, rankTolerance)) {}

LeastSquaresSystem::~LeastSquaresSystem() = default;

LeastSquaresSystem::Solution LeastSquaresSystem::Solve(std::span<const int> columns) { return impl_->Solve(columns); }

LeastSquaresSystem::Solution LeastSquaresSystem::Solve() {
  std::vector<int> columns(impl_->a.cols());
  std::iota(columns.begin(), columns.end(), 0);
  return Solve(columns);
}

CDoubleArray LeastSquaresSystem::Gradient(const CDoubleArray& x) const {
  const MatrixXd& a = impl_->a;
  VectorXd residual = impl_->b;
  for (Index j = 0; j < a.cols(); ++j) {
    if (x[j] != 0) residual -= x[j] * a.col(j);
  }
  CDoubleArray gradient(a.cols());
  Eigen::Map<VectorXd>(gradient.begin(), a.cols()).noalias() = a.transpose() * residual;
  return gradient;
}

double LeastSquaresSystem::SquaredColumnNorm(int column) const { return impl_->squaredNorms(column); }
