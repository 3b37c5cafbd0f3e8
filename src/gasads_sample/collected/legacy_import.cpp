// The measured data of a sample that an older instrument or the older driver software kept as one fixed record.

#include <cmath>
#include <cstdint>
#include <limits>

#include "gasads_sample/collected/gas_ads_collected_data.h"
#include "gasads_sample/collected/legacy_records.h"

namespace {

constexpr double kStandardKelvin = 273.15;
constexpr double kStandardMmHg = 760;

// Free-space fields of the records.
constexpr std::size_t kColdFreeSpaceAt = 197;
constexpr std::size_t kWarmFreeSpaceAt = 1729;
constexpr std::size_t kFreeSpaceMeasuredAt = 685;
constexpr std::size_t kLayoutDMeasuredAt = 260;
constexpr std::size_t kLayoutDColdAt = 8596;
constexpr std::size_t kLayoutDBlankAt = 8406;

// Descriptive fields.
constexpr std::size_t kSourceIndexAt = 155;
constexpr std::size_t kAnalysisKindAt = 201;
constexpr std::size_t kLayoutDKindAt = 144;

constexpr std::uint16_t kEnteredSubKind = 9;
constexpr std::uint16_t kMeasuredSubKind = 1;
constexpr const wchar_t* kEnteredSource = L"Palomid";
constexpr const wchar_t* kEnteredMethod = L"ENTERED";

bool IsEntered(ByteSpan record) { return !record.empty() && record[0] == legacy_status::Entered; }

/// A Po group kept as a float: truncated toward zero, and kept to its low 16 bits.
std::uint16_t GroupOf(float value) {
  if (!std::isfinite(value) || std::fabs(value) >= static_cast<float>(std::numeric_limits<std::int32_t>::max()))
    return 0;
  return static_cast<std::uint16_t>(static_cast<std::int32_t>(value));
}

/// A fixed nine-character field, zero bytes and all.
std::string_view RawTextAt(ByteSpan record, std::size_t offset) {
  if (offset >= record.size()) return {};
  return {reinterpret_cast<const char*>(record.data()) + offset, std::min(kLegacyTextBytes, record.size() - offset)};
}

}  // namespace

/// What tells the six imports apart.
struct CGasAdsCollectedData::SLegacyImport {
  ELegacyLayout layout;
  CStr sourceName;
  CStr collectionMethod;
  std::uint16_t sourceIndex;
  std::uint8_t kindCode;
  std::uint16_t subKindCode;
  bool setsTimes;
  bool dayFirst;
};

void CGasAdsCollectedData::ImportLegacyRecord(ByteSpan record, const SLegacyImport& import) {
  BeginUpdate();
  SetOptionWord(0);
  poAndT_.LoadLegacyPo(import.layout, record);
  switch (import.layout) {
    case ELegacyLayout::A:
      freeSpace_.InitFromLegacyA(record);
      break;
    case ELegacyLayout::B:
      freeSpace_.InitFromLegacyB(record);
      break;
    case ELegacyLayout::C:
      freeSpace_.InitFromLegacyC(record);
      break;
    case ELegacyLayout::D:
      freeSpace_.InitFromLegacyD(record);
      break;
  }
  SetSourceName(import.sourceName);
  SetCollectionMethod(import.collectionMethod);
  SetSourceIndex(import.sourceIndex);
  fsFactor_ = kLegacyImportFSFactor;
  nonIdealityCorrection_ = 0;
  SetExtraText({});
  SetKindCode(import.kindCode);
  SetSubKindCode(import.subKindCode);
  if (import.setsTimes) {
    const SLegacyLayout& at = GetLegacyLayout(import.layout);
    // A date that the record does not hold stays unset, and so shows nothing, as for a sample never analysed.
    const auto stamp = [&](std::size_t dateAt, std::size_t timeAt) {
      const auto time = ParseLegacyDateTime(RawTextAt(record, dateAt), RawTextAt(record, timeAt), import.dayFirst);
      return time ? CDateTimeValue(*time) : CDateTimeValue();
    };
    SetStartStamp(stamp(at.startDateAt, at.startTimeAt));
    SetEndStamp(stamp(at.endDateAt, at.endTimeAt));
  }
  pressureTable_.LoadLegacyPoints(import.layout, record, *this);
  NotifyObservers();
  EndUpdate();
}

