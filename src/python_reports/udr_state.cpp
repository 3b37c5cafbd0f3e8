#include "python_reports/udr_state.h"

#include "texts/python_reports.h"

SUDRConfigBase::SUDRConfigBase() : title(text::UntitledUserReport) {}

void SUDRConfigBase::ChooseScript(int32_t id) {
  scriptId = id;
  enabled = id != CUDRScripts::kNone;
}

SUDRState::SUDRState(int scriptCapacity) : scripts(std::make_shared<CUDRScripts>(scriptCapacity)) {
  for (auto& output : outputs) output = std::make_shared<SUDROutput>();
}
