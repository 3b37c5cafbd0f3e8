#include "chemisorption_reports/ordane_report_gen.h"

#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "chemisorption_reports/ordane_report_type.h"
#include "chemisorption_reports/report_drawing.h"
#include "foundation/format.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_types.h"
#include "report_model/items/report_header_data.h"
#include "report_model/report_model.h"
#include "report_model/report_options_table.h"
#include "texts/chem_reports.h"
#include "ui_framework/frames/wait_cursor.h"
#include "units/units_type.h"

namespace {

constexpr int kLongestPath = 54;
constexpr std::uint32_t kErrorDataSet = 48000;

CStr DescribeStatus(ECalculationStatus status) {
  return status == ECalculationStatus::CheckFailed ? CStr(text::DataCheckFailed) : GetCalculationStatusText(status);
}

TextId FreeSpaceLabel(const COrdaneCollFreespace& freeSpace) {
  if (freeSpace.IsIncomplete()) return text::HeaderEstimatedFreeSpace;
  return !freeSpace.GetMode() && freeSpace.HasMeasuredWarm() ? text::HeaderMeasuredFreeSpace
                                                             : text::HeaderEnteredFreeSpace;
}

void AddAnalysisValues(CReportHeaderData& header, const COrdaneSample& sample) {
  const CollectedData& collected = sample.GetCollectedData();
  const CAnalysisConditions& method = sample.GetAnalysisConditions();
  const COrdaneCollFreespace& freeSpace = collected.GetFreeSpace();
  const DDoseIncrement dose = method.GetDoseIncrement();
  const auto add = [&header](TextId label, CStr value) { header.AddSampleInfoPair(label, value.Trim()); };

  add(text::HeaderStarted, collected.GetStartText());
  add(text::HeaderAdsorptive, method.adsorptive.Name);
  // While it runs, and when it was interrupted, the time is that of the last point; a cancelled run says so.
  const auto ended = [&sample] {
    if (sample.GetTypeWord() == sample_status::Analyzing) return text::HeaderLastPoint;
    return sample_status::ByEnd(sample.GetTypeWord(), text::HeaderCompleted, text::HeaderCancelled,
                                text::HeaderInterrupted);
  };
  add(ended(), collected.GetEndText());
  add(text::HeaderTemperature, DTaskTemperature(collected.GetAnalysisTemperature()).GetValueText());
  add(text::HeaderReportTime, CDateTimeValue::Now().GetDateTimeText());
  add(text::HeaderEquilibration, method.GetEquilibrationInterval().GetValueText());
  add(text::HeaderSampleMass, sample.GetSampleInformation().Mass.SampleMass.GetValueText());
  add(text::HeaderLowPressureDose, dose.EqualsAsText(0) ? CStr(text::HeaderNoDose) : dose.GetValueText());
  add(FreeSpaceLabel(freeSpace), freeSpace.GetWarm().GetValueText());
  if (freeSpace.IsColdUsed()) add(text::HeaderAmbientFreeSpace, freeSpace.GetCold().GetValueText());
  add(text::HeaderFillerRod, YesNoStringId(sample.GetReportOptions().GetFillerRod()));
}

}  // namespace

std::unique_ptr<COrdaneSample> OpenSampleForReport(CFileManager* manager, const CFileSpec& path) {
  if (!path.Exists()) return nullptr;
  auto sample = std::make_unique<COrdaneSample>(manager, path, EAccessMode::Read);
  // Any other document opens too, with the default sample's parts in place of those that it lacks.
  const bool usable = sample->IsValid() && sample->GetSubsetFile()->HasSubset(subset_type::ChemCollectedData);
  return usable ? std::move(sample) : nullptr;
}

void AddPreparationErrors(CReportTypeData* page, CReportModel& model, const std::vector<CStr>& errors) {
  constexpr int kInitialBottom = 50;
  constexpr int kTextWidth = 500;
  CReportTableData* table = page->AddTableItem();
  table->SetTitle(L"Report Preparation Errors");
  table->SetRect({kReportLeft, 0, kReportRight, kInitialBottom});
  table->SetPlainLayout(false);
  CDataSetColumn* lines = model.GetDataSets().FindOrAdd(kErrorDataSet);
  lines->AddStrings(errors);
  table->AppendColumn(CStr(), lines)->displayWidth = kTextWidth;
}

