#include "analysis/samples/sequence_port_values.h"

#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "samples/sample_status.h"

namespace {

void GiveTo(COrdaneSample& sample, const SSequencePortValues& values) {
  CSampleMass& mass = sample.GetSampleInformation().Mass;
  mass.TubeMass = values.tubeMass;
  mass.TotalMass = values.totalMass;
  mass.SampleMass = values.sampleMass;
  sample.GetAnalysisConditions().freeSpace.SetFirstFreeSpace(values.freeSpace);
}

bool IsOpenOnlyForReading(const CAnalysisStepData& step) {
  for (int port = 0; port < step.GetPortCount(); ++port) {
    if (const auto sample = step.GetPortSample(port); sample && sample->GetAccessMode() == EAccessMode::Read)
      return true;
  }
  return false;
}

}  // namespace

void SSequencePortValues::TakeFrom(const COrdaneSample& sample) {
  const CSampleMass& mass = sample.GetSampleInformation().Mass;
  *this = {sample.GetAnalysisConditions().freeSpace.GetFirstFreeSpace(), mass.TubeMass, mass.TotalMass, mass.SampleMass,
           true};
}

PerPort<SSequencePortValues>& GetSequencePortValues() {
  static PerPort<SSequencePortValues> values;
  return values;
}

void ResetSequencePortValues() {
  for (SSequencePortValues& port : GetSequencePortValues()) {
    for (TFormattedNumeric<double>* value : std::initializer_list<TFormattedNumeric<double>*>{
             &port.freeSpace, &port.tubeMass, &port.totalMass, &port.sampleMass}) {
      if (!value->IsInRange()) value->SetDefault();
    }
    port.totalMass.SetValue(port.tubeMass.GetValue() + port.sampleMass.GetValue());
    port.taken = false;
  }
}

void TakeSequencePortValues(const AnalysisSteps& steps) {
  for (const auto& step : steps) {
    const bool wasOpen = step->CountLoaded() > 0;
    for (int port = 0; port < step->GetPortCount(); ++port) {
      SSequencePortValues& values = GetSequencePortValues()[port];
      if (values.taken) continue;
      if (!wasOpen) step->OpenPort(port, EAccessMode::Read);
      if (const auto sample = GetRowSample(*step, port)) values.TakeFrom(*sample);
    }
    if (!wasOpen) step->ReleaseAll();
  }
}

bool ApplySequencePortValues(const AnalysisSteps& steps) {
  TakeSequencePortValues(steps);
  for (const auto& step : steps) {
    if (IsOpenOnlyForReading(*step)) step->ReleaseAll();
    step->OpenAll(EAccessMode::Edit);
    for (int port = 0; port < step->GetPortCount(); ++port) {
      const auto sample = GetRowSample(*step, port);
      if (!sample || sample->GetTypeWord() != sample_status::NoAnalysis) continue;
      GiveTo(*sample, GetSequencePortValues()[port]);
      if (!step->SavePort(port)) return false;
    }
  }
  return true;
}
