#include "foundation/events/event_server.h"

#include <utility>

void CEventServer::Add(SEventSubscription subscription) {
  subscriptions_.Add(std::make_shared<SEventSubscription>(std::move(subscription)));
}

void CEventServer::Unsubscribe(EEventKind kind, const void* target, uint32_t firstId) {
  subscriptions_.RemoveIf([&](const SEventSubscription& s) {
    return s.kind == kind && s.target == target && (kind != EEventKind::WindowClosing || s.firstId == firstId);
  });
}

void CEventServer::UnsubscribeAll(const void* target) {
  subscriptions_.RemoveIf([&](const SEventSubscription& s) { return s.target == target; });
}

void CEventServer::Fire(void* sender, EEventKind kind, uint32_t id, int code, int data) {
  if (!enabled_) return;
  const bool broadcast = id == 0;
  bool consumed = false;
  subscriptions_.ForEachNewestFirst([&](const SEventSubscription& s) {
    const bool wanted = broadcast || s.firstId == 0 || id == s.firstId || (id > s.firstId && id <= s.lastId);
    if (consumed || s.kind != kind || !wanted) return;
    zEvent event{broadcast ? s.firstId : id, sender, broadcast ? static_cast<int>(s.lastId) : code, data};
    consumed = s.handler(&event) != 0;
  });
}

bool CEventServer::SetFlagReturnOld(bool enabled) { return std::exchange(enabled_, enabled); }