COrdaneReportGen::COrdaneReportGen(COrdaneSample& sample, CReportModel* model) : sample_(sample) {
  const WholeSampleLabels wholeSample(sample.GetSampleInformation().Mass.GivesWholeSampleQuantities());
  const bool calculated = AddSample(sample);
  if (calculated) {
    for (const CStr& name : sample.GetReportOptions().GetOverlays().GetNames()) AddOverlay(name);
  }
  if (!model) return;
  if (calculated) {
    BuildPages(*model);
  } else {
    AddErrorPage(*model);
  }
}

// The data refers to the overlay samples.
COrdaneReportGen::~COrdaneReportGen() { RemoveAll(); }

bool COrdaneReportGen::AddSample(COrdaneSample& sample) {
  auto data = std::make_unique<CAD>(sample);
  const ECalculationStatus status = sample.GetCollectedData().FillReportData(*data);
  const bool calculated = status != ECalculationStatus::NotComputed;
  if (&sample == &sample_) {
    if (status != ECalculationStatus::Ok) AddPrepError(DescribeStatus(status));
  } else if (!calculated) {
    AddPrepError(CStr(text::PrepErrorFileLabel) + L" " + sample.GetFileSpec().GetPath() + L"\n" +
                 DescribeStatus(status));
  }
  if (calculated) Adopt(std::move(data));
  return calculated;
}

void COrdaneReportGen::AddOverlay(const CStr& name) {
  CFileSpec path(name);
  if (!path.IsFile()) path.MakeAbsolute(sample_.GetFileSpec());
  if (!path.Exists()) return AddPrepError(LoadFormat(text::OverlayFileMissing) % path.GetPath());
  std::unique_ptr<COrdaneSample> overlay = OpenSampleForReport(sample_.GetFileManager(), path);
  if (!overlay) return AddPrepError(LoadFormat(text::OverlayFileInvalid) % path.GetPath());
  AddSample(*overlays_.emplace_back(std::move(overlay)));
}

void COrdaneReportGen::BuildPages(CReportModel& model) {
  const WaitCursor busy;
  const COrdaneReportOptions& options = sample_.GetReportOptions();
  options.GetReportList().ResetErrors();

  std::vector<std::pair<COrdaneReportType*, int>> pageCounts;
  for (CReportTypeBase* selected : options.GetSelectedReportTypes()) {
    auto* type = dynamic_cast<COrdaneReportType*>(selected);
    if (!type) continue;
    const int count = type->PrepareReport(*this) ? type->GetSubReportCount() : 1;
    pageCounts.emplace_back(type, count);
    if (count == 0)
      AddPrepError(CStr(text::NoPagesSelected) + L"  " +
                   CStr(LoadFormat(text::NoPagesSelectedFor) % type->GetDisplayName()));
  }

  if (!errors_.empty()) AddErrorPage(model);
  for (const auto& [type, count] : pageCounts) {
    for (int index = 0; index < count; ++index)
      type->BuildSubReport(index, sample_, AddPage(model, type->GetSubReportTitle(index)), *this, model, nullptr);
  }
}

CReportTypeData* COrdaneReportGen::AddPage(CReportModel& model, const CStr& title) const {
  CReportTypeData* page = model.AddReportTypeData(title);
  FillHeader(*page->AddHeaderItem());
  return page;
}

void COrdaneReportGen::AddErrorPage(CReportModel& model) const {
  AddPreparationErrors(AddPage(model, text::PreparationErrorsPage), model, errors_);
}

void COrdaneReportGen::FillHeader(CReportHeaderData& header) const {
  FillHeaderTop(header, sample_.GetReportOptions().GetHeaderOptions());
  const CollectedData& collected = sample_.GetCollectedData();
  if (const int status = sample_.GetTypeWord();
      status != sample_status::Entered && status != sample_status::NoAnalysis) {
    header.SetHeadingInfo(collected.GetExtraText(), collected.GetCollectionMethod(), collected.GetSubKindCode(),
                          collected.GetSourceIndex(), 0);
  }
  header.SetHeadingNumber(1);

  const COrdaneSampleInfo& information = sample_.GetSampleInformation();
  for (int field = 1; field <= COrdaneSampleInfo::kFieldCount; ++field) {
    if (!information.IsFieldOmitted(field))
      header.AddInfoLine(information.GetPrompt(field), information.GetFieldValue(field));
  }
  header.AddFileLine(sample_.GetShownFileName(kLongestPath));
  AddAnalysisValues(header, sample_);
  header.SetComment(information.Comment);
  if (collected.GetOptionWord() != 0) header.AddNote(text::HeaderDataEdited);
  if (information.Mass.GivesWholeSampleQuantities()) header.AddNote(information.Mass.GetWholeSampleNote());
}
