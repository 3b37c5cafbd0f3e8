#pragma once

#include <limits>

#include "numerics/linear_regression.h"
#include "numerics/running_statistics.h"
#include "script_reports/column_catalogue.h"
#include "script_reports/scr_rpt.h"
#include "script_reports/stat_figure.h"
#include "script_reports/stat_settings.h"
#include "script_tests/show_if.h"

class CReportOptionsTable;

/// What x and y a two-dimensional statistic relates, over which range of x, and in which units they are shown.
class CScr2DComboBoxData final : public CDataContainer {
 public:
  static constexpr std::uint16_t kNoColumn = 0xFFFF;
  /// x is the time of each entry, the time since the first entry (both in minutes), or a recorded column.
  enum EXMode : std::uint16_t { Time = 0, Elapsed = 1, Column = 2 };

  CScr2DComboBoxData() = default;
  CScr2DComboBoxData(const CScr2DComboBoxData& other) = default;
  CScr2DComboBoxData& operator=(const CScr2DComboBoxData& other);

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  std::uint16_t xMode = Elapsed;
  std::uint16_t xColumn = kNoColumn;
  std::uint16_t yColumn = kNoColumn;
  bool xRange = false;
  double xMinimum = 0;
  double xMaximum = 1;
  std::uint16_t xUnitChoice = 0;
  std::uint16_t yUnitChoice = 0;
};

/// How the two-dimensional statistics read their choice of x and y, which items and summary variables both make.
class C2DCommonDataInterface {
 public:
  virtual ~C2DCommonDataInterface() = default;
  virtual const CScr2DComboBoxData& Get2DChoice() const = 0;
  double GetXMaximum() const { return Get2DChoice().xMaximum; }
  double GetXMinimum() const { return Get2DChoice().xMinimum; }
  std::uint16_t GetXMode() const { return Get2DChoice().xMode; }
  std::uint16_t GetXColumn() const { return Get2DChoice().xColumn; }
  std::uint16_t GetYColumn() const { return Get2DChoice().yColumn; }
  bool GetXRangeFlag() const { return Get2DChoice().xRange; }
};

/// What the second pass over the entries finds: the band of the middle 80 % of y, and the deviations from the line.
struct SScrBandRecord {
  double largestDeviation = 0;
  /// Whether the line gives a y not above 0 at a point, whose deviation relative to it is then given as 0.
  bool fittedNotAbove0 = false;
  double lower = 0;
  double upper = 0;
  double largestDifference = 0;
  /// The least and the largest x in the band, which need not be those of all points.
  double bandXMin = std::numeric_limits<double>::max();
  double bandXMax = std::numeric_limits<double>::lowest();
};

/// Fifteen statistics of y against x over the entries of a recording: the straight line and its spread, extremes, a
/// line through the middle 80 % of the y range, and deviations.
class CScrRpt2DStat final : public CScrRptItem, public C2DCommonDataInterface, public CScrShowIfBase {
 public:
  static constexpr std::size_t kCount = 15;
  /// Marks a statistic of the band that has too few points.
  static constexpr double kNoValue = 2.2250738585072014e-308;

  explicit CScrRpt2DStat(int scriptKind);

  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 10; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  CStr GetName() const override { return title; }
  EScrItemKind GetKind() const override { return EScrItemKind::Stat2D; }
  bool Edit(QWidget* parent, const CScrRecordBlock* block) override;
  CScrItemView* CreateView(QWidget* parent, QWidget* pane, const CScrRecordBlock* block, CScrCollTableData* table,
                           CSampleLog* log) override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                   const CScrRecordBlock* block, CScrCollTableData* table, CSampleLog* log,
                                   bool exchange, const CStr& reportTitle) override;
  CReportDataItemBase* AddOptionsListing(CReportTypeData* page, CReportModel& model,
                                         CReportDataItemBase* previous) override;
  bool IsShown(const CScrCollectedData* data) const override { return Matches(data); }
  const CScr2DComboBoxData& Get2DChoice() const override { return choice; }

  void FillList(CReportOptionsTable& list, const CScrRecordBlock* block, CScrCollTableData* table) const;

  /// The first pass: every entry whose x lies in the range goes into the line and both accumulators, x and y in the
  /// units chosen for them, so that every statistic is one of the values as shown: where a temperature's scale
  /// begins moves an intercept, a ratio and a difference.
  /// Limits and formulas take them in the units of their unit choices instead.
  static void CollectPoints(int scriptKind, const CScrRecordBlock& block, CScrCollTableData& table,
                            CNumLinearRegression& fit, CRunningStatistics& x, CRunningStatistics& y,
                            const C2DCommonDataInterface& choice, EScrUnits units = EScrUnits::Shown);
  /// The second pass, with the band between the thresholds of `band`, which are in the unit of y of the first.
  static void CollectBandPoints(int scriptKind, const CScrRecordBlock& block, CScrCollTableData& table,
                                const CNumLinearRegression& fit, CNumLinearRegression& bandFit, SScrBandRecord& band,
                                const C2DCommonDataInterface& choice, EScrUnits units = EScrUnits::Shown);
  /// False for an index beyond the last. `fitStatistic` tells the statistics that need two points on the line.
  static bool GetStatistic(std::size_t statistic, const CNumLinearRegression& fit, const CNumLinearRegression& bandFit,
                           const CRunningStatistics& x, const CRunningStatistics& y, const SScrBandRecord& band,
                           double& value, bool& fitStatistic);
  /// The statistic as the item shows and judges it and a formula takes it: `GetStatistic`, and whether limits may
  /// judge it. A line needs two points, and two that differ in x; a correlation, points that differ in y too, and
  /// more than two, which always lie on a line. The intercept of x on y of a flat y, and the span of a flat band, are
  /// given as 0, which no limit passes or fails.
  static SScrStatFigure GetFigure(std::size_t statistic, const CNumLinearRegression& fit,
                                  const CNumLinearRegression& bandFit, const CRunningStatistics& x,
                                  const CRunningStatistics& y, const SScrBandRecord& band);
  static CStr GetStatUnit(int scriptKind, std::size_t statistic, const CScr2DComboBoxData& choice,
                          EScrUnits units = EScrUnits::Shown);
  static CStr DefaultFormat(int scriptKind, std::size_t statistic, const CScr2DComboBoxData& choice, double value);

  CStr title;
  CScr2DComboBoxData choice;
  CScrStatSettings stats{kCount};

 private:
  struct SComputed;
  SComputed Compute(const CScrRecordBlock* block, CScrCollTableData* table, EScrUnits units) const;
  /// The value cell of a statistic as shown, or, when it has limits, the verdict line of `judged`.
  void StatCells(std::size_t i, const SComputed& computed, const SComputed* judged, CStr& value, CStr& unit) const;
  bool HasAnyLimits() const;
  CStr XText() const;
};
