#include "chemisorption_method/collected/coll_freespace.h"

#include "chemisorption_method/conditions/free_space_options.h"

void COrdaneCollFreespace::Volume::Set(double value, std::uint16_t measurementCode) {
  if (measurementCode == kEntered) {
    entered = DFreespaceVolume(value);
  } else {
    *this = {entered, true, DFreespaceVolume(value), measurementCode};
  }
}

DFreespaceVolume COrdaneCollFreespace::GetCold() const {
  if (!coldUsed_) return DFreespaceVolume(0);
  return entered_ ? cold_.entered : cold_.measured;
}

bool COrdaneCollFreespace::IsIncomplete() const {
  return !entered_ && (!warm_.isMeasured || (coldUsed_ && !cold_.isMeasured));
}

void COrdaneCollFreespace::InitFromOptions(const CFreeSpaceOptions& options) {
  entered_ = options.IsEntered();
  warm_.Set(options.entered.warm.GetValue(), kEntered);
  cold_.Set(options.entered.cold.GetValue(), kEntered);
  if (!warm_.isMeasured) warm_.measured.Value() = options.estimated.warm.GetValue();
  if (!cold_.isMeasured) cold_.measured.Value() = options.estimated.cold.GetValue();
}

void COrdaneCollFreespace::CopyMeasured(const COrdaneCollFreespace& other) {
  warm_.CopyMeasured(other.warm_);
  cold_.CopyMeasured(other.cold_);
}

void COrdaneCollFreespace::CopyEntered(const COrdaneCollFreespace& other) {
  entered_ = other.entered_;
  warm_.entered = other.warm_.entered;
  cold_.entered = other.cold_.entered;
}

void COrdaneCollFreespace::SetDefaults() {
  entered_ = true;
  warm_ = cold_ = {};
}

bool COrdaneCollFreespace::ReadData(ByteReader& in) {
  if (StoredVersion() == 1) {
    SetDefaults();
    return in.Read(AsFlag16(entered_), warm_.measured, warm_.entered, AsFlag16(warm_.isMeasured), warm_.code);
  }
  return in.Read(AsFlag16(entered_), AsFlag8(coldUsed_), warm_.entered, cold_.entered, AsFlag16(warm_.isMeasured),
                 warm_.measured, warm_.code, AsFlag16(cold_.isMeasured), cold_.measured, cold_.code);
}

bool COrdaneCollFreespace::WriteData(ByteWriter& out) const {
  return out.Write(AsFlag16(entered_), AsFlag8(coldUsed_), warm_.entered, cold_.entered, AsFlag16(warm_.isMeasured),
                   warm_.measured, warm_.code, AsFlag16(cold_.isMeasured), cold_.measured, cold_.code);
}
