#include "report_views/output/text_export.h"

#include <charconv>

#include "report_model/items/quantity_text.h"
#include "report_model/items/report_table_data.h"
#include "report_model/report_model.h"
#include "report_views/output/cell_sheet.h"

namespace {

constexpr size_t kExchangeColumns = 5;

std::string Field(const CStr& text) {
  std::string field = text.ToUtf8();
  std::ranges::replace_if(
      field, [](char character) { return static_cast<unsigned char>(character) < ' '; }, ' ');
  return field;
}

std::string Field(double number) {
  char digits[32];
  return {digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr};
}

/// "12.3 ± 0.4 cm³/g" as "12.3 ± 0.4" and "cm³/g". A text that is no quantity has no unit.
std::pair<CStr, CStr> SplitUnit(const CStr& value) {
  if (const std::optional<SQuantityText> quantity = ParseQuantityText(value))
    return {quantity->figures, quantity->unit};
  return {CStr(value).Trim(), CStr()};
}

void AppendResults(std::string& file, const CReportTypeData& page, const CReportTableData& table) {
  const std::vector<STableColumnInfo*> columns = table.GetVisibleColumns();
  if (table.GetSwitch(ETableSwitch::ShowHeadings) || (columns.size() != kExchangeColumns && columns.size() != 2))
    return;
  CStr label;
  for (int row = 0; row < table.GetRowCount(); ++row) {
    std::vector<CStr> cells;
    for (const STableColumnInfo* column : columns) cells.push_back(column->GetCellText(row).Trim());
    if (cells.size() != kExchangeColumns) {
      if (cells.back().IsEmpty()) continue;
      if (!cells.front().IsEmpty()) label = cells.front();  // A second value has no label of its own.
      if (label.EndsWith(L":")) label.Delete(label.GetLength() - 1);
      const auto [value, unit] = SplitUnit(cells.back());
      cells = {page.GetName(), CStr(table.GetTitle()).Trim(), label, value, unit};
    }
    for (const CStr& cell : cells) file += Field(cell) + (&cell == &cells.back() ? '\n' : '\t');
  }
}

}  // namespace

Bytes MakeTextFile(const CReportModel& model) {
  std::string file;
  for (const auto& page : model.GetPages()) {
    if (!file.empty()) file += '\n';
    const CellSheet sheet(*page);
    int row = 0;
    int column = 0;
    for (const auto& [place, cell] : sheet.GetCells()) {
      for (; row < place.first; ++row, column = 0) file += '\n';
      for (; column < place.second; ++column) file += '\t';
      file += std::visit([](const auto& value) { return Field(value); }, cell);
    }
    file += '\n';
  }
  return {file.begin(), file.end()};
}

Bytes MakeDataExchangeFile(const CReportModel& model) {
  std::string file;
  for (const auto& page : model.GetPages()) {
    for (const auto& item : page->GetItems()) {
      if (const auto* table = dynamic_cast<const CReportTableData*>(item.get())) AppendResults(file, *page, *table);
    }
  }
  return {file.begin(), file.end()};
}
