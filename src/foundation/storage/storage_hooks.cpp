#include "foundation/storage/storage_hooks.h"

#include "platform/process_state.h"

StorageHooks& GetStorageHooks() {
  static StorageHooks hooks;
  return hooks;
}

namespace {
[[maybe_unused]] const bool kResets = RegisterStateReset([] { GetStorageHooks() = StorageHooks(); });
}  // namespace
