#pragma once

#include <memory>
#include <span>

#include "foundation/records/double_array.h"

/// Least-squares problems min |A x - b| over changing subsets of the columns of one matrix.
///
/// A solution is that of Householder triangularisation with column pivoting: the pseudorank is the number of diagonal
/// elements above `rankTolerance` times the first, and of the solutions at that rank the shortest is taken. A
/// factorisation is carried over from one call to the next, so a subset that begins like the previous one is cheap.
class LeastSquaresSystem {
 public:
  struct Solution {
    /// One value for each column of A; 0 for those outside the subset.
    CDoubleArray x;
    int rank = 0;
  };

  /// Copies the system. `b` has one entry for each row of `a`.
  LeastSquaresSystem(const CDoubleMatrix& a, const CDoubleArray& b, double rankTolerance);
  ~LeastSquaresSystem();

  /// Solves over the given, distinct columns.
  Solution Solve(std::span<const int> columns);
  /// Solves over all columns.
  Solution Solve();

  /// A^T (b - A x): how fast the residual falls along each column.
  CDoubleArray Gradient(const CDoubleArray& x) const;
  double SquaredColumnNorm(int column) const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};
