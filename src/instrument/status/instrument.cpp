#include "instrument/status/instrument.h"

#include "foundation/msg_box.h"
#include "instrument/config/inst_config_5917.h"
#include "texts/instrument.h"

namespace {
constexpr std::uint32_t kPollIntervalMs = 500;
constexpr int kMaxMissedPolls = 60;
}  // namespace

CInstrument::CInstrument(const SManualStatusRecord& manualState, const SAnalyzerStatus& status, CComManualFE& manual,
                         CComOperFE& operation, CScrCommTransport& scripts,
                         std::shared_ptr<const CInstConfig5917> config)
    : manual_(manual),
      operation_(operation),
      scripts_(scripts),
      config_(config),
      statusSource_(status, config),
      manualState_(manualState, manual) {
  pollTimer_.Start(kPollIntervalMs);
}

void CInstrument::OnPollTimer() {
  if (!waiting_) {
    missedPolls_ = 0;
    waiting_ = manual_.ReqManualState(*this);
  } else if (missedPolls_ > kMaxMissedPolls) {
    return CMsgBox::Notice(CStr(LoadFormat(text::AnalyzerSilent) % config_->GetDisplayText()) + text::RestartResumes);
  } else if (!config_->IsDemo() && !manual_.IsLinkHeldUp()) {
    // While a reply handler waits for the operator, it is the program that is silent.
    ++missedPolls_;
  }
  pollTimer_.Start(kPollIntervalMs);
}

void CInstrument::OnManualState(const SManualStatusRecord& record) {
  manualState_.Update(record);
  waiting_ = operation_.ReqStatus(*this);
}

void CInstrument::OnReply100(const SAnalyzerStatus& status) {
  statusSource_.Update(status);
  waiting_ = false;
}
