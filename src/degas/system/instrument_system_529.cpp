#include "degas/system/instrument_system_529.h"

#include <ostream>

#include "degas/calibration/cal_system_dsg.h"
#include "degas/startup/inst_init_529.h"
#include "degas/status/diag_data_dsg.h"
#include "degas/status/oper_dsg_src.h"
#include "degas/system/degas_system_529.h"
#include "degas/system/drystage_chain.h"
#include "degas/unit/instrument_dsg.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/storage/subset_types.h"
#include "instrument/unit/report_heading.h"
#include "instrument/unit/scr_log_monitor.h"
#include "link/records/unit_log_record.h"
#include "texts/degas_unit.h"
#include "texts/degas_units.h"
#include "texts/instrument.h"
#include "ui_framework/frames/workspace.h"
#include "ui_framework/menus/menu.h"

namespace {

// What a record of the unit's script log is, and where its text goes.
constexpr std::uint16_t kMessageRecord = 0;
constexpr std::uint16_t kUnitEventRecord = 1;
constexpr std::uint16_t kShowNotice = 0x1000;
constexpr std::uint16_t kLogForUnit = 0x2000;
/// The code of the unit event that measured the manifold's outgas rate.
constexpr std::uint16_t kOutgasRateMeasured = 13;
constexpr int kFirstScriptMessage = 2100;
constexpr TextId kFirstMessageText{11240};

}  // namespace

CInstrumentSystem529::CInstrumentSystem529(std::shared_ptr<CInstInit529> initialiser,
                                           std::shared_ptr<CInstConfig529> config, Equipper equip)
    : CDegasUnitSystemBase(std::move(initialiser), std::move(config)), equip_(std::move(equip)) {
  if (CDrystageChain* chain = CDrystageChain::GetChain())
    chain->SetUnitStarting(GetConfig()->GetUnitNumber() - 1, true);
}

CInstrumentSystem529::~CInstrumentSystem529() {
  if (CDrystageChain* chain = CDrystageChain::GetChain())
    chain->SetUnitStarting(GetConfig()->GetUnitNumber() - 1, false);
  // The windows and wizards hear the run control and the status; they go first.
  DeleteControllers();
  runControl_.reset();
  if (instrument_ && status_) instrument_->RemoveStatusListener(status_.get());
  diagnostics_.reset();
  status_.reset();
  logMonitor_.reset();
}

void CInstrumentSystem529::OnUnitReady(std::shared_ptr<CInstrumentDSG> instrument) {
  if (CDrystageChain* chain = CDrystageChain::GetChain())
    chain->SetUnitStarting(GetConfig()->GetUnitNumber() - 1, false);
  instrument_ = std::move(instrument);
  // The monitor comes first: the run control hands it the logs of the ports that are still at work.
  logMonitor_ = std::make_unique<CScrLogMonitor>(
      instrument_->GetScriptTransport(), subset_type::ScriptLogMonitor, GetConfig(), GetEventLog(),
      [this](const CUnitLogRecord& record, CScrLogMonitor& monitor) { OnScriptLogEvent(record, monitor); });
  status_ = std::make_unique<COperDSGSrc>(instrument_->GetLastStatus(), GetConfig());
  status_->SetLogMonitor(logMonitor_.get());
  instrument_->AddStatusListener(status_.get());
  diagnostics_ = std::make_shared<CDiagDataDSG>(*GetConfig());
  diagnostics_->COperDSGSnk::Register(status_.get());
  runControl_ = std::make_unique<CDegasSystem529>(instrument_, *status_, GetEventLog());
  AddLogWindow();
  if (equip_) equip_(*this);
  logMonitor_->Start();
}

void CInstrumentSystem529::OnScriptLogEvent(const CUnitLogRecord& record, CScrLogMonitor& monitor) {
  CStr message;
  if (record.kind == kMessageRecord && record.messageCode != 0) {
    const TextId id = kFirstMessageText + record.messageCode;
    message = HasText(id) ? CStr(id) : CStr(LoadFormat(text::DegasOtherMessage) % record.messageCode);
  } else if (record.kind == kUnitEventRecord) {
    message = GetConfig()->FormatUnitMessage(kFirstScriptMessage + record.messageCode, record.values);
    if (record.messageCode == kOutgasRateMeasured && status_ && !record.values.empty())
      status_->SetPendingOutgasRate(record.values.front());
  }
  if (message.IsEmpty()) return;
  if (record.flags & kShowNotice) monitor.ShowRecordNotice(message);
  if (record.flags & kLogForUnit) monitor.LogText(record, message);
  for (unsigned port = 0; port < kDegasPorts; ++port) {
    if (record.ConcernsPort(port)) monitor.AddToSampleLog(port, record, message);
  }
}

void CInstrumentSystem529::ShowConnectMenu() {
  if (CDrystageChain* chain = CDrystageChain::GetChain()) chain->InsertUnitMenu(GetConfig()->GetUnitNumber());
}

void CInstrumentSystem529::RemoveConnectedUnit() {
  if (GetConfig()->IsBusy()) return CMsgBox::Error(LoadFormat(text::DegasUnitBusy) % GetConfig()->GetDisplayText());
  // The removal deletes this system, so it waits until the present call has returned.
  if (CDrystageChain* chain = CDrystageChain::GetChain()) chain->RemoveUnitLater(GetConfig()->GetUnitNumber() - 1);
}

void CInstrumentSystem529::InsertInstrumentMenu(int unitNumber, int, unsigned menuId) {
  CDrystageChain* chain = CDrystageChain::GetChain();
  const menu::Template* items = menu::Template::Find(menuId);
  if (!chain || !items) return;
  chain->InsertUnitPopup(unitNumber, items->Entries());
}

void CInstrumentSystem529::RemoveInstrumentMenu(int index) {
  CDrystageChain* chain = CDrystageChain::GetChain();
  if (!chain) return;
  if (zMenu* menu = GetMainMenu()) menu->UnsubscribeAll(this);
  chain->RemoveUnitMenu(index + 1);
}

void CInstrumentSystem529::WriteSystemReport(std::wostream& out) {
  GetCalibration().WriteListing(out);
  WriteReportHeading(out, text::BoardInventoryTitle);
  GetInitialiser().WriteBoardInventory(out);
}
