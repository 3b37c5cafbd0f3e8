#include "gasads_reports/kernels/model.h"

#include <algorithm>
#include <cmath>

#include "gasads_reports/kernels/model_file.h"
#include "numerics/point_series_filter.h"
#include "platform/file_system.h"

namespace {

constexpr double kCm3StpPerMol = 22414;

SStatusWord NotPrepared() { return SStatusWord::Make(SStatusWord::eInvalid, SStatusWord::eNotPrepared); }

}  // namespace

double CDFTModelBase::GetFillDensity(int row, int column) const {
  if (id_.GetCategory() != CDFTModelID::ePoreSize || row >= GetPressureCount() || column >= GetWidthCount()) return 0;
  // cm³ STP per m² of wall over the width in Å: per cm³ of pore times the geometry factor.
  return kernel_(row, column) / widths_[column] * 1e8 / kCm3StpPerMol / 10000 * GetGeometryFactor(GetGeometry(column));
}

double CDFTModelBase::GetPoreVolume(int column, double area) const {
  return widths_[column] * area / GetGeometryFactor(GetGeometry(column)) * 0.0001;
}

void CDFTModelBase::UseColumnsUpTo(int last) {
  const int m = GetWidthCount();
  widthRange_.used.assign(m, false);
  widthRange_.count = 0;
  for (int k = 0; k < m; ++k) {
    widthRange_.used[k] = k <= last + 2 || k == m - 1;
    widthRange_.count += widthRange_.used[k];
  }
}

SStatusWord CDFTModelBase::Prepare(const PointTable& points) {
  if (!status_.IsValid()) return status_;
  if (points.IsEmpty()) return status_ = NotPrepared();
  CPointSeriesFilter filter;
  if (!filter.Prepare(points, points.GetCount(), ESeriesDirection::Increasing, ESeriesAbscissa::X, false, false,
                      CPointSeriesFilter::kDefaultMaximum)) {
    return status_ = NotPrepared();
  }
  const double low = points[0].x;
  const double high = points[points.GetCount() - 1].x;
  const int n = GetPressureCount();
  const int m = GetWidthCount();
  SKernelRange& rows = pressureRange_;
  rows = {n - 1, 0, 0, std::vector<bool>(n, false)};
  for (int i = 0; i < n; ++i) {
    if (low <= pressures_[i] && pressures_[i] <= high) {
      isotherm_[i] = filter.ValueAt(pressures_[i]);
      rows.used[i] = true;
      rows.last = i;
      rows.first = std::min(rows.first, i);
      ++rows.count;
    }
  }
  if (rows.count == 0 || m == 0) return status_ = NotPrepared();

  SKernelRange& columns = widthRange_;
  if (id_.GetCategory() == CDFTModelID::eSurfaceEnergy) {
    columns = {0, m - 1, m, std::vector<bool>(m, true)};
    return status_;
  }
  int first = 0;
  int last = m - 1;
  for (int q = 0; q < m; ++q) {
    // The narrowest pores are full already at the lowest used pressure, and the widest still empty at the highest:
    // neither can be told apart from its neighbours.
    if (threshold_ <= GetFillDensity(rows.first, q)) first = q + 1;
    if (threshold_ > GetFillDensity(rows.last, q)) {
      last = q - 1;
      break;
    }
  }
  if (last < 0) last = 0;
  if (rows.first == 0) first = 0;
  if (last == first) {
    if (first > 0) {
      --first;
    } else if (last < m - 1) {
      ++last;
    }
  }
  columns.first = first;
  columns.last = last;
  UseColumnsUpTo(last);
  if (columns.count < 2 || first >= last || columns.count < last || first < 0 || last <= 0) {
    return status_ = NotPrepared();
  }
  return status_;
}

CDFTModel::CDFTModel(const CFileSpec& file) {
  SKernelData data;
  const std::optional<Bytes> bytes = ReadWholeFile(file.GetPath().Str());
  ByteReader in(bytes ? ByteSpan(*bytes) : ByteSpan());
  if (!bytes || !ReadKernel(in, data)) {
    status_ = SStatusWord::Make(SStatusWord::eInvalid, SStatusWord::eUnreadable);
    return;
  }
  id_ = data.id;
  threshold_ = data.threshold;
  pressures_ = std::move(data.pressures);
  widths_ = std::move(data.widths);
  kernel_ = std::move(data.kernel);
  isotherm_.Resize(GetPressureCount());
}

