#include "instrument/unit/analyzer_menu.h"

#include "instrument/unit/unit_commands.h"
#include "ui_framework/menus/menu_template.h"

namespace {

std::vector<menu::Entry> AnalyzerMenu(int index) {
  using namespace unit_command;
  using menu::Popup;
  using menu::Separator;
  const auto item = [index](CommandId offset, const wchar_t* caption) {
    return menu::Item(kFirstAnalyzerBase + index * kPerUnit + offset, caption);
  };
  return {
      item(SampleAnalysis, L"Sample &Analysis..."),
      item(SequenceAnalysis, L"Se&quence Analysis..."),
      Separator(),
      item(ManualControl, L"Enable &Manual Control"),
      item(InstrumentWindow, L"Show &Instrument Schematic"),
      item(StatusWindow, L"Show &Status"),
      item(AllReadingsWindow, L"Show All &Readings"),
      item(LogWindow, L"Show Instrument &Log"),
      item(LogDatabase, L"Instrument Log &Database..."),
      Separator(),
      item(Configure, L"&Unit Configuration..."),
      Popup(L"&Calibration",
            {
                item(ZeroTransducers, L"&Zero Transducers..."),
                item(MatchTransducers, L"&Match Transducers..."),
                item(PressureScale1000, L"&1000 mmHg Pressure Scale..."),
                item(PressureScale10, L"1&0 mmHg Pressure Scale..."),
                item(ResetPressure, L"&Reset Pressure Calibration..."),
                item(CalibrateVacuumGauge, L"Vacuum &Gauge..."),
                item(CalibrateServo, L"S&ervo Valve..."),
                item(CalibrateVolume, L"&Volume..."),
                Separator(),
                item(TemperatureOffsets, L"Temperature &Offsets..."),
                item(TwoPointTemperature, L"&Two-Point Temperature..."),
                item(FurnacePower, L"Furnace &Power..."),
                Separator(),
                item(MassFlowFullScale, L"Mass Flow &Full Scale..."),
                item(GasConstant, L"Mass Flow Gas &Constant..."),
                Separator(),
                item(LoadCalibration, L"&Load from File..."),
                item(SaveCalibration, L"&Save to File..."),
            }),
  };
}

const menu::Template kFirstAnalyzerMenu{kAnalyzerMenuBase, AnalyzerMenu(0)};
const menu::Template kSecondAnalyzerMenu{kAnalyzerMenuBase + 1, AnalyzerMenu(1)};

}  // namespace
