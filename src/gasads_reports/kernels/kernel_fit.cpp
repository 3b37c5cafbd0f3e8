#include "gasads_reports/kernels/kernel_fit.h"

#include <algorithm>
#include <cmath>

#include "gasads_reports/kernels/fit_result.h"
#include "gasads_reports/kernels/model.h"
#include "numerics/nnls.h"

namespace {

constexpr double kZeroTolerance = 1e-7;
constexpr double kDualToleranceFactor = 1e-5;
constexpr int kMostIterations = 100;

}  // namespace

CDFTKernelFit::CDFTKernelFit(CDFTFitResult& result, const CDFTModelBase* model, double lambda)
    : result_(result), model_(model), lambda_(lambda) {
  if (!model) {
    status_ = SStatusWord::Make(SStatusWord::eInvalid, SStatusWord::eUnreadable);
    return;
  }
  if (!model->GetStatus().IsValid()) {
    status_ = SStatusWord::Make(SStatusWord::eInvalid, SStatusWord::eNotValidForFit);
    return;
  }
  CDoubleMatrix a;
  CDoubleArray b;
  if (!BuildSystem(a, b).IsValid()) return;
  double largest = 0;
  for (const double value : b) largest = std::max(largest, value);
  CNumNNLS solver;
  solver.SetSystem(a, b);
  solver.SetTolerance(kZeroTolerance);
  solver.SetUnconstrainedStart(true);
  solver.SetDualTolerance(kDualToleranceFactor * largest);
  solver.SetMaxIterations(kMostIterations);
  // Whether it converged or stopped at the iteration limit, the last solution stands.
  solution_ = solver.GetSolution();
  StoreFittedIsotherm(a, b, solution_);
  StoreDistribution(solution_);
}

SStatusWord CDFTKernelFit::BuildSystem(CDoubleMatrix& a, CDoubleArray& b) const {
  const SKernelRange& rows = model_->GetPressureRange();
  const SKernelRange& columns = model_->GetWidthRange();
  const int m = rows.count;
  const int n = columns.count;
  const int smoothing = lambda_ == 0 || n < 3 ? 0 : n - 2;
  a.Resize(0, 0);
  a.Resize(m + smoothing, n);
  b.Resize(0);
  b.Resize(m + smoothing);
  const CDoubleMatrix& kernel = model_->GetKernel();
  int row = 0;
  double squares = 0;
  for (int j = 0; j < model_->GetPressureCount(); ++j) {
    if (!rows.used[j]) continue;
    int column = 0;
    for (int l = 0; l < model_->GetWidthCount(); ++l) {
      if (!columns.used[l]) continue;
      a(row, column++) = kernel(j, l);
      squares += kernel(j, l) * kernel(j, l);
    }
    b[row++] = model_->GetIsothermValue(j);
  }
  if (smoothing > 0) {
    // The weight scales with the data rows' size, so that λ means the same for any kernel.
    const double c = lambda_ * std::sqrt(squares / (6.0 * (n - 2)));
    for (int j = 1; j <= n - 2; ++j, ++row) {
      a(row, j - 1) = c;
      a(row, j) = -2 * c;
      a(row, j + 1) = c;
    }
  }
  return status_;
}

void CDFTKernelFit::StoreFittedIsotherm(const CDoubleMatrix& a, const CDoubleArray& b, const CDoubleArray& x) {
  const SKernelRange& rows = model_->GetPressureRange();
  CDoubleArray pressures;
  CDoubleArray measured;
  CDoubleArray fitted;
  // The rows of the system are the used pressures in the kernel's order, which need not be rising.
  for (int k = 0, t = 0; k < static_cast<int>(rows.used.size()); ++k) {
    if (!rows.used[k]) continue;
    pressures.Add(model_->GetPressure(k));
    measured.Add(b[t]);
    double sum = 0;
    for (int l = 0; l < x.GetCount(); ++l) sum += a(t, l) * x[l];
    fitted.Add(sum);
    ++t;
  }
  int split = pressures.GetCount();
  if (const auto* dual = dynamic_cast<const CDFTDualModel*>(model_)) split = dual->GetFirstRowCount();
  result_.SetFittedIsotherm(pressures, measured, fitted, split);
}

void CDFTKernelFit::StoreDistribution(const CDoubleArray& x) {
  const SKernelRange& columns = model_->GetWidthRange();
  const int first = columns.first;
  const int last = columns.last;
  double below = 0;
  double above = 0;
  CDoubleArray widths;
  CDoubleArray areas;
  CDoubleArray volumes;
  int s = 0;
  for (int i = 0; i < model_->GetWidthCount() && s < x.GetCount(); ++i) {
    if (!columns.used[i]) {
      if (first <= i && i <= last) {
        widths.Add(model_->GetWidth(i));
        areas.Add(0);
        volumes.Add(0);
      }
      continue;
    }
    const double area = x[s++];
    const double volume = model_->GetPoreVolume(i, area);
    if (i < first) below += volume;
    if (first <= i && i <= last) {
      widths.Add(model_->GetWidth(i));
      areas.Add(area);
      volumes.Add(volume);
    }
    if (i > last) above += area;
  }
  const bool poreSize = model_->GetID().GetCategory() == CDFTModelID::ePoreSize;
  result_.SetDistribution(widths, areas, volumes, poreSize ? below : 0);
  result_.SetRoughness(GetRoughness(x));
  if (last < model_->GetWidthCount() - 1) result_.SetAreaAbove(above);
  if (first > 0) result_.SetVolumeBelow(below);
}

double CDFTKernelFit::GetRoughness(const CDoubleArray& x) {
  const int k = x.GetCount();
  if (k < 3) return 0;
  double sum = 0;
  for (int r = 0; r + 2 < k; ++r) sum += std::pow(x[r] - 2 * x[r + 1] + x[r + 2], 2);
  return std::sqrt(sum / (k - 2));
}
