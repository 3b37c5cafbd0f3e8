#pragma once

#include <array>

#include "chemisorption_reports/q41d_edit_report_type.h"
#include "foundation/records/point.h"
#include "gasads_reports/report_type.h"
#include "numerics/linear_fit.h"
#include "report_model/plot_data.h"
#include "units/value_types/result_values.h"

class CReportOptionsTable;
class GAD;

namespace subset_type {
inline constexpr SubsetType GasTemkinReport = 325;
}  // namespace subset_type

/// The Temkin isotherm Q = B ln(K P) of each data set: a straight line through (ln P, Q) of the adsorption points in
/// the report's pressure range, in the user's units, so that the binding constant K is per unit of theirs. The
/// coefficient R T / B may be taken per monolayer capacity and per heat of adsorption.
class CTemkinReportType : public CReportType, public CQ41DEditReportType {
 public:
  static constexpr int kMaxDataSets = 26;
  static constexpr int kEditorForm = 11148;

  /// What one data set gives. The tables are in the user's units, as the fit is.
  struct SResults {
    SLinearFit fit;
    double coefficient = 0;
    double coefficientError = 0;
    double bindingConstant = 0;
    double bindingConstantError = 0;
    PointTable points;       ///< (P, Q).
    PointTable transformed;  ///< (ln P, Q).
    PointTable fitted;       ///< (P, Q) of the model at each point.
  };

  CTemkinReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CTemkinReportType(CCoordSubset* parent);

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override;
  SubsetType GetTypeId() const override { return subset_type::GasTemkinReport; }
  CStr GetTypeKey() const override { return L"TemkinReportType"; }
  CStr GetDisplayName() const override { return L"Temkin Reports"; }

  int GetSubReportCount() const override;
  CStr GetOutputTitle(int output) const override;
  CReportDataItemBase* BuildReport(int output, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                   CReportDataItemBase* previous) override;
  bool WantsOverlays() const override;
  CReportDataItemBase* AddOptionsList(CReportTypeData* page, CReportModel& model, int output,
                                      CReportDataItemBase* previous, bool show) override;

  /// Calculates every data set, and last the first again, so that the results afterwards are the sample's own.
  bool CalculateData(const GADList& dataSets, int count) override;
  /// False, with its message, when a pressure is not above 0 or there are fewer than two points. After any failure
  /// the results are 0.
  bool CalculateDataSet(const GAD& dataSet);
  const SResults& GetResults() const { return results_; }
  double GetCoefficient() const { return results_.coefficient; }
  double GetCoefficientError() const { return results_.coefficientError; }
  double GetBindingConstant() const { return results_.bindingConstant; }
  double GetBindingConstantError() const { return results_.bindingConstantError; }
  /// The rows of the coefficient and of K with their errors, as the results page lists them; `spaced` puts a blank
  /// row after each.
  void AddConstantRows(CReportOptionsTable& list, bool spaced = false) const;
  bool HasFailed(int index) const { return index >= 0 && index < kMaxDataSets && failed_[index]; }
  bool IsCalculated() const { return calculated_; }
  void AppendScriptData(SScriptDataSeries& series, int dataSet) override;

  bool SupportsValidation() const override { return true; }
  bool FailsValidation(const GADList& dataSets) override;
  CReportDataItemBase* AddValidationDetails(CReportTypeData* page, CReportModel& model, int output,
                                            const GADList& dataSets, CReportDataItemBase* previous) override;

  CEditReportType* GetEditInterface() override { return this; }
  int GetEditorTemplateId() const override { return kEditorForm; }
  bool Edit(CContainer* window) override;
  CContainer* OpenContainer() override { return OpenContainerWindow(); }
  /// Every old layout gives the defaults, with the isotherm plot off.
  void ImportLegacyOptions(CReportListBase& reports, ByteSpan record) override;
  void ImportLegacyOptions(CReportListBase& reports, ByteSpan record, int variant, const CStr& adsorptive) override;
  void ImportLegacyOptions(CReportListBase& reports, ByteSpan record, const CStr& adsorptive) override;

  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 2; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  // Options.

  bool useMonolayerCapacity = false;
  DMonolayerCapacity monolayerCapacity;
  bool useHeatOfAdsorption = false;
  DHeatOfAdsorption heatOfAdsorption;
  bool reportSelected = true;
  bool temkinPlotSelected = true;
  bool isothermPlotSelected = false;
  /// Stored and edited; no calculation reads them.
  std::array<bool, 3> furtherFlags{true, false, false};
  /// x is ln P, y the quantity adsorbed.
  CPlotData temkinPlot;
  CPlotData isothermPlot;

 private:
  enum EPage { ErrorPage = -1, ReportPage = 0, LinearPlotPage = 1, IsothermPlotPage = 2 };
  std::vector<int> GetPageList() const;
  void Construct();
  void SetOptionDefaults();
  bool ReadOptions(ByteReader& in);
  void ImportLegacy();
  /// Calculates data set 0 again, quietly: its errors are listed already.
  void RecalculateFirst(const GADList& dataSets);

  CReportDataItemBase* BuildResultsPage(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous);
  CReportDataItemBase* BuildPlotPage(CReportTypeData* page, CReportModel& model, const GADList& dataSets,
                                     CReportDataItemBase* previous, bool isotherm);
  void AddDataSetCurve(CReportGraphData& graph, CReportModel& model, int index, const CStr& name, bool isotherm);

  SResults results_;
  std::array<bool, kMaxDataSets> failed_{};
  bool errorPage_ = false;
  bool calculated_ = false;
};
