#pragma once

#include "link/records/record_block.h"
#include "link/records/script_state.h"
#include "link/records/unit_log_record.h"
#include "platform/lifetime.h"

class CScrAnlScript;
class CScrCommTransport;
class CStr;

/// What the two kinds of sink share. A sink and its transport may be destroyed in either order.
class CScrSink {
 public:
  CScrSink(const CScrSink&) = delete;
  CScrSink& operator=(const CScrSink&) = delete;

  /// Null when the sink has no transport, or has outlived it.
  CScrCommTransport* GetTransport() const { return transportAlive_ ? transport_ : nullptr; }

 protected:
  explicit CScrSink(CScrCommTransport* transport) { Bind(transport); }
  ~CScrSink() = default;
  void Bind(CScrCommTransport* transport);

 private:
  CScrCommTransport* transport_ = nullptr;
  Lifetime::Watcher transportAlive_;
};

/// Follows the state of a unit's script. Each call reports a change.
class CScrStateNotify : public CScrSink {
 public:
  explicit CScrStateNotify(CScrCommTransport* transport) : CScrSink(transport) {}
  virtual ~CScrStateNotify();

  /// Starts listening. When the unit has reported already, the sink is told the present state at once.
  void Register();
  void Unregister();
  /// Moves to another transport, or to none, and stays registered if it was.
  void Rebind(CScrCommTransport* transport);

  // These slots keep the protocol's names: each names the kind of what it carries and the byte of the unit's state
  // message at which that stands.

  /// Carries the script's state, byte 4: it has started, ended or been cleared away.
  virtual void OnValue4(EScriptState) {}
  /// Carries the flag at byte 5: whether the unit holds the script suspended.
  virtual void OnFlag5(bool /*suspended*/) {}
  virtual void OnState(std::uint32_t /*stateWord*/) {}
  /// Carries the pair from byte 6: the step that the script is at and the highest step that it has reached. Told also
  /// when the state word changes.
  virtual void OnPair6(const SScriptProgress&) {}
  /// The value that the script was sent with: its number of steps, or CScrCommTransport::kNoStepCount.
  virtual void OnScriptValue(int) {}
  /// Carries the wait prompt, the group whose flag stands at byte 12: whether one is shown, its serial, its kind and
  /// its number in the script.
  virtual void OnGroup12(const SWaitPrompt&) {}
  virtual void OnGroup18(const SDataPrompt&) {}
  /// Follows every state message, whether or not anything changed.
  virtual void OnStateDone() {}
  virtual void OnScriptText(const CStr& /*name*/, CScrAnlScript* /*script*/) {}
};

/// Follows what a unit's scripts log and record. Records and blocks are valid during the call.
class CScrDataNotify : public CScrSink {
 public:
  explicit CScrDataNotify(CScrCommTransport* transport) : CScrSink(transport) {}
  virtual ~CScrDataNotify();

  /// Starts listening. When the unit has reported already, the sink is told its log range and streams at once.
  void Register();
  /// Also drops the answers that are still due to this sink.
  void Unregister();

  virtual void OnRecordInfo(const SLogRange&) {}
  virtual void OnStream(std::uint16_t /*stream*/, const SStreamState&) {}
  /// A log record has arrived, whoever asked for it.
  virtual void OnRecordId(std::uint16_t /*number*/) {}

  // The answers to this sink's own requests.
  virtual void OnRecord(const CUnitLogRecord&) {}
  virtual void OnRecordsDone() {}
  virtual void OnBlock(const CRecordBlock&) {}
};

/// Told when a script is sent and when it is stopped, so that log records can be dated from the script's start.
class CScrRunObserver {
 public:
  virtual void OnScriptSent() = 0;
  virtual void OnScriptStopped() = 0;

 protected:
  ~CScrRunObserver() = default;
};
