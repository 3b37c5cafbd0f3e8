#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "report_model/items/data_set_column.h"
#include "report_model/items/report_sheet.h"

/// A table of columns attached to a graph. The columns are the model's; a getter answers null where it lacks one.
class CRSGraphSurfaceData {
 public:
  CRSGraphSurfaceData() = default;
  CRSGraphSurfaceData(std::uint32_t xAxisId, std::uint32_t yAxisId, std::uint32_t zAxisId)
      : axisIds_{xAxisId, yAxisId, zAxisId} {}

  const std::array<std::uint32_t, 3>& GetAxisIds() const { return axisIds_; }
  void SetFirstColumn(CDataSetColumn& column) { first_ = Reference(column); }
  CDataSetColumn* GetFirstColumn() const { return first_.column; }
  void AddColumn(CDataSetColumn& column) { listed_.emplace_back(column); }
  int GetColumnCount() const { return static_cast<int>(listed_.size()); }
  CDataSetColumn* GetColumn(int index) const;
  void SetExtraColumn(CDataSetColumn& column) { extra_ = Reference(column); }
  CDataSetColumn* GetExtraColumn() const { return extra_.column; }

  void ResolveDataSets(const CDataSetList& dataSets);
  SSheetExtent ExportToSheet(CReportSheet& sheet, int row, int column) const;
  void Write(ByteWriter& out) const;
  bool Read(ByteReader& in);

 private:
  struct Reference {
    Reference() = default;
    explicit Reference(CDataSetColumn& target) : number(target.GetNumber()), column(&target) {}

    std::uint32_t number = 0;
    CDataSetColumn* column = nullptr;
  };

  std::array<std::uint32_t, 3> axisIds_{};
  Reference first_;
  std::vector<Reference> listed_;
  Reference extra_;  ///< Number 0 stands for none.
};
