// The interactive page of the BJH and Dollimore-Heal reports: the distributions of pore volume and pore area against
// the pore size, on either of which the user drags the size range, the sample's totals, and the isotherm.

#include "foundation/format.h"
#include "gasads_reports/bjh/bjh_report_type.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/ui/interactive_report.h"
#include "gasads_reports/ui/lockable_field.h"
#include "gasads_reports/ui/pore_editor_parts.h"
#include "report_model/report_options_table.h"
#include "texts/pore_reports.h"
#include "texts/summary_report.h"
#include "ui_framework/fields/check_field.h"
#include "ui_framework/fields/numeric_edit_field.h"
#include "ui_framework/fields/radio_field.h"
#include "ui_framework/form/form.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/form_view.h"
#include "ui_framework/views/kqi_editor.h"

namespace {

using namespace form;

constexpr double kLabelFraction = 0.6;

enum Control {
  FirstThickness = 11140,  // Six radio buttons.
  Fraction = 11160,
  FractionLabel = 11163,
  Derivative = 11164,
  FirstCorrection = 11165,  // Three.
  FirstDirection = 11168,   // Two.
};

Element CalculationRow(bool bjh) {
  Cells cells{
      Group{L"Thickness curve",
            Row{Column{Radio{FirstThickness, L"&Halsey"}, Radio{FirstThickness + 1, L"Harkins and &Jura"},
                       Radio{FirstThickness + 2, L"&Carbon black STSA"}},
                Column{Radio{FirstThickness + 3, L"&Broekhoff-de Boer"}, Radio{FirstThickness + 4, L"&User-defined"},
                       Radio{FirstThickness + 5, L"&Kruk-Jaroniec-Sayari"}}}}};
  if (bjh) {
    cells.push_back(Group{L"Kelvin radii", Radios{FirstCorrection,
                                                  {L"&Without correction", L"Kruk-Jaroniec-&Sayari correction",
                                                   L"Film &thinning in the open pores"}}});
  }
  Cells more{
      Check{Derivative, L"Smoothed &derivatives"},
      Group{L"Cumulative sums", Radios{FirstDirection, {L"From the &largest pores", L"From the s&mallest pores"}}}};
  if (bjh) more.insert(more.begin(), Row{Label{FractionLabel, L"Kelvin radius &fraction:"}, Edit{Fraction}.Chars(6)});
  more.push_back(Spring{});
  cells.push_back(Column(more));
  cells.push_back(Spring{});
  return Row(cells);
}

const Template kBjhPage{
    CBJHBaseReportType::kBjhInteractiveForm, L"BJH", [] {
      return Column{CalculationRow(true), Host{CInteractive::kPanesControl}.Chars(110).Lines(30).Wide().Tall()};
    }};
const Template kDhPage{
    CBJHBaseReportType::kDhInteractiveForm, L"Dollimore-Heal", [] {
      return Column{CalculationRow(false), Host{CInteractive::kPanesControl}.Chars(110).Lines(30).Wide().Tall()};
    }};

/// The calculation's options over the two distributions. Dragging the size range on either graph moves it on both and
/// calculates again, and so does every change of an option.
class CBJHInteractiveEditor final : public CKQIEditor, public CInteractiveReport {
 public:
  static constexpr int kVolumePane = TopLeft;
  static constexpr int kTotalsPane = TopRight;
  static constexpr int kAreaPane = BottomLeft;

  CBJHInteractiveEditor(CEditorHost* host, CBJHBaseReportType& type, CReportType& isotherm,
                        std::shared_ptr<GADList> dataSets)
      : CKQIEditor(type.IsBJH() ? kBjhPage : kDhPage, host, &type, type.GetFileManager(), type.GetFileSpec()),
        CInteractiveReport(*this, type, isotherm, std::move(dataSets)),
        bjh_(type) {
    SetTitle(type.GetDefaultName());
    bjh_.ResetErrors();
    bjh_.Calculate(GetDataSets());
    AddGraph(kVolumePane, true);
    AddGraph(kAreaPane, true);
    AddValueList(kTotalsPane, kLabelFraction, bjh_.GetDefaultName());
    ShowRange();
    AddOptionFields();
    RefreshGraph(true);
    InitView();
    ApplyReportFormAccess(*this, GetFields(), true);
  }

