#include "script_reports/scr_rpt_log.h"

#include "report_model/export_opts.h"
#include "report_model/items/report_rect.h"
#include "report_model/report_options_table.h"
#include "samples/sample_log.h"
#include "texts/samples.h"
#include "texts/script_reports.h"

CScrRptLog::CScrRptLog(int scriptKind) : CScrRpt(scriptKind) { CScrRptLog::SetDefaults(); }

void CScrRptLog::SetDefaults() {
  name_ = text::SampleLogTitle;
  included_ = true;
}

bool CScrRptLog::ReadData(ByteReader& in) {
  name_ = StoredVersion() >= 2 ? in.Str() : in.FixedNarrow(64);
  return in.Read(AsFlag16(included_));
}

bool CScrRptLog::WriteData(ByteWriter& out) const { return out.Write(name_, AsFlag16(included_)); }

std::unique_ptr<CScrRpt> CScrRptLog::Clone() const {
  auto copy = std::make_unique<CScrRptLog>(GetScriptKind());
  copy->name_ = name_;
  copy->included_ = included_;
  return copy;
}

CReportDataItemBase* CScrRptLog::AddOptionsListing(CReportTypeData* page, CReportModel& model,
                                                   CReportDataItemBase* previous) {
  CReportOptionsTable list(page, previous, CStr(), kReportLeft, kReportRight, model);
  list.AddRow(text::ScrRptNameLabel, name_);
  list.AddYesNo(text::ScrRptIncludedLabel, included_);
  return list.GetItem();
}

CReportDataItemBase* CScrRptLog::AddToReport(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                             CScrRecordBlockList* /*blocks*/, CScrCollectedData* /*data*/,
                                             CSampleLog* log, bool exchange) {
  if (exchange || !log) return previous;
  return log->AddToReport(page, model, CExportOpts(), previous);
}
