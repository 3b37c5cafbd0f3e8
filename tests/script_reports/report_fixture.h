#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/storage/coord_subset.h"
#include "foundation/storage/subset_file.h"
#include "link/records/record_block.h"
#include "report_model/items/report_table_data.h"
#include "report_model/items/table_column_info.h"
#include "report_model/report_model.h"
#include "script_reports/scr_rpt_summary.h"
#include "script_tests/collected_data.h"
#include "script_tests/record_block_list.h"
#include "script_tests/step_library.h"
#include "support/data_folders.h"
#include "support/environment.h"
#include "support/recording_document.h"
#include "texts/degas_steps.h"
#include "texts/units.h"
#include "units/unit_kinds.h"

namespace test {

inline constexpr int kDegas = 1;

/// One entry as the unit sends it: milliseconds and a value for each recorded column.
struct Row {
  std::uint32_t time;
  std::vector<float> values;
};

inline std::uint16_t TextNo(TextId id) { return static_cast<std::uint16_t>(TextNumber(id)); }

/// Recordable items of the degas kind: 0 a pressure in mmHg ("%9.4f"), 1 a vacuum ("%5.2e"), 2 to 6 temperatures
/// ("%5.2f"), 7 an item without a name.
inline std::vector<SScrRecordItem> ReportItems() {
  std::vector<SScrRecordItem> items{{TextNo(text::DsgVarPressure), TextNo(text::UnitMmHg), 9, 4, false},
                                    {TextNo(text::DsgVarVacuum), TextNo(text::UnitMmHg), 5, 2, true}};
  for (int n = 0; n < 5; ++n)
    items.push_back({TextNo(text::DsgVarHeater1 + n), TextNo(text::UnitFixedCelsius), 5, 2, false});
  items.push_back({0, 0, 5, 2, false});
  return items;
}

/// ReportItems as the degas unit lists them: the pressures recorded in mmHg and the temperatures in °C, each shown in
/// the user's unit of its kind.
inline std::vector<SScrRecordItem> ItemsInUsersUnits() {
  std::vector<SScrRecordItem> items = ReportItems();
  items[0].unitKind = items[1].unitKind = GasPressure_T::kId;
  for (std::size_t n = 2; n <= 6; ++n) items[n].unitKind = AbsTempInternalC_T::kId;
  return items;
}

/// A document with its recorded data, a script's block list and the degas kind's items.
class ReportTest : public testing::Test {
 protected:
  ReportTest() {
    GetScrStepLibrary(kDegas).SetRecordItems(ReportItems());
    GetScrStepLibrary(kDegas).SetUnitChoices({});
  }
  ~ReportTest() override {
    GetScrStepLibrary(kDegas).SetRecordItems({});
    GetScrStepLibrary(kDegas).SetUnitChoices({});
  }

  CScrCollectedData& Data() {
    if (!document_) document_ = std::make_unique<RecordingDocument>(&folders.manager, HomeFile(L"test.DAV-529"));
    return *document_->data;
  }

  /// A block of the script that records these items.
  CScrRecordBlock& AddBlock(const CStr& name, std::vector<std::uint16_t> items) {
    CScrRecordBlock& block = blocks.Add(name);
    block.SetColumnCount(static_cast<std::uint16_t>(items.size()));
    for (std::uint16_t c = 0; c < items.size(); ++c) block.SetColumn(c, items[c]);
    return block;
  }

  /// Hands the rows to the collected data as the unit does: in blocks, each complete but the last.
  void Record(const CStr& name, const std::vector<Row>& rows) {
    const auto stream = blocks.IndexOf(name);
    const auto values = static_cast<std::uint16_t>(rows.empty() ? 0 : rows[0].values.size());
    const std::size_t perBlock = (CRecordBlock::kCapacity - SRecordBlockHeader::kWireSize) / (4 * (values + 1));
    for (std::size_t first = 0, sequence = 0; first < rows.size(); first += perBlock, ++sequence) {
      CRecordBlock block(stream, values, static_cast<std::uint16_t>(sequence));
      for (std::size_t r = first; r < std::min(rows.size(), first + perBlock); ++r)
        block.Add(rows[r].time, rows[r].values);
      if (first + perBlock < rows.size()) block.MarkComplete();
      Data().AddRecordBlock(block);
    }
  }

  DataFolders folders;
  CScrRecordBlockList blocks{kDegas};
  CReportModel model;

 private:
  std::unique_ptr<RecordingDocument> document_;
};

/// The texts of a two-column list: "label value" a row, as the report reads.
inline std::vector<std::string> ListRows(const CReportDataItemBase* item) {
  std::vector<std::string> rows;
  const auto* table = dynamic_cast<const CReportTableData*>(item);
  if (!table) return rows;
  for (int row = 0; row < table->GetRowCount(); ++row) {
    CStr line;
    bool first = true;
    for (const STableColumnInfo* column : table->GetVisibleColumns()) {
      if (!std::exchange(first, false)) line += L"|";
      line += column->GetCellText(row);
    }
    rows.push_back(line.ToUtf8());
  }
  return rows;
}

/// A text as it stands in a record: tag, version, length in bytes, UTF-16 and a terminator.
inline void PutText(ByteWriter& out, std::u16string_view text) {
  out.U8(0xE0);
  out.U16(1);
  out.U32(text.empty() ? 0 : static_cast<std::uint32_t>(2 * text.size() + 2));
  for (const char16_t c : text) out.U16(c);
  if (!text.empty()) out.U16(0);
}

/// A text of fixed width, as the oldest records hold them.
inline void PutNarrow(ByteWriter& out, std::string_view text, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) out.U8(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
}

/// A variable of the summary, named `name` and labelled so, that takes its statistic from `recording`.
inline CScrRptSummaryVar& AddVariable(CScrRptSummary& summary, const CStr& name, const CStr& recording) {
  auto& variable = *summary.Variables().emplace_back(std::make_unique<CScrRptSummaryVar>(kDegas, &summary, nullptr));
  variable.recording = recording;
  variable.name = name;
  variable.label = name;
  return variable;
}

}  // namespace test
