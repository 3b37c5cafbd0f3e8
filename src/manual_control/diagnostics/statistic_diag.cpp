#include "manual_control/diagnostics/statistic_diag.h"

#include <cmath>

#include "foundation/format.h"
#include "numerics/running_statistics.h"
#include "texts/diagnostics.h"
#include "units/base_units.h"
#include "units/value_types/instrument_values.h"

namespace {

constexpr float kZeroCelsius = 273.15F;

CStr PoSymbol() { return GetBaseUnits().GetUnitsLabel(UnitsOf<GasPo_T>()); }

}  // namespace

CStatisticDiag::CStatisticDiag(CDiagData& owner, const TFormatter<double>& valueFormat,
                               const TFormatter<double>& spreadFormat, float defaultValue)
    : CDiag(owner),
      valueFormat_(valueFormat),
      spreadFormat_(spreadFormat),
      default_(defaultValue),
      last_(defaultValue) {}

void CStatisticDiag::SetValues(std::span<const double> values) {
  if (values.empty()) return;
  const auto value = static_cast<float>(values.front());
  if (value == last_ || value == 0 || !std::isfinite(value)) return;
  ring_[next_] = last_ = value;
  next_ = (next_ + 1) % kRingSize;
  wrapped_ = wrapped_ || next_ == 0;
}

CStatisticDiag::SSummary CStatisticDiag::GetSummary() const {
  CRunningStatistics statistics;
  statistics.Add(wrapped_ ? kRingSize : next_, ring_.data());
  if (statistics.GetCount() == 0) return {default_, 0, default_, default_};
  return {statistics.GetMean(), 2 * statistics.GetStdDev(), statistics.GetMin(), statistics.GetMax()};
}

void CStatisticDiag::SetDefaults() {
  wrapped_ = false;
  next_ = 0;
  last_ = default_;
  ring_ = {};
}

bool CStatisticDiag::ReadData(ByteReader& in) {
  return in.Read(AsFlag32(wrapped_), next_, last_, ring_) && next_ >= 0 && next_ < kRingSize;
}

bool CStatisticDiag::WriteData(ByteWriter& out) const { return out.Write(AsFlag32(wrapped_), next_, last_, ring_); }

CManifoldTempDiag::CManifoldTempDiag(CDiagData& owner)
    : CStatisticDiag(owner, DManifoldTempDiag::Formatter(), DManifoldTempSpreadDiag::Formatter(), kZeroCelsius) {}

CStr CManifoldTempDiag::GetTitle() const {
  return LoadFormat(text::DiagManifoldTemperature) % DManifoldTempDiag().GetUnitsLabel();
}

CStr CManifoldTempDiag::GetResetQuestion(const CStr&) const { return CStr(text::AskResetTemperature); }

CNitrogenP0Diag::CNitrogenP0Diag(CDiagData& owner)
    : CStatisticDiag(owner, DNitrogenP0Diag::Formatter(), DNitrogenP0Diag::Formatter(), 0) {}

CStr CNitrogenP0Diag::GetTitle() const {
  return LoadFormat(text::DiagNitrogenPo) % PoSymbol() % DNitrogenP0Diag().GetUnitsLabel();
}

CStr CNitrogenP0Diag::GetResetQuestion(const CStr&) const { return LoadFormat(text::AskResetNitrogenPo) % PoSymbol(); }
