#pragma once

#include "foundation/records/data_container.h"

/// The interval of pressures whose isotherm points a report uses. The ends may come in either order.
class CPressureRange : public CDataContainer {
 public:
  CPressureRange() = default;
  CPressureRange(double from, double to, bool relative) : from_(from), to_(to), relative_(relative) {}
  CPressureRange(const CPressureRange&) = default;
  /// Takes the interval only; the snapshots stay.
  CPressureRange& operator=(const CPressureRange& other);

  double GetFrom() const { return from_; }
  double GetTo() const { return to_; }
  void SetFrom(double from) { from_ = from; }
  void SetTo(double to) { to_ = to; }
  /// True when the ends are relative pressures; false when they are absolute ones, in the internal unit.
  bool GetFlag() const { return relative_; }
  bool IsAbsolute() const { return !relative_; }
  virtual void SetFlag(bool relative) { relative_ = relative; }
  virtual void Set(double from, double to, bool relative);

  /// Both ends are included, also a pressure that misses one by the last digits of the number.
  bool Contains(double pressure) const;

  void SetDefaults() override { *this = CPressureRange(); }
  std::uint8_t GetVersion() const override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  double from_ = 0;
  double to_ = 1;
  bool relative_ = true;
};
