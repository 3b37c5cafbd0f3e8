#pragma once

#include "numerics/running_statistics.h"
#include "script_reports/column_catalogue.h"
#include "script_reports/scr_rpt.h"
#include "script_reports/stat_figure.h"
#include "script_reports/stat_settings.h"
#include "script_tests/show_if.h"

class CReportOptionsTable;

/// Which recorded item a one-dimensional statistic is taken of, the window of its largest range, and the unit it is
/// shown in.
class CScr1DComboBoxData final : public CDataContainer {
 public:
  static constexpr std::uint16_t kNoColumn = 0xFFFF;

  CScr1DComboBoxData() = default;
  CScr1DComboBoxData(const CScr1DComboBoxData& other) = default;
  CScr1DComboBoxData& operator=(const CScr1DComboBoxData& other);

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override { return in.Read(column, windowMinutes, unitChoice); }
  bool WriteData(ByteWriter& out) const override { return out.Write(column, windowMinutes, unitChoice); }

  std::uint16_t column = kNoColumn;
  std::uint16_t windowMinutes = 60;
  std::uint16_t unitChoice = 0;
};

/// Seven statistics of one recorded item over all entries of its recording: mean, deviation, relative deviation,
/// minimum, maximum, elapsed minutes and the largest range within windows of a fixed time, each shown if chosen and
/// judged against limits.
class CScrRpt1DStat final : public CScrRptItem, public CScrShowIfBase {
 public:
  enum EStat : std::size_t { Mean, StdDev, RelStdDev, Minimum, Maximum, Elapsed, WindowRange, kCount };

  explicit CScrRpt1DStat(int scriptKind);

  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 8; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  CStr GetName() const override { return title; }
  EScrItemKind GetKind() const override { return EScrItemKind::Stat1D; }
  bool Edit(QWidget* parent, const CScrRecordBlock* block) override;
  CScrItemView* CreateView(QWidget* parent, QWidget* pane, const CScrRecordBlock* block, CScrCollTableData* table,
                           CSampleLog* log) override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                   const CScrRecordBlock* block, CScrCollTableData* table, CSampleLog* log,
                                   bool exchange, const CStr& reportTitle) override;
  CReportDataItemBase* AddOptionsListing(CReportTypeData* page, CReportModel& model,
                                         CReportDataItemBase* previous) override;
  bool IsShown(const CScrCollectedData* data) const override { return Matches(data); }

  /// Fills the list of a report or a live view with the item's rows.
  void FillList(CReportOptionsTable& list, const CScrRecordBlock* block, CScrCollTableData* table) const;

  /// One pass over the entries: the values at `position`, each in the unit that `scale` gives, go into `stats`; returns
  /// the largest range within windows of `windowMinutes`. Nothing for a table without entries. Every statistic is
  /// taken of the values as shown, since a ratio of temperatures depends on where their scale begins.
  static double AccumulateColumn(CRunningStatistics& stats, std::uint16_t position, CScrCollTableData& table,
                                 std::uint16_t windowMinutes, const SScrShownScale& scale = {});
  /// The statistic of the values that `stats` holds, in their unit; false for an index beyond the last.
  static bool GetStatistic(std::size_t statistic, const CRunningStatistics& stats, CScrCollTableData& table,
                           double windowRange, double& value);
  /// The statistic as the item shows and judges it and a formula takes it: `GetStatistic`, and whether limits may
  /// judge it. A relative deviation over a mean not above 0 is given as 0, which no limit passes or fails.
  static SScrStatFigure GetFigure(std::size_t statistic, const CRunningStatistics& stats, CScrCollTableData& table,
                                  double windowRange);
  /// The unit of the statistic as shown, or as limits and formulas take it.
  static CStr GetStatUnit(int scriptKind, std::size_t statistic, const CScr1DComboBoxData& choice,
                          EScrUnits units = EScrUnits::Shown);
  /// The value when the digits do not say otherwise.
  static CStr DefaultFormat(int scriptKind, std::size_t statistic, std::uint16_t column, double value);
  /// The statistic's name; the window range names its window.
  static CStr StatName(std::size_t statistic, std::uint16_t windowMinutes);

  CStr title;
  CScr1DComboBoxData choice;
  CScrStatSettings stats{kCount};

 private:
  struct SComputed;
  SComputed Compute(const CScrRecordBlock* block, CScrCollTableData* table) const;
  /// The value cell of a statistic: value and unit, or, when it has limits, the verdict line in the unit that they are
  /// in.
  void StatCells(std::size_t i, const SComputed& computed, bool verdicts, CStr& value, CStr& unit) const;
};
