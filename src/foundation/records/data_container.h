#pragma once

#include <vector>

#include "foundation/byte_stream.h"

class CExportOpts;
class CReportDataItemBase;
class CReportModel;
class CReportTypeData;

/// A record without a version: it can reset, read and write itself.
class CBaseDataContainer {
 public:
  CBaseDataContainer() = default;
  CBaseDataContainer(const CBaseDataContainer&) = default;
  CBaseDataContainer& operator=(const CBaseDataContainer&) = default;
  virtual ~CBaseDataContainer() = default;

  virtual void SetDefaults() = 0;

  /// After a failure the record holds its defaults, never half of what was read.
  virtual bool Read(ByteReader& in);
  virtual bool Write(ByteWriter& out) const { return WriteData(out); }

  /// The number of bytes that `Write` produces.
  uint32_t GetSize() const;

  /// The record's own fields. Both return the stream's state, and false for data that makes no sense.
  virtual bool ReadData(ByteReader& in) = 0;
  virtual bool WriteData(ByteWriter& out) const = 0;
};

/// A record with a version byte in front, and a stack of snapshots through which editors undo a cancelled edit.
class CDataContainer : public CBaseDataContainer {
 public:
  CDataContainer() = default;
  /// Snapshots are never copied, and assignment drops the target's.
  CDataContainer(const CDataContainer& other) : CBaseDataContainer(other), version_(other.version_) {}
  CDataContainer& operator=(const CDataContainer& other);

  /// Refuses version 0 and, unless `ConvertVersion` agrees, one above `GetVersion`.
  bool Read(ByteReader& in) override;
  bool Write(ByteWriter& out) const override;

  /// The version that this class writes.
  virtual uint8_t GetVersion() const { return 1; }
  virtual bool ConvertVersion(uint8_t /*storedVersion*/) { return false; }
  /// The version that was last read or written; `ReadData` picks the layout by it.
  uint8_t StoredVersion() const { return version_; }

  virtual void PushSnapshot();
  /// Goes back to the newest snapshot, which stays on the stack.
  virtual void RestoreSnapshot();
  virtual void PopSnapshot();
  virtual void ClearSnapshots() { snapshots_.clear(); }
  virtual bool HasSnapshot() const { return !snapshots_.empty(); }
  /// Whether the record writes now what its newest snapshot holds; false without a snapshot.
  bool EqualsSnapshot() const;

  /// Whether a document window may be opened on the record.
  virtual bool IsEditable() const { return true; }

  /// Appends the record's settings to an options report after `previous`, and returns the last item appended.
  virtual CReportDataItemBase* AddToReport(CReportTypeData* /*page*/, CReportModel& /*model*/,
                                           const CExportOpts& /*options*/, CReportDataItemBase* previous) {
    return previous;
  }

 protected:
  /// For a record whose version does not stand in its first byte.
  void SetStoredVersion(uint8_t version) { version_ = version; }

 private:
  mutable uint8_t version_ = 0;
  std::vector<Bytes> snapshots_;
};
