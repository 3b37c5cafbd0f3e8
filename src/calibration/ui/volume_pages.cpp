#include "calibration/ui/volume_pages.h"

#include "calibration/wizards/calibration_wizard.h"
#include "foundation/format.h"
#include "platform/user_locale.h"
#include "texts/calibration_runs.h"
#include "texts/windows.h"
#include "ui_framework/fields/spin_button_field.h"
#include "ui_framework/forms.h"

using namespace volume_page;

namespace {

using form::Cells, form::Column, form::Edit, form::Gap, form::Indent, form::Label, form::NumberRow, form::Radio,
    form::Rows, form::Spin, form::Spring, form::Template, form::Text, form::Unit, form::Value;

constexpr wchar_t kCubicCentimetres[] = L"cm³";

form::Element Number(int id) { return Value{id}.Chars(11).RightAligned(); }

std::vector<Cells> MethodLines(const std::vector<Cells>& further) {
  std::vector<Cells> lines{
      {Radio{Keep, L"&Keep the current volume:"}, Number(CurrentVolume), Unit{CurrentVolumeUnit, kCubicCentimetres}},
      {Radio{Enter, L"&Enter the volume:"}, Edit{EnteredVolume}, Unit{EnteredVolumeUnit, kCubicCentimetres}},
  };
  lines.insert(lines.end(), further.begin(), further.end());
  return lines;
}

const Template kMethodForm{15048, L"System Volume", [] {
                             return Column{
                                 Text{L"Every dose is calculated from the system volume. Choose where it comes from."},
                                 Rows(MethodLines({{Radio{Measured, L"&Measure it against a reference volume"}}})),
                                 Spring{},
                             };
                           }};

const Template kResultsForm{
    15051, L"System Volume", [] {
      return Column{
          Text{L"The measurements are done. Choose the system volume to use."},
          Rows(MethodLines({
              {Radio{Measured, L"Use the &last measurement:"}, Number(LastVolume),
               Unit{LastVolumeUnit, kCubicCentimetres}},
              {Indent{Label{LastSecondLabel, L"Second value:"}}, Number(LastSecond), Gap{}},
              {Radio{Averaged, L"Use an &average:"}},
              {Indent{Label{CountLabel, L"&Number of last measurements:"}}, Spin{Count, CountEdit}, Gap{}},
              {Indent{Label{MeanLabel, L"Mean:"}}, Number(Mean), Unit{MeanUnit, kCubicCentimetres}},
              {Indent{Label{DeviationLabel, L"Standard deviation:"}}, Number(Deviation),
               Unit{DeviationUnit, kCubicCentimetres}},
          })),
          Spring{},
      };
    }};

const Template kConditionsForm{
    15049, L"Reference Volume", [] {
      return Column{
          Text{L"Fit the reference volume, and let it reach its temperature. The analyzer measures with nitrogen."},
          Rows{
              {Label{L"Reference &volume:"}, Edit{ReferenceVolume}, Unit{kCubicCentimetres}},
              NumberRow(L"Reference &temperature:", ReferenceTemperature, ReferenceTemperatureLabel,
                        ReferenceTemperatureUnit),
              {Label{L"&Number of measurements:"}, Spin{Count, CountEdit}, Gap{}},
          },
          Spring{},
      };
    }};

const Template kRunningForm{15050, L"Measuring", [] {
                              return Column{
                                  Value{volume_page::Progress}.Wide().Bold(),
                                  Rows{
                                      {Label{L"Last volume:"}, Number(LastVolume), Unit{kCubicCentimetres}},
                                      {Label{L"Second value:"}, Number(LastSecond), Gap{}},
                                      {Label{L"Mean:"}, Number(RunningMean), Unit{kCubicCentimetres}},
                                      {Label{L"Standard deviation:"}, Number(Deviation), Unit{kCubicCentimetres}},
                                  },
                                  Value{Status}.Wide(),
                                  Spring{},
                              };
                            }};

void ShowValues(CKQBaseView& page, const SVolumeCalibrationData& data, int meanControl) {
  const std::pair<int, double> values[] = {{LastVolume, data.GetLastVolume()},
                                           {LastSecond, data.lastSecondValue},
                                           {meanControl, data.GetMean()},
                                           {Deviation, data.GetStdDev()}};
  for (const auto& [control, value] : values)
    page.SetFieldText(control, LocalizeNumber((MakeFormat(L"%.4f") % value).Text()));
}

}  // namespace

