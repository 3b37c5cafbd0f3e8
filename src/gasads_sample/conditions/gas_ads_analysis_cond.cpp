#include "gasads_sample/conditions/gas_ads_analysis_cond.h"

#include <algorithm>

#include "foundation/storage/file_manager.h"
#include "foundation/storage/subset_file.h"
#include "texts/chem_conditions.h"

namespace {

enum Version {
  Wide60Description = 1,
  WithLegacyExtras = 3,
  FirstCurrentLayout = 5,
  WithLateValues = 6,
  WithOptionFlag = 8,
  WithWideDescription = 9,
  WithGases = 10
};

constexpr size_t kOldestDescriptionBytes = 60;
constexpr size_t kNarrowDescriptionBytes = 41;

// What records from before the late values existed stand for.
constexpr std::uint16_t kLegacyW1 = 0;
constexpr double kLegacyD1 = 300.0;
constexpr std::uint16_t kLegacyW2 = 10;
constexpr std::uint16_t kLegacyW3 = 0;

constexpr int kFullForm = 12166;
constexpr int kAlternateForm = 11071;
constexpr int kPressureTableForm = 12159;
constexpr int kCompactForm = 2402;
constexpr int kPreparationForm = 11102;
constexpr int kNoMeasuredPoPreparationForm = 2404;
constexpr int kCompactPreparationForm = 12505;

}  // namespace

