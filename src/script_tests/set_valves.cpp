#include "script_tests/set_valves.h"

#include <algorithm>

#include "foundation/format.h"
#include "texts/script_tests.h"

namespace NScrSetValves {

CStr CConfig::GetKindName() const { return text::SetValvesName; }

CStr CConfig::GetExtraName() const { return text::ValvesExtraGroup; }

CStep::CStep(std::shared_ptr<const CConfig> config) : config_(std::move(config)) { CStep::SetDefaults(); }

void CStep::SetDefaults() {
  const SValveTable& table = config_->GetValveTable();
  state_.valves.assign(table.valves.size(), EValveState::Unchanged);
  state_.extra = table.HasExtraGroup() ? EValveState::Unchanged : EValveState::NoGroup;
}

void CStep::AppendCommands(CScrScriptBase& script, std::uint16_t, CScrRecordBlockList&) const {
  std::vector<std::uint32_t> numbers;
  for (const auto& valve : config_->GetValveTable().valves) numbers.push_back(valve.number);
  config_->AppendCommands(script, numbers, state_);
}

bool CStep::EditInScript(QWidget* parent, bool editable, CScrRecordBlockList*, bool, Steps steps, std::uint16_t index) {
  std::unique_ptr<SScrState> previous;
  for (std::size_t i = std::min<std::size_t>(index, steps.size()); i-- > 0;) {
    if (steps[i]->GetTypeId() != GetTypeId()) continue;
    if (const auto* step = dynamic_cast<const CStep*>(steps[i].get()))
      previous = std::make_unique<SScrState>(step->state_);
    break;
  }
  return EditValves(parent, *config_, state_, previous.get(), editable);
}

CStr CStep::GetDescription() const {
  const auto change = [](EValveState state, const CStr& name) -> CStr {
    if (state == EValveState::First) return LoadFormat(text::ValveToFirstState) % name;
    if (state == EValveState::Second) return LoadFormat(text::ValveToSecondState) % name;
    return {};
  };
  CStr text;
  const SValveTable& table = config_->GetValveTable();
  for (std::size_t i = 0; i < table.valves.size() && i < state_.valves.size(); ++i)
    text += change(state_.valves[i], config_->GetValveName(table.valves[i].number));
  return text + change(state_.extra, config_->GetExtraName());
}

}  // namespace NScrSetValves
