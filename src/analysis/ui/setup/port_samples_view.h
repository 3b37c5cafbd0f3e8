#pragma once

#include <memory>

#include "analysis/samples/analysis_samples_data.h"
#include "analysis/ui/setup/setup_view.h"

class CAnalysisSamplesSubEditor;

/// A page on which the operator puts a sample on each port.
class CPortSamplesView : public CSetupView {
 public:
  /// Takes what was typed into the samples, without saving them.
  bool CommitView() override;
  /// The same, after closing the samples' windows, and saves them. False when a window stays open or a save fails.
  [[nodiscard]] bool CloseWindowsAndSave();
  /// Whether the operator has changed a mass or a free space of the port on this page.
  bool WasWeighed(int port) const;
  void UpdateControls() override;

 protected:
  /// A derived constructor ends with `InitView` and `UpdateControls`.
  CPortSamplesView(CPanelHost* frame, CWizzardHandler& wizard, int templateId,
                   std::shared_ptr<CAnalysisSamplesData> table);

  const CAnalysisSamplesData& GetTable() const { return *table_; }
  bool IsComplete() const override { return table_->CountLoaded() > 0; }
  void hideEvent(QHideEvent* event) override;

 private:
  std::shared_ptr<CAnalysisSamplesData> table_;
  CAnalysisSamplesSubEditor* rows_;
};
