#pragma once

#include <bitset>
#include <optional>

#include "degas/unit/manual_dsg_snk.h"
#include "platform/observer_list.h"

class CComDSGManFE;

/// Keeps a degas unit's last manual state, tells its sinks what each new one changes, and sends single commands. A
/// command has no answer: its effect shows in a later state.
class CManualDSGSrc {
 public:
  /// What an update can change, in the order in which sinks hear it.
  enum EItem : int {
    FirstPortValve = 0,
    FirstHeater = 6,
    Pressures = 12,
    Pressure = 13,
    Servo = 14,
    Valve8 = 15,
    Valve7 = 16,
    Valve6 = 17,
    StartPressed = 18,
    StopPressed = 19,
    FirstIndicator = 20,
    AnyChange = 23,
    WholeState = 24,
    ItemCount = 25,
  };
  using Items = std::bitset<ItemCount>;

  /// `frontEnd` must outlive the source.
  CManualDSGSrc(const SDSGManualState& first, CComDSGManFE& frontEnd) : state_(first), frontEnd_(frontEnd) {}
  CManualDSGSrc(const CManualDSGSrc&) = delete;
  CManualDSGSrc& operator=(const CManualDSGSrc&) = delete;
  ~CManualDSGSrc();

  void Update(const SDSGManualState& state);
  const SDSGManualState& GetState() const { return state_; }

  void AddSink(CManualDSGSnk& sink);
  /// Changes nothing when the sink is not registered.
  void RemoveSink(CManualDSGSnk& sink);
  /// Delivers the items of the present state that `only` holds, or all of them, to one sink. The panel's buttons are
  /// never replayed, and neither are the two items that end an update.
  void Replay(CManualDSGSnk& sink, std::optional<Items> only = std::nullopt);

  // Commands, each sent as a script of one record.
  void OpenValve(std::uint32_t valve);
  void CloseValve(std::uint32_t valve);
  /// The valve's third action.
  void SendValveList3(std::uint32_t valve);
  void SendServoSetting(bool enabled, float setpoint);
  void SendHeaterSetting(std::uint32_t port, bool on, float target, float rampRate);
  /// Switches the listed ports' valves together with valve 8 and, when asked, valves 6 and 7.
  /// False when the command could not be queued.
  bool SendValveGroup(bool withValve6, bool withValve7, const CManualDSGSnk::Ports& ports);

 private:
  friend class CManualDSGSnk;

  static Items Compare(const SDSGManualState& before, const SDSGManualState& after);
  void Deliver(CManualDSGSnk& sink, int item) const;
  CManualDSGSnk::Ports SelectedPorts() const;

  SDSGManualState state_;
  CComDSGManFE& frontEnd_;
  ObserverList<CManualDSGSnk> sinks_;
  Lifetime lifetime_;
};
