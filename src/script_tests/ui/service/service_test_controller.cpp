#include "script_tests/ui/service/service_test_controller.h"

#include <QDir>
#include <QPainter>

#include "analysis/ui/frame/wizard_frame_base.h"
#include "analysis/ui/frame/wizard_header.h"
#include "foundation/option_flags.h"
#include "instrument/config/inst_config_base.h"
#include "instrument/unit/instrument_system_base.h"
#include "script_tests/service/wnd_status.h"
#include "script_tests/step_library.h"
#include "script_tests/ui/script_test_commands.h"
#include "shell/file_subsystem.h"
#include "texts/analysis.h"
#include "texts/service_tests.h"
#include "texts/windows.h"
#include "ui_framework/frames/draw_view.h"
#include "ui_framework/frames/workspace.h"
#include "ui_framework/menus/menu.h"
#include "ui_framework/wizard/wizzard_handler.h"

namespace {

constexpr SActivityDescriptor kServiceTest{
    script_test_command::ServiceTest, false,          L"ServiceTestAnalysis",
    text::ServiceTestTitle,           icon::Analysis, text::ServiceTestShortTitle};
constexpr SActivityDescriptor kUserDiagnostics{
    script_test_command::UserDiagnostics, false,          L"ServiceTestUserDiag",
    text::UserDiagnosticsTitle,           icon::Analysis, text::ServiceTestShortTitle};
constexpr SActivityDescriptor kScheduledDiagnostics{0xFFFF,
                                                    false,
                                                    L"ServiceTestUserSchedDiag",
                                                    text::UserDiagnosticsTitle,
                                                    icon::Analysis,
                                                    text::ServiceTestShortTitle};

const SActivityDescriptor& DescriptorOf(EServiceTestKind kind) {
  switch (kind) {
    case EServiceTestKind::UserDiagnostics:
      return kUserDiagnostics;
    case EServiceTestKind::Scheduled:
      return kScheduledDiagnostics;
    default:
      return kServiceTest;
  }
}

constexpr int kColumns = 130;
constexpr int kLines = 40;

/// Whether the template folder holds a test of the unit's kind; the whole extension counts.
bool FindTestFiles(int deviceKind) {
  CFileSubsystem* files = GetFileSubsystem();
  if (!files) return false;
  const CStr pattern = GetScrStepLibrary(deviceKind).GetScriptPattern();
  const QString extension = pattern.Mid(2, pattern.GetLength() - 2).ToQString();
  const QDir folder(files->GetDirectory(EDirectoryKind::ScriptTemplate).GetFolderText().ToQString());
  for (const QFileInfo& file : folder.entryInfoList(QDir::Files)) {
    if (file.suffix().compare(extension, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

/// The strip under a script test's pages: the file, the step, and the share of the steps done, in the unit's colours.
class CScrStatusView final : public CKQDrawView, private COptionKeyNotify {
 public:
  CScrStatusView(CPanelHost* frame, CScrWndStatus& status, const CInstConfigBase& config)
      : CKQDrawView(frame, QColor(config.GetBackColor())), status_(status), text_(QColor(config.GetForeColor())) {
    status_.SetRepaint([this] { update(); });
  }
  ~CScrStatusView() override { status_.SetRepaint({}); }

  /// The text row, the bar of two lines and a margin.
  int GetPanelHeight() override { return GetDialogFontExtent(1, 5).height(); }

 protected:
  void Draw(QPainter& painter) override {
    const QFontMetrics metrics = GetDialogFontMetrics();
    const int c = metrics.averageCharWidth();
    const int line = metrics.lineSpacing();
    const int usable = width() - 4 * c;
    const int unit = usable / 10;
    painter.setFont(GetDialogFont());
    painter.setPen(text_);
    int x = 2 * c;
    const int y = line / 2;
    // A label takes the room it needs; a value that does not fit ends in an ellipsis.
    const auto cell = [&](const CStr& text, int cellWidth) {
      const QString shown = metrics.elidedText(text.ToQString(), Qt::ElideRight, std::max(cellWidth, 0));
      painter.drawText(QRect(x, y, cellWidth, line), Qt::AlignVCenter | Qt::AlignLeft, shown);
      x += cellWidth;
    };
    const auto label = [&](const CStr& text) {
      cell(text, std::max(unit / 2, metrics.horizontalAdvance(text.ToQString())));
      x += c / 2;
    };
    label(status_.GetLabel(0));
    cell(status_.GetValue(0), 4 * unit);
    x += c;
    label(status_.GetLabel(1));
    cell(status_.GetValue(1), usable + 2 * c - x);
    const QColor bar = status_.IsPaused() ? QColor(192, 0, 0) : QColor(0, 0, 128);
    painter.setPen(Qt::black);
    DrawProgressBar(painter, QRect(2 * c, 2 * line, usable, 2 * line), bar, status_.GetProgressText(),
                    status_.GetPercent());
  }

 private:
  // Line 1's label shows in service mode alone.
  void OnOptionChanged(EOption option, bool /*state*/) override {
    if (option == EOption::ServiceMode) repaint();
  }

  CScrWndStatus& status_;
  QColor text_;
};

}  // namespace

/// Holds the status model of a window, as a base that is built before the window's widgets and outlives them: the
/// strip under the pages is a child widget, deleted by the window's base, and lets go of the model as it goes.
struct CScrWndStatusHolder {
  explicit CScrWndStatusHolder(CScrCommTransport* transport) : status_(transport) {}
  CScrWndStatus status_;
};

/// The window of a service test: the wizard, the unit's status and its schematic, over the script's progress.
class CScrWindowFrame final : private CScrWndStatusHolder, public CWizardFrameBase {
 public:
  enum Page { WizardPage = 0, StatusPage = 1, ManualPage = 2 };

  CScrWindowFrame(CServiceTestController& controller, CScrCommTransport* transport, const CInstConfigBase& config)
      : CScrWndStatusHolder(transport), CWizardFrameBase(controller), controller_(controller) {
    AddPage(text::OperationPage, WizardPage, /*followsWizard=*/true);
    AddPage(text::InstrumentLogPage, StatusPage, false);
    AddPage(text::SchematicPage, ManualPage, false);
    controller.GetWizard()->CreateButtonBar(*this);
    SetPageHeader(controller.CreateHeader(*this));
    SetBottomPanel(new CScrStatusView(this, status_, config));
    ShowPage(WizardPage);
    SetPreferredChars(kColumns, kLines);
  }

  CScrWndStatus& GetStatus() { return status_; }

 private:
  CKQFrameInterface* CreatePageView(int id) override { return controller_.CreatePageView(*this, id); }

  CServiceTestController& controller_;
};

CServiceTestController::CServiceTestController(CInstrumentSystemBase& system, SServiceTestUnit unit,
                                               SServiceTestViews views, EServiceTestKind kind)
    : CInstrumentControllerBase(system.GetInstConfig(), DescriptorOf(kind)),
      system_(system),
      unit_(std::move(unit)),
      views_(std::move(views)),
      kind_(kind) {
  if (kind == EServiceTestKind::Scheduled) {
    SetWizard(std::make_unique<CSchedDiagWizard>(unit_));
  } else {
    SetWizard(std::make_unique<CServiceTestWizard>(kind, unit_));
  }
  Start();
  if (GetServiceWizard().IsActive()) ShowFrame();
  starting_ = false;
  hasTestFiles_ = FindTestFiles(ScriptKindOf(*unit_.config));
}

CServiceTestController::~CServiceTestController() { ReleaseActivity(); }

CServiceTestWizard& CServiceTestController::GetServiceWizard() const {
  return static_cast<CServiceTestWizard&>(*GetWizard());
}

CSchedDiagWizard* CServiceTestController::GetSchedDiagWizard() const {
  return dynamic_cast<CSchedDiagWizard*>(GetWizard());
}

bool CServiceTestController::IsCommandEnabled() const {
  const bool free = !unit_.config->IsBusy() || GetServiceWizard().IsActive();
  if (kind_ == EServiceTestKind::Analysis) return free && IsOptionSet(EOption::ServiceMode);
  return free && hasTestFiles_;
}

void CServiceTestController::UpdateMenuItem(CommandId command) {
  zMenu* menu = GetMainMenu();
  if (!menu) return;
  if (kind_ == EServiceTestKind::Scheduled) command = unit_.config->GetUnitBase() + script_test_command::EditSchedule;
  menu->EnableMenuItem(command, IsCommandEnabled());
}

CInstrumentSystemFrame* CServiceTestController::CreateFrame() {
  CServiceTestWizard& wizard = GetServiceWizard();
  // A window that was open when the program ended comes back only with the run that it showed.
  if (starting_ && !wizard.IsActive()) return nullptr;
  if (!wizard.IsActive() && !IsCommandEnabled() && kind_ != EServiceTestKind::Scheduled) return nullptr;
  auto* frame = new CScrWindowFrame(*this, unit_.transport, *unit_.config);
  if (!wizard.IsActive()) wizard.Enter();
  return frame;
}

CWizardHeader* CServiceTestController::CreateHeader(CWizardFrameBase& frame) {
  GetServiceWizard().SetFrame(nullptr);
  auto* header = new CWizardHeader(frame, unit_.config, unit_.log);
  GetServiceWizard().SetFrame(header);
  return header;
}

CKQFrameInterface* CServiceTestController::CreatePageView(CKQViewFrame& frame, int page) {
  if (page == CScrWindowFrame::StatusPage && views_.status) return views_.status(frame);
  if (page != CScrWindowFrame::ManualPage || !views_.manualControl) return nullptr;
  CManualControlViewBase* view = views_.manualControl(frame);
  if (!view) return nullptr;
  view->ActivateElement(manualElement_);
  Attach(*view);
  return view;
}

void CServiceTestController::OnCurrentChanged(int index) {
  if (index >= 0) manualElement_ = index;
}

CServiceTestController& AddServiceTests(CInstrumentSystemBase& system, const SServiceTestUnit& unit,
                                        const SServiceTestViews& views) {
  system.AddController<CServiceTestController>(system, unit, views, EServiceTestKind::Analysis);
  system.AddController<CServiceTestController>(system, unit, views, EServiceTestKind::UserDiagnostics);
  return system.AddController<CServiceTestController>(system, unit, views, EServiceTestKind::Scheduled);
}
