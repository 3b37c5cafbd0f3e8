#pragma once

#include <bitset>
#include <memory>

#include "foundation/str.h"
#include "link/records/analyzer_status.h"
#include "platform/observer_list.h"

class CInstConfig5917;
class CStatusSnk;

/// Keeps an analyzer's last operating status, and tells its sinks what each new one changes.
class CStatusSrc {
 public:
  /// `config` words the analyzer's messages.
  CStatusSrc(const SAnalyzerStatus& status, std::shared_ptr<const CInstConfig5917> config);

  void Update(const SAnalyzerStatus& status);
  /// Names the sample on a port and gives its mass. Quantities are divided by a mass that is positive, and by 1
  /// otherwise: they are then the whole sample's.
  void SetPortSample(int port, const CStr& sample, float sampleMass);
  /// Tells which step of a sequence runs.
  void SetAnalysisValues(int step, int stepCount);

  const SPortStatus& GetPortRecord(int port) const { return status_.ports.at(port); }
  const CStr& GetUnitMessage() const { return unitMessage_; }

 private:
  friend class CStatusSnk;

  /// In the order of delivery.
  enum Change {
    Status,
    Pressure,
    Quantity,
    Progress,
    ElapsedTime,
    PointCounter,
    Gas,
    SeriesCounts,
    Sample,
    Step,
    Message,
    ChangeCount
  };
  using Ports = std::bitset<kAnalyzerPorts>;

  struct SPortExtras {
    CStr sample;
    float sampleMass = 1;
    CStr message;
  };

  static std::bitset<ChangeCount> Compare(const SPortStatus& before, const SPortStatus& now);
  CStr Word(const SStatusMessage& message) const;
  void Refresh(CStatusSnk& sink);
  void Broadcast(Change change, Ports ports);
  void Deliver(CStatusSnk& sink, Change change, Ports ports);
  void DeliverPort(CStatusSnk& sink, Change change, int port);

  SAnalyzerStatus status_;
  std::shared_ptr<const CInstConfig5917> config_;
  PerPort<SPortExtras> extras_;
  CStr unitMessage_;
  int step_ = 0;
  int stepCount_ = 0;
  ObserverList<CStatusSnk> sinks_;
  Lifetime lifetime_;
};
