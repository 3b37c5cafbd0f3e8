#pragma once

#include <array>
#include <memory>
#include <vector>

#include "degas/channels/oper_records.h"
#include "degas/ports/port_state.h"
#include "foundation/storage/subset_types.h"
#include "instrument/config/unit_subset.h"

class CDegasCond;
class CInstConfigBase;

namespace NDSG {

inline constexpr int kPortCount = static_cast<int>(kDegasPorts);

/// What each port of a degas unit works on, and the conditions that were sent for it. It lives in the unit's status
/// file, so that a run is known again after a restart.
class CDegasSamplesData final : public UnitSubset {
 public:
  explicit CDegasSamplesData(const CInstConfigBase& unit);
  ~CDegasSamplesData() override;

  static constexpr int GetPortCount() { return kPortCount; }
  bool IsPortBusy(int port) const { return ports_.at(port)->IsBusy(); }
  bool IsPortFinishedOk(int port) const { return ports_.at(port)->IsFinishedOk(); }
  const CStr& GetPortName(int port) const { return ports_.at(port)->GetName(); }
  const CFileSpec& GetPortFile(int port) const { return ports_.at(port)->GetFile(); }
  /// Null unless the port holds a sample.
  CSampleLog* GetPortSampleLog(int port) const { return ports_.at(port)->GetSampleLog(); }
  const CDegasCond& GetPortCond(int port) const { return *conditions_.at(port); }

  /// Takes the port for `state`, opened for the file of `conditions` (which the port keeps), and marks its sample as
  /// degassing. What a file does not take is kept for `SaveChanges`.
  void StartPort(int port, std::unique_ptr<CPortState> state, const CDegasCond& conditions, const CStr& logText);
  /// Notes how the unit ended the port's run, and ends the degas of its sample.
  void FinishPort(int port, bool ok);
  /// Whether the program knows how the port's run ended (`CPortState::IsEndKnown`).
  bool IsPortEndKnown(int port) const { return ports_.at(port)->IsEndKnown(); }
  bool IsPortEndNotRecorded(int port) const { return ports_.at(port)->IsEndNotRecorded(); }
  /// What the operator is to be told when the port is freed, with `reason`: nothing for a port that is free.
  CStr GetFreeingNotice(int port, const CStr& reason) const;
  /// What the operator is to be told of ports that the record held when it was read whose files had gone, so that it
  /// freed them: one line for each, with `reason`, as `GetFreeingNotice` gives them; empty when there were none.
  CStr GetGoneNotice(const CStr& reason) const;
  /// Ends the degas of the port's sample where the unit gave it no end, as when it lost the run or the program ended
  /// before it could keep the end (`CPortState::EndUnheard`), and saves the sample. The sample goes first, since one
  /// whose degas has ended needs no port. False while the sample's file refuses what it is to hold.
  [[nodiscard]] bool EndPortDegas(int port, bool endLogged = false);
  /// Frees the port once `EndPortDegas` holds, and saves the record as it can. False, with the port kept as it is,
  /// until then.
  [[nodiscard]] bool ClearPort(int port);

  /// Saves the record, then every sample that holds what its file has not taken yet. A sample that is degassing waits
  /// for the record, so that it never says more than the record; one whose degas has ended is saved all the same.
  /// Shows no error.
  void SaveChanges();
  /// What waits to be saved: the record, then the samples by port. Each entry is valid until the port changes.
  struct SUnsaved {
    int port = -1;  ///< -1 for the record itself.
    const CCoordSubset* document = nullptr;
    int error = 0;  ///< Why its last save failed, as `DescribeWriteFailure` takes it.
    /// Not tried, as it waits for the record: nothing is known against the file itself.
    bool waiting = false;
  };
  std::vector<SUnsaved> GetUnsaved() const;

  SubsetType GetTypeId() const override { return subset_type::DegasSamples; }
  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 2; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  /// True once the record is on the disk.
  bool SaveRecord();
  /// Whether the record may be written to its file now. A file that could not be written when the record opened it, as
  /// one locked against changes as the program started, was only read: it is opened for writing once it may be.
  bool MayWriteRecord();

  bool recordUnsaved_ = false;
  int recordError_ = 0;

  std::array<std::unique_ptr<CPortState>, kPortCount> ports_;
  std::array<std::unique_ptr<CDegasCond>, kPortCount> conditions_;
};

}  // namespace NDSG
