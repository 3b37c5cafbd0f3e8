#pragma once

#include "analysis/ui/setup/port_samples_view.h"

/// The first page of a single analysis.
class CAnalysisSelectSamplesView final : public CPortSamplesView {
 public:
  static constexpr int kForm = 15053;
  /// On the form, without a field: the wizard adds that.
  static constexpr int kReportButton = 1460;

  CAnalysisSelectSamplesView(CPanelHost* frame, CWizzardHandler& wizard, std::shared_ptr<CAnalysisSamplesData> table);

  bool Commit() { return CommitView(); }
};
