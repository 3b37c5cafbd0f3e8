#include "degas/ui/evac_backfill_wizard.h"

#include "calibration/wizards/calibration_wizard.h"
#include "degas/system/degas_system_529.h"
#include "degas/ui/wiz_forms.h"
#include "foundation/format.h"
#include "shell/main_frame.h"
#include "texts/degas_units.h"
#include "ui_framework/forms.h"
#include "ui_framework/views/form_view.h"
#include "ui_framework/views/post_dialogs.h"

namespace NEvacBackfill {

namespace {

using namespace form;

constexpr SubsetType kEvacuationRecord = 1394;
constexpr SubsetType kBackfillRecord = 1395;
constexpr wchar_t kDefaultGas[] = L"N2";

/// Two rows of three.
Element PortChecks() {
  std::vector<Cells> rows(2);
  for (int port = 0; port < 6; ++port)
    rows[port / 3].push_back(Check{CWizType::FirstPort + port, L"Port &" + std::to_wstring(port + 1)});
  return Group{L"Ports", Rows(rows)};
}

Element GasRow() { return Rows{{Label{CWizType::GasLabel, L"&Gas:"}, Combo{CWizType::Gas}.Chars(12)}}; }

const Template kEvacuationPage{
    degas_form::EvacuationPage, L"Evacuate", [] {
      return Column{
          Text{L"Tick the ports to evacuate. Ports that are at work cannot be ticked."},
          PortChecks(),
          Group{L"Evacuation",
                Rows{
                    NumberRow(L"Evacuation &rate:", CWizType::EvacuationRate, CWizType::EvacuationRateLabel,
                              CWizType::EvacuationRateUnit),
                    NumberRow(L"&Unrestricted evacuation from:", CWizType::Unrestricted, CWizType::UnrestrictedLabel,
                              CWizType::UnrestrictedUnit),
                    NumberRow(L"&Vacuum level:", CWizType::Vacuum, CWizType::VacuumLabel, CWizType::VacuumUnit),
                }},
          GasRow(),
      };
    }};

const Template kBackfillPage{
    degas_form::BackfillPage, L"Backfill", [] {
      return Column{
          Text{L"Tick the ports to backfill. Ports that are at work cannot be ticked."},
          PortChecks(),
          Group{L"Backfill", Rows{NumberRow(L"Backfill &to:", CWizType::BackfillTarget, CWizType::BackfillTargetLabel,
                                            CWizType::BackfillTargetUnit)}},
          GasRow(),
      };
    }};

}  // namespace

/// The conditions and the ports to tick.
class CWizType::CConfirmView final : public CKQFormView {
 public:
  CConfirmView(CInstrumentSystemFrame& frame, CWizType& type)
      : CKQFormView(&frame, type.GetPorts().IsEvacuation() ? degas_form::EvacuationPage : degas_form::BackfillPage),
        type_(type),
        ports_(type.GetPorts()) {
    CCond& cond = ports_.GetCond();
    if (ports_.IsEvacuation()) {
      AddField<CKQNumericEditField>(EvacuationRate, &cond.evacuationRate, EvacuationRateLabel, EvacuationRateUnit);
      AddField<CKQNumericEditField>(Unrestricted, &cond.unrestrictedPressure, UnrestrictedLabel, UnrestrictedUnit);
      AddField<CKQNumericEditField>(Vacuum, &cond.vacuumLevel, VacuumLabel, VacuumUnit);
    } else {
      AddField<CKQNumericEditField>(BackfillTarget, &cond.backfillTarget, BackfillTargetLabel, BackfillTargetUnit);
    }
    auto* gas = AddField<CKQComboBoxField>(Gas);
    gas->On(EEventKind::SelectionChanged, [this, gas] {
      if (ports_.HasGasList() && gas->GetCurSel() >= 0) ports_.GetCond().gas = gas->GetItemText(gas->GetCurSel());
    });
    if (ports_.HasGasList()) {
      std::vector<CStr> gases = ports_.GetGasList();
      if (gases.empty()) gases.emplace_back(kDefaultGas);
      for (const CStr& name : gases) gas->AddItem(name);
    }
    for (int port = 0; port < 6; ++port) {
      ports_.GetPortFlag(port) = false;
      if (port >= ports_.GetPortCount()) continue;
      AddField<CKQCheckField>(FirstPort + port, &ports_.GetPortFlag(port))->On(EEventKind::ButtonClicked, [this] {
        UpdateGoButton();
      });
    }
    InitView();
    if (ports_.HasGasList() && gas->SelectString(ports_.GetCond().gas) < 0 && gas->SelectString(kDefaultGas) < 0)
      gas->SetCurSel(0);
    for (int port = 0; port < 6; ++port) {
      if (port >= ports_.GetPortCount() || ports_.IsPortHidden(port)) ShowField(FirstPort + port, false);
    }
    if (!ports_.HasGasList()) {
      ShowField(Gas, false);
      ShowField(GasLabel, false);
    }
    UpdateControls();
  }

  void UpdateControls() override {
    for (int port = 0; port < ports_.GetPortCount(); ++port) {
      if (!ports_.IsPortInUse(port)) continue;
      ports_.GetPortFlag(port) = false;
      EnableField(FirstPort + port, false);
    }
    CKQFormView::UpdateControls();
    UpdateGoButton();
  }

