#include "calibration/transducer_calibrations.h"

#include "calibration/calibration_steps.h"
#include "calibration/ui/transducer_pages.h"
#include "calibration/wizards/calibration_controller.h"
#include "foundation/msg_box.h"
#include "foundation/storage/subset_types.h"
#include "instrument/unit/unit_commands.h"
#include "link/script/script_5917.h"
#include "texts/calibration_runs.h"

namespace {

constexpr CCalExtType::SInfo kZero{
    subset_type::ZeroCalibrationWizard,
    {unit_command::ZeroTransducers, false, L"CalPressZeroWindow", text::ZeroCalibrationTitle, icon::Calibration},
    text::TransducersZeroedEvent,
    text::TransducersZeroed,
    text::ZeroCancelledEvent};

constexpr CCalExtType::SInfo kMatch{
    subset_type::MatchCalibrationWizard,
    {unit_command::MatchTransducers, false, L"CalPressMatchWindow", text::MatchCalibrationTitle, icon::Calibration},
    text::TransducersMatchedEvent,
    text::TransducersMatched,
    text::MatchCancelledEvent};

constexpr CCalExtType::SInfo kServo{
    subset_type::ServoCalibrationWizard,
    {unit_command::CalibrateServo, false, L"CalServoWindow", text::ServoCalibrationTitle, icon::Calibration},
    text::ServoCalibratedEvent,
    text::ServoCalibrated,
    text::ServoCancelledEvent};

}  // namespace

SelectedTransducerCalibration::SelectedTransducerCalibration(CCalSystem& system, const SInfo& info, uint32_t positions,
                                                             int setupTemplate)
    : CCalExtType(system, info), positions_(positions), setupTemplate_(setupTemplate) {
  SelectedTransducerCalibration::SetDefaults();
}

bool SelectedTransducerCalibration::Validate() const {
  if (!CCalExtType::Validate()) return false;
  for (uint32_t position = 0; position < positions_; ++position)
    if (selection_.highRange[position] || selection_.lowRange[position]) return true;
  CMsgBox::Notice(text::NoTransducerSelected);
  return false;
}

CKQFrameInterface* SelectedTransducerCalibration::CreateSetupView(CInstrumentSystemFrame& frame) {
  SetDefaults();
  return CreateTransducerSetupPage(frame, setupTemplate_, selection_, positions_);
}

CKQFrameInterface* SelectedTransducerCalibration::CreateMonitorView(CInstrumentSystemFrame& frame) {
  return new CCalMonitor(frame, GetCalSystem(), selection_, positions_ > kManifoldPosition);
}

void SelectedTransducerCalibration::SetDefaults() {
  selection_.highRange.fill(true);
  selection_.lowRange.fill(true);
}

bool SelectedTransducerCalibration::ReadData(ByteReader& in) {
  for (auto* range : {&selection_.lowRange, &selection_.highRange})
    for (bool& selected : *range) selected = in.Flag16();
  return in.Good();
}

bool SelectedTransducerCalibration::WriteData(ByteWriter& out) const {
  for (const auto* range : {&selection_.lowRange, &selection_.highRange})
    for (const bool selected : *range) out.Flag16(selected);
  return out.Good();
}

STransducerCalibration SelectedTransducerCalibration::MakeCommand() const {
  STransducerCalibration command{.nitrogenInlet = GetNitrogenInlet(GetCalSystem())};
  std::copy_n(selection_.highRange.begin(), positions_, command.highRange.selected.begin());
  std::copy_n(selection_.lowRange.begin(), positions_, command.lowRange.selected.begin());
  return command;
}

CCalTypeZero::CCalTypeZero(CCalSystem& system)
    : SelectedTransducerCalibration(system, kZero, kSensorPositions, kZeroSetupForm) {}

void CCalTypeZero::AppendCommand(CScrScript5917& script) const { script.AddZeroCalibration(MakeCommand()); }

CCalTypeMatch::CCalTypeMatch(CCalSystem& system)
    : SelectedTransducerCalibration(system, kMatch, kAnalyzerPorts, kMatchSetupForm) {}

void CCalTypeMatch::AppendCommand(CScrScript5917& script) const { script.AddMatchCalibration(MakeCommand()); }

CCalTypeServo::CCalTypeServo(CCalSystem& system) : CCalExtType(system, kServo) {}

void CCalTypeServo::AppendCommand(CScrScript5917& script) const {
  script.AddServoCalibration(GetNitrogenInlet(GetCalSystem()));
}

CKQFrameInterface* CCalTypeServo::CreateSetupView(CInstrumentSystemFrame& frame) { return CreateServoSetupPage(frame); }

CKQFrameInterface* CCalTypeServo::CreateMonitorView(CInstrumentSystemFrame& frame) {
  STransducerSelection manifold;
  manifold.highRange[kManifoldPosition] = true;
  return new CCalMonitor(frame, GetCalSystem(), manifold, true);
}
