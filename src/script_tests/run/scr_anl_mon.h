#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "foundation/debug_show_state.h"
#include "foundation/events/time_one_shot.h"
#include "foundation/str.h"
#include "link/channels/scr_notify.h"
#include "ui_framework/wizard/wizzard_state.h"

class CAnalysisSamplesData;
class CInstConfigBase;
class CScrAnlMon;
class CScrCollectedData;
class CScrSample;
class CScrScriptBase;
class CScrWaitPrompt;
class CScrWaitPromptData;

/// Fetches the recorded blocks of a running script, one request at a time, into the run's document.
class CScrAnlMonTable final : public CScrDataNotify, private CTimeOneShotEvH {
 public:
  static constexpr std::uint16_t kTables = 128;
  static constexpr std::uint32_t kPollMs = 5000;
  /// A request that has no answer after this long is taken as lost.
  static constexpr std::uint32_t kAnswerMs = 5000;
  /// Failed tries after which a finishing run gives up a table.
  static constexpr int kMaxTries = 3;
  static constexpr std::size_t kStateSize = 2 + 5 * kTables * 2;

  enum class EMode : std::int32_t { Idle = 0, Running = 1, Finishing = 2 };

  CScrAnlMonTable(CScrAnlMon& monitor, CScrCommTransport* transport);
  ~CScrAnlMonTable() override;

  void Start();
  void Resume();
  /// After a restart, goes on from what the document holds rather than from what was fetched before: the state may
  /// have reached the disk when the document did not, or the other way round.
  void TakeUpFrom(const CScrCollectedData& data);
  void Finish();
  EMode GetMode() const { return mode_; }
  bool IsRequestOutstanding() const { return outstanding_; }
  /// Whether a finishing run gave up a table whose data the unit would not send.
  bool HasGivenUp() const { return givenUp_; }

  static std::size_t GetStateSize() { return kStateSize; }
  void WriteState(ByteWriter& out) const;
  void ReadState(ByteReader& in);

  void OnStream(std::uint16_t stream, const SStreamState& state) override;
  void OnBlock(const CRecordBlock& block) override;

 private:
  void OnTimer() override;
  void Poll();
  /// The table to ask for next, or kTables for none.
  std::uint16_t ChooseTable() const;
  void Request(std::uint16_t table);
  void TryFailed();

  CScrAnlMon& monitor_;
  bool outstanding_ = false;
  bool pollArmed_ = false;
  bool givenUp_ = false;
  std::array<std::uint16_t, kTables> available_{};
  std::array<std::uint16_t, kTables> first_{};
  std::array<std::uint16_t, kTables> entries_{};
  std::array<std::uint16_t, kTables> next_{};
  std::array<std::uint16_t, kTables> taken_{};
  std::array<std::uint8_t, kTables> failures_{};
  std::array<bool, kTables> skipped_{};
  std::array<CTickStopwatch, kTables> sinceBlock_;
  CTimeOneShot timer_;
  EMode mode_ = EMode::Idle;
  std::uint16_t requestedTable_ = 0;
  std::uint16_t requestedBlock_ = 0;
};

/// Counts the log records of a running script, so that the run ends only after its last one.
class CScrAnlMonLog final : public CScrDataNotify {
 public:
  static constexpr std::size_t kStateSize = 6;
  using EMode = CScrAnlMonTable::EMode;

  CScrAnlMonLog(CScrAnlMon& monitor, CScrCommTransport* transport);
  ~CScrAnlMonLog() override;

  void Start();
  void Resume() { Start(); }
  void Finish();
  EMode GetMode() const { return mode_; }
  std::uint16_t GetExpected() const { return expected_; }
  std::uint16_t GetReceived() const { return received_; }

  static std::size_t GetStateSize() { return kStateSize; }
  void WriteState(ByteWriter& out) const;
  void ReadState(ByteReader& in);

  void OnRecordInfo(const SLogRange& range) override;
  void OnRecordId(std::uint16_t number) override;

 private:
  void Finished();

  CScrAnlMon& monitor_;
  std::uint16_t expected_ = 0;
  std::uint16_t received_ = 0;
  EMode mode_ = EMode::Idle;
};

/// Sends the script, follows its state and shows its prompts.
class CScrAnlMonCtrl final : public CScrStateNotify, private CTimeOneShotEvH {
 public:
  static constexpr std::size_t kScriptCapacity = 1024000;
  static constexpr std::uint32_t kEndDelayMs = 2000;

  CScrAnlMonCtrl(CScrAnlMon& monitor, CScrCommTransport* transport);
  ~CScrAnlMonCtrl() override;

  void Start();
  void Resume() { Register(); }
  void EndRun();
  /// The wait between the end of the script and the end of the panels.
  void StartEndDelay();

  CScrWaitPrompt* GetWaitPrompt() const { return waitPrompt_.get(); }
  CScrWaitPromptData* GetDataPrompt() const { return dataPrompt_.get(); }

