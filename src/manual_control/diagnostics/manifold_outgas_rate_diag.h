#pragma once

#include <array>

#include "manual_control/diagnostics/diag_data.h"

/// Shows how near the manifold's outgas rate is to its limit, with three green lamps, an amber and a red one.
class CManifoldOutgasRateDiag final : public CDiagData::CDiag {
 public:
  static constexpr int kLampCount = 5;
  using Lamps = std::array<bool, kLampCount>;

  CManifoldOutgasRateDiag(CDiagData& owner, float limit) : CDiag(owner), limit_(limit) {}

  Lamps GetLitLamps() const;

  void Draw(const QRect& tile, QPainter& painter) const override;
  /// Takes exactly one value.
  void SetValues(std::span<const double> values) override;

  void SetDefaults() override { rate_ = 0; }
  bool ReadData(ByteReader& in) override { return in.Read(rate_); }
  bool WriteData(ByteWriter& out) const override { return out.Write(rate_); }

 private:
  CStr GetResetQuestion(const CStr& unitName) const override;

  float limit_;
  float rate_ = 0;
};
