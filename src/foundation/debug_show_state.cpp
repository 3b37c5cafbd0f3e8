#include "foundation/debug_show_state.h"

#include <ostream>

#include "foundation/str.h"
#include "platform/encoding.h"
#include "platform/observer_list.h"

namespace {

ObserverList<CDebugShowStateItem>& Items() {
  static ObserverList<CDebugShowStateItem> items;
  return items;
}

}  // namespace

CDebugShowStateItem::CDebugShowStateItem() { Items().Add(this); }

CDebugShowStateItem::~CDebugShowStateItem() { Items().Remove(this); }

void DumpDebugState(std::ostream& out) {
  out << "CDebugShowState::OnShowStatus\n";
  Items().ForEach([&](const CDebugShowStateItem& item) {
    out << ToUtf8(item.GetStateName()) << '\n';
    item.WriteState(out);
  });
}
