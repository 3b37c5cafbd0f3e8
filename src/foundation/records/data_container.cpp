#include "foundation/records/data_container.h"

bool CBaseDataContainer::Read(ByteReader& in) {
  const bool good = ReadData(in);
  if (!good) SetDefaults();
  return good;
}

uint32_t CBaseDataContainer::GetSize() const {
  ByteWriter out;
  Write(out);
  return out.Size();
}

CDataContainer& CDataContainer::operator=(const CDataContainer& other) {
  if (this == &other) return *this;
  snapshots_.clear();
  version_ = other.version_;
  return *this;
}

bool CDataContainer::Read(ByteReader& in) {
  version_ = in.U8();
  if (version_ != 0 && (version_ <= GetVersion() || ConvertVersion(version_))) return CBaseDataContainer::Read(in);
  SetDefaults();
  return false;
}

bool CDataContainer::Write(ByteWriter& out) const {
  version_ = GetVersion();
  out.U8(version_);
  return WriteData(out);
}

void CDataContainer::PushSnapshot() {
  ByteWriter out;
  Write(out);
  snapshots_.push_back(out.Take());
}

void CDataContainer::RestoreSnapshot() {
  if (snapshots_.empty()) return;
  // A record that resets or reads itself by assignment would drop the stack while it is being read.
  std::vector<Bytes> kept = std::move(snapshots_);
  ByteReader in(kept.back());
  Read(in);
  snapshots_ = std::move(kept);
}

bool CDataContainer::EqualsSnapshot() const {
  if (snapshots_.empty()) return false;
  ByteWriter out;
  Write(out);
  return out.Take() == snapshots_.back();
}

void CDataContainer::PopSnapshot() {
  if (!snapshots_.empty()) snapshots_.pop_back();
}
