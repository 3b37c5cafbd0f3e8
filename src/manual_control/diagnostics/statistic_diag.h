#pragma once

#include <array>

#include "manual_control/diagnostics/diag_data.h"
#include "units/formatter.h"

/// The mean, spread and extremes of the last hundred readings of one quantity.
class CStatisticDiag : public CDiagData::CDiag {
 public:
  static constexpr int kRingSize = 100;

  /// In the internal unit. The spread is two standard deviations.
  struct SSummary {
    double mean, spread, minimum, maximum;
  };

  /// Without readings, the default value stands for the mean and both extremes.
  SSummary GetSummary() const;
  virtual CStr GetTitle() const = 0;

  QSize GetTileSize() const override { return {220, 90}; }
  void Draw(const QRect& tile, QPainter& painter) const override;
  /// Takes the first value, unless it is 0 or repeats the last reading.
  void SetValues(std::span<const double> values) override;

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 protected:
  /// The formatters must outlive the item.
  CStatisticDiag(CDiagData& owner, const TFormatter<double>& valueFormat, const TFormatter<double>& spreadFormat,
                 float defaultValue);

 private:
  const TFormatter<double>& valueFormat_;
  const TFormatter<double>& spreadFormat_;
  float default_;
  bool wrapped_ = false;
  std::int32_t next_ = 0;
  float last_;
  std::array<float, kRingSize> ring_{};
};

class CManifoldTempDiag final : public CStatisticDiag {
 public:
  explicit CManifoldTempDiag(CDiagData& owner);
  CStr GetTitle() const override;

 private:
  CStr GetResetQuestion(const CStr& unitName) const override;
};

/// The saturation pressure of nitrogen.
class CNitrogenP0Diag final : public CStatisticDiag {
 public:
  explicit CNitrogenP0Diag(CDiagData& owner);
  CStr GetTitle() const override;

 private:
  CStr GetResetQuestion(const CStr& unitName) const override;
};
