#pragma once

#include <array>
#include <memory>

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

  /// Takes the port for the file of `conditions`, marks its sample as degassing, and returns the port's program.
  /// An empty `name` stands for the file's name.
  SDegasPortProgram StartPort(int port, const CStr& name, const CDegasCond& conditions, const CStr& logText);
  void FinishPort(int port, bool ok);
  /// What the operator is to be told when the port is freed, with `reason`: nothing for a port that is free.
  CStr GetFreeingNotice(int port, const CStr& reason) const;
  /// Frees the port.
  void ClearPort(int port);

  SubsetType GetTypeId() const override { return subset_type::DegasSamples; }
  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 2; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  void SaveRecord();

  std::array<std::unique_ptr<CPortState>, kPortCount> ports_;
  std::array<std::unique_ptr<CDegasCond>, kPortCount> conditions_;
};

}  // namespace NDSG
