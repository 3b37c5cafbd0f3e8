#pragma once

#include <array>
#include <memory>

#include "foundation/file_spec.h"
#include "gasads_reports/gad.h"
#include "gasads_reports/report_type.h"
#include "report_model/items/curve_style.h"
#include "report_model/plot_data.h"
#include "units/value_types/adsorption_values.h"
#include "units/value_types/result_values.h"

class CRSGraphAxisData;
class CReportOptionsTable;

namespace subset_type {
inline constexpr SubsetType GasIsothermReport = 313;
}  // namespace subset_type

/// The whole isotherm of one data set, as the isotherm's pages draw it: both branches in table order, the adsorption
/// points first. The desorption points are the last `desorptionCount` of the tables.
struct IsothermCurveSet {
  explicit IsothermCurveSet(const GAD& dataSet);

  int GetPointCount() const { return relative.GetCount(); }

  bool hasAdsorption = false;
  PointTable relative;  ///< (relative pressure, quantity per gram).
  PointTable absolute;  ///< (absolute pressure, quantity per gram).
  double sampleMass = 0;
  int adsorptionCount = 0;
  int desorptionCount = 0;
  CFileSpec samplePath;
};

/// The measured isotherm of a sample as a table and in five plots, on which the isotherms of other samples may be
/// overlaid. Its quantities may be given per gram or per square metre of the sample's surface.
class CIsothermReportType : public CReportType {
 public:
  /// The plots in the order of their records and pages.
  enum EPlot { LinearPlot = 0, LogPlot = 1, LinearAbsolutePlot = 2, LogAbsolutePlot = 3, PressureCompositionPlot = 4 };
  static constexpr int kPlotCount = 5;
  /// The pages after the error page, in their order: the table, then the plots.
  enum EPage { TablePage = 0, kPageKinds = 6 };
  /// How a plot draws: the kinds of pressure and quantity on its axes.
  enum EPlotKind { LogRelative = 0, LinearRelative = 1, LogAbsolute = 2, LinearAbsolute = 3, PressureComposition = 4 };
  /// What the quantities are divided by.
  enum ESurfaceAreaSource : std::uint16_t { PerGram = 0, PerBetArea = 1, PerEnteredArea = 2 };
  enum EInterPlotType : std::uint16_t { RelativePressurePlot = 0, AbsolutePressurePlot = 1 };
  static constexpr int kMaxDataSets = 26;

  CIsothermReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CIsothermReportType(CCoordSubset* parent);
  ~CIsothermReportType() override;

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override;
  SubsetType GetTypeId() const override { return subset_type::GasIsothermReport; }
  CStr GetTypeKey() const override { return L"IsothermReportType"; }
  CStr GetDisplayName() const override { return L"Isotherm Reports"; }
  bool UsesPoint(int, int, int, int) const override { return true; }

  int GetSubReportCount() const override;
  CStr GetOutputTitle(int output) const override;
  CReportDataItemBase* BuildReport(int output, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                   CReportDataItemBase* previous) override;
  bool WantsOverlays() const override;
  bool CalculateData(const GADList& dataSets, int count) override;
  void ResetErrors() override;

  bool SupportsValidation() const override { return true; }
  bool FailsValidation(const GADList& dataSets) override;
  CReportDataItemBase* AddValidationDetails(CReportTypeData* page, CReportModel& model, int output,
                                            const GADList& dataSets, CReportDataItemBase* previous) override;

  /// The factor that turns data set `index`'s quantities per gram into those of its report: 1 per gram, else one over
  /// the surface area that the data set's own sample gives. False, with the factor 0, when that area is unusable.
  bool GetNormalisationFactor(const GADList& dataSets, int index, double& factor) const;
  /// The molar mass of the data set's adsorptive, or this report's own when the adsorptive gives none.
  double GetMolarMass(const GADList& dataSets, int index) const;
  /// Null before a calculation, and for a data set that it did not reach.
  const IsothermCurveSet* GetCurveSet(int index) const;
  bool IsRejected(int index) const { return index >= 0 && index < kMaxDataSets && rejected_[index]; }
  bool IsErrorPagePending() const { return errorPagePending_; }
  bool IsPlottable() const { return plottable_; }
  bool IsSurfaceAreaNormalised() const { return surfaceAreaSource != PerGram; }
  /// Whether the stored record was older than version 6, whose adsorptive did not carry the molar mass.
  bool WasOlderThanVersion6() const { return olderThan6_; }

