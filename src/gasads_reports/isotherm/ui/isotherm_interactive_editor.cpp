// The interactive isotherm of a gas-adsorption sample: its free space, Po and temperature, and imported points, with
// the isotherm that they give.

#include "gasads_reports/isotherm/ui/isotherm_interactive_editor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <cmath>
#include <sstream>

#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/isotherm/isotherm_report.h"
#include "gasads_reports/report_header_fill.h"
#include "gasads_sample/collected/ui/freespace_form.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_options_base.h"
#include "report_model/report_options_table.h"
#include "samples/sample_status.h"
#include "shell/file_subsystem.h"
#include "texts/collected_data.h"
#include "texts/gas_isotherm_editor.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "units/value_types/result_values.h"

namespace {

using namespace form;
using Editor_ = CIsothermInteractiveEditor;

constexpr double kLabelFraction = 0.4;

/// The isotherm's graphs and values above the free-space form and the isotherm's own controls, in the two layouts of
/// the free-space form. The graphs take the whole width, which they need more than the form.
Element InteractiveForm(bool coldOnly) {
  return Column{
      Host{CInteractive::kPanesControl}.Chars(96).Lines(24).Wide().Tall(),
      Row{
          GasFreeSpaceFormContent(coldOnly),
          Column{
              Group{L"Graphs", Radios{Editor_::RelativePressureGraphs, {L"&Relative pressure", L"Absolute pressure"}}},
              Group{L"The marker sets", Radios{Editor_::AdsorptionPoreVolumeItem,
                                               {L"A&dsorption total pore volume", L"Des&orption total pore volume",
                                                L"Single-point s&urface area"}}},
              Spring{},
          },
          Column{
              Button{Editor_::EditPoAndT, L"&Po and Temperature..."},
              Button{Editor_::ImportText, L"&Import Isotherm..."},
              Button{Editor_::PasteText, L"Pas&te Isotherm"},
              Spring{},
          },
      },
  };
}

constexpr int kInteractiveForm = 12198;
constexpr int kInteractiveColdOnlyForm = 12199;

const Template kIsothermForm{kInteractiveForm, L"Isotherm", [] { return InteractiveForm(false); }};
const Template kIsothermColdOnlyForm{kInteractiveColdOnlyForm, L"Isotherm", [] { return InteractiveForm(true); }};

int InteractiveFormFor(const CGasAdsCollectedData& data) {
  return data.GetFreeSpace().GetEditorFormId() == kFreeSpaceColdOnlyForm ? kInteractiveColdOnlyForm : kInteractiveForm;
}

}  // namespace

CIsothermInteractiveEditor::CIsothermInteractiveEditor(CEditorHost* host, CIsothermReportType& isotherm,
                                                       CSinglePointSummary* summary, CGasAdsCollectedData& data,
                                                       std::shared_ptr<GADList> dataSets)
    : CGasCollFreespaceEditor(host, data, InteractiveFormFor(data)),
      CInteractiveReport(*this, isotherm, isotherm, std::move(dataSets)),
      isotherm_(isotherm),
      summary_(summary),
      data_(data) {
  SetTitle(isotherm.GetDefaultName());
  auto* graphs = AddField<CKQRadioField>(RelativePressureGraphs, AbsolutePressureGraphs, &isotherm.interactivePlotType);
  SetCurrentField(graphs);
  graphs->On(EEventKind::ButtonClicked, [this] { OnDataChanged(); });
  auto* items = AddField<CKQRadioField>(AdsorptionPoreVolumeItem, SurfaceAreaItem, &summaryItem_);
  // Which result the marker sets is the page's own choice, kept in no file: choosing one leaves the sample unchanged.
  items->SetAutoNotify(false);
  items->On(EEventKind::ButtonClicked, [this] { OnDataChanged(); });
  graphs->EnableWhenSelected(items, RelativePressureGraphs);

  AddField<CKQButtonField>(EditPoAndT, [this] { OnEditPoAndT(); });
  SetFieldText(EditPoAndT, LoadFormat(text::PoAndTemperatureButton) % DPoPress().GetUnitsLabel());
  AddField<CKQButtonField>(ImportText, [this] { OnImportTextFile(); });
  AddField<CKQButtonField>(PasteText, [this] { OnPasteText(); });

  InitView();

  Calculate();
  AddPointGraph(kAdsorptionPane);
  AddPointGraph(kDesorptionPane);
  // Only the summary has values to list; without one the list stays empty.
  AddValueList(kValuePane, kLabelFraction);
  LayoutWindows();
  data_.AddObserver(this);
  constructed_ = true;
  // Opening the page counts as a change: the isotherm is stored as it is now drawn.
  OnFreeSpaceChanged();

  const GAD* first = GetDataSets().GetAt(0);
  const CGasAdsSample* sample = first ? first->GetSample() : nullptr;
  const bool entered = sample && sample->GetTypeWord() == sample_status::Entered;
  ShowField(ImportText, entered);
  ShowField(PasteText, entered);
  if (entered) EnableInteractiveModes();
  // Building the page's own fields enabled the free-space form's again; the sample's status may lock some.
  ApplyCurrentLockState();
}

