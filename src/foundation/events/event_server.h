#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/observer_list.h"

enum class EEventKind {
  ButtonClicked = 1,
  Unused = 2,
  SelectionChanged = 3,
  ValueCommitted = 4,
  ItemActivated = 5,
  ItemCheckChanged = 7,
  MenuOpening = 8,
  MenuCommand = 9,
  FrameMessage = 10,
  WindowClosing = 11,
  TextChanged = 12,
};

/// The ids of `EEventKind::WindowClosing`.
namespace window_event {
inline constexpr uint32_t Destroyed = 2;
inline constexpr uint32_t Close = 16;
}  // namespace window_event

/// What a handler is told. It lives only for the call.
struct zEvent {
  uint32_t id = 0;  ///< The control, command or message.
  void* sender = nullptr;
  int code = 0;
  int data = 0;
};

/// A handler returns non-zero to keep the event from older subscriptions.
using EventHandler = std::function<int(zEvent*)>;

/// Lets fields, views, frames and menus tell others what happened to them. A subscriber that dies before the server
/// unsubscribes. A handler may subscribe, unsubscribe, and destroy the server.
class CEventServer {
 public:
  CEventServer() = default;
  CEventServer(const CEventServer&) = delete;
  CEventServer& operator=(const CEventServer&) = delete;
  virtual ~CEventServer() = default;

  /// Subscribes to the ids from `firstId` to `lastId`; a `firstId` of 0 means all. `target` serves only to unsubscribe.
  /// The handler is a member function of the target, or any callable; it may take the `zEvent*` or nothing, and return
  /// an int or nothing (which lets the event go on).
  template <class Target, class Handler>
  void Subscribe(EEventKind kind, Target* target, Handler handler, uint32_t firstId = 0, uint32_t lastId = 0) {
    if constexpr (std::is_member_function_pointer_v<Handler>)
      Add({firstId, lastId, Adapt(std::bind_front(handler, target)), kind, target});
    else
      Add({firstId, lastId, Adapt(std::move(handler)), kind, target});
  }

  /// Removes all of the target's subscriptions of a kind; of `WindowClosing` only those with `firstId`.
  void Unsubscribe(EEventKind kind, const void* target, uint32_t firstId = 0);
  void UnsubscribeAll(const void* target);

  /// Calls the matching handlers, the newest first. Id 0 reaches every subscription of the kind; each then sees its own
  /// first id as the id and its last id as the code.
  void Fire(void* sender, EEventKind kind, uint32_t id, int code = 0, int data = 0);

  /// Switches firing on or off.
  bool SetFlagReturnOld(bool enabled);
  bool AreEventsEnabled() const { return enabled_; }

 private:
  struct SEventSubscription {
    uint32_t firstId;
    uint32_t lastId;
    EventHandler handler;
    EEventKind kind;
    const void* target;
  };

  template <class Call>
  static EventHandler Adapt(Call call) {
    if constexpr (!std::is_invocable_v<Call&, zEvent*>)
      return Adapt([call](zEvent*) mutable { return call(); });
    else if constexpr (std::is_void_v<std::invoke_result_t<Call&, zEvent*>>)
      return [call](zEvent* event) mutable { return call(event), 0; };
    else
      return call;
  }

  void Add(SEventSubscription subscription);

  ObserverList<SEventSubscription, std::shared_ptr<SEventSubscription>> subscriptions_;
  bool enabled_ = true;
};
