// The interactive page of the Horvath-Kawazoe report: the cumulative and differential pore volume against the pore
// width, the results of the reported sample, and the isotherm on which the pressure range is dragged.

#include "foundation/format.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/hk/hk_report_type.h"
#include "gasads_reports/hk/ui/hk_editor.h"
#include "gasads_reports/pore_pages.h"
#include "gasads_reports/pores/imported_pore_data.h"
#include "gasads_reports/pores/imported_pore_source.h"
#include "gasads_reports/ui/interactive_report.h"
#include "gasads_reports/ui/pore_editor_parts.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "platform/user_locale.h"
#include "report_model/items/report_color.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_options_table.h"
#include "texts/pore_reports.h"
#include "ui_framework/form/form.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/form_view.h"
#include "ui_framework/views/kqi_editor.h"
#include "units/base_units.h"

namespace {

using namespace form;

constexpr double kLabelFraction = 0.55;

using enum CHKEditor::Control;

const Template kHkPageForm{
    CHorvathKawazoe::kInteractiveForm, L"Horvath-Kawazoe", [] {
      return Column{
          Row{Group{L"Interaction parameter",
                    Column{Row{Radio{Computed, L"&Computed:"}, Value{ComputedValue}, Label{ComputedUnit, L"erg·cm⁴"},
                               Spring{}},
                           Row{Radio{Entered, L"E&ntered:"}, Edit{EnteredValue}.Chars(10), Label{L"erg·cm⁴"}},
                           Row{Button{Parameters, L"&Physical parameters..."}, Spring{}}}},
              Group{L"Pore geometry", Radios{FirstGeometry, {L"&Slit", L"C&ylinder (Saito-Foley)", L"Sph&ere"}}},
              Column{Check{ChengYang, L"C&heng-Yang correction"}, Check{Smoothed, L"Smoothed &derivative"}, Spring{}},
              Spring{}},
          Host{CInteractive::kPanesControl}.Chars(110).Lines(28).Wide().Tall()};
    }};

class CHKInteractiveEditor final : public CKQIEditor, public CInteractiveReport {
 public:
  static constexpr int kVolumePane = TopLeft;
  static constexpr int kResultsPane = TopRight;

  CHKInteractiveEditor(CEditorHost* host, CHorvathKawazoe& type, CReportType& isotherm,
                       std::shared_ptr<GADList> dataSets)
      : CKQIEditor(kHkPageForm, host, &type, type.GetFileManager(), type.GetFileSpec()),
        CInteractiveReport(*this, type, isotherm, std::move(dataSets)),
        hk_(type) {
    SetTitle(type.GetDefaultName());
    hk_.ResetErrors();
    hk_.Calculate(GetDataSets());
    AddValueList(kResultsPane, kLabelFraction, CStr(text::HkTabularTitle));
    AddGraph(kVolumePane, true);
    // Each change of the model is calculated and drawn at once.
    CHKEditor::AddModelFields(*this, type, [this] {
      SetModified(true);
      Recalculate();
    });
    RefreshGraph(true);
    InitView();
    CHKEditor::ShowComputedValue(*this, type);
    // Audit mode locks the model's choices here as on the options form.
    ApplyReportFormAccess(*this, GetFields(), true);
  }

