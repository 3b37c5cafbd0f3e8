#pragma once

#include "gasads_reports/linear_isotherm_report.h"

class CReportOptionsTable;

namespace subset_type {
inline constexpr SubsetType GasTemkinReport = 325;
}  // namespace subset_type

/// The Temkin options that the other linear models lack, and the results of the data set calculated last.
class CTemkinReportTypeBase {
 public:
  /// What one data set gives. The tables are in the user's units, as the fit is.
  struct SResults : SLinearIsothermResults {
    double coefficient = 0;
    double coefficientError = 0;
    double bindingConstant = 0;
    double bindingConstantError = 0;
    PointTable transformed;  ///< (ln P, Q).
  };

  const SResults& GetResults() const { return results_; }
  double GetCoefficient() const { return results_.coefficient; }
  double GetCoefficientError() const { return results_.coefficientError; }
  double GetBindingConstant() const { return results_.bindingConstant; }
  double GetBindingConstantError() const { return results_.bindingConstantError; }

  bool useHeatOfAdsorption = false;
  DHeatOfAdsorption heatOfAdsorption;
  bool temkinPlotSelected = true;
  /// x is ln P, y the quantity adsorbed.
  CPlotData temkinPlot;

 protected:
  SResults results_;
};

/// The Temkin isotherm Q = B ln(K P) of each data set: a straight line through (ln P, Q) of the adsorption points in
/// the report's pressure range, in the user's units, so that the binding constant K is per unit of theirs. The
/// coefficient R T / B may be taken per monolayer capacity and per heat of adsorption.
class CTemkinReportType : public CTemkinReportTypeBase,
                          public TReportTypeOf<CTemkinReportType, CLinearIsothermReportType> {
 public:
  static constexpr int kEditorForm = 11148;

  CTemkinReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
      : TReportTypeOf(manager, path, mode) {
    SetDefaultsAndLoad();
  }
  explicit CTemkinReportType(CCoordSubset* parent) : TReportTypeOf(parent) { SetDefaultsAndLoad(); }
  static const SLinearIsothermShape& Row();

  CReportDataItemBase* AddOptionsList(CReportTypeData* page, CReportModel& model, int output,
                                      CReportDataItemBase* previous, bool show) override;

  /// False, with its message, when a pressure is not above 0 or there are fewer than two points. After any failure
  /// the results are 0.
  bool CalculateDataSet(const GAD& dataSet) override;
  const SLinearIsothermResults& GetLineResults() const override { return results_; }
  /// The rows of the coefficient and of K with their errors, as the results page lists them; `spaced` puts a blank
  /// row after each.
  void AddConstantRows(CReportOptionsTable& list, bool spaced = false) const;
  void AppendScriptData(SScriptDataSeries& series, int dataSet) override;

  bool Edit(CContainer* window) override;

  bool WriteData(ByteWriter& out) const override;

 private:
  enum EPage { ErrorPage = -1, ReportPage = 0, LinearPlotPage = 1, IsothermPlotPage = 2 };
  SMethodPages ChosenPages() const override;
  void SetOptionDefaults() override;
  bool ReadOptions(ByteReader& in) override;

  CReportDataItemBase* BuildResultsPage(CReportTypeData* page, CReportModel& model,
                                        CReportDataItemBase* previous) override;
  SFitPlot FitPlot(bool isotherm) const override;
  SFitCurve FitCurve(int index, bool isotherm) const override;
  std::vector<SFitCheck> Checks() const override;
};
