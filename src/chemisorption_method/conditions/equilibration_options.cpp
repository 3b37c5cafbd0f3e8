#include "chemisorption_method/conditions/equilibration_options.h"

#include <algorithm>

namespace {

constexpr Padding kEntryPadding{6};

}  // namespace

void CEquilibrationOptions::SetEntries(const std::vector<SEquilibrationBand>& entries) {
  const int count = std::min<int>(std::ssize(entries), kMaxEntries);
  entries_.fill({});
  std::copy_n(entries.begin(), count, entries_.begin());
  count_ = std::max(count, 1);
}

bool CEquilibrationOptions::InsertBefore(int index) {
  if (count_ == kMaxEntries || index < 0 || index >= count_) return false;
  std::copy_backward(entries_.begin() + index, entries_.begin() + count_, entries_.begin() + count_ + 1);
  ++count_;
  entries_[index].pressure = (PressureBefore(index) + entries_[index].pressure) / 2;
  return true;
}

bool CEquilibrationOptions::Append() {
  if (!CanAppend()) return false;
  const SEquilibrationBand& last = entries_[count_ - 1];
  const double width = last.pressure - PressureBefore(count_ - 1);
  entries_[count_++] = {last.interval, std::min(last.pressure + width, DTargetPressure().GetMax())};
  return true;
}

bool CEquilibrationOptions::RemoveAt(int index) {
  if (count_ == 1 || index < 0 || index >= count_) return false;
  std::copy(entries_.begin() + index + 1, entries_.begin() + count_, entries_.begin() + index);
  --count_;
  return true;
}

bool CEquilibrationOptions::FitsAt(int index, double pressure) const {
  return DTargetPressure(pressure).IsInRange() && pressure > PressureBefore(index) &&
         (index + 1 >= count_ || pressure < entries_[index + 1].pressure);
}

bool CEquilibrationOptions::ReadData(ByteReader& in) {
  for (SEquilibrationBand& entry : entries_) in.Read(entry.interval, kEntryPadding, entry.pressure);
  const std::uint16_t count = in.U16();
  if (count < 1 || count > kMaxEntries) return in.Fail();
  count_ = count;
  return true;
}

bool CEquilibrationOptions::WriteData(ByteWriter& out) const {
  for (const SEquilibrationBand& entry : entries_) out.Write(entry.interval, kEntryPadding, entry.pressure);
  return out.Write(count_);
}
