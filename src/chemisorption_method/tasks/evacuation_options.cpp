#include "chemisorption_method/tasks/evacuation_options.h"

#include <algorithm>
#include <limits>

#include "foundation/format.h"
#include "report_model/report_options_table.h"
#include "texts/chem_tasks.h"

namespace {

using enum EEvacuationTimeUnit;

constexpr double kMinutesPerHour = 60;
constexpr double kMsPerMinute = 60'000;

}  // namespace

CEvacuationOptions::CEvacuationOptions(CCoordSubset* owner, EEvacuationTimeUnit unit)
    : CLinkSubsetOptions(owner), timeUnit_(unit) {
  SetDefaults();
}

CEvacuationOptions::CEvacuationOptions(const CEvacuationOptions& other, CCoordSubset* owner)
    : CEvacuationOptions(other) {
  CLinkSubsetOptions::operator=(CLinkSubsetOptions(owner));
  SetVacuumLevel(other.vacuumLevel.GetValue());
}

CEvacuationOptions::CEvacuationOptions(const CEvacuationOptions& other, const TFormattedNumeric<double>& newTime,
                                       CCoordSubset* owner)
    : CEvacuationOptions(other, owner) {
  time = newTime.GetValue();
  timeUnit_ = newTime.GetUnits().IsSingle(Time_Hours_T::Instance()) ? Hours : Minutes;
}

void CEvacuationOptions::SetTimeUnit(EEvacuationTimeUnit unit) {
  if (timeUnit_ == Hours && unit == Minutes) time *= kMinutesPerHour;
  if (timeUnit_ == Minutes && unit == Hours) time /= kMinutesPerHour;
  timeUnit_ = unit;
}

std::uint32_t CEvacuationOptions::GetDuration() const {
  // 4.1 hours come out a hair below 246 minutes, and must not lose a whole minute by it.
  constexpr double kRoundingSlack = 1e-3;
  if ((timeUnit_ != Minutes && timeUnit_ != Hours) || !(time > 0)) return 0;
  const double milliseconds = time * (timeUnit_ == Hours ? kMinutesPerHour : 1) * kMsPerMinute + kRoundingSlack;
  return static_cast<std::uint32_t>(std::min<double>(milliseconds, std::numeric_limits<std::uint32_t>::max()));
}

void CEvacuationOptions::SetVacuumLevel(double level) {
  vacuumLevel.Value() = level;
  vacuumSetPoint.Value() = level * kSetPointPerLevel;
}

const TFormattedNumeric<double>& CEvacuationOptions::GetShownVacuum() const {
  if (HasFeature(EFeature::VacuumSetPoint)) return vacuumSetPoint;
  return vacuumLevel;
}

void CEvacuationOptions::AddReportRows(CReportOptionsTable& table) const {
  const CStr timeText =
      timeUnit_ == Minutes ? UEvacuationTime(GetWholeMinutes()).GetValueText() : DEvacuationTime(time).GetValueText();
  table.AddRow(LoadFormat(text::EvacuateForTime) % timeText,
               LoadFormat(text::EvacuateBelowVacuum) % GetShownVacuum().GetValueText());
  AddLabelledValueById(table, text::TaskEvacuationRateLabel, rate);
  AddLabelledValueById(table, text::TaskUnrestrictedPressureLabel, pressure);
}

void CEvacuationOptions::SetDefaults() {
  rate.SetDefault();
  pressure.SetDefault();
  vacuumLevel.SetDefault();
  vacuumSetPoint.SetDefault();
  time = timeUnit_ == Hours ? DEvacuationTime().GetValue() : UEvacuationTime().GetValue();
  fastEvacuation = false;
}

bool CEvacuationOptions::ReadData(ByteReader& in) {
  const int version = StoredVersion();
  in.Read(rate, pressure);
  SetVacuumLevel(version >= 4 ? in.F64() : in.F64() / kSetPointPerLevel);
  time = version >= 3 ? in.F64() : in.U16();
  if (version >= 4) {
    in.Read(timeUnit_);
  } else {
    timeUnit_ = version == 3 ? Hours : Minutes;
  }
  if (version >= 2) in.Read(AsFlag16(fastEvacuation));
  return in.Good();
}

bool CEvacuationOptions::ReadOlderTaskFields(ByteReader& in, int taskVersion) {
  timeUnit_ = Minutes;
  SetDefaults();
  if (taskVersion <= 2) in.Read(AsFlag16(fastEvacuation));
  in.Read(pressure, StoredAs<std::uint16_t>(time));
  if (taskVersion >= 2) in.Read(vacuumSetPoint);
  if (taskVersion >= 3) in.Read(rate);
  OnVacuumSetPointCommitted();
  return in.Good();
}

bool CEvacuationOptions::WriteData(ByteWriter& out) const {
  return out.Write(rate, pressure, vacuumLevel, time, timeUnit_, AsFlag16(fastEvacuation));
}
