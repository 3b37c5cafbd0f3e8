#pragma once

#include <vector>

#include "foundation/records/data_container.h"

/// The scripts of a user-defined report type, with their whole text: a sample file carries its scripts.
class CUDRScripts final : public CDataContainer {
 public:
  struct SEntry {
    int32_t id = 0;
    CStr name;
    CStr text;
    uint32_t flag = 1;
  };

  /// The id that stands for no script.
  static constexpr int32_t kNone = 0;

  explicit CUDRScripts(int capacity) : maxCount(capacity) {}

  const std::vector<SEntry>& GetEntries() const { return scripts; }
  int GetCapacity() const { return maxCount; }
  bool IsFull() const { return std::ssize(scripts) >= maxCount; }

  /// Returns an id that was never given before, or `kNone` when the list is full.
  int32_t Add(const CStr& name, const CStr& text);

  // For an id that is not in the list these answer false, or an empty text.
  bool Contains(int32_t id) const { return Find(id) != nullptr; }
  bool Remove(int32_t id);
  bool SetName(int32_t id, const CStr& name) { return Set(id, &SEntry::name, name); }
  bool SetText(int32_t id, const CStr& text) { return Set(id, &SEntry::text, text); }
  CStr GetName(int32_t id) const { return Contains(id) ? Find(id)->name : CStr(); }
  CStr GetText(int32_t id) const { return Contains(id) ? Find(id)->text : CStr(); }
  /// Whether the script holds the name in quote marks.
  bool TextMentionsReport(int32_t id, const CStr& reportName) const;

  void SetDefaults() override;
  uint8_t GetVersion() const override { return 2; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  const SEntry* Find(int32_t id) const;
  bool Set(int32_t id, CStr SEntry::*field, const CStr& value);

  int32_t maxCount;
  int32_t nextId = 1;
  std::vector<SEntry> scripts;
};
