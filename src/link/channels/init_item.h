#pragma once

#include <utility>

class CInitItemNotify {
 public:
  virtual ~CInitItemNotify() = default;
  virtual void OnItemReady() = 0;
};

/// Something that a unit's start-up waits for. It reports once.
class CInitItem {
 public:
  /// `notify` is not owned. It must live until the item has reported, or be replaced by null.
  void SetReadyNotify(CInitItemNotify* notify) { readyNotify_ = notify; }

 protected:
  ~CInitItem() = default;

  void SignalReady() {
    if (readyNotify_ && !std::exchange(signalled_, true)) readyNotify_->OnItemReady();
  }

 private:
  CInitItemNotify* readyNotify_ = nullptr;
  bool signalled_ = false;
};
