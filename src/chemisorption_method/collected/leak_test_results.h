#pragma once

#include "foundation/records/dynamic_table.h"
#include "units/value_types/sample_values.h"

enum class ELeakResult : std::uint16_t { Passed = 0, Failed = 1, Unfinished = 2 };

/// The outcome of one leak test. Rates are in mmHg/min.
class CLeakTestEntry final : public CDataContainer {
 public:
  CLeakTestEntry() = default;
  CLeakTestEntry(std::uint16_t time, double firstRate, double secondRate, ELeakResult result)
      : time_(time), firstRate_(firstRate), secondRate_(secondRate), result_(result) {}

  /// From µmHg/min.
  void ConvertOldRates();

  CStr GetTimeText() const;
  /// The highest rate allowed.
  DLeakOutgasRate GetFirstRate() const { return DLeakOutgasRate(firstRate_); }
  /// The rate observed.
  DLeakOutgasRate GetSecondRate() const { return DLeakOutgasRate(secondRate_); }
  /// A falling pressure shows as no leak at all.
  DLeakOutgasRate GetDisplayedSecondRate() const { return DLeakOutgasRate(secondRate_ > 0 ? secondRate_ : 0); }
  ELeakResult GetResult() const { return result_; }
  CStr GetResultText() const;

  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 2; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override { return out.Write(time_, firstRate_, secondRate_, result_); }

 private:
  std::uint16_t time_ = 0;  ///< Minutes into the analysis.
  double firstRate_ = 0;
  double secondRate_ = 0;
  ELeakResult result_ = ELeakResult::Unfinished;
};

/// The leak tests of a run, oldest first.
class CLeakTestResults final : public TDynamicTableDC<CLeakTestEntry> {};
