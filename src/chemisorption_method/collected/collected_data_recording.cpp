// How CollectedData is filled, and how its quantities are calculated.

#include <algorithm>

#include "adsorptives/property_file_gas.h"
#include "chemisorption_method/collected/cad.h"
#include "chemisorption_method/collected/collected_data.h"
#include "chemisorption_method/collected/ranged_report.h"
#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "texts/collected_data.h"
#include "units/value_types/adsorption_values.h"

namespace {

using enum CPressureData::Column;

/// From halfway before the first selected point to halfway behind the last; an empty range at the top for none.
CPressureRange RangeOfSelection(const COrdanePressureTable& points, int bit) {
  const double top = DPressureAbs().GetMax();
  const auto halfwayAfter = [&](int i) { return (points[i][AbsolutePressure] + points[i + 1][AbsolutePressure]) / 2; };
  int first = -1;
  int last = -1;
  for (int i = 0; i < points.GetCount(); ++i) {
    if (!points[i].TestFlag(bit)) continue;
    if (first < 0) first = i;
    last = i;
  }
  if (first < 0) return {top, top, false};
  const double upper = last == points.GetCount() - 1 ? top : halfwayAfter(last);
  if (upper < 0) return {top, top, false};
  return {first == 0 ? 0 : std::max(halfwayAfter(first - 1), 0.0), upper, false};
}

}  // namespace

CStr GetCalculationStatusText(ECalculationStatus status) {
  if (status == ECalculationStatus::NoData) return text::NoIsothermData;
  return status == ECalculationStatus::NotComputed ? CStr(text::QuantitiesNotComputed) : CStr();
}

double CollectedData::GetMassDivisor() const { return HasMass() ? information_->Mass.GetSampleMass() : 1; }

bool CollectedData::HasMass() const { return information_ && !information_->Mass.GivesWholeSampleQuantities(); }

// The gas's properties.

const CAdsorptiveProperties* CollectedData::GetCorrectionAdsorptive() const {
  const bool corrected = HasFeature(EFeature::NonIdealityCorrection) && !compressibility_.Record.LacksSaturationData();
  return corrected ? &compressibility_.Record : nullptr;
}

double CollectedData::GetNonIdealityFactor() const {
  if (!conditions_) return 0;
  return conditions_->adsorptive.GetDensityConversionFactor(analysisTemperature_ + kStandardTemperature,
                                                            compressibility_);
}

bool CollectedData::SAdsorptiveFile::IsReadable() const {
  using enum CAdsorptiveProperties::EStatus;
  return status == Ok || status == IrregularRow;
}

CollectedData::SAdsorptiveFile CollectedData::ReadAdsorptiveFile(const CFileSpec& path) const {
  SAdsorptiveFile file;
  file.status = file.record.Load(path.GetPath());
  return file;
}

void CollectedData::TakeAdsorptiveFile(const CFileSpec& path, const CAdsorptiveProperties& record) {
  compressibility_.SetRecord(record);
  adsorptivePath_ = path.GetPath();
}

double CollectedData::GetPointsMolecularWeight() const {
  return ::GetPointsMolecularWeight(compressibility_.Record, conditions_ ? &conditions_->adsorptive : nullptr);
}

CAdsorptiveProperties::EStatus CollectedData::SaveAdsorptiveFile(const CFileSpec& path) {
  return compressibility_.Record.Save(path.GetPath());
}

// Recording.

void CollectedData::PrepareForRun(double correctionBase, double amplitude, double limitPressure,
                                  const CCompressibilityDataContainer& properties) {
  if (!conditions_) return;
  SetDefaults();
  InitFreeSpaceFromMethod();
  for (COrdanePressureTable* series : {&first_, &second_})
    series->SetCorrection({correctionBase, amplitude, limitPressure});
  analysisTemperature_ = conditions_->temperature.GetAnalysisTemperatureValue();
  adsorptivePath_ = conditions_->adsorptive.PropertyDataName;
  compressibility_ = properties;
}

void CollectedData::InitFreeSpaceFromMethod() {
  if (conditions_) freeSpace_.InitFromOptions(conditions_->freeSpace);
}

void CollectedData::AppendPoint(COrdanePressureTable& series, const CPressureData& point, double sampleTemperature,
                                double manifoldTemperature) {
  series.AppendPoint(point, sampleTemperature, manifoldTemperature);
  NotifyMonitors();
}

void CollectedData::AppendFirstSeriesPoint(double pressure, double dosed, std::uint16_t code, double sampleTemperature,
                                           double manifoldTemperature) {
  AppendPoint(first_, {pressure, 0, 0, dosed, code}, sampleTemperature, manifoldTemperature);
}

void CollectedData::AppendSecondSeriesPoint(double pressure, double dosed, std::uint16_t code, double sampleTemperature,
                                            double manifoldTemperature) {
  AppendPoint(second_, {pressure, 0, 0, dosed, code}, sampleTemperature, manifoldTemperature);
}

void CollectedData::AddLeakTestEntry(std::uint16_t time, double firstRate, double secondRate, ELeakResult result) {
  CLeakTestEntry entry(time, firstRate, secondRate, result);
  if (HasFeature(EFeature::LeakRateTimes1000)) entry.ConvertOldRates();
  leakTests_.Add(entry);
  NotifyMonitors();
}