CDFTModel::CDFTModel(const CDFTModelID& id, double threshold, const CDoubleArray& pressures, const CDoubleArray& widths,
                     const CDoubleMatrix& kernel) {
  id_ = id;
  threshold_ = threshold;
  pressures_ = pressures;
  widths_ = widths;
  kernel_ = kernel;
  if (kernel.GetRowCount() != pressures.GetCount() || kernel.GetColumnCount() != widths.GetCount()) {
    status_ = SStatusWord::Make(SStatusWord::eInvalid, SStatusWord::eUnreadable);
  }
  isotherm_.Resize(GetPressureCount());
}

CDFTDualModel::CDFTDualModel(std::shared_ptr<CDFTModel> first, std::shared_ptr<CDFTModel> second) {
  if (!first || !second) {
    status_ = SStatusWord::Make(SStatusWord::eInvalid, SStatusWord::eUnreadable);
    return;
  }
  const CDFTModelID& a = first->GetID();
  id_ = CDFTModelID(CDFTModelID::ePoreSize, a.GetVariant(), a.GetGeometry(), a.GetTemperature(), a.GetAdsorptive(),
                    L"Dual", L"Dual", L"Dual");
  threshold_ = kWidthTolerance;
  if (!MergeWidths(*first, *second)) {
    status_ = NotPrepared();
    return;
  }
  const int m = GetWidthCount();
  firstRows_ = first->GetPressureRange().count;
  const int total = firstRows_ + second->GetPressureRange().count;
  pressures_.Resize(total);
  isotherm_.Resize(total);
  kernel_.Resize(total, m);
  int row = 0;
  for (const CDFTModel* model : {first.get(), second.get()}) {
    const SKernelRange& rows = model->GetPressureRange();
    for (int j = 0; j < model->GetPressureCount(); ++j) {
      if (!rows.used[j]) continue;
      pressures_[row] = model->GetPressure(j);
      isotherm_[row] = model->GetIsothermValue(j);
      SpreadRow(*model, j, model == first.get(), kernel_[row]);
      ++row;
    }
  }
  pressureRange_ = {0, total - 1, total, std::vector<bool>(total, true)};
  // Both grids begin at merged column 0, so an index of either maps onto itself.
  widthRange_.first =
      std::min(MapWidthIndex(first->GetWidthRange().first), MapWidthIndex(second->GetWidthRange().first));
  widthRange_.last = std::max(MapWidthIndex(first->GetWidthRange().last), MapWidthIndex(second->GetWidthRange().last));
  UseColumnsUpTo(widthRange_.last);
}

bool CDFTDualModel::MergeWidths(const CDFTModelBase& a, const CDFTModelBase& b) {
  const int ma = a.GetWidthCount();
  const int mb = b.GetWidthCount();
  const int m = std::max(ma, mb);
  widths_.Resize(m);
  double squares = 0;
  int shared = 0;
  bool agree = true;
  for (int j = 0; j < m; ++j) {
    if (j < ma && j < mb) {
      widths_[j] = (a.GetWidth(j) + b.GetWidth(j)) / 2;
      const double d = std::abs(a.GetWidth(j) - b.GetWidth(j));
      agree = agree && d <= 2 * kWidthTolerance;
      squares += d * d;
      ++shared;
    } else {
      widths_[j] = j < ma ? a.GetWidth(j) : b.GetWidth(j);
    }
  }
  const double rms = shared > 0 ? std::sqrt(squares / shared) : 0;
  return agree && rms <= kWidthTolerance;
}

void CDFTDualModel::SpreadRow(const CDFTModelBase& model, int row, bool /*first*/, CDoubleArray& out) const {
  // Each model's columns are the leading ones of the merged grid.
  for (int j = 0; j < GetWidthCount(); ++j) out[j] = j < model.GetWidthCount() ? model.GetKernel()(row, j) : 0;
}
