#pragma once

#include <span>
#include <vector>

#include "foundation/records/data_container.h"

class CKQBaseView;
class CScrRecordBlockList;
class CScrScriptBase;

/// What a recording step records: the name of its record block and, for each item that the step offers, whether it is
/// recorded. Stored inside the step's record as the name and one 16-bit flag per item; the count of items is the step
/// kind's and is not stored.
class CScrAnlRecordData final : public CDataContainer {
 public:
  /// An item code that the step does not offer.
  static constexpr std::int16_t kNotOffered = -1;

  /// `codes` names what the unit receives for each item, and must outlive the record.
  CScrAnlRecordData(int kind, std::span<const std::int16_t> codes, const CStr& defaultName);
  CScrAnlRecordData(const CScrAnlRecordData&) = default;
  /// Takes the name and the flags; the kind, the codes and the default name stay.
  CScrAnlRecordData& operator=(const CScrAnlRecordData& other);

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  const CStr& GetName() const { return name_; }
  std::size_t GetItemCount() const { return codes_.size(); }
  bool IsRecorded(std::size_t item) const { return item < flags_.size() && flags_[item].on; }
  bool HasSelection() const;
  /// The name and a flag for each item; missing flags are off.
  void SetSelection(const CStr& name, std::span<const bool> flags);

  /// Adds the block to the list, or one use of the block of that name, whose columns then stay as they are.
  void RegisterBlock(CScrRecordBlockList& blocks) const;
  void ReleaseBlock(CScrRecordBlockList& blocks) const;
  /// False when the list has a block of the same name whose columns are not exactly the recorded items.
  bool CheckBlock(const CScrRecordBlockList& blocks) const;
  /// The names of the recorded items, joined by ", ".
  CStr GetItemsText() const;

  /// The commands that record the items again and again, every `intervalSeconds`, until the block's stop.
  void AppendRecordStart(CScrScriptBase& script, const CScrRecordBlockList& blocks, double intervalSeconds) const;
  /// The commands that record the items once.
  void AppendRecordStore(CScrScriptBase& script, const CScrRecordBlockList& blocks) const;

  /// Binds the name to a text field and each offered item below `limit` (0 for all) to the check box `firstItemId` +
  /// its number. Items that are not offered get no box.
  void AddFields(CKQBaseView& view, int nameId, int firstItemId, std::size_t limit = 0);
  void AddItemField(CKQBaseView& view, int id, std::size_t item);

 private:
  struct Flag {
    bool on = false;
  };

  std::vector<std::uint16_t> RecordedItems() const;
  std::vector<std::uint16_t> RecordedCodes() const;
  void AppendHeader(CScrScriptBase& script, const CScrRecordBlockList& blocks) const;

  int kind_;
  std::span<const std::int16_t> codes_;
  CStr defaultName_;
  CStr name_;
  std::vector<Flag> flags_;
};