 protected:
  void FillGraph(int pane, CReportModel& model, CReportGraphData& graph) override {
    if (pane != kVolumePane) return;
    const CStr length = GetBaseUnits().GetUnitsLabel(SmallLength_T::Instance());
    graph.SetTitle(CStr(text::HkCumulativePlotTitle));
    CRSGraphAxisData* x = graph.AddAxis(LoadFormat(text::HkWidthAxis) % length, EAxisKind::X, kXAxisId);
    SetAxisRange(*x, true, 0, 0, false);
    ApplyAxisSettings(*x, true);
    const CStr titles[2] = {
        LoadFormat(text::HkCumulativeAxis) % CStr(text::VolumeUnitText),
        LoadFormat(text::HkDifferentialAxis) % GetBaseUnits().GetUnitsLabel(DifferentialVolume_T::Instance())};
    for (int side = 0; side < 2; ++side) {
      CRSGraphAxisData* y = graph.AddAxis(titles[side], side == 0 ? EAxisKind::Y : EAxisKind::SecondY,
                                          side == 0 ? kYAxisId : kSecondYAxisId);
      SetAxisRange(*y, true, 0, 0, false);
      y->SetTitleColor(CurveColorForIndex(side));
      y->SetLabelColor(CurveColorForIndex(side));
      ApplyAxisSettings(*y, false);
    }
    const int count = hk_.GetUsableDataSetCount(GetDataSets());
    for (int i = 0; i < count; ++i) {
      const GAD& set = *GetDataSets().GetAt(i);
      const CStr name = set.GetSample() ? set.GetSample()->GetSampleInfo().GetFieldValue(1) : CStr();
      hk_.AddPlotCurve(graph, model, name + L" : " + CStr(text::HkCumulativePlotOption), kXAxisId, kYAxisId, i, 0,
                       false, 0);
      hk_.AddPlotCurve(graph, model, name + L" : " + CStr(text::HkDifferentialPlotOption), kXAxisId, kSecondYAxisId, i,
                       0, false, 1);
    }
    // The imported pore data of the sample, as the plots overlay them, after the data sets' curves.
    const CImportedPoreDataSetList* imported = ShownPoreData(count);
    for (int k = 0; imported && k < static_cast<int>(imported->size()); ++k) {
      const CStr& name = (*imported)[k].GetName();
      hk_.AddPlotCurve(graph, model, name + L" : " + CStr(text::HkCumulativePlotOption), kXAxisId, kYAxisId, count + k,
                       0, false, 0);
      hk_.AddPlotCurve(graph, model, name + L" : " + CStr(text::HkDifferentialPlotOption), kXAxisId, kSecondYAxisId,
                       count + k, 0, false, 1);
    }
  }

  void UpdateGraph(int pane, CReportGraphData& graph) override {
    if (pane != kVolumePane) return;
    const int count = hk_.GetUsableDataSetCount(GetDataSets());
    const CImportedPoreDataSetList* imported = ShownPoreData(count);
    for (int index = 0; CRSGraphCurveData* curve = graph.GetCurve(index); ++index) {
      const bool differential = index % 2 == 1;
      if (index >= 2 * count) {
        const int k = index / 2 - count;
        if (imported && k < static_cast<int>(imported->size()))
          (*imported)[k].AddToCurve(*curve, SCurveKind::FromDifferential(differential ? 1 : 0), true,
                                    hk_.GetSmoothed());
        continue;
      }
      CDataSetColumn* x = curve->GetXDataSet();
      CDataSetColumn* y = curve->GetYDataSet();
      if (!x || !y) continue;
      x->Clear();
      y->Clear();
      for (const CKQPoint& point : hk_.CurveValues(hk_.GetResult(index / 2), differential)) {
        x->AddDouble(point.x);
        y->AddDouble(point.y);
      }
    }
  }

  void FillValueList(CReportOptionsTable& values) override {
    const SHKWidths* result = hk_.GetResult(0);
    if (!result) {
      values.AddRow(CStr(), CStr(text::HkTooFewPoints));
      return;
    }
    values.AddFixed(text::HkMaximumVolumeLabel, 6, result->maximumVolume, CStr(text::VolumeUnitText));
    values.AddFixed(text::HkPressureAtMaximumLabel, 9, result->pressureAtMaximum);
    CHorvathKawazoe::AddMedianWidthRow(values, *result);
  }

 private:
  /// The pore data that the page draws beside `count` data sets: the sample's, while the switch shows it.
  const CImportedPoreDataSetList* ShownPoreData(int count) const {
    if (count == 0 || !hk_.GetShowImportedPoreData()) return nullptr;
    return FindImportedPoreData(*GetDataSets().GetAt(0));
  }

  CHorvathKawazoe& hk_;
};

}  // namespace

bool CHorvathKawazoe::OpenInteractivePage(CContainer* window, CReportType& isotherm, std::shared_ptr<GADList> dataSets,
                                          int page) {
  if (page != 0 || !window || !dataSets || dataSets->GetCount() == 0) return false;
  if (!CDialogSizeProbe(kInteractiveForm).IsValid()) return false;
  new CHKInteractiveEditor(window, *this, isotherm, std::move(dataSets));
  return true;
}
