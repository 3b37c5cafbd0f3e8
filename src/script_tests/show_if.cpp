#include "script_tests/show_if.h"

#include <algorithm>

#include "script_tests/step_library.h"

namespace {

std::size_t KindSlot(int kind) { return kind == static_cast<int>(EScriptKind::Degas) ? 1 : 0; }

std::size_t ConditionCount(int kind, std::size_t count) {
  std::size_t& known = ShowIfConditionCounts()[KindSlot(kind)];
  if (count != 0) known = count;
  return known;
}

}  // namespace

CScrShowIfData& CScrShowIfData::operator=(const CScrShowIfData& other) {
  if (this == &other) return *this;
  CDataContainer::operator=(other);
  always_ = other.always_;
  states_ = other.states_;
  return *this;
}

void CScrShowIfData::SetDefaults() {
  always_ = true;
  std::ranges::fill(states_, EConditionState::Ignored);
}

bool CScrShowIfData::ReadData(ByteReader& in) {
  in.Read(AsFlag16(always_));
  for (EConditionState& state : states_) in.Read(state);
  return in.Good();
}

bool CScrShowIfData::WriteData(ByteWriter& out) const {
  out.Write(AsFlag16(always_));
  for (const EConditionState state : states_) out.Write(state);
  return out.Good();
}

std::array<std::size_t, 2>& ShowIfConditionCounts() {
  static std::array<std::size_t, 2> counts{};
  return counts;
}

CScrShowIfBase::CScrShowIfBase(int kind, std::size_t count) : kind_(kind), data_(ConditionCount(kind, count)) {}

CScrShowIfBase& CScrShowIfBase::operator=(const CScrShowIfBase& other) {
  kind_ = other.kind_;
  data_ = other.data_;
  return *this;
}
