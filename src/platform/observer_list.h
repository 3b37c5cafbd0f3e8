#pragma once

#include <algorithm>
#include <vector>

#include "platform/lifetime.h"

/// Observers in the order of their registration. During a delivery an observer may add and remove observers, and even
/// destroy the list: one that was removed is not called any more, and one that was added waits for the next delivery.
template <class T, class Pointer = T*>
class ObserverList {
 public:
  /// Adding an observer that is listed changes nothing.
  void Add(Pointer observer) {
    if (!Contains(observer)) observers_.push_back(std::move(observer));
  }
  void Remove(const Pointer& observer) { std::erase(observers_, observer); }
  void RemoveIf(auto predicate) {
    std::erase_if(observers_, [&](const Pointer& observer) { return predicate(*observer); });
  }
  void Clear() { observers_.clear(); }

  bool Contains(const Pointer& observer) const { return std::ranges::find(observers_, observer) != observers_.end(); }
  bool IsEmpty() const { return observers_.empty(); }
  size_t GetCount() const { return observers_.size(); }

  /// Calls `deliver(T&)` for each observer, the oldest first.
  void ForEach(auto deliver) const { Deliver(observers_, deliver); }
  void ForEachNewestFirst(auto deliver) const { Deliver({observers_.rbegin(), observers_.rend()}, deliver); }

 private:
  void Deliver(const std::vector<Pointer> snapshot, auto& deliver) const {
    const auto alive = lifetime_.Watch();
    for (const Pointer& observer : snapshot) {
      if (Contains(observer)) deliver(*observer);
      if (!alive) return;
    }
  }

  std::vector<Pointer> observers_;
  Lifetime lifetime_;
};
