#include "chemisorption_reports/ui/isotherm_editor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "adsorptives/adsorptive_files.h"
#include "adsorptives/ui/property_file_gas_check.h"
#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "chemisorption_reports/entered_data.h"
#include "chemisorption_reports/ordane_report_gen.h"
#include "chemisorption_reports/report_drawing.h"
#include "chemisorption_reports/types/isotherm_report.h"
#include "foundation/msg_box.h"
#include "foundation/storage/write_failure.h"
#include "platform/file_system.h"
#include "report_model/report_std_table.h"
#include "report_views/windows/report_type_win.h"
#include "samples/sample_log.h"
#include "texts/adsorptive_editors.h"
#include "texts/chem_reports.h"
#include "ui_framework/files/file_selector.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "units/units_type.h"

namespace {

using namespace form;

constexpr int kMostColumns = 6;

const Template kIsothermEditorForm{IsothermEditor::kTemplateId, L"Isotherm", [] {
                                     return Column{
                                         Host{CInteractive::kPanesControl}.Chars(110).Lines(30).Wide().Tall(),
                                         Row{
                                             Button{IsothermEditor::Import, L"&Import Isotherm..."},
                                             Button{IsothermEditor::Paste, L"Pas&te Isotherm"},
                                             Spring{},
                                             Button{IsothermEditor::LoadProperties, L"&Load Gas Properties..."},
                                             Button{IsothermEditor::SaveProperties, L"Save &Gas Properties..."},
                                         },
                                     };
                                   }};

/// The statuses in which the collected data must not be replaced.
unsigned LockedStatuses() {
  return sample_status::Analyzing | (IsOptionSet(EOption::LogonAndAudit) ? sample_status::Complete : 0);
}

/// The quantities that the data's present properties give both series, oldest first; the series stay as they are.
std::vector<double> Quantities(CollectedData& collected) {
  COrdanePressureTable first = collected.GetFirstSeries();
  COrdanePressureTable second = collected.GetSecondSeries();
  collected.RecalculateSeries(first, second, false);
  std::vector<double> quantities;
  for (const COrdanePressureTable* series : {&first, &second}) {
    for (int i = 0; i < series->GetCount(); ++i) quantities.push_back((*series)[i][CPressureData::QuantityAdsorbed]);
  }
  return quantities;
}

/// Points that an analysis measured, which the gas's properties reduce; entered points are quantities already.
bool HoldsMeasuredPoints(COrdaneSample& sample) {
  return sample_status::IsComplete(sample.GetTypeWord()) && sample.GetCollectedData().GetTotalPointCount() > 0;
}

bool AreSame(const std::vector<double>& a, const std::vector<double>& b) {
  return std::ranges::equal(a, b, [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); });
}

}  // namespace

bool CLigarIsothermReport::RunEntry(CContainer* window, CReportTypeBase&, std::shared_ptr<CReportRun> run,
                                    CCoordSubset&, int) {
  auto generator = std::dynamic_pointer_cast<COrdaneReportGen>(std::move(run));
  if (!generator) return false;
  new IsothermEditor(window, *this, std::move(generator));
  return true;
}

IsothermEditor::IsothermEditor(CEditorHost* host, CLigarIsothermReport& type,
                               std::shared_ptr<COrdaneReportGen> generator)
    : CKQIEditor(kIsothermEditorForm, host, &type, type.GetFileManager(), type.GetFileSpec()),
      CInteractive(static_cast<CKQBaseView&>(*this)),
      type_(type),
      sample_(generator->GetSample()),
      generator_(std::move(generator)),
      follower_(sample_.GetCollectedData(), [this] { ShowNewData(); }) {
  RegisterLockControl(AddField<CKQButtonField>(Import, [this] { OnImport(false); }), LockedStatuses());
  RegisterLockControl(AddField<CKQButtonField>(Paste, [this] { OnImport(true); }), LockedStatuses());
  // The gas's properties reduce every point, so a restricted user may no more change them than the graphs' ranges.
  CKQField* load = AddField<CKQButtonField>(LoadProperties, [this] { OnLoadProperties(); });
  if (IsLocked()) {
    load->Disable();
  } else {
    RegisterLockControl(load, LockedStatuses());
  }
  AddField<CKQButtonField>(SaveProperties, [this] { OnSaveProperties(); });
  AddStaticGraph(TopLeft);
  AddTable(TopRight);
  AddEventTable();
  Refresh();
  InitView();
  ApplyLockState(sample_.GetTypeWord(), true);
}

IsothermEditor::~IsothermEditor() = default;

void IsothermEditor::AddEventTable() {
  CReportModel& model = GetReportModel();
  CReportTypeData* page = model.AddReportTypeData(text::EventsPageName);
  events_ = std::make_unique<CReportStdTable>(page, nullptr, text::EventsPageName, CollectedData::kEventTableColumns, 0,
                                              kTableWidth, model);
  CollectedData::SetupEventTable(*events_);
  eventWindow_ = new CReportTypeWin(*page, this);
}

