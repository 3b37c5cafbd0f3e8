#include "gasads_sample/sample/gas_ads_sample.h"

#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_registry.h"
#include "samples/collected_data_base.h"
#include "samples/sample_log.h"
#include "ui_framework/files/file_locations.h"

namespace {

/// The measured data of a sample that nothing has measured: its header lives in memory, and no entry is stored.
class UnmeasuredData final : public CollectedDataBase {
 public:
  explicit UnmeasuredData(CCoordSubset* sample) : CollectedDataBase(sample) {}

  SubsetType GetTypeId() const override { return subset_type::GasAdsCollectedData; }
  bool ReadFromFile(CSubsetFile*) override { return true; }
  [[nodiscard]] bool WriteToFile(CSubsetFile*) override { return true; }
  [[nodiscard]] bool WriteShared(CSubsetFile*) override { return true; }
};

}  // namespace

CGasAdsSample::CGasAdsSample(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CSampleBase(manager, path, mode), collected_(std::make_unique<UnmeasuredData>(this)) {
  CreateSampleLog();
  if (GetSubsetFile()) {
    if (GetSubsetFile()->HasSubset(GetTypeId())) {
      Load();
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
  if (IsRoot() && GetAccessMode() == EAccessMode::Edit) SetCreatorAttributes(*GetSubsetFile());
}

void CGasAdsSample::OnStatusChanged(CContainer*, int status) {
  if ((status & (sample_status::Entered | sample_status::NoAnalysis)) != 0) collected_->SetDefaults();
}

std::uint32_t CGasAdsSample::GetNewSequence(const CFileSpec& pattern, const CFileSpec& templatePath) {
  CFileSpec target = pattern;
  target.SetDirectory(FolderOf(EFileCategory::Sample).GetFolderText());
  return GetFileManager()->IsDefaultFile(templatePath) ? CopySampleText(target) : 0;
}

bool CGasAdsSample::ReadFromFile(CSubsetFile* file) {
  if (!IsValid() || !file) return false;
  const CFileManager::DefaultFileSuspension ownDefaults(GetFileManager());
  const bool read = (!file->HasSubset(GetTypeId()) || CCoordSubset::ReadFromFile(file)) &&
                    ReadParts(file, {&information_, &tube_, &conditions_});
  if (!read) {
    SetDefaults();
    return false;
  }
  return true;
}

bool CGasAdsSample::WriteDataParts(CSubsetFile* file) { return WriteParts(file, {GetSampleLog(), collected_.get()}); }

bool CGasAdsSample::WriteToFile(CSubsetFile* file) {
  if (!file || !CCoordSubset::WriteToFile(file) ||
      !WriteParts(file, {&information_, &tube_, &conditions_, collected_.get(), GetSampleLog()}))
    return false;
  SetCreatorAttributes(*file);
  const bool hasData = information_.StatusWord == CollectedDataType::Entered;
  const bool abandoned = GetTypeWord() == sample_status::Analyzing && GetAccessMode() != EAccessMode::Run;
  file->SetStatusAttribute(abandoned ? (hasData ? sample_status::Entered : sample_status::NoAnalysis) : GetTypeWord());
  return CSampleBase::WriteToFile(file);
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
