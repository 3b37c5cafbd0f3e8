#include "instrument/calibration/cal_dat.h"

#include "foundation/msg_box.h"
#include "foundation/storage/subset_types.h"
#include "platform/clock.h"
#include "texts/instrument.h"

namespace {

constexpr float kDefaultReferenceVolume = 25;
constexpr float kDefaultSystemVolume = 34;
constexpr float kDefaultFurnaceResistance = 6.5;
constexpr float kDefaultFurnaceVoltage = 28;
constexpr double kDefaultFullScale = 100;

/// The table of file versions 1 and 2.
struct SOldCalRecord {
  PerPort<SCalTwoPoint> portPoints{};
  SCalRecord same;
  WIRE_LAYOUT(968, portPoints, same.manifoldTransducer, same.secondTransducers, same.temperatureOffsets,
              same.temperaturePoints, same.firstReserved, same.secondReserved, same.servo, same.vacuumGauge,
              same.volume, same.furnace.resistance, same.furnace.voltage, same.furnace.date)
};

bool ReadOldTable(ByteReader& in, SCalRecord& table) {
  SOldCalRecord old;
  if (!wire::Decode(in.Raw(SOldCalRecord::kWireSize), old)) return false;
  table = old.same;
  std::ranges::transform(old.portPoints, table.portPoints.begin(), [](const SCalTwoPoint& points) {
    return SCalOnePoint{.raw = points.raw1, .value = points.value1, .date = points.date1};
  });
  return true;
}

std::uint32_t ItemCount(ECalKind kind) {
  if (kind <= eCalKindTempOffset) return kSensorPositions;
  return kind <= eCalKindTempHigh ? kAnalyzerPorts : 1;
}

}  // namespace

CCalDat::CCalDat(const CFileSpec& file, EAccessMode mode, std::shared_ptr<CInstConfigBase> config)
    : UnitSubset(file, mode),
      CInstConfigData(std::move(config)),
      file_(file),
      keeper_(*this, [this] { return GetConfig().GetDisplayText(); }) {
  SetDefaults();
  if (Load()) keeper_.NoteFileHolds();
  if (!IsValid() && !GetConfig().IsDemo())
    CMsgBox::Error(LoadFormat(text::CalibrationNotRead) % file.GetCompactPath(kShownPathLength));
  CInstConfigData::Register();
}

SubsetType CCalDat::GetTypeId() const { return subset_type::Calibration; }

void CCalDat::SetDefaults() {
  table_ = {};
  table_.volume.systemVolume = kDefaultSystemVolume;
  table_.furnace.resistance.fill(kDefaultFurnaceResistance);
  table_.furnace.voltage = kDefaultFurnaceVoltage;
  referenceVolume_ = kDefaultReferenceVolume;
  fullScales_.fill(kDefaultFullScale);
}

bool CCalDat::ReadData(ByteReader& in) {
  SetDefaults();
  const bool tableRead =
      StoredVersion() >= 3 ? wire::Decode(in.Raw(SCalRecord::kWireSize), table_) : ReadOldTable(in, table_);
  in.Read(referenceVolume_);
  if (StoredVersion() >= 2) in.Read(fullScales_);
  return tableRead && in.Good();
}

bool CCalDat::WriteData(ByteWriter& out) const {
  out.Raw(wire::Encode(table_));
  return out.Write(referenceVolume_, fullScales_);
}

CalDate CCalDat::DateOf(ECalKind kind, std::uint32_t index) const {
  const bool manifold = index == kManifoldPosition;
  switch (kind) {
    case eCalKindPortPoint:
      return manifold ? table_.manifoldTransducer.date1 : table_.portPoints.at(index).date;
    case eCalKindPortTable:
      return manifold ? table_.manifoldTransducer.date2 : table_.portTables.at(index).date;
    case eCalKindPairFirst:
      return table_.secondTransducers.at(index).date1;
    case eCalKindPairSecond:
      return table_.secondTransducers.at(index).date2;
    case eCalKindTempOffset:
      return table_.temperatureOffsets.at(index).date;
    case eCalKindTempLow:
      return table_.temperaturePoints.at(index).date1;
    case eCalKindTempHigh:
      return table_.temperaturePoints.at(index).date2;
    case eCalKindServo:
      return table_.servo.date;
    case eCalKindVacLow:
      return table_.vacuumGauge.date1;
    case eCalKindVacHigh:
      return table_.vacuumGauge.date2;
    case eCalKindVolume:
      return table_.volume.date;
    case eCalKindFurnace:
      return table_.furnace.date;
  }
  return kNeverCalibrated;
}

bool CCalDat::IsAnyMissing(ECalKind first, ECalKind last) const {
  for (int number = first; number <= last; ++number) {
    const auto kind = static_cast<ECalKind>(number);
    for (std::uint32_t index = 0; index < ItemCount(kind); ++index) {
      if (IsKindMissing(kind, index)) return true;
    }
  }
  return false;
}

bool CCalDat::SetSystemVolume(float volume) { return SetVolumes(referenceVolume_, volume); }

bool CCalDat::SetReferenceVolume(float volume) {
  referenceVolume_ = volume;
  return SaveOrReport();
}

bool CCalDat::SetVolumes(float referenceVolume, float systemVolume) {
  table_.volume = {systemVolume, static_cast<CalDate>(GetClock().Now())};
  return SetReferenceVolume(referenceVolume);
}

bool CCalDat::SetMFCFullScales(const PerPort<double>& fullScales) {
  fullScales_ = fullScales;
  return SaveOrReport();
}

bool CCalDat::SetFurnacePower(const SCalFurnace& furnace) {
  table_.furnace = furnace;
  return SaveOrReport();
}
