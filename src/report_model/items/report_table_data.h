#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "report_model/items/report_data_item_base.h"
#include "report_model/items/table_column_info.h"

/// The bits of a table's switch byte.
enum class ETableSwitch : std::uint8_t {
  ShowHeadings = 0x01,
  Bit1 = 0x02,  ///< Stored only.
  Bit2 = 0x04,  ///< Stored only.
  ShowTitle = 0x08,
  SideBySide = 0x10,  ///< The columns repeat across the table's width and the rows are spread over these blocks.
};

enum class ETableFont { Cells = 0, Headings = 1, Title = 2 };

/// A titled grid whose columns each show one data set.
class CReportTableData final : public CReportDataItemBase {
 public:
  /// Stands for every column in RefreshColumns and RefreshColumnsByDataSet.
  static constexpr int kAllColumns = -1;

  CReportTableData();

  /// Removes the columns. Their data sets are not touched.
  void Clear();
  /// Inserts a column, or appends it when `position` is past the end. `dataSet` may be null and is not owned.
  STableColumnInfo* AddColumn(int position, const CStr& title, CDataSetColumn* dataSet);
  STableColumnInfo* AppendColumn(const CStr& title, CDataSetColumn* dataSet);
  void MoveColumn(int from, int to);
  /// Replaces the columns by one for each data set of the list, titled with its name.
  void BuildColumns(const CDataSetList& dataSets);
  void BindDataSets(const CDataSetList& dataSets) override;

  int GetColumnCount() const { return static_cast<int>(columns_.size()); }
  /// These four answer null or -1 when there is no such column.
  STableColumnInfo* GetColumn(int position) const;
  STableColumnInfo* FindRecordedColumn(std::uint32_t dataSetNumber) const;
  STableColumnInfo* GetVisibleColumn(int n) const;
  int GetVisibleIndex(const CDataSetColumn* dataSet) const;
  std::vector<STableColumnInfo*> GetVisibleColumns() const;
  /// The length of the longest visible column.
  int GetRowCount() const;

  void SetColumnTitle(int position, const CStr& title);
  /// Ignored for a hidden column.
  void SetColumnDisplayWidth(int position, int width);
  /// Tell the views that cells have changed.
  void RefreshColumns(int position = kAllColumns);
  void RefreshColumnsByDataSet(std::int64_t dataSetNumber = kAllColumns);
  /// The columns that ColumnsRebound, ColumnsAdded or ColumnChanged has concerned since the last call.
  std::set<const STableColumnInfo*> TakeUpdatedColumns(EReportUpdate code);

  const CStr& GetTitle() const { return title_; }
  bool IsTitleSet() const { return titleSet_; }
  void SetTitle(const CStr& title);
  bool GetSwitch(ETableSwitch which) const { return (switches_ & static_cast<std::uint8_t>(which)) != 0; }
  void SetSwitch(ETableSwitch which, bool on);
  /// Shows or hides the headings and clears the two switches that are only stored.
  void SetPlainLayout(bool showHeadings);
  const SReportFontSpec& GetFont(ETableFont which) const { return fonts_[static_cast<int>(which)]; }
  /// Leaves the default style for this face and size.
  void SetFont(ETableFont which, const CStr& face, int size);
  void SetStyle(ETableFont which, const SReportFontSpec& font);
  int GetTableWidth() const { return tableWidth_; }
  void SetTableWidth(int width);

  SSheetExtent ExportToSheet(CReportSheet& sheet, int row, int column) const override;
  void Write(ByteWriter& out) const override;
  bool Read(ByteReader& in) override;

 private:
  void RemoveColumns();
  void Renumber();
  void RecordUpdate(EReportUpdate code, const STableColumnInfo& column);

  std::vector<std::unique_ptr<STableColumnInfo>> columns_;
  std::map<EReportUpdate, std::set<const STableColumnInfo*>> updatedColumns_;
  std::array<SReportFontSpec, 3> fonts_;
  bool titleSet_ = false;
  CStr title_;
  std::int32_t tableWidth_ = kReportWidth;
  std::uint32_t layoutWord_ = 2;
  std::uint8_t switches_;
};
