#pragma once

#include "link/records/wire.h"

/// Decodes `data` as the record that `handler` takes and calls it. Data that is not such a record is dropped.
template <class Target, class Owner, class Argument>
void Dispatch(Target* target, void (Owner::*handler)(Argument), ByteSpan data) {
  std::remove_cvref_t<Argument> record{};
  if (wire::Decode(data, record)) (target->*handler)(record);
}

/// Calls the handler of a message that has no data. One that has some is dropped.
template <class Target, class Owner>
void Dispatch(Target* target, void (Owner::*handler)(), ByteSpan data) {
  if (data.empty()) (target->*handler)();
}
