#include "eventlog_security/log/inst_log_config.h"

#include <algorithm>

CInstLogConfig::CInstLogConfig(std::shared_ptr<const EventLogUnit> unit) : unit_(std::move(unit)) {
  SetViewFactory(NInstLog::MakeDefaultViewFactory(unit_));
}

void CInstLogConfig::SetViewFactory(std::shared_ptr<NInstLog::CViewFactory> factory, int key) {
  viewFactories_[std::max(key, 0)] = std::move(factory);
}

std::shared_ptr<NInstLog::CViewFactory> CInstLogConfig::GetViewFactory(int key) const {
  const auto found = viewFactories_.find(std::max(key, 0));
  return found != viewFactories_.end() ? found->second : nullptr;
}
