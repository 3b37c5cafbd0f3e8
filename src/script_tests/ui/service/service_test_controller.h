#pragma once

#include <functional>
#include <memory>

#include "manual_control/schematic/manual_control_view_base.h"
#include "script_tests/ui/service/service_test_wizard.h"
#include "ui_framework/activity/instrument_controller.h"

class CInstrumentSystemBase;
class CWizardFrameBase;
class CScrWindowFrame;

/// What a unit gives its service tests for the pages beside the wizard.
struct SServiceTestViews {
  /// The unit's status, for the frame.
  std::function<CKQFrameInterface*(CKQViewFrame& frame)> status;
  /// The unit's schematic, for the frame.
  std::function<CManualControlViewBase*(CKQViewFrame& frame)> manualControl;
};

/// One service-test activity of a unit: the service test (in service mode), the user diagnostics or the scheduled
/// diagnostics. It owns the wizard, opens the window of a run, and offers its command only while the unit is free or
/// its own run goes on, and, for the diagnostics, only when the template folder holds a test.
class CServiceTestController final : public CInstrumentControllerBase, private CManualControlObserver {
 public:
  /// The scheduled diagnostics have no command of their own; they grey the unit's schedule editor.
  CServiceTestController(CInstrumentSystemBase& system, SServiceTestUnit unit, SServiceTestViews views,
                         EServiceTestKind kind);
  ~CServiceTestController() override;

  EServiceTestKind GetKind() const { return kind_; }
  CServiceTestWizard& GetServiceWizard() const;
  /// Null unless this is the scheduled diagnostics.
  CSchedDiagWizard* GetSchedDiagWizard() const;
  bool HasTestFiles() const { return hasTestFiles_; }
  /// Whether the command may open the window now.
  bool IsCommandEnabled() const;

  // For the frame.
  CWizardHeader* CreateHeader(CWizardFrameBase& frame);
  CKQFrameInterface* CreatePageView(CKQViewFrame& frame, int page);

 private:
  CInstrumentSystemFrame* CreateFrame() override;
  void UpdateMenuItem(CommandId command) override;
  void OnCurrentChanged(int index) override;

  CInstrumentSystemBase& system_;
  SServiceTestUnit unit_;
  SServiceTestViews views_;
  EServiceTestKind kind_;
  bool hasTestFiles_ = false;
  bool starting_ = true;
  int manualElement_ = 0;
};

/// Gives a unit its three service-test activities; the scheduled diagnostics' is returned.
CServiceTestController& AddServiceTests(CInstrumentSystemBase& system, const SServiceTestUnit& unit,
                                        const SServiceTestViews& views);
