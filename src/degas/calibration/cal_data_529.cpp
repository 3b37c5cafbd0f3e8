#include "degas/calibration/cal_data_529.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "degas/unit/inst_config_529.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/records/date_time_value.h"
#include "foundation/storage/subset_types.h"
#include "platform/clock.h"
#include "texts/instrument.h"
#include "units/value_types/degas_values.h"
#include "units/value_types/instrument_values.h"

namespace {

using namespace dsg_nominal;

constexpr int kShownPathLength = CalibrationFileKeeper::kShownPathLength;

// The nominal points of the vacuum gauge: counts at 0.001 and at 760 mmHg.
constexpr float kVacuumLowPoint = 0.001F;
constexpr float kVacuumHighPoint = 760.0F;
constexpr float kVacuumLowCounts = 252329328.0F;
constexpr float kVacuumHighCounts = 7717519.5F;

// The servo valve's drive runs over 12 bits.
constexpr double kServoDriveTop = 4095;
constexpr double kServoDriveSpan = 3113;

}  // namespace

bool IsDegasCalTimeSet(std::int32_t time) { return time != 0 && time != -1; }

CStr DegasCalDateText(std::int32_t time) {
  if (!IsDegasCalTimeSet(time)) return {};
  const CDateTimeValue value(time);
  return value.GetDateText() + L" " + value.GetTimeText();
}

double DegasNominalPressure(double counts) { return (counts - kZeroCounts) * kScale; }

// The gauge reads the logarithm of the vacuum along its counts.
float DegasNominalVacuum(float counts) {
  const float a = 4 - std::log10(kVacuumLowPoint);
  const float b = 4 - std::log10(kVacuumHighPoint);
  const float slope = (a - b) / (kVacuumLowCounts - kVacuumHighCounts);
  const float intercept = kVacuumLowCounts - a / slope;
  // Held within the nominal points, as the gauge reads: a vacuum below its lower point no longer reads as 1 mmHg.
  const float exponent = std::clamp(slope * (counts - intercept), b, a);
  return std::pow(10.0F, 4 - exponent);
}

float DegasNominalVacuumCounts(double vacuum) {
  const double decades =
      std::log10(std::clamp(vacuum, double{kVacuumLowPoint}, double{kVacuumHighPoint}) / kVacuumLowPoint);
  const double span = std::log10(double{kVacuumHighPoint} / kVacuumLowPoint);
  return static_cast<float>(kVacuumLowCounts + decades / span * (kVacuumHighCounts - kVacuumLowCounts));
}

namespace {

bool IsSet(std::int32_t time) { return IsDegasCalTimeSet(time); }
CStr DateText(std::int32_t time) { return DegasCalDateText(time); }

double NominalPressure(double counts) { return DegasNominalPressure(counts); }

/// The pressure that the servo valve reaches at a drive value, by the nominal transducer.
double NominalServo(double drive) {
  const double countsPerStep = (kFullScaleCounts - kZeroCounts) / kServoDriveSpan;
  return NominalPressure(countsPerStep * (drive - (kServoDriveTop - kFullScaleCounts / countsPerStep)));
}

/// In the active unit, with one decimal and no grouping; a value that rounds to zero has no sign.
CStr ServoText(double pressure) {
  const double shown = std::round(DServoTarget(pressure).GetDisplayValue() * 10) / 10;
  return MakeFormat(L"%.1f") % (shown == 0 ? 0.0 : shown);
}

void Heading(std::wostream& out, const wchar_t* heading) { out << heading << L":\n"; }
void DateLine(std::wostream& out, std::int32_t time) { out << L"    Date:              " << DateText(time) << L"\n"; }

}  // namespace

SDSGCalibration NominalDegasCalibration() {
  SDSGCalibration record;
  record.group1.value1 = static_cast<float>(kZeroCounts);
  record.group1.value2 = static_cast<float>(kScale);
  record.group2 = {.value1a = kVacuumLowCounts,
                   .value2a = kVacuumHighCounts,
                   .value1b = kVacuumLowPoint,
                   .value2b = kVacuumHighPoint};
  record.group3 = {.value1a = 982.0F,
                   .value2a = 4095.0F,
                   .value1b = static_cast<float>(kZeroCounts),
                   .value2b = static_cast<float>(kFullScaleCounts)};
  return record;
}

