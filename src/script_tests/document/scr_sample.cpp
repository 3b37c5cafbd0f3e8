#include "script_tests/document/scr_sample.h"

#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/storage/file_error.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_registry.h"
#include "report_model/export_opts.h"
#include "report_model/items/report_header_data.h"
#include "report_model/report_hooks.h"
#include "report_model/report_model.h"
#include "report_model/report_type_data.h"
#include "samples/sample_log.h"
#include "shell/file_subsystem.h"
#include "texts/chem_reports.h"
#include "texts/report_model.h"
#include "texts/script_tests.h"

namespace {

constexpr int kCompactPathLength = 54;

/// The states in which a test shows no recorded run: it has not run, or it stands on a degas port.
constexpr unsigned kWithoutRun = sample_status::NoAnalysis | sample_status::Degassing | sample_status::Degassed;

}  // namespace

CScrSample::CScrSample(int kind, CFileManager* manager, const CFileSpec& path, EAccessMode mode, bool report)
    : CSampleBase(manager, path, mode), kind_(kind == 1 ? 1 : 0) {
  CSubsetFile* file = GetSubsetFile();
  if (file && !IsOpenRefused()) {
    // The recorded blocks stand below the segments of the script and the report list.
    file->SetSegmentBoundary(kSegmentBoundary);
    information_ = std::make_unique<CScrSampleInfo>(kind_, this);
    conditions_ = std::make_unique<CScrAnalysisCond>(kind_, this);
    reportOptions_ = std::make_unique<CScrReportOpt>(kind_, this);
    collected_ = std::make_unique<CScrCollectedData>(this);
    CreateSampleLog();
    information_->SetSampleLog(GetSampleLog());
    reportOptions_->GetReportList().SetRecordContext(&conditions_->GetScript().GetBlockList());
    if (file->HasSubset(GetTypeId())) {
      Load();
      if (!ReadFromFile(file)) SetLoaded(false);
      RefuseDamagedFile();
    } else {
      Register();
      SetDefaults();
    }
  }
  if (report && !IsValid()) ReportOpenStatus();
}

CScrSample::~CScrSample() {
  // The parts go before the log, which the base owns.
  collected_.reset();
  reportOptions_.reset();
  conditions_.reset();
  information_.reset();
}

SubsetType CScrSample::GetTypeId() const { return kind_ == 1 ? subset_type::DegasScriptTest : subset_type::ScriptTest; }

bool CScrSample::ReportOpenStatus() {
  const CSubsetFile* file = GetSubsetFile();
  if (IsValid() || IsOpenRefused() || (file && file->HasFoundDamage())) return CSampleBase::ReportOpenStatus();
  const int state = GetManagerState();
  const int error = state != file_error::None ? state : GetFileError();
  CMsgBox::Error(LoadFormat(text::ScriptTestOpenFailed) % GetFileSpec().GetPath() % error % GetErrorText(error));
  return false;
}

void CScrSample::SetDefaults() {
  CSampleBase::SetDefaults();
  // A document whose file did not open has no parts.
  if (!HasParts()) return;
  information_->SetDefaults();
  conditions_->SetDefaults();
  reportOptions_->SetDefaults();
  collected_->SetDefaults();
  GetSampleLog()->SetDefaults();
}

bool CScrSample::ReadFromFile(CSubsetFile* file) {
  if (!HasParts() || !file) return false;
  bool read =
      CCoordSubset::ReadFromFile(file) &&
      ReadParts(file, {information_.get(), conditions_.get(), reportOptions_.get(), collected_.get(), GetSampleLog()});
  // A test whose recorded rows are not all in the file does not open as if it had no more of them.
  if (read && !collected_->HoldsEveryBlock(*file)) {
    file->SetLastError(file_error::BeyondEnd);
    read = false;
  }
  if (!read) SetDefaults();
  return read;
}

bool CScrSample::WriteToFile(CSubsetFile* file) {
  if (!file || !HasParts()) return false;
  file->SetSegmentBoundary(kSegmentBoundary);
  // Each part frees its former segment itself, once it has written the new one.
  const bool written =
      CCoordSubset::WriteToFile(file) &&
      WriteParts(file, {information_.get(), conditions_.get(), reportOptions_.get(), collected_.get(), GetSampleLog()});
  if (written && file == GetSubsetFile()) {
    // A segment that no part names is what a write that the program did not finish left behind.
    for (const SubsetType type : file->GetSubsetTypes()) {
      if (type >= kSegmentBoundary && type <= subset_type::LastSegment && type != conditions_->GetSegmentType() &&
          type != reportOptions_->GetSegmentType())
        file->RemoveSubset(type);
    }
  }
  if (IsRoot()) file->SetAttribute(attribute::Creator, GetFileManager()->GetCreatorName(GetTypeId()));
  return written && CSampleBase::WriteToFile(file);
}