CIsothermInteractiveEditor::~CIsothermInteractiveEditor() { data_.RemoveObserver(this); }

CReportGraphPointWin* CIsothermInteractiveEditor::GetPointWindow(bool adsorption) const {
  return dynamic_cast<CReportGraphPointWin*>(GetGraphWindow(adsorption ? kAdsorptionPane : kDesorptionPane));
}

void CIsothermInteractiveEditor::FillGraph(int pane, CReportModel& model, CReportGraphData& graph) {
  if (pane != kAdsorptionPane && pane != kDesorptionPane) return;
  isotherm_.BuildPointGraph(model, graph, GetDataSets(), isotherm_.interactivePlotType, pane == kAdsorptionPane);
  graph.UpdateAxes();
}

void CIsothermInteractiveEditor::UpdateGraph(int pane, CReportGraphData& graph) {
  if (pane != kAdsorptionPane && pane != kDesorptionPane) return;
  if (!HasUsableData()) {
    // The points of data that could not be read are not the isotherm: none is drawn until they can be.
    for (int index = 0; CRSGraphCurveData* curve = graph.GetCurve(index); ++index) {
      curve->GetXDataSet()->Clear();
      curve->GetYDataSet()->Clear();
    }
    return;
  }
  isotherm_.UpdatePointGraph(graph, GetDataSets(), isotherm_.interactivePlotType, pane == kAdsorptionPane);
}

void CIsothermInteractiveEditor::FillValueList(CReportOptionsTable& values) {
  // Data that could not be read says why, as a report of it would; with no figures of its own there are none to show.
  if (!fillErrorText_.IsEmpty()) {
    values.ShowTitle();
    values.AddRow(CStr(), fillErrorText_);
    if (!HasUsableData()) return;
    values.AddBlankRow();
  }
  // The list holds the summary's single-point results, which are relative pressures: over absolute pressure, or
  // without a summary, it stays empty and untitled.
  if (!summary_ || isotherm_.interactivePlotType != CIsothermReportType::RelativePressurePlot) {
    if (!fillErrorText_.IsEmpty()) return;
    values.HideTitle();
    return;
  }
  values.ShowTitle();
  summary_->AddSinglePointRows(values, GetDataSets());
}

void CIsothermInteractiveEditor::OnDataChanged() {
  if (!constructed_) return;
  // The marker changes nothing of the isotherm: while it moves only the summary is calculated again.
  if (markerMoving_) {
    if (summary_) summary_->CalculateData(GetDataSets());
  } else {
    Calculate();
  }
  PlaceMarkers();
  CInteractive::Refresh();
}

void CIsothermInteractiveEditor::Calculate() {
  isotherm_.ResetErrors();
  if (!HasUsableData()) {
    referencePressure_ = 0;
    return;
  }
  isotherm_.Calculate(GetDataSets());
  if (summary_) summary_->CalculateData(GetDataSets());
  // The points may have been imported since the page opened: the reference follows the first of them.
  const IsothermCurveSet* set = isotherm_.GetCurveSet(0);
  referencePressure_ = set && set->GetPointCount() > 0 ? set->relative.GetAt(0).x * kReferenceFactor : 0;
}

void CIsothermInteractiveEditor::PlaceMarkers() {
  // Without a summary there is nothing for the marker to set, and the result it would choose is not there.
  const bool relative = isotherm_.interactivePlotType == CIsothermReportType::RelativePressurePlot;
  const bool marked = summary_ && relative && HasUsableData();
  double x = marked ? summary_->GetSinglePointPressure(GetSummaryItem()) : 0;
  if (!(x > 0)) x = referencePressure_;
  for (const bool adsorption : {true, false}) {
    CReportGraphPointWin* window = GetPointWindow(adsorption);
    if (!window) continue;
    window->SetMarkerCount(marked ? 1 : 0);
    if (marked) window->SetMarker(0, x, this);
  }
  if (!summary_) EnableField(AdsorptionPoreVolumeItem, false);
}