void CGasAdsCollectedData::ImportLayoutARecord(ByteSpan record, CStr& /*messages*/) {
  const std::uint8_t kind = LegacyField<std::uint8_t>(record, kAnalysisKindAt);
  const std::uint8_t code = kind == 2 ? 15 : kind == 3 ? 14 : 16;
  ImportLegacyRecord(record, {ELegacyLayout::A, L"6170/7690", L"6170/7690",
                              LegacyField<std::uint16_t>(record, kSourceIndexAt), code, kMeasuredSubKind, true, false});
}

void CGasAdsCollectedData::ImportLayoutAEnteredRecord(ByteSpan record, CStr& /*messages*/) {
  ImportLegacyRecord(record, {ELegacyLayout::A, kEnteredSource, kEnteredMethod, 1, 0, kEnteredSubKind, false, false});
}

void CGasAdsCollectedData::ImportLayoutBRecord(ByteSpan record, CStr& /*messages*/) {
  ImportLegacyRecord(record, {ELegacyLayout::B, L"6170M", L"6170M", 1,
                              LegacyField<std::uint8_t>(record, kAnalysisKindAt), kMeasuredSubKind, true, false});
}

void CGasAdsCollectedData::ImportLayoutBEnteredRecord(ByteSpan record, CStr& /*messages*/) {
  ImportLegacyRecord(record, {ELegacyLayout::B, kEnteredSource, kEnteredMethod, 1, 0, kEnteredSubKind, false, false});
}

void CGasAdsCollectedData::ImportLayoutCRecord(ByteSpan record, CStr& /*messages*/) {
  const auto index = LegacyField<std::uint16_t>(record, kSourceIndexAt);
  ImportLegacyRecord(record, {ELegacyLayout::C, L"7695", L"7695", index, 17, index, true, false});
}

void CGasAdsCollectedData::ImportLayoutDRecord(ByteSpan record, CStr& /*messages*/) {
  const auto kind = LegacyField<std::int16_t>(record, kLayoutDKindAt);
  const std::uint8_t code = kind == 0 ? 21 : kind == 1 ? 20 : kind == 2 ? 19 : 18;
  ImportLegacyRecord(
      record, {ELegacyLayout::D, CStr::FromAnsi(LegacyText(record, kLayoutDSourceAt, kLayoutDSourceRoom)),
               CStr::FromAnsi(LegacyText(record, kLayoutDMethodAt, kLayoutDMethodRoom)), 1, code, 0, true, true});
}

void CGasCollPoAndT::LoadLegacyPo(ELegacyLayout layout, ByteSpan record) {
  measuredPoFlag = false;
  poTable2.RemoveAll();
  poTable3.RemoveAll();
  if (layout == ELegacyLayout::D) {
    poTable1.RemoveAll();
    return;
  }
  const SLegacyLayout& at = GetLegacyLayout(layout);
  const int count = LegacyField<std::int16_t>(record, at.poCountAt);
  const bool fills = LegacyField<std::uint8_t>(record, at.poFlagAt) != 0 && count > 0;
  if (layout == ELegacyLayout::C) {
    psatGasTable.RemoveAll();
    if (!fills) return;
  } else if (IsEntered(record)) {
    poTable1.RemoveAll();
    return;
  }
  poTable1.SetCount(std::clamp(count, 0, at.poRoom));
  if (!fills) return;
  for (int i = 0; i < poTable1.GetCount(); ++i) {
    PoPoint& entry = poTable1[i];
    entry.value = LegacyField<std::int16_t>(record, at.poValuesAt + 2 * i);
    entry.group = GroupOf(LegacyField<float>(record, at.poGroupsAt + 4 * i));
  }
}

void CGasCollFreespace::EndLegacyInit() {
  quasiTable.RemoveAll();
  reserved = 0;
  portVolume.Value() = 0;
}

void CGasCollFreespace::InitFromLegacyA(ByteSpan record) { InitMeasuredFromLegacy(record, !IsEntered(record)); }

