#pragma once

#include <QPointer>
#include <vector>

#include "chemisorption_method/collected/collected_data.h"
#include "manual_control/live_graph/live_graph_source.h"
#include "report_views/live_graph_base.h"
#include "units/base_units.h"

class QDialog;

/// The isotherms of a running analysis: a curve for each port, with its repeat as the companion. It follows the
/// samples' data by itself; call `Rebuild` when the source has other samples than before.
class COrdaneAnalysisStateGraphView final : public CLiveGraphBase, private CBaseUnitsNotify, private CCollDataMonitor {
 public:
  enum class ELiveGraphPressScale { Linear = 0, Logarithmic = 1 };
  struct SOptions {
    ELiveGraphPressScale pressureScale = ELiveGraphPressScale::Linear;
    bool thermalTranspiration = false;
  };

  COrdaneAnalysisStateGraphView(CPanelHost* frame, CLiveGraphSource& source);
  ~COrdaneAnalysisStateGraphView() override;

  const SOptions& GetOptions() const { return options_; }

  void Refresh() override { Rebuild(); }
  /// Opens the dialog and returns. The dialog ends with the graph.
  void EditOptions() override;
  void LoadSettings() override;
  void SaveSettings() override;
  void Rebuild() override;

 private:
  struct SFollowedData {
    CollectedData* Get() const { return alive ? data : nullptr; }

    CollectedData* data = nullptr;
    Lifetime::Watcher alive;
  };

  void OnUnitChanged(CUnitsType kind, EUnit unit) override;
  void OnCollectedDataChanged(CollectedData& data) override;

  void FollowSamples();
  void StopFollowing();
  void PlotPort(int port, CollectedData& data);
  /// Whether every sample shown has a mass of 0, so that its quantities are the whole sample's.
  bool AreAllWithoutMass() const;
  void UpdateAmountAxisTitle();

  CLiveGraphSource& source_;
  Lifetime::Watcher sourceAlive_;
  /// By port.
  std::vector<SFollowedData> followed_;
  SOptions options_;
  QPointer<QDialog> optionsDialog_;
};