 protected:
  void FillGraph(int pane, CReportModel& model, CReportGraphData& graph) override {
    if (pane == kVolumePane || pane == kAreaPane)
      bjh_.BuildInteractiveGraph(pane == kVolumePane, model, graph, GetDataSets());
  }

  void UpdateGraph(int pane, CReportGraphData& graph) override {
    if (pane == kVolumePane || pane == kAreaPane) bjh_.FillInteractiveGraph(pane == kVolumePane, graph, GetDataSets());
  }

  /// Either graph's range, in the user's unit: both graphs show it, and the report takes it.
  void RangeChanged(int pane, double from, double to) override {
    if (pane != kVolumePane && pane != kAreaPane) return;
    DPoreSize lower;
    DPoreSize upper;
    lower.SetConverted(std::min(from, to));
    upper.SetConverted(std::max(from, to));
    bjh_.SetPoreSizeRange(lower.GetValue(), upper.GetValue());
    ShowRange();
    SetModified(true);
    Recalculate();
  }

  void FillValueList(CReportOptionsTable& values) override {
    if (bjh_.HasFailed(0) || !bjh_.GetDistribution(0)) {
      values.AddRow(CStr(), CStr(text::SummaryDash));
      return;
    }
    AddLabelledValueById(values, text::CumulativeVolumeName, bjh_.GetTotalPoreVolume());
    AddLabelledValueById(values, text::CumulativeAreaName, bjh_.GetTotalPoreArea());
    // As the summary says it, where the branch empties no pore in the range.
    const std::optional<DPoreSize> mean = bjh_.GetAveragePoreDiameter();
    values.AddRow(LoadFormat(text::ColumnKindMean) % DimensionWord(),
                  mean ? mean->GetValueText() : CStr(text::SummaryNoPoreArea));
  }

 private:
  static CStr DimensionWord() {
    CStr word = GetBaseUnits().GetUnitsLabel(BJHPoreDim_T::Instance(), false);
    return word.MakeLower();
  }

  void ShowRange() {
    for (int pane : {kVolumePane, kAreaPane})
      SetGraphRange(pane, bjh_.GetMinPoreSize().GetDisplayValue(), bjh_.GetMaxPoreSize().GetDisplayValue());
  }

  void AddOptionFields() {
    const auto changed = [this] {
      SetModified(true);
      Recalculate();
    };
    const auto add = [this, &changed](CKQField* field) {
      Lockable(*this, field);
      field->On(EEventKind::ButtonClicked, changed);
      return field;
    };
    add(AddField<CKQRadioField>(FirstThickness, FirstThickness + 5, &bjh_.GetThickness().selection));
    add(AddField<CKQCheckField>(Derivative, &bjh_.DerivativeOption()));
    add(AddField<CKQRadioField>(FirstDirection, FirstDirection + 1, &bjh_.CumulativeDirection()));
    if (HasControl(FirstCorrection)) {
      add(AddField<CKQRadioField>(FirstCorrection, FirstCorrection + 2, &bjh_.CorrectionOption()));
    }
    if (HasControl(Fraction)) {
      auto* fraction = AddField<CKQNumericEditField<double>>(Fraction, &bjh_.FractionOption(), 4, 2, FractionLabel);
      fraction->SetRange(0, 1);
      Lockable(*this, fraction);
      fraction->On(EEventKind::ValueCommitted, changed);
      // The fraction serves the adsorption branch only.
      if (!bjh_.IsAdsorption()) {
        ShowField(Fraction, false);
        if (QWidget* label = GetControl(FractionLabel)) label->hide();
      }
    }
  }

  CBJHBaseReportType& bjh_;
};

}  // namespace

bool CBJHBaseReportType::OpenInteractivePage(CContainer* window, CReportType& isotherm,
                                             std::shared_ptr<GADList> dataSets, int page) {
  if (page != 0 || !window || !dataSets || dataSets->GetCount() == 0) return false;
  if (!CDialogSizeProbe(IsBJH() ? kBjhInteractiveForm : kDhInteractiveForm).IsValid()) return false;
  new CBJHInteractiveEditor(window, *this, isotherm, std::move(dataSets));
  return true;
}
