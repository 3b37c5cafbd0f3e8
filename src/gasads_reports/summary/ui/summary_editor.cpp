// The option form of the summary report and the form of one pass/fail criterion.

#include "gasads_reports/summary/ui/summary_editor.h"

#include <QLabel>
#include <algorithm>

#include "gasads_reports/summary/summary_report.h"
#include "gasads_reports/ui/lockable_field.h"
#include "gasads_reports/ui/report_editor.h"
#include "texts/summary_report.h"
#include "ui_framework/fields/button_field.h"
#include "ui_framework/fields/check_field.h"
#include "ui_framework/fields/numeric_edit_field.h"
#include "ui_framework/fields/radio_field.h"
#include "ui_framework/fields/text_edit_field.h"
#include "ui_framework/fields/unit_text.h"
#include "ui_framework/form/form.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/form_view.h"

namespace {

using namespace form;
using S = CSummaryReportType;
using Q = CSummaryPassFail;
using Ed = CSummaryEditor;

/// The words of the pore dimension beside the rows that name it.
std::vector<CUnitText::Choice> DimensionWords() {
  return {{EUnit::PoreRadius, text::SummaryRadiusWord},
          {EUnit::PoreDiameter, text::SummaryDiameterWord},
          {EUnit::PoreWidth, text::SummaryWidthWord}};
}

/// The check box of a criterion, with its number as mnemonic, the result it tests, which wraps rather than widen
/// the window, and its button.
Cells CriterionRow(int index) {
  const std::wstring number = L"&" + std::to_wstring(index + 1);
  return {Check{Ed::FirstCriterion + index, number}, Text{Ed::FirstCriterionCaption + index}.Wide(),
          Button{Ed::FirstCriterionEdit + index, L"Edit..."}};
}

const Template kSummaryForm{
    CSummaryReport::kEditorForm, L"Summary Report", [] {
      return Column{
          Row{Group{L"Surface area",
                    Column{Check{Ed::SinglePointArea, L"&Single point surface area"},
                           Check{Ed::BetArea, L"&BET surface area"}, Check{Ed::LangmuirArea, L"&Langmuir surface area"},
                           Check{Ed::TPlotMicroporeArea, L"&t-Plot micropore area"},
                           Check{Ed::TPlotExternalArea, L"t-Plot e&xternal surface area"},
                           Check{Ed::BjhAdsorptionArea, L"BJH adsorption cumulative surface area"},
                           Check{Ed::BjhDesorptionArea, L"BJH desorption cumulative surface area"},
                           Check{Ed::DhAdsorptionArea, L"D-H adsorption cumulative surface area"},
                           Check{Ed::DhDesorptionArea, L"D-H desorption cumulative surface area"}, Spring{}}},
              Group{L"Pore volume",
                    Column{Rows{{Check{Ed::AdsorptionVolume, L"S&ingle point adsorption total pore volume at"},
                                 Edit{Ed::AdsorptionPressure}.Chars(11), Unit{Ed::AdsorptionPressureUnit}},
                                {Check{Ed::DesorptionVolume, L"Single point &desorption total pore volume at"},
                                 Edit{Ed::DesorptionPressure}.Chars(11), Unit{Ed::DesorptionPressureUnit}}},
                           Check{Ed::TPlotMicroporeVolume, L"t-Plot micropore &volume"},
                           Check{Ed::BjhAdsorptionVolume, L"BJH adsorption cumulative pore volume"},
                           Check{Ed::BjhDesorptionVolume, L"BJH desorption cumulative pore volume"},
                           Check{Ed::DhAdsorptionVolume, L"D-H adsorption cumulative pore volume"},
                           Check{Ed::DhDesorptionVolume, L"D-H desorption cumulative pore volume"}, Spring{}}}},
          Row{Group{L"Pore size", Column{Check{Ed::AverageWidth, L"Average pore &width (4V/A)"},
                                         Check{Ed::BjhAdsorptionWidth, L"BJH adsorption average pore width"},
                                         Check{Ed::BjhDesorptionWidth, L"BJH desorption average pore width"},
                                         Check{Ed::DhAdsorptionWidth, L"D-H adsorption average pore width"},
                                         Check{Ed::DhDesorptionWidth, L"D-H desorption average pore width"}, Spring{}}}
                  .Wide(0),
              Group{L"Other methods",
                    Column{Check{Ed::Freundlich, L"&Freundlich constants"}, Check{Ed::Temkin, L"Te&mkin constants"},
                           Check{Ed::AlphaS, L"Alpha-S surface area and micropore volume"},
                           Check{Ed::DftPoreSize, L"Kernel &pore size totals"},
                           Check{Ed::DftSurfaceEnergy, L"Kernel surface &energy totals"},
                           Check{Ed::Nanoparticle, L"&Nanoparticle size from the BET surface area"},
                           Check{Ed::DftDualModel, L"Kernel dual model totals"}, Spring{}}}
                  .Wide()},
          // Side by side, so that the whole form fits the work area of a small screen.
          Row{Group{L"Micropore methods",
                    Row{Column{Check{Ed::RadushkevichArea, L"Dubinin-Radushkevich surface area"},
                               Check{Ed::RadushkevichVolume, L"Dubinin-Radushkevich monolayer capacity"},
                               Check{Ed::AstakhovArea, L"Dubinin-Astakhov surface area"},
                               Check{Ed::AstakhovVolume, L"Dubinin-Astakhov pore volume"}, Spring{}},
                        Column{Check{Ed::MpArea, L"MP-Method surface area"},
                               Check{Ed::MpVolume, L"MP-Method pore volume"},
                               Check{Ed::MpRadius, L"MP-Method hydraulic radius"},
                               Check{Ed::HkVolume, L"Horvath-Kawazoe pore volume"},
                               Check{Ed::HkWidth, L"Horvath-Kawazoe pore width"}}}}
                  .Wide(0),
              Group{L"Pass/fail criteria",
                    Column{Rows{CriterionRow(0), CriterionRow(1), CriterionRow(2), CriterionRow(3)}, Spring{}}}
                  .Wide()},
          Row{Button{Ed::SelectAllButton, L"Select &All"}, Button{Ed::ClearAllButton, L"&Clear All"}, Spring{}},
      };
    }};

/// The form of one criterion: the result it tests, the two limits and their messages.
Element QuantityColumn(int first, int last) {
  Cells cells;
  for (int quantity = first; quantity <= last; ++quantity) {
    const CStr caption = CSummaryPassFail::GetQuantityText(quantity);
    cells.push_back(Radio{CSummaryPassFailEditor::FirstQuantity + quantity, caption.Str()});
  }
  cells.push_back(Spring{});
  return Column(cells);
}

Template CriterionForm() {
  using E = CSummaryPassFailEditor;
  return Template{
      CSummaryReport::kCriterionForm, L"Pass/Fail Criterion",
      Column{
          Group{L"Result", Row{QuantityColumn(0, 10), QuantityColumn(11, 20), QuantityColumn(21, 30)}},
          Rows{{Label{E::AdsorptionPressureLabel, L"Relative pressure of the a&dsorption volume:"},
                Edit{E::AdsorptionPressure}.Chars(11)},
               {Label{E::DesorptionPressureLabel, L"Relative pressure of the d&esorption volume:"},
                Edit{E::DesorptionPressure}.Chars(11)}},
          Group{L"Limits", Rows{{Check{E::MinimumOn, L"&Minimum:"}, Edit{E::Minimum}.Chars(12), Unit{E::MinimumUnit}},
                                {Label{L"Message below the minimum:"}, TextEdit{E::BelowMessage}},
                                {Check{E::MaximumOn, L"Ma&ximum:"}, Edit{E::Maximum}.Chars(12), Unit{E::MaximumUnit}},
                                {Label{L"Message above the maximum:"}, TextEdit{E::AboveMessage}}}},
          OkCancel{}}};
}

const Template& CriterionTemplate() {
  static const Template form = CriterionForm();
  return form;
}

/// The switches of the form, control by control.
struct SLine {
  int control;
  int option;
};

constexpr SLine kLines[] = {
    {Ed::SinglePointArea, S::SinglePointArea},
    {Ed::BetArea, S::BetArea},
    {Ed::LangmuirArea, S::LangmuirArea},
    {Ed::TPlotMicroporeArea, S::TPlotMicroporeArea},
    {Ed::TPlotExternalArea, S::TPlotExternalArea},
    {Ed::BjhAdsorptionArea, S::BjhAdsorptionArea},
    {Ed::BjhDesorptionArea, S::BjhDesorptionArea},
    {Ed::DhAdsorptionArea, S::DhAdsorptionArea},
    {Ed::DhDesorptionArea, S::DhDesorptionArea},
    {Ed::TPlotMicroporeVolume, S::TPlotMicroporeVolume},
    {Ed::BjhAdsorptionVolume, S::BjhAdsorptionVolume},
    {Ed::BjhDesorptionVolume, S::BjhDesorptionVolume},
    {Ed::DhAdsorptionVolume, S::DhAdsorptionVolume},
    {Ed::DhDesorptionVolume, S::DhDesorptionVolume},
    {Ed::AverageWidth, S::AverageWidth},
    {Ed::BjhAdsorptionWidth, S::BjhAdsorptionWidth},
    {Ed::BjhDesorptionWidth, S::BjhDesorptionWidth},
    {Ed::DhAdsorptionWidth, S::DhAdsorptionWidth},
    {Ed::DhDesorptionWidth, S::DhDesorptionWidth},
    {Ed::Freundlich, S::Freundlich},
    {Ed::Temkin, S::Temkin},
    {Ed::AlphaS, S::AlphaS},
    {Ed::DftPoreSize, S::DftPoreSize},
    {Ed::DftSurfaceEnergy, S::DftSurfaceEnergy},
    {Ed::Nanoparticle, S::Nanoparticle},
    {Ed::DftDualModel, S::DftDualModel},
};

/// The Dubinin, MP and Horvath-Kawazoe rows follow their reports' own switches, so the form only shows them.
constexpr SLine kMethodLines[] = {
    {Ed::RadushkevichArea, S::RadushkevichArea},
    {Ed::RadushkevichVolume, S::RadushkevichVolume},
    {Ed::AstakhovArea, S::AstakhovArea},
    {Ed::AstakhovVolume, S::AstakhovVolume},
    {Ed::MpArea, S::MpArea},
    {Ed::MpVolume, S::MpVolume},
    {Ed::MpRadius, S::MpRadius},
    {Ed::HkVolume, S::HkVolume},
    {Ed::HkWidth, S::HkWidth},
};

}  // namespace

