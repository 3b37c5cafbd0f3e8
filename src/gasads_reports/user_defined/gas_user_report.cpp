#include "gasads_reports/user_defined/gas_user_report.h"

#include <algorithm>

#include "foundation/format.h"
#include "foundation/storage/subset_types.h"
#include "gasads_reports/gad_list.h"
#include "python_reports/interpreter/awaited_job.h"
#include "python_reports/udr_report_items.h"
#include "report_model/report_options_table.h"
#include "texts/python_reports.h"
#include "texts/report_model.h"

namespace {

constexpr SReportIdentity kIdentity{EOption::GasAdsReports, report_id::GasUserDefined, text::GasUserReportTitle,
                                    text::GasUserReportName, true};

/// The names by which scripts ask for other reports' results, in the order in which they are looked for.
constexpr std::pair<ReportId, const wchar_t*> kNamedReports[] = {
    {report_id::Bet, L"bet"},
    {report_id::TPlot, L"tplot"},
    {report_id::BjhAdsorption, L"bjhads"},
    {report_id::BjhDesorption, L"bjhdes"},
    {report_id::DhAdsorption, L"dhads"},
    {report_id::DhDesorption, L"dhdes"},
    {report_id::DftPoreSize, L"dft"},
    {report_id::DftDualModel, L"nldft"},
    {report_id::HorvathKawazoe, L"hk"},
};

bool IsSlot(int slot) { return slot >= 0 && slot < kUDRSlotCount; }

}  // namespace

// The report type.

CGasUserDefReportType::CGasUserDefReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CReportType(manager, path, mode, kIdentity) {
  SetDefaults();
  Load();
}

CGasUserDefReportType::CGasUserDefReportType(CCoordSubset* parent) : CReportType(parent, kIdentity) {
  SetDefaults();
  Load();
}

std::unique_ptr<CReportTypeBase> CGasUserDefReportType::CreateInstance(CCoordSubset* parent) const {
  return std::make_unique<CGasUserDefReportType>(parent);
}

SubsetType CGasUserDefReportType::GetTypeId() const { return subset_type::GasAdsUserReport; }

CStr CGasUserDefReportType::GetDisplayName() const { return text::UserDefinedReports; }

CStr CGasUserDefReportType::GetTitlePrefix(int slot) const {
  const CStr& title = state_->configs[slot]->title;
  if (title == CStr(text::UntitledUserReport)) return LoadFormat(text::NumberedGasUserReport) % (slot + 1);
  return title + L" : ";
}

int CGasUserDefReportType::GetUsableDataSetCount(const GADList& dataSets) const { return dataSets.GetCount(); }

CStr CGasUserDefReportType::GetEntryName(int slot) const {
  if (!IsSlot(slot)) return text::UntitledUserReport;
  const CStr& title = state_->configs[slot]->title;
  // All five begin with the same title, and a list has to tell them apart.
  if (title == CStr(text::UntitledUserReport)) return LoadFormat(text::NumberedUserEntry) % title % (slot + 1);
  return title;
}

int CGasUserDefReportType::GetSampleCount(const GADList& dataSets, int slot, bool forEditor) const {
  if (!IsSlot(slot) || !state_->configs[slot]->enabled || dataSets.GetCount() == 0) return 0;
  const bool withOverlays = forEditor ? GetShowOverlays() : state_->configs[slot]->useOverlays;
  return withOverlays ? dataSets.GetCount() : 1;
}

void CGasUserDefReportType::PrepareRequestedReports(const GADList& dataSets, const std::vector<int>& slots) {
  requested_.clear();
  const CUDRScripts& scripts = *state_->scripts;
  for (const auto& [id, name] : kNamedReports) {
    const bool named = std::ranges::any_of(
        slots, [&](int slot) { return scripts.TextMentionsReport(state_->configs[slot]->scriptId, name); });
    if (named) requested_.emplace_back(id, name);
  }
  const GAD* first = dataSets.GetAt(0);
  if (!first) return;
  for (const auto& [id, name] : requested_) {
    CReportType* type = first->GetReportType(id);
    if (!type || type == this) continue;
    // Its errors belong to its own pages.
    const bool collecting = type->IsCollectingErrors();
    type->SetCollectErrors(false);
    type->Calculate(dataSets, dataSets.GetCount());
    type->SetCollectErrors(collecting);
  }
}

