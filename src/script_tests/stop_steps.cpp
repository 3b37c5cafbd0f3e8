#include "script_tests/stop_steps.h"

#include "link/script/script_base.h"
#include "texts/script_tests.h"

void CScrAnlRecordStop::AppendCommands(CScrScriptBase& script, std::uint16_t, CScrRecordBlockList&) const {
  script.AddRecordStop();
}
void CScrAnlRepeatStop::AppendCommands(CScrScriptBase& script, std::uint16_t, CScrRecordBlockList&) const {
  script.AddRepeatStop();
}
void CScrAnlDoIfStop::AppendCommands(CScrScriptBase& script, std::uint16_t, CScrRecordBlockList&) const {
  script.AddDoIfStop();
}

CStr CScrAnlRecordStop::GetKindName() const { return text::RecordStopName; }
CStr CScrAnlRepeatStop::GetKindName() const { return text::RepeatStopName; }
CStr CScrAnlDoIfStop::GetKindName() const { return text::DoIfStopName; }

std::unique_ptr<CScrAnlStep> NewScrAnlRecordStop(std::uint16_t typeId) {
  return std::make_unique<CScrAnlRecordStop>(typeId);
}
std::unique_ptr<CScrAnlStep> NewScrAnlRepeatStop(std::uint16_t typeId) {
  return std::make_unique<CScrAnlRepeatStop>(typeId);
}
std::unique_ptr<CScrAnlStep> NewScrAnlDoIfStop(std::uint16_t typeId) {
  return std::make_unique<CScrAnlDoIfStop>(typeId);
}
