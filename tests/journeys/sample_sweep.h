#pragma once

#include <QAbstractButton>
#include <ostream>
#include <vector>

#include "chemisorption_method/collected/cad.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "report_model/ui/report_options_editor.h"
#include "support/journey.h"
#include "ui_framework/form/form_builder.h"
#include "ui_framework/views/base_view.h"

// What the sweeps of a sample's controls share: how the sample's window is presented, and what the reports make of a
// chemisorption sample's points.

namespace sample_sweep {

/// How the sample's window is presented.
struct Presentation {
  const char* name;
  bool restricted;
  bool advanced;
};

inline void Present(Driver& driver, const Presentation& presentation) {
  constexpr int kPassword = 1021;
  if (!presentation.restricted)
    return Driver::Menu({"Options", "Presentation", presentation.advanced ? "Advanced" : "Basic"});
  const auto logOn = [&] {
    driver.OnDialog([&] {
      driver.Type(kPassword, "sesame");
      driver.Press("OK");
    });
  };
  logOn();
  Driver::Menu({"Options", "Presentation", "Restricted"});
  if (!presentation.advanced) return;
  logOn();
  Driver::Menu({"Options", "Advanced Presentation"});
}

inline const Presentation kPresentations[] = {{"Basic", false, false},
                                              {"Advanced", false, true},
                                              {"RestrictedBasic", true, false},
                                              {"RestrictedAdvanced", true, true}};

/// What the reports make of a sample's points. The quantities are those of the whole sample, so that a mass changed
/// and given back, which only rescales the quantities per gram, leaves them as they are.
struct Figures {
  std::vector<double> pressures;
  std::vector<double> quantities;
  CStr gas;
  CStr formula;
  double nonIdealityFactor = 0;
  double densityConversionFactor = 0;
  double warmFreeSpace = 0;
  double coldFreeSpace = 0;
  bool freeSpaceEstimated = false;
  double temperature = 0;
  ECalculationStatus status = ECalculationStatus::NoData;

  bool operator==(const Figures&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Figures& figures) {
  out << figures.gas.ToUtf8() << " (" << figures.formula.ToUtf8() << "), factors " << figures.nonIdealityFactor << ", "
      << figures.densityConversionFactor << "; free space " << figures.warmFreeSpace << ", " << figures.coldFreeSpace
      << (figures.freeSpaceEstimated ? " estimated" : "") << "; " << figures.temperature << " K; status "
      << static_cast<int>(figures.status) << "; points";
  for (std::size_t i = 0; i < figures.pressures.size(); ++i)
    out << " " << figures.pressures[i] << ":" << figures.quantities[i];
  return out;
}

inline Figures Measure(COrdaneSample& sample) {
  CAD data(sample);
  Figures figures;
  figures.status = sample.GetCollectedData().FillReportData(data);
  for (const CAD::ETable table : {CAD::ETable::First, CAD::ETable::Repeat}) {
    for (const CPressureData& point : data.GetTable(table)) {
      figures.pressures.push_back(point[CPressureData::AbsolutePressure]);
      figures.quantities.push_back(point[CPressureData::QuantityAdsorbed]);
    }
  }
  const CAD::SGas& gas = data.GetGas();
  figures.gas = gas.name;
  figures.formula = gas.formula;
  figures.nonIdealityFactor = gas.nonIdealityFactor;
  figures.densityConversionFactor = gas.densityConversionFactor;
  figures.warmFreeSpace = data.GetFreeSpace1();
  figures.coldFreeSpace = data.GetFreeSpace2();
  figures.freeSpaceEstimated = data.IsFreeSpaceKindSet();
  figures.temperature = data.GetTemperature();
  return figures;
}

/// What a sweep of a chemisorption sample leaves alone: the report options, which change the results but not the
/// points, and the active metals.
inline bool IsLeftOutOfChemisorptionSweep(const QWidget& widget) {
  constexpr int kReportOptionsFile = 11789;
  const auto* view = dynamic_cast<const CKQBaseView*>(&widget);
  if (view && view->GetTemplateId() == COrdaneROEditor::kTemplateId) return true;
  if (form::ControlId(widget) == kReportOptionsFile) return true;
  const auto* button = qobject_cast<const QAbstractButton*>(&widget);
  return button && hand::PlainCaption(button->text()) == "Active Metals";
}

}  // namespace sample_sweep
