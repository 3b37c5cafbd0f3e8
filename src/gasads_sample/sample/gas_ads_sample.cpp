#include "gasads_sample/sample/gas_ads_sample.h"

#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_registry.h"
#include "platform/process_state.h"
#include "report_model/report_options_base.h"
#include "samples/sample_log.h"
#include "samples/sample_status.h"
#include "ui_framework/files/file_locations.h"

GasAdsSampleReportHooks& GetGasAdsSampleReportHooks() {
  static GasAdsSampleReportHooks hooks;
  return hooks;
}

namespace {
[[maybe_unused]] const bool kResets = RegisterStateReset([] { GetGasAdsSampleReportHooks() = {}; });
}  // namespace

CGasAdsSample::CGasAdsSample(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CSampleBase(manager, path, mode), collected_(std::make_unique<CGasAdsCollectedData>(this)) {
  CreateSampleLog();
  LinkCollectedData();
  ConfigureCollectedData();
  collected_->SetConditionsSource([this] { ConfigureCollectedData(); }, [this] { KeepCollectedDataInConditions(); });
  // The options read their own entry as they are built, like the other parts.
  if (const auto& create = GetGasAdsSampleReportHooks().createReportOptions) reportOptions_ = create(*this);
  if (GetSubsetFile()) {
    if (GetSubsetFile()->HasSubset(GetTypeId())) {
      Load();
      // The parts read themselves as they are built; the measured data waits for the conditions.
      if (!ReadCollectedData(GetSubsetFile())) collected_->SetDefaults();
      RefuseDamagedFile();
    } else {
      StartAsNewDocument();
    }
  }
  loading_.reset();
}

CGasAdsSample::~CGasAdsSample() = default;

void CGasAdsSample::StartAsNewDocument() {
  Register();
  CSampleBase::SetDefaults();
  if (GetAccessMode() != EAccessMode::Edit || GetSubsetFile()->IsOnDisk()) return;
  SetCreatorAttributes(*GetSubsetFile());
  if (information_.StatusWord == CollectedDataType::Entered) SetTypeWord(sample_status::Entered);
}

void CGasAdsSample::SetDefaults() {
  CSampleBase::SetDefaults();
  information_.SetDefaults();
  tube_.SetDefaults();
  conditions_.SetDefaults();
  collected_->SetDefaults();
  if (reportOptions_) reportOptions_->SetDefaults();
  ConfigureCollectedData();
  if (IsRoot() && GetAccessMode() == EAccessMode::Edit) SetCreatorAttributes(*GetSubsetFile());
}

void CGasAdsSample::OnStatusChanged(CContainer*, int status) {
  if ((status & (sample_status::Entered | sample_status::NoAnalysis)) == 0) return;
  collected_->SetDefaults();
  ConfigureCollectedData();
}

void CGasAdsSample::LinkCollectedData() {
  collected_->SetSampleInfoPart(&information_);
  collected_->SetSampleTubePart(&tube_);
  collected_->SetAdsorptivePart(&conditions_.adsorptive, &conditions_.poAndT);
}

void CGasAdsSample::ConfigureCollectedData() {
  const CAnalysisCondAdsorptiveData& adsorptive = conditions_.adsorptive;
  SCollectedDataConditions given;
  given.poAndT = &conditions_.poAndT;
  given.freeSpace = &conditions_.freeSpace;
  given.useFactor = adsorptive.UsesFactorChoice();
  given.nonIdealityFactor = adsorptive.NonIdealityFactor;
  given.propertyFile = &adsorptive.PropertyDataName;
  given.properties = &adsorptive.Properties;
  collected_->ConfigureFromConditions(given);
}

void CGasAdsSample::KeepCollectedDataInConditions() {
  const CGasCollPoAndT& po = collected_->GetPoAndT();
  PoAndTDC& options = conditions_.poAndT;
  options.poMode = po.poMode;
  options.enteredPo = po.enteredPo;
  options.temperatureSource = po.temperatureSource;
  options.bathTemperature = po.bathTemperature;
  options.ambientTemperature = po.ambientTemperature;
  options.psatGas.AssignValues(po.GetPsatGas());
  const CGasCollFreespace& space = collected_->GetFreeSpace();
  CGasAdsFreespace& freeSpace = conditions_.freeSpace;
  freeSpace.mode = space.mode;
  freeSpace.enteredCold.Value() = space.coldEntered.GetValue();
  freeSpace.enteredWarm.Value() = space.warmEntered.GetValue();
  CAnalysisCondAdsorptiveData& adsorptive = conditions_.adsorptive;
  adsorptive.NonIdealityFactor = space.nonIdealityFactor.GetValue();
  adsorptive.CompressibilityCorrection = space.nonIdealitySource != 0
                                             ? SAdsorptiveValues::ECompressibilityCorrection::FixedFactors
                                             : SAdsorptiveValues::ECompressibilityCorrection::PropertyData;
  adsorptive.PropertyDataName = collected_->GetPropertyFile();
  adsorptive.Properties = collected_->GetCompressibilityData();
}

bool CGasAdsSample::ReadCollectedData(CSubsetFile* file) {
  ConfigureCollectedData();
  if (!file->HasSubset(collected_->GetTypeId())) return true;
  if (!ReadParts(file, {collected_.get()})) return false;
  LinkCollectedData();
  // The points of the oldest records marked what each report used, where they now mark what it leaves out.
  const CGasCollPressTable& points = collected_->GetPressureTable();
  if (points.GetPointCount() > 0 && points.StoredVersion() == 1) {
    if (const auto& upgrade = GetGasAdsSampleReportHooks().upgradeVersion1Flags) upgrade(*this);
  }
  // Older records of products without a warm free space computed their quantities otherwise.
  const std::uint8_t version = collected_->StoredVersion();
  if (HasFeature(EFeature::NoWarmFreeSpace)) {
    if (version < 5) collected_->ConvertPreVersion5Points();
    if (version < 7 && conditions_.freeSpace.mode == EGasFreeSpaceMode::BlankCorrected)
      collected_->ConvertPreVersion7Points();
  }
  // Files of entered data may still take their free space from the tube less the sample: the points keep the one that
  // the stored mass and density give.
  if (GetTypeWord() == sample_status::Entered) collected_->KeepFreeSpaceOfPoints();
  return true;
}

std::uint32_t CGasAdsSample::GetNewSequence(const CFileSpec& pattern, const CFileSpec& templatePath) {
  CFileSpec target = pattern;
  target.SetDirectory(FolderOf(EFileCategory::Sample).GetFolderText());
  return GetFileManager()->IsDefaultFile(templatePath) ? CopySampleText(target) : 0;
}

bool CGasAdsSample::ImportFile(CStr& log, const CFileSpec& source) {
  const auto& import = GetGasAdsSampleReportHooks().importLegacyFile;
  if (!import || !import(*this, log, source)) return false;
  if (GetTypeWord() == sample_status::Entered) collected_->KeepFreeSpaceOfPoints();
  return true;
}

bool CGasAdsSample::ReadFromFile(CSubsetFile* file) {
  if (!IsValid() || !file) return false;
  const CFileManager::DefaultFileSuspension ownDefaults(GetFileManager());
  const bool read = (!file->HasSubset(GetTypeId()) || CCoordSubset::ReadFromFile(file)) &&
                    ReadParts(file, {&information_, &tube_, &conditions_}) && ReadReportOptions(file) &&
                    ReadCollectedData(file);
  if (!read) {
    SetDefaults();
    return false;
  }
  return true;
}

bool CGasAdsSample::WriteDataParts(CSubsetFile* file) { return WriteParts(file, {GetSampleLog(), collected_.get()}); }

bool CGasAdsSample::WriteToFile(CSubsetFile* file) {
  // Data without points holds nothing of its own yet: it follows the conditions as they are saved.
  if (collected_->GetPressureTable().GetPointCount() == 0) ConfigureCollectedData();
  if (!file || !CCoordSubset::WriteToFile(file) || !WriteParts(file, {&information_, &tube_, &conditions_}) ||
      (reportOptions_ && !WriteParts(file, {reportOptions_.get()})) ||
      !WriteParts(file, {collected_.get(), GetSampleLog()}))
    return false;
  SetCreatorAttributes(*file);
  const bool hasData = information_.StatusWord == CollectedDataType::Entered;
  const bool abandoned = GetTypeWord() == sample_status::Analyzing && GetAccessMode() != EAccessMode::Run;
  file->SetStatusAttribute(abandoned ? (hasData ? sample_status::Entered : sample_status::NoAnalysis) : GetTypeWord());
  return CSampleBase::WriteToFile(file);
}

bool CGasAdsSample::ReadReportOptions(CSubsetFile* file) {
  if (!reportOptions_) return true;
  // A file from before the options were kept, or a conditions file, leaves the options their defaults.
  if (!file->HasSubset(reportOptions_->GetTypeId())) {
    reportOptions_->SetDefaults();
    return true;
  }
  if (!ReadParts(file, {reportOptions_.get()})) return false;
  if (const auto& tell = GetGasAdsSampleReportHooks().reportOptionsRead) tell(*this, *reportOptions_);
  return true;
}

void CGasAdsSample::SetCreatorAttributes(CSubsetFile& file) const {
  file.SetAttribute(attribute::Creator, GetFileManager()->GetCreatorName(GetTypeId()));
}

void RegisterGasAdsSubsetCreators() {
  using enum ESubsetPriority;
  RegisterSubsetCreator<CGasAdsSample>(subset_type::GasAdsSample, Sample);
  RegisterSubsetCreator<CGasAdsAnalysisCond>(subset_type::GasAdsConditions, Conditions);
  RegisterSubsetCreator<CSampleTube>(subset_type::SampleTube, Part);
}
