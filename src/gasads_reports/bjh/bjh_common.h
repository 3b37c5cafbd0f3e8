#pragma once

// What the files of the BJH and Dollimore-Heal types share: the units of the pore dimension, the names of a data
// set's sample, and the summary report's flags of the two branches.

#include "gasads_reports/gad.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "units/base_units.h"
#include "units/units_list.h"

namespace bjh {

inline constexpr int kSummaryAdsorption = 3;
inline constexpr int kSummaryDesorption = 4;

inline CUnitsList PoreUnits() { return SmallLength_T::Instance().Combine(BJHPoreDim_T::Instance()); }
inline CUnitsList PerPoreUnits() { return SmallLength_Inv_T::Instance().Combine(BJHPoreDim_Inv_T::Instance()); }
inline double ToDisplay(double value, const CUnitsList& units) { return GetBaseUnits().ToDisplay(value, units); }
inline CStr Label(const CUnitsType& kind, bool label = true) { return GetBaseUnits().GetUnitsLabel(kind, label); }
inline CStr Dimension() { return Label(BJHPoreDim_T::Instance()); }

/// The pore dimension as a word inside a phrase.
inline CStr DimensionWord() {
  CStr word = Dimension();
  return word.MakeLower();
}

inline CStr SampleField(const GAD& dataSet) {
  const CGasAdsSample* sample = dataSet.GetSample();
  return sample ? sample->GetSampleInfo().GetFieldValue(1) : CStr();
}

inline CStr SampleBaseName(const GAD& dataSet) { return dataSet.GetFileSpec().GetBaseName(); }

}  // namespace bjh
