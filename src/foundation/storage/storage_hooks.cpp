#include "foundation/storage/storage_hooks.h"

StorageHooks& GetStorageHooks() {
  static StorageHooks hooks;
  return hooks;
}