void CIsothermInteractiveEditor::OnPointMoved(int marker, bool, double x) {
  const GAD* first = GetDataSets().GetAt(0);
  if (marker == 0 && summary_ && first) {
    const CSinglePointSummary::ESummaryFilter item = GetSummaryItem();
    const double current = summary_->GetSinglePointPressure(item);
    double p = x;
    double quantity = 0;
    const int branch = item == CSinglePointSummary::DesorptionPoreVolume ? GAD::Desorption : GAD::Adsorption;
    const bool found =
        first->FindQuantity(p, quantity, report_id::Isotherm, CPressureRange(0.0, 1.0, true), branch, false) || p != x;
    const bool nearReference = std::abs(x - referencePressure_) < std::abs(x - p);
    if (found) {
      if (nearReference) p = referencePressure_;
      if (current != p) {
        // At the reference pressure the result is switched off, at a point of the isotherm on.
        summary_->SetSinglePointShown(item, !nearReference);
        summary_->SetSinglePointPressure(item, p);
        SetModified(true);
      }
    }
  }
  markerMoving_ = true;
  OnDataChanged();
  markerMoving_ = false;
}

void CIsothermInteractiveEditor::OnFreeSpaceChanged() {
  if (!constructed_) return;
  SetModified(true);
  // This page hears it too, as the data's other pages do.
  data_.NotifyEdited(FreeSpaceLogLine());
}

void CIsothermInteractiveEditor::OnCollectedDataChanged(CGasAdsCollectedData& data) {
  data.Recalculate(-1, true);
  fillError_ = EReportHeaderError::None;
  fillErrorText_.Empty();
  if (GAD* first = const_cast<GAD*>(GetDataSets().GetAt(0))) {
    fillError_ = FillReportHeader(data, *first);
    fillErrorText_ = GetReportHeaderErrorText(data, fillError_);
  }
  // The page follows every change, one that the data cannot take too: what it showed before is no longer current.
  OnDataChanged();
}

bool CIsothermInteractiveEditor::HasUsableData() const {
  // Points whose low pressures could not be smoothed are read as measured, as a report reads them.
  return fillError_ == EReportHeaderError::None || fillError_ == EReportHeaderError::SmoothingFailed;
}

void CIsothermInteractiveEditor::OnEditPoAndT() {
  const bool restricted = GetFileSubsystem() && GetFileSubsystem()->IsUserRestricted();
  data_.EditPoAndT(this, restricted);
}

bool CIsothermInteractiveEditor::OnImportTextFile() {
  if (!data_.ImportIsothermText(GetWnd())) return false;
  // New points, not a new free space: the log is not told of one.
  data_.LogIfPointsMoved({});
  ShowFreeSpace();
  OnFreeSpaceChanged();
  ApplyCurrentLockState();
  return true;
}

bool CIsothermInteractiveEditor::OnPasteText() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) {
    CMsgBox::Error(text::ClipboardUnavailable, GetWnd());
    return false;
  }
  const QString content = clipboard->text();
  if (content.isEmpty()) {
    CMsgBox::Error(CStr(text::ImportNoText), GetWnd());
    return false;
  }
  std::istringstream in(content.toUtf8().toStdString());
  if (data_.ImportIsothermText(in, CStr()) <= 0) return false;
  // New points, not a new free space: the log is not told of one.
  data_.LogIfPointsMoved({});
  ShowFreeSpace();
  OnFreeSpaceChanged();
  ApplyCurrentLockState();
  return true;
}

bool CIsothermReportType::OpenInteractivePage(CContainer* window, CReportType&, std::shared_ptr<GADList> dataSets,
                                              int page) {
  if (page != 0 || !window || !dataSets || dataSets->GetCount() == 0) return false;
  const GAD& first = *dataSets->GetAt(0);
  CGasAdsSample* sample = first.GetSample();
  if (!sample) return false;
  const CReportOptionsBase* options = first.GetReportOptions();
  CSinglePointSummary* summary = options ? FindSinglePointSummary(options->GetReportList()) : nullptr;
  // No summary, no editor: the marker and the value list serve the summary's results (see
  // `SetSinglePointSummaryFinder`, which turns the rule on).
  if (!summary && IsSinglePointSummaryRegistered()) return false;
  new CIsothermInteractiveEditor(window, *this, summary, sample->GetGasCollectedData(), std::move(dataSets));
  return true;
}
