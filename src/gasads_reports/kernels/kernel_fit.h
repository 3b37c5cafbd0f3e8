#pragma once

#include "foundation/records/double_array.h"
#include "gasads_reports/kernels/status_word.h"

class CDFTFitResult;
class CDFTModelBase;

/// One fit of a prepared kernel to its isotherm: the non-negative sum of the used columns that comes nearest to the
/// isotherm at the used pressures, with rows that penalise the second differences of the solution by λ stacked under
/// the data rows. The solution is the surface area of each width; the result receives it as a distribution.
class CDFTKernelFit {
 public:
  /// Runs the whole fit into `result`. Without a model, or with one that is not sound, it fails at once.
  CDFTKernelFit(CDFTFitResult& result, const CDFTModelBase* model, double lambda);

  bool IsOk() const { return status_.Kind() == SStatusWord::eValid; }
  /// The area of each used width; empty when the fit failed before solving.
  const CDoubleArray& GetSolution() const { return solution_; }
  SStatusWord GetStatus() const { return status_; }

  /// The system of the fit: one row per used pressure, then the smoothing rows.
  SStatusWord BuildSystem(CDoubleMatrix& a, CDoubleArray& b) const;
  /// The root mean square of the second differences of a solution; 0 for fewer than three values.
  static double GetRoughness(const CDoubleArray& x);

 private:
  void StoreFittedIsotherm(const CDoubleMatrix& a, const CDoubleArray& b, const CDoubleArray& x);
  void StoreDistribution(const CDoubleArray& x);

  CDFTFitResult& result_;
  const CDFTModelBase* model_;
  SStatusWord status_;
  double lambda_;
  CDoubleArray solution_;
};
