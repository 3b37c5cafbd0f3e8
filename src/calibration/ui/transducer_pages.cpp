#include "calibration/ui/transducer_pages.h"

#include "calibration/ui/position_forms.h"
#include "instrument/calibration/cal_system.h"
#include "ui_framework/forms.h"
#include "units/value_types.h"

namespace {

using namespace form;

enum SetupControl { ServoPurpose = 100, ServoAdvice = 101, HighCheck = 2300, LowCheck = 2307 };

/// Above this the low-range transducer is beyond its range.
constexpr float kLowRangeLimit = 9.5F;

Element BothRanges(const Element& high, const Element& low) {
  return Row{Group{L"1000 mmHg transducers", high}.Wide(), Group{L"10 mmHg transducers", low}.Wide()};
}

Element SetupPage(const std::wstring& purpose, int positions) {
  return Column{Text{purpose}, BothRanges(PositionChecks(HighCheck, positions), PositionChecks(LowCheck, positions)),
                Spring{}};
}

Element Readings(int caption, int reading, int unit) {
  std::vector<Cells> lines;
  for (int p = 0; p < static_cast<int>(kSensorPositions); ++p)
    lines.push_back(
        {Label{caption + p, PositionCaption(p) + L":"}, Value{reading + p}.Chars(10).RightAligned(), Unit{unit + p}});
  return Rows(lines);
}

const Template kZeroForm{kZeroSetupForm, L"Zero Transducers", [] {
                           return SetupPage(
                               L"The analyzer evacuates the selected transducers and takes their readings as zero. "
                               L"Fit an empty tube or a plug to each selected port first.",
                               kSensorPositions);
                         }};

const Template kMatchForm{kMatchSetupForm, L"Match Transducers", [] {
                            return SetupPage(
                                L"The analyzer admits nitrogen and matches the selected transducers to the "
                                L"manifold's. Fit an empty tube or a plug to each selected port first.",
                                kAnalyzerPorts);
                          }};

const Template kServoForm{15047, L"Servo Valve Calibration", [] {
                            return Column{
                                Text{ServoPurpose,
                                     L"The analyzer admits nitrogen and calibrates the servo valve against "
                                     L"the manifold's 1000 mmHg transducer."},
                                Text{ServoAdvice, L"Calibrate that transducer first. Then choose Start."},
                                Spring{},
                            };
                          }};

const Template kMonitorForm{
    15046, L"Calibrating", [] {
      return Column{
          BothRanges(Readings(CCalMonitor::HighCaption, CCalMonitor::HighReading, CCalMonitor::HighUnit),
                     Readings(CCalMonitor::LowCaption, CCalMonitor::LowReading, CCalMonitor::LowUnit)),
          Value{CCalMonitor::Status}.Wide(),
          Spring{},
      };
    }};

}  // namespace

CKQFrameInterface* CreateTransducerSetupPage(CPanelHost& frame, int templateId, STransducerSelection& selection,
                                             uint32_t positions) {
  auto* page = new CKQFormView(&frame, templateId);
  for (int position = 0; position < static_cast<int>(positions); ++position) {
    page->AddField<CKQCheckField>(HighCheck + position, &selection.highRange[position]);
    page->AddField<CKQCheckField>(LowCheck + position, &selection.lowRange[position]);
  }
  page->InitView();
  return page;
}

CKQFrameInterface* CreateServoSetupPage(CPanelHost& frame) {
  auto* page = new CKQFormView(&frame, kServoForm);
  page->InitView();
  return page;
}

CCalMonitor::CCalMonitor(CPanelHost& frame, const CCalSystem& system, const STransducerSelection& shown,
                         bool showManifold)
    : CKQFormView(&frame, kMonitorForm),
      CManualSnk(system.GetManualState()),
      CStatusSnk(system.GetStatusSource()),
      shown_(shown) {
  InitView();
  for (int position = 0; position < static_cast<int>(kSensorPositions); ++position) {
    for (const int first : {HighCaption, HighReading, HighUnit})
      EnableField(first + position, shown.highRange[position]);
    for (const int first : {LowCaption, LowReading, LowUnit}) EnableField(first + position, shown.lowRange[position]);
  }
  for (const int first : {HighCaption, HighReading, HighUnit, LowCaption, LowReading, LowUnit})
    ShowField(first + kManifoldPosition, showManifold);
  ShowUnits();
  CManualSnk::Register();
  CStatusSnk::Register(true);
}

void CCalMonitor::OnPressures(int position, float highRange, float lowRange) {
  if (shown_.highRange[position]) SetFieldText(HighReading + position, DCalPressure1000(highRange).GetDisplayText());
  if (lowRange >= kLowRangeLimit)
    SetFieldText(LowReading + position, L"-");
  else
    SetFieldText(LowReading + position, shown_.lowRange[position] ? DCalPressure10(lowRange).GetDisplayText() : CStr());
}

void CCalMonitor::OnUnitsChanged() {
  ShowUnits();
  CManualSnk::Refresh();
}

void CCalMonitor::ShowUnits() {
  for (int position = 0; position < static_cast<int>(kSensorPositions); ++position) {
    SetFieldText(HighUnit + position, DCalPressure1000().GetUnitsLabel());
    SetFieldText(LowUnit + position, DCalPressure10().GetUnitsLabel());
  }
}
