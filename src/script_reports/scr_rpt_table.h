#pragma once

#include <array>
#include <vector>

#include "script_reports/row_window.h"
#include "script_reports/scr_rpt.h"
#include "script_tests/show_if.h"

class CReportStdTable;

/// A table of the entries of a recording: up to eight columns, each a recorded value or one of two times.
class CScrRptTable final : public CScrRptItem, public CScrShowIfBase {
 public:
  static constexpr std::size_t kSlots = 8;
  static constexpr std::uint16_t kNoColumn = 0xFFFF;
  enum ESlotKind : std::uint16_t { None = 0, TimeStamp = 1, Value = 2, SinceStart = 3 };

  /// A slot that resolves in a recording: its kind and, for a value, where it stands in the entries.
  struct SColumn {
    std::uint16_t kind = None;
    std::uint16_t column = kNoColumn;
    std::uint16_t position = 0;
  };

  explicit CScrRptTable(int scriptKind);

  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 5; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  CStr GetName() const override { return name; }
  EScrItemKind GetKind() const override { return EScrItemKind::Table; }
  bool Edit(QWidget* parent, const CScrRecordBlock* block) override;
  CScrItemView* CreateView(QWidget* parent, QWidget* pane, const CScrRecordBlock* block, CScrCollTableData* table,
                           CSampleLog* log) override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                   const CScrRecordBlock* block, CScrCollTableData* table, CSampleLog* log,
                                   bool exchange, const CStr& reportTitle) override;
  CReportDataItemBase* AddOptionsListing(CReportTypeData* page, CReportModel& model,
                                         CReportDataItemBase* previous) override;
  bool IsShown(const CScrCollectedData* data) const override { return Matches(data); }

  /// The slots that show in a recording, in their order.
  std::vector<SColumn> ResolveColumns(const CScrRecordBlock& block, const CScrCollTableData& table) const;
  /// A table with a heading for each column and no rows; at least `minimum` columns.
  CReportStdTable* NewTable(CReportTypeData* page, CReportDataItemBase* previous, CReportModel& model,
                            const std::vector<SColumn>& columns, int minimum) const;
  /// Replaces the rows of `builder` by the entries that the window chooses. A value that the entries are too short to
  /// hold stays empty.
  void FillRows(CReportStdTable& builder, const std::vector<SColumn>& columns, CScrCollTableData& table) const;

  CStr name;
  SScrRowWindow window;
  std::array<std::uint16_t, kSlots> kinds{};
  std::array<std::uint16_t, kSlots> columns{};
};
