#pragma once

#include "chemisorption_reports/ordane_report_type.h"
#include "python_reports/chemisorption/udr_ligar_state.h"

/// The chemisorption report that runs the user's scripts. Each graph, table report and summary that they declare is a
/// page; a script that fails has one page, which says why.
class CLigarUserDefReportType final : public COrdaneReportType, public CEditReportType {
 public:
  static constexpr int kTemplateId = 14031;

  CLigarUserDefReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CLigarUserDefReportType(CCoordSubset* parent);

  const std::shared_ptr<SUDRLigarState>& GetState() const { return state_; }

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override;
  SubsetType GetTypeId() const override;
  CStr GetTypeKey() const override { return L"CLigarUserDefReportType"; }
  CStr GetDisplayName() const override;

  /// Runs the scripts of all enabled slots, and waits for them with the event loop running. False only when the
  /// interpreter lacks its packages.
  bool PrepareReport(COrdaneReportGen& generator) override { return RunScripts(generator, false); }
  /// The same for the slots that an interactive editor shows, with that editor's choice of overlays.
  bool PrepareEditedSlots(const COrdaneReportGen& generator) { return RunScripts(generator, true); }
  int GetSubReportCount() const override { return CountOutputItems(state_->outputs); }
  CStr GetSubReportTitle(int index) const override;
  CReportDataItemBase* BuildSubReport(int index, COrdaneSample& sample, CReportTypeData* page,
                                      COrdaneReportGen& generator, CReportModel& model,
                                      CReportDataItemBase* previous) override;
  bool UsesPoint(int, int, int, int) const override { return true; }

  int GetEditorTemplateId() const override { return kTemplateId; }
  CEditReportType* GetEditInterface() override { return this; }
  bool Edit(CContainer* window) override;
  int GetEntryCount() const override { return kUDRSlotCount; }
  CStr GetEntryName(int slot) const override;
  bool RunEntry(CContainer* window, CReportTypeBase& isotherm, std::shared_ptr<CReportRun> run, CCoordSubset& sample,
                int slot) override;

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  bool RunScripts(const COrdaneReportGen& generator, bool forEditor);
  /// How many of the generator's samples the slot's script is given.
  int GetSampleCount(const COrdaneReportGen& generator, int slot, bool forEditor) const;

  const std::shared_ptr<SUDRLigarState> state_ = std::make_shared<SUDRLigarState>();
};
