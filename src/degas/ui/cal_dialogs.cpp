#include "degas/ui/cal_dialogs.h"

#include <bit>
#include <cmath>

#include "degas/calibration/cal_system_dsg.h"
#include "degas/unit/inst_config_529.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/option_flags.h"
#include "platform/clock.h"
#include "texts/degas_calibration.h"
#include "ui_framework/forms.h"
#include "units/value_types/degas_values.h"

namespace {

using namespace form;

enum Control {
  Read = 173,
  VacuumLabel = 174,
  VacuumUnit = 175,
  Vacuum = 176,
  RestoreNominal = 178,
  SetFullScale = 179,
  FullScale = 180,
  FullScaleLabel = 181,
  FullScaleUnit = 182,
};

const Template kVacuumLevelForm{
    7026, L"%1%", [] {
      return Column{
          Text{L"Evacuate the unit to a known vacuum, then enter it, or read it from the "
               L"unit."},
          Row{Rows{NumberRow(L"&Vacuum:", Vacuum, VacuumLabel, VacuumUnit)}, Button{Read, L"&Read"}, Spring{}},
          OkCancel{},
      };
    }};

const Template kPressureScaleForm{
    7027, L"%1%", [] {
      return Column{
          Radio{SetFullScale, L"&Calibrate the full scale"},
          Indent{Row{Rows{NumberRow(L"&Pressure:", FullScale, FullScaleLabel, FullScaleUnit)}, Button{Read, L"&Read"},
                     Spring{}}},
          Radio{RestoreNominal, L"Restore the &nominal calibration"},
          OkCancel{},
      };
    }};

std::int32_t Now() { return static_cast<std::int32_t>(GetClock().Now()); }

/// A calibration dialog that reads the unit's value into its field, and confirms the calibration on OK.
template <class Value>
class CCalDSGModalDlg : public CMessageFormDlg, public CComDSGOpFENotify {
 public:
  CCalDSGModalDlg(QWidget* parent, int templateId, TextId title, CCalSystemDSG& calibration)
      : CMessageFormDlg(parent, templateId, false, LoadFormat(title) % calibration.GetConfig()->GetDisplayText()),
        calibration_(calibration) {
    AddField<CKQButtonField>(Read, [this] {
      if (CComDSGOpFE* operation = calibration_.GetOperation()) ReadValue(*operation);
    });
  }

 protected:
  virtual void ReadValue(CComDSGOpFE& operation) = 0;
  virtual void ApplyValue(CCalSystemDSG& calibration) = 0;

  bool CanAccept() override {
    ApplyValue(calibration_);
    calibration_.RequestConfiguration();
    return true;
  }

  /// Takes a reading, rounded as the field shows it; one outside the value's range is refused with `outOfRange`.
  void ShowReading(float reading, TextId outOfRange) {
    const int decimals = value_.GetFormatter().GetDisplayFormat().precision;
    const float scale = std::pow(10.0F, static_cast<float>(decimals));
    const float shown = std::floor(reading * scale + 0.5F) / scale;
    if (Value(shown).IsInRange()) {
      value_.SetValue(shown);
      return UpdateControls();
    }
    const Value refused(shown);
    CMsgBox::Notice(LoadFormat(text::DsgReadingNotTaken) %
                    CStr(LoadFormat(outOfRange) % refused.GetEditText() % refused.GetValueText()));
  }

  CCalSystemDSG& calibration_;
  Value value_;
};

class CCalDSGPressScale final : public CCalDSGModalDlg<DCalPressure1000Scale> {
 public:
  CCalDSGPressScale(QWidget* parent, CCalSystemDSG& calibration)
      : CCalDSGModalDlg(parent, kPressureScaleForm, text::DsgPressureScaleTitle, calibration) {
    auto* choice = AddField<CKQRadioField>(RestoreNominal, SetFullScale, &choice_);
    choice->EnableWhenSelected(AddField<CKQNumericEditField>(FullScale, &value_, FullScaleLabel, FullScaleUnit),
                               SetFullScale);
    choice->EnableWhenSelected(FindField(Read), SetFullScale);
  }

 private:
  void ReadValue(CComDSGOpFE& operation) override { operation.ReadPressure(*this); }
  void OnPressureReading(float reading) override { ShowReading(reading, text::DsgPressureReadOutOfRange); }

  void ApplyValue(CCalSystemDSG& calibration) override {
    CComDSGOpFE* operation = calibration.GetOperation();
    if (!operation) return;
    if (choice_ == 1) {
      const auto fullScale = static_cast<float>(value_.GetValue());
      operation->SendPressureScale(
          {.first = std::bit_cast<std::uint32_t>(fullScale), .second = static_cast<std::uint32_t>(Now())}, calibration);
      return calibration.SetPendingCompletion(CCalSystemDSG::ECompletion::PressureScale, value_.GetValue());
    }
    // The nominal pressure calibration, dated now; the gauge and the servo valve read as never calibrated.
    SDSGUnitConfig block;
    block.calibration.group1 = {.time1 = Now(),
                                .time2 = Now(),
                                .value1 = static_cast<float>(dsg_nominal::kZeroCounts),
                                .value2 = static_cast<float>(dsg_nominal::kScale)};
    block.readReason = degas_read_reason::Replace;
    operation->SendConfiguration(block, calibration);
    calibration.SetPendingCompletion(CCalSystemDSG::ECompletion::NominalRestored, 0);
  }

  std::uint16_t choice_ = 1;
};

class CCalDSGVacLevel final : public CCalDSGModalDlg<DDSGCalVacuum> {
 public:
  CCalDSGVacLevel(QWidget* parent, CCalSystemDSG& calibration)
      : CCalDSGModalDlg(parent, kVacuumLevelForm, text::DsgVacuumLevelTitle, calibration) {
    AddField<CKQNumericEditField>(Vacuum, &value_, VacuumLabel, VacuumUnit);
  }

 private:
  void ReadValue(CComDSGOpFE& operation) override { operation.ReadVacuum(*this); }
  void OnVacuumReading(float reading) override { ShowReading(reading, text::DsgVacuumReadOutOfRange); }

  void ApplyValue(CCalSystemDSG& calibration) override { SubmitVacuumLevel(calibration, value_.GetValue()); }

  void SubmitVacuumLevel(CCalSystemDSG& calibration, double level) {
    CComDSGOpFE* operation = calibration.GetOperation();
    if (!operation) return;
    operation->SendVacuumLevel({.value = static_cast<float>(level), .time = Now()}, calibration);
    calibration.SetPendingCompletion(CCalSystemDSG::ECompletion::VacuumLevel, level);
  }
};

}  // namespace

bool CanOpenCalibrationDialogs(const CCalSystemDSG& calibration) {
  return calibration.IsAttached() && !calibration.GetConfig()->IsBusy() && IsOptionSet(EOption::ServiceMode);
}

void OpenPressureScaleDialog(CCalSystemDSG& calibration, QWidget* parent) {
  if (!CanOpenCalibrationDialogs(calibration)) return;
  CCalDSGPressScale(parent, calibration).RunModal();
}

void OpenVacuumLevelDialog(CCalSystemDSG& calibration, QWidget* parent) {
  if (!CanOpenCalibrationDialogs(calibration)) return;
  CCalDSGVacLevel(parent, calibration).RunModal();
}