// The criterion.

CSummaryPassFailEditor::CSummaryPassFailEditor(QWidget* parent, CSummaryPassFail& criterion)
    : CMessageFormDlg(parent, CriterionTemplate()), criterion_(criterion) {
  auto* quantity =
      AddField<CKQRadioField>(FirstQuantity, FirstQuantity + CSummaryPassFail::kQuantityCount - 1, &criterion.quantity);
  quantity->On(EEventKind::ButtonClicked, [this] { OnQuantityChanged(); });
  const auto pressure = [this](int id, double* value, int label) {
    return AddField<NumberField>(id, value, SNumericFormat::Fixed(11, 9), label, 0, UnitsOf<GasRelativePressure_T>())
        ->SetRange(1e-9, CSummaryReportType::kHighestWidthPressure);
  };
  quantity->EnableWhenSelected(pressure(AdsorptionPressure, &criterion.adsorptionPressure, AdsorptionPressureLabel),
                               FirstQuantity + int{Q::SinglePointAdsorptionVolume});
  quantity->EnableWhenSelected(pressure(DesorptionPressure, &criterion.desorptionPressure, DesorptionPressureLabel),
                               FirstQuantity + int{Q::SinglePointDesorptionVolume});
  auto* maximumOn = AddField<CKQCheckField>(MaximumOn, &criterion.maximumOn);
  maximum_ = AddField<NumberField>(Maximum, &criterion.maximum, 0, MaximumUnit);
  maximumOn->EnableWhenChecked(maximum_);
  maximumOn->EnableWhenChecked(
      AddField<CKQTextEditField>(AboveMessage, &criterion.aboveMaximumMessage, CSummaryPassFail::kMessageLength));
  auto* minimumOn = AddField<CKQCheckField>(MinimumOn, &criterion.minimumOn);
  minimum_ = AddField<NumberField>(Minimum, &criterion.minimum, 0, MinimumUnit);
  minimumOn->EnableWhenChecked(minimum_);
  minimumOn->EnableWhenChecked(
      AddField<CKQTextEditField>(BelowMessage, &criterion.belowMinimumMessage, CSummaryPassFail::kMessageLength));
  // The limits are in the units of the result tested; reopened on the same result, they keep their values.
  criterion_.TakeQuantityType(true);
  AllowZeroLimits();
  InitView();
}