  /// An error: a field is not valid, or no port is ticked.
  bool HasError() {
    bool any = false;
    for (int port = 0; port < ports_.GetPortCount(); ++port) any = any || ports_.GetPortFlag(port);
    return !any || HasFieldError();
  }

 private:
  void UpdateGoButton() {
    if (CWizConfMonWizard* wizard = type_.GetWizard()) wizard->EnableButton(CalibrationWizard::kGoButton, !HasError());
  }

  CWizType& type_;
  CConfig& ports_;
};

CWizType::CWizType(const SWizConfMonTypeInfo& info, std::shared_ptr<CInstConfigBase> config,
                   std::shared_ptr<CConfig> ports)
    : CWizConfMonType(info, std::move(config), nullptr), ports_(std::move(ports)) {}

CWizType::~CWizType() = default;

std::unique_ptr<CWizConfMonOp> CWizType::CreateOperation() {
  return std::make_unique<NWizConfMon::CWizOpConfirmOnly>();
}

CStr CWizType::GetCancelCaption() const {
  return CStr(ports_->IsEvacuation() ? text::CancelEvacuationTitle : text::CancelBackfillTitle);
}

CStr CWizType::GetCancelMessage() const {
  return CStr(ports_->IsEvacuation() ? text::CancelEvacuationText : text::CancelBackfillText);
}

void CWizType::OnLeave() {
  wizard_ = nullptr;
  view_ = nullptr;
}

CKQFrameInterface* CWizType::CreateSetupView(CInstrumentSystemFrame& frame, CWizConfMonWizard& wizard) {
  wizard_ = &wizard;
  view_ = new CConfirmView(frame, *this);
  return view_;
}

void CWizType::SetDefaults() {
  ports_->GetCond().SetDefaults();
  for (int port = 0; port < ports_->GetPortCount(); ++port) ports_->GetPortFlag(port) = false;
}

bool CWizType::ReadData(ByteReader& in) {
  if (!ports_->GetCond().Read(in)) return false;
  for (int port = 0; port < ports_->GetPortCount(); ++port) in.Read(AsFlag16(ports_->GetPortFlag(port)));
  return in.Good();
}

bool CWizType::WriteData(ByteWriter& out) const {
  if (!ports_->GetCond().Write(out)) return false;
  for (int port = 0; port < ports_->GetPortCount(); ++port) out.Write(AsFlag16(ports_->GetPortFlag(port)));
  return out.Good();
}

}  // namespace NEvacBackfill

bool CEvacBackfillConfig529::IsPortInUse(int port) const { return system_.GetConfig().IsPortActive(port); }

CWizTypeEvacBackfill529::CWizTypeEvacBackfill529(std::shared_ptr<CInstConfigBase> config, CDegasSystem529& system,
                                                 bool evacuation)
    : CWizType({evacuation ? NEvacBackfill::kEvacuationRecord : NEvacBackfill::kBackfillRecord,
                evacuation ? kEvacuationWizard : kBackfillWizard,
                evacuation ? degas_form::EvacuationPage : degas_form::BackfillPage},
               std::move(config), std::make_shared<CEvacBackfillConfig529>(evacuation, system)),
      system_(system) {}

bool CWizTypeEvacBackfill529::IsAvailable() const { return system_.CanStart(); }

void CWizTypeEvacBackfill529::LockUnit() { system_.SetWizardActive(true); }

void CWizTypeEvacBackfill529::UnlockUnit() { system_.SetWizardActive(false); }

int CWizTypeEvacBackfill529::GetPreferredHeight() const { return GetPorts().IsEvacuation() ? 26 : 22; }

bool CWizTypeEvacBackfill529::CanStart() {
  if (CWizConfMonWizard* wizard = GetWizard()) wizard->EnableButton(CalibrationWizard::kGoButton, false);
  CDegasSystemInterface529::Ports ports;
  CStr errors;
  for (int port = 0; port < GetPorts().GetPortCount(); ++port) {
    if (!GetPorts().GetPortFlag(port)) continue;
    if (GetPorts().IsPortInUse(port)) {
      GetPorts().GetPortFlag(port) = false;
      errors += CStr(LoadFormat(text::PortTakenMeanwhile) % (port + 1)) + L"\r\n";
    } else {
      ports.push_back(static_cast<std::uint32_t>(port));
    }
  }
  if (!errors.IsEmpty()) {
    if (GetView()) GetView()->UpdateControls();
    auto* dialog = new CKQPostErrorDlg(GetMainFrame(), errors, /*wide=*/false);
    dialog->DeleteOnClose();
    dialog->Create();
    return false;
  }
  if (ports.empty()) return false;
  const bool sent = GetPorts().IsEvacuation() ? system_.Evacuate(ports, GetPorts().GetCond())
                                              : system_.Backfill(ports, GetPorts().GetCond());
  // One that could not be sent may be started again: the operator has been told.
  if (CWizConfMonWizard* wizard = GetWizard(); !sent && wizard)
    wizard->EnableButton(CalibrationWizard::kGoButton, true);
  return sent;
}
