#pragma once

#include "foundation/records/dynamic_table.h"

class CReportOptionsTable;

/// A pore size, in the internal unit of `DPoreSize`.
class CFixedPoreData final : public CBaseDataContainer {
 public:
  CFixedPoreData(double value = 0) : value_(value) {}

  void Set(double value) { value_ = value; }
  double GetValue() const { return value_; }

  void SetDefaults() override { value_ = 0; }
  bool ReadData(ByteReader& in) override { return in.Read(value_); }
  bool WriteData(ByteWriter& out) const override { return out.Write(value_); }

 private:
  double value_;
};

/// The pore sizes at which the BJH and Dollimore-Heal tables can list their results, in the user's order. A new table
/// is empty; its owner asks for the defaults.
class CFixedPoreTable final : public TDynamicTableDC<CFixedPoreData, 0, 1> {
 public:
  /// 10 and 5, in that order.
  void SetDefaults() override;
  /// A heading, the unit, one row a size numbered from 0, and a blank row.
  void PrintToValueList(CReportOptionsTable& list) const;
};
