#pragma once

#include <memory>
#include <vector>

#include "degas/channels/com_dsg_man_fe.h"
#include "degas/channels/com_dsg_op_fe.h"
#include "degas/unit/inst_config_529.h"
#include "degas/unit/manual_dsg_src.h"
#include "foundation/events/time_one_shot.h"

class CScrCommTransport;

/// Hears every status that a degas unit reports.
class CDSGStatusListener {
 public:
  virtual void OnUnitStatus(const SDSGUnitStatus& status) = 0;

 protected:
  ~CDSGStatusListener() = default;
};

/// A degas unit that has been initialised. It owns the unit's three channels and its manual state, and polls the
/// unit: twice a second the manual state, and after each manual state the status. A unit that leaves a poll
/// unanswered for more than 60 ticks is no longer polled, until it is initialised again; a demo unit always is.
class CInstrumentDSG final : private CComDSGOpFENotify, private CComDSGManFENotify {
 public:
  static constexpr std::uint32_t kPollMs = 500;
  static constexpr int kMaxWaitingTicks = 60;

  CInstrumentDSG(std::shared_ptr<CInstConfig529> config, std::unique_ptr<CScrCommTransport> scripts,
                 std::unique_ptr<CComDSGOpFE> operation, const SDSGUnitStatus& firstStatus,
                 std::unique_ptr<CComDSGManFE> manual, const SDSGManualState& firstManualState);
  ~CInstrumentDSG();

  const std::shared_ptr<CInstConfig529>& GetConfig() const { return config_; }
  CComDSGOpFE& GetOperFE() const { return *operation_; }
  CComDSGManFE& GetManualFE() const { return *manual_; }
  CScrCommTransport& GetScriptTransport() const { return *scripts_; }
  CManualDSGSrc& GetManualSource() { return manualSource_; }
  /// The status that the unit reported last.
  const SDSGUnitStatus& GetLastStatus() const { return lastStatus_; }
  bool IsPolling() const { return pollTimer_.IsRunning(); }

  /// `listener` is not owned, and hears the statuses from the next one on.
  void AddStatusListener(CDSGStatusListener* listener) { statusListeners_.Add(listener); }
  void RemoveStatusListener(CDSGStatusListener* listener) { statusListeners_.Remove(listener); }

  /// Makes an object that is to live with the unit, such as the source of its status. Parts end before the sources
  /// and channels, the newest first.
  template <class Part, class... Args>
  Part& AddPart(Args&&... args) {
    auto part = std::make_shared<Part>(std::forward<Args>(args)...);
    Part& made = *part;
    parts_.push_back(std::move(part));
    return made;
  }

 private:
  void OnPollTimer();
  void OnManualState(const SDSGManualState& state) override;
  void OnStatus(const SDSGUnitStatus& status) override;

  std::shared_ptr<CInstConfig529> config_;
  std::unique_ptr<CScrCommTransport> scripts_;
  std::unique_ptr<CComDSGOpFE> operation_;
  std::unique_ptr<CComDSGManFE> manual_;
  SDSGUnitStatus lastStatus_;
  CManualDSGSrc manualSource_;
  ObserverList<CDSGStatusListener> statusListeners_;
  std::vector<std::shared_ptr<void>> parts_;
  CTimeOneShot pollTimer_{[this] { OnPollTimer(); }};
  bool waiting_ = false;
  int waitingTicks_ = 0;
  Lifetime lifetime_;
};
