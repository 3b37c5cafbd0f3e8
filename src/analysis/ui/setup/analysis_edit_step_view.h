#pragma once

#include "analysis/ui/setup/port_samples_view.h"

/// The samples of one step of a sequence, above a summary of the preparation that they ask for.
class CAnalysisEditStepView final : public CPortSamplesView {
 public:
  static constexpr int kForm = 15035;
  static constexpr int kSummary = 625;

  CAnalysisEditStepView(CPanelHost* frame, CWizzardHandler& wizard, std::shared_ptr<CAnalysisSamplesData> table);

  /// Saves the samples. False without any, with a field in error, and when `CanLeave` is.
  [[nodiscard]] bool Apply();
  [[nodiscard]] bool CanLeave() { return CloseWindowsAndSave(); }
  void OnDataChanged() override;

 private:
  CStr BuildSummary() const;
};