CGasAdsAnalysisCond::CGasAdsAnalysisCond(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CCoordSubset(manager, path, mode) {
  SetDefaults();
  Load();
}

CGasAdsAnalysisCond::CGasAdsAnalysisCond(CCoordSubset* parent) : CCoordSubset(parent) {
  SetDefaults();
  Load();
}

CGasAdsAnalysisCond::~CGasAdsAnalysisCond() = default;

double CGasAdsAnalysisCond::GetLowPressureDose() const {
  if (const SLowPressureDose* dose = pressureOptions.GetActiveDose()) return dose->amount.GetValue();
  if (HasFeature(EFeature::DosingFromPressureTable) && pressureTable.GetPointCount() > 0)
    return pressureTable.GetDoseValue(0);
  return 0;
}

void CGasAdsAnalysisCond::GetEquilibrationIntervalRange(std::uint16_t& minimum, std::uint16_t& maximum) const {
  minimum = maximum = equilibration.interval.GetValue();
  if (!HasFeature(EFeature::DosingFromPressureTable) || equilibration.steps.empty()) return;
  const auto [lowest, highest] = std::ranges::minmax(equilibration.steps, {}, &SEquilibrationStep::interval);
  minimum = lowest.interval;
  maximum = highest.interval;
}

int CGasAdsAnalysisCond::GetEditorTemplateId() const {
  if (HasFeature(EFeature::AlternateConditionsForm)) return kAlternateForm;
  if (HasFeature(EFeature::DosingFromPressureTable)) return kPressureTableForm;
  return HasFeature(EFeature::CompactConditionsForm) ? kCompactForm : kFullForm;
}

int CGasAdsAnalysisCond::GetPrepEditorTemplateId() const {
  if (HasFeature(EFeature::NoMeasuredPo)) return kNoMeasuredPoPreparationForm;
  return HasFeature(EFeature::CompactPreparationForm) ? kCompactPreparationForm : kPreparationForm;
}

// Files.

bool CGasAdsAnalysisCond::ReadFromFile(CSubsetFile* file) {
  if (!CCoordSubset::ReadFromFile(file)) return false;
  if (StoredVersion() < WithGases) return true;
  return ReadParts(file, {&preparation.backfillGas, &poAndT.psatGas, &backfill.backfillGas, &adsorptive});
}

bool CGasAdsAnalysisCond::WriteToFile(CSubsetFile* file) {
  if (!CCoordSubset::WriteToFile(file) ||
      !WriteParts(file, {&preparation.backfillGas, &poAndT.psatGas, &backfill.backfillGas, &adsorptive}))
    return false;
  if (!IsRoot()) return true;
  SetFileAttributes(*file);
  file->SetAttribute(attribute::Creator, GetFileManager()->GetCreatorName(GetTypeId()));
  file->SetAttribute(attribute::Description, description);
  return file->WriteAttributes();
}

void CGasAdsAnalysisCond::SetFileAttributes(CSubsetFile& file) const {
  if (file.GetAttribute(attribute::Creator).IsEmpty())
    file.SetAttribute(attribute::Creator, GetFileManager()->GetCreatorName(GetTypeId()));
  file.SetAttribute(attribute::FormatVersion, L"V01.00");
  file.SetAttribute(attribute::DocumentTag, L"AnlCond");
}

// The record.

void CGasAdsAnalysisCond::SetDefaults() {
  ResetFields();
  if (IsRoot() && GetSubsetFile()) SetFileAttributes(*GetSubsetFile());
}

void CGasAdsAnalysisCond::ResetFields() {
  description = text::DefaultConditionsDescription;
  isoCollectType = EIsoCollectType::Equilibrated;
  for (CBaseDataContainer* part :
       std::initializer_list<CBaseDataContainer*>{&preparation, &freeSpace, &equilibration, &backfill, &pressureTable,
                                                  &pressureOptions, &doseOptions, &poAndT})
    part->SetDefaults();
  pressureTable.SetPressureMode(0);
  optionFlag = false;
  pressureTable.SetStateWord(0);
}

bool CGasAdsAnalysisCond::ReadData(ByteReader& in) {
  ResetFields();
  const int version = StoredVersion();
  if (version < FirstCurrentLayout) {
    description = in.FixedNarrow(version == Wide60Description ? kOldestDescriptionBytes : kNarrowDescriptionBytes);
    ReadLegacyData(in);
  } else {
    description = version >= WithWideDescription ? in.Str() : in.FixedNarrow(kNarrowDescriptionBytes);
    in.Read(isoCollectType, preparation, freeSpace, equilibration, backfill, pressureTable, pressureOptions,
            doseOptions, poAndT);
    if (version >= WithOptionFlag) in.Read(AsFlag16(optionFlag));
    if (version == WithLateValues) {
      std::uint16_t w1 = 0;
      double d1 = 0;
      std::uint16_t w2 = 0;
      std::uint16_t w3 = 0;
      if (in.Read(w1, d1, w2, w3)) ApplyLateValues(w1, d1, w2, w3);
    }
  }
  if (version < WithLateValues) ApplyLateValues(kLegacyW1, kLegacyD1, kLegacyW2, kLegacyW3);
  pressureTable.SetStateWord(0);
  return in.Good();
}

bool CGasAdsAnalysisCond::ReadLegacyData(ByteReader& in) {
  const bool extras = StoredVersion() >= WithLegacyExtras;
  const std::uint16_t interval = in.U16();
  const bool toleranceOn = (in.U16() & 0xFF) != 0;
  const double firstValue = in.F64();
  const double thirdValue = in.F64();
  const double secondValue = in.F64();
  const std::uint16_t lowPressureInterval = in.U16();
  const bool fastEvacuation = in.Flag16();
  const double evacuationRate = in.F64();
  const bool leakTest = in.Flag16();
  const std::uint16_t evacuationMinutes = in.U16();
  const double unrestrictedFrom = in.F64();
  if (extras) in.Skip(1);
  const bool nitrogenBackfill = in.Flag16();
  const bool backfillAtStart = extras && in.Flag16();
  const bool backfillAtEnd = extras ? in.Flag16() : backfill.backfillAtEnd;
  if (!in.Read(pressureTable, freeSpace, pressureOptions, poAndT)) return false;

  // The values of the record itself override what its parts say.
  equilibration.fixedInterval = true;
  equilibration.interval.Value() = interval;
  equilibration.intervalFactor = 1.0;
  pressureOptions.absoluteToleranceOn = toleranceOn;
  pressureOptions.relativeTolerance.Value() = firstValue;
  pressureOptions.absoluteTolerance.Value() = secondValue;
  pressureOptions.maxVolumeIncrement.Value() = thirdValue;
  equilibration.lowPressureInterval = lowPressureInterval;
  preparation.fastEvacuation = fastEvacuation;
  preparation.evacuationRate.Value() = evacuationRate;
  preparation.leakTest = leakTest;
  preparation.evacuationMinutes = evacuationMinutes;
  preparation.unrestrictedFrom.Value() = unrestrictedFrom;
  backfill.gasName = nitrogenBackfill ? L"N2" : L"He";
  backfill.backfillAtStart = backfillAtStart;
  backfill.backfillAtEnd = backfillAtEnd;
  return true;
}

void CGasAdsAnalysisCond::ApplyLateValues(std::uint16_t w1, double d1, std::uint16_t w2, std::uint16_t w3) {
  equilibration.minimumDelayOn = w1 != 0;
  equilibration.minimumDelay = w2;
  preparation.leakTestDuration.Value() = d1;
  freeSpace.lowerBathAfterMeasurement = w3 != 0;
}

bool CGasAdsAnalysisCond::WriteData(ByteWriter& out) const {
  return out.Write(description, isoCollectType, preparation, freeSpace, equilibration, backfill, pressureTable,
                   pressureOptions, doseOptions, poAndT, AsFlag16(optionFlag));
}
