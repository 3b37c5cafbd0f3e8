#pragma once

#include <functional>
#include <memory>

#include "degas/unit/degas_unit_system.h"

class CDegasSystem529;
class CDiagDataDSG;
class COperDSGSrc;
class CScrLogMonitor;
struct CUnitLogRecord;

/// A degas unit while it is part of the program: its menu in the Degas menu and, once the unit is ready, its status,
/// diagnostics and script log, its run control, its windows and its wizards.
class CInstrumentSystem529 final : public CDegasUnitSystemBase {
 public:
  /// Gives a unit that has just answered the activities of other parts of the program.
  using Equipper = std::function<void(CInstrumentSystem529&)>;

  CInstrumentSystem529(std::shared_ptr<CInstInit529> initialiser, std::shared_ptr<CInstConfig529> config,
                       Equipper equip = {});
  ~CInstrumentSystem529() override;

  void OnUnitReady(std::shared_ptr<CInstrumentDSG> instrument) override;
  /// Offers the operator to connect the unit again.
  void ShowConnectMenu() override;
  /// Refuses, with a message, while the unit is busy.
  void RemoveConnectedUnit() override;
  /// The unit's menu goes into the Degas menu, by its caption; `position` is not used.
  void InsertInstrumentMenu(int unitNumber, int position, unsigned menuId) override;
  /// `index` counts the units from 0.
  void RemoveInstrumentMenu(int index) override;

  // Null until the unit is ready.
  const std::shared_ptr<CInstrumentDSG>& GetInstrument() const { return instrument_; }
  COperDSGSrc* GetStatusSource() const { return status_.get(); }
  CDegasSystem529* GetRunControl() const { return runControl_.get(); }
  const std::shared_ptr<CDiagDataDSG>& GetDiagnostics() const { return diagnostics_; }
  CScrLogMonitor* GetLogMonitor() const { return logMonitor_.get(); }

  /// Turns a record of the unit's script log into a text, and has it go where the record's flags say.
  void OnScriptLogEvent(const CUnitLogRecord& record, CScrLogMonitor& monitor);

 protected:
  void WriteSystemReport(std::wostream& out) override;

 private:
  Equipper equip_;
  std::shared_ptr<CInstrumentDSG> instrument_;
  std::unique_ptr<CScrLogMonitor> logMonitor_;
  std::unique_ptr<COperDSGSrc> status_;
  std::shared_ptr<CDiagDataDSG> diagnostics_;
  std::unique_ptr<CDegasSystem529> runControl_;
};
