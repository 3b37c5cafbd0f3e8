#include "degas/steps/repeat_step.h"

#include "degas/script/script_dsg.h"
#include "foundation/format.h"
#include "script_tests/stop_steps.h"
#include "texts/degas_steps.h"

void CScrDSGRepeatStart::SetDefaults() {
  kind = EKind::Count;
  count.SetDefault();
  maxRepeats.SetDefault();
  variant = 0;
  slopeLimit.SetDefault();
  interval.SetDefault();
  stablePoints.SetDefault();
}

bool CScrDSGRepeatStart::ReadData(ByteReader& in) {
  return in.Read(kind, count, maxRepeats, variant, slopeLimit, interval, stablePoints);
}

bool CScrDSGRepeatStart::WriteData(ByteWriter& out) const {
  return out.Write(kind, count, maxRepeats, variant, slopeLimit, interval, stablePoints);
}

std::uint32_t CScrDSGRepeatStart::GetMostRepeats() const {
  // A block runs at least once.
  return std::max<std::uint32_t>(1, TruncatedU16((kind == EKind::Count ? count : maxRepeats).GetValue()));
}

void CScrDSGRepeatStart::AppendCommands(CScrScriptBase& script, std::uint16_t, CScrRecordBlockList&) const {
  if (kind == EKind::Count) return script.AddRepeatStart(TruncatedU16(count.GetValue()));
  CScrScriptDSG* degas = AsDegasScript(script);
  if (kind != EKind::UntilStable || !degas) return;
  const SDSGRepeatCondition condition{.pressureSlope = static_cast<float>(slopeLimit.GetValue()),
                                      .interval = TruncatedI32(interval.GetValue()),
                                      .stablePoints = TruncatedI32(stablePoints.GetValue())};
  degas->AddRepeatUntil(TruncatedU16(maxRepeats.GetValue()), variant == 0 ? 0 : 1, condition);
}

CStr CScrDSGRepeatStart::GetKindName() const { return text::DsgRepeatName; }

CStr CScrDSGRepeatStart::GetListingText() const {
  if (kind == EKind::Count) return LoadFormat(text::DsgRepeatCount) % count.GetEditText();
  return LoadFormat(variant == 0 ? text::DsgRepeatUntilStable : text::DsgRepeatUntilStableFit) %
         maxRepeats.GetEditText() % slopeLimit.GetEditText() % slopeLimit.GetUnitsLabel() % interval.GetEditText() %
         stablePoints.GetEditText();
}

std::unique_ptr<CScrAnlStep> CScrDSGRepeatStart::CreateMatchingStop() const {
  return NewScrAnlRepeatStop(dsg_step::RepeatStop);
}
