#pragma once

#include "foundation/storage/file_attributes.h"
#include "foundation/storage/file_kqi.h"
#include "foundation/storage/subset_types.h"

class CFileSpec;

/// The entry of a subset file that holds its attributes.
class CFAttrSubset final : public CFileKQI {
 public:
  explicit CFAttrSubset(CFileManager* manager = nullptr) : CFileKQI(manager) {}

  CFAttrGroup& GetGroup() { return group_; }
  const CFAttrGroup& GetGroup() const { return group_; }

  SubsetType GetTypeId() const override { return subset_type::Attributes; }
  std::uint8_t GetVersion() const override { return 2; }
  void SetDefaults() override { group_.SetDefaults(); }
  bool ReadData(ByteReader& in) override { return StoredVersion() >= 2 ? group_.Read(in) : group_.ReadWideLayout(in); }
  bool WriteData(ByteWriter& out) const override { return group_.Write(out); }

 private:
  CFAttrGroup group_;
};

/// Takes the attributes straight from a file, without the file manager and without any message.
class CFAttrFileReader {
 public:
  explicit CFAttrFileReader(const CFileSpec& path);

  /// Whether it is a subset file with readable attributes. Otherwise the group is empty.
  bool IsValid() const { return valid_; }
  const CFAttrGroup& GetGroup() const { return attributes_.GetGroup(); }

 private:
  bool valid_ = false;
  CFAttrSubset attributes_;
};
