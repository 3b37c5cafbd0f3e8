#include "foundation/option_flags.h"

#include <bitset>

#include "platform/observer_list.h"
#include "platform/process_state.h"

namespace {

constexpr size_t kOptionCount = 24;
using COptionFlags = std::bitset<kOptionCount>;
COptionFlags flags;

[[maybe_unused]] const bool kResets = RegisterStateReset([] { flags.reset(); });

ObserverList<COptionKeyNotify>& Observers() {
  static ObserverList<COptionKeyNotify> observers;
  return observers;
}

void Store(EOption option, bool state) {
  flags.set(static_cast<size_t>(option), state);
  NotifyOptionSinks(option, state);
}

}  // namespace

bool IsOptionSet(EOption option) {
  // Report files name options too.
  const auto index = static_cast<size_t>(option);
  return index < kOptionCount && flags[index];
}

void SetOption(EOption option) { Store(option, true); }

void ClearOption(EOption option) { Store(option, false); }

void NotifyOptionSinks(EOption option, bool state) {
  Observers().ForEachNewestFirst([&](COptionKeyNotify& observer) { observer.OnOptionChanged(option, state); });
}

COptionKeyNotify::COptionKeyNotify() { Observers().Add(this); }

COptionKeyNotify::~COptionKeyNotify() { Observers().Remove(this); }
