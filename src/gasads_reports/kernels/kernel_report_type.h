#pragma once

#include <array>
#include <memory>
#include <vector>

#include "chemisorption_reports/q41d_edit_report_type.h"
#include "foundation/records/point.h"
#include "gasads_reports/kernels/fit_result.h"
#include "gasads_reports/kernels/model_id.h"
#include "gasads_reports/kernels/regularization.h"
#include "gasads_reports/kernels/report_records.h"
#include "gasads_reports/kernels/status_word.h"
#include "gasads_reports/pore_report_type.h"
#include "gasads_reports/report_type.h"
#include "gasads_reports/report_type_row.h"

class CGasAdsSample;
class CReportOptionsTable;
class GAD;

/// What tells the three kernel report types apart, beside their names; their rows name no display name, which the
/// types make from their title.
struct SDFTReportRow {
  SReportTypeRow type;
  bool poreSize;
  bool dual;
  std::int16_t category;
};

/// The reports that fit an isotherm as a non-negative sum of a kernel's model isotherms, with a choice of smoothing:
/// the distributions of pore volume and area over width, or of area over adsorption energy. The dual type fits a
/// second sample's isotherm of the same material at once, against its own kernel.
///
/// A normal run keeps one result per data set. An interactive editor keeps fifteen for the sample, one per smoothing
/// weight, then one per overlay, and computes one of them each time it calculates.
class CDFTReportType : public TRowReportType<CReportType>, public CQ41DEditReportType {
 public:
  static constexpr int kSmoothingSteps = CDFTRegularization::kCount;
  static constexpr int kMostOverlayNotes = 25;
  /// The version of the record that the three types write.
  static constexpr std::uint8_t kVersion = 2;

  CDFTReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode, const SDFTReportRow& row);
  CDFTReportType(CCoordSubset* parent, const SDFTReportRow& row);
  ~CDFTReportType() override;

  bool IsPoreSizeType() const { return variant_.poreSize; }
  bool IsDualModel() const { return variant_.dual; }
  std::int16_t GetModelCategory() const { return variant_.category; }
  /// The type's title, which heads its pages.
  CStr GetTypeName() const { return CStr(GetRow().identity.title); }
  /// The form of the interactive editor.
  int GetInteractiveForm() const { return GetRow().interactiveForm; }

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  CStr GetDisplayName() const override;
  bool UsesPoint(int index, int pointCount, int adsorptionCount, int desorptionCount) const override;

  // Options.

  CDFTRegularization& GetRegularization() { return regularization_; }
  const CDFTRegularization& GetRegularization() const { return regularization_; }
  CDFTModelID& GetModelID() { return modelID_; }
  const CDFTModelID& GetModelID() const { return modelID_; }
  CDFTModelID& GetSecondModelID() { return secondModelID_; }
  const CDFTModelID& GetSecondModelID() const { return secondModelID_; }
  CBaseReportList& GetRecords() { return records_; }
  const CBaseReportList& GetRecords() const { return records_; }
  CDFTGoodnessVsSmoothing& GetGoodnessVsSmoothing() { return *goodness_; }
  CPressureRange& GetSecondPressureRange() { return secondRange_; }
  void SetSecondPressureRange(double lower, double upper);
  const CStr& GetSecondSamplePath() const { return secondPath_; }
  void SetSecondSamplePath(const CStr& path) { secondPath_ = path; }
  bool SecondSampleExists() const;
  /// The second sample opened for reading, through `manager` or else the type's own or the program's file manager;
  /// null when there is no such file or it holds no sound sample.
  std::shared_ptr<CGasAdsSample> OpenSecondSample(CFileManager* manager = nullptr) const;
  const PointTable& GetSecondIsotherm() const { return secondPoints_; }
  const std::vector<bool>& GetSecondExclusions() const { return secondExcluded_; }
  const CStr& GetSecondSampleName() const { return secondName_; }
  void ClearSecondIsotherm();
  void SetModelCategory(std::int16_t category) { modelID_.SetCategory(category); }

  // Calculation.

  bool CalculateData(const GADList& dataSets, int count) override;
  bool WantsOverlays() const override;
  void SetShowOverlays(std::int16_t on) override { CReportType::SetShowOverlays(on && !IsDualModel()); }
  /// Null past the results, and in interactive mode for a result that is not computed afresh.
  const CDFTFitResult* GetResult(int index) const;
  int GetResultCount() const { return static_cast<int>(results_.size()); }
  /// The whole table of results: in interactive mode fifteen for the sample, then one for each overlay.
  std::vector<const CDFTFitResult*> GetResults() const;
  /// The result that the pages show for a data set: in interactive mode the sample's is that of the chosen smoothing.
  const CDFTFitResult* GetPageResult(int dataSet) const;
  /// The results as the pages take them: the sample's, then one for each overlay.
  std::vector<const CDFTFitResult*> GetPageResults() const;
  int GetSmoothingStepCount() const { return kSmoothingSteps; }
  int GetDoneCount() const;
  bool IsCalculating() const;
  void ClearResults();
  void ClearResult(int index);
  void FreeResults();
  /// Why the fit of a computed result failed, in the report's words; empty for a result that is there or to come.
  CStr GetFailure(int index) const;
  bool HasFirstResult() const { return firstResult_; }
  /// A data set without a page result, the sample's while its chosen smoothing is still to come, has none to read.
  bool HasFailed(int index) const override { return GetPageResult(index) == nullptr; }
  bool HasFailure() const { return failure_; }
  /// Fits one data set into `result`; false, with the reason added to the errors where there is one, when it fails.
  bool CalculateDataSet(CDFTFitResult& result, const GAD& dataSet);
  /// The message of a failed fit or model; empty for a sound status.
  static CStr FitErrorText(SStatusWord status, const CStr& modelDescription);

  // Pages.

  int GetSubReportCount() const override;
  CStr GetOutputTitle(int output) const override;
  /// The record of a page: the n-th enabled one.
  int SelectedRecordIndex(int output) const;
  CReportDataItemBase* BuildReport(int output, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                   CReportDataItemBase* previous) override;
  CReportDataItemBase* AddOptionsList(CReportTypeData* page, CReportModel& model, int output,
                                      CReportDataItemBase* previous, bool show) override;
  void AppendScriptData(SScriptDataSeries& series, int dataSet) override;
  /// The sample's totals for the summary report: a table of four rows for pores, one row for energies. While the
  /// sample's kernel cannot be read, a row that says why they are not given.
  CReportDataItemBase* AddSummarySection(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous);
  /// Whether the last calculation gives the summary a section: the sample's fit, or a kernel that could not be read.
  bool HasSummarySection() const { return firstResult_ || !unreadableKernel_.IsEmpty(); }
  /// Why the sample's kernel could not be read in the last calculation, as its error page says: no library, a model
  /// that it does not hold, or a damaged file; kept also while the type collects no errors. Empty when it was read.
  const CStr& GetUnreadableKernel() const { return unreadableKernel_; }
  DDFTPoreVolume GetTotalPoreVolume() const;
  DDFTSurfaceArea GetTotalSurfaceArea() const;
  DDFTSurfaceArea GetCumulativeSurfaceArea() const;
  /// The imported pore data of the sample as curves of a result graph.
  void AddImportedCurves(CReportModel& model, CReportGraphData& graph, int quantity) const;

  // Validation.

  bool SupportsValidation() const override { return true; }
  bool FailsValidation(const GADList& dataSets) override { return CheckPressureSpan(dataSets, nullptr); }
  CReportDataItemBase* AddValidationDetails(CReportTypeData* page, CReportModel& model, int output,
                                            const GADList& dataSets, CReportDataItemBase* previous) override;
  /// Whether the points used reach low and stay low enough; with a list, its rows.
  bool CheckPressureSpan(const GADList& dataSets, CReportOptionsTable* list) const;

  // Interactive editing.

  int GetInteractivePageCount() const override { return 1; }
  bool OpenInteractivePage(CContainer* window, CReportType& isotherm, std::shared_ptr<GADList> dataSets,
                           int page) override;
  void FillInteractivePlot(CReportModel& model, CReportGraphData& graph, const GADList& dataSets);
  /// Fills the distribution curves; the number of imported sets drawn, and true at once while calculating.
  int RefreshInteractivePlot(CReportGraphData& graph);
  void DrawGoodnessVsSmoothing(CReportModel& model, CReportGraphData& graph) { goodness_->BuildGraph(model, graph); }
  void RefreshGoodnessVsSmoothing(CReportGraphData& graph) const;
  /// Among the computed smoothing indices, the one whose weight lies nearest to `x`.
  int NearestSmoothingIndex(double x) const;
  /// The second isotherm's points, and a mask of those that its fit uses: inside the second range and not left out.
  void FillSecondIsothermCurve(CRSGraphCurveData& curve, CReportModel& model) const;

  CEditReportType* GetEditInterface() override { return this; }
  bool Edit(CContainer* window) override;
  CContainer* OpenContainer() override { return OpenContainerWindow(); }
  void ResetErrors() override;

 protected:
  /// Builds the records of the type's layout.
  void BuildRecords();
  /// Of the three types' constructors: the records of the layout, their defaults, then the stored options.
  void BuildRecordsAndLoad() {
    BuildRecords();
    SetDefaults();
    Load();
  }

 private:
  void ComputeResult(const GAD& dataSet, int index, int smoothingIndex);
  bool ReadOldRecords(ByteReader& in);
  void AddNotice(const CStr& text);

  SDFTReportRow variant_;
  CDFTRegularization regularization_;
  CDFTModelID modelID_;
  CBaseReportList records_{0, true};
  std::unique_ptr<CDFTGoodnessVsSmoothing> goodness_;
  CStr secondPath_;
  CPressureRange secondRange_;
  CDFTModelID secondModelID_;
  PointTable secondPoints_;
  std::vector<bool> secondExcluded_;
  CStr secondName_;
  bool failure_ = false;
  bool firstResult_ = true;
  CStr unreadableKernel_;
  std::vector<std::unique_ptr<CDFTFitResult>> results_;
  std::vector<std::unique_ptr<CDFTRegularization>> copies_;
  std::vector<CStr> failures_;
  std::vector<std::int16_t> done_;
  bool resultsInteractive_ = false;
  CStr firstNotice_;
  std::array<CStr, kMostOverlayNotes> overlayNotices_;
};

/// The pore-size distribution of one isotherm.
class CDFTPoreSizeReportType final : public TReportTypeOf<CDFTPoreSizeReportType, CDFTReportType> {
 public:
  static const SDFTReportRow& Row();
  CDFTPoreSizeReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CDFTPoreSizeReportType(CCoordSubset* parent);
};

/// The distribution of surface area over adsorption energy.
class CDFTSurfaceEnergyReportType final : public TReportTypeOf<CDFTSurfaceEnergyReportType, CDFTReportType> {
 public:
  /// The fixed pore sizes' form has the number that this editor had in the older program.
  static constexpr int kEditorForm = 11165;
  static const SDFTReportRow& Row();
  CDFTSurfaceEnergyReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CDFTSurfaceEnergyReportType(CCoordSubset* parent);
};

/// The pore-size distribution that fits two isotherms of one material, each against its own kernel.
class CDFTDualModelReportType final : public TReportTypeOf<CDFTDualModelReportType, CDFTReportType> {
 public:
  static const SDFTReportRow& Row();
  CDFTDualModelReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CDFTDualModelReportType(CCoordSubset* parent);
};
