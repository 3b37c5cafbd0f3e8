#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/events/time_one_shot.h"
#include "foundation/str.h"
#include "link/channels/scr_notify.h"

class CScrAnlScript;

/// What a script-test window shows of the script that runs on its unit: the script's name, the step and the time spent
/// in a timed step, and the share of the steps done. It follows every run of the unit's transport.
class CScrWndStatus final : public CScrStateNotify, private CTimeOneShotEvH {
 public:
  /// The step count before the unit has reported it.
  static constexpr std::uint16_t kUnknownCount = 0xFFFF;
  static constexpr std::uint32_t kTickMs = 500;
  enum class ERunState : std::int32_t { Idle = 0, Running = 1, Complete = 2, Finished = 3, Aborted = 4 };

  /// Registers with the transport, which answers at once when it has heard from the unit.
  explicit CScrWndStatus(CScrCommTransport* transport);
  ~CScrWndStatus() override;

  /// Line 0 names the file, line 1 the step; line 1's label only shows in service mode.
  CStr GetLabel(int line) const;
  CStr GetValue(int line) const;
  const CStr& GetProgressText() const { return progressText_; }
  int GetPercent() const { return percent_; }
  bool IsPaused() const { return paused_; }
  ERunState GetRunState() const { return runState_; }
  /// Called whenever something shown has changed; may be empty.
  void SetRepaint(std::function<void()> repaint) { repaint_ = std::move(repaint); }

  /// The script's state (byte 4 of the state message).
  void OnValue4(EScriptState state) override;
  /// Whether the unit holds the script suspended (byte 5).
  void OnFlag5(bool suspended) override;
  /// The step that the script is at (from byte 6).
  void OnPair6(const SScriptProgress& progress) override;
  void OnScriptValue(int count) override;
  /// The wait prompt (from byte 12): whether one is shown.
  void OnGroup12(const SWaitPrompt& prompt) override;
  void OnStateDone() override { Refresh(); }
  void OnScriptText(const CStr& name, CScrAnlScript* script) override;

  void Refresh();

 private:
  void OnTimer() override;
  void OnStep(std::uint16_t index);
  /// Follows the passes of the repeat blocks as the unit goes back to the start of one.
  void CountPasses(std::uint16_t from, std::uint16_t to);
  int ShareDone() const;
  void OnWaitPrompt(bool shown);
  void SetStepDuration(std::uint16_t step);
  /// Empty when the step has no duration of that kind.
  CStr TimingText(std::uint16_t step, bool seconds) const;
  void SetLineValue(const CStr& text);
  void Repaint() const;

  std::array<CStr, 2> labels_;
  std::array<CStr, 2> values_;
  CStr progressText_;
  int percent_ = 0;
  std::uint16_t step_ = 0;
  std::uint16_t count_ = kUnknownCount;
  /// For each repeat start of the script, the pass of its block that runs or ran last, from 0.
  std::vector<std::uint32_t> passes_;
  bool paused_ = false;
  ERunState runState_ = ERunState::Idle;
  /// The last run went through all its steps: the strip says so until the next begins.
  bool allDone_ = false;
  /// The last run was cancelled: the strip says so, with the share that it had done, until the next begins.
  bool cancelled_ = false;
  CStr stepText_;
  CTimeOneShot timer_;
  CTickStopwatch stepWatch_;
  std::uint32_t expectedMs_ = 0;
  CScrAnlScript* script_ = nullptr;
  std::function<void()> repaint_;
};

/// The share of steps done, truncated: 37 for step index 3 of 8, 0 while the count is not known.
int StepPercent(std::uint16_t index, std::uint16_t count);

/// The index of the repeat stop that ends the block of the repeat start at `start`; the step count when none does.
std::uint16_t RepeatBlockEnd(const CScrAnlScript& script, std::uint16_t start);
/// How many steps the unit runs from step `from` up to, not including, step `to`, each repeat block whose start lies
/// in that range counted as often as it runs at the most.
std::uint64_t StepsRun(const CScrAnlScript& script, std::uint16_t from, std::uint16_t to);
