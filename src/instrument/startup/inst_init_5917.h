#pragma once

#include <memory>

#include "instrument/startup/comm_inst_init_base.h"
#include "link/layers/comm_physical_tcp.h"

class CCommDataLink;
class CInstConfig5917;
class CInstInitInit5917;
class CInstInitStartup;
class CInstrumentSystem5917;

/// Adds the product's activities to an analyzer that has just answered.
using AnalyzerEquipper = std::function<void(CInstrumentSystem5917&)>;

/// Has the configured analyzers start, one after another, once the event loop runs.
void PostAnalyzerStart(AnalyzerEquipper equip);

/// Brings one analyzer up and holds its link. The analyzer's instrument system owns it.
class CInstInit5917 final : public CCommInstInitBase, private CCommPhysicalTCPNotify {
 public:
  /// Starts a unit. Whether it comes up, fails or is cancelled, the next one follows.
  static void StartUnit(int unitNumber, const AnalyzerEquipper& equip);

  CInstInit5917(std::shared_ptr<CInstConfig5917> config, AnalyzerEquipper equip);
  ~CInstInit5917() override;

  CStr GetDisplayText() const override;
  void StartInitialisation(bool ok) override;
  void Abort() override;
  void WriteBoardInventory(std::wostream& out) const override;

  // For the initialisation sequence.
  bool IsAborting() const { return state_ == EState::Aborting; }
  void Equip() const { equip_(*system_); }
  /// Makes the unit part of the program.
  void OnUnitReady();

 private:
  enum class EState { Starting, Aborting, Done };

  void Connect(CInstrumentSystem5917& system);
  void BeginDialogue();
  void OnConnected(CCommPhysicalTCP& layer) override;
  void OnError(CCommPhysicalTCP& layer, ETcpError error) override;

  std::shared_ptr<CInstConfig5917> config_;
  AnalyzerEquipper equip_;
  CInstrumentSystem5917* system_ = nullptr;
  EState state_ = EState::Starting;
  CTimeOneShot patienceTimer_;
  std::unique_ptr<CCommPhysical> physical_;
  std::unique_ptr<CCommDataLink> link_;
  std::unique_ptr<CInstInitStartup> startup_;
  std::unique_ptr<CInstInitInit5917> sequence_;
};
