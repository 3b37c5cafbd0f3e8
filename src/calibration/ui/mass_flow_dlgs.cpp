#include "calibration/ui/mass_flow_dlgs.h"

#include <tuple>

#include "calibration/ui/position_forms.h"
#include "instrument/calibration/cal_system.h"
#include "instrument/config/inst_config_5917.h"
#include "shell/main_frame.h"
#include "texts/calibration_runs.h"
#include "ui_framework/forms.h"
#include "units/value_types.h"

namespace {

using namespace form;

constexpr wchar_t kFlowUnit[] = L"cm³/min STP";
constexpr SNumericFormat kFlowFormat = SNumericFormat::Fixed(6, 2);
constexpr double kLeastFlow = 0.01;
constexpr double kMostFlow = 200;
constexpr double kLeastFullScale = 5;
constexpr double kMostFullScale = 500;

const Template kFullScaleForm{
    15057, L"Mass-Flow Full Scales - %1%", [] {
      return Column{
          Text{L"Enter the full scale of each mass-flow controller, as its label gives it."}.Chars(66),
          PortEdits(CCalMFCFullScaleDlg::FirstFullScale, kFlowUnit),
          OkCancel{},
      };
    }};

const Template kGasConstantForm{
    15059, L"Mass-Flow Gas Constant - %1%", [] {
      return Column{
          Text{L"Let the gas flow through a controller, and measure the flow with a separate meter."}.Chars(70),
          Group{L"Controller",
                Radios{CGasFlowConstCalDlg::FirstController,
                       {L"Port &1", L"Port &2", L"Port &3", L"Port &4", L"Port &5", L"Port &6", L"&None"}}},
          Rows{
              {Label{L"&Measured flow:"}, Edit{CGasFlowConstCalDlg::MeasuredFlow}, Unit{kFlowUnit}},
              {Label{L"Gas constant:"}, Value{CGasFlowConstCalDlg::Result}.Chars(22).Bold()},
          },
          Buttons{Button{CGasFlowConstCalDlg::CalculateButton, L"&Calculate"}.Default(),
                  Button{CancelButton, L"Close"}},
      };
    }};

}  // namespace

CCalMFCFullScaleDlg::CCalMFCFullScaleDlg(CCalSystem& system)
    : CMessageFormDlg(GetMainFrame(), kFullScaleForm, false, system.GetConfig()->GetDisplayName()),
      system_(system),
      fullScales_(system.GetMFCFullScales()) {
  for (int port = 0; port < std::ssize(fullScales_); ++port)
    AddField<CKQNumericEditField>(FirstFullScale + port, &fullScales_[port], kFlowFormat)
        ->SetRange(kLeastFullScale, kMostFullScale);
}

bool CCalMFCFullScaleDlg::CanAccept() {
  // A file that refuses keeps the full scales until it takes them.
  std::ignore = system_.SetMFCFullScales(fullScales_);
  return true;
}

CGasFlowConstCalDlg::CGasFlowConstCalDlg(const CCalSystem& system)
    : CMessageFormDlg(GetMainFrame(), kGasConstantForm, false, system.GetConfig()->GetDisplayName()),
      CManualSnk(system.GetManualState()),
      measuredFlow_(kLeastFlow) {
  AddField<CKQRadioField>(FirstController, NoController, &controller_);
  AddField<CKQNumericEditField>(MeasuredFlow, &measuredFlow_, kFlowFormat)->SetRange(kLeastFlow, kMostFlow);
  AddField<CKQButtonField>(CalculateButton, [this] { SetFieldText(Result, Calculate()); });
  CManualSnk::Register();
}

CStr CGasFlowConstCalDlg::Calculate() {
  FindField(MeasuredFlow)->NotifyChanged();
  if (HasFieldError()) return L"  ";
  if (controller_ == EWhichMFC::None) return text::CalNoController;
  const double reading = readings_.at(static_cast<size_t>(controller_));
  return reading > kLeastFlow ? DMFCGasConstant(measuredFlow_ / reading).GetDisplayText() : text::CalNoFlow;
}
