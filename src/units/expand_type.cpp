#include "units/expand_type.h"

#include <map>

#include "platform/process_state.h"

namespace CFmtNum {
namespace {

auto& Registry() {
  static std::map<CStr, std::shared_ptr<const CExpandType>> registry;
  return registry;
}

[[maybe_unused]] const bool kResets = RegisterStateReset([] { Registry().clear(); });

CStr KeyOf(CStr token) {
  token.MakeUpper();
  return token;
}

}  // namespace

void RegisterExpandType(const CStr& token, const CExpandType& type) {
  Registry().emplace(KeyOf(token), type.GetShared());
}

const CExpandType* FindExpandType(const CStr& token) {
  const auto entry = Registry().find(KeyOf(token));
  return entry == Registry().end() ? nullptr : entry->second.get();
}

}  // namespace CFmtNum
