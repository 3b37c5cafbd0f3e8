#include "report_model/report_hooks.h"

#include "foundation/file_version_info.h"
#include "foundation/msg_box.h"
#include "platform/home_folder.h"
#include "platform/process_state.h"
#include "report_model/report_dest.h"
#include "report_model/report_model.h"
#include "texts/report_model.h"

ReportHooks& GetReportHooks() {
  static ReportHooks hooks;
  return hooks;
}

namespace {
[[maybe_unused]] const bool kResets = RegisterStateReset([] { GetReportHooks() = ReportHooks(); });
}  // namespace

bool OpenReportWindow(std::unique_ptr<CReportModel> model, const CReportDest& destination, const CFileSpec& source) {
  if (const auto& open = GetReportHooks().openReportWindow) return open(std::move(model), destination, source);
  CMsgBox::Error(text::NoReportPresenter);
  return false;
}

bool ExportWouldReplaceReport(const CReportDest& report, const CReportDest& exported, const CFileSpec& source) {
  const auto& fileOf = GetReportHooks().getReportFile;
  const auto toFile = [](const CReportDest& destination) {
    return destination.GetDestination() == EReportDestinationEnum::File;
  };
  return fileOf && report.IsOutputOn() && exported.IsExportOn() && toFile(report) && toFile(exported) &&
         fileOf(report, source) == fileOf(exported, source);
}

CStr GetReportDirectory() {
  const auto& hook = GetReportHooks().getReportDirectory;
  return hook ? hook() : CStr(HomeFolder());
}

CStr GetReportHeadingLine() {
  const auto& hook = GetReportHooks().getApplicationTitle;
  return hook ? hook() : CFileVersionInfo::GetProductName() + L" " + CFileVersionInfo::GetProductVersion();
}
