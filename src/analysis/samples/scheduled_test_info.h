#pragma once

#include <cstdint>

/// What the information of a sample tells besides, when the sample is a test that can be scheduled. Such an information
/// class derives from this one too.
class ScheduledTestInfo {
 public:
  virtual std::uint16_t GetCount() const = 0;
  /// Whether the operator is asked before a scheduled run.
  virtual bool GetSchedulePrompt() const = 0;

 protected:
  ~ScheduledTestInfo() = default;
};
