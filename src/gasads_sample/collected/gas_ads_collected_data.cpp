// The life, the links, the stored form and the shared writing of CGasAdsCollectedData.

#include "gasads_sample/collected/gas_ads_collected_data.h"

#include "adsorptives/compressibility_data.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/request.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_types.h"
#include "gasads_sample/collected/fs_factor_settings.h"
#include "gasads_sample/sample/sample_tube.h"
#include "numerics/gas_isotherm_reduction.h"
#include "samples/sample_base.h"
#include "samples/sample_information_base.h"
#include "samples/sample_log.h"

namespace {

enum Version : std::uint8_t {
  LegacyLayout = 2,  ///< 1 and 2.
  WithFSFactor = 4,
  WithExtraText = 6,
  WithCorrection = 8,
  WithReadings = 9,  ///< Or, instead, a property file's path in the older text form.
  WithPropertyFile = 10,
  WithSourceNameText = 11,
  WithPropertyRecord = 12,
  WithSourceInHeader = 13,
};

/// Records of versions 9 to 11 kept their property record in subsets of their own, from this type on.
constexpr SubsetType kOldPropertySubsets = 1600;
constexpr std::size_t kLegacyMethodBytes = 24;
constexpr std::size_t kOldSourceNameBytes = 62;

bool IsEditing(EAccessMode mode) { return mode == EAccessMode::Edit || mode == EAccessMode::Update; }

}  // namespace

