#include "gasads_reports/ui/report_options_editor.h"

#include "gasads_reports/report_options.h"
#include "texts/units.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"

namespace {

// The controls of the report options form that are the gas-adsorption options' own.
enum Control {
  ImportedPoreData = 1218,
  ThermalTranspiration = 11160,
  DiameterLabel = 11161,
  DiameterUnit = 11162,
  Diameter = 11163,
  CorrectionGroup = 11164,
};

constexpr int kDiameterChars = 5;
constexpr int kDiameterDecimals = 2;

}  // namespace

CGasAdsReportOptEditor::CGasAdsReportOptEditor(int templateId, CReportOptionsSubset& options, CEditorHost* host)
    : CROBaseEditor(templateId, options, host), options_(options) {
  CKQField* diameter = nullptr;
  if (HasControl(Diameter)) {
    diameter = AddLockable<CKQNumericEditField<double>>(Diameter, &options.tubeDiameter_, kDiameterChars,
                                                        kDiameterDecimals, DiameterLabel, DiameterUnit);
    static_cast<CKQNumericEditField<double>*>(diameter)->SetRange(CReportOptionsSubset::kMinTubeDiameter,
                                                                  CReportOptionsSubset::kMaxTubeDiameter);
  }
  if (HasControl(ThermalTranspiration)) {
    auto* check = AddLockable<CKQCheckField>(ThermalTranspiration, &options.thermalTranspiration_);
    if (diameter) check->EnableWhenChecked(diameter);
  }
  if (HasControl(ImportedPoreData)) AddLockable<CKQButtonField>(ImportedPoreData, [this] { OnImportedPoreData(); });
  InitView();
  SetFieldText(CorrectionGroup, L"Thermal transpiration");
  SetFieldText(ThermalTranspiration, L"Correct the pressures for &thermal transpiration");
  SetFieldText(DiameterLabel, L"Sample tube inside &diameter:");
  SetFieldText(DiameterUnit, CStr(text::UnitTubeDiameter));
  if (!options.HasFeature(EFeature::ThermalTranspiration)) {
    for (Control control : {ThermalTranspiration, Diameter, DiameterLabel, DiameterUnit, CorrectionGroup})
      ShowField(control, false);
  }
  ApplyCurrentLockState();
}

void CGasAdsReportOptEditor::OnImportedPoreData() {
  if (options_.GetImportedPoreData().Edit(this)) SetModified(true);
}

bool CGasAdsReportOpt::Edit(CContainer* window) {
  if (!window || !form::Find(CROBaseEditor::kTemplateId)) return false;
  (new CGasAdsReportOptEditor(CROBaseEditor::kTemplateId, *this, window))->SaveSnapshot();
  return true;
}
