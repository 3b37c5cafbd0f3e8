#pragma once

#include "gasads_reports/linear_isotherm_report.h"

class CReportOptionsTable;

namespace subset_type {
inline constexpr SubsetType GasFreundlichReport = 324;
}  // namespace subset_type

/// The Freundlich options that the other linear models lack, and the results of the data set calculated last.
class CFreundlichReportTypeBase {
 public:
  /// The ranges of the Freundlich plot's axes, in decades.
  static constexpr double kLowestLogPressure = -5;
  static constexpr double kHighestLogPressure = 3;
  static constexpr double kLowestLogQuantity = -4;
  static constexpr double kHighestLogQuantity = 4;

  /// What one data set gives. The tables are in the user's units, as the fit is.
  struct SResults : SLinearIsothermResults {
    double exponent = 0;
    double exponentError = 0;
    double constant = 0;
    double constantError = 0;
    /// (log P, log q), or no number for a point whose pressure or quantity is not positive.
    PointTable logPoints;
  };

  const SResults& GetResults() const { return results_; }
  double GetConstant() const { return results_.constant; }
  double GetConstantError() const { return results_.constantError; }
  double GetExponent() const { return results_.exponent; }
  double GetExponentError() const { return results_.exponentError; }

  bool freundlichPlotSelected = true;
  /// x is log P and y log q, in the user's units.
  CPlotData freundlichPlot;

 protected:
  SResults results_;
};

/// The Freundlich isotherm q = K P^(1/n) of each data set: a straight line through (log P, log q) of the adsorption
/// points in the report's pressure range, in the user's units, so that K is in those units.
class CFreundlichReportType : public CFreundlichReportTypeBase,
                              public TReportTypeOf<CFreundlichReportType, CLinearIsothermReportType> {
 public:
  static constexpr int kEditorForm = 11146;

  CFreundlichReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
      : TReportTypeOf(manager, path, mode) {
    SetDefaultsAndLoad();
  }
  explicit CFreundlichReportType(CCoordSubset* parent) : TReportTypeOf(parent) { SetDefaultsAndLoad(); }
  static const SLinearIsothermShape& Row();

  CReportDataItemBase* AddOptionsList(CReportTypeData* page, CReportModel& model, int output,
                                      CReportDataItemBase* previous, bool show) override;

  /// False, with its message, when fewer than two points have a positive pressure and quantity. After any failure
  /// the results are 0.
  bool CalculateDataSet(const GAD& dataSet) override;
  const SLinearIsothermResults& GetLineResults() const override { return results_; }
  /// The rows of K and n with their errors, as the results page lists them; `spaced` puts a blank row after each.
  void AddConstantRows(CReportOptionsTable& list, bool spaced = false) const;
  void AppendScriptData(SScriptDataSeries& series, int dataSet) override;

  bool Edit(CContainer* window) override;

  bool WriteData(ByteWriter& out) const override;

 private:
  enum EPage { ErrorPage = -1, ReportPage = 0, FreundlichPlotPage = 1, IsothermPlotPage = 2 };
  SMethodPages ChosenPages() const override;
  void SetOptionDefaults() override;
  bool ReadOptions(ByteReader& in) override;

  CReportDataItemBase* BuildResultsPage(CReportTypeData* page, CReportModel& model,
                                        CReportDataItemBase* previous) override;
  SFitPlot FitPlot(bool isotherm) const override;
  SFitCurve FitCurve(int index, bool isotherm) const override;
  std::vector<SFitCheck> Checks() const override;
};
