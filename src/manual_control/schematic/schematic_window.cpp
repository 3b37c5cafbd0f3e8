#include "manual_control/schematic/schematic_window.h"

#include "instrument/status/instrument.h"
#include "instrument/unit/instrument_system_5917.h"
#include "instrument/unit/unit_windows.h"
#include "manual_control/schematic/manual_control_view_5917.h"
#include "manual_control/status_views/inst_schematic_status_view.h"

namespace {

class SchematicFrame final : public CInstrumentSystemFrame {
 public:
  SchematicFrame(CInstrumentControllerBase& controller, CInstrumentSystem5917& unit)
      : CInstrumentSystemFrame(controller) {
    CInstrument& analyzer = unit.GetInstrument();
    const std::shared_ptr<CInstConfig5917>& config = unit.GetAnalyzerConfig();
    auto* schematic = new CManualControlView5917(this, analyzer.GetManualState(), config);
    auto* strip =
        new CInstSchematicStatusView(this, analyzer.GetStatusSource(), config->GetForeColor(), config->GetBackColor());
    strip->AlignWith(*schematic, [schematic](int port) { return schematic->GetPortEdge(port); });
    SetMainView(schematic);
    SetBottomPanel(strip);
  }
};

class SchematicController final : public CInstrumentControllerBase {
 public:
  explicit SchematicController(CInstrumentSystem5917& unit)
      : CInstrumentControllerBase(unit.GetInstConfig(), kInstrumentWindow), unit_(unit) {
    Start();
  }
  ~SchematicController() override { ReleaseActivity(); }

 private:
  CInstrumentSystemFrame* CreateFrame() override { return new SchematicFrame(*this, unit_); }

  CInstrumentSystem5917& unit_;
};

}  // namespace

void AddSchematicWindow(CInstrumentSystem5917& unit) { unit.AddController<SchematicController>(unit); }
