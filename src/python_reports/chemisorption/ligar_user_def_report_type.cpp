#include "python_reports/chemisorption/ligar_user_def_report_type.h"

#include "chemisorption_reports/ordane_report_gen.h"
#include "foundation/format.h"
#include "foundation/storage/subset_types.h"
#include "python_reports/chemisorption/ligar_py_script.h"
#include "python_reports/udr_report_items.h"
#include "texts/python_reports.h"

namespace {

constexpr SReportIdentity kIdentity{EOption::ChemisorptionReports, report_id::ChemUserDefined,
                                    text::ChemUserReportTitle, text::ChemUserReportName, true};

bool IsSlot(int slot) { return slot >= 0 && slot < kUDRSlotCount; }

CStr TitlePrefix(const CStr& title, int slot) {
  if (title == CStr(text::UntitledUserReport)) return LoadFormat(text::NumberedUserReport) % (slot + 1);
  return title + L" : ";
}

}  // namespace

CLigarUserDefReportType::CLigarUserDefReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : COrdaneReportType(manager, path, mode, kIdentity) {
  Load();
}

CLigarUserDefReportType::CLigarUserDefReportType(CCoordSubset* parent) : COrdaneReportType(parent, kIdentity) {
  Load();
}

std::unique_ptr<CReportTypeBase> CLigarUserDefReportType::CreateInstance(CCoordSubset* parent) const {
  return std::make_unique<CLigarUserDefReportType>(parent);
}

SubsetType CLigarUserDefReportType::GetTypeId() const { return subset_type::ChemUserReport; }

CStr CLigarUserDefReportType::GetDisplayName() const { return text::UserDefinedReports; }

CStr CLigarUserDefReportType::GetEntryName(int slot) const {
  if (!IsSlot(slot)) return text::UntitledUserReport;
  const CStr& title = state_->configs[slot]->title;
  // All five begin with the same title, and a list has to tell them apart.
  if (title == CStr(text::ChemUserReportDefaultTitle)) return LoadFormat(text::NumberedUserEntry) % title % (slot + 1);
  return title;
}

int CLigarUserDefReportType::GetSampleCount(const COrdaneReportGen& generator, int slot, bool forEditor) const {
  const bool withOverlays = forEditor ? GetOverlayFlag() : state_->configs[slot]->useOverlays;
  return withOverlays ? generator.GetCount() : std::min(generator.GetCount(), 1);
}

bool CLigarUserDefReportType::RunScripts(const COrdaneReportGen& generator, bool forEditor) {
  // Every job takes its data before the first wait, during which a running analysis may change the sample.
  std::vector<std::shared_ptr<CLigarPyScript>> jobs;
  for (int slot = 0; slot < kUDRSlotCount; ++slot) {
    const SUDRLigarConfig& config = *state_->configs[slot];
    if (forEditor && !config.interactiveSelected) continue;
    state_->outputs[slot]->Clear();
    if (!config.enabled || !state_->scripts->Contains(config.scriptId)) continue;
    jobs.push_back(std::make_shared<CLigarPyScript>(state_->outputs[slot], TitlePrefix(config.title, slot),
                                                    state_->scripts->GetText(config.scriptId), config.range, generator,
                                                    GetSampleCount(generator, slot, forEditor)));
  }

  // The interpreter starts with the first script, and not before.
  state_->packagesMissing = false;
  if (jobs.empty()) return true;
  const auto state = state_;  // The document may be closed during a wait.
  state->packagesMissing = !CheckPythonPackages();
  if (state->packagesMissing) return false;
  for (const auto& job : jobs) job->Execute();
  return true;
}

CStr CLigarUserDefReportType::GetSubReportTitle(int index) const {
  return state_->packagesMissing ? GetTitle() : MakeOutputItemHeader(state_->outputs, index);
}

CReportDataItemBase* CLigarUserDefReportType::BuildSubReport(int index, COrdaneSample&, CReportTypeData* page,
                                                             COrdaneReportGen&, CReportModel& model,
                                                             CReportDataItemBase* previous) {
  if (state_->packagesMissing) {
    AddErrorById(text::PythonPackagesMissing);
    return DoError(page, model, previous);
  }
  const SUDROutputItem output = FindOutputItem(state_->outputs, index);
  if (!output.error) return AddOutputItem(output, page, model, previous);
  if (output.error->combined.IsEmpty()) return previous;
  // Each script has a page of its own, which lists its errors only.
  ResetErrors();
  AddError(output.error->combined);
  return DoError(page, model, previous);
}

void CLigarUserDefReportType::SetDefaults() {
  for (const auto& output : state_->outputs) output->Clear();
  for (const auto& config : state_->configs) config->SetDefaults();
  state_->scripts->SetDefaults();
  GetPressureRange().SetDefaults();
}

bool CLigarUserDefReportType::ReadData(ByteReader& in) {
  COrdaneReportType::ReadData(in);
  for (const auto& config : state_->configs) in.Read(*config);
  return in.Read(*state_->scripts);
}

bool CLigarUserDefReportType::WriteData(ByteWriter& out) const {
  COrdaneReportType::WriteData(out);
  for (const auto& config : state_->configs) out.Write(*config);
  return out.Write(*state_->scripts);
}
