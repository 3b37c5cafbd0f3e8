#include "degas/unit/inst_config_529.h"

#include <algorithm>

#include "degas/unit/degas_event_texts.h"
#include "eventlog_security/log/expansion.h"
#include "foundation/format.h"
#include "texts/degas_unit.h"

namespace {

/// The messages that name the step of a port, by its code.
constexpr int kFirstStepMessage = 2000;
constexpr int kFirstScriptMessage = 2100;

}  // namespace

CInstConfig529::CInstConfig529(int unitNumber) : CInstConfigBase(unitNumber, kFolder, L"Drystage %d", kFirstUnitBase) {
  RegisterDegasEventTexts();
}

CStr CInstConfig529::GetDisplayText() const {
  return LoadFormat(text::DegasUnitDisplayText) % GetUnitNumber() % GetUnitId();
}

bool CInstConfig529::HasFreePort() const { return std::ranges::find(portActive_, false) != portActive_.end(); }

bool CInstConfig529::IsBusy() const {
  return CInstConfigBase::IsBusy() || std::ranges::find(portActive_, true) != portActive_.end();
}

void CInstConfig529::SetPortActive(std::uint32_t port) {
  if (port >= kDegasPorts) return;
  const bool wasBusy = IsBusy();
  portActive_[port] = true;
  if (!wasBusy) NotifyBusyChanged();
}

void CInstConfig529::ClearPortActive(std::uint32_t port) {
  if (port >= kDegasPorts) return;
  const bool wasBusy = IsBusy();
  portActive_[port] = false;
  if (wasBusy && !IsBusy()) NotifyBusyChanged();
}

CStr CInstConfig529::FormatUnitMessage(int messageNumber, std::span<const float> values) const {
  if (!CFmtNum::LoadMessageTemplate(messageNumber).IsEmpty())
    return CFmtNum::CExpansion(messageNumber, values, this).Text;
  if (messageNumber >= kFirstStepMessage && messageNumber < kFirstScriptMessage)
    return LoadFormat(text::DegasOtherStep) % (messageNumber - kFirstStepMessage);
  return LoadFormat(text::DegasOtherMessage) % messageNumber;
}
