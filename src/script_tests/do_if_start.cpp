#include "script_tests/do_if_start.h"

#include <algorithm>

#include "script_tests/stop_steps.h"
#include "texts/script_tests.h"

CScrAnlDoIfStart::CScrAnlDoIfStart(std::uint16_t typeId, std::uint16_t stopTypeId, TextId firstConditionName,
                                   const SDoIfForm& form, int kind, std::size_t conditionCount)
    : CScrShowIfBase(kind, conditionCount),
      typeId_(typeId),
      stopTypeId_(stopTypeId),
      firstConditionName_(firstConditionName),
      form_(form) {
  CScrAnlDoIfStart::SetDefaults();
}

bool CScrAnlDoIfStart::ReadData(ByteReader& in) {
  if (!in.Good()) return false;
  GetShowIfData().Read(in);
  return in.Good();
}

bool CScrAnlDoIfStart::WriteData(ByteWriter& out) const {
  if (!out.Good()) return false;
  GetShowIfData().Write(out);
  return out.Good();
}

std::unique_ptr<CScrAnlStep> CScrAnlDoIfStart::CreateMatchingStop() const { return NewScrAnlDoIfStop(stopTypeId_); }

bool CScrAnlDoIfStart::CanInsertAt(Steps steps, std::uint16_t position) const {
  const Steps before = steps.first(std::min<std::size_t>(position, steps.size()));
  const auto starts = std::ranges::count_if(before, [](const auto& step) { return step->IsDoIfStart(); });
  const auto stops = std::ranges::count_if(before, [](const auto& step) { return step->IsDoIfStop(); });
  return starts == stops;
}

CStr CScrAnlDoIfStart::GetKindName() const { return text::DoIfName; }

CStr CScrAnlDoIfStart::GetConditionName(std::size_t condition) const {
  return firstConditionName_ + static_cast<int>(condition);
}

namespace {

CStr StateText(EConditionState state) { return text::ConditionMustHold + static_cast<int>(state); }

}  // namespace

CStr CScrAnlDoIfStart::GetListingText() const {
  const CScrShowIfData& data = GetShowIfData();
  if (data.IsAlways()) return text::DoIfAlways;
  CStr text(text::DoIfName);
  for (std::size_t i = 0; i < data.GetConditionCount(); ++i) {
    if (data.GetState(i) == EConditionState::Ignored) continue;
    return text + L' ' + GetConditionName(i) + L' ' + StateText(data.GetState(i));
  }
  return text;
}

CStr CScrAnlDoIfStart::GetDescription() const {
  const CScrShowIfData& data = GetShowIfData();
  if (data.IsAlways()) return text::DoIfAlways;
  CStr text(text::DoIfName);
  bool first = true;
  for (std::size_t i = 0; i < data.GetConditionCount(); ++i) {
    if (data.GetState(i) == EConditionState::Ignored) continue;
    text += std::exchange(first, false) ? L" - " : L", ";
    text += GetConditionName(i) + L':' + StateText(data.GetState(i));
  }
  return text;
}
