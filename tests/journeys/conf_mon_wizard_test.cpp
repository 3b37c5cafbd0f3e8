#include "calibration/wizards/wiz_conf_mon.h"
#include "calibration_journey.h"
#include "link/channels/scr_comm_transport.h"
#include "link/script/script_base.h"
#include "texts/calibration_runs.h"
#include "ui_framework/forms.h"

namespace {

using testing::ElementsAre;

const form::Template kSetupForm{59001, L"Setup", form::Column{form::Label{L"Ready"}}};
const form::Template kRunningForm{59002, L"Running", form::Column{form::Label{L"Working"}}};
constexpr SWizConfMonTypeInfo kInfo{1599, {90, false, L"TrialWindow", text::ServoCalibrationTitle}, 59001};

/// How the trial's wizard is to behave, and what it has been told.
struct STrial {
  bool canStart = true;
  bool needsRun = true;
  bool valid = true;
  bool closeWhenDone = true;
  CStr cancelLogText = L"Trial cancelled";
  std::vector<std::string> calls;
};

class TrialType final : public CWizConfMonType {
 public:
  TrialType(CInstrumentSystem5917& unit, STrial& trial)
      : CWizConfMonType(kInfo, unit.GetInstConfig(), unit.GetEventLog()), unit_(unit), trial_(trial) {}

  std::unique_ptr<CWizConfMonOp> CreateOperation() override {
    struct Operation : NWizConfMon::CWizOpScriptCal {
      using CWizOpScriptCal::CWizOpScriptCal;
      void AppendCommand(CScrScriptBase& script) override { script.AddRecordDataHeader(1); }
    };
    return std::make_unique<Operation>(unit_.GetCalSystem().GetScriptTransport());
  }
  CKQFrameInterface* CreateRunningView(CInstrumentSystemFrame& frame, CWizConfMonWizard&) override {
    return new CKQFormView(&frame, kRunningForm);
  }
  bool IsAvailable() const override { return true; }
  bool CanStart() override { return trial_.canStart; }
  bool NeedsRun() override { return trial_.needsRun; }
  bool Validate() override { return trial_.valid; }
  bool CloseWhenDone() override { return trial_.closeWhenDone; }
  CStr GetCancelLogText() const override { return trial_.cancelLogText; }
  void OnSetupCancelled() override { trial_.calls.emplace_back("setup cancelled"); }
  void OnOperationCompleted() override { trial_.calls.emplace_back("completed"); }
  void OnOperationStopped() override { trial_.calls.emplace_back("stopped"); }
  void OnShowResults() override { trial_.calls.emplace_back("results"); }
  void OnLeave() override { trial_.calls.emplace_back("left"); }

 private:
  CInstrumentSystem5917& unit_;
  STrial& trial_;
};

class ConfMonWizard : public CalibrationJourney {
 protected:
  void SetUp() override {
    Start();
    MakeController();
  }
  void TearDown() override {
    controller.reset();
    Stop();
  }

  void MakeController() {
    controller.reset();
    controller = std::make_unique<CWizConfMon>(Unit().GetInstConfig(), std::make_unique<TrialType>(Unit(), trial));
    Settle();
  }

  void Open() {
    trial.calls.clear();
    controller->OnCommand();
    Settle();
    EXPECT_FALSE(IsUnitFree());
  }

  STrial trial;
  std::unique_ptr<CWizConfMon> controller;
};

TEST_F(ConfMonWizard, StartsOnlyWhatItsTypeAllows) {
  Open();
  for (bool* allowed : {&trial.canStart, &trial.valid}) {
    *allowed = false;
    Press("Start");
    EXPECT_TRUE(FindView(kSetupForm));
    *allowed = true;
  }
  Press(kCancel);
  EXPECT_THAT(trial.calls, ElementsAre("setup cancelled", "left"));

  trial.needsRun = false;
  Open();
  Press("Start");
  EXPECT_THAT(trial.calls, ElementsAre("left"));
  EXPECT_FALSE(Unit().GetCalSystem().GetScriptTransport().IsScriptActive());
  EXPECT_FALSE(controller->GetFrame());
  EXPECT_TRUE(IsUnitFree());
}

TEST_F(ConfMonWizard, ClosesWhenDoneOrStaysForItsResults) {
  Open();
  Press("Start");
  EXPECT_TRUE(AdvanceUntil(IsUnitFree, kScriptMs));
  EXPECT_THAT(trial.calls, ElementsAre("completed", "left"));

  trial.closeWhenDone = false;
  Open();
  Press("Start");
  Advance(kScriptMs);
  EXPECT_TRUE(FindView(kRunningForm));
  EXPECT_FALSE(IsUnitFree());
  Press("Finish");
  EXPECT_THAT(trial.calls, ElementsAre("completed", "results", "left"));
  EXPECT_TRUE(IsUnitFree());
}

TEST_F(ConfMonWizard, AsksBeforeCancellingOnlyWhenThatIsLogged) {
  Open();
  Press("Start");
  CancelRun("Yes");
  EXPECT_THAT(trial.calls, ElementsAre("stopped", "left"));
  EXPECT_EQ(Logged(L"Trial cancelled"), 1);

  trial.cancelLogText = {};
  Open();
  Press("Start");
  Press(kCancel);
  EXPECT_THAT(trial.calls, ElementsAre("stopped", "left"));
}

TEST_F(ConfMonWizard, TakesUpAStoredRunOnlyWhileTheUnitHoldsIt) {
  Open();
  Press("Start");
  MakeController();
  EXPECT_TRUE(FindView(kRunningForm));
  Advance(kScriptMs);
  EXPECT_THAT(trial.calls, ElementsAre("completed", "left"));

  Open();
  Press("Start");
  controller.reset();
  Unit().GetCalSystem().GetScriptTransport().StopScript();
  Settle();
  MakeController();
  EXPECT_FALSE(controller->GetFrame());
}

}  // namespace
