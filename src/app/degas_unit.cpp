#include "app/degas_unit.h"

#include "degas/script/script_dsg.h"
#include "degas/system/degas_system_529.h"
#include "degas/system/drystage_chain.h"
#include "degas/system/instrument_system_529.h"
#include "degas/ui/degas_calibration_commands.h"
#include "degas/ui/degas_windows.h"
#include "degas/ui/dsg_status_view.h"
#include "degas/ui/schematic/manual_control_view_dsg.h"
#include "degas/unit/instrument_dsg.h"
#include "foundation/option_flags.h"
#include "foundation/storage/product_features.h"
#include "samples/degas/degas_port_source.h"
#include "samples/sample_status.h"
#include "script_tests/ui/script_test_commands.h"
#include "script_tests/ui/service/diagnostics_schedule.h"
#include "script_tests/ui/service/problem_package.h"
#include "script_tests/ui/service/service_test_controller.h"
#include "texts/file_selector.h"
#include "ui_framework/files/file_status.h"

namespace {

constexpr wchar_t kProduct[] = L"5917";

/// The product as it ships: without degas units it degasses in one step on the analyzer.
ProductFeatures& ShippedFeatures() {
  static ProductFeatures features = FindProductFeatures(kProduct);
  return features;
}

}  // namespace

void EquipDegasUnit(CInstrumentSystem529& unit) {
  AddDegasStatusWindow(unit);
  AddDegasSchematicWindow(unit);
  AddDegasDiagnosticsWindow(unit);
  AddDegasWizards(unit);
  AddDegasCalibration(unit);
  AddScriptTestCommands(unit);
  AddDegasServiceTests(unit);
}

void AddDegasServiceTests(CInstrumentSystem529& unit) {
  const SServiceTestUnit service{
      .config = unit.GetConfig(),
      .log = unit.GetEventLog(),
      .transport = &unit.GetInstrument()->GetScriptTransport(),
      .makeScript = [](std::size_t capacity) { return std::make_unique<CScrScriptDSG>(capacity); },
  };
  const SServiceTestViews views{
      .status = [&unit](CKQViewFrame& frame) -> CKQFrameInterface* {
        return new CDSGStatusView(&frame, unit.GetInstrument(), *unit.GetStatusSource());
      },
      .manualControl = [&unit](CKQViewFrame& frame) -> CManualControlViewBase* {
        return new CManualControlViewDSG(&frame, unit.GetInstrument()->GetManualSource(), unit.GetConfig());
      },
  };
  AddDiagnosticsSchedule(unit, AddServiceTests(unit, service, views));
  AddProblemPackage(unit);
}

void AddScriptTestCommands(CInstrumentSystem529& unit) {
  using namespace script_test_command;
  constexpr int kDegas = 1;
  // Script tests are the service engineer's: only the saved reports stay open to everyone.
  const auto inServiceMode = [] { return IsOptionSet(EOption::ServiceMode); };
  unit.AddCommand(
      Open, [] { OpenScriptTestFiles(kDegas); }, inServiceMode);
  unit.AddCommand(
      Reports, [] { ReportScriptTests(kDegas, false); }, inServiceMode);
  unit.AddCommand(
      PrintSummaries, [] { PrintScriptTestSummaries(kDegas); }, inServiceMode);
  unit.AddCommand(
      List, [] { ListScriptTestFiles(kDegas); }, inServiceMode);
  unit.AddCommand(OpenSavedReports, [] { ReportScriptTests(kDegas, true); });
}

void FollowDegasUnitCount(int count) {
  std::vector<SFileStatusEntry> statuses{{text::StatusAll, 0},
                                         {text::StatusComplete, sample_status::Complete},
                                         {text::StatusInterrupted, sample_status::Interrupted},
                                         {text::StatusCancelled, sample_status::Cancelled},
                                         {text::StatusAnalyzing, sample_status::Analyzing},
                                         {text::StatusEntered, sample_status::Entered},
                                         {text::StatusNoAnalysis, sample_status::NoAnalysis}};
  const ProductFeatures shipped = ShippedFeatures();
  if (!shipped) return SetStatusTable(std::move(statuses));
  if (count <= 0) {
    RegisterProductFeatures(kProduct, shipped);
  } else {
    statuses.push_back({text::StatusDegassing, sample_status::Degassing});
    statuses.push_back({text::StatusDegassed, sample_status::Degassed});
    // Conditions in steps, for a unit and its port, which the samples keep and report.
    auto withUnits = std::make_shared<CProductFeatureSet>(*shipped);
    withUnits->Set(EFeature::DegasSteps, true);
    withUnits->Set(EFeature::DegasVacuumSetPoint, false);
    withUnits->Set(EFeature::DegasConditionsInSample, true);
    RegisterProductFeatures(kProduct, withUnits);
  }
  SelectProductFeatures(kProduct);
  SetStatusTable(std::move(statuses));
}

void PrepareDegasChain() {
  // The editor of degas conditions offers to copy those by which a port of a unit starts from the unit's panel.
  GetDegasPortSource() = {
      .getUnits =
          [] {
            std::vector<int> units;
            for (int index = 0; index < CDrystageChain::kMaxUnits; ++index) {
              const CInstrumentSystem529* unit =
                  CDrystageChain::GetChain() ? CDrystageChain::GetChain()->GetUnitSystem(index) : nullptr;
              if (unit && unit->GetRunControl()) units.push_back(index);
            }
            return units;
          },
      .getPortConditions = [](int index, int port) -> const CDegasCond* {
        const CInstrumentSystem529* unit =
            CDrystageChain::GetChain() ? CDrystageChain::GetChain()->GetUnitSystem(index) : nullptr;
        CDegasSystem529* runControl = unit ? unit->GetRunControl() : nullptr;
        return runControl ? runControl->GetQuickStartConditions(static_cast<std::uint32_t>(port)) : nullptr;
      },
  };
  CDrystageChain::PrepareDrystageChain({
      .makeSystem =
          [](std::shared_ptr<CInstInit529> initialiser, std::shared_ptr<CInstConfig529> config) {
            return std::make_unique<CInstrumentSystem529>(std::move(initialiser), std::move(config), EquipDegasUnit);
          },
      .startUnit = {},
      .onCountChanged = FollowDegasUnitCount,
  });
}

void StartDegasChain() {
  if (!CDrystageChain::GetChain()) PrepareDegasChain();
  CDrystageChain::GetChain()->Start();
}

void EndDegasChain() {
  GetDegasPortSource() = {};
  CDrystageChain::DestroyChain();
}
