#include "chemisorption_method/sample/ordane_sample.h"

#include "chemisorption_method/conditions/analysis_conditions.h"
#include "foundation/storage/file_error.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_registry.h"
#include "foundation/storage/subset_types.h"
#include "report_model/report_hooks.h"
#include "samples/degas/degas_cond.h"
#include "samples/sample_log.h"
#include "ui_framework/files/file_locations.h"

namespace {

bool IsMethodFile(const CFileSpec& path) { return path.HasSameExtension(CFileSpec(L"*.MTH")); }

/// The entry by which a file opens as a method.
class MethodEntry final : public CFileKQI {
 public:
  MethodEntry() : CFileKQI(nullptr) {}

  SubsetType GetTypeId() const override { return subset_type::ChemMethod; }
  void SetDefaults() override {}
  bool ReadData(ByteReader&) override { return true; }
  bool WriteData(ByteWriter&) const override { return true; }
};

}  // namespace

COrdaneSample::COrdaneSample(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : COrdaneSample(manager, path, mode, EVariant::Sample) {}

COrdaneSample::COrdaneSample(CFileManager* manager, const CFileSpec& path, EAccessMode mode, EVariant variant)
    : CSampleBase(manager, path, mode),
      variant_(variant),
      degas_(std::make_unique<CDegasCond>(this)),
      conditions_(std::make_unique<CAnalysisConditions>(this)),
      collected_(this, conditions_.get()),
      reportOptions_(GetChemisorptionCatalogue(), this) {
  CreateSampleLog();
  collected_.SetSampleInformation(&information_);
  if (!GetSubsetFile()) return;

  if (HasOwnEntry(*GetSubsetFile())) {
    Load();
    // The default sample is the program's own; a start would end at it.
    if (variant_ != EVariant::Default) RefuseDamagedFile();
  } else {
    StartAsNewDocument();
  }
  if (collected_.HasOldSelections()) collected_.ConvertSelectionsToRanges(reportOptions_);
  ApplyLegacyTransfers();
}

COrdaneSample::~COrdaneSample() = default;

/// The parts keep what they have read, from this file or from the default sample.
void COrdaneSample::StartAsNewDocument() {
  Register();
  CSampleBase::SetDefaults();
  if (GetAccessMode() != EAccessMode::Edit || GetSubsetFile()->IsOnDisk()) return;
  SetCreatorAttributes(*GetSubsetFile());
  if (variant_ == EVariant::Sample && information_.StatusWord == CollectedDataType::Entered)
    SetTypeWord(sample_status::Entered);
}

SubsetType COrdaneSample::GetTypeId() const {
  return variant_ == EVariant::Method ? subset_type::ChemMethod : subset_type::ChemSample;
}

void COrdaneSample::SetDefaults() {
  CSampleBase::SetDefaults();
  information_.SetDefaults();
  reportOptions_.SetDefaults();
  degas_->SetDefaults();
  conditions_->SetDefaults();
  collected_.SetDefaults();
  if (IsRoot() && GetAccessMode() == EAccessMode::Edit) {
    GetSubsetFile()->SetAttribute(attribute::Creator, GetFileManager()->GetCreatorName(GetTypeId()));
  }
}

void COrdaneSample::OnStatusChanged(CContainer*, int status) {
  if ((status & (sample_status::Entered | sample_status::NoAnalysis)) != 0) collected_.SetDefaults();
}

void COrdaneSample::AddExperimentEvent(CExperimentEvent event) {
  event.stepText = CPreparationOptions::GetTaskShortName(static_cast<ETaskType>(event.kind));
  if (!HasFeature(EFeature::EventTemperaturesUnconverted)) event.ConvertTemperatures();
  collected_.AddEvent(event);
}

// Reading.

/// The own entry holds nothing but says what the file is, and a sample and a method may be read from each other's file.
bool COrdaneSample::HasOwnEntry(const CSubsetFile& file) const { return file.HasSubset(GetTypeId()); }

bool COrdaneSample::ReadFromFile(CSubsetFile* file) {
  if (!IsValid() || !file) return false;
  const auto readOrReset = [file](CCoordSubset& part, bool stored) {
    if (!stored) part.SetDefaults();
    return !stored || part.ReadFromFile(file);
  };
  const bool isDefault = variant_ == EVariant::Default;
  if (variant_ != EVariant::Sample) GetInfoRef().ReadFromFile(file);
  const bool read = (!HasOwnEntry(*file) || CCoordSubset::ReadFromFile(file)) &&
                    ReadParts(file, {&information_, &reportOptions_}) &&
                    readOrReset(*degas_, isDefault || HasFeature(EFeature::DegasConditionsInSample)) &&
                    conditions_->ReadFromFile(file) &&
                    (isDefault || readOrReset(collected_, file->HasSubset(collected_.GetTypeId())));
  if (!read) {
    SetDefaults();
    return false;
  }
  if (collected_.HasOldSelections()) collected_.ConvertSelectionsToRanges(reportOptions_);
  ApplyLegacyTransfers();
  return true;
}

void COrdaneSample::ApplyLegacyTransfers() {
  if (const auto* metals = dynamic_cast<const MetalTable*>(reportOptions_.GetOldMetalTable())) {
    information_.GetMetalTable().Assign(*metals);
  }
  if (const auto freeSpace = conditions_->GetLegacyManualFreeSpace()) {
    collected_.SetWarmFreeSpace(freeSpace->GetValue(), COrdaneCollFreespace::kEntered);
  }
}

// Methods.

bool COrdaneSample::ReadMethodParts(const CFileSpec& path) {
  const bool hasDegas = HasFeature(EFeature::DegasConditionsInSample);
  if (!hasDegas) degas_->SetDefaults();
  return information_.ReadFrom(path) && (!hasDegas || degas_->ReadFrom(path)) && conditions_->ReadFrom(path) &&
         reportOptions_.ReadFrom(path);
}

/// A part that fails to read is left with its defaults, so the file is first tried on a document that nobody needs.
bool COrdaneSample::IsReadableMethod(const CFileSpec& path) {
  COrdaneSample trial(GetFileManager(), path, EAccessMode::Read);
  int error = file_error::None;
  if (!path.Exists()) {
    error = ENOENT;
  } else if (!trial.IsValid()) {
    error = GetManagerState();
  } else if (!trial.GetSubsetFile()->HasSubset(subset_type::ChemConditions)) {
    error = file_error::SubsetMissing;
  } else if (trial.ReadMethodParts(path)) {
    return true;
  } else {
    error = trial.GetFileError();
  }
  GetSubsetFile()->SetLastError(error);
  return false;
}

bool COrdaneSample::ReadMethodFrom(const CFileSpec& path) {
  if (!IsValid() || GetTypeWord() != sample_status::NoAnalysis || !IsReadableMethod(path)) return false;
  const CollectedDataType dataType = information_.StatusWord;
  const bool read = ReadMethodParts(path);

  CollectedData theirData(GetFileManager(), path, EAccessMode::Read);
  if (theirData.HasOldSelections()) theirData.ConvertSelectionsToRanges(reportOptions_);
  ApplyLegacyTransfers();
  collected_.PrepareForRun(0, 0, 0, {});
  information_.StatusWord = dataType;
  GetInfoRef().ReadFrom(path);
  return read;
}

std::uint32_t COrdaneSample::GetNewSequence(const CFileSpec& pattern, const CFileSpec& templatePath) {
  CFileSpec target = pattern;
  target.SetDirectory(FolderOf(EFileCategory::Sample).GetFolderText());
  if (!IsMethodFile(templatePath)) return GetFileManager()->IsDefaultFile(templatePath) ? CopySampleText(target) : 0;

  auto method = std::make_unique<COrdaneMethod>(GetFileManager(), templatePath, EAccessMode::Edit);
  // A method that is being edited gives its number all the same, and counts on when a name is found taken.
  if (!method->IsValid()) method = std::make_unique<COrdaneMethod>(GetFileManager(), templatePath, EAccessMode::Read);
  if (!method->IsValid()) return 0;
  const NewSampleIDControl& naming = method->GetInfoRef();
  if (naming.FolderFlag) target.SetDirectory(naming.Folder);
  return CopySampleText(target, naming.FolderFlag && naming.SequenceFlag ? method.get() : nullptr, method.get());
}

// Writing.

CStr COrdaneSample::GetDocumentTag(const CFileSpec& file) const { return IsMethodFile(file) ? L"Method" : L"Sample"; }

// The log after the points, so that a disk that fills between the two never holds the end of a run without its points.
bool COrdaneSample::WriteDataParts(CSubsetFile* file) { return WriteParts(file, {&collected_, GetSampleLog()}); }

bool COrdaneSample::WriteToFile(CSubsetFile* file) {
  if (!file) return false;
  const bool asMethod = IsMethodFile(file->GetFileSpec());
  if ((asMethod || variant_ != EVariant::Sample) && !GetInfoRef().WriteToFile(file)) return false;
  if (!CCoordSubset::WriteToFile(file)) return false;
  if (!WriteParts(file, {&information_, degas_.get(), conditions_.get(), &reportOptions_})) return false;
  return asMethod ? WriteAsMethod(*file) : WriteAsSample(*file);
}

bool COrdaneSample::WriteAsMethod(CSubsetFile& file) {
  SetCreatorAttributes(file);
  if (!file.WriteSubset(MethodEntry()) || !CSampleBase::WriteToFile(&file)) return false;
  // The document keeps its own status, and with it its data.
  file.SetStatusAttribute(sample_status::NoAnalysis);
  return file.WriteAttributes();
}

bool COrdaneSample::WriteAsSample(CSubsetFile& file) {
  if (!WriteParts(&file, {&collected_, GetSampleLog()})) return false;
  SetCreatorAttributes(file);
  // Only the analysis itself, or an editor beside it, leaves a sample in analysis. The base stores their status.
  const std::uint16_t ended = collected_.GetTotalPointCount() > 0 ? sample_status::Complete : sample_status::NoAnalysis;
  const bool abandoned = GetTypeWord() == sample_status::Analyzing && GetAccessMode() != EAccessMode::Run;
  file.SetStatusAttribute(abandoned ? ended : GetTypeWord());
  return CSampleBase::WriteToFile(&file);
}

void COrdaneSample::SetCreatorAttributes(CSubsetFile& file) const {
  if (GetFileManager()->IsLumenoCreator(GetTypeId())) {
    const CSubsetFile& own = *GetSubsetFile();
    const CStr& product = own.GetAttribute(attribute::CreatorProduct);
    file.SetAttribute(attribute::CreatorProduct,
                      CStr(product.IsEmpty() ? own.GetAttribute(attribute::Creator) : product));
  }
  file.SetAttribute(attribute::Creator, GetFileManager()->GetCreatorName(GetTypeId()));
}

void RegisterChemisorptionSubsetTypes() {
  using enum ESubsetPriority;
  RegisterSubsetCreator<COrdaneSample>(subset_type::ChemSample, Sample);
  RegisterSubsetCreator<COrdaneMethod>(subset_type::ChemMethod, Method);
  RegisterSubsetCreator<CDegasCond>(subset_type::DegasConditions, Part);
  RegisterSubsetCreator<CAnalysisConditions>(subset_type::ChemConditions, Conditions);
  RegisterSubsetCreator(subset_type::Adsorptive, CreateAdsorptiveData, Part);
  const auto createReportOptions = [](CFileManager* manager, const CFileSpec& path, EAccessMode mode) {
    return std::make_unique<COrdaneReportOptions>(GetChemisorptionCatalogue(), manager, path, mode);
  };
  RegisterSubsetCreator(subset_type::ChemReportOptions, createReportOptions, Part);
  GetReportHooks().createOldMetalTable = [] { return std::make_unique<MetalTable>(); };
}
