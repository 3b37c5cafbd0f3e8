#include "platform/lazy_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

int ScopeFlags(LazyLibrary::EScope scope) {
  switch (scope) {
    case LazyLibrary::EScope::Global:
      return RTLD_GLOBAL;
    case LazyLibrary::EScope::OwnFirst:
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
      // The sanitizers intercept the C library's functions, and refuse a library whose calls would pass them by.
      return RTLD_LOCAL;
#else
      return RTLD_LOCAL | RTLD_DEEPBIND;
#endif
    case LazyLibrary::EScope::Own:
      break;
  }
  return RTLD_LOCAL;
}

}  // namespace

bool LazyLibrary::Open() {
  std::call_once(opened_, [this] {
    // Bound now, as at the start: a missing function shows here, not in the middle of a calculation.
    handle_ = dlopen(name_, RTLD_NOW | ScopeFlags(scope_));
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