  // The checks of the first data set's measurement.

  bool CheckFreeSpaceRatio(const GADList& dataSets, CReportOptionsTable* values) const;
  bool CheckSaturationPressure(const GADList& dataSets, CReportOptionsTable* values) const;
  bool CheckPointOrder(const GADList& dataSets, CReportOptionsTable* values) const;
  bool CheckDesorptionClosure(const GADList& dataSets, CReportOptionsTable* values) const;

  // Graphs of the editors, which draw a branch against relative (0) or absolute (1) pressure.

  void BuildEditorGraph(CReportModel& model, CReportGraphData& graph, const GADList& dataSets, int pressureKind,
                        bool linear) const;
  void RefreshEditorGraph(CReportGraphData& graph, const GADList& dataSets, int pressureKind, bool linear) const;
  static void FillBranchCurve(CRSGraphCurveData& curve, const GAD& dataSet, bool adsorption, int pressureKind);
  void BuildInteractiveGraph(CReportModel& model, CReportGraphData& graph, const GADList& dataSets,
                             bool adsorptionSelected, bool relativePressure, bool allDataSets) const override;
  static void SetUpPressureAxis(CRSGraphAxisData& axis, int pressureKind, bool linear);
  /// The graph of one branch of the interactive isotherm, over relative (plot type 0) or absolute pressure: a curve
  /// for each data set that the calculation reads. `UpdatePointGraph` fills it again after a calculation.
  void BuildPointGraph(CReportModel& model, CReportGraphData& graph, const GADList& dataSets, int plotType,
                       bool adsorption) const;
  void UpdatePointGraph(CReportGraphData& graph, const GADList& dataSets, int plotType, bool adsorption) const;

  // The interactive isotherm, on which the user edits the measured data.

  int GetInteractivePageCount() const override { return 1; }
  bool OpenInteractivePage(CContainer* window, CReportType& isotherm, std::shared_ptr<GADList> dataSets,
                           int page) override;

  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 6; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  std::array<CPlotData, kPlotCount> plots;
  bool plotAdsorption = true;
  bool plotDesorption = true;
  /// By `EPage`, then by `EPlot` from index 1.
  std::array<bool, kPageKinds> pageSelected{};
  bool showElapsedTime = true;
  bool showInterval = false;
  bool showWeightPercent = false;
  std::uint16_t surfaceAreaSource = PerGram;
  DSurfaceArea enteredSurfaceArea;
  DAdsorbateMolWeight molarMass;
  std::uint16_t interactivePlotType = RelativePressurePlot;

 private:
  /// The pages that the options select, in their order; -1 stands for the error page.
  std::vector<int> GetPageList() const;
  bool AnyPlotSelected() const;
  void CheckDataSet(const GADList& dataSets, int index);
  void AddOnce(const CStr& text, CStr& remembered);

  CReportDataItemBase* BuildTablePage(CReportTypeData* page, CReportModel& model, const GADList& dataSets,
                                      CReportDataItemBase* previous);
  CReportDataItemBase* BuildPlotPage(CReportTypeData* page, CReportModel& model, const GADList& dataSets,
                                     CReportDataItemBase* previous, EPlot plot);
  CRSGraphCurveData* AddBranchCurve(CReportGraphData& graph, CRSGraphCurveData* parent, bool adsorption, bool single,
                                    CReportModel& model, const GAD& first, const IsothermCurveSet& set, int colorIndex,
                                    int markerIndex, EGraphType type, double factor, double molarMass,
                                    EPlotKind kind) const;
  CStr QuantityAxisTitle() const;

  std::array<std::unique_ptr<IsothermCurveSet>, kMaxDataSets> curveSets_;
  std::array<bool, kMaxDataSets> rejected_{};
  bool errorPagePending_ = false;
  bool plottable_ = false;
  bool olderThan6_ = false;
  CStr mainHeading_;
  CStr calculationNote_;
};
