#include "script_tests/service/wnd_status.h"

#include <algorithm>

#include "foundation/format.h"
#include "foundation/option_flags.h"
#include "script_tests/anl_script.h"
#include "texts/chem_reports.h"
#include "texts/script_tests.h"
#include "texts/service_tests.h"
#include "texts/windows.h"

namespace {

constexpr wchar_t kStepsDone[] = L"%d%% of Steps Complete";
constexpr wchar_t kAllStepsDone[] = L"100% of Steps Complete";

}  // namespace

int StepPercent(std::uint16_t index, std::uint16_t count) {
  return count == 0 ? 0 : static_cast<int>(static_cast<std::uint32_t>(index) * 100U / count);
}

CScrWndStatus::CScrWndStatus(CScrCommTransport* transport) : CScrStateNotify(transport) {
  timer_.SetHandler(this);
  labels_ = {CStr(text::PrepErrorFileLabel), CStr(text::ScriptStepLabel)};
  Register();
}

CScrWndStatus::~CScrWndStatus() {
  timer_.Cancel();
  Unregister();
}

CStr CScrWndStatus::GetLabel(int line) const {
  if (line == 0) return labels_[0];
  return line == 1 && IsOptionSet(EOption::ServiceMode) ? labels_[1] : CStr();
}

CStr CScrWndStatus::GetValue(int line) const { return line == 0 || line == 1 ? values_[line] : CStr(); }

void CScrWndStatus::OnValue4(EScriptState state) {
  switch (state) {
    case EScriptState::Running:
      runState_ = ERunState::Running;
      allDone_ = false;
      break;
    case EScriptState::Finished:
      // The unit may end without reporting a step beyond the last.
      allDone_ = runState_ == ERunState::Running || runState_ == ERunState::Complete || allDone_;
      runState_ = ERunState::Finished;
      break;
    case EScriptState::Cancelled:
      runState_ = ERunState::Aborted;
      allDone_ = false;
      break;
    default:
      runState_ = ERunState::Idle;
  }
}

void CScrWndStatus::OnFlag5(bool suspended) {
  paused_ = suspended;
  if (suspended && !stepWatch_.IsStopped()) stepWatch_.Stop();
  if (!suspended && stepWatch_.IsStopped()) stepWatch_.Resume();
  Repaint();
}

void CScrWndStatus::OnPair6(const SScriptProgress& progress) { OnStep(progress.currentStep); }

void CScrWndStatus::OnScriptValue(int count) {
  count_ = count < 0 || count > kUnknownCount ? kUnknownCount : static_cast<std::uint16_t>(count);
}

void CScrWndStatus::OnGroup12(const SWaitPrompt& prompt) { OnWaitPrompt(prompt.shown); }

void CScrWndStatus::OnScriptText(const CStr& name, CScrAnlScript* script) {
  // Between runs the strip keeps the name of the last, and how far it went.
  if (script) {
    values_[0] = name;
    allDone_ = false;
  }
  script_ = script;
  if (!script) timer_.Cancel();
  Refresh();
}

void CScrWndStatus::OnStep(std::uint16_t index) {
  step_ = index;
  stepWatch_.Restart();
  if (paused_) stepWatch_.Stop();
  if (script_ && index < script_->GetStepCount()) {
    if (script_->HasDuration(index)) OnWaitPrompt(true);
    SetStepDuration(index);
  }
}

void CScrWndStatus::OnWaitPrompt(bool shown) {
  if (!shown || runState_ != ERunState::Running || !script_ || !script_->HasDuration(step_)) return;
  timer_.Start(kTickMs);
  stepWatch_.Restart();
  if (paused_) stepWatch_.Stop();
}

void CScrWndStatus::SetStepDuration(std::uint16_t step) {
  double seconds = 0;
  double minutes = 0;
  const bool hasSeconds = script_->GetDurationSeconds(step, &seconds);
  const bool hasMinutes = !hasSeconds && script_->GetDurationMinutes(step, &minutes);
  if (!hasSeconds && !hasMinutes) return;
  timer_.Start(kTickMs);
  if (seconds > 0) {
    expectedMs_ = static_cast<std::uint32_t>(seconds * 1000);
  } else {
    expectedMs_ = minutes > 0 ? static_cast<std::uint32_t>(minutes * 60'000) : 0;
  }
}

CStr CScrWndStatus::TimingText(std::uint16_t step, bool seconds) const {
  double duration = 0;
  if (!script_ ||
      !(seconds ? script_->GetDurationSeconds(step, &duration) : script_->GetDurationMinutes(step, &duration)))
    return {};
  const double unit = seconds ? 1000.0 : 60'000.0;
  const double expected = expectedMs_ / unit;
  const double elapsed = std::min(stepWatch_.Elapsed() / unit, expected);
  return LoadFormat(seconds ? text::ScriptStepSeconds : text::ScriptStepMinutes) % (step + 1) % elapsed % expected;
}

void CScrWndStatus::Refresh() {
  timer_.Cancel();
  if (runState_ == ERunState::Running && script_) {
    if (step_ < count_) {
      percent_ = StepPercent(step_, count_);
      progressText_ = MakeFormat(kStepsDone) % percent_;
      stepText_ = script_->GetStepLine(step_);
      if (step_ < script_->GetStepCount()) {
        SetStepDuration(step_);
        CStr timing = TimingText(step_, true);
        if (timing.IsEmpty()) timing = TimingText(step_, false);
        if (!timing.IsEmpty()) stepText_ = timing;
      }
      values_[1] = stepText_;
    } else {
      step_ = 0;
      progressText_ = kAllStepsDone;
      percent_ = 100;
      values_[1] = stepText_;
      runState_ = ERunState::Complete;
      allDone_ = true;
    }
  } else if (allDone_) {
    values_[1].Empty();
    percent_ = 100;
    progressText_ = kAllStepsDone;
  } else {
    values_[1].Empty();
    percent_ = 0;
    progressText_.Empty();
  }
  Repaint();
}

void CScrWndStatus::OnTimer() {
  if (paused_) return;
  timer_.Start(kTickMs);
  if (!script_ || step_ >= script_->GetStepCount()) return;
  CStr timing = TimingText(step_, true);
  if (timing.IsEmpty()) timing = TimingText(step_, false);
  if (!timing.IsEmpty()) SetLineValue(timing);
}

void CScrWndStatus::SetLineValue(const CStr& text) {
  values_[1] = text;
  Repaint();
}

void CScrWndStatus::Repaint() const {
  if (repaint_) repaint_();
}
