#pragma once

#include <array>
#include <memory>

#include "gasads_reports/bjh/bjh_plot_data.h"
#include "gasads_reports/params/ads_parameters.h"
#include "gasads_reports/params/fixed_pore_table.h"
#include "gasads_reports/pore_columns.h"
#include "gasads_reports/pore_report_type.h"
#include "gasads_reports/pore_validation.h"
#include "gasads_reports/thickness/thickness_set.h"
#include "numerics/bjh_pore_size.h"
#include "units/value_types/result_values.h"

class GAD;

/// The quantities that a BJH table column can show.
enum BJHColumnEnum : std::uint16_t {
  eColumnNone = 0,
  eMeanDiameter = 1,
  eIncrementalVolume = 2,
  eCumulativeVolumeColumn = 3,
  eVolumePerDiameterColumn = 4,
  eVolumePerLogDiameterColumn = 5,
  eIncrementalArea = 6,
  eCumulativeAreaColumn = 7,
  eAreaPerDiameterColumn = 8,
  eAreaPerLogDiameterColumn = 9,
  eRelativePressureColumn = 10,
  eDiameterInterval = 11,
};

/// The name of a column kind, with the user's pore dimension: as a word inside the phrases of the mean size and the
/// size interval ("Average pore width"), as a variable in the others ("dV/d(Width) pore volume").
CStr GetColumnKindName(int kind);

/// The six columns of the table, by default the interval, the mean diameter, the incremental and cumulative volume,
/// and the incremental and cumulative area.
class BJHColumnArray final : public CColumnArray<eDiameterInterval> {
 public:
  void SetDefaults() override;
};

/// What tells the four BJH and Dollimore-Heal types apart, beside their names: the branch, the method and the texts
/// that name them.
struct SBJHReportRow {
  SReportTypeRow type;
  bool adsorption;
  bool bjh;
  TextId method;
  TextId branch;
};

/// The pore-size distributions of the BJH and Dollimore-Heal methods, of the adsorption or the desorption branch, for
/// the sample and each overlay. Each data set is calculated with the options of its own sample's copy of the report;
/// the table, the plots and their overlays follow the options of the one that reports.
class CBJHBaseReportType : public CPoreReportType {
 public:
  using CReportType::BuildInteractiveGraph;
  enum EBJHCorrection : std::uint16_t { eKelvin = 0, eKrukJaroniecSayari = 1, eFilmRing = 2 };
  enum EColumnMode : std::uint16_t { eFixedSizes = 0, eIntervals = 1 };
  static constexpr int kPlotCount = 6;
  static constexpr int kItemCount = 8;
  static constexpr int kErrorEntry = 7;
  static constexpr int kBjhInteractiveForm = 12151;
  static constexpr int kDhInteractiveForm = 12160;
  /// The version of the record that the four types write.
  static constexpr std::uint8_t kVersion = 7;

  CBJHBaseReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode, const SBJHReportRow& row);
  CBJHBaseReportType(CCoordSubset* parent, const SBJHReportRow& row);

  // What the four types tell apart.
  bool IsAdsorption() const { return variant_.adsorption; }
  bool IsBJH() const { return variant_.bjh; }
  TextId GetMethodTextId() const { return variant_.method; }
  TextId GetBranchTextId() const { return variant_.branch; }
  CStr GetMethodText() const { return GetMethodTextId(); }
  CStr GetBranchText() const { return GetBranchTextId(); }
  /// The Kelvin radius fraction; 0 for Dollimore-Heal, whatever is stored.
  double GetFraction() const { return IsBJH() ? fraction_ : 0; }
  void SetFraction(double fraction) { fraction_ = fraction; }

  // Options.

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  CThicknessSet& GetThickness() { return thickness_; }
  const CThicknessSet& GetThickness() const { return thickness_; }
  int GetThicknessSelection() const { return thickness_.selection; }
  int GetColumnMode() const { return columnMode_; }
  void SetColumnMode(int mode) { columnMode_ = static_cast<std::uint16_t>(mode); }
  bool GetDerivativeOption() const { return derivative_; }
  bool GetCumulativeFromSmallest() const { return cumulativeDirection_ == 1; }
  int GetCorrection() const { return correction_; }
  void SetCorrection(int mode) { correction_ = static_cast<std::uint16_t>(mode); }
  bool GetReportFlag(int index) const { return index >= 0 && index < kItemCount && items_[index]; }
  void SetReportFlag(int index, bool on);
  CBJHPlotData& GetPlotOptions(int plot) { return plots_.at(plot); }
  const CBJHPlotData& GetPlotOptions(int plot) const { return plots_.at(plot); }
  DPoreSize GetMinPoreSize() const { return DPoreSize(minPoreSize_); }
  DPoreSize GetMaxPoreSize() const { return DPoreSize(maxPoreSize_); }
  void SetPoreSizeRange(double minimum, double maximum);
  BJHColumnArray& GetColumns() { return columns_; }
  const BJHColumnArray& GetColumns() const { return columns_; }
  CFixedPoreTable& GetFixedPoreSizes() { return fixedSizes_; }
  const CFixedPoreTable& GetFixedPoreSizes() const { return fixedSizes_; }
  AdsParameters& GetAdsorptiveTable() { return adsorptives_; }
  const AdsParameters& GetAdsorptiveTable() const { return adsorptives_; }
  /// The calculation's options for the named gas.
  SPoreSizeOptions GetCalculationOptions(const CStr& adsorptive, double densityFactor) const;

  // Reports.

  bool UsesPoint(int index, int pointCount, int adsorptionCount, int desorptionCount) const override;
  bool CalculateData(const GADList& dataSets, int count) override;
  int GetSubReportCount() const override;
  CStr GetOutputTitle(int output) const override;
  CReportDataItemBase* AddOptionsList(CReportTypeData* page, CReportModel& model, int output,
                                      CReportDataItemBase* previous, bool show) override;
  bool WantsOverlays() const override;
  void NoteOldSelection(bool selected) override;
  CReportDataItemBase* AddValidationDetails(CReportTypeData* page, CReportModel& model, int output,
                                            const GADList& dataSets, CReportDataItemBase* previous) override;
  bool SupportsValidation() const override { return true; }
  bool FailsValidation(const GADList& dataSets) override;
  void AppendScriptData(SScriptDataSeries& series, int dataSet) override;

  /// The entry that an output shows: 0 the table, 1 to 6 a plot, 7 the error page.
  int GetReportEntry(int output) const;
  int GetEntryKind(int entry) const;
  CStr MakeTitle(int kind) const;
  CStr MakeAxisTitle(int curveType) const;
  CStr MakeColumnHeader(int kind) const;

  /// The distribution of a data set of the last calculation; null when it failed or was not calculated.
  const SPoreSizeDistribution* GetDistribution(int dataSet) const;
  /// The six columns of the table for the sample, in the user's units; empty when they cannot be made (the error
  /// then stands in the list).
  std::vector<std::vector<double>> FillColumns();
  /// The points of curve type 0 to 5 of a data set, in the user's units; none for a failed data set.
  std::vector<CKQPoint> CurveValues(int curveType, int dataSet) const;

  // The sample's totals, which the summary report reads.
  DPoreVolume GetTotalPoreVolume() const;
  DSurfaceArea GetTotalPoreArea() const;
  /// None without a result or without pore area.
  std::optional<DPoreSize> GetAveragePoreDiameter() const;
  /// 2 (t(P) − K / ln P), with the factor listed for the gas.
  double PoreDiameterAt(double relativePressure, const CStr& adsorptive) const;

  /// The graph of the interactive editor: cumulative and differential volume (or area) of each data set.
  void BuildInteractiveGraph(bool volume, CReportModel& model, CReportGraphData& graph, const GADList& dataSets);
  void FillInteractiveGraph(bool volume, CReportGraphData& graph, const GADList& dataSets);

  // Editing.

  /// The options that the interactive page changes in place.
  bool& DerivativeOption() { return derivative_; }
  std::uint16_t& CumulativeDirection() { return cumulativeDirection_; }
  std::uint16_t& CorrectionOption() { return correction_; }
  double& FractionOption() { return fraction_; }
  int GetInteractivePageCount() const override { return 1; }
  bool OpenInteractivePage(CContainer* window, CReportType& isotherm, std::shared_ptr<GADList> dataSets,
                           int page) override;
  bool Edit(CContainer* window) override;
  CContainer* OpenContainer() override;
  /// The long and the short record of the older program; Dollimore-Heal takes nothing from them.
  void ImportLegacyOptions(CReportListBase& reports, ByteSpan record) override;
  void ImportLegacyOptions(CReportListBase& reports, ByteSpan record, const CStr& adsorptive) override;
  /// Filled while the option message of a take-over is being collected.
  CStr& GetImportMessage() { return importMessage_; }

 private:
  friend class CBJHEditor;
  friend class BJHTabularEditor;

  bool IsErrorOutput(int output) const override;
  CReportDataItemBase* BuildOutputPage(int output, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                       CReportDataItemBase* previous) override;
  bool WarnsAbovePages() const override { return true; }
  bool PrepareDataSet(const GAD& dataSet, int index);
  CStr Subtitle() const;
  CStr CorrectionText() const;
  CStr ThicknessText() const;
  CReportDataItemBase* BuildTable(CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                  CReportDataItemBase* previous);
  CReportDataItemBase* BuildPlot(int plot, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                 CReportDataItemBase* previous);
  void AddCurve(CReportGraphData& graph, CReportModel& model, const CStr& name, int curveType, int dataSet, int number,
                const CPlotData& style, int yAxis) const;
  bool CheckHighPressure(const GADList& dataSets) const;
  std::vector<SValidationRow> ValidationRows(const GADList& dataSets) const;
  bool CheckMonolayerRange(const GADList& dataSets) const;

  std::array<bool, kItemCount> items_{};
  std::array<CBJHPlotData, kPlotCount> plots_;
  CThicknessSet thickness_;
  std::uint16_t columnMode_ = eIntervals;
  CFixedPoreTable fixedSizes_;
  BJHColumnArray columns_;
  AdsParameters adsorptives_;
  bool derivative_ = false;
  std::uint16_t cumulativeDirection_ = 0;
  double minPoreSize_ = 17;
  double maxPoreSize_ = 3000;
  double fraction_ = 0;
  std::uint16_t correction_ = eFilmRing;

  SBJHReportRow variant_;
  std::array<std::unique_ptr<SPoreSizeDistribution>, kDataSetCount> distributions_;
  CStr importMessage_;
};

class CBJHAdReportType final : public TReportTypeOf<CBJHAdReportType, CBJHBaseReportType> {
 public:
  static const SBJHReportRow& Row();
  CBJHAdReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CBJHAdReportType(CCoordSubset* parent);
};

class CBJHDesReportType final : public TReportTypeOf<CBJHDesReportType, CBJHBaseReportType> {
 public:
  static const SBJHReportRow& Row();
  CBJHDesReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CBJHDesReportType(CCoordSubset* parent);
};

class CDHAdReportType final : public TReportTypeOf<CDHAdReportType, CBJHBaseReportType> {
 public:
  static const SBJHReportRow& Row();
  CDHAdReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CDHAdReportType(CCoordSubset* parent);
};

class CDHDesReportType final : public TReportTypeOf<CDHDesReportType, CBJHBaseReportType> {
 public:
  static const SBJHReportRow& Row();
  CDHDesReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CDHDesReportType(CCoordSubset* parent);
};
