#pragma once

#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_header_data.h"
#include "report_model/items/report_table_data.h"
#include "report_model/report_model.h"

namespace test {

inline std::vector<std::string> PageNames(const CReportModel& model) {
  std::vector<std::string> names;
  for (const auto& page : model.GetPages()) names.push_back(page->GetName().ToUtf8());
  return names;
}

/// A table as it reads: its title, and rows with a blank between their cells.
inline void AppendTableRows(const CReportTableData& table, QStringList& rows) {
  if (!table.GetTitle().IsEmpty()) rows.append(table.GetTitle().ToQString());
  for (int row = 0; row < table.GetRowCount(); ++row) {
    CStr line;
    for (const STableColumnInfo* column : table.GetVisibleColumns()) line += L" " + column->GetCellText(row);
    rows.append(line.ToQString().simplified());
  }
}

/// The tables of a page as they read. The header is left out.
inline QStringList PageRows(const CReportTypeData& page) {
  QStringList rows;
  for (const auto& item : page.GetItems()) {
    if (const auto* table = dynamic_cast<const CReportTableData*>(item.get())) AppendTableRows(*table, rows);
  }
  return rows;
}

/// What heads the figures of a page: the titles of its graphs' axes and of its tables' columns.
inline QStringList PageHeadings(const CReportTypeData& page) {
  QStringList headings;
  for (const auto& item : page.GetItems()) {
    if (const auto* graph = dynamic_cast<const CReportGraphData*>(item.get())) {
      for (const auto& axis : graph->GetAxes()) headings.append(axis->GetTitle().ToQString());
    } else if (const auto* table = dynamic_cast<const CReportTableData*>(item.get())) {
      for (int column = 0; column < table->GetColumnCount(); ++column)
        headings.append(table->GetColumn(column)->title.ToQString());
    }
  }
  return headings;
}

/// The sample's lines of a page's header, such as "Sample: Pt 5" and "File: ...".
inline QStringList HeaderRows(const CReportTypeData& page) {
  QStringList rows;
  if (const CReportHeaderData* header = page.GetHeader()) AppendTableRows(header->GetInfoTable(), rows);
  return rows;
}

/// The value beside a label of the sample's pairs in a page's header, such as "Started:"; nothing when no pair has it.
inline std::optional<QString> SampleInfoValue(const CReportTypeData& page, const QString& label) {
  const CReportHeaderData* header = page.GetHeader();
  if (!header) return {};
  const std::vector<STableColumnInfo*> columns = header->GetSampleInfoTable().GetVisibleColumns();
  for (int row = 0; row < header->GetSampleInfoTable().GetRowCount(); ++row) {
    for (std::size_t column = 0; column + 1 < columns.size(); column += 2) {
      if (columns[column]->GetCellText(row).ToQString() == label)
        return columns[column + 1]->GetCellText(row).ToQString();
    }
  }
  return {};
}

/// Empty when the model has no such page.
inline QStringList PageRows(const CReportModel& model, const QString& page) {
  const CReportTypeData* found = model.FindPage(page.toStdWString());
  return found ? PageRows(*found) : QStringList();
}

/// The notes at the foot of a page's header.
inline QStringList NoteLines(const CReportHeaderData& header) {
  const CReportTableData& notes = header.GetNotesTable();
  QStringList lines;
  for (int row = 0; row < notes.GetRowCount(); ++row) lines.append(notes.GetColumn(0)->GetCellText(row).ToQString());
  return lines;
}

inline std::string TextOf(const CReportTypeData& page) { return PageRows(page).join(u'\n').toStdString() + '\n'; }

}  // namespace test
