#pragma once

#include <array>

#include "script_reports/scr_rpt.h"
#include "script_tests/show_if.h"

class CReportGraphData;

/// How the values of up to six recorded columns fall into equal bins of a linear or logarithmic range, over every
/// entry of the recording.
class CScrRptHistogram final : public CScrRptItem, public CScrShowIfBase {
 public:
  static constexpr std::size_t kSeries = 6;

  explicit CScrRptHistogram(int scriptKind);

  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 4; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  CStr GetName() const override { return name; }
  EScrItemKind GetKind() const override { return EScrItemKind::Histogram; }
  bool Edit(QWidget* parent, const CScrRecordBlock* block) override;
  CScrItemView* CreateView(QWidget* parent, QWidget* pane, const CScrRecordBlock* block, CScrCollTableData* table,
                           CSampleLog* log) override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                   const CScrRecordBlock* block, CScrCollTableData* table, CSampleLog* log,
                                   bool exchange, const CStr& reportTitle) override;
  CReportDataItemBase* AddOptionsListing(CReportTypeData* page, CReportModel& model,
                                         CReportDataItemBase* previous) override;
  bool IsShown(const CScrCollectedData* data) const override { return Matches(data); }

  void BuildGraph(CReportGraphData& graph, CReportModel& model) const;
  /// Counts every entry again into the curves that BuildGraph made.
  void FillGraph(CReportGraphData& graph, const CScrRecordBlock& block, CScrCollTableData& table) const;

  CStr name;
  std::array<std::uint16_t, kSeries> columns{};
  std::array<bool, kSeries> enabled{};
  bool linear = true;
  double minimum = 0;
  double maximum = 1;
  std::uint16_t bins = 128;
};
