#pragma once

#include <string>
#include <vector>

#include "report_model/items/report_table_data.h"
#include "report_model/report_model.h"

namespace test {

inline std::vector<std::string> PageNames(const CReportModel& model) {
  std::vector<std::string> names;
  for (const auto& page : model.GetPages()) names.push_back(page->GetName().ToUtf8());
  return names;
}

/// The tables of a page as they read: titles, and rows with a blank between their cells. The header is left out.
inline std::string TextOf(const CReportTypeData& page) {
  std::string text;
  for (const auto& item : page.GetItems()) {
    const auto* table = dynamic_cast<const CReportTableData*>(item.get());
    if (!table) continue;
    text += table->GetTitle().ToUtf8() + '\n';
    for (int row = 0; row < table->GetRowCount(); ++row) {
      CStr line;
      for (const STableColumnInfo* column : table->GetVisibleColumns()) line += L" " + column->GetCellText(row).Trim();
      text += line.Trim().ToUtf8() + '\n';
    }
  }
  return text;
}

}  // namespace test