void CSummaryPassFailEditor::AllowZeroLimits() {
  // A limit of 0 is one the user may mean, whatever the least result of its quantity; without this the form would move
  // a stored 0 up to that least result as it opens.
  for (NumberField* field : {minimum_, maximum_}) {
    const TFormatter<double>& formatter = field->GetFormatter();
    field->SetRange(std::min(0.0, formatter.GetMin()), formatter.GetMax());
  }
}

void CSummaryPassFailEditor::OnQuantityChanged() {
  if (criterion_.quantity == shownQuantity_) return;
  shownQuantity_ = criterion_.quantity;
  criterion_.TakeQuantityType(false);
  minimum_->SetFormatter(criterion_.minimum.GetFormatter());
  maximum_->SetFormatter(criterion_.maximum.GetFormatter());
  AllowZeroLimits();
  UpdateControls();
}

// The summary's options.

CSummaryEditor::CSummaryEditor(CEditorHost* host, CSummaryReport& summary)
    : CKQIEditor(CSummaryReport::kEditorForm, host, &summary, summary.GetFileManager(), summary.GetFileSpec()),
      summary_(summary) {
  const auto add = [this](auto* field) { return Lockable(*this, field); };
  for (const SLine& line : kLines) {
    if (HasControl(line.control)) add(AddField<CKQCheckField>(line.control, &summary.Switch(line.option)));
  }
  const auto pressure = [&](int check, int option, int id, double& value, int unit) {
    auto* shown = add(AddField<CKQCheckField>(check, &summary.Switch(option)));
    shown->EnableWhenChecked(
        add(AddField<NumberField>(id, &value, SNumericFormat::Fixed(11, 9), 0, unit, UnitsOf<GasRelativePressure_T>())
                ->SetRange(1e-9, CSummaryReportType::kHighestWidthPressure)));
  };
  pressure(AdsorptionVolume, S::SinglePointAdsorptionVolume, AdsorptionPressure, summary.AdsorptionPressure(),
           AdsorptionPressureUnit);
  pressure(DesorptionVolume, S::SinglePointDesorptionVolume, DesorptionPressure, summary.DesorptionPressure(),
           DesorptionPressureUnit);
  // These captions end in the user's pore dimension, which the check box's own text carries, so that the phrase reads
  // as one.
  for (const auto& [check, caption] : {std::pair{BjhAdsorptionWidth, L"BJH adsorption average pore "},
                                       {BjhDesorptionWidth, L"BJH desorption average pore "},
                                       {DhAdsorptionWidth, L"D-H adsorption average pore "},
                                       {DhDesorptionWidth, L"D-H desorption average pore "}}) {
    if (HasControl(check)) AddField<CUnitText>(check, BJHPoreDim_T::Instance(), DimensionWords(), caption);
  }
  for (const SLine& line : kMethodLines) {
    if (!HasControl(line.control)) continue;
    AddField<CKQCheckField>(line.control, &summary.Switch(line.option));
    EnableField(line.control, false);
  }
  if (HasControl(SelectAllButton) && HasControl(ClearAllButton)) {
    AddField<CKQButtonField>(SelectAllButton, [this] { SelectAll(true); });
    AddField<CKQButtonField>(ClearAllButton, [this] { SelectAll(false); });
  }
  for (int i = 0; i < CSummaryReportType::kCriteria; ++i) {
    if (!HasControl(FirstCriterion + i)) continue;
    auto* enabled = add(AddField<CKQCheckField>(FirstCriterion + i, &summary.GetCriterion(i).enabled));
    enabled->EnableWhenChecked(AddField<CKQButtonField>(FirstCriterionEdit + i, [this, i] { EditCriterion(i); }));
    if (auto* caption = qobject_cast<QLabel*>(GetControl(FirstCriterionCaption + i)))
      caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);  // Level with its check box, also when it wraps.
    UpdateCriterionCaption(i);
  }
  InitView();
  ApplyCurrentLockState();
}

void CSummaryEditor::SelectAll(bool on) {
  summary_.SelectAll(on);
  UpdateControls();
  SetModified(true);
}

void CSummaryEditor::EditCriterion(int index) {
  summary_.PushSnapshot();
  const bool accepted = CSummaryPassFailEditor(GetWnd(), summary_.GetCriterion(index)).RunModal();
  if (!accepted) summary_.RestoreSnapshot();
  summary_.PopSnapshot();
  if (accepted) SetModified(true);
  UpdateCriterionCaption(index);
  UpdateControls();
}

void CSummaryEditor::UpdateCriterionCaption(int index) {
  const CSummaryPassFail& criterion = summary_.GetCriterion(index);
  SetFieldText(FirstCriterionCaption + index, CSummaryPassFail::GetQuantityText(criterion.GetQuantity()));
}

bool CSummaryReport::Edit(CContainer* window) { return OpenReportEditor<CSummaryEditor>(window, *this, kEditorForm); }
