#include "report_model/items/data_set_column.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/byte_stream.h"
#include "report_model/items/report_version_ctrl.h"

namespace {

constexpr CReportVersionCtrl kVersion{7431, 16};
constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

/// `choose` is fmin or fmax, which pass over NaN.
double Extreme(const std::vector<double>& values, double (*choose)(double, double)) {
  double extreme = kMissing;
  for (double value : values) extreme = choose(extreme, value);
  return std::isnan(extreme) ? 0 : extreme;
}

}  // namespace

void CDataSetColumn::Clear() {
  kind_ = EDataSetKind::Empty;
  strings_.clear();
  doubles_.clear();
}

void CDataSetColumn::AddString(const CStr& text) {
  kind_ = EDataSetKind::Strings;
  strings_.push_back(text);
}

void CDataSetColumn::AddStrings(std::span<const CStr> texts) {
  for (const CStr& text : texts) AddString(text);
}

void CDataSetColumn::SetStrings(std::span<const CStr> texts) {
  Clear();
  AddStrings(texts);
}

void CDataSetColumn::AddDouble(double value) {
  kind_ = EDataSetKind::Doubles;
  doubles_.push_back(value);
}

void CDataSetColumn::AddDoubles(std::span<const double> values) {
  kind_ = EDataSetKind::Doubles;
  doubles_.insert(doubles_.end(), values.begin(), values.end());
}

void CDataSetColumn::SetDoubles(std::span<const double> values) {
  Clear();
  AddDoubles(values);
}

void CDataSetColumn::AddMissing() {
  if (kind_ == EDataSetKind::Doubles) {
    AddDouble(kMissing);
  } else {
    AddString(L" ");
  }
}

void CDataSetColumn::SetStringAt(int row, const CStr& text) {
  if (row < 0) return;
  kind_ = EDataSetKind::Strings;
  if (row >= GetCount()) strings_.resize(row + 1);
  strings_[row] = text;
}

void CDataSetColumn::SetDoubleAt(int row, double value) {
  if (row < 0) return;
  kind_ = EDataSetKind::Doubles;
  if (row >= GetCount()) doubles_.resize(row + 1, kMissing);
  doubles_[row] = value;
}

int CDataSetColumn::GetCount() const { return static_cast<int>(HoldsStrings() ? strings_.size() : doubles_.size()); }

CStr CDataSetColumn::GetString(int row) const {
  return HoldsStrings() && row >= 0 && row < GetCount() ? strings_[row] : CStr();
}

double CDataSetColumn::GetDouble(int row) const {
  return !HoldsStrings() && row >= 0 && row < GetCount() ? doubles_[row] : kMissing;
}

double CDataSetColumn::GetMinimum() const { return HoldsStrings() ? 0 : Extreme(doubles_, std::fmin); }

double CDataSetColumn::GetMaximum() const { return HoldsStrings() ? 0 : Extreme(doubles_, std::fmax); }

void CDataSetColumn::Write(ByteWriter& out) const {
  kVersion.Write(out);
  out.U32(number_);
  name_.Write(out);
  out.Put(kind_);
  out.U32(GetCount());
  if (HoldsStrings()) {
    for (const CStr& text : strings_) text.Write(out);
  } else {
    for (double value : doubles_) out.F64(value);
  }
}

bool CDataSetColumn::Read(ByteReader& in) {
  Clear();
  CReportVersionCtrl::Read(in);
  number_ = in.U32();
  name_.Read(in);
  const auto kind = in.Get<EDataSetKind>();
  const std::uint32_t count = in.U32();
  if (kind == EDataSetKind::Strings) {
    kind_ = kind;
    strings_.resize(in.CheckCount(count, CStr().GetStreamSize()));
    for (CStr& text : strings_) text.Read(in);
  } else if (kind == EDataSetKind::Doubles) {
    kind_ = kind;
    doubles_.resize(in.CheckCount(count, sizeof(double)));
    for (double& value : doubles_) value = in.F64();
  }
  return in.Good();
}

std::uint32_t CDataSetList::NewNumber() const {
  // Among n columns one of the numbers 0 to n is always free.
  std::vector<bool> taken(columns_.size() + 1);
  for (const auto& column : columns_) {
    if (column->GetNumber() < taken.size()) taken[column->GetNumber()] = true;
  }
  return static_cast<std::uint32_t>(std::find(taken.begin(), taken.end(), false) - taken.begin());
}

CDataSetColumn* CDataSetList::Add(std::uint32_t number) {
  return columns_.emplace_back(std::make_unique<CDataSetColumn>(number)).get();
}

CDataSetColumn* CDataSetList::FindOrAdd(std::uint32_t number) {
  CDataSetColumn* column = Find(number);
  return column ? column : Add(number);
}

CDataSetColumn* CDataSetList::Find(std::uint32_t number, const CStr& name) const {
  for (const auto& column : columns_) {
    if (column->GetNumber() == number && (name.IsEmpty() || column->GetName() == name)) return column.get();
  }
  return nullptr;
}
