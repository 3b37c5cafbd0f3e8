#pragma once

#include "instrument/unit/unit_commands.h"
#include "manual_control/schematic/manual_control_view_base.h"
#include "texts/analysis.h"
#include "ui_framework/activity/instrument_controller.h"

class CAnalysisFrame;
class CInstrumentSystem5917;
class CSampleAnalysisWizard;
class CWizardHeader;

inline constexpr SActivityDescriptor kSampleAnalysis{unit_command::SampleAnalysis, false, L"SampleAnalysis",
                                                     text::SampleAnalysisTitle, icon::Analysis};
inline constexpr SActivityDescriptor kSequenceAnalysis{unit_command::SequenceAnalysis, false, L"SequenceAnalysis",
                                                       text::SequenceAnalysisTitle, icon::Analysis};

/// The activity of one of the two descriptors above: its wizard, which lives as long as the unit, and its window.
class CSampleAnalysisController final : public CInstrumentControllerBase, private CManualControlObserver {
 public:
  /// Opens the window when a run is resumed. `unit` has its instrument, and owns the controller.
  CSampleAnalysisController(CInstrumentSystem5917& unit, const SActivityDescriptor& activity);
  ~CSampleAnalysisController() override { ReleaseActivity(); }

  CSampleAnalysisWizard& GetAnalysisWizard() const;

  // For the frame.
  CWizardHeader* CreateHeader(CAnalysisFrame& frame);
  /// The pages that do not belong to the wizard.
  CKQFrameInterface* CreatePageView(CAnalysisFrame& frame, int page);

  // For the wizard. The state page lists the steps that wait while a sequence runs.
  bool IsOnFirstPage() const;
  bool IsOnStatePage() const;
  void AddStatePage();
  void RemoveStatePage();

 private:
  CInstrumentSystemFrame* CreateFrame() override;
  void UpdateMenuItem(CommandId command) override;
  void OnFrameOpened(bool atStartUp) override;
  void OnCurrentChanged(int index) override;

  CKQFrameInterface* CreateSchematic(CAnalysisFrame& frame);
  /// Null while the window is closed.
  CAnalysisFrame* GetAnalysisFrame() const;

  CInstrumentSystem5917& unit_;
  bool starting_ = true;
  /// The schematic comes back with the element that was current when its page was left.
  int schematicElement_ = 0;
};

/// Gives the unit its two analysis activities.
void AddAnalyses(CInstrumentSystem5917& unit);
