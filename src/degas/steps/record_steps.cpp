#include "degas/steps/record_steps.h"

#include <algorithm>
#include <array>

#include "foundation/format.h"
#include "script_tests/step_library.h"
#include "script_tests/stop_steps.h"
#include "texts/degas_steps.h"

namespace {

/// Each channel records the variable of its number.
template <std::size_t N>
constexpr std::array<std::int16_t, N> Identity() {
  std::array<std::int16_t, N> codes{};
  for (std::size_t i = 0; i < N; ++i) codes[i] = static_cast<std::int16_t>(i);
  return codes;
}

constexpr auto kRecordChannels = Identity<CScrDSGRecordStart::kChannels>();
constexpr auto kStoreChannels = Identity<CScrDSGStoreRecording::kChannels>();
constexpr int kDegas = static_cast<int>(EScriptKind::Degas);

}  // namespace

CScrDSGRecordStart::CScrDSGRecordStart()
    : TScrDSGRecordingStep(CScrAnlRecordData(kDegas, kRecordChannels, L"Continuous")) {}

void CScrDSGRecordStart::SetDefaults() {
  data_.SetDefaults();
  interval = 1.0;
}

bool CScrDSGRecordStart::ReadData(ByteReader& in) { return in.Read(data_, interval); }

bool CScrDSGRecordStart::WriteData(ByteWriter& out) const { return out.Write(data_, interval); }

void CScrDSGRecordStart::AppendCommands(CScrScriptBase& script, std::uint16_t, CScrRecordBlockList& blocks) const {
  data_.AppendRecordStart(script, blocks, interval);
}

bool CScrDSGRecordStart::CanInsertAt(Steps steps, std::uint16_t position) const {
  const auto before = steps.first(std::min<std::size_t>(position, steps.size()));
  const auto count = [&](std::uint16_t type) {
    return std::ranges::count_if(before, [type](const auto& step) { return step->GetTypeId() == type; });
  };
  return count(dsg_step::RecordStart) == count(dsg_step::RecordStop);
}

CStr CScrDSGRecordStart::GetKindName() const { return text::DsgRecordStartName; }

CStr CScrDSGRecordStart::GetListingText() const {
  return LoadFormat(text::DsgRecordStartShort) % data_.GetName() % interval;
}

CStr CScrDSGRecordStart::GetDescription() const {
  return CStr(LoadFormat(text::DsgRecordStartListing) % data_.GetName() % interval) + data_.GetItemsText();
}

std::unique_ptr<CScrAnlStep> CScrDSGRecordStart::CreateMatchingStop() const {
  return NewScrAnlRecordStop(dsg_step::RecordStop);
}

CScrDSGStoreRecording::CScrDSGStoreRecording()
    : TScrDSGRecordingStep(CScrAnlRecordData(kDegas, kStoreChannels, L"Store")) {}

void CScrDSGStoreRecording::SetDefaults() {
  data_.SetDefaults();
  pressurePrompt = vacuumPrompt = temperaturePrompt = {};
}

// The prompts stand in the order of pressure, temperature, vacuum.
bool CScrDSGStoreRecording::ReadData(ByteReader& in) {
  return in.Read(data_, pressurePrompt, temperaturePrompt, vacuumPrompt);
}

bool CScrDSGStoreRecording::WriteData(ByteWriter& out) const {
  return out.Write(data_, pressurePrompt, temperaturePrompt, vacuumPrompt);
}

void CScrDSGStoreRecording::AppendCommands(CScrScriptBase& script, std::uint16_t, CScrRecordBlockList& blocks) const {
  data_.AppendRecordStore(script, blocks);
}

CStr CScrDSGStoreRecording::GetKindName() const { return text::DsgStoreName; }

CStr CScrDSGStoreRecording::GetListingText() const { return LoadFormat(text::DsgStoreShort) % data_.GetName(); }

CStr CScrDSGStoreRecording::GetDescription() const {
  return CStr(LoadFormat(text::DsgStoreListing) % data_.GetName()) + data_.GetItemsText() + L".";
}

CStr CScrDSGStoreRecording::GetDataPromptText(std::uint16_t variable) const {
  switch (variable) {
    case kEnteredPressure:
      return pressurePrompt;
    case kEnteredVacuum:
      return vacuumPrompt;
    case kEnteredTemperature:
      return temperaturePrompt;
    default:
      return {};
  }
}
