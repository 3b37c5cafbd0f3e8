#include "degas/steps/servo_step.h"

#include "degas/script/script_dsg.h"
#include "foundation/format.h"
#include "texts/degas_steps.h"

void CScrDSGSetServo::SetDefaults() {
  mode = EMode::Control;
  target.SetDefault();
  rampRate.SetDefault();
  rampTime.SetDefault();
  ramp = false;
}

bool CScrDSGSetServo::ReadData(ByteReader& in) {
  in.Read(mode, target, rampRate, rampTime);
  ramp = true;
  if (StoredVersion() >= 2) in.Read(AsFlag16(ramp));
  return in.Good();
}

bool CScrDSGSetServo::WriteData(ByteWriter& out) const {
  return out.Write(mode, target, rampRate, rampTime, AsFlag16(ramp));
}

void CScrDSGSetServo::AppendCommands(CScrScriptBase& script, std::uint16_t, CScrRecordBlockList&) const {
  CScrScriptDSG* degas = AsDegasScript(script);
  if (!degas) return;
  if (mode == EMode::Off) return degas->AddSetServo(0.0F, false);
  if (mode != EMode::Control) return;
  if (!ramp) return degas->AddSetServo(static_cast<float>(target.GetValue()), true);
  degas->AddServoRamp(static_cast<float>(target.GetValue()), static_cast<float>(rampRate.GetValue()),
                      MinutesToMs(rampTime.GetValue()));
}

CStr CScrDSGSetServo::GetKindName() const { return text::DsgServoName; }

CStr CScrDSGSetServo::GetListingText() const {
  if (mode == EMode::Control) return LoadFormat(text::DsgServoTarget) % target.GetValue();
  return text::DsgServoOff;
}

CStr CScrDSGSetServo::GetDescription() const {
  if (mode == EMode::Control && ramp)
    return LoadFormat(text::DsgServoRamp) % target.GetValue() % rampRate.GetValue() % rampTime.GetValueText();
  return GetListingText();
}
