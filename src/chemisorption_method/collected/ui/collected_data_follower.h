#pragma once

#include <functional>

#include "chemisorption_method/collected/collected_data.h"
#include "platform/posted_calls.h"

/// Has an editor show a sample's collected data again after it has changed: once for a burst of changes, from the
/// event loop, and never while a report is waiting. The data must outlive the follower.
class CollectedDataFollower final : public CCollDataMonitor {
 public:
  CollectedDataFollower(CollectedData& data, std::function<void()> refresh);
  CollectedDataFollower(const CollectedDataFollower&) = delete;
  CollectedDataFollower& operator=(const CollectedDataFollower&) = delete;
  ~CollectedDataFollower() override;

  void OnCollectedDataChanged(CollectedData& data) override;

 private:
  CollectedData& data_;
  std::function<void()> refresh_;
  bool pending_ = false;
  PostedCalls posted_;
  Lifetime lifetime_;
};
