#include "chemisorption_method/conditions/analysis_conditions.h"

#include "foundation/msg_box.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/subset_file.h"
#include "texts/chem_conditions.h"

namespace {

constexpr double kDefaultRepeatEvacuationHours = 1;
constexpr double kLowMaxTaskTemperature = 700;
constexpr size_t kNarrowDescriptionBytes = 41;

}  // namespace

CAnalysisConditions::CAnalysisConditions(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CCoordSubset(manager, path, mode) {
  SetDefaults();
  Load();
}

CAnalysisConditions::CAnalysisConditions(CCoordSubset* sample) : CCoordSubset(sample) {
  SetDefaults();
  Load();
}

DDoseIncrement CAnalysisConditions::GetDoseIncrement() const {
  if (HasFeature(EFeature::DosingFromPressureTable)) return pressureTable.GetAt(0).doseIncrement;
  return dosing.UsesDoseIncrement() ? dosing.GetDoseIncrement() : DDoseIncrement(0);
}

UIEquilibrationInterval CAnalysisConditions::GetEquilibrationInterval() const {
  if (HasFeature(EFeature::DosingFromPressureTable)) return pressureTable.GetAt(0).equilibrationInterval;
  return UIEquilibrationInterval(equilibration.GetEntries().front().interval);
}

double CAnalysisConditions::GetMaxTaskTemperature() const {
  return HasFeature(EFeature::LowTaskTemperature) ? kLowMaxTaskTemperature : taskTemperature.GetMax();
}

bool CAnalysisConditions::ImportFrom(const CFileSpec& path) {
  // The gases come last: reading an older record changes them.
  const std::array<CDataContainer*, 4> records{this, &adsorptive, &preparation.backfillGas, &termination.backfillGas};
  for (CDataContainer* record : records) record->PushSnapshot();
  const bool read = ReadFrom(path, EAccessMode::Read);
  for (CDataContainer* record : records) {
    if (!read) record->RestoreSnapshot();
    record->PopSnapshot();
  }
  if (!read) CMsgBox::SystemError(GetFileError(), path);
  return read;
}

bool CAnalysisConditions::ReadFromFile(CSubsetFile* file) {
  if (!CCoordSubset::ReadFromFile(file)) return false;
  // An older record names its gases itself.
  return StoredVersion() < 5 || ReadParts(file, {&preparation.backfillGas, &termination.backfillGas, &adsorptive});
}

bool CAnalysisConditions::WriteToFile(CSubsetFile* file) {
  if (!CCoordSubset::WriteToFile(file) ||
      !WriteParts(file, {&preparation.backfillGas, &termination.backfillGas, &adsorptive}))
    return false;
  if (!IsRoot()) return true;
  file->SetAttribute(attribute::Creator, GetFileManager()->GetCreatorName(GetTypeId()));
  file->SetAttribute(attribute::FormatVersion, L"V01.00");
  file->SetAttribute(attribute::DocumentTag, L"AnlCond");
  file->SetAttribute(attribute::Description, description);
  return file->WriteAttributes();
}

void CAnalysisConditions::SetDefaults() {
  description = text::DefaultConditionsDescription;
  finalEvacuationTime.SetDefault();
  pressureTable.RemoveAll();
  repeatAnalysis = true;
  repeatEvacuationTime.Value() = kDefaultRepeatEvacuationHours;
  for (CBaseDataContainer* record : std::initializer_list<CBaseDataContainer*>{
           &pressureTable, &preparation, &freeSpace, &temperature, &dosing, &equilibration, &termination, &gas})
    record->SetDefaults();
  taskTemperature.SetDefault();
}

bool CAnalysisConditions::ReadData(ByteReader& in) {
  legacyManualFreeSpace_.reset();
  if (StoredVersion() < 5) SetDefaults();
  description = StoredVersion() >= 3 ? in.Str() : in.FixedNarrow(kNarrowDescriptionBytes);
  if (StoredVersion() < 5) return ReadLegacyData(in);

  in.Read(finalEvacuationTime);
  ReadNestedRecord(in, pressureTable);
  in.Read(AsFlag16(repeatAnalysis), repeatEvacuationTime);
  for (CDataContainer* record : std::initializer_list<CDataContainer*>{&preparation, &freeSpace, &temperature, &dosing,
                                                                       &equilibration, &termination})
    ReadNestedRecord(in, *record);
  return in.Read(gas, taskTemperature);
}

bool CAnalysisConditions::WriteData(ByteWriter& out) const {
  return out.Write(description, finalEvacuationTime, pressureTable, AsFlag16(repeatAnalysis), repeatEvacuationTime,
                   preparation, freeSpace, temperature, dosing, equilibration, termination, gas, taskTemperature);
}
