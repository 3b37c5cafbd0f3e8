#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "analysis/run/analysis_state_interface.h"
#include "foundation/records/date_time_value.h"
#include "instrument/config/unit_subset.h"
#include "platform/posted_calls.h"
#include "report_model/report_dest.h"
#include "script_tests/run/scr_anl_mon.h"
#include "ui_framework/wizard/wizzard_handler.h"

class CInstConfigBase;
class CInstLog;
class CScrCommTransport;
class CServiceTestAnalysisState;
class CServiceTestAnalysisStateView;
class CServiceTestSamplesData;
class CWizardHeader;

/// The kinds of service-test activity of a unit; the number is also the wizard's run mode.
enum class EServiceTestKind : std::int32_t { Analysis = 0, Degas = 1, UserDiagnostics = 2, Scheduled = 3 };

/// What a service-test wizard needs of its unit.
struct SServiceTestUnit {
  std::shared_ptr<CInstConfigBase> config;
  std::shared_ptr<CInstLog> log;
  CScrCommTransport* transport = nullptr;
  /// An empty command script of the unit's kind.
  std::function<std::unique_ptr<CScrScriptBase>(std::size_t capacity)> makeScript;
};

/// Drives one service-test activity of a unit: the choice of the test, then its run on the unit and its end. It keeps
/// its sample table, report destination and name counter as a record in the unit's state file, rewritten at every
/// change of step, and comes back into a run that the unit still holds when the program starts again. From `Enter` to
/// `Leave` the unit is busy, and the program is started again after a logon.
class CServiceTestWizard : public CWizzardHandler, public UnitSubset {
 public:
  enum State { Idle = 0, SelectSamples = 1, Running = 2 };
  static constexpr std::uint8_t kRecordVersion = 5;

  CServiceTestWizard(EServiceTestKind kind, SServiceTestUnit unit);
  ~CServiceTestWizard() override;

  EServiceTestKind GetKind() const { return kind_; }
  int GetRunMode() const { return static_cast<int>(kind_); }
  int GetDeviceKind() const;
  const SServiceTestUnit& GetServiceUnit() const { return unit_; }
  const std::shared_ptr<CServiceTestSamplesData>& GetSamples() const { return samples_; }
  CReportDest& GetReportDestination() { return destination_; }
  std::uint16_t GetNameCounter() const { return nameCounter_; }
  void SetNameCounter(std::uint16_t counter) { nameCounter_ = counter; }
  CWizardHeader* GetHeader() const;

  virtual bool IsActive() const { return GetCurrentIndex() != Idle && GetCurrentIndex() != kNoState; }
  virtual bool IsRunningTest() const { return GetCurrentIndex() == Running; }
  /// The header of the frame that shows the wizard, or null; a run that goes on takes it over.
  virtual void SetFrame(CWizardHeader* header);
  /// Lets the operator choose where the reports go; Cancel leaves the destination as it was.
  void EditReportDestination();
  void SetSamplesReady(bool ready);
  /// Null outside a run.
  CServiceTestAnalysisState* GetRunState() const;

  void Enter() override;
  void Leave() override;
  bool Activate() override;
  void OnButton1() override;
  void OnButton3() override;
  void OnStateChanged() override { SaveState(); }
  CKQFrameInterface* CreateView(CInstrumentSystemFrame& frame) override;
  /// Shows the buttons that a step offers.
  virtual void SetButtons(int state);
  /// Writes the record to the state file; the first failure is told to the operator, and the wizard goes on.
  virtual void SaveState();
  /// Notes in the record that the outputs of the run of `test` are owed, before the test is saved as ended, so that a
  /// program that ends before `WriteRunOutputs` makes them at its next start.
  void OweRunOutputs(const CFileSpec& test);
  /// The reports, the exchange file and the report file of the ended run of `test`, from its saved file. They are owed
  /// no more afterwards.
  void WriteRunOutputs(const CFileSpec& test);
  /// Notes that the run of `test` is lost, or no longer: a run whose end a full disk still held back as its window
  /// closed is marked by the next start that can save it, as a run lost with the program is.
  void SetLostRun(const CFileSpec& test, bool lost);

