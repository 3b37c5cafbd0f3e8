#pragma once

#include <array>

#include "manual_control/diagnostics/diag_data.h"

/// Counts the analyses that were started, and those that were completed. It takes values only as such pairs.
class CAnalysisCountDiag final : public CDiagData::CDiag {
 public:
  using CDiag::CDiag;

  void Draw(const QRect& tile, QPainter& painter) const override;
  void CountEvents(std::span<const bool> happened) override;
  void SetCounts(std::span<const int> counts) override;

  void SetDefaults() override { counts_ = {}; }
  bool ReadData(ByteReader& in) override { return in.Read(counts_); }
  bool WriteData(ByteWriter& out) const override { return out.Write(counts_); }

 private:
  enum Count { Started, Completed };

  CStr GetResetQuestion(const CStr& unitName) const override;

  std::array<std::int32_t, 2> counts_{};
};
