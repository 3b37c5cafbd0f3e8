#include "samples/sample_reports.h"

#include "foundation/msg_box.h"
#include "foundation/storage/storage_hooks.h"
#include "foundation/storage/subset_registry.h"
#include "report_model/items/report_text_data.h"
#include "report_model/report_dest.h"
#include "report_model/report_hooks.h"
#include "report_model/report_model.h"
#include "samples/sample_base.h"
#include "texts/samples.h"
#include "ui_framework/files/file_locations.h"

namespace {

constexpr int kTitlePathLength = 54;

void ShowWaitCursor(bool show) {
  if (const auto& hook = GetStorageHooks().showWaitCursor) hook(show);
}

CReportDest ExchangeDestination(const CFileSpec& sample) {
  return {EReportDestinationEnum::File, sample.WithExtension(L"ECD").GetPath(), false, 1,
          EExportFileType::DataExchange};
}

bool SendReports(CSampleBase& sample, const CReportDest& destination) {
  auto model = std::make_unique<CReportModel>();
  model->SetTitle(CStr(text::SampleReportsTitle) + sample.GetShownFileName(kTitlePathLength));
  ShowWaitCursor(true);
  sample.FillReport(*model);
  ShowWaitCursor(false);
  return OpenReportWindow(std::move(model), destination, sample.GetFileSpec());
}

/// Tells the operator when the file is no readable sample. A sample that did not open, or a file that was found
/// damaged, has been told of already, with why.
void WithSampleOfFile(const CFileSpec& path, const std::function<void(CSampleBase&)>& use) {
  CFileLocations* locations = CFileLocations::Get();
  bool damaged = false;
  const auto document =
      locations ? OpenBestCoordSubset(&locations->GetFileManager(), path, EAccessMode::Read, true, &damaged) : nullptr;
  auto* sample = dynamic_cast<CSampleBase*>(document.get());
  if (sample && sample->IsValid()) {
    use(*sample);
  } else if (!sample && !damaged) {
    CMsgBox::Notice(LoadFormat(text::NotASampleFile) % path.GetFileName());
  }
}

}  // namespace

std::unique_ptr<CSampleBase> ReadSampleOfFile(const CFileSpec& path) {
  CFileLocations* locations = CFileLocations::Get();
  auto document = locations ? OpenBestCoordSubset(&locations->GetFileManager(), path, EAccessMode::Read) : nullptr;
  auto* sample = dynamic_cast<CSampleBase*>(document.get());
  if (!sample || !sample->IsValid()) return nullptr;
  std::ignore = document.release();
  return std::unique_ptr<CSampleBase>(sample);
}

void CallSampleOfFile(const CFileSpec& path, const CReportDest& destination, bool ask, bool exportData) {
  WithSampleOfFile(path, [&](CSampleBase& sample) { OpenSampleReport(sample, destination, ask, exportData); });
}

void OpenDataReportOfFile(const CFileSpec& path, const CReportDest& destination) {
  WithSampleOfFile(path,
                   [&](CSampleBase& sample) { sample.OpenDataReport(destination, destination.GetExportChoice()); });
}

bool OpenSampleReport(CSampleBase& sample, const CReportDest& destination, bool ask, bool exportData) {
  if (ask && !sample.ChooseReports()) return true;
  if (!sample.HasReports()) {
    CMsgBox::Notice(LoadFormat(text::SampleHasNoReports) % sample.GetShownName());
    return false;
  }
  const bool sent = SendReports(sample, destination);
  if (!exportData || !sample.BeginExchangeExport()) return sent;
  return SendReports(sample, ExchangeDestination(sample.GetFileSpec())) && sent;
}

bool CSampleBase::OpenDataReport(const CReportDest& destination, int mode) {
  auto model = std::make_unique<CReportModel>();
  model->SetTitle(CStr(text::DataReportTitle) + GetShownName());
  FillDataReport(model->AddReportTypeData(model->GetTitle()), *model, mode);
  return OpenReportWindow(std::move(model), destination, GetFileSpec());
}

CReportDataItemBase* CSampleBase::AddReportTitle(TextId title, CReportTypeData* page, CReportDataItemBase* previous) {
  CReportTextData* item = page->AddTextItem();
  SReportFontSpec font = item->GetFont();
  font.SetFace(font.face, 18);
  font.bold = true;
  font.italic = false;
  item->SetStyle(font);
  item->SetText(title);
  item->SetAlignment(EReportAlignment::Center);
  item->SetRect(MakeRect(30, 0, kReportRight, 20));
  item->LinkTo(previous, kReportTextGap);
  return item;
}
