#pragma once

#include "gasads_reports/report_type.h"
#include "gasads_reports/user_defined/gas_py_script.h"
#include "python_reports/udr_state.h"
#include "report_model/pressure_range.h"

/// One slot of the gas-adsorption user-defined report: its script is given the points whose relative pressure lies in
/// `range`, its ends in either order.
struct SUDRGasConfig final : TUDRConfig<SUDRGasConfig, CPressureRange> {};

using SUDRGasState = TUDRState<SUDRGasConfig>;

/// The gas-adsorption report that runs the user's scripts on a sample and, as each slot asks, its overlays. Before the
/// scripts run, each report type that a script names in quotes ("bet", "tplot", "bjhads", ...) calculates, so that
/// the scripts can read its results. Each graph, table report and summary that they declare is a page; a script that
/// fails has one page, which says why.
class CGasUserDefReportType final : public CReportType, public CEditReportType {
 public:
  static constexpr int kEditorForm = 12820;

  CGasUserDefReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CGasUserDefReportType(CCoordSubset* parent);

  const std::shared_ptr<SUDRGasState>& GetState() const { return state_; }
  /// The reports whose results the scripts of the last run asked for, in the order of the names above.
  const RequestedReports& GetRequestedReports() const { return requested_; }

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override;
  SubsetType GetTypeId() const override;
  CStr GetTypeKey() const override { return L"GasLibUserDefReportType"; }
  CStr GetDisplayName() const override;

  /// Runs the script of every enabled slot, each with its own choice of overlays, and waits for them with the event
  /// loop running. False when a slot has a script and the interpreter lacks its packages; no script then runs.
  bool CalculateData(const GADList& dataSets, int /*count*/) override { return RunScripts(dataSets, false); }
  /// The same for the slot that an interactive page shows, with that page's choice of overlays; the other slots keep
  /// what they made.
  bool RunEditedSlots(const GADList& dataSets) { return RunScripts(dataSets, true); }
  /// The scripts decide what they read: every data set is handed on, and each slot takes what it asks for.
  int GetUsableDataSetCount(const GADList& dataSets) const override;
  int GetSubReportCount() const override;
  CStr GetOutputTitle(int output) const override;
  CReportDataItemBase* BuildReport(int output, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                   CReportDataItemBase* previous) override;
  CReportDataItemBase* AddOptionsList(CReportTypeData* page, CReportModel& model, int output,
                                      CReportDataItemBase* previous, bool show) override;

  int GetInteractivePageCount() const override { return kUDRSlotCount; }
  /// Each slot has a page, named by its title.
  CStr GetEntryName(int slot) const override;
  bool OpenInteractivePage(CContainer* window, CReportType& isotherm, std::shared_ptr<GADList> dataSets,
                           int page) override;
  CEditReportType* GetEditInterface() override { return this; }
  int GetEditorTemplateId() const override { return kEditorForm; }
  bool Edit(CContainer* window) override;

  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 1; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  /// The title with which the slot's pages begin.
  CStr GetTitlePrefix(int slot) const;
  /// How many of the data sets the slot's script is given: 0 for a slot that is off. The slot's own switch chooses
  /// the overlays, and on an interactive page the page's.
  int GetSampleCount(const GADList& dataSets, int slot, bool forEditor = false) const;

 private:
  bool RunScripts(const GADList& dataSets, bool forEditor);
  void PrepareRequestedReports(const GADList& dataSets, const std::vector<int>& slots);

  const std::shared_ptr<SUDRGasState> state_ = std::make_shared<SUDRGasState>();
  RequestedReports requested_;
};