  SubsetType GetTypeId() const override;
  std::uint8_t GetVersion() const override { return kRecordVersion; }
  bool ConvertVersion(std::uint8_t stored) override { return stored < kRecordVersion; }
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 protected:
  std::unique_ptr<CWizzardState> CreateState(int index) override;
  bool IsConstructing() const { return constructing_; }
  /// Marks the tests of the lost runs, and keeps in the record those whose mark could not be saved, and for a moment
  /// those that the operator has just been told of: a program killed before the notice could be seen tells it again.
  void CloseLostRuns();
  /// A run that the record holds but the unit no longer runs, as after a crash that the unit did not survive either:
  /// its test is marked interrupted with the rows that it has, and the operator is told (`told`); a test whose own log
  /// ends the run is marked as it ended, and its outputs are owed. False while the mark could not be saved.
  bool CloseLostRun(const CFileSpec& file, bool& told);
  /// The record forgets the lost runs that the operator has been told of.
  void ForgetToldLostRuns();
  /// Makes, from the event loop, the outputs that a program ended before making; when their test cannot be read, names
  /// them once instead.
  void MakeOwedOutputs();
  void SetBusy(bool busy);

 private:
  const EServiceTestKind kind_;
  SServiceTestUnit unit_;
  std::shared_ptr<CServiceTestSamplesData> samples_;
  CReportDest destination_;
  std::uint16_t nameCounter_ = 0;
  QPointer<CWizardHeader> header_;
  bool constructing_ = true;
  bool restarting_ = false;
  bool saveFailureTold_ = false;
  bool runSaveFailureTold_ = false;
  /// The test whose run has ended without its outputs yet; empty for none.
  CFileSpec owedOutputs_;
  PostedCalls posted_;
  /// The tests of runs that the unit lost while the program was gone, until their mark is saved and told.
  std::vector<CFileSpec> lostTests_;
  /// Those of them whose notice stands since this start.
  std::vector<CFileSpec> toldLostTests_;
  CTimeOneShot forgetToldLostTests_{[this] { ForgetToldLostRuns(); }};
};

/// Runs the tests of a schedule entry one after the other, without the operator: it asks first about a test that
/// wants it, when the entry allows, and ends when the tests are done or the operator has cancelled one. A scheduled run
/// is never taken up again, but its record is stored as the others are, so that the next start marks the test of a
/// run that the program lost as interrupted.
class CSchedDiagWizard final : public CServiceTestWizard {
 public:
  explicit CSchedDiagWizard(SServiceTestUnit unit);

  void SetTests(std::vector<CFileSpec> tests) { tests_ = std::move(tests); }
  const std::vector<CFileSpec>& GetTests() const { return tests_; }
  void SetPromptEnabled(bool enabled) { promptEnabled_ = enabled; }
  void SetPromptMinutes(std::uint16_t minutes) { promptMinutes_ = minutes; }

  void Enter() override;
  void Leave() override;
  bool Activate() override { return false; }
  void SetButtons(int state) override;
  void OnButton2() override;
  void OnButton3() override;
  CKQFrameInterface* CreateView(CInstrumentSystemFrame& frame) override;

 protected:
  std::unique_ptr<CWizzardState> CreateState(int index) override;

 private:
  std::vector<CFileSpec> tests_;
  bool promptEnabled_ = false;
  std::uint16_t promptMinutes_ = 0;
};

