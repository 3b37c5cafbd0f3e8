#include "gasads_reports/gas_ads_report_gen.h"

#include "chemisorption_reports/ordane_report_gen.h"
#include "chemisorption_reports/report_drawing.h"
#include "foundation/format.h"
#include "foundation/storage/subset_file.h"
#include "gasads_reports/header_builder.h"
#include "gasads_reports/report_header_fill.h"
#include "gasads_reports/report_type.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/items/report_header_data.h"
#include "report_model/report_model.h"
#include "report_model/report_options_base.h"
#include "texts/chem_reports.h"
#include "texts/gas_reports.h"
#include "ui_framework/frames/wait_cursor.h"
#include "units/units_type.h"

CGasAdsReportGen::CGasAdsReportGen(CGasAdsSample& sample, CReportOptionsBase& options, CReportModel* model)
    : sample_(sample), options_(options) {
  const WholeSampleLabels wholeSample(sample.GetSampleInfo().Mass.GivesWholeSampleQuantities());
  AddSample(sample);
  for (const CStr& name : options.GetOverlays().GetNames()) {
    if (static_cast<int>(overlays_.size()) == kMaxOverlays) break;
    if (!name.IsEmpty()) AddOverlay(name);
  }
  if (model) BuildPages(*model);
}

// The data sets refer to the overlay samples.
CGasAdsReportGen::~CGasAdsReportGen() { RemoveAll(); }

void CGasAdsReportGen::AddPrepError(const CStr& text) {
  if (!text.IsEmpty()) errors_.push_back(text);
}

void CGasAdsReportGen::AddSample(CGasAdsSample& sample) {
  CGasAdsCollectedData& collected = sample.GetGasCollectedData();
  // Each sample's own report types tell which of its points they exclude, and its own options correct its pressures.
  const CReportOptionsBase* options = sample.GetReportOptions() ? sample.GetReportOptions() : &options_;
  auto set = std::make_unique<GAD>(&sample, options, &collected.GetPressureTable().GetPoints());
  const EReportHeaderError error = FillReportHeader(collected, *set);
  if (error != EReportHeaderError::None) {
    CStr line = GetReportHeaderErrorText(collected, error) + L"\n";
    if (&sample != &sample_)
      line = L"\n" + CStr(text::PrepErrorFileLabel) + L" " + sample.GetFileSpec().GetPath() + L"\n" + line;
    AddPrepError(line);
  }
  Adopt(std::move(set));
}

void CGasAdsReportGen::AddOverlay(const CStr& name) {
  CFileSpec path(name);
  if (!path.IsFile()) path.MakeAbsolute(sample_.GetFileSpec());
  if (!path.Exists()) return AddPrepError(LoadFormat(text::OverlayFileMissing) % path.GetPath());
  auto overlay = std::make_unique<CGasAdsSample>(sample_.GetFileManager(), path, EAccessMode::Read);
  // A file that opens but holds no gas-adsorption sample would otherwise vanish from the report without a word.
  if (!overlay->IsValid()) {
    const CSubsetFile* file = overlay->GetSubsetFile();
    const bool damaged = file && file->HasFoundDamage();
    return AddPrepError(LoadFormat(damaged ? text::OverlayDamaged : text::OverlayNotSample) % path.GetPath());
  }
  AddSample(*overlays_.emplace_back(std::move(overlay)));
}

void CGasAdsReportGen::BuildPages(CReportModel& model) {
  options_.GetReportList().ResetErrors();
  // Only the types whose category is offered are produced; the count and the walk both take that list.
  std::vector<std::pair<CReportType*, int>> pageCounts;
  for (CReportTypeBase* selected : options_.GetSelectedReportTypes()) {
    auto* type = dynamic_cast<CReportType*>(selected);
    if (!type) continue;
    const bool computed = type->Calculate(*this);
    if (type->GetSubReportCount() == 0) {
      AddPrepError(CStr(text::NoPagesSelected) + L"  " +
                   CStr(LoadFormat(text::NoPagesSelectedFor) % type->GetDisplayName()));
    }
    pageCounts.emplace_back(type, computed ? type->GetSubReportCount() : -1);
  }

  if (!errors_.empty()) AddPreparationErrors(AddPage(model, text::ErrorReportPage), model, errors_);
  const WaitCursor busy;
  for (const auto& [type, count] : pageCounts) {
    if (count < 0) {
      type->BuildReport(0, model, AddPage(model, type->GetDisplayName()), *this, nullptr);
      continue;
    }
    for (int output = 0; output < count; ++output)
      type->BuildReport(output, model, AddPage(model, type->GetOutputTitle(output)), *this, nullptr);
  }
}

CReportTypeData* CGasAdsReportGen::AddPage(CReportModel& model, const CStr& title) const {
  CReportTypeData* page = model.AddReportTypeData(title);
  FillHeader(*page->AddHeaderItem());
  return page;
}

void CGasAdsReportGen::FillHeader(CReportHeaderData& header) const {
  CGasAdsHeaderBuilder builder;
  // The header tells how the reported sample's points were corrected; smoothing that failed left them as measured.
  SReportCorrections corrections;
  if (GetCount() > 0) {
    corrections = GetReportCorrections(*GetAt(0));
    corrections.lowPressureSmoothing = GetAt(0)->AreLowPressuresSmoothed();
  }
  builder.SetSample(&sample_, &options_.GetHeaderOptions(), corrections);
  builder.BuildHeader(header);
}
