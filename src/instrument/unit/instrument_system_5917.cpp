#include "instrument/unit/instrument_system_5917.h"

#include "foundation/option_flags.h"
#include "foundation/storage/subset_types.h"
#include "instrument/calibration/cal_system.h"
#include "instrument/config/inst_gas_config.h"
#include "instrument/startup/init_startup_type.h"
#include "instrument/startup/instrument_com_base.h"
#include "instrument/status/instrument.h"
#include "instrument/unit/report_heading.h"
#include "instrument/unit/scr_log_monitor.h"
#include "texts/instrument.h"
#include "ui_framework/views/form_dialog.h"

namespace {

void OnLogRecord(const CInstConfig5917& config, const CUnitLogRecord& record, CScrLogMonitor& monitor) {
  const CStr message = record.HasMessage() ? config.FormatStatusMessage(record.messageCode, record.values) : CStr();
  if (record.flags & CUnitLogRecord::kShowNotice) monitor.ShowRecordNotice(message);
  if (record.flags & CUnitLogRecord::kLogForUnit) monitor.LogText(record, message);
  for (unsigned port = 0; port < kAnalyzerPorts; ++port) {
    if (record.ConcernsPort(port)) monitor.AddToSampleLog(port, record, message);
  }
}

/// Owns a dialog that its parent window may delete first.
struct SDialogSlot {
  ~SDialogSlot() { delete dialog; }
  QPointer<CKQFormDialog> dialog;
};

}  // namespace

CInstrumentSystem5917::CInstrumentSystem5917(std::shared_ptr<CInstrumentComBase> owner,
                                             std::shared_ptr<CInstConfig5917> config)
    : CInstrumentSystemBase(std::move(owner), config),
      config_(config),
      gasConfig_(std::make_unique<CInstGasConfig>(config)) {}

CInstrumentSystem5917::~CInstrumentSystem5917() { DeleteControllers(); }

void CInstrumentSystem5917::AttachInstrument(std::unique_ptr<CInstrument> instrument,
                                             std::unique_ptr<CCalSystem> calibration) {
  instrument_ = std::move(instrument);
  calibration_ = std::move(calibration);
  logMonitor_ =
      std::make_unique<CScrLogMonitor>(instrument_->GetScriptTransport(), subset_type::ScriptLogMonitor, config_,
                                       GetEventLog(), std::bind_front(OnLogRecord, std::cref(*config_)));
  gasConfig_->SetGasObserver(&instrument_->GetManualState());
  calibration_->Initialise(*instrument_);
  calibration_->SendMFCFullScales();
  AddLogWindow();
  AddLogDatabaseCommand();
  logMonitor_->Start();
}

void CInstrumentSystem5917::AddCalibrationCommand(CommandId offset, std::function<void()> run) {
  AddCommand(offset, std::move(run), [this] { return config_->IsIdle() && IsOptionSet(EOption::ServiceMode); });
}

void CInstrumentSystem5917::AddCalibrationDialog(CommandId offset,
                                                 std::function<std::unique_ptr<CKQFormDialog>()> makeDialog) {
  AddCalibrationCommand(offset, [&slot = AddPart<SDialogSlot>(), makeDialog] {
    delete slot.dialog;
    slot.dialog = makeDialog().release();
    slot.dialog->RunModal();
  });
}

void CInstrumentSystem5917::CloseInterruptedRun() {
  for (const auto& closeRun : interruptedRuns_) {
    if (closeRun()) return;
  }
}

void CInstrumentSystem5917::LoadCalibration(const CFileSpec& file, const CStr& note) {
  calibration_->ImportCalibration(file, note);
}

int CInstrumentSystem5917::SaveCalibrationCopy(const CFileSpec& file) { return calibration_->SaveCopy(file); }

void CInstrumentSystem5917::SaveCalibration(const CFileSpec& file) { calibration_->ExportCalibration(file); }

void CInstrumentSystem5917::WriteSystemReport(std::wostream& out) {
  calibration_->WriteListing(out);
  WriteReportHeading(out, text::BoardInventoryTitle);
  GetOwner().WriteBoardInventory(out);
}

CInstrumentSystem5917* GetAnalyzerUnitSystem(int index) {
  return dynamic_cast<CInstrumentSystem5917*>(CInitStartupType::GetKind(EUnitKind::Analyzer).GetUnitSystem(index));
}