CCalVolumeTypeView::CCalVolumeTypeView(CPanelHost& frame, SVolumeCalibrationData& data, bool canKeep,
                                       CWizzardHandler& wizard)
    : CKQFormView(&frame, kMethodForm), data_(data) {
  using EType = SVolumeCalibrationData::EType;
  if (!canKeep && data.method == EType::Keep) data.method = EType::Measured;
  const auto captionButton = [&] {
    wizard.SetButtonText(CalibrationWizard::kGoButton,
                         data.method == EType::Measured ? text::WizardNext : text::WizardFinish);
  };
  AddMethods(Measured, canKeep)->On(EEventKind::ButtonClicked, captionButton);
  InitView();
  captionButton();
}

CCalVolumeTypeView::CCalVolumeTypeView(CPanelHost& frame, SVolumeCalibrationData& data, bool canKeep)
    : CKQFormView(&frame, kResultsForm), data_(data) {
  CKQRadioField& methods = *AddMethods(Averaged, canKeep);
  EnableWith(methods, Measured, {LastVolume, LastVolumeUnit, LastSecond, LastSecondLabel});
  EnableWith(methods, Averaged, {CountLabel, MeanLabel, Mean, MeanUnit, DeviationLabel, Deviation, DeviationUnit});

  auto* count =
      AddField<CKQSpinButtonField>(Count, &data.averagingCount.Value())->SetRange(1, data.GetMeasurementCount());
  count->On(EEventKind::ValueCommitted, [this] { ShowValues(*this, data_, Mean); });
  methods.EnableWhenSelected(count, Averaged);
  InitView();
  ShowValues(*this, data, Mean);
}

CKQRadioField* CCalVolumeTypeView::AddMethods(int lastButton, bool canKeep) {
  auto* methods = AddField<CKQRadioField>(Keep, lastButton, &data_.method);
  methods->EnableButton(Keep, canKeep);
  EnableWith(*methods, Keep, {CurrentVolume, CurrentVolumeUnit});
  SetFieldText(CurrentVolume, data_.currentVolume.GetEditText());
  EnableWith(*methods, Enter, {EnteredVolumeUnit});
  return methods->EnableWhenSelected(AddField<CKQNumericEditField>(EnteredVolume, &data_.enteredVolume), Enter);
}

void CCalVolumeTypeView::EnableWith(CKQRadioField& methods, int button, std::initializer_list<int> texts) {
  for (const int id : texts) methods.EnableWhenSelected(AddField<CKQStaticField>(id), button);
}

CCalVolumeCondView::CCalVolumeCondView(CPanelHost& frame, SVolumeCalibrationData& data)
    : CKQFormView(&frame, kConditionsForm) {
  AddField<CKQNumericEditField>(ReferenceVolume, &data.referenceVolume);
  AddField<CKQNumericEditField>(ReferenceTemperature, &data.referenceTemperature, ReferenceTemperatureLabel,
                                ReferenceTemperatureUnit);
  UCalRepeatCount& repeats = data.repeatCount;
  AddField<CKQSpinButtonField>(Count, &repeats.Value())->SetRange(repeats.GetMin(), repeats.GetMax());
  InitView();
}

CCalVolumeOperView::CCalVolumeOperView(CPanelHost& frame, const SVolumeCalibrationData& data, CStatusSrc& status)
    : CKQFormView(&frame, kRunningForm), CStatusSnk(status), data_(data) {
  InitView();
  ShowMeasurements();
  CStatusSnk::Register(true);
}

void CCalVolumeOperView::ShowMeasurements() {
  const int done = data_.GetMeasurementCount();
  const int wanted = data_.repeatCount.GetValue();
  SetFieldText(volume_page::Progress,
               LoadFormat(text::CalMeasurementProgress) % (done < wanted ? done + 1 : done) % wanted);
  if (done > 0) ShowValues(*this, data_, RunningMean);
}
