#pragma once

#include <gmock/gmock.h>

#include <map>

#include "foundation/storage/coord_subset.h"
#include "foundation/storage/file_error.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/seq_file_segment.h"
#include "foundation/storage/subset_file.h"
#include "platform/encoding.h"
#include "support/captured_messages.h"
#include "support/environment.h"
#include "support/faulty_files.h"

namespace test {

/// A subset whose body is a run of characters.
class Blob : public CCoordSubset {
 public:
  Blob(CFileManager* manager, const CFileSpec& path, EAccessMode mode, SubsetType type = subset_type::ChemSample)
      : CCoordSubset(manager, path, mode), type_(type) {
    Load();
  }
  Blob(CCoordSubset* parent, SubsetType type) : CCoordSubset(parent), type_(type) { Load(); }
  /// Bound to nothing, for handing to a `CSubsetFile` directly.
  explicit Blob(SubsetType type, std::string body = "untouched") : text(std::move(body)), type_(type) {}

  SubsetType GetTypeId() const override { return type_; }
  void SetDefaults() override { text = "default"; }
  bool ReadData(ByteReader& in) override {
    text = AsChars(in.Raw(in.Remaining()));
    return in.Good();
  }
  bool WriteData(ByteWriter& out) const override {
    out.Raw(AsBytes(text));
    return true;
  }

  std::string text;

 private:
  SubsetType type_;
};

/// A root with two parts, which also writes its attributes.
class Document final : public Blob {
 public:
  Document(CFileManager* manager, const CFileSpec& path, EAccessMode mode) : Blob(manager, path, mode) {
    AddParts({&conditions, &data});
  }

  bool WriteToFile(CSubsetFile* file) override {
    file->SetAttribute(attribute::Creator, L"5917");
    file->SetAttribute(attribute::Description, CStr::FromAnsi(text));
    return Blob::WriteToFile(file) && file->WriteAttributes();
  }

  Blob conditions{this, subset_type::ChemConditions};
  Blob data{this, subset_type::ChemCollectedData};
};

using Contents = std::map<SubsetType, std::string>;

/// All that a fresh start of the program finds in a file, but for its attributes; "?" for what cannot be read.
inline std::optional<Contents> ReadContents(const CFileSpec& path) {
  CFileManager manager(L"5917", true);
  CSubsetFile* file = manager.OpenFile(nullptr, path, EAccessMode::Read, false, EOpenType::ReadOnly);
  if (!file) return std::nullopt;
  Contents contents;
  for (const SubsetType type : file->GetSubsetTypes()) {
    if (type == subset_type::Attributes) continue;
    if (const auto segment = file->OpenReadSegment(nullptr, type, false); segment->IsOk()) {
      Bytes bytes(segment->GetLength());
      contents[type] = segment->Read(bytes) ? AsChars(bytes) : "?";
    } else {
      Blob blob(type);
      contents[type] = file->ReadSubset(blob) ? blob.text : "?";
    }
  }
  return contents;
}

/// Text in which no two places look alike, and that differs throughout from that of another seed.
inline std::string Pattern(std::size_t length, int seed) {
  std::string text(length, ' ');
  for (std::size_t index = 0; index < length; ++index) text[index] = static_cast<char>(seed + index + index / 251);
  return text;
}

class StorageTest : public testing::Test {
 protected:
  CSubsetFile* Open(const CFileSpec& file, EOpenType type = EOpenType::Create) {
    return manager.OpenFile(nullptr, file, EAccessMode::Read, false, type);
  }

  /// Stores the subsets, in the order of their types.
  static void Store(const CFileSpec& file, const Contents& contents) {
    CFileManager own(L"5917", true);
    CSubsetFile* open = own.OpenFile(nullptr, file, EAccessMode::Edit, false, EOpenType::Create);
    ASSERT_NE(open, nullptr);
    for (const auto& [type, text] : contents) ASSERT_TRUE(open->WriteSubset(Blob(type, text)));
  }

  CapturedMessages messages;
  FaultyFiles files;
  CFileManager manager{L"5917"};
  const CFileSpec path = HomeFile(L"run.SMP");
  const CFileSpec other = HomeFile(L"other.SMP");
};

}  // namespace test