void CollectedData::AddEvent(const CExperimentEvent& event) {
  log_.Add(event);
  NotifyMonitors();
}

void CollectedData::SetWarmFreeSpace(double value, std::uint16_t code) {
  freeSpace_.SetWarm(value, code);
  NotifyMonitors();
}

void CollectedData::SetColdFreeSpace(double value, std::uint16_t code) {
  freeSpace_.SetCold(value, code);
  NotifyMonitors();
}

// Calculation.

ECalculationStatus CollectedData::RecalculateSeries(COrdanePressureTable& first, COrdanePressureTable& second,
                                                    bool correctPressures) {
  // The stored pressures are never corrected: that would add up.
  if (COrdaneSample* sample = GetSample(); correctPressures && sample && &first != &first_ && &second != &second_) {
    const double diameter = sample->GetReportOptions().GetFillerRodDiameter().GetValue();
    CorrectPressures(first, diameter);
    CorrectPressures(second, diameter);
  }
  if (!ComputeQuantities(first, second, freeSpace_.GetWarm().GetValue(), freeSpace_.GetCold().GetValue())) {
    return ECalculationStatus::NotComputed;
  }
  const double mass = GetMassDivisor();
  for (COrdanePressureTable* series : {&first, &second}) {
    for (CPressureData& point : *series) point[QuantityAdsorbed] /= mass;
  }
  return ECalculationStatus::Ok;
}

bool CollectedData::ComputeQuantities(COrdanePressureTable& first, COrdanePressureTable& second, double warm,
                                      double cold) const {
  const CAdsorptiveProperties* gas = GetCorrectionAdsorptive();
  return first.ComputeQuantities(warm, cold, gas) && second.ComputeQuantities(warm, cold, gas);
}

bool CollectedData::CorrectPressures(COrdanePressureTable& table, double diameter) const {
  bool changed = false;
  for (int i = 0; i < table.GetCount(); ++i) {
    double& pressure = table[i][AbsolutePressure];
    if (!(pressure > 0 && table.GetSampleTemperature(i) > 0)) continue;
    pressure =
        CorrectedPressure(pressure, table.GetSampleTemperature(i), table.GetManifoldTemperatureOrAmbient(i), diameter);
    changed = true;
  }
  return changed;
}

double CollectedData::CorrectedPressure(double pressure, double sampleTemperature, double manifoldTemperature,
                                        double diameter) const {
  const double molecule = conditions_ ? conditions_->adsorptive.MolecularDiameter : gas_.diameter.GetValue();
  return ThermalTranspiration(pressure, diameter, molecule, sampleTemperature, manifoldTemperature);
}

ECalculationStatus CollectedData::FillReportData(CAD& data) const {
  data.SetFileSpec(GetFileSpec());
  data.SetMassDivisor(information_ ? information_->Mass.GetSampleMass() : 1);
  data.LoadConditions(conditions_ ? &conditions_->adsorptive : nullptr, *this);
  return data.Prepare(first_, second_, *this);
}

void CollectedData::ConvertSelectionsToRanges(COrdaneROSubset& options) {
  COrdanePressureTable points = first_;
  if (options.GetFillerRod()) CorrectPressures(points, options.GetFillerRodDiameter().GetValue());

  const CReportListBase& reports = first_.GetReportList();
  for (int bit = 0; bit < reports.GetCount(); ++bit) {
    const ReportId id = reports.GetAt(bit)->GetOptionCode();
    const CPressureRange range = RangeOfSelection(points, bit);
    if (auto* report = dynamic_cast<CRangedReport*>(options.GetReportList().FindById(id))) {
      report->GetPressureRange() = range;
      report->GetSecondRange() = CPressureRange(0, std::max(DPressureAbs().GetMax(), range.GetTo()), false);
    }
    for (int i = 0; i < points.GetCount(); ++i) {
      const double pressure = points[i][AbsolutePressure];
      const bool inside = range.GetFrom() < pressure && pressure < range.GetTo();
      first_[i].SetFlag(bit, id != report_id::ChemIsotherm && inside && !points[i].TestFlag(bit));
    }
  }
  // A second conversion, of what an editor hands on or saves, would take the exclusions for selections.
  SetStoredVersion(GetVersion());
}

// Import.

double CollectedData::TotalDosedQuantity(double adsorbed, double pressure) const {
  return pressure / kStandardPressure * freeSpace_.GetWarm().GetValue() + GetMassDivisor() * adsorbed;
}

EImportError CollectedData::ParseImportText(std::wstring_view text, std::vector<int>* unreadableLines) {
  const SIsothermText parsed = ParseIsothermText(text);
  if (unreadableLines) *unreadableLines = parsed.unreadableLines;
  if (parsed.error != EImportError::None) return parsed.error;

  const auto replace = [this](COrdanePressureTable& series, const std::vector<SIsothermText::Point>& points) {
    series.RemoveAll();
    // Without temperatures the gas counts as ideal, so that the dose gives the same quantity back.
    for (const auto [pressure, adsorbed] : points) {
      series.AppendPoint({pressure, 0, adsorbed, TotalDosedQuantity(adsorbed, pressure)}, 0, 0);
    }
  };
  replace(first_, parsed.first);
  replace(second_, parsed.repeat);
  NotifyMonitors();
  return EImportError::None;
}
