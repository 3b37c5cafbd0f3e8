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
inline constexpr SubsetType GasFreundlichReport = 324;
}  // namespace subset_type

/// The Freundlich isotherm q = K P^(1/n) of each data set: a straight line through (log P, log q) of the adsorption
/// points in the report's pressure range, in the user's units, so that K is in those units.
class CFreundlichReportType : public CReportType, public CQ41DEditReportType {
 public:
  static constexpr int kMaxDataSets = 26;
  static constexpr int kEditorForm = 11146;
  /// The ranges of the Freundlich plot's axes, in decades.
  static constexpr double kLowestLogPressure = -5;
  static constexpr double kHighestLogPressure = 3;
  static constexpr double kLowestLogQuantity = -4;
  static constexpr double kHighestLogQuantity = 4;

  /// What one data set gives. The tables are in the user's units, as the fit is.
  struct SResults {
    SLinearFit fit;
    double exponent = 0;
    double exponentError = 0;
    double constant = 0;
    double constantError = 0;
    PointTable points;  ///< (P, q).
    /// (log P, log q), or no number for a point whose pressure or quantity is not positive.
    PointTable logPoints;
    PointTable fitted;  ///< (P, q) of the model at each point, where P is positive.
  };

  CFreundlichReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CFreundlichReportType(CCoordSubset* parent);

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override;
  SubsetType GetTypeId() const override { return subset_type::GasFreundlichReport; }
  CStr GetTypeKey() const override { return L"FreundlichReportType"; }
  CStr GetDisplayName() const override { return L"Freundlich Reports"; }

  int GetSubReportCount() const override;
  CStr GetOutputTitle(int output) const override;
  CReportDataItemBase* BuildReport(int output, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                   CReportDataItemBase* previous) override;
  bool WantsOverlays() const override;
  CReportDataItemBase* AddOptionsList(CReportTypeData* page, CReportModel& model, int output,
                                      CReportDataItemBase* previous, bool show) override;

  /// Calculates every data set, and last the first again, so that the results afterwards are the sample's own.
  bool CalculateData(const GADList& dataSets, int count) override;
  /// False, with its message, when fewer than two points have a positive pressure and quantity. After any failure
  /// the results are 0.
  bool CalculateDataSet(const GAD& dataSet);
  const SResults& GetResults() const { return results_; }
  double GetConstant() const { return results_.constant; }
  double GetConstantError() const { return results_.constantError; }
  double GetExponent() const { return results_.exponent; }
  double GetExponentError() const { return results_.exponentError; }
  /// The rows of K and n with their errors, as the results page lists them; `spaced` puts a blank row after each.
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
  std::uint8_t GetVersion() const override { return 3; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  // Options.

  bool useMonolayerCapacity = false;
  DMonolayerCapacity monolayerCapacity;
  bool reportSelected = true;
  bool freundlichPlotSelected = true;
  bool isothermPlotSelected = false;
  /// Stored and edited; no calculation reads them.
  std::array<bool, 3> furtherFlags{true, false, false};
  /// x is log P and y log q, in the user's units.
  CPlotData freundlichPlot;
  CPlotData isothermPlot;

 private:
  enum EPage { ErrorPage = -1, ReportPage = 0, FreundlichPlotPage = 1, IsothermPlotPage = 2 };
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