// Entered data has no events, and leaves their room to the table.
QWidget* IsothermEditor::GetExtraWindow() {
  return sample_.GetCollectedData().GetEventCount() > 0 ? eventWindow_ : nullptr;
}

bool IsothermEditor::ShowsWholeSample() const {
  return sample_.GetSampleInformation().Mass.GivesWholeSampleQuantities();
}

void IsothermEditor::Refresh() {
  const WholeSampleLabels wholeSample(ShowsWholeSample());
  if (!GetExtraWindow()) eventWindow_->hide();
  LayoutWindows();
  type_.ResetErrors();
  type_.Calculate(*generator_, type_.plots.front().options.overlay);
  CInteractive::Refresh();
  sample_.GetCollectedData().FillEventTable(*events_);
  eventWindow_->Update(EReportUpdate::Reload);
}

void IsothermEditor::ShowNewData() {
  generator_ = std::make_shared<COrdaneReportGen>(sample_);
  Refresh();
  eventWindow_->ScrollToEnd();
}

void IsothermEditor::FillGraph(int, CReportModel&, CReportGraphData& graph) {
  SetUpPlot(graph, type_.DescribePlots().front(), type_.plots.front().options);
}

void IsothermEditor::UpdateGraph(int pane, CReportGraphData& graph) {
  DrawSeries(graph, type_.DescribePlots().front(), type_.plots.front().options, type_.GetSeries(0, true),
             ClearCurves(pane));
}

std::unique_ptr<CReportStdTable> IsothermEditor::CreateTableBuilder() {
  CReportModel& model = GetReportModel();
  const CStr title = type_.GetTableTitle();
  return std::make_unique<CReportStdTable>(model.AddReportTypeData(title), nullptr, title, kMostColumns, 0, kTableWidth,
                                           model);
}

void IsothermEditor::FillTable(CReportStdTable& table) {
  std::vector<SReportColumn> columns = type_.GetResults().table;
  // The pane is too narrow for the times as well.
  std::erase_if(columns, [](const SReportColumn& column) { return !column.texts.empty(); });
  if (columns.empty())
    columns.push_back(
        {.heading = {}, .texts = generator_->IsEmpty() ? generator_->GetPrepErrors() : type_.GetErrors(), .weight = 2});
  FillColumns(table, columns);
}

void IsothermEditor::OnImport(bool fromClipboard) {
  CollectedData& collected = sample_.GetCollectedData();
  if (HoldsMeasuredPoints(sample_) && !CMsgBox().AskYesNo(text::ConfirmReplaceIsotherm, this).IsYes()) return;
  if (!collected.ImportText(fromClipboard, this)) return;
  MarkAsEntered(sample_);
  SetModified(true);
}

CStr IsothermEditor::AskForPropertyFile(bool saving) {
  CFileSelectorOptions options = OpenOrSaveKind(saving);
  options.title = saving ? text::SavePropertyFileTitle : text::OpenPropertyFileTitle;
  const CStr pattern = CFileTypeData::FindByNumber(EFileType::FluidProperties).pattern;
  CFileSelector selector(options, GetAdsorptiveFolder().WithFileName(pattern), nullptr, 0, {}, this);
  selector.AddFileTypeFilter(EFileType::FluidProperties);
  return selector.Run() ? selector.GetSelectedPath() : CStr();
}

void IsothermEditor::OnLoadProperties() {
  const CStr path = AskForPropertyFile(false);
  if (path.IsEmpty()) return;
  CollectedData& collected = sample_.GetCollectedData();
  CollectedData::SAdsorptiveFile file = collected.ReadAdsorptiveFile(path);
  if (!file.IsReadable()) return CMsgBox::Error(LoadFormat(text::PropertiesNotLoaded) % path, this);
  if (!MayTakePropertyFile(path, file.record, collected.GetPointsMolecularWeight(),
                           sample_.GetAnalysisConditions().adsorptive.Name, HoldsMeasuredPoints(sample_), this))
    return;
  const std::vector<double> before = Quantities(collected);
  collected.TakeAdsorptiveFile(path, file.record);
  collected.Recalculate();
  // The log says which properties the quantities now rest on.
  if (!AreSame(before, Quantities(collected)))
    sample_.GetSampleLog()->AddEntry(LoadFormat(text::PropertiesLoadedLogLine) % path);
  SetModified(true);
  ShowNewData();
}

void IsothermEditor::OnSaveProperties() {
  CollectedData& collected = sample_.GetCollectedData();
  if (!collected.GetCorrectionAdsorptive()) return CMsgBox::Error(text::NoPropertiesToSave, this);
  const CStr path = AskForPropertyFile(true);
  if (!path.IsEmpty() && collected.SaveAdsorptiveFile(path) != CAdsorptiveProperties::EStatus::Ok)
    CMsgBox::Error(LoadFormat(text::PropertiesNotSaved) % path % DescribeWriteFailure(LastFileError()), this);
}
