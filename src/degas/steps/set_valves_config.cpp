#include "degas/steps/set_valves_config.h"

#include "degas/channels/manual_records.h"
#include "degas/script/script_dsg.h"
#include "degas/steps/dsg_step.h"
#include "texts/degas_steps.h"

namespace {

using NScrSetValves::EValveState;

// The editor's controls: three radio buttons to a valve from the first, then the buttons that set them all.
enum Control { FirstRadio = 202, AllOpen = 229, AllClose = 230, AllUnchanged = 231, CopyPrevious = 232 };
constexpr int kTemplate = 7047;

}  // namespace

CScrDSGSetValvesConfig::CScrDSGSetValvesConfig() {
  for (std::uint32_t valve = 0; valve < degas_valve::kCount; ++valve) {
    const int first = FirstRadio + 3 * static_cast<int>(valve);
    table_.valves.push_back({valve, {first, first + 1, first + 2}});
  }
  table_.templateId = kTemplate;
  table_.allSecondId = AllClose;
  table_.allUnchangedId = AllUnchanged;
  table_.copyPreviousId = CopyPrevious;
  table_.allFirstId = AllOpen;
}

CStr CScrDSGSetValvesConfig::GetKindName() const { return text::DsgSetValvesName; }

std::uint16_t CScrDSGSetValvesConfig::GetTypeId() const { return dsg_step::SetValves; }

CStr CScrDSGSetValvesConfig::GetValveName(std::uint32_t number) const {
  return number < degas_valve::kCount ? CStr::FromInt(number + 1) : CStr();
}

bool CScrDSGSetValvesConfig::ReadStates(ByteReader& in, std::uint8_t, NScrSetValves::SScrState& states) const {
  for (EValveState& state : states.valves) in.Read(state);
  return in.Good();
}

bool CScrDSGSetValvesConfig::WriteStates(ByteWriter& out, const NScrSetValves::SScrState& states) const {
  for (const EValveState state : states.valves) out.Write(state);
  return out.Good();
}

void CScrDSGSetValvesConfig::AppendCommands(CScrScriptBase& script, const std::vector<std::uint32_t>& numbers,
                                            const NScrSetValves::SScrState& states) const {
  CScrScriptDSG* degas = AsDegasScript(script);
  if (!degas) return;
  SDSGSetValves record;
  for (std::size_t i = 0; i < numbers.size() && i < states.valves.size(); ++i) {
    if (states.valves[i] == EValveState::First) record.open.Add(numbers[i]);
    if (states.valves[i] == EValveState::Second) record.close.Add(numbers[i]);
  }
  degas->AddSetValves(record);
}
