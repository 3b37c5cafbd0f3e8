#include "script_tests/step_library.h"

#include <array>

#include "platform/process_state.h"
#include "script_tests/anl_step.h"

namespace {

std::function<void(int)>& FileTypesRegistrar() {
  static std::function<void(int)> registrar;
  return registrar;
}

std::array<std::unique_ptr<CScrStepLibrary>, 2>& Libraries() {
  static std::array<std::unique_ptr<CScrStepLibrary>, 2> libraries;
  return libraries;
}

// A unit's start-up registers its steps, and with them its file types, only into an empty library.
[[maybe_unused]] const bool kResets = RegisterStateReset([] {
  for (auto& library : Libraries()) library.reset();
  FileTypesRegistrar() = nullptr;
});

}  // namespace

CScrStepLibrary::~CScrStepLibrary() = default;

void CScrStepLibrary::Register(const CStr& name, std::uint16_t version,
                               std::vector<std::unique_ptr<CScrAnlStep>> prototypes) {
  if (const auto& registrar = FileTypesRegistrar()) registrar(kind_);
  name_ = name;
  version_ = version;
  prototypes_ = std::move(prototypes);
}

const CScrAnlStep* CScrStepLibrary::GetPrototype(std::uint16_t typeId) const {
  return typeId < prototypes_.size() ? prototypes_[typeId].get() : nullptr;
}

std::unique_ptr<CScrAnlStep> CScrStepLibrary::CreateStep(std::uint16_t typeId) const {
  const CScrAnlStep* prototype = GetPrototype(typeId);
  return prototype ? prototype->Clone() : nullptr;
}

CScrAnlStep* CScrStepLibrary::FindDoIfPrototype() const {
  for (const auto& prototype : prototypes_)
    if (prototype && prototype->IsDoIfStart()) return prototype.get();
  return nullptr;
}

CStr CScrStepLibrary::GetScriptPattern() const { return IsDegas() ? L"*.DAV-529" : L"*.DAV"; }

CStr CScrStepLibrary::GetConditionsPattern() const { return IsDegas() ? L"*.SAC-529" : L"*.SAC"; }

CStr CScrStepLibrary::GetReportOptionsPattern() const { return IsDegas() ? L"*.SRO-529" : L"*.SRO"; }

SubsetType CScrStepLibrary::GetDocumentTypeId() const {
  return IsDegas() ? subset_type::DegasScriptTest : subset_type::ScriptTest;
}

void CScrStepLibrary::GetConditionNames(std::vector<CStr>& names) const {
  for (const auto& [number, id] : conditionNames_) names.emplace_back(id);
}

CStr CScrStepLibrary::GetConditionName(std::size_t index) const {
  std::vector<CStr> names;
  GetConditionNames(names);
  return index < names.size() ? names[index] : CStr();
}

CScrStepLibrary& GetScrStepLibrary(int kind) {
  const std::size_t slot = kind == static_cast<int>(EScriptKind::Degas) ? 1 : 0;
  auto& library = Libraries()[slot];
  if (!library) library = std::make_unique<CScrStepLibrary>(static_cast<int>(slot));
  return *library;
}

void ReleaseScriptStepTables() {
  for (const auto& library : Libraries())
    if (library) library->Release();
}

void SetScriptTestFileTypesRegistrar(std::function<void(int kind)> registrar) {
  FileTypesRegistrar() = std::move(registrar);
}
