#pragma once

#include <array>

#include "foundation/records/point.h"
#include "gasads_reports/fit_pages.h"
#include "gasads_reports/method_report_type.h"
#include "numerics/linear_fit.h"
#include "report_model/plot_data.h"
#include "units/value_types/result_values.h"

class GAD;

/// What a straight line through the transformed adsorption points of one data set gives, in the user's units.
struct SLinearIsothermResults {
  SLinearFit fit;
  PointTable points;  ///< (P, q).
  PointTable fitted;  ///< (P, q) of the model.
};

/// How one isotherm model fitted as a straight line stands in the catalogue and in its record.
struct SLinearIsothermShape {
  SMethodReportRow row;
  /// The record version from which the pressure range is a record of its own; before it, two ends.
  int rangeRecordVersion;
  /// The isotherm plot's upper ends, of pressure and quantity, that the older programs' records give.
  double legacyIsothermPressure;
  double legacyIsothermQuantity;
};

/// The frame of the reports that fit an isotherm model as a straight line through transformed adsorption points in
/// the report's pressure range (Freundlich and Temkin): their shared options, the run over the data sets, the frame
/// of their record, their import of older records, their plots and their validation. Each model says how one data set
/// is fitted, which results it keeps and how its own options are stored, and gives its results page, its plots' titles
/// and axes, its curves and its checks; its pages are a results page, the linear plot and the isotherm with the model.
class CLinearIsothermReportType : public CMethodReportType {
 public:
  CLinearIsothermReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode,
                            const SLinearIsothermShape& shape)
      : CMethodReportType(manager, path, mode, shape.row), shape_(shape) {}
  CLinearIsothermReportType(CCoordSubset* parent, const SLinearIsothermShape& shape)
      : CMethodReportType(parent, shape.row), shape_(shape) {}

  /// Calculates every data set, and last the first again, so that the results afterwards are the sample's own.
  bool CalculateData(const GADList& dataSets, int count) override;
  /// Fits one data set into the results; false, with its message, when it cannot be fitted.
  virtual bool CalculateDataSet(const GAD& dataSet) = 0;
  /// The part of the results of the data set calculated last that every model has.
  virtual const SLinearIsothermResults& GetLineResults() const = 0;
  bool IsCalculated() const { return calculated_; }

  /// Calculates quietly when nothing is calculated yet, and judges the model's checks.
  bool FailsValidation(const GADList& dataSets) override;
  CReportDataItemBase* AddValidationDetails(CReportTypeData* page, CReportModel& model, int output,
                                            const GADList& dataSets, CReportDataItemBase* previous) override;

  /// The model's option defaults, and the whole pressure scale as the report's range.
  void SetDefaults() override;
  /// The base part, the model's options and the report's pressure range.
  bool ReadData(ByteReader& in) override;

  // Options that every model has; each model stores them among its own.

  bool useMonolayerCapacity = false;
  DMonolayerCapacity monolayerCapacity;
  bool reportSelected = true;
  bool isothermPlotSelected = false;
  /// Stored and edited; no calculation reads them.
  std::array<bool, 3> furtherFlags{true, false, false};
  CPlotData isothermPlot;

 protected:
  /// Calculates the sample's own data set again, quietly, then builds the results page or a plot.
  CReportDataItemBase* BuildPage(int kind, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                 CReportDataItemBase* previous) override;
  /// The results and the table of the points.
  virtual CReportDataItemBase* BuildResultsPage(CReportTypeData* page, CReportModel& model,
                                                CReportDataItemBase* previous) = 0;
  /// The linear plot, or with `isotherm` the isotherm with the model, with the overlays that the options ask for.
  CReportDataItemBase* BuildPlotPage(CReportTypeData* page, CReportModel& model, const GADList& dataSets,
                                     CReportDataItemBase* previous, bool isotherm);
  /// The curve of the data set calculated last, as data set `index`.
  void AddDataSetCurve(CReportGraphData& graph, CReportModel& model, int index, const CStr& name, bool isotherm);
  /// The title, axes and ranges of one of the two plots.
  virtual SFitPlot FitPlot(bool isotherm) const = 0;
  /// What the curve of the data set calculated last shows on that plot, as data set `index`.
  virtual SFitCurve FitCurve(int index, bool isotherm) const = 0;
  /// The validation checks of the results of the data set calculated last.
  virtual std::vector<SFitCheck> Checks() const = 0;
  /// Every option of the model to its default.
  virtual void SetOptionDefaults() = 0;
  /// The model's options record; false when the stream fails.
  virtual bool ReadOptions(ByteReader& in) = 0;
  /// Calculates data set 0 again, quietly: its errors are listed already.
  void RecalculateFirst(const GADList& dataSets);
  /// The adsorption points of `dataSet` that the range of its own sample's report admits, in the user's units, in
  /// which each model's constants are defined.
  void ReadPointsInUserUnits(const GAD& dataSet, PointTable& points) const;
  /// The three further flags, which records before version 3 lack.
  void ReadFurtherFlags(ByteReader& in, int version);
  /// Every old layout gives the defaults, with the isotherm plot off.
  void TakeLegacyDefaults() override;

  bool calculated_ = false;

 private:
  SLinearIsothermShape shape_;
};
