// The life, the stored form and the shared writing of CollectedData.

#include "chemisorption_method/collected/collected_data.h"

#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_types.h"

namespace {

enum Version : std::uint8_t {
  WithFreeSpaceRecord = 2,
  WithGas = 3,
  WithExactTemperature = 4,
  WithExclusions = 5,
  WithPropertyRecord = 6,
  WithSourceInHeader = 7,
  WithCelsiusEvents = 8,
  WithRatesInMmHg = 9,
  Current = 9,
};

constexpr int kOldPropertiesTag = 0xE0;
/// The first releases of this model left the extra text empty, and logged in °C already.
constexpr wchar_t kModelWithCelsiusEvents[] = L"5917";

bool IsEditing(EAccessMode mode) { return mode == EAccessMode::Edit || mode == EAccessMode::Update; }

/// Makes `own` the series that `stored` is, but for the exclusions of the points that it has already.
void TakePoints(COrdanePressureTable& own, const COrdanePressureTable& stored) {
  COrdanePressureTable merged = stored;
  for (int i = 0; i < std::min(own.GetCount(), merged.GetCount()); ++i) merged[i].CopyFlags(own[i]);
  own = merged;
}

}  // namespace

CollectedData::CollectedData(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CollectedDataBase(manager, path, mode) {
  Load();
  ClearEndTimeIfEmpty();
}

CollectedData::CollectedData(CCoordSubset* sample, CAnalysisConditions* conditions)
    : CollectedDataBase(sample), conditions_(conditions) {
  Load();
  ClearEndTimeIfEmpty();
}

SubsetType CollectedData::GetTypeId() const { return subset_type::ChemCollectedData; }

COrdaneSample* CollectedData::GetSample() const { return dynamic_cast<COrdaneSample*>(GetParent()); }

void CollectedData::ClearEndTimeIfEmpty() {
  if (GetTotalPointCount() == 0) ClearEndTime();
}

// Monitors.

void CollectedData::AddMonitor(CCollDataMonitor* monitor) {
  monitors_.Remove(monitor);
  if (monitor) monitors_.Add(monitor);
}

void CollectedData::EndUpdate() {
  if (updateHolds_ > 0) --updateHolds_;
  NotifyMonitors();
}

void CollectedData::NotifyMonitors() {
  if (updateHolds_ == 0)
    monitors_.ForEach([this](CCollDataMonitor& monitor) { monitor.OnCollectedDataChanged(*this); });
}

// The record.

void CollectedData::SetDefaults() {
  CollectedDataBase::SetDefaults();
  leakTests_.RemoveAll();
  log_.RemoveAll();
  first_.RemoveAll();
  second_.RemoveAll();
  freeSpace_.SetDefaults();
  analysisTemperature_ = 0;
  adsorptivePath_.Empty();
  compressibility_.SetDefaults();
}

std::uint8_t CollectedData::GetVersion() const { return Current; }

bool CollectedData::HasOldSelections() const {
  return GetTotalPointCount() > 0 && StoredVersion() > 0 && StoredVersion() < WithExclusions;
}

bool CollectedData::WriteData(ByteWriter& out) const {
  return CollectedDataBase::WriteData(out) && out.Write(freeSpace_, analysisTemperature_, leakTests_, log_, first_,
                                                        second_, gas_, adsorptivePath_, compressibility_);
}

bool CollectedData::ReadData(ByteReader& in) {
  CollectedData::SetDefaults();
  if (!CollectedDataBase::ReadData(in)) return false;
  ReadFreeSpace(in);
  ReadAnalysisTemperature(in);
  in.Read(leakTests_, log_, first_, second_);
  ReadGas(in);
  ConvertOldLogs();
  return in.Good();
}

void CollectedData::ReadFreeSpace(ByteReader& in) {
  if (StoredVersion() >= WithFreeSpaceRecord) {
    in.Read(freeSpace_);
    return;
  }
  bool present = false;
  std::uint16_t code = 0;
  double value = 0;
  in.Read(AsFlag16(present), code, value);
  if (present) freeSpace_.SetWarm(value, code);
  InitFreeSpaceFromMethod();
}

void CollectedData::ReadAnalysisTemperature(ByteReader& in) {
  analysisTemperature_ = StoredVersion() >= WithExactTemperature ? in.F64() : in.I16();
  if (StoredVersion() == WithGas && conditions_) {
    analysisTemperature_ = conditions_->temperature.GetAnalysisTemperatureValue();
  }
}

void CollectedData::ReadGas(ByteReader& in) {
  if (StoredVersion() < WithGas) {
    if (StoredVersion() == WithFreeSpaceRecord && conditions_) {
      gas_.SetName(conditions_->adsorptive.Name);
      gas_.SetKey(conditions_->adsorptive.Formula);
    }
    return;
  }

  in.Read(gas_);
  if (StoredVersion() >= WithPropertyRecord) {
    in.Read(adsorptivePath_, compressibility_);
  } else if (in.Peek() == kOldPropertiesTag) {
    CFileSpec path;
    in.Read(Padding{2}, path, compressibility_.Record);
    adsorptivePath_ = path.GetPath();
  }
  if (StoredVersion() < WithSourceInHeader) {
    SetSourceName(in.Str());
    SetExtraText(in.Str());
    SetSourceIndex(in.U16());
  }
}

void CollectedData::ConvertOldLogs() {
  const CSubsetFile* file = GetSubsetFile();
  const bool inCelsius =
      file && file->GetAttribute(attribute::Creator) == kModelWithCelsiusEvents && GetExtraText().IsEmpty();
  if (StoredVersion() < WithCelsiusEvents && !HasFeature(EFeature::EventTemperaturesUnconverted) && !inCelsius) {
    for (CExperimentEvent& event : log_) event.ConvertTemperatures();
  }
  if (StoredVersion() < WithRatesInMmHg && HasFeature(EFeature::LeakRateTimes1000)) {
    for (CLeakTestEntry& entry : leakTests_) entry.ConvertOldRates();
  }
}

// The other writer of the file.

EAnswer CollectedData::MatchRequest(const CSubsetKey& key, CBaseRequest& request) {
  if (!IsLoaded() || key != GetOwnKey()) return EAnswer::NotConcerned;
  if (request.GetKind() != ERequestKind::IsComplete) return CollectedDataBase::MatchRequest(key, request);
  return freeSpace_.IsIncomplete() ? EAnswer::Refused : EAnswer::Accepted;
}

void CollectedData::NotifyChange(const CSubsetKey& key, CBaseRequest& notice) {
  if (key != GetOwnKey() || notice.GetKind() != ERequestKind::StoredCopy) return;
  MergeFromFile(GetSubsetFile());
  NotifyMonitors();
}

bool CollectedData::WriteShared(CSubsetFile* file) {
  MergeFromFile(file);
  if (!CCoordSubset::WriteToFile(file)) return false;
  CBaseRequest notice(ERequestKind::StoredCopy);
  NotifyOtherHolders(notice);
  return true;
}

void CollectedData::MergeFromFile(CSubsetFile* file) {
  const EAccessMode mode = GetAccessMode();
  if (!file || !file->HasSubset(GetTypeId()) || (!IsEditing(mode) && mode != EAccessMode::Run)) return;
  // A reader is handed the editor's unsaved data, which is what the analysis wants; the editor wants the disk's.
  CollectedData stored(GetFileManager(), file->GetFileSpec(), EAccessMode::Read);
  if (!stored.IsLoaded() || (IsEditing(mode) && !stored.CommitToFile())) return;

  // What an editor holds of an earlier run, or of none, says nothing about the one that has started since.
  const bool sameRun = stored.GetStartStamp() == GetStartStamp();
  if (mode == EAccessMode::Run) {
    if (sameRun) TakeEdits(stored);
    return;
  }
  if (!sameRun) TakeRunSetUp(stored);
  TakeMeasurements(stored);
}

void CollectedData::TakeRunSetUp(const CollectedData& stored) {
  first_.RemoveAll();
  second_.RemoveAll();
  freeSpace_.CopyEntered(stored.freeSpace_);
  compressibility_ = stored.compressibility_;
  adsorptivePath_ = stored.adsorptivePath_;
}

void CollectedData::TakeMeasurements(const CollectedData& stored) {
  ByteWriter header;
  stored.CollectedDataBase::WriteData(header);
  ByteReader reader(header.Data());
  CollectedDataBase::ReadData(reader);

  leakTests_ = stored.leakTests_;
  log_ = stored.log_;
  analysisTemperature_ = stored.analysisTemperature_;
  TakePoints(first_, stored.first_);
  TakePoints(second_, stored.second_);
  freeSpace_.CopyMeasured(stored.freeSpace_);
  Recalculate();
}

void CollectedData::TakeEdits(const CollectedData& stored) {
  for (int i = 0; i < std::min(first_.GetCount(), stored.first_.GetCount()); ++i) first_[i].CopyFlags(stored.first_[i]);
  freeSpace_.CopyEntered(stored.freeSpace_);
}
