#pragma once

#include "shell/main_frame.h"

class AuditMode;
class DocumentCommands;
class ReportCommands;

/// The product's main window: the shell's frame, with the File commands and what it takes to know samples and
/// instruments.
class COrdaneLibMainFrame : public CMainFrameBase {
 public:
  COrdaneLibMainFrame();
  ~COrdaneLibMainFrame() override;

  void InitFrame() override;
  CContainer* NewDocument(SubsetType type) override;
  bool IsThermalTranspirationOn() const override { return thermalTranspiration_; }

  bool SaveDocumentAsChecked(CContainer& window, bool reopen) override;
  bool IsSample(const CCoordSubset& subset) const override;
  bool CanReport(const CCoordSubset& subset) const override;
  void ShowReports(CCoordSubset& subset) override;

 protected:
  void UpdateMenus() override;
  void StartUnits(int kind) override;
  bool QueryCloseInstruments() override;
  void CloseInstruments() override;

 private:
  void ToggleThermalTranspiration();

  std::unique_ptr<AuditMode> auditMode_;  ///< Null unless the option is set.
  std::unique_ptr<DocumentCommands> documentCommands_;
  std::unique_ptr<ReportCommands> reportCommands_;
  bool thermalTranspiration_;
};