  // What the prompts call.
  void ContinueScript();
  void SendPromptValue(float value);
  void AbortScript();
  void ForgetWaitPrompt(const CScrWaitPrompt* prompt);
  void ForgetDataPrompt(const CScrWaitPromptData* prompt);

  /// The script's state (byte 4 of the state message).
  void OnValue4(EScriptState state) override;
  /// Whether the unit holds the script suspended (byte 5).
  void OnFlag5(bool suspended) override;
  /// The wait prompt (from byte 12), which the monitor shows or takes away.
  void OnGroup12(const SWaitPrompt& prompt) override;
  void OnGroup18(const SDataPrompt& prompt) override;

 private:
  void OnTimer() override;

  CScrAnlMon& monitor_;
  std::unique_ptr<CScrWaitPrompt> waitPrompt_;
  std::shared_ptr<CScrWaitPromptData> dataPrompt_;
  CTimeOneShot timer_;
};

/// Runs the script of the script test at port 0 of the sample table and follows it until the unit is idle again and
/// every recorded value and log record has arrived. A derived state answers for the document and the operator.
class CScrAnlMon : public CWizzardState, public CDebugShowStateItem, private CTimeOneShotEvH {
 public:
  static constexpr std::uint16_t kStateVersion = 1;
  static constexpr std::size_t kStateSize = 2 + CScrAnlMonLog::kStateSize + CScrAnlMonTable::kStateSize;
  static constexpr std::uint32_t kIdleCheckMs = 1000;

  CScrAnlMon(CWizzardState* owner, CScrCommTransport* transport, std::shared_ptr<CInstConfigBase> unit,
             std::shared_ptr<CAnalysisSamplesData> samples);
  ~CScrAnlMon() override;

  void Enter() override;
  bool Activate() override;
  static std::size_t GetStateSize() { return kStateSize; }
  void ReadState(ByteReader& in) override;
  void WriteState(ByteWriter& out) const override;

  CStr GetStateName() const override;
  void WriteState(std::ostream& out) const override;

  /// The script test at port 0, or null.
  std::shared_ptr<CScrSample> GetDocument() const;
  CScrCommTransport* GetTransport() const { return transport_; }
  const std::shared_ptr<CInstConfigBase>& GetUnit() const { return unit_; }
  const std::shared_ptr<CAnalysisSamplesData>& GetSamples() const { return samples_; }
  CScrAnlMonCtrl& GetControl() { return *control_; }
  CScrAnlMonTable& GetTable() { return *table_; }
  CScrAnlMonLog& GetLog() { return *log_; }
  EScriptState GetLastState() const { return lastState_; }
  int GetPendingPanels() const { return pending_; }

  void PanelFinished();
  void FinishPanels();
  void OnScriptState(EScriptState state);
  /// Saves the document into its own file. The first failure of a run is told to the operator; the data stay, and
  /// go with the next save.
  void SaveDocument();
  /// Whether the last save of the document failed.
  bool HasUnsavedData() const { return unsaved_; }

  virtual CStr GetPromptCaption() = 0;
  virtual CStr GetWaitPromptText(std::uint8_t kind, std::uint16_t number) = 0;
  /// An empty command script of the unit's kind, which its steps can be compiled into.
  virtual std::unique_ptr<CScrScriptBase> CreateScript(std::size_t capacity);
  virtual void BuildScript(CScrScriptBase& script) = 0;
  virtual std::uint16_t GetStepCount() = 0;
  virtual CStr GetDataPromptText(std::uint16_t step, std::uint16_t number);
  /// A step's own data prompt, already shown; null for the default one.
  virtual std::shared_ptr<CScrWaitPromptData> CreateDataPrompt(std::uint16_t step, std::uint16_t number,
                                                               const CStr& caption);
  virtual void OnScriptPaused(bool paused);
  virtual void OnRecordingFinished() = 0;
  virtual void OnRecordingStarted() = 0;
  virtual void DescribeRunSource() = 0;
  virtual void OnDataBlock(const CRecordBlock& block, std::uint16_t taken) = 0;
  virtual void OnLogFinished() = 0;
  virtual void OnLogStarted() = 0;
  virtual void OnRunComplete() = 0;
  /// The run ended without some of its recorded data, which the unit would not send; tells the operator.
  virtual void OnDataIncomplete();

 private:
  void OnTimer() override;

  std::shared_ptr<CInstConfigBase> unit_;
  std::int16_t pending_ = 0;
  CScrCommTransport* transport_;
  std::shared_ptr<CAnalysisSamplesData> samples_;
  std::unique_ptr<CScrAnlMonLog> log_;
  std::unique_ptr<CScrAnlMonTable> table_;
  std::unique_ptr<CScrAnlMonCtrl> control_;
  CStr title_;
  CTimeOneShot timer_;
  EScriptState lastState_ = EScriptState::Idle;
  bool saveFailureTold_ = false;
  bool unsaved_ = false;
};
