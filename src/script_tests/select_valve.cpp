#include "script_tests/select_valve.h"

#include "foundation/format.h"
#include "texts/script_tests.h"

namespace NScrSelectValve {

CStr CConfig::GetKindName() const { return text::SelectValveName; }

CStep::CStep(std::shared_ptr<const CConfig> config) : config_(std::move(config)) { CStep::SetDefaults(); }

void CStep::SetDefaults() {
  data_.offered.assign(config_->GetLayout().valves.size(), 0);
  data_.switched = 0;
  data_.prompt = text::SelectValveDefaultPrompt;
}

void CStep::AppendCommands(CScrScriptBase& script, std::uint16_t, CScrRecordBlockList&) const {
  config_->AppendCommands(script, data_.switched != 0);
}

bool CStep::Edit(QWidget* parent, bool editable, CScrRecordBlockList*, bool) {
  return EditSelection(parent, *config_, data_, editable);
}

CStr CStep::GetDescription() const {
  if (data_.switched != 0) return text::SelectValveSwitched;
  return LoadFormat(text::SelectValveDescription) % data_.prompt;
}

std::shared_ptr<CScrWaitPromptData> CStep::CreateDataPrompt(std::uint16_t, const CStr& caption,
                                                            const std::shared_ptr<CScrSample>& document) const {
  return ShowPrompt(config_, data_, caption, document);
}

CStr ReplaceMarks(const CStr& text, const CStr& name) {
  std::wstring result;
  for (const wchar_t character : text.Str()) {
    if (character == L'#')
      result += name.Str();
    else
      result += character;
  }
  return CStr(std::move(result));
}

}  // namespace NScrSelectValve
