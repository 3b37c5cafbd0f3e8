#pragma once

#include <array>

#include "script_reports/row_window.h"
#include "script_reports/scr_rpt.h"
#include "script_tests/show_if.h"

class CDataSetColumn;
class CReportGraphData;

/// A graph of up to six recorded columns against a recorded column or the time, over the entries that a window
/// chooses. Slot 0 is the x axis, slots 1 to 6 the curves; each has an axis of its own.
class CScrRptGraph final : public CScrRptItem, public CScrShowIfBase {
 public:
  static constexpr std::size_t kSlots = 7;
  static constexpr std::uint16_t kNoColumn = 0xFFFF;
  enum EXKind : std::uint16_t { XTime = 0, XSinceStart = 1, XColumn = 2 };

  explicit CScrRptGraph(int scriptKind);

  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 6; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  CStr GetName() const override { return name; }
  EScrItemKind GetKind() const override { return EScrItemKind::Graph; }
  bool Edit(QWidget* parent, const CScrRecordBlock* block) override;
  CScrItemView* CreateView(QWidget* parent, QWidget* pane, const CScrRecordBlock* block, CScrCollTableData* table,
                           CSampleLog* log) override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                   const CScrRecordBlock* block, CScrCollTableData* table, CSampleLog* log,
                                   bool exchange, const CStr& reportTitle) override;
  CReportDataItemBase* AddOptionsListing(CReportTypeData* page, CReportModel& model,
                                         CReportDataItemBase* previous) override;
  bool IsShown(const CScrCollectedData* data) const override { return Matches(data); }

  /// Gives the graph its axes and empty curves, whose columns come from `model`.
  void BuildGraph(CReportGraphData& graph, CReportModel& model) const;
  /// Fills the curves that BuildGraph made with the entries that the window chooses; a partial last step is left out.
  void FillGraph(CReportGraphData& graph, const CScrRecordBlock& block, CScrCollTableData& table) const;

  CStr name;
  SScrRowWindow window;
  bool markers = false;
  bool lines = true;
  std::uint16_t xKind = XSinceStart;
  std::array<std::uint16_t, kSlots> columns{};
  std::array<bool, kSlots> linear{};
  std::array<bool, kSlots> automatic{};
  std::array<double, kSlots> minimum{};
  std::array<double, kSlots> maximum{};
  std::array<bool, kSlots> enabled{};
};
