#pragma once

#include "manual_control/diagnostics/diag_data.h"

class CInstConfigBase;

/// Counts the days until the roughing pump is due for service. Its state stands in settings files, not in the record.
class CPumpSvcDiag final : public CDiagData::CDiag {
 public:
  CPumpSvcDiag(CDiagData& owner, const CInstConfigBase& config);

  /// Negative when the service is overdue.
  int GetRemainingDays() const { return remainingDays_; }

  void Draw(const QRect& tile, QPainter& painter) const override;
  /// Only service staff may say that the pump was serviced.
  bool MayReset() const override;

  /// Reads the settings. The first time, the countdown starts now.
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override { return out.Good(); }

 private:
  CStr GetResetQuestion(const CStr& unitName) const override;
  bool ResetNow() override;
  [[nodiscard]] bool StoreResetTime(std::int64_t time) const;
  void CountDown();

  CStr section_;
  int cycleDays_ = 0;
  /// In seconds since 1970.
  std::int64_t resetTime_ = 0;
  int remainingDays_ = 0;
  CTimeOneShot timer_{[this] { CountDown(); }};
};
