#pragma once

#include "foundation/records/double_array.h"
#include "numerics/long_function.h"

/// The decomposition A = U W V^T of an m x n matrix, and least-squares solutions through it. Every operation that needs
/// the decomposition runs it first.
class CNumSVD final : public CNumLongFunction {
 public:
  void SetMatrix(const CDoubleMatrix& matrix);

  /// Sets to 0 every singular value below `threshold` times the largest.
  void EditSingularValues(double threshold);
  /// The shortest x that minimises |A x - b| over the directions whose singular value is not 0. `b` has m entries.
  void Solve(const CDoubleArray& b, CDoubleArray& x);

  /// The n singular values, largest first.
  const CDoubleArray& GetSingularValues();
  /// m x n.
  const CDoubleMatrix& GetU();
  /// n x n.
  const CDoubleMatrix& GetV();

 private:
  void AllocWorkspace() override;
  bool Step() override;

  CDoubleMatrix matrix_;
  CDoubleMatrix u_;
  CDoubleArray w_;
  CDoubleMatrix v_;
};
