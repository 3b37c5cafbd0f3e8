#pragma once

#include "foundation/records/dynamic_table.h"

class CReportDataItemBase;
class CReportModel;
class CReportTypeData;

/// One Po reading, in mmHg, and the Po group of the isotherm points that it serves.
class PoPoint final : public CBaseDataContainer {
 public:
  PoPoint() = default;
  PoPoint(double value, std::uint16_t group) : value(value), group(group) {}

  void SetDefaults() override { *this = PoPoint(); }
  bool ReadData(ByteReader& in) override { return in.Read(value, group); }
  bool WriteData(ByteWriter& out) const override { return out.Write(value, group); }

  double value = 0;
  std::uint16_t group = 0;
};

/// Po readings in rising Po group.
class PoTable final : public TDynamicTableDC<PoPoint> {
 public:
  using CDataContainer::AddToReport;
  /// Empties the table.
  void SetDefaults() override { RemoveAll(); }

  /// The reading of a Po group, interpolated between the readings around it; the first or the last reading outside
  /// them, and 0 without any.
  double GetValueForGroup(std::uint16_t group) const;
  /// The mean of the readings that are not 0; 0 when there are none.
  double GetMeanNonZero() const;
  /// The mean of all readings, 0 for none.
  double GetMean() const;
  /// The group of the last reading; 0 for none.
  std::uint16_t GetLastGroup() const { return IsEmpty() ? 0 : GetAt(GetCount() - 1).group; }
  /// Grows the table as far as needed; new readings are 0 for group 0.
  void SetEntry(int index, double value, std::uint16_t group);

  /// A table of the readings after `previous`.
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                   bool headings) const;
};
