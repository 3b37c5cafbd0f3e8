#include "chemisorption_reports/entered_data.h"

#include "chemisorption_method/sample/ordane_sample.h"

namespace {

void Restore(const COrdanePressureTable& points, CollectedData& collected, COrdanePressureTable& series) {
  for (const CPressureData& point : points) {
    const double pressure = point[CPressureData::AbsolutePressure];
    const double adsorbed = point[CPressureData::QuantityAdsorbed];
    series.AppendPoint({pressure, 0, adsorbed, collected.TotalDosedQuantity(adsorbed, pressure)}, 0, 0);
  }
}

}  // namespace

void MarkAsEntered(COrdaneSample& sample) {
  CollectedData& collected = sample.GetCollectedData();
  const COrdanePressureTable first = collected.GetFirstSeries();
  const COrdanePressureTable repeat = collected.GetSecondSeries();
  const CCompressibilityDataContainer properties = collected.GetCompressibilityData();

  collected.BeginUpdate();
  sample.GetSampleInformation().StatusWord = CollectedDataType::Entered;
  // The sample's window answers this status by emptying the data, so the points go in afterwards.
  sample.SetTypeWord(sample_status::Entered);
  collected.PrepareForRun(0, 0, 0, properties);
  Restore(first, collected, collected.GetFirstSeries());
  Restore(repeat, collected, collected.GetSecondSeries());
  collected.EndUpdate();
}