bool CScrSample::SaveTo(const CFileSpec& path) {
  const CSubsetFile* before = GetSubsetFile();
  if (!CSampleBase::SaveTo(path)) return false;
  if (HasParts() && GetSubsetFile() != before) {
    conditions_->AdoptWrittenSegment();
    reportOptions_->AdoptWrittenSegment();
  }
  return true;
}

bool CScrSample::WriteDataParts(CSubsetFile* file) {
  return HasParts() && WriteParts(file, {collected_.get(), GetSampleLog()});
}

bool CScrSample::CopyMethodFromFile(const CFileSpec& path) {
  if (!HasParts() || GetTypeWord() != sample_status::NoAnalysis) return false;
  for (CCoordSubset* part :
       std::initializer_list<CCoordSubset*>{information_.get(), conditions_.get(), reportOptions_.get()})
    if (!part->ReadFrom(path, EAccessMode::Read)) return false;
  return true;
}

void CScrSample::SetInfoText(const CStr& text) { information_->SetExtraText1(text); }
void CScrSample::SetInfoValue2(const CStr& text) { information_->SetFieldValue(2, text); }
void CScrSample::SetInfoValue3(const CStr& text) { information_->SetFieldValue(3, text); }

// Reports.

bool CScrSample::ChooseReports() { return HasParts() && reportOptions_->SelectReports(nullptr); }

bool CScrSample::HasReports() const { return HasParts() && reportOptions_->GetReportList().CountSelected() > 0; }

bool CScrSample::BeginExchangeExport() {
  exchange_ = true;
  return true;
}

bool CScrSample::ShowsRecordedRun() const { return (GetTypeWord() & kWithoutRun) == 0; }

void CScrSample::FillHeader(CReportTypeData* page, bool withFileLabel) {
  CReportHeaderData* header = page->AddHeaderItem();
  header->SetShowTitle(true);
  header->SetTitle(CStr(text::ScriptSummaryHeading));
  header->AddHeadingLine(GetReportHeadingLine());
  header->SetHeadingInfo(collected_->GetRunSourceText(), CStr(), 0, 0, 0);
  header->AddInfoLine(information_->GetPrompt(1), information_->GetFieldValue(1));
  header->AddFileLine(GetFileSpec().GetCompactPath(kCompactPathLength),
                      withFileLabel ? CStr(text::PrepErrorFileLabel) : CStr());
  header->AddSampleInfoPair(CStr(text::ScriptReportPrinted), CDateTimeValue::Now().GetDateTimeText());
}

void CScrSample::FillReport(CReportModel& model) {
  if (!HasParts()) return;
  CScrRptList& list = reportOptions_->GetReportList();
  for (std::uint16_t i = 0; i < list.GetCount(); ++i) {
    CScrRpt* report = list.GetReport(i);
    if (!report->IsIncluded() || !report->HasContent(collected_.get())) continue;
    const CStr title = MakeFormat(L"%1% - %2%") % report->GetName() % (i + 1);
    CReportTypeData* page = model.AddReportTypeData(title);
    page->SetTitle(title);
    CReportHeaderData* header = page->AddHeaderItem();
    header->SetShowTitle(true);
    header->SetTitle(CStr(text::ScriptTestReportHeading));
    header->AddHeadingLine(GetReportHeadingLine());
    header->SetHeadingInfo(collected_->GetRunSourceText(), CStr(), 0, 0, 0);
    header->SetHeadingNumber(1);
    for (int field = 1; field <= 3; ++field)
      if (!information_->IsFieldOmitted(field))
        header->AddInfoLine(information_->GetPrompt(field), information_->GetFieldValue(field));
    header->AddSampleInfoPair(CStr(text::ScriptRunStarted), collected_->GetRunStartTime().GetDateTimeText());
    // A test cut short says so where its end stands, so that its printed report does not read as that of a whole run.
    const TextId ended =
        sample_status::ByEnd(GetTypeWord(), text::ScriptRunEnded, text::ScriptRunCancelled, text::ScriptRunInterrupted);
    header->AddSampleInfoPair(CStr(ended), collected_->GetRunEndText(GetTypeWord()));
    header->AddSampleInfoPair(CStr(text::ScriptReportPrinted), CDateTimeValue::Now().GetDateTimeText());
    header->AddFileLine(GetFileSpec().GetCompactPath(kCompactPathLength), CStr(text::PrepErrorFileLabel));
    // The free text heads the first report of the list only.
    if (i == 0 && !information_->Comment.IsEmpty())
      header->AddNote(CStr(text::HeaderComments) + L" " + information_->Comment);
    report->AddToReport(page, model, nullptr, list.GetRecordContext(), collected_.get(), GetSampleLog(), exchange_);
  }
}

