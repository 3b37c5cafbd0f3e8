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

std::uint16_t RepeatBlockEnd(const CScrAnlScript& script, std::uint16_t start) {
  const std::uint16_t count = script.GetStepCount();
  int depth = 0;
  for (std::uint16_t i = start; i < count; ++i) {
    const CScrAnlStep* step = script.GetStep(i);
    if (step->IsRepeatStart()) ++depth;
    if (step->IsRepeatStop() && --depth == 0) return i;
  }
  return count;
}

std::uint64_t StepsRun(const CScrAnlScript& script, std::uint16_t from, std::uint16_t to) {
  std::uint64_t steps = 0;
  for (std::uint16_t i = from; i < to && i < script.GetStepCount();) {
    const CScrAnlStep* step = script.GetStep(i);
    ++steps;
    if (!step->IsRepeatStart()) {
      ++i;
      continue;
    }
    // The block's steps and its stop, as often as the block runs.
    const std::uint16_t end = std::min(RepeatBlockEnd(script, i), static_cast<std::uint16_t>(to - 1));
    steps += step->GetMostRepeats() * StepsRun(script, i + 1, end + 1);
    i = end + 1;
  }
  return steps;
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
      allDone_ = cancelled_ = false;
      break;
    case EScriptState::Finished:
      // The unit may end without reporting a step beyond the last.
      allDone_ = runState_ == ERunState::Running || runState_ == ERunState::Complete || allDone_;
      runState_ = ERunState::Finished;
      break;
    case EScriptState::Cancelled:
      runState_ = ERunState::Aborted;
      allDone_ = false;
      cancelled_ = true;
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
    allDone_ = cancelled_ = false;
  }
  script_ = script;
  passes_.assign(script ? script->GetStepCount() : 0, 0);
  if (!script) timer_.Cancel();
  Refresh();
}

void CScrWndStatus::OnStep(std::uint16_t index) {
  CountPasses(step_, index);
  step_ = index;
  stepWatch_.Restart();
  if (paused_) stepWatch_.Stop();
  if (script_ && index < script_->GetStepCount()) {
    if (script_->HasDuration(index)) OnWaitPrompt(true);
    SetStepDuration(index);
  }
}

void CScrWndStatus::CountPasses(std::uint16_t from, std::uint16_t to) {
  if (!script_ || passes_.size() != script_->GetStepCount() || from >= passes_.size() || to >= passes_.size()) return;
  for (std::uint16_t start = 0; start < passes_.size(); ++start) {
    if (!script_->GetStep(start)->IsRepeatStart()) continue;
    const std::uint16_t end = RepeatBlockEnd(*script_, start);
    const bool wasInside = start < from && from <= end;
    const bool isInside = start < to && to <= end;
    if (isInside && !wasInside) passes_[start] = 0;
  }
  if (to >= from) return;
  // Back to the start of the innermost block that holds both steps: its next pass. The blocks inside it start anew.
  std::uint16_t innermost = passes_.size();
  for (std::uint16_t start = 0; start < to; ++start) {
    if (script_->GetStep(start)->IsRepeatStart() && from <= RepeatBlockEnd(*script_, start)) innermost = start;
  }
  if (innermost == passes_.size()) return;
  const std::uint32_t most = script_->GetStep(innermost)->GetMostRepeats();
  passes_[innermost] = std::min(passes_[innermost] + 1, most - 1);
  for (std::uint16_t inner = innermost + 1; inner < passes_.size(); ++inner) passes_[inner] = 0;
}

int CScrWndStatus::ShareDone() const {
  // Without repeat blocks, or without the script the unit was sent, the share of the steps.
  if (!script_ || script_->GetStepCount() != count_ || passes_.size() != count_) return StepPercent(step_, count_);
  const std::uint64_t all = StepsRun(*script_, 0, count_);
  // The steps before the current one: every pass of a block that is done, then the passes done of each block that
  // holds the step.
  std::uint64_t done = 0;
  std::uint16_t from = 0;
  for (std::uint16_t start = 0; start < step_; ++start) {
    if (!script_->GetStep(start)->IsRepeatStart()) continue;
    const std::uint16_t end = RepeatBlockEnd(*script_, start);
    if (end < step_) continue;
    done += StepsRun(*script_, from, start + 1) + passes_[start] * StepsRun(*script_, start + 1, end + 1);
    from = start + 1;
  }
  done += StepsRun(*script_, from, step_);
  return all == 0 ? 0 : static_cast<int>(std::min<std::uint64_t>(done * 100 / all, 99));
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
      percent_ = ShareDone();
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
  } else if (cancelled_) {
    // Until the unit has ended the test, and afterwards, the strip says how far it went.
    const bool ending = runState_ == ERunState::Aborted;
    values_[1] = ending ? CStr(text::TestCancelling) : CStr();
    progressText_ = LoadFormat(ending ? text::TestCancellingShare : text::TestCancelledShare) % percent_;
  } else {
    values_[1].Empty();
    percent_ = 0;
    progressText_.Empty();
  }
  Repaint();
}

void CScrWndStatus::OnTimer() {
  if (paused_ || runState_ != ERunState::Running) return;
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
