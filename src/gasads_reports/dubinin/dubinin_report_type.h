#pragma once

#include <array>
#include <memory>

#include "gasads_reports/params/ads_parameters.h"
#include "gasads_reports/pore_columns.h"
#include "gasads_reports/pore_report_type.h"
#include "gasads_reports/pore_validation.h"
#include "numerics/dubinin_fit.h"
#include "report_model/plot_data.h"
#include "units/value_types/result_values.h"

/// The quantities that a Dubinin table column can show; 6 and 7 only in the Astakhov table.
enum EDUBColumnEnum : std::uint16_t {
  eDubNone = 0,
  eDubRelativePressure = 1,
  eDubAbsolutePressure = 2,
  eDubQuantity = 3,
  eDubLogQuantity = 4,
  eDubTransformedPressure = 5,
  eDubDistribution = 6,
  eDubWidth = 7,
};

class CDUBColumnArray final : public CColumnArray<eDubWidth> {
 public:
  void SetDefaults() override;
  /// The Radushkevich table's columns: the kinds below 6, in order, at most five, then none.
  CDUBColumnArray RadushkevichColumns() const;
};

/// The axes of the Radushkevich and Astakhov plots. Its first version also held the fit range.
class CDubXIsoPlotData final : public CPlotData {
 public:
  uint8_t GetVersion() const override { return 2; }
  bool ReadData(ByteReader& in) override;
  /// The fit range of a first-version record.
  SDubininRange oldRange{0.0001, 0.05};
};

/// The Radushkevich and Astakhov analyses of the micropores, for the sample and each overlay.
class CDubininReportType final : public TReportTypeOf<CDubininReportType, CPoreReportType> {
 public:
  enum EKind {
    eRadushkevichTable = 0,
    eAstakhovTable,
    eRadushkevichPlot,
    eAstakhovPlot,
    eDistributionPlot,
    eErrorPage
  };
  enum EMethod { eRadushkevich = 0, eAstakhov = 1 };
  static constexpr int kEditorForm = 11056;
  static constexpr int kInteractiveForm = 12156;

  static const SReportTypeRow& Row();
  CDubininReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
      : TReportTypeOf(manager, path, mode) {
    SetDefaultsAndLoad();
  }
  explicit CDubininReportType(CCoordSubset* parent) : TReportTypeOf(parent) { SetDefaultsAndLoad(); }

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  bool IsAstakhovEnabled() const { return astakhov_; }
  bool IsRadushkevichEnabled() const { return radushkevich_; }
  void EnableMethods(bool astakhov, bool radushkevich);
  bool GetComputeExponent() const { return computeExponent_; }
  double GetFixedExponent() const { return fixedExponent_; }
  void SetExponent(bool compute, double fixed);
  bool GetReportFlag(int index) const { return index >= 0 && index < 4 && items_[index]; }
  void SetReportFlag(int index, bool on);
  double GetRangeLow(int method) const { return ranges_.at(method).lower; }
  double GetRangeHigh(int method) const { return ranges_.at(method).upper; }
  void SetRange(int method, double lower, double upper);
  AdsParameters& GetGasTable() { return gases_; }
  CDUBColumnArray& GetColumns() { return columns_; }
  CPlotData& GetDistributionPlot() { return distributionPlot_; }
  CDubXIsoPlotData& GetTransformPlot() { return transformPlot_; }

  bool CalculateData(const GADList& dataSets, int count) override;
  /// Of the last calculation; null for a data set without one.
  const SDubininAnalysis* GetResult(int dataSet) const;
  /// The fits of the last calculation of a data set of three points or more, also where one of them failed; null for
  /// a data set without them.
  const SDubininAnalysis* GetAnalysis(int dataSet) const;
  /// The message that says why a fit has no result.
  static TextId FailureText(EDubininFailure failure);

  int GetSubReportCount() const override;
  CStr GetOutputTitle(int output) const override;
  EKind GetEntryKind(int output) const;
  CStr MakeTitle(EKind kind) const;
  CStr MakeColumnHeader(int kind, double exponent) const;
  /// The columns of one method's table for the sample, in the user's units.
  std::vector<std::vector<double>> GenerateColumns(EMethod method) const;
  CReportDataItemBase* AddOptionsList(CReportTypeData* page, CReportModel& model, int output,
                                      CReportDataItemBase* previous, bool show) override;
  bool WantsOverlays() const override;
  void NoteOldSelection(bool selected) override;
  void AppendScriptData(SScriptDataSeries& series, int dataSet) override;
  CReportDataItemBase* AddValidationDetails(CReportTypeData* page, CReportModel& model, int output,
                                            const GADList& dataSets, CReportDataItemBase* previous) override;
  bool SupportsValidation() const override { return true; }
  bool FailsValidation(const GADList& dataSets) override;

  // The sample's results, which the summary report reads.
  DSurfaceArea GetRadushkevichArea() const;
  DSurfaceArea GetAstakhovArea() const;
  DMonolayerCapacity GetRadushkevichCapacity() const;
  DPoreVolume GetAstakhovPoreVolume() const;
  /// Whether method switch `index` is on: 0 Astakhov, 1 Radushkevich, as the summary report names the methods.
  bool GetMethodSwitch(int index) const { return index == 0 ? astakhov_ : index == 1 && radushkevich_; }

  /// The x of the transformed plot for a relative pressure, and back: (−log10 x)^n.
  double ToPlotAxis(int method, double relativePressure) const;
  double FromPlotAxis(int method, double value) const;

  /// One page for each method: Radushkevich, then Astakhov.
  int GetInteractivePageCount() const override { return 2; }
  /// The method that page `index` fits; empty past the second page.
  static CStr GetInteractiveCaption(int index);
  CStr GetEntryName(int index) const override { return GetInteractiveCaption(index); }
  bool OpenInteractivePage(CContainer* window, CReportType& isotherm, std::shared_ptr<GADList> dataSets,
                           int page) override;

  bool Edit(CContainer* window) override;
  CContainer* OpenContainer() override { return OpenContainerWindow(); }
  void ImportLegacyOptions(CReportListBase& reports, ByteSpan record, int variant, const CStr& adsorptive) override;

 private:
  friend class DubininEditor;

  bool IsErrorOutput(int output) const override;
  CReportDataItemBase* BuildOutputPage(int output, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                       CReportDataItemBase* previous) override;
  bool WarnsAbovePages() const override { return true; }
  bool RangeCheckWarns() const;
  double SampleExponent() const;
  CReportDataItemBase* BuildTable(EMethod method, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                  CReportDataItemBase* previous);
  CReportDataItemBase* BuildPlot(EKind kind, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                 CReportDataItemBase* previous);

  bool astakhov_ = true;
  bool radushkevich_ = false;
  bool computeExponent_ = true;
  std::array<bool, 4> items_{};
  double fixedExponent_ = 2;
  CPlotData distributionPlot_;
  CDubXIsoPlotData transformPlot_;
  std::array<SDubininRange, 2> ranges_{};
  std::int16_t legacyColumnCount_ = 0;
  CDUBColumnArray columns_;
  AdsParameters gases_;

  struct SDataSet {
    std::vector<CKQPoint> relative;
    std::vector<CKQPoint> absolute;
    double densityFactor = 0;
    double crossSection = 0;
    double affinity = 0;
    std::unique_ptr<SDubininAnalysis> result;
  };
  std::array<std::unique_ptr<SDataSet>, kDataSetCount> dataSets_;
};
