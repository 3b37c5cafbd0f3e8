#include "samples/degas/degas_table.h"

#include <algorithm>

TFormattedNumeric<double>& CDegasTableEntry::RampRate(EDegasRamp kind) {
  if (kind == EDegasRamp::QW) return qwRampRate;
  if (kind == EDegasRamp::HeatingMantle) return mantleRampRate;
  return qzRampRate;
}

const TFormattedNumeric<double>& CDegasTableEntry::RampRate(EDegasRamp kind) const {
  return const_cast<CDegasTableEntry*>(this)->RampRate(kind);
}

void CDegasTableEntry::SetDefaults() {
  soakTemp.SetDefault();
  qwRampRate.SetDefault();
  qzRampRate.SetDefault();
  mantleRampRate.SetDefault();
  soakTime.SetDefault();
}

bool CDegasTableEntry::ReadData(ByteReader& in) {
  const int version = StoredVersion();
  soakTemp.SetValue(std::clamp(version >= 2 ? in.F64() : in.U16(), soakTemp.GetMin(), soakTemp.GetMax()));
  qwRampRate.SetValue(version >= 3 ? in.F64() : in.U16());
  qzRampRate.SetValue(version >= 3 ? in.F64() : qzRampRate.GetDefault());
  mantleRampRate.SetValue(version >= 4 ? in.F64() : qwRampRate.GetValue());
  return in.Read(soakTime);
}

bool CDegasTableEntry::WriteData(ByteWriter& out) const {
  return out.Write(soakTemp, qwRampRate, qzRampRate, mantleRampRate, soakTime);
}

CDegasTable& CDegasTable::operator=(const CDegasTable& other) {
  steps_ = other.steps_;
  return *this;
}

bool CDegasTable::InsertAt(const CDegasTableEntry& step, int index) {
  if (GetCount() >= kMaxSteps || index < 0 || index > GetCount()) return false;
  steps_.insert(steps_.begin() + index, step);
  return true;
}

bool CDegasTable::RemoveAt(int index) {
  if (index < 0 || index >= GetCount()) return false;
  steps_.erase(steps_.begin() + index);
  return true;
}

bool CDegasTable::ReadData(ByteReader& in) {
  const int count = in.U16();
  if (count > kMaxSteps) return false;
  steps_.resize(count);
  for (CDegasTableEntry& step : steps_) in.Read(step);
  const EDegasRamp rampKind = StoredVersion() >= 2 ? in.Get<EDegasRamp>() : rampKind_;
  if (in.Good()) rampKind_ = rampKind;
  return in.Good();
}

bool CDegasTable::WriteData(ByteWriter& out) const {
  out.U16(GetCount());
  for (const CDegasTableEntry& step : steps_) out.Write(step);
  return out.Write(rampKind_);
}
