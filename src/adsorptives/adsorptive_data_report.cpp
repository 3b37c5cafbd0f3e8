// How CGasAdsAdsorptiveData appears in an options report.

#include "adsorptives/adsorptive_data.h"
#include "foundation/format.h"
#include "report_model/export_opts.h"
#include "report_model/report_options_table.h"
#include "texts/adsorptives.h"
#include "texts/units.h"
#include "units/value_types/result_values.h"

namespace {

using EDosingMode = SAdsorptiveValues::EDosingMode;

constexpr int kAreaDecimals = 3;
constexpr int kFactorDecimals = 7;

void AddMoleculeRows(CReportOptionsTable& table, const CGasAdsAdsorptiveData& gas) {
  if (gas.HasFeature(EFeature::MolecularDiameter)) {
    AddLabelledValueById(table, text::AdsorptiveDiameterLabel, DLength(gas.MolecularDiameter));
  }
  table.AddFixed(text::AdsorptiveAreaLabel, kAreaDecimals, gas.CrossSectionalArea, text::UnitAtomicArea);
  AddLabelledValueById(table, text::AdsorptiveWeightLabel, gas.MolecularWeight);
  if (gas.HasFeature(EFeature::MassFlowConstant)) {
    AddLabelledValueById(table, text::AdsorptiveMassFlowLabel, gas.MassFlowConstant);
  }
}

void AddCorrectionRows(CReportOptionsTable& table, const CGasAdsAdsorptiveData& gas) {
  const bool hasFiles = gas.HasFeature(EFeature::PropertyFiles);
  if (!hasFiles || gas.CompressibilityCorrection == SAdsorptiveValues::ECompressibilityCorrection::FixedFactors) {
    if (hasFiles) table.AddValueRow(text::FixedFactorsHeading);
    table.AddFixed(text::AdsorptiveNonIdealityLabel, kFactorDecimals, gas.NonIdealityFactor);
    table.AddFixed(text::AdsorptiveDensityFactorLabel, kFactorDecimals, gas.DensityConversionFactor);
    return;
  }
  if (gas.HasFeature(EFeature::FixedCompressibilityFactors)) table.AddValueRow(text::PropertyDataHeading);
  if (gas.HasFeature(EFeature::VerifiedProperties)) {
    table.AddYesNo(text::PropertiesVerifiedLabel, gas.Properties.IsVerified());
  }
  table.AddLabelIdRow(text::PropertyFileLabel, gas.PropertyDataName);
}

void AddDosingRows(CReportOptionsTable& table, const CGasAdsAdsorptiveData& gas) {
  table.AddLabelIdRow(text::DosingModeLabel, gas.GetDosingModeText(gas.DosingMode));
  if (gas.DosingMode == EDosingMode::PsatTube || gas.DosingMode == EDosingMode::SamplePort) {
    table.AddYesNo(text::ChargeFromInletLabel, gas.DosingOption1);
    table.AddYesNo(text::PurifySourceLabel, gas.DosingOption2);
  } else if (gas.DosingMode == EDosingMode::Vapor) {
    AddLabelledValueById(table, text::VaporTemperatureLabel, gas.VaporTemperature);
    table.AddYesNo(text::HeatVaporSourceLabel, gas.DosingOption3);
  }
}

}  // namespace

CStr CGasAdsAdsorptiveData::GetDosingModeText(EDosingMode mode) const {
  constexpr int kLastOfThreePorts = 3;
  constexpr int kLastOfSixPorts = 6;

  // In a product without a Psat tube, the tube's mode stands for the sample port.
  const bool hasTube = HasFeature(EFeature::DosingFromPsatTube);
  if (mode == EDosingMode::SamplePort || (mode == EDosingMode::PsatTube && !hasTube)) {
    if (!HasFeature(EFeature::NumberedDosingPort)) return text::DosingFromAnySamplePort;
    const bool sixPorts = !hasTube && HasFeature(EFeature::SixDosingPorts);
    return LoadFormat(text::DosingFromNumberedPort) % (sixPorts ? kLastOfSixPorts : kLastOfThreePorts);
  }
  return mode <= EDosingMode::Mixture ? CStr(text::DosingNormally + static_cast<int>(mode)) : CStr();
}

CReportDataItemBase* CGasAdsAdsorptiveData::AddToReport(CReportTypeData* page, CReportModel& model,
                                                        const CExportOpts& options, CReportDataItemBase* previous) {
  CReportOptionsTable table(options.headings, page, previous, text::AdsorptiveReportTitle, kReportLeft, kReportRight,
                            model);
  table.AddLabelIdRow(text::AdsorptiveNameLabel,
                      Formula.IsEmpty() ? Name : CStr(MakeFormat(L"%s (%s)") % Name % Formula));
  if (!HasFeature(EFeature::PropertyFiles) || HasFeature(EFeature::FixedCompressibilityFactors)) {
    table.AddYesNo(text::NonCondensingLabel, OptionFlag);
  }
  AddLabelledValueById(table, text::MaxManifoldPressureLabel, MaxManifoldPressure);
  AddMoleculeRows(table, *this);
  AddCorrectionRows(table, *this);
  if (HasFeature(EFeature::DosingModeReported)) AddDosingRows(table, *this);
  if (!HasFeature(EFeature::PsatTableReported)) return table.GetItem();
  return PsatTable.BuildPsatReportTable(page, model, table.GetItem(), options.headings);
}
