#pragma once

#include "foundation/debug_show_state.h"
#include "foundation/str.h"
#include "link/channels/init_item.h"
#include "link/channels/scr_notify.h"
#include "link/layers/comm_transport.h"
#include "platform/observer_list.h"

class CScrScriptBase;

/// Runs command scripts on a unit and follows them for its sinks. As a start-up item it is ready once the unit has
/// reported its script state. All senders return false when the request could not be queued.
class CScrCommTransport final : public CCommTransport, public CInitItem, public CDebugShowStateItem {
 public:
  /// The value of a script that is not made of steps, such as a calibration's.
  static constexpr int kNoStepCount = 0xFFFF;
  /// Of each kind; further sinks are not registered.
  static constexpr std::size_t kMaxSinks = 20;

  CScrCommTransport(CCommDataLink& link, EChannel channel);

  bool ReqState();
  /// Asks for log records. `sink`, which must be bound to this transport, takes the place of any that still waits.
  bool ReqRecords(std::uint32_t firstNumber, CScrDataNotify& sink);
  /// Asks for a block of recorded data; `sink` as above.
  bool ReqBlock(std::uint16_t stream, std::uint16_t sequence, CScrDataNotify& sink);

  /// Tells the state sinks `value`, the number of steps, and sends the script.
  bool RunScript(int value, const CScrScriptBase& script);
  bool ContinueWait();
  bool SendPromptValue(float value);
  bool SkipStep();
  bool SuspendScript();
  bool ResumeScript();
  bool CancelScript();
  /// Tells the unit that the script's outcome has been taken, so that it becomes idle.
  bool StopScript();

  /// Tells the state sinks, now and when they register, which script runs. `script` is not owned.
  void SetScriptText(const CStr& name, CScrAnlScript* script);
  void ClearScriptTag() { script_ = nullptr; }
  void SetScriptValue(int value);

  /// The state that the unit reported last; inside a sink's call already the new one.
  EScriptState GetValue4() const { return state_.state; }
  /// The current step, likewise.
  std::uint16_t GetWord6() const { return state_.progress.currentStep; }
  /// Whether the unit holds a script, running or ended.
  bool IsScriptActive() const { return state_.state != EScriptState::Idle; }

  /// `monitor` is not owned and may be null.
  void SetLogMonitor(CScrRunObserver* monitor) { logMonitor_ = monitor; }
  CScrRunObserver* GetLogMonitor() const { return logMonitor_; }

  CStr GetStateName() const override;
  void WriteState(std::ostream& out) const override;

 private:
  friend class CScrSink;
  friend class CScrStateNotify;
  friend class CScrDataNotify;

  void AddSink(CScrStateNotify& sink);
  void AddSink(CScrDataNotify& sink);
  void RemoveSink(CScrDataNotify& sink);

  void OnMessage(MessageId id, ByteSpan data) override;
  void OnStateMessage(ByteSpan data);
  void ReportChanges(const SScriptState& before);
  void OnLogRecords(ByteSpan data);
  void OnBlockMessage(ByteSpan data);

  bool stateReceived_ = false;
  SScriptState state_;
  std::array<SStreamState, kMaxScriptStreams> streams_{};
  CStr scriptName_;
  CScrAnlScript* script_ = nullptr;
  int scriptValue_ = -1;

  ObserverList<CScrStateNotify> stateSinks_;
  ObserverList<CScrDataNotify> dataSinks_;
  CScrDataNotify* recordSink_ = nullptr;
  CScrDataNotify* blockSink_ = nullptr;
  CScrRunObserver* logMonitor_ = nullptr;
  Lifetime lifetime_;
};
