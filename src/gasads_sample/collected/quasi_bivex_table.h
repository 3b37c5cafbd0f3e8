#pragma once

#include "foundation/records/dynamic_table.h"

class CReportDataItemBase;
class CReportModel;
class CReportTypeData;

/// One quasi-equilibrium point of a free-space measurement: the amount of gas that balanced at a pressure, for the
/// points of one Po group.
class CQuasiBivexPoint final : public CBaseDataContainer {
 public:
  CQuasiBivexPoint() = default;
  CQuasiBivexPoint(double amount, double pressure, std::uint16_t group)
      : amount(amount), pressure(pressure), group(group) {}

  void SetDefaults() override { *this = CQuasiBivexPoint(); }
  bool ReadData(ByteReader& in) override { return in.Read(amount, pressure, group); }
  bool WriteData(ByteWriter& out) const override { return out.Write(amount, pressure, group); }

  double amount = 0;
  /// In mmHg.
  double pressure = 760.0;
  std::uint16_t group = 0;
};

/// The quasi-equilibrium points that stand in for a fixed free space (free-space mode 3), in the order measured.
class CQuasiBivexTable final : public TDynamicTableDC<CQuasiBivexPoint> {
 public:
  using CDataContainer::AddToReport;
  /// Of the first point whose Po group is not below `group`, or of the last point; 0 for an empty table.
  double GetAmountForGroup(std::uint16_t group) const;
  double GetPressureForGroup(std::uint16_t group) const;

  /// A table of the points after `previous`; `previous` when there are none.
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                   bool headings) const;

 private:
  const CQuasiBivexPoint* FindForGroup(std::uint16_t group) const;
};
