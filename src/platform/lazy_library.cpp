#include "platform/lazy_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

bool LazyLibrary::Open() {
  std::call_once(opened_, [this] {
    // Bound now, as at the start: a missing function shows here, not in the middle of a calculation.
    handle_ = dlopen(name_, RTLD_NOW | (scope_ == EScope::Global ? RTLD_GLOBAL : RTLD_LOCAL));
    if (!handle_) failure_ = dlerror();
  });
  return handle_ != nullptr;
}

void* LazyLibrary::Symbol(const char* symbol) {
  void* address = Open() ? dlsym(handle_, symbol) : nullptr;
  if (!address) {
    std::fprintf(stderr, "%s: %s\n", name_, handle_ ? dlerror() : failure_.c_str());
    std::abort();
  }
  return address;
}
