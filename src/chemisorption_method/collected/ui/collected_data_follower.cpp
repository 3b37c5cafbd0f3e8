#include "chemisorption_method/collected/ui/collected_data_follower.h"

#include "report_model/report_wait.h"

CollectedDataFollower::CollectedDataFollower(CollectedData& data, std::function<void()> refresh)
    : data_(data), refresh_(std::move(refresh)) {
  data_.AddMonitor(this);
}

CollectedDataFollower::~CollectedDataFollower() { data_.RemoveMonitor(this); }

void CollectedDataFollower::OnCollectedDataChanged(CollectedData&) {
  if (std::exchange(pending_, true)) return;
  posted_.Post([this] {
    RunWhenNoReportWaits([this, alive = lifetime_.Watch()] {
      if (!alive) return;
      pending_ = false;
      refresh_();
    });
  });
}