void CScrSample::BuildSummaryReport(CReportModel& model) {
  if (!HasParts()) return;
  const CStr title = MakeFormat(L"%1%  :  %2%") % CStr(text::ScriptSummaryTitle) % GetFileSpec().GetFileName();
  model.SetTitle(title);
  CReportTypeData* page = model.AddReportTypeData(title);
  page->SetTitle(title);
  FillHeader(page, true);
  AddSummarySections(page, model, nullptr);
}

CReportDataItemBase* CScrSample::AddSummarySections(CReportTypeData* page, CReportModel& model,
                                                    CReportDataItemBase* previous) {
  const CExportOpts options;
  previous = information_->AddToReport(page, model, options, previous);
  previous = conditions_->AddToReport(page, model, options, previous);
  previous = reportOptions_->AddToReport(page, model, options, previous);
  if (ShowsRecordedRun()) previous = collected_->AddToReport(page, model, previous, GetTypeWord());
  return GetSampleLog()->AddToReport(page, model, options, previous);
}

CReportDataItemBase* CScrSample::AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts&,
                                             CReportDataItemBase* previous) {
  if (!HasParts()) return previous;
  FillHeader(page, false);
  return AddSummarySections(page, model, previous);
}

CFileSpec MakeScriptDataFileSpec(const CStr& folder, const CStr& prefix, std::uint16_t& counter, const CStr& unitId) {
  // The prefix is the operator's text: it names a file of the folder, never another folder.
  CStr safePrefix = prefix.Left(CScrSampleInfo::kCompactPrefixLength);
  safePrefix.Replace(L'/', L'_');
  safePrefix.Replace(L'\\', L'_');
  CFileSpec spec;
  spec.SetDirectory(folder);
  const auto name = [&](std::uint16_t number) {
    return CStr(MakeFormat(L"%1%%2%%3$05d.DAV") % safePrefix % unitId.Left(4) % number);
  };
  // Every number is tried once, from the counter on and then from 0; a file of results is never made room for.
  std::uint16_t number = counter < CScrSample::kCounterLimit ? counter : 0;
  for (std::uint16_t tried = 0; tried < CScrSample::kCounterLimit; ++tried) {
    spec.SetFileName(name(number));
    if (!spec.Exists()) {
      counter = number;
      return spec;
    }
    number = number + 1 < CScrSample::kCounterLimit ? number + 1 : 0;
  }
  return {};
}

CStr DataFileNamesUsedUpText() {
  CFileSubsystem* files = GetFileSubsystem();
  const CStr folder = files ? files->GetDirectory(EDirectoryKind::UserDiagnosticScript).GetFolderText() : CStr();
  return LoadFormat(text::ScriptCounterUsedUp) % folder;
}

CFileSpec CScrSample::MakeDefaultFileSpec(std::uint16_t& counter, const CStr& unitId) const {
  CFileSubsystem* files = GetFileSubsystem();
  const CStr folder = files ? files->GetDirectory(EDirectoryKind::UserDiagnosticScript).GetFolderText() : CStr();
  return MakeScriptDataFileSpec(folder, information_ ? information_->GetFilePrefix() : CStr(), counter, unitId);
}

void RegisterScriptTestDocument(int kind) {
  const SubsetType type = kind == 1 ? subset_type::DegasScriptTest : subset_type::ScriptTest;
  // The registry tells the operator why a file did not open, when its caller asks it to.
  const auto create = [kind](CFileManager* manager, const CFileSpec& path, EAccessMode mode) {
    return std::make_unique<CScrSample>(kind, manager, path, mode, false);
  };
  RegisterSubsetCreator(type, create, ESubsetPriority::Sample);
}