CCalData529::CCalData529(const CFileSpec& file, std::shared_ptr<CInstConfig529> config)
    : UnitSubset(file, EAccessMode::Edit),
      CInstConfigData(config),
      file_(file),
      keeper_(*this, [this] { return GetConfig().GetDisplayText(); }) {
  SetDefaults();
  if (Load()) keeper_.NoteFileHolds();
  if (!IsValid() && !config->IsDemo())
    CMsgBox::Error(LoadFormat(text::CalibrationNotRead) % file.GetCompactPath(kShownPathLength));
  CInstConfigData::Register();
}

SubsetType CCalData529::GetTypeId() const { return subset_type::DegasCalibration; }

void CCalData529::SetDefaults() { record_ = NominalDegasCalibration(); }

bool CCalData529::ReadData(ByteReader& in) {
  SetDefaults();
  if (wire::Decode(in.Raw(SDSGCalibration::kWireSize), record_)) return true;
  SetDefaults();
  return in.Fail();
}

bool CCalData529::WriteData(ByteWriter& out) const {
  out.Raw(wire::Encode(record_));
  return out.Good();
}

bool CCalData529::IsCalibrated() const {
  const SDSGCalibration& r = record_;
  return IsSet(r.group1.time1) && IsSet(r.group1.time2) && IsSet(r.group2.time1) && IsSet(r.group3.time1) &&
         IsSet(r.group3.time2);
}

SCalMergeFlags CCalData529::MergeUnitRecord(const SDSGUnitConfig& block) {
  const SCalMergeFlags flags = MergeCalibration(record_, block, static_cast<std::int32_t>(GetClock().Now()));
  SaveOrReport();
  return flags;
}

void CCalData529::WriteListing(std::wostream& out) const {
  const SDSGCalibration& r = record_;
  const auto none = [&out] { out << L"    None\n"; };

  Heading(out, L"Vacuum Gauge");
  if (IsSet(r.group2.time1)) {
    DateLine(out, r.group2.time1);
    // What the gauge read by its nominal points, and the vacuum that it was calibrated at, to the places of a
    // vacuum level.
    out << L"    Nominal    = " << DDSGCalVacuum(DegasNominalVacuum(r.group2.value1a)).GetEditText() << L", Actual = "
        << DDSGCalVacuum(r.group2.value1b).GetEditText() << L"\n\n";
  } else {
    none();
  }
  out << L"\n";

  Heading(out, L"Pressure Offset");
  if (IsSet(r.group1.time1)) {
    DateLine(out, r.group1.time1);
    out << L"Nominal=" << DCalPressure1000Scale(NominalPressure(r.group1.value1)).GetEditText() << L"\n\n";
  } else {
    none();
  }
  out << L"\n";

  Heading(out, L"Pressure Scale");
  if (IsSet(r.group1.time2)) {
    DateLine(out, r.group1.time2);
    out << L"    Percent of Nominal = " << CStr(MakeFormat(L"%.2f") % (r.group1.value2 * 100 / kScale)) << L"\n";
  } else {
    none();
  }
  out << L"\n";

  Heading(out, L"Servo Valve");
  const std::int32_t servoTime = std::max(r.group3.time1, r.group3.time2);
  if (IsSet(servoTime)) {
    DateLine(out, servoTime);
    const auto actual = [&r](float counts) { return (counts - r.group1.value1) * r.group1.value2; };
    out << L"    Low Point:  " << L"    Nominal = " << ServoText(NominalServo(r.group3.value1a)) << L"  "
        << L"    Actual = " << ServoText(actual(r.group3.value1b)) << L"  " << L"    High Point: " << L"    Nominal = "
        << ServoText(NominalServo(r.group3.value2a)) << L"  " << L"    Actual = " << ServoText(actual(r.group3.value2b))
        << L"  " << L"\n";
  } else {
    none();
  }
  out << L"\n";
}
