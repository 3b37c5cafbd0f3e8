#include "eventlog_security/log/event_desc.h"

#include <limits>
#include <map>

#include "platform/process_state.h"
#include "texts/event_log.h"

namespace NInstLog {
namespace {

struct Registry {
  Registry() {
    for (int number = message::Analysis; number <= message::Other; ++number)
      Add({number, {number, 1}, text::AnalysisEvent + number});
  }

  void Add(const SEventDesc& desc) {
    keys.emplace(desc.Id, desc);
    descs.emplace(desc, std::make_shared<const SEventDesc>(desc));
  }

  std::map<int, SEventKey> keys;
  std::map<SEventKey, EventDescPtr> descs;
};

Registry& GetRegistry() {
  static Registry registry;
  return registry;
}

[[maybe_unused]] const bool kResets = RegisterStateReset([] { GetRegistry() = Registry(); });

}  // namespace

SEventDesc::SEventDesc(int id, SEventKey key, ::TextId text, bool showNumber, EEventFlag flag,
                       std::initializer_list<SArgDesc> args)
    : SEventKey(key), Id(id), TextId(text), ShowNumber(showNumber), Flag(flag) {
  for (const SArgDesc& arg : args)
    if (arg.Kind != EArgKind::None && Args.size() < kMaxArgs) Args.push_back(arg);
}

const EventDescPtr& NullEventDesc() {
  static const EventDescPtr desc = std::make_shared<const SEventDesc>();
  return desc;
}

void RegisterEventDesc(const SEventDesc& desc) { GetRegistry().Add(desc); }

SEventKey FindEventKey(int id) {
  const auto& keys = GetRegistry().keys;
  const auto found = keys.find(id);
  return found != keys.end() ? found->second : SEventKey();
}

EventDescPtr FindEventDesc(int messageNum, int version) {
  const auto& descs = GetRegistry().descs;
  if (version >= 0) {
    const auto found = descs.find({messageNum, version});
    return found != descs.end() ? found->second : NullEventDesc();
  }
  const auto after = descs.upper_bound({messageNum, std::numeric_limits<std::int32_t>::max()});
  if (after == descs.begin() || std::prev(after)->first.MessageNum != messageNum) return NullEventDesc();
  return std::prev(after)->second;
}

EventDescList ListEventDescs() {
  EventDescList list;
  for (const auto& [key, desc] : GetRegistry().descs) list.push_back(desc);
  return list;
}

}  // namespace NInstLog
