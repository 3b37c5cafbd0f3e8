#include "samples/degas/degas_cond.h"

#include <algorithm>
#include <cmath>

#include "foundation/msg_box.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/subset_file.h"
#include "report_model/report_options_table.h"
#include "texts/degas_conditions.h"
#include "ui_framework/files/file_locations.h"

namespace {

constexpr double kMicronsPerMmHg = 1000;

}  // namespace

CDegasCond::CDegasCond(CFileManager* manager, const CFileSpec& path, EAccessMode mode, SubsetType kind)
    : CCoordSubset(manager, path, mode), kind_(kind) {
  SetDefaults();
  Load();
}

CDegasCond::CDegasCond(CCoordSubset* parent, SubsetType kind) : CCoordSubset(parent), kind_(kind) {
  SetDefaults();
  Load();
}

CDegasCond& CDegasCond::operator=(const CDegasCond& other) {
  SDegasValues::operator=(other);
  return *this;
}

std::unique_ptr<CDegasCond> CreateDegasCond(const CFileSpec& path, EAccessMode mode) {
  CFileLocations* locations = CFileLocations::Get();
  return std::make_unique<CDegasCond>(locations ? &locations->GetFileManager() : nullptr, path, mode);
}

bool CDegasCond::ImportFrom(const CFileSpec& path) {
  CDegasCond imported(GetFileManager(), path, EAccessMode::Read);
  CSubsetFile* file = imported.GetSubsetFile();
  // Reading alone would not tell: the default file stands in for a missing entry.
  if (!file || !file->HasSubset(imported.GetTypeId()) || !imported.ReadFromFile(file)) {
    CMsgBox::Error(LoadFormat(text::NoDegasConditionsInFile) % path.GetPath());
    return false;
  }
  *this = imported;
  return true;
}

TFormattedNumeric<double> CDegasCond::GetStepRampRate(int index) const {
  return steps.GetAt(index).RampRate(useQZRampRate ? EDegasRamp::QZ : EDegasRamp::QW);
}

EDegasMode CDegasCond::GetDegasMode() const {
  if (!HasFeature(EFeature::DegasSteps)) return EDegasMode::SingleStep;
  return HasFeature(EFeature::DegasVacuumSetPoint) ? EDegasMode::Steps : EDegasMode::DegasUnit;
}

TextId CDegasCond::GetBackfillTextId() const {
  if (!backfill || GetDegasMode() == EDegasMode::SingleStep) return YesNoStringId(backfill);
  return backfillType == EBackfillType::Automatic ? text::DegasBackfillAutomatic : text::DegasBackfillWait;
}

void CDegasCond::ApplyVacuumSetPoint() {
  vacuumLevel.SetValue(std::min(vacuumSetPoint.GetValue() / kMicronsPerMmHg, vacuumLevel.GetMax()));
}

bool CDegasCond::WriteToFile(CSubsetFile* file) {
  if (!CCoordSubset::WriteToFile(file)) return false;
  if (!IsRoot()) return true;
  file->SetAttribute(attribute::Creator, GetFileManager()->GetCreatorName(kind_));
  file->SetAttribute(attribute::FormatVersion, L"V01.00");
  file->SetAttribute(attribute::DocumentTag, L"DgCond");
  file->SetAttribute(attribute::Description, description);
  return file->WriteAttributes();
}

void CDegasCond::SetDefaults() {
  SDegasValues::operator=({});
  description = text::DegasDefaultDescription;
}

bool CDegasCond::ReadData(ByteReader& in) {
  const int version = StoredVersion();
  if (version <= 2) SetDefaults();
  if (version >= 2) {
    description = version >= 5 ? in.Str() : in.FixedNarrow(51);
    // After an unreadable table there is no telling where the other fields are.
    if (steps.Read(in) && version >= 3) ReadPhases(in);
  }
  if (steps.GetCount() == 0) AddStepFromHeatingPhase();
  return in.Good();
}

void CDegasCond::ReadPhases(ByteReader& in) {
  const int version = StoredVersion();
  in.Read(AsFlag16(useQZRampRate), evacuationRampRate, evacuationTarget, evacuationRate, unrestrictedPressure);
  if (version >= 6) {
    in.Read(vacuumLevel);
    vacuumSetPoint.SetValue(std::min(vacuumLevel.GetValue() * kMicronsPerMmHg, vacuumSetPoint.GetMax()));
  } else {
    in.Read(vacuumSetPoint);
    ApplyVacuumSetPoint();
  }
  in.Read(evacuationTime, heatingRampRate, heatingTarget, soakTime, holdPressure, AsFlag16(backfill));
  backfillType = version >= 4 ? in.Get<EBackfillType>() : EBackfillType::Automatic;
  if (version == 6) in.Skip(2 * sizeof(std::uint16_t));
}

void CDegasCond::AddStepFromHeatingPhase() {
  CDegasTableEntry step;
  step.soakTemp.SetValue(std::trunc(heatingTarget.GetValue()));
  step.soakTime = soakTime;
  step.qwRampRate.SetValue(heatingRampRate.GetValue());
  step.qzRampRate = heatingRampRate;
  steps.InsertAt(step, 0);
}

bool CDegasCond::WriteData(ByteWriter& out) const {
  return out.Write(description, steps, AsFlag16(useQZRampRate), evacuationRampRate, evacuationTarget, evacuationRate,
                   unrestrictedPressure, vacuumLevel, evacuationTime, heatingRampRate, heatingTarget, soakTime,
                   holdPressure, AsFlag16(backfill), backfillType);
}
