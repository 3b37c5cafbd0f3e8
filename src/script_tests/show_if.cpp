#include "script_tests/show_if.h"

#include <algorithm>

#include "foundation/format.h"
#include "report_model/report_options_table.h"
#include "script_tests/collected_data.h"
#include "script_tests/step_library.h"
#include "texts/script_reports.h"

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

bool CScrShowIfBase::Matches(const CScrCollectedData* data) const {
  if (data_.IsAlways() || !data) return true;
  for (std::size_t i = 0; i < data_.GetConditionCount(); ++i) {
    const bool holds = data->GetConditionResult(static_cast<std::uint32_t>(i)) != 0;
    if (data_.GetState(i) == EConditionState::MustHold && !holds) return false;
    if (data_.GetState(i) == EConditionState::MustFail && holds) return false;
  }
  return true;
}

void CScrShowIfBase::GetConditionLists(CStr& mustHold, CStr& mustFail) const {
  if (data_.IsAlways()) return;
  const CScrStepLibrary& library = GetScrStepLibrary(kind_);
  for (std::size_t i = 0; i < data_.GetConditionCount(); ++i) {
    CStr* list = data_.GetState(i) == EConditionState::MustHold   ? &mustHold
                 : data_.GetState(i) == EConditionState::MustFail ? &mustFail
                                                                  : nullptr;
    if (!list) continue;
    if (!list->IsEmpty()) *list += L",";
    *list += library.GetConditionName(i);
  }
}

void CScrShowIfBase::AddShowIfRows(CReportOptionsTable& list) const {
  CStr mustHold;
  CStr mustFail;
  GetConditionLists(mustHold, mustFail);
  if (mustHold.IsEmpty() && mustFail.IsEmpty()) return list.AddValueRow(text::ScrShowIfAlways);
  if (!mustHold.IsEmpty()) list.AddRow(LoadFormat(text::ScrShowIfRow) % CStr(text::ScrShowIfMustHold), mustHold);
  if (!mustFail.IsEmpty()) list.AddRow(LoadFormat(text::ScrShowIfRow) % CStr(text::ScrShowIfMustFail), mustFail);
}

bool CScrShowIfBase::EditShowIf(QWidget* parent) {
  auto* holder = dynamic_cast<CScrShowIfBase*>(GetScrStepLibrary(kind_).FindDoIfPrototype());
  if (!holder) return false;
  const CScrShowIfData saved = holder->data_;
  holder->data_ = data_;
  auto* step = dynamic_cast<CScrAnlStep*>(holder);
  const bool accepted = step && step->Edit(parent, true, nullptr, false);
  if (accepted) data_ = holder->data_;
  holder->data_ = saved;
  return accepted;
}

void CScrShowIfBase::SetFromConditionNumber(std::uint32_t number) {
  data_.SetDefaults();
  if (number == 0) return;
  data_.SetAlways(false);
  if (number <= data_.GetConditionCount()) data_.SetState(number - 1, EConditionState::MustHold);
}

void CScrShowIfBase::ReadShowIf(ByteReader& in, std::uint8_t version, std::uint8_t firstFull) {
  if (version >= firstFull) {
    data_.Read(in);
  } else if (version + 1 == firstFull) {
    SetFromConditionNumber(in.U32());
  }
}
