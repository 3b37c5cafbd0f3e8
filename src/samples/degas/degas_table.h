#pragma once

#include <vector>

#include "foundation/records/data_container.h"
#include "units/value_types/degas_values.h"

/// The kinds of heater, each with its own range of ramp rates. Any other stored value counts as `QZ`.
enum class EDegasRamp : std::uint16_t { QW = 0, QZ = 1, HeatingMantle = 3 };

/// One heating step: ramp to a temperature, then soak. It holds a ramp rate for each kind of heater.
class CDegasTableEntry final : public CDataContainer {
 public:
  TFormattedNumeric<double>& RampRate(EDegasRamp kind);
  const TFormattedNumeric<double>& RampRate(EDegasRamp kind) const;

  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 4; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  DSoakTemp soakTemp;
  DQWRampRate qwRampRate;
  DQZRampRate qzRampRate;
  DHeatingMantleRampRate mantleRampRate;
  UISoakTime soakTime;
};

/// The heating steps of a degas; one at first, and five at most.
class CDegasTable final : public CDataContainer {
 public:
  static constexpr int kMaxSteps = 5;

  CDegasTable() = default;
  explicit CDegasTable(EDegasRamp rampKind) : rampKind_(rampKind) {}
  CDegasTable(const CDegasTable&) = default;
  /// Copies the steps; the ramp kind stays.
  CDegasTable& operator=(const CDegasTable& other);

  /// Which of a step's ramp rates the table's editor shows.
  EDegasRamp GetRampKind() const { return rampKind_; }
  int GetCount() const { return static_cast<int>(steps_.size()); }
  CDegasTableEntry& GetAt(int index) { return steps_.at(index); }
  const CDegasTableEntry& GetAt(int index) const { return steps_.at(index); }
  /// False when the table is full or the index lies past its end.
  bool InsertAt(const CDegasTableEntry& step, int index);
  bool RemoveAt(int index);

  void SetDefaults() override { steps_.assign(1, {}); }
  std::uint8_t GetVersion() const override { return 2; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  std::vector<CDegasTableEntry> steps_{1};
  EDegasRamp rampKind_ = EDegasRamp::QW;
};