CGasAdsCollectedData::CGasAdsCollectedData(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CollectedDataBase(manager, path, mode) {
  Construct();
  Load();
  poAndT_.GetPsatGas().Register();
}

CGasAdsCollectedData::CGasAdsCollectedData(CCoordSubset* sample) : CollectedDataBase(sample) {
  Construct();
  // The sample reads the record once it has linked and configured the data.
  Register();
  poAndT_.GetPsatGas().Register();
}

CGasAdsCollectedData::~CGasAdsCollectedData() = default;

void CGasAdsCollectedData::Construct() { CGasAdsCollectedData::SetDefaults(); }

SubsetType CGasAdsCollectedData::GetTypeId() const { return subset_type::GasAdsCollectedData; }

// Links.

void CGasAdsCollectedData::SetSampleTubePart(const CSampleTube* tube) {
  tube_ = tube;
  freeSpace_.AttachSampleTube(tube ? &tube->GetData() : nullptr);
}

void CGasAdsCollectedData::SetAdsorptivePart(const CGasAdsAdsorptiveData* adsorptive, PoAndTDC* poOptions) {
  adsorptive_ = adsorptive;
  poAndT_.LinkPsatTables(adsorptive ? &adsorptive->PsatTable : nullptr, poOptions ? &poOptions->psatTable : nullptr);
  const std::uint8_t version = StoredVersion();
  if (adsorptive && version > 0 && version < WithPropertyFile) {
    compressibility_.SetRecord(adsorptive->Properties.Record);
    propertyFile_ = adsorptive->PropertyDataName;
  }
}

void CGasAdsCollectedData::ConfigureFromConditions(const SCollectedDataConditions& conditions) {
  if (conditions.poAndT) {
    poAndT_.SetFromOptions(*conditions.poAndT);
    std::uint16_t mode = conditions.poAndT->poMode;
    if (mode == PoAndTDC::PoMeasuredEach && HasFeature(EFeature::NoMeasuredPo)) mode = PoAndTDC::PoEntered;
    poAndT_.SetPoMode(mode);
    pressureTable_.SetMode4Flag(conditions.poAndT->poMode == PoAndTDC::PoMeasuredOnce);
  }
  if (conditions.freeSpace) {
    const CGasAdsFreespace& space = *conditions.freeSpace;
    if (conditions.properties) {
      freeSpace_.SetFromMethodAndSource(space.mode, space.enteredCold.GetValue(), space.enteredWarm.GetValue(),
                                        conditions.useFactor, conditions.nonIdealityFactor, conditions.portVolume);
    } else {
      freeSpace_.SetFromMethod(space.mode, space.enteredCold.GetValue(), space.enteredWarm.GetValue(),
                               conditions.nonIdealityFactor, conditions.portVolume);
    }
  }
  if (conditions.properties) {
    SetPropertyFile(conditions.propertyFile ? *conditions.propertyFile : CStr(), *conditions.properties);
  } else if (adsorptive_) {
    pressureTable_.GetPoints().SetMassSpecGases(adsorptive_->MassSpecList);
  }
}

void CGasAdsCollectedData::FollowConditionsWhileEmpty() {
  if (!configureFromSample_ || pressureTable_.GetPointCount() > 0) return;
  configureFromSample_();
  NotifyObservers();
}

void CGasAdsCollectedData::NotifyEdited(const CStr& logLine) {
  LogIfPointsMoved(logLine);
  if (keepInSample_ && pressureTable_.GetPointCount() == 0) keepInSample_();
  NotifyObservers();
}

std::vector<double> CGasAdsCollectedData::ReducedPoints() const {
  CPressureTable points = pressureTable_.GetPoints();
  std::vector<double> reduced;
  if (points.GetCount() == 0 || !ConvertPressures(points) || !ReducePoints(-1, points)) return reduced;
  for (const CPressureData& point : points) {
    for (const int column :
         {CPressureData::AbsolutePressure, CPressureData::RelativePressure, CPressureData::QuantityAdsorbed})
      reduced.push_back(point[column]);
  }
  return reduced;
}

void CGasAdsCollectedData::FollowPoints() {
  if (!followed_) followed_ = ReducedPoints();
}

// Measured points are changed only where the user sees it: the sample's log says what they rest on now.
void CGasAdsCollectedData::LogIfPointsMoved(const CStr& line) {
  if (!followed_) return;
  std::vector<double> now = ReducedPoints();
  if (now == *followed_) return;
  auto* sample = dynamic_cast<CSampleBase*>(GetParent());
  if (!line.IsEmpty() && !now.empty() && sample && sample->GetSampleLog()) sample->GetSampleLog()->AddEntry(line);
  followed_ = std::move(now);
}

void CGasAdsCollectedData::SetPropertyFile(const CStr& path, const CCompressibilityDataContainer& properties) {
  propertyFile_ = path;
  compressibility_ = properties;
}

void CGasAdsCollectedData::SetReferenceProperty(double value) {
  CAdsorptiveProperties::SConstants& constants = compressibility_.Record.Constants();
  constants.molecularWeight = value;
}

double CGasAdsCollectedData::GetReferenceProperty() const {
  return compressibility_.Record.Constants().molecularWeight;
}

// The mass spectrometer.

void CGasAdsCollectedData::SetSpectrometerData(const CDoubleArray& channels, const CDoubleMatrix& readings) {
  channels_ = channels;
  readings_ = readings;
}

void CGasAdsCollectedData::LoadTrialReadings() {
  channels_ = CDoubleArray{1, 2, 4, 14, 16, 28};
  constexpr std::array<std::array<double, 6>, 3> kFirstRows{{
      {0.72, 14.28, 10, 1.34, 2.905, 18.95},
      {0.62, 10.28, 9, 1.24, 2.405, 16.95},
      {0.52, 6.28, 8, 1.14, 1.905, 16.95},
  }};
  constexpr std::array<double, 6> kLaterRow{0.42, 2.28, 7, 1.04, 1.505, 16.95};
  constexpr int kRows = 9;
  readings_ = CDoubleMatrix(kRows, static_cast<int>(kLaterRow.size()));
  for (int row = 0; row < kRows; ++row) {
    const auto& values = row < std::ssize(kFirstRows) ? kFirstRows[row] : kLaterRow;
    for (int column = 0; column < std::ssize(values); ++column) readings_(row, column) = values[column];
  }
}

// Observers.

void CGasAdsCollectedData::AddObserver(CCollDataView* view) {
  if (view && !observers_.Contains(view) && static_cast<int>(observers_.GetCount()) < kMaxObservers)
    observers_.Add(view);
}

void CGasAdsCollectedData::EndUpdate() {
  if (updateHolds_ > 0) --updateHolds_;
  NotifyObservers();
}

void CGasAdsCollectedData::NotifyObservers() {
  if (updateHolds_ == 0) observers_.ForEach([this](CCollDataView& view) { view.OnCollectedDataChanged(*this); });
}

void CGasAdsCollectedData::SetPressurePoint(int index, double absolutePressure, double dosed, std::uint16_t group,
                                            bool adsorption) {
  pressureTable_.SetPoint(index, absolutePressure, dosed, group, adsorption);
  NotifyObservers();
}

void CGasAdsCollectedData::SetMeasuredPo(double po, std::uint16_t group) {
  poAndT_.SetMeasuredPo(po, group);
  NotifyObservers();
}

void CGasAdsCollectedData::SetPoEntry(CGasCollPoAndT::ETable table, int index, double value, std::uint16_t group) {
  poAndT_.SetPoEntry(table, index, value, group);
  NotifyObservers();
}

void CGasAdsCollectedData::SetMeasuredColdFreeSpace(double value, std::uint16_t status) {
  freeSpace_.SetMeasuredCold(value, status);
  NotifyObservers();
}

void CGasAdsCollectedData::SetMeasuredWarmFreeSpace(double value, std::uint16_t status) {
  freeSpace_.SetMeasuredWarm(value, status);
  NotifyObservers();
}

// The record.

void CGasAdsCollectedData::SetDefaults() {
  CollectedDataBase::SetDefaults();
  pressureTable_.SetDefaults();
  poAndT_.SetDefaults();
  freeSpace_.SetDefaults();
  compressibility_.SetDefaults();
  SetSourceName({});
  SetSourceIndex(1);
  fsFactor_ = GetDefaultFSFactor();
  nonIdealityCorrection_ = GetDefaultNonIdeality();
  propertyFile_.Empty();
}

bool CGasAdsCollectedData::WriteData(ByteWriter& out) const {
  return CollectedDataBase::WriteData(out) &&
         out.Write(pressureTable_, poAndT_, freeSpace_, fsFactor_, nonIdealityCorrection_, propertyFile_, readings_,
                   channels_, compressibility_);
}

bool CGasAdsCollectedData::ReadData(ByteReader& in) {
  if (StoredVersion() <= LegacyLayout) return ReadLegacyData(in);
  if (!CollectedDataBase::ReadData(in) || !in.Read(pressureTable_, poAndT_, freeSpace_)) return false;
  if (StoredVersion() < WithSourceInHeader) {
    ReadOlderTail(in);
  } else {
    in.Read(fsFactor_, nonIdealityCorrection_, propertyFile_, readings_, channels_, compressibility_);
  }
  return in.Good();
}

void CGasAdsCollectedData::ReadOlderTail(ByteReader& in) {
  const std::uint8_t version = StoredVersion();
  SetSourceName(version >= WithSourceNameText ? in.Str() : in.FixedNarrow(kOldSourceNameBytes));
  SetSourceIndex(in.U16());
  fsFactor_ = version >= WithFSFactor ? in.F64() : GetDefaultFSFactor();
  nonIdealityCorrection_ = version >= WithCorrection ? in.F64() : GetDefaultNonIdeality();
  SetExtraText(version >= WithExtraText ? in.Str() : CStr());
  propertyFile_.Empty();
  readings_ = {};
  channels_ = {};
  if (version == WithReadings && CStr::IsOlderForm(in)) {
    in.Read(propertyFile_);
    return;
  }
  if (version >= WithPropertyFile) in.Read(propertyFile_);
  if (version >= WithReadings) in.Read(readings_, channels_);
  if (version >= WithPropertyRecord) in.Read(compressibility_);
}

bool CGasAdsCollectedData::ReadLegacyData(ByteReader& in) {
  in.Skip(sizeof(std::uint16_t));
  const bool measured = in.U16() != 0;
  freeSpace_.warmMeasuredPresent = freeSpace_.coldMeasuredPresent = measured;
  in.Read(freeSpace_.warmMeasured, freeSpace_.coldMeasured);
  SetKindCode(in.U8());
  SetSubKindCode(in.U16());
  SetCollectionMethod(in.FixedNarrow(kLegacyMethodBytes));
  SetOptionWord(in.U16());
  CDateTimeValue start;
  CDateTimeValue end;
  in.Read(start, end);
  const bool fromPsatGas = poAndT_.poMode == PoAndTDC::PoFromPsatGas && poAndT_.temperatureSource == TempEnum::Computed;
  in.Read(fromPsatGas ? poAndT_.psatGasTable : poAndT_.poTable1);
  in.Read(pressureTable_.GetPoints());
  const bool read = in.Good();
  if (!read) return false;
  SetStartStamp(start);
  SetEndStamp(end);

  if (poAndT_.poTable1.IsEmpty() && poAndT_.poMode == PoAndTDC::PoMeasuredEach) poAndT_.poMode = PoAndTDC::PoEntered;
  if (StoredVersion() == LegacyLayout) {
    std::uint16_t turn = 0;
    ByteReader rest(in);
    if (rest.Read(turn)) in.Read(turn);
    pressureTable_.SetTurnCount(turn);
  } else {
    std::vector<double> pressures;
    for (const CPressureData& point : pressureTable_.GetPoints())
      pressures.push_back(point[CPressureData::AbsolutePressure]);
    pressureTable_.SetTurnCount(static_cast<std::uint16_t>(CountUpToLastHighest(pressures)));
  }
  SetSourceName(GetFileManager() ? GetFileManager()->GetCreatorName(GetTypeId()) : CStr());
  SetSourceIndex(1);
  fsFactor_ = kLegacyFSFactor;
  nonIdealityCorrection_ = 0;
  SetExtraText({});
  return true;
}

bool CGasAdsCollectedData::ReadFromFile(CSubsetFile* file) {
  if (!CCoordSubset::ReadFromFile(file)) return false;
  // The saturation-pressure gas is stored beside the record.
  CCollPsatAdsorptiveData& psatGas = poAndT_.GetPsatGas();
  if (file->HasSubset(psatGas.GetTypeId()) && !psatGas.ReadFromFile(file)) return false;
  const std::uint8_t version = StoredVersion();
  if (version < WithReadings) {
    compressibility_.SetDefaults();
  } else if (version < WithPropertyRecord) {
    return CCompressibilityData(this, compressibility_, kOldPropertySubsets).ReadFromFile(file);
  }
  return true;
}

bool CGasAdsCollectedData::WriteToFile(CSubsetFile* file) {
  return CollectedDataBase::WriteToFile(file) && poAndT_.GetPsatGas().WriteToFile(file);
}

// The other writer of the file.

void CGasAdsCollectedData::NotifyChange(const CSubsetKey& key, CBaseRequest& notice) {
  if (key != GetOwnKey() || notice.GetKind() != ERequestKind::StoredCopy) return;
  const EAccessMode mode = GetAccessMode();
  if (mode == EAccessMode::Edit || mode == EAccessMode::Scratch || mode == EAccessMode::Exclusive) {
    CommitToFile();
    NotifyObservers();
  }
}

bool CGasAdsCollectedData::WriteShared(CSubsetFile* file) {
  CGasAdsCollectedData stored(GetFileManager(), file->GetFileSpec(), EAccessMode::Read);
  // Without the stored copy nothing tells what the other writer is in charge of, so nothing is written.
  if (stored.GetAccessMode() != EAccessMode::Read || !stored.IsLoaded()) return false;

  const EAccessMode mode = GetAccessMode();
  if (IsEditing(mode)) {
    stored.CommitToFile();
    const bool changed = pressureTable_.MergeFrom(stored.pressureTable_);
    poAndT_.MergeMeasured(stored.poAndT_);
    freeSpace_.CopyMeasuredFrom(stored.freeSpace_);
    SetKindCode(static_cast<std::uint8_t>(stored.GetKindLetter()));
    SetSubKindCode(stored.GetSubKindCode());
    SetCollectionMethod(stored.GetCollectionMethod());
    SetOptionWord(stored.GetOptionWord());
    SetStartStamp(stored.GetStartStamp());
    SetEndStamp(stored.GetEndStamp());
    SetSourceName(stored.GetSourceName());
    SetSourceIndex(stored.GetSourceIndex());
    fsFactor_ = stored.fsFactor_;
    nonIdealityCorrection_ = stored.nonIdealityCorrection_;
    return !changed || CCoordSubset::WriteToFile(file);
  }
  if (mode == EAccessMode::Run) {
    pressureTable_.CopyExclusions(stored.pressureTable_);
    poAndT_.CopySettings(stored.poAndT_);
    freeSpace_.CopySettingsFrom(stored.freeSpace_);
    if (!CCoordSubset::WriteToFile(file)) return false;
    if (!GetOwnKey().IsEmpty()) {
      CBaseRequest notice(ERequestKind::StoredCopy);
      NotifyOtherHolders(notice);
    }
    return true;
  }
  return CCoordSubset::WriteToFile(file);
}
