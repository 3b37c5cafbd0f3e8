#pragma once

#include "chemisorption_method/metals/metal.h"
#include "foundation/records/dynamic_table.h"

class CReportStdTable;

/// The metals of a sample, or of the library. A new table is empty.
class MetalTable final : public TDynamicTableDC<Metal> {
 public:
  static constexpr int kNotFound = 1020;
  /// What the builder given to `AddActiveMetalRows` must have.
  static constexpr int kActiveMetalColumns = 9;

  /// The first metal of that name, or `kNotFound`.
  int FindByName(const CStr& name) const;

  /// Appends a table of every metal with its stoichiometry factors, and returns it.
  CReportDataItemBase* AddReportTable(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                      bool headings) const;
  /// Defines the columns, and adds a row for each metal that the sample holds.
  void AddActiveMetalRows(CReportStdTable& table, const CStr& gasName) const;

  /// Replaces the contents by the ten built-in metals.
  void SetDefaults() override;
};
