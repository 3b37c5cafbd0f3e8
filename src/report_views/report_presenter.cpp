#include "report_views/report_presenter.h"

#include "foundation/msg_box.h"
#include "report_model/items/report_header_data.h"
#include "report_model/report_dest.h"
#include "report_model/report_hooks.h"
#include "report_model/report_model.h"
#include "report_views/output/report_file.h"
#include "report_views/plotting.h"
#include "report_views/report_frame.h"
#include "texts/report_views.h"

namespace {

/// Each report type heads its pages as if they came first.
void NumberPages(CReportModel& model) {
  for (int number = 1; const auto& page : model.GetPages()) {
    if (CReportHeaderData* header = page->GetHeader()) header->SetHeadingNumber(number);
    ++number;
  }
}

bool Show(std::unique_ptr<CReportModel> model, const CFileSpec& source) {
  auto* frame = new CReportFrame(std::move(model), source);
  if (!frame->CreateAndShow()) return false;
  frame->ActivateFrame();
  return true;
}

}  // namespace

CFileSpec GetReportFile(const CReportDest& destination, const CFileSpec& source) {
  const CFileSpec& pattern = destination.GetFileSpec();
  const CStr sourceName = source.GetBaseName().IsEmpty() ? CStr(text::UntitledReport) : source.GetBaseName();
  CStr name = pattern.GetBaseName().IsEmpty() ? CStr(L"*") : pattern.GetBaseName();
  name.Replace(L"*", sourceName);
  // Adding to an unknown extension keeps a name such as "Pt 0.5" whole, and a sample from being overwritten.
  name += pattern.GetExtension();
  if (!IsReportFileName(pattern)) name += GetExportExtension(destination.GetExportType());

  CFileSpec file(pattern.GetDirectory() + name);
  if (!file.IsAbsolute()) file.MakeAbsolute(CFileSpec().SetDirectory(GetReportDirectory()));
  return file;
}

bool PresentReport(std::unique_ptr<CReportModel> model, const CReportDest& destination, const CFileSpec& source) {
  if (!model || model->GetPages().empty()) {
    CMsgBox::Error(text::ReportIsEmpty);
    return false;
  }
  NumberPages(*model);
  switch (destination.GetDestination()) {
    case EReportDestinationEnum::Printer:
      return Plotting().PrintUnattended(*model, destination.GetCopies());
    case EReportDestinationEnum::File:
      return SaveReport(*model, GetReportFile(destination, source));
    case EReportDestinationEnum::Screen:
      break;
  }
  return Show(std::move(model), source);
}