void CGasCollFreespace::InitFromLegacyB(ByteSpan record) {
  const bool measured = !IsEntered(record) && LegacyField<std::uint8_t>(record, kFreeSpaceMeasuredAt) != 0;
  warmMeasuredPresent = coldMeasuredPresent = measured;
  if (measured) {
    mode = EGasFreeSpaceMode::Measured;
    coldMeasured.Value() = LegacyField<float>(record, kColdFreeSpaceAt) * kStandardKelvin;
    warmMeasured.Value() = LegacyField<float>(record, kWarmFreeSpaceAt) * kStandardKelvin;
    warmMeasuredStatus = coldMeasuredStatus = 0;
  } else {
    mode = EGasFreeSpaceMode::Entered;
  }
  blankCold = 0;
  EndLegacyInit();
}

void CGasCollFreespace::InitFromLegacyC(ByteSpan record) { InitMeasuredFromLegacy(record, true); }

void CGasCollFreespace::InitMeasuredFromLegacy(ByteSpan record, bool measured) {
  mode = EGasFreeSpaceMode::Measured;
  warmMeasuredPresent = coldMeasuredPresent = measured;
  if (measured) {
    coldMeasured.Value() = LegacyField<float>(record, kColdFreeSpaceAt) * kStandardKelvin;
    warmMeasured.Value() = 0;
    warmMeasuredStatus = coldMeasuredStatus = 0;
  }
  blankCold = 0;
  EndLegacyInit();
}

void CGasCollFreespace::InitFromLegacyD(ByteSpan record) {
  warmMeasuredPresent = coldMeasuredPresent = true;
  warmMeasured.Value() = 0;
  warmMeasuredStatus = coldMeasuredStatus = 0;
  const bool measured = LegacyField<std::uint8_t>(record, kLayoutDMeasuredAt) != 0;
  coldMeasured.Value() = measured ? LegacyField<float>(record, kLayoutDColdAt) * kStandardMmHg : 0.0;
  blankCold = LegacyField<float>(record, kLayoutDBlankAt);
  EndLegacyInit();
}

bool CGasCollPressTable::LoadLegacyPoints(ELegacyLayout layout, ByteSpan record, const CGasAdsCollectedData& data) {
  const SLegacyLayout& at = GetLegacyLayout(layout);
  const int count = std::clamp<int>(LegacyField<std::int16_t>(record, at.pointCountAt), 0, at.pointRoom);
  double factor = 1;
  if ((layout == ELegacyLayout::A || layout == ELegacyLayout::B) && IsEntered(record)) {
    // Entered records keep relative pressures.
    factor = data.GetPo();
    stateWord_ = 0;
  }
  const double weight = LegacyField<float>(record, at.weightAt);
  const auto pressure = [&](int i) { return LegacyField<float>(record, at.pressuresAt + 4 * i); };
  const auto quantity = [&](int i) { return LegacyField<float>(record, at.quantitiesAt + 4 * i); };

  points_.SetCount(count);
  bool atAnalysisTemperature = false;
  for (int i = 0; i < count; ++i) {
    CPressureData& point = points_.GetPoint(i);
    point = CPressureData();
    point[CPressureData::AbsolutePressure] = pressure(i) * factor;
    point[CPressureData::QuantityDosed] =
        data.DoseFromQuantity(quantity(i) / weight, point[CPressureData::AbsolutePressure], atAnalysisTemperature);
    point.option = LegacyField<std::uint16_t>(record, at.groupsAt + 2 * i);
  }

  if (layout != ELegacyLayout::D) {
    turnCount_ = std::min<std::uint16_t>(LegacyField<std::uint16_t>(record, at.turnCountAt), count);
    return true;
  }
  // The desorption branch starts where pressure and quantity first fall together.
  turnCount_ = static_cast<std::uint16_t>(count);
  for (int i = 1; i < count; ++i) {
    if (pressure(i) < pressure(i - 1) && quantity(i) < quantity(i - 1)) {
      turnCount_ = static_cast<std::uint16_t>(i);
      break;
    }
  }
  return true;
}
