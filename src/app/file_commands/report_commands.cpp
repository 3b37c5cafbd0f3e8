#include "app/file_commands/report_commands.h"

#include "foundation/msg_box.h"
#include "foundation/storage/subset_registry.h"
#include "foundation/storage/subset_types.h"
#include "report_model/report_hooks.h"
#include "report_model/report_listings.h"
#include "report_model/report_model.h"
#include "report_model/ui/export_opts_editor.h"
#include "report_model/ui/report_file_selector.h"
#include "samples/sample_base.h"
#include "samples/sample_reports.h"
#include "shell/commands.h"
#include "shell/defaults.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "texts/samples.h"
#include "texts/shell.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/menus/menu.h"

namespace {

constexpr unsigned kAnyStatus = ~0U;

std::vector<CFileSpec> ChosenFiles(const CFileSelector& selector) {
  return {selector.GetFileVector().begin(), selector.GetFileVector().end()};
}

/// Runs the selector. Its destination starts as `last`, which takes the user's choice.
bool RunFrom(CReportFileSelector& selector, EReportDestinationEnum& last) {
  selector.SetReportDest({last, {}});
  if (!selector.Run()) return false;
  last = selector.GetReportDest().GetDestination();
  return true;
}

bool AnyOfType(const std::vector<CFileSpec>& files, SubsetType type) {
  const CFileSpec pattern = CDefaults::GetExtension(type);
  return std::ranges::any_of(files, [&](const CFileSpec& file) { return file.HasSameExtension(pattern); });
}

}  // namespace

ReportCommands::ReportCommands(CMainFrameBase& frame, CFileSubsystem& files) : frame_(frame), files_(files) {
  zMenu& menu = frame.MainMenu();
  menu.OnCommand(command::ListFiles, this, &ReportCommands::OnListFiles);
  menu.OnCommand(command::Report, this, &ReportCommands::OnReport);
  menu.OnCommand(command::Export, this, &ReportCommands::OnExport);
  menu.OnCommand(command::OpenReport, this, &ReportCommands::OnOpenReport);
}

ReportCommands::~ReportCommands() { frame_.MainMenu().UnsubscribeAll(this); }

CFileSpec ReportCommands::PreselectedFile(unsigned statuses) const {
  const CFileSpec& samples = files_.GetDirectory(EDirectoryKind::Sample).path;
  CContainer* window = frame_.FindActiveChild();
  if (!window) return samples;
  window->CommitPendingInput();  // A report reads the editor's unsaved data.
  const auto* sample = dynamic_cast<const CSampleBase*>(window->GetSubset());
  return sample && (sample->GetTypeWord() & statuses) && sample->GetFileSpec().Exists() ? sample->GetFileSpec()
                                                                                        : samples;
}

void ReportCommands::OnListFiles() {
  SFileListEntry& samples = files_.GetDirectory(EDirectoryKind::Sample);
  const CFileSpec active = PreselectedFile(kAnyStatus);
  CReportFileSelector selector(*FindFileSelectorKind(ESelectorKind::ListFiles),
                               active.HasSameExtension(samples.path) ? active : samples.path,
                               &files_.GetDirectory(EDirectoryKind::Parameter), 0, {}, &frame_);
  const DocumentTypes& types = frame_.GetDocumentTypes();
  types.AddTypeFilters(selector, true);
  if (!RunFrom(selector, files_.GetDestination(CFileSubsystem::EOutput::List))) return;
  ShowFileListReport(text::ListFilesTitle, ChosenFiles(selector), selector.GetReportDest(), files_.GetFileManager(),
                     [&types](const CFileSpec& file) { return types.HasStatus(file); });
}

void ReportCommands::OnReport() {
  const DocumentTypes& types = frame_.GetDocumentTypes();
  CReportFileSelector selector(*FindFileSelectorKind(ESelectorKind::Report),
                               PreselectedFile(types.GetReportMask(files_.GetActiveDocumentType())),
                               &files_.GetDirectory(EDirectoryKind::Sample), static_cast<int>(types.GetReportMask()),
                               {}, &frame_);
  if (!RunFrom(selector, files_.GetDestination(CFileSubsystem::EOutput::Report))) return;
  const std::vector<CFileSpec> chosen = ChosenFiles(selector);
  for (const CFileSpec& file : chosen) CallSampleOfFile(file, selector.GetReportDest(), chosen.size() == 1);
}

void ReportCommands::OnExport() {
  CFileSelectorOptions options = ExistingFileKind(ESelectorKind::OpenSample);
  options.title = FindFileSelectorKind(ESelectorKind::Export)->title;
  options.okCaption = FindFileSelectorKind(ESelectorKind::Export)->okCaption;
  CFileSelector selector(options, PreselectedFile(kAnyStatus), &files_.GetDirectory(EDirectoryKind::Sample), 0, {},
                         &frame_);
  frame_.GetDocumentTypes().AddTypeFilters(selector, true);
  selector.AddFilter(text::AllDataFiles);
  if (!selector.Run()) return;

  const std::vector<CFileSpec> chosen = ChosenFiles(selector);
  const bool anySample = AnyOfType(chosen, subset_type::ChemSample);
  const bool anyMethod = anySample || AnyOfType(chosen, subset_type::ChemMethod);
  const bool anyConditions = anyMethod || AnyOfType(chosen, subset_type::ChemConditions);
  SFileListEntry& exports = files_.GetDirectory(EDirectoryKind::Export);
  CReportDest destination(EReportDestinationEnum::Screen, exports.GetFolderText());
  const bool cancelled = RunExportOptions(&frame_, destination, exportOptions_, anyMethod, anySample, anyConditions);
  if (cancelled) return;
  if (destination.GetFileSpec().DirectoryExists()) exports.SetFolder(destination.GetFileSpec().GetDirectory());
  for (const CFileSpec& file : chosen) ExportFile(file, destination);
}

void ReportCommands::ExportFile(const CFileSpec& file, const CReportDest& destination) {
  bool damaged = false;
  const auto document = OpenBestCoordSubset(&files_.GetFileManager(), file, EAccessMode::Read, false, &damaged);
  if (!document || !document->IsLoaded()) {
    // The damage that the file layer found has been shown, and says why.
    if (!damaged) CMsgBox::Error(LoadFormat(text::DocumentNotOpened) % file.GetFileName());
    return;
  }
  auto model = std::make_unique<CReportModel>();
  model->SetTitle(CStr(text::DataReportTitle) + file.GetFileName());
  document->AddToReport(model->AddReportTypeData(model->GetTitle()), *model, exportOptions_, nullptr);
  OpenReportWindow(std::move(model), destination, file);
}

void ReportCommands::OnOpenReport() {
  CFileSelectorOptions options = ExistingFileKind();
  options.title = text::OpenReportTitle;
  SFileListEntry& reports = files_.GetDirectory(EDirectoryKind::Start);
  CFileSelector selector(options, reports.path, &reports, 0, {}, &frame_);
  if (!selector.Run()) return;
  for (const CFileSpec& file : ChosenFiles(selector)) frame_.OpenReportFile(file);
}