/// The run of a service test: it builds the script from the document at port 0, stores what the unit records in the
/// document, logs the run's start and end in the document's log and the unit's event log, drives the header's run
/// buttons, and at the end saves the document, writes its data-exchange file and makes its reports.
class CServiceTestAnalysisState final : public CScrAnlMon, public CAnalysisStateInterface {
 public:
  CServiceTestAnalysisState(CServiceTestWizard& owner, std::shared_ptr<CServiceTestSamplesData> samples);
  /// Clears the transport's script, so that no sink is left with it.
  ~CServiceTestAnalysisState() override;

  bool IsComplete() const { return complete_; }
  void SetWizardHeader(CWizardHeader* header);
  void SetView(CServiceTestAnalysisStateView* view) { view_ = view; }

  void Enter() override;
  void Leave() override;
  bool Activate() override;
  CKQFrameInterface* CreateView(CInstrumentSystemFrame& frame) override;
  void OnButton0() override;
  void OnButton1() override { Finish(1); }
  void OnButton2() override;
  void OnButton3() override { Finish(3); }

  // The operations of the header's prompts.
  void Cancel() override;
  void Suspend() override;
  void Resume() override;
  void Skip() override;
  /// Only while the test runs.
  bool IsOperationAllowed(EAnalysisOperation operation, int port) const override;
  SOperationWording GetWording(EAnalysisOperation operation) const override;
  /// The run buttons that the question of a cancel took away come back.
  void OnOperationDeclined(EAnalysisOperation operation) override;

  CStr GetPromptCaption() override;
  CStr GetWaitPromptText(std::uint8_t kind, std::uint16_t number) override;
  std::unique_ptr<CScrScriptBase> CreateScript(std::size_t capacity) override;
  void BuildScript(CScrScriptBase& script) override;
  std::uint16_t GetStepCount() override;
  CStr GetDataPromptText(std::uint16_t step, std::uint16_t number) override;
  std::shared_ptr<CScrWaitPromptData> CreateDataPrompt(std::uint16_t step, std::uint16_t number,
                                                       const CStr& caption) override;
  void OnRecordingStarted() override;
  void DescribeRunSource() override;
  void OnDataBlock(const CRecordBlock& block, std::uint16_t taken) override;
  void OnRecordingFinished() override;
  void OnLogStarted() override;
  void OnLogFinished() override;
  void OnRunComplete() override;

 private:
  void Finish(int result);
  /// Opens the test at port 0 again for the run, unless it is open for one already.
  void HoldTestForRun();
  /// The line in the test's log and, unless `untilSaved`, in the unit's log at once. With `untilSaved` the unit's
  /// log gets it once the test has been saved with it (`TellUnitOfEnd`).
  void LogEntry(TextId text, bool untilSaved = false);
  /// The end's line in the unit's log, once the test's file says that it ended.
  void TellUnitOfEnd();
  void SetRunButtons(bool skip, bool suspend, bool resume);
  /// Tells the transport's sinks and the log monitor which script runs.
  void TellScript(CScrSample& document);
  /// Takes back what `TellScript` told, once.
  void ForgetScript();
  /// Takes this state's operations off the header, unless another state has it now.
  void ReleaseHeader();
  void MarkPortComplete();
  /// The outputs of the ended run, once.
  void WriteRunOutputs(const CScrSample& document);
  /// Makes the outputs of the ended run, or goes on to the next test of a scheduled run, once its test is saved; while
  /// a full disk holds its data back, tries to save them again every 10 seconds.
  void WriteOutputsOnceSaved();

  CServiceTestWizard& wizard_;
  QPointer<CWizardHeader> header_;
  CServiceTestAnalysisStateView* view_ = nullptr;
  bool complete_ = false;
  bool toldScript_ = false;
  bool outputsPending_ = false;
  CStr endLine_;
  CDateTimeValue endTime_;
  CTimeOneShot saveRetry_{[this] {
    SaveDocument();
    WriteOutputsOnceSaved();
  }};
};

/// The unit's script-test script kind: 1 for a degas unit, 0 for an analyzer.
int ScriptKindOf(const CInstConfigBase& config);
