#include "script_tests/ui/script_test_commands.h"

#include <optional>

#include "foundation/storage/file_manager.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_registry.h"
#include "foundation/storage/subset_types.h"
#include "report_model/report_dest.h"
#include "report_model/report_hooks.h"
#include "report_model/report_listings.h"
#include "report_model/report_model.h"
#include "samples/sample_reports.h"
#include "script_tests/document/scr_sample.h"
#include "script_tests/step_library.h"
#include "shell/document_types.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "texts/file_selector.h"
#include "texts/script_tests.h"
#include "texts/shell.h"
#include "ui_framework/files/file_selector.h"
#include "ui_framework/frames/container.h"

namespace {

constexpr wchar_t kCreatorName[] = L"Drystage";

CScrStepLibrary& Library(int kind) { return GetScrStepLibrary(kind); }

/// Runs a selector over one of the file subsystem's folders; the chosen files, or none when cancelled.
std::vector<CFileSpec> ChooseFiles(ESelectorKind kind, TextId title, EDirectoryKind folder, const CStr& pattern,
                                   std::optional<EFileType> filter = {}, std::optional<EFileType> alsoFilter = {}) {
  CFileSubsystem* files = GetFileSubsystem();
  if (!files) return {};
  CFileSelectorOptions options = ExistingFileKind(kind);
  options.title = CStr(title);
  options.multiSelect = true;
  SFileListEntry& entry = files->GetDirectory(folder);
  CFileSelector selector(options, entry.path.WithFileName(pattern), &entry, 0, {}, GetMainFrame());
  selector.AddFileTypeFilter(filter ? *filter : CFileTypeData::FindByPattern(pattern).type);
  if (alsoFilter) selector.AddFileTypeFilter(*alsoFilter);
  if (!selector.Run()) return {};
  return {selector.GetFileVector().begin(), selector.GetFileVector().end()};
}

CReportDest ToScreen() { return CReportDest(EReportDestinationEnum::Screen, CStr()); }

CFileManager* Manager() { return GetFileSubsystem() ? &GetFileSubsystem()->GetFileManager() : nullptr; }

}  // namespace

void RegisterScriptTestFileTypes(int kind, DocumentTypes& types) {
  if (kind != 0 && kind != 1) return;
  const CScrStepLibrary& library = Library(kind);
  const SubsetType document = library.GetDocumentTypeId();
  const SubsetType conditions = kind == 1 ? subset_type::DegasScriptTestConditions : subset_type::ScriptTestConditions;
  const SubsetType reportOptions =
      kind == 1 ? subset_type::DegasScriptTestReportOptions : subset_type::ScriptTestReportOptions;
  types.Register(document, {.pattern = library.GetScriptPattern(), .hasStatus = true});
  types.Register(conditions, {.pattern = library.GetConditionsPattern()});
  types.Register(reportOptions, {.pattern = library.GetReportOptionsPattern()});
  RegisterScriptTestDocument(kind);
  RegisterSubsetCreator(
      conditions,
      [kind](CFileManager* manager, const CFileSpec& path, EAccessMode mode) {
        return std::make_unique<CScrAnalysisCond>(kind, manager, path, mode);
      },
      ESubsetPriority::Conditions);
  RegisterSubsetCreator(
      reportOptions,
      [kind](CFileManager* manager, const CFileSpec& path, EAccessMode mode) {
        return std::make_unique<CScrReportOpt>(kind, manager, path, mode);
      },
      ESubsetPriority::Conditions);
}

void OpenScriptTestFiles(int kind) {
  for (const CFileSpec& file : ChooseFiles(ESelectorKind::OpenSample, text::OpenScriptTestTitle, EDirectoryKind::Script,
                                           Library(kind).GetScriptPattern())) {
    if (CMainFrameBase* frame = GetMainFrame()) {
      if (CContainer* open = frame->FindDocWindowForFile(file)) {
        open->ActivateFrame();
        continue;
      }
    }
    auto document = std::make_unique<CScrSample>(kind, Manager(), file, EAccessMode::Edit);
    if (!document->IsValid()) continue;  // Its constructor has told the operator.
    if (kind == 1) document->GetSubsetFile()->SetAttribute(attribute::Creator, kCreatorName);
    if (document->OpenContainerWindow()) std::ignore = document.release();  // The window owns it now.
  }
}

void PrintScriptTestSummaries(int kind) {
  for (const CFileSpec& file : ChooseFiles(ESelectorKind::OpenSample, text::ScriptSummaryTitle, EDirectoryKind::Script,
                                           Library(kind).GetScriptPattern())) {
    auto model = std::make_unique<CReportModel>();
    {
      CScrSample document(kind, Manager(), file, EAccessMode::Read);
      if (document.IsValid()) document.BuildSummaryReport(*model);
    }
    OpenReportWindow(std::move(model), ToScreen(), file);
  }
}

void ListScriptTestFiles(int kind) {
  const std::vector<CFileSpec> chosen = ChooseFiles(ESelectorKind::ListFiles, text::ListScriptTestsTitle,
                                                    EDirectoryKind::Script, Library(kind).GetScriptPattern());
  if (chosen.empty() || !Manager()) return;
  const CStr title = CStr(text::ListScriptTestsTitle) + L" - " + chosen.front().GetDriveDirectory();
  ShowFileListReport(title, chosen, ToScreen(), *Manager(), [](const CFileSpec&) { return true; });
}

void ReportScriptTests(int kind, bool savedReports) {
  if (savedReports) {
    for (const CFileSpec& file : ChooseFiles(ESelectorKind::Open, text::OpenReportTitle,
                                             EDirectoryKind::UserDiagnosticScript, L"*.REP", EFileType::Report))
      if (CMainFrameBase* frame = GetMainFrame()) frame->OpenReportFile(file);
    return;
  }
  // The copies that diagnostics run are named "*.DAV" for every kind of unit, and their results are shown from here.
  const CStr pattern = Library(kind).GetScriptPattern();
  const std::optional<EFileType> copies =
      pattern == CStr(L"*.DAV") ? std::nullopt : std::optional(CFileTypeData::FindByPattern(L"*.DAV").type);
  const std::vector<CFileSpec> chosen =
      ChooseFiles(ESelectorKind::OpenSample, text::OpenScriptTestTitle, EDirectoryKind::Script, pattern, {}, copies);
  for (const CFileSpec& file : chosen) CallSampleOfFile(file, ToScreen(), chosen.size() == 1, true);
}

void ExportScriptTestData(const CFileSpec& dataFile) {
  const CFileSpec exchange = dataFile.WithExtension(L".ECD");
  const CReportDest destination(EReportDestinationEnum::File, exchange.GetPath(), false, 1,
                                EExportFileType::DataExchange);
  CallSampleOfFile(dataFile, destination, false, true);
}
