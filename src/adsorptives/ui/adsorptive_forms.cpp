#include "adsorptives/ui/adsorptive_forms.h"

#include "adsorptives/adsorptive_data.h"
#include "foundation/option_flags.h"
#include "ui_framework/form/form.h"

namespace adsorptive_form {
namespace {

using namespace form;

struct Parts {
  bool massFlow = false;
  bool propertyFiles = false;
  bool dosing = false;
  bool mixture = false;
};

Element Constants(const Parts& parts) {
  std::vector<Cells> rows{
      {Label{L"&Adsorptive:"},
       Combo{Name}.Editable().Chars(28).Tip(L"Type a name, or choose a gas to take its values")},
      {Label{FormulaLabel, L"&Formula:"}, TextEdit{Formula}.Chars(8).Wide(0), Gap{}},
      NumberRow(L"Maximum manifold &pressure:", ManifoldPressure, ManifoldPressureLabel, ManifoldPressureUnit),
      NumberRow(L"&Hard-sphere diameter:", Diameter, DiameterLabel, DiameterUnit),
      {Label{AreaLabel, L"Molecular c&ross-sectional area:"}, Edit{Area}, Unit{AreaUnit, L"nm²"}},
      NumberRow(L"Molecular &weight:", Weight, WeightLabel),
  };
  if (parts.massFlow) rows.push_back(NumberRow(L"&Mass flow constant:", MassFlow, MassFlowLabel));
  return Rows(rows);
}

Element Correction(const Parts& parts) {
  const Element factors =
      Pane{FactorPane, Rows{
                           NumberRow(L"Non-&ideality factor:", NonIdeality, NonIdealityLabel),
                           NumberRow(L"&Density conversion factor:", DensityFactor, DensityFactorLabel),
                       }};
  if (!parts.propertyFiles) return Group{CorrectionGroup, L"Gas non-ideality", factors};
  return Group{CorrectionGroup, L"Gas non-ideality",
               Column{
                   Radio{UsePropertyData, L"Real gas e&quation of state"},
                   Row{Label{PropertyFileLabel, L"Fluid properties:"}, Value{PropertyFileName}.Chars(22).Wide(),
                       Button{OpenProperties, L"&Open..."}, Button{SaveProperties, L"&Export..."}},
                   Check{Verified, L"The properties have been &verified"},
                   Radio{UseFixedFactors, L"Ideal gas &law with non-ideality correction"},
                   factors,
               }};
}

Element Dosing() {
  return Group{DosingGroup, L"Dosing method",
               Column{
                   Radios{DoseNormally, {L"Normal", L"From the Psat tube", L"From a sample port"}},
                   Indent{Check{ChargeFromInlet, L"Charge from inlet"}, Check{PurifySource, L"Purify adsorptive"}},
                   Radio{DoseVapor, L"From the vapor source"},
                   Indent{Check{HeatVaporSource, L"Heat the vapor source"},
                          Rows{NumberRow(L"Source &temperature:", VaporTemperature, VaporTemperatureLabel,
                                         VaporTemperatureUnit)}},
               }};
}

Element Content(const Parts& parts) {
  Cells content{
      Constants(parts),
      Row{Check{NonCondensing, L"&Non-condensing adsorptive"}, Button{PsatButton, L"Saturation Press&ures..."},
          Spring{}},
      Correction(parts),
  };
  if (parts.dosing) content.push_back(Dosing());
  if (parts.mixture) content.push_back(Row{Button{MixtureButton, L"Gas Mi&xture..."}, Spring{}});
  return Column(content);
}

constexpr auto kTitle = L"Adsorptive Properties";

const Template kFixedFactorsForm{11069, kTitle, [] { return Content({.dosing = true}); }};
const Template kPropertyFileForm{11067, kTitle, [] { return Content({.propertyFiles = true, .dosing = true}); }};
const Template kMassFlowForm{11068, kTitle,
                             [] { return Content({.massFlow = true, .propertyFiles = true, .dosing = true}); }};
const Template kChemisorptionForm{14007, kTitle, [] { return Content({.massFlow = true, .propertyFiles = true}); }};
const Template kNoDosingForm{11929, kTitle, [] { return Content({.propertyFiles = true}); }};
const Template kMixtureForm{12000, kTitle,
                            [] { return Content({.massFlow = true, .propertyFiles = true, .mixture = true}); }};

}  // namespace

int Choose(const CGasAdsAdsorptiveData& adsorptive) {
  if (IsOptionSet(EOption::GasMixtures)) return kMixtureForm;
  if (adsorptive.HasFeature(EFeature::NoMeasuredPo)) return kNoDosingForm;
  if (adsorptive.HasFeature(EFeature::MassFlowConstant)) return kMassFlowForm;
  return adsorptive.HasFeature(EFeature::PropertyFiles) ? kPropertyFileForm : kFixedFactorsForm;
}

}  // namespace adsorptive_form
