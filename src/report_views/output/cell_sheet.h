#pragma once

#include <map>
#include <variant>

#include "foundation/str.h"
#include "report_model/items/report_sheet.h"

class CReportTypeData;

/// The cells that one page of a report exports. Empty texts take no cell.
class CellSheet final : public CReportSheet {
 public:
  using Cell = std::variant<CStr, double>;
  /// By row, then by column.
  using Cells = std::map<std::pair<int, int>, Cell>;

  explicit CellSheet(CReportTypeData& page);

  void SetText(int row, int column, const CStr& text) override;
  void SetNumber(int row, int column, double value) override;

  const Cells& GetCells() const { return cells_; }

 private:
  Cells cells_;
};
