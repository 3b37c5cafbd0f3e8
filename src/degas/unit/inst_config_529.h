#pragma once

#include <memory>
#include <span>

#include "degas/channels/oper_records.h"
#include "instrument/config/inst_config_base.h"

/// The configuration of a degas unit: its section "Drystage n", its folder "Drystage", its commands from 3100 + (n - 1)
/// x 100, and which of its ports the program has set to work and not yet seen idle again.
class CInstConfig529 final : public CInstConfigBase {
 public:
  static constexpr CommandId kFirstUnitBase = 3100;
  /// The degas units' folder in the home folder.
  static constexpr wchar_t kFolder[] = L"Drystage";

  explicit CInstConfig529(int unitNumber);

  /// Such as "Drystage 2 (1234)".
  CStr GetDisplayText() const override;
  EUnitKind GetUnitKind() const override { return EUnitKind::Degas; }
  /// Also while any port is active, so that a unit is not removed under a run.
  bool IsBusy() const override;
  /// A test or a calibration has the unit while its window is open: it works the unit's valves and takes its readings,
  /// so the unit takes no degas run, evacuation or backfill meanwhile.
  bool IsLocked() const { return CInstConfigBase::IsBusy(); }

  bool IsCalibratedOrDemo() const { return calibrated_ || IsDemo(); }
  void SetCalibrated(bool calibrated) { calibrated_ = calibrated; }

  bool HasFreePort() const;
  /// A port past the last is never active, and setting it changes nothing.
  bool IsPortActive(std::uint32_t port) const { return port < kDegasPorts && portActive_[port]; }
  void SetPortActive(std::uint32_t port);
  void ClearPortActive(std::uint32_t port);

  /// The unit's event message with this number, its tokens replaced by the values. A message that the program has no
  /// text for, as from newer firmware, still gets a plain one.
  CStr FormatUnitMessage(int messageNumber, std::span<const float> values) const;

  /// Shows what the program knows of the unit; there it can also be removed, while it is not busy.
  void Configure() override;

 private:
  bool calibrated_ = false;
  PerDegasPort<bool> portActive_{};
};

inline std::shared_ptr<CInstConfig529> CreateConfig529(int unitNumber) {
  return std::make_shared<CInstConfig529>(unitNumber);
}
