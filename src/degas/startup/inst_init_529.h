#pragma once

#include <memory>

#include "degas/unit/degas_unit_system.h"
#include "instrument/startup/comm_inst_init_base.h"
#include "instrument/startup/init_startup_type.h"
#include "link/layers/comm_physical_tcp.h"

class CCommDataLink;
class CInstInitInit529;
class CInstInitStartup;

/// Unit n's menu is the template kDegasMenuBase + n - 1.
inline constexpr unsigned kDegasMenuBase = 3001;
/// The most degas units that are started.
inline constexpr int kMaxDegasUnits = 4;

/// Has the configured degas units start, one after another, once the event loop runs. `make` makes the instrument
/// system of each, and is kept for `ReinitDegasUnit`; `prepare`, when given, runs once before the first unit starts.
void PostDegasStart(DegasSystemMaker make, CInitStartupType::StartRoutine prepare = {});
/// Starts the configured degas units now, as `PostDegasStart` has them start.
void StartDegasUnits(CInitStartupType& kind);
/// Starts one degas unit again, or one that has just been added, when its section names a serial. The units after it
/// are left as they are.
void ReinitDegasUnit(int unitNumber);

/// Brings one degas unit up and holds its link: to the simulated unit for a demo serial, else over TCP. The unit's
/// instrument system owns it. However the start ends, the next unit follows, unless only this one was started.
class CInstInit529 final : public CCommInstInitBase, private CCommPhysicalTCPNotify {
 public:
  /// With `single` only this unit starts, and nothing follows it.
  static void StartUnit(int unitNumber, bool single);

  CInstInit529(std::shared_ptr<CInstConfig529> config, bool single);
  ~CInstInit529() override;

  CStr GetDisplayText() const override;
  /// A degas unit that is given up can be connected again from its menu, and the notice says so.
  void ShowMessage(TextId text) const override;
  void StartInitialisation(bool ok) override;
  bool OnLinkRetry(unsigned retryCount) override;
  /// Gives the unit up; it is deleted later, and the operator may connect it again.
  void Abort() override;
  void WriteBoardInventory(std::wostream& out) const override;

  // For the initialisation sequence.
  bool IsStarting() const { return state_ == EState::Starting; }
  CDegasUnitSystemBase& GetSystem() const { return *system_; }
  /// Makes the unit part of the program.
  void OnUnitReady(std::shared_ptr<CInstrumentDSG> instrument);

 private:
  enum class EState { Starting, Aborting, Done };

  void Connect(CDegasUnitSystemBase& system);
  void BeginDialogue();
  /// Starts the next unit, or ends a start of this one alone.
  void Continue() const;
  void OnConnected(CCommPhysicalTCP& layer) override;
  void OnError(CCommPhysicalTCP& layer, ETcpError error) override;

  std::shared_ptr<CInstConfig529> config_;
  bool single_;
  CDegasUnitSystemBase* system_ = nullptr;
  EState state_ = EState::Starting;
  bool linkLost_ = false;
  CTimeOneShot patienceTimer_;
  std::unique_ptr<CCommPhysical> physical_;
  std::unique_ptr<CCommDataLink> link_;
  std::unique_ptr<CInstInitStartup> startup_;
  std::unique_ptr<CInstInitInit529> sequence_;
};
