#include "degas/ui/cal_wizards.h"

#include "calibration/wizards/wiz_conf_mon.h"
#include "degas/calibration/cal_system_dsg.h"
#include "degas/script/script_dsg.h"
#include "degas/system/instrument_system_529.h"
#include "degas/ui/wiz_forms.h"
#include "degas/unit/instrument_dsg.h"
#include "degas/unit/manual_dsg_snk.h"
#include "eventlog_security/log/inst_log.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/records/date_time_value.h"
#include "foundation/storage/subset_types.h"
#include "texts/degas_calibration.h"
#include "ui_framework/forms.h"
#include "ui_framework/views/form_view.h"
#include "units/value_types/instrument_values.h"

namespace {

using namespace form;
using EKind = CWizConfMonTypeDSG::EKind;

enum Control { PressureLabel = 171, Pressure = 172 };
enum Page { ZeroPage = 7023, ServoPage = 7024, RunningPage = 7025 };

const Template kZeroPage{ZeroPage, L"Zero Calibration", [] {
                           return Column{
                               Text{L"The unit calibrates the zero of its pressure transducer. Evacuate the "
                                    L"manifold first, then press Start."}};
                         }};
const Template kServoPage{ServoPage, L"Servo Valve Calibration", [] {
                            return Column{
                                Text{L"The unit calibrates its servo valve against its pressure transducer. "
                                     L"No port may be in use. Press Start to begin."}};
                          }};
const Template kRunningPage{RunningPage, L"Calibrating", [] {
                              return Column{Text{L"The unit is calibrating. This takes a few minutes."},
                                            Rows{{Label{PressureLabel, L"Pressure:"}, Value{Pressure}.Chars(16)}}};
                            }};

constexpr SActivityDescriptor kZeroWizard{
    degas_command::CalibrateZero, false, L"CalDSGZeroWindow", text::DsgZeroWindowTitle, icon::Instrument,
    text::DsgZeroWindowTitle};
constexpr SActivityDescriptor kServoWizard{
    degas_command::CalibrateServo, false, L"CalDSGServoWindow", text::DsgServoWindowTitle, icon::Instrument,
    text::DsgServoWindowTitle};

SWizConfMonTypeInfo InfoOf(EKind kind) {
  return kind == EKind::Zero ? SWizConfMonTypeInfo{subset_type::DegasZeroWizard, kZeroWizard, ZeroPage}
                             : SWizConfMonTypeInfo{subset_type::DegasServoWizard, kServoWizard, ServoPage};
}

/// Runs the one record of the calibration on the unit's script channel.
class COperation final : public NWizConfMon::CWizOpScriptCal {
 public:
  COperation(CScrCommTransport& transport, EKind kind) : CWizOpScriptCal(transport), kind_(kind) {}

 private:
  std::unique_ptr<CScrScriptBase> CreateScript() const override {
    return std::make_unique<CScrScriptDSG>(CalibrationWizard::kScriptBytes);
  }
  void AppendCommand(CScrScriptBase& script) override {
    auto* degas = dynamic_cast<CScrScriptDSG*>(&script);
    if (!degas) return;
    kind_ == EKind::Zero ? degas->AddZeroCalibration() : degas->AddServoCalibration();
  }

  EKind kind_;
};

/// The unit's pressure, while it calibrates.
class CCalDSGMonitor final : public CKQFormView, private CManualDSGSnk {
 public:
  CCalDSGMonitor(CPanelHost* frame, CManualDSGSrc& source) : CKQFormView(frame, RunningPage) {
    pressure_ = AddField<CKQStaticField>(Pressure, CStr());
    InitView();
    CManualDSGSnk::Register(&source);
  }

 private:
  void OnPressure(float pressure) override { pressure_->SetText(DMC1000Torr(pressure).GetValueText()); }

  CKQStaticField* pressure_ = nullptr;
};

}  // namespace

CWizConfMonTypeDSG::CWizConfMonTypeDSG(EKind kind, CCalSystemDSG& calibration,
                                       std::shared_ptr<CInstrumentDSG> instrument)
    : CWizConfMonType(InfoOf(kind), calibration.GetConfig(), nullptr),
      kind_(kind),
      calibration_(calibration),
      instrument_(std::move(instrument)) {}

std::unique_ptr<CWizConfMonOp> CWizConfMonTypeDSG::CreateOperation() {
  return std::make_unique<COperation>(instrument_->GetScriptTransport(), kind_);
}

bool CWizConfMonTypeDSG::IsAvailable() const {
  const CInstConfig529& config = *calibration_.GetConfig();
  if (config.IsBusy()) return false;
  for (std::uint32_t port = 0; port < kDegasPorts; ++port)
    if (config.IsPortActive(port)) return false;
  return true;
}

CStr CWizConfMonTypeDSG::GetCancelLogText() const {
  return kind_ == EKind::Zero ? text::DsgZeroCancelled : text::DsgServoCancelled;
}

bool CWizConfMonTypeDSG::CanStart() {
  cancelled_ = false;
  return true;
}

bool CWizConfMonTypeDSG::RequestCancel(CWizConfMonWizard& wizard) {
  cancelled_ = CWizConfMonType::RequestCancel(wizard);
  return cancelled_;
}

void CWizConfMonTypeDSG::OnOperationStopped() {
  if (std::exchange(cancelled_, false)) return;
  CMsgBox::Notice(LoadFormat(kind_ == EKind::Zero ? text::DsgZeroNotCalibrated : text::DsgServoNotCalibrated) %
                  calibration_.GetConfig()->GetDisplayText());
}

void CWizConfMonTypeDSG::OnOperationCompleted() {
  const bool zero = kind_ == EKind::Zero;
  if (const auto& log = calibration_.GetEventLog())
    log->LogCalibrationText(CDateTimeValue::Now(), zero ? text::DsgZeroLogged : text::DsgServoLogged, true);
  CMsgBox::Notice(LoadFormat(zero ? text::DsgZeroCalibrated : text::DsgServoCalibrated) %
                  calibration_.GetConfig()->GetDisplayText());
  calibration_.RequestConfiguration();
}

CKQFrameInterface* CWizConfMonTypeDSG::CreateRunningView(CInstrumentSystemFrame& frame, CWizConfMonWizard&) {
  return new CCalDSGMonitor(&frame, instrument_->GetManualSource());
}

void AddDegasCalibrationWizards(CInstrumentSystem529& unit) {
  CCalSystemDSG& calibration = unit.GetCalibration();
  for (const EKind kind : {EKind::Zero, EKind::Servo})
    unit.AddController<CWizConfMon>(unit.GetConfig(),
                                    std::make_unique<CWizConfMonTypeDSG>(kind, calibration, unit.GetInstrument()));
}
