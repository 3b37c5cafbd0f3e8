#include "gasads_reports/kernels/regularization.h"

#include "foundation/format.h"
#include "texts/kernel_reports.h"

namespace {

constexpr std::array<double, CDFTRegularization::kCount> kPresets{
    0, 0.00001, 0.0000316, 0.0001, 0.000316, 0.001, 0.00316, 0.01, 0.0316, 0.1, 0.316, 1, 3.16, 10, 0.2};
/// Before the presets grew to fourteen a record held five weights.
constexpr int kOldCount = 5;

}  // namespace

const TFormatter<double>& DDFTRegParam::Formatter() {
  // The presets span six decades: three significant digits of each, in one form.
  static const TFormatter<double> formatter(0, 10, 0, SNumericFormat::Scientific(0, 2),
                                            SNumericFormat::Scientific(0, 2), UnitsOf<>());
  return formatter;
}

void CDFTRegularization::SetDefaults() {
  index_ = 0;
  for (int i = 0; i < kCount; ++i) values_[i] = DRegParam(kPresets[i]);
}

bool CDFTRegularization::ReadData(ByteReader& in) {
  std::uint16_t index = in.U16();
  if (index >= kCount) index = 0;
  if (StoredVersion() == 1) {
    std::array<double, kOldCount> old{};
    for (double& value : old) value = in.F64();
    if (!in.Good()) return false;
    const double kept = index < kOldCount ? old[index] : 0;
    SetDefaults();
    values_[kUserIndex] = DRegParam(kept);
    index_ = kUserIndex;
    return true;
  }
  index_ = index;
  for (DRegParam& value : values_) in.Read(value);
  return in.Good();
}

bool CDFTRegularization::WriteData(ByteWriter& out) const {
  out.U16(index_);
  for (const DRegParam& value : values_) out.Write(value);
  return out.Good();
}

double CDFTRegularization::GetValueAt(int index) const {
  return index >= 0 && index < kCount ? values_[index].GetValue() : 0;
}

void CDFTRegularization::SetValueAt(int index, double value) {
  if (index >= 0 && index < kCount) values_[index].SetValue(value);
}

CStr CDFTRegularization::GetText() const {
  if (index_ >= kCount) return {};
  return LoadFormat(text::KernelSmoothingFormat) % values_[index_].GetEditText();
}

CStr CDFTRegularization::GetChoiceText(int index) const {
  CStr choice = values_.at(index).GetEditText();
  if (index == kUserIndex) choice += CStr(text::KernelUserSmoothing);
  return choice;
}
