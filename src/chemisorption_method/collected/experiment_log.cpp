#include "chemisorption_method/collected/experiment_log.h"

#include <limits>

#include "foundation/format.h"
#include "numerics/standard_conditions.h"

namespace {

constexpr size_t kOldStepBytes = 5;
constexpr size_t kOldDetailBytes = 4;

}  // namespace

void CExperimentEvent::ConvertTemperatures() {
  if (!(firstTemperature > 0 && secondTemperature > 0)) return;
  firstTemperature -= kStandardTemperature;
  secondTemperature -= kStandardTemperature;
}

CStr CExperimentEvent::GetTimeText() const { return ElapsedTimeText(time); }

CStr CExperimentEvent::GetDetailText() const {
  return kind == EExperimentStep::Evacuation || kind == EExperimentStep::LeakTest ? CStr() : detailText;
}

double CExperimentEvent::GetPressure() const {
  return HasPressure() ? pressure : std::numeric_limits<double>::quiet_NaN();
}

bool CExperimentEvent::ReadData(ByteReader& in) {
  const bool narrow = StoredVersion() < 2;
  in.Read(number, kind);
  stepText = narrow ? in.FixedNarrow(kOldStepBytes) : in.Str();
  in.Read(time);
  detailText = narrow ? in.FixedNarrow(kOldDetailBytes) : in.Str();
  return in.Read(firstTemperature, secondTemperature, value, pressure);
}

bool CExperimentEvent::WriteData(ByteWriter& out) const {
  return out.Write(number, kind, stepText, time, detailText, firstTemperature, secondTemperature, value, pressure);
}

CStr ElapsedTimeText(std::uint16_t seconds) { return MakeFormat(L"%d:%02d") % (seconds / 60) % (seconds % 60); }
