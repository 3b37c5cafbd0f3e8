#include "gasads_reports/params/ads_parameters.h"

namespace {

constexpr uint8_t kMarker = 0xE0;
constexpr size_t kOlderNameBytes = 8;

}  // namespace

const AdsData AdsData::Empty;

AdsData& AdsData::Set(const CStr& name, double value1, double value2) {
  name_ = name;
  values_ = {value1, value2};
  return *this;
}

bool AdsData::HasName(const CStr& name) const { return name_.CompareNoCase(name) == 0; }

bool AdsData::operator==(const AdsData& other) const { return HasName(other.name_) && values_ == other.values_; }

double AdsData::GetValue(unsigned short index) const { return index < values_.size() ? values_[index] : 0.0; }

bool AdsData::ReadData(ByteReader& in) {
  if (in.Peek() == kMarker) {
    in.Skip(1);
    in.Read(name_);
  } else {
    name_ = in.FixedNarrow(kOlderNameBytes);
  }
  return in.Read(values_);
}

bool AdsData::WriteData(ByteWriter& out) const { return out.Write(kMarker, name_, values_); }

const AdsData& AdsParameters::Find(const CStr& name) const {
  const unsigned short index = IndexOf(name);
  return index < kCount ? records_[index] : AdsData::Empty;
}

unsigned short AdsParameters::IndexOf(const CStr& name) const {
  for (unsigned short i = 0; i < kCount; ++i) {
    if (records_[i].HasName(name)) return i;
  }
  return kNotFound;
}

const AdsData& AdsParameters::Set(const CStr& name, double value1, double value2) {
  // A free record is never taken for the name, even for an empty one.
  AdsData* free = nullptr;
  for (AdsData& record : records_) {
    if (record.IsFree()) {
      if (!free) free = &record;
    } else if (record.HasName(name)) {
      return record.Set(name, value1, value2);
    }
  }
  return free ? free->Set(name, value1, value2) : AdsData::Empty;
}

void AdsParameters::Remove(const CStr& name) {
  for (AdsData& record : records_) {
    if (record.HasName(name)) {
      record = AdsData::Empty;
      return;
    }
  }
}

void AdsParameters::SetDefaults() { records_.fill(AdsData::Empty); }

bool AdsParameters::ReadData(ByteReader& in) {
  for (AdsData& record : records_) {
    if (!in.Read(record)) break;
  }
  return in.Good();
}

bool AdsParameters::WriteData(ByteWriter& out) const { return out.Write(records_); }
