// The editor of a set-temperatures step.

#include "degas/steps/temperature_step.h"
#include "degas/ui/steps/step_dialog.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

enum Control {
  FirstInclude = 100,
  FirstHeat = 106,
  FirstRateLabel = 112,
  FirstRate = 118,
  FirstRateUnit = 124,
  FirstTargetLabel = 130,
  FirstTarget = 136,
  FirstTargetUnit = 142,
  Common = 148,
  IncludeAll = 149,
  IncludeNone = 150,
  AllOff = 151,
};

std::vector<Cells> PortLines() {
  std::vector<Cells> lines{
      {Label{L"Port"}, Label{L"Set"}, Label{L"Heat"}, Label{L"Target"}, Label{L""}, Label{L"Ramp rate"}, Label{L""}}};
  for (int n = 0; n < int{kDegasPorts}; ++n) {
    lines.push_back({Label{FirstTargetLabel + n, std::to_wstring(n + 1)}, Check{FirstInclude + n, L""},
                     Check{FirstHeat + n, L""}, Edit{FirstTarget + n}, Unit{FirstTargetUnit + n}, Edit{FirstRate + n},
                     Unit{FirstRateUnit + n}, Label{FirstRateLabel + n, L""}});
  }
  return lines;
}

const Template kTemperatureForm{7048, L"Set Heater Temperatures", [] {
                                  return Column{
                                      Group{L"Heaters", Rows(PortLines())},
                                      Check{Common, L"&Common setting"},
                                      Row{Button{IncludeAll, L"Set &all"}, Button{IncludeNone, L"Set &none"},
                                          Button{AllOff, L"All &off"}, Spring{}},
                                      OkCancel{},
                                  };
                                }};

}  // namespace

bool CScrDSGSetTemperature::Edit(QWidget* parent, bool editable, CScrRecordBlockList*, bool) {
  CDSGStepDialog dialog(parent, kTemperatureForm, editable, *this);
  for (int n = 0; n < int{kDegasPorts}; ++n) {
    SPort& port = ports[n];
    auto* include = dialog.AddField<CKQCheckField>(FirstInclude + n, &port.include);
    auto* heat = dialog.AddField<CKQCheckField>(FirstHeat + n, &port.heat);
    // A port's values count only while the step sets the port and heats it.
    const auto both = [&port] { return NKQActionField::When(port.include && port.heat); };
    for (CKQField* value : {static_cast<CKQField*>(dialog.AddField<CKQNumericEditField>(
                                FirstRate + n, &port.rate, FirstRateLabel + n, FirstRateUnit + n)),
                            static_cast<CKQField*>(dialog.AddField<CKQNumericEditField>(
                                FirstTarget + n, &port.target, FirstTargetLabel + n, FirstTargetUnit + n))}) {
      include->AddRule(value, both, false);
      heat->AddRule(value, both, false);
    }
  }
  dialog.AddField<CKQCheckField>(Common, &common);
  const auto setAll = [this, &dialog](bool include, bool clearHeat) {
    for (SPort& port : ports) {
      port.include = include;
      if (clearHeat) port.heat = false;
    }
    dialog.UpdateControls();
  };
  dialog.AddField<CKQButtonField>(IncludeAll, [setAll] { setAll(true, false); });
  dialog.AddField<CKQButtonField>(IncludeNone, [setAll] { setAll(false, false); });
  dialog.AddField<CKQButtonField>(AllOff, [setAll] { setAll(true, true); });
  return dialog.RunModal();
}