bool CGasUserDefReportType::RunScripts(const GADList& dataSets, bool forEditor) {
  state_->packagesMissing = false;
  // The scripts of every slot count for the reports that they name, whether the slot is on or not; on an
  // interactive page, only the page's slot runs and counts.
  std::vector<int> considered;
  std::vector<int> slots;
  for (int slot = 0; slot < kUDRSlotCount; ++slot) {
    const SUDRGasConfig& config = *state_->configs[slot];
    if (forEditor && !config.interactiveSelected) continue;
    considered.push_back(slot);
    state_->outputs[slot]->Clear();
    if (config.enabled && state_->scripts->Contains(config.scriptId)) slots.push_back(slot);
  }
  // The interpreter starts with the first script, and not before.
  if (slots.empty()) return true;
  if (!CheckPythonPackages()) {
    state_->packagesMissing = true;
    AddErrorById(text::PythonPackagesMissing);
    return false;
  }
  PrepareRequestedReports(dataSets, considered);
  // Every job takes its data before the first wait, during which a running analysis may change the sample.
  std::vector<std::shared_ptr<CGasAdsPyScript>> jobs;
  for (const int slot : slots) {
    const SUDRGasConfig& config = *state_->configs[slot];
    jobs.push_back(std::make_shared<CGasAdsPyScript>(
        state_->outputs[slot], GetTitlePrefix(slot), state_->scripts->GetText(config.scriptId), requested_,
        config.range, dataSets, GetSampleCount(dataSets, slot, forEditor)));
  }
  const auto state = state_;  // The document may be closed during a wait.
  for (const auto& job : jobs) job->Execute();
  return true;
}

int CGasUserDefReportType::GetSubReportCount() const { return CountOutputItems(state_->outputs); }

CStr CGasUserDefReportType::GetOutputTitle(int output) const {
  return state_->packagesMissing ? GetDisplayName() : MakeOutputItemHeader(state_->outputs, output);
}

CReportDataItemBase* CGasUserDefReportType::BuildReport(int output, CReportModel& model, CReportTypeData* page,
                                                        const GADList&, CReportDataItemBase* previous) {
  if (state_->packagesMissing) return DoError(page, model, previous);
  const SUDROutputItem item = FindOutputItem(state_->outputs, output);
  if (!item.error) return AddOutputItem(item, page, model, previous);
  if (item.error->combined.IsEmpty()) return previous;
  // Each script has a page of its own, which lists its errors only.
  ResetErrors();
  AddError(item.error->combined);
  return DoError(page, model, previous);
}

CReportDataItemBase* CGasUserDefReportType::AddOptionsList(CReportTypeData* page, CReportModel& model, int,
                                                           CReportDataItemBase* previous, bool show) {
  CReportOptionsTable list(show, page, previous, GetDisplayName(), kReportLeft, kReportRight, model);
  for (int slot = 0; slot < kUDRSlotCount; ++slot) {
    const SUDRGasConfig& config = *state_->configs[slot];
    // "User Report 1 : " names the slot as its pages do.
    list.AddYesNoText(LoadFormat(text::NumberedGasUserReport) % (slot + 1), config.enabled);
    if (config.enabled) {
      list.AddRow(CStr(text::GasUserReportTitleLabel), config.title);
      list.AddRow(CStr(text::GasUserReportScriptLabel), state_->scripts->GetName(config.scriptId));
      list.AddYesNo(text::OverlayFileLabel, config.useOverlays);
    }
    list.AddBlankRow();
  }
  return list.GetItem();
}

void CGasUserDefReportType::SetDefaults() {
  CReportType::SetDefaults();
  for (const auto& output : state_->outputs) output->Clear();
  for (const auto& config : state_->configs) config->SetDefaults();
  state_->scripts->SetDefaults();
  GetPressureRange() = CPressureRange(0, 1, true);
  requested_.clear();
}

bool CGasUserDefReportType::ReadData(ByteReader& in) {
  if (!CReportType::ReadData(in)) return false;
  for (const auto& config : state_->configs) in.Read(*config);
  return in.Read(*state_->scripts);
}

bool CGasUserDefReportType::WriteData(ByteWriter& out) const {
  CReportType::WriteData(out);
  for (const auto& config : state_->configs) out.Write(*config);
  return out.Write(*state_->scripts);
}
