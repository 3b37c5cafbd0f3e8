#pragma once

#include "foundation/str.h"

class CGasAdsCollectedData;
class GAD;

/// What a report run's data set is to correct in the measured points. Both come from the sample's report options.
struct SReportCorrections {
  bool thermalTranspiration = false;
  double tubeDiameter = 0;  ///< mm.
};

/// Why a data set could not be filled; the first problem found is the one reported.
enum class EReportHeaderError {
  None = 0,
  NoTemperature = 1,  ///< The analysis temperature is not above 0.
  SmoothingFailed = 2,
  NoPo = 3,        ///< A point's Po is not known.
  NotReduced = 4,  ///< The points could not be reduced to quantities adsorbed.
};

/// Fills a data set from a sample's measured data: a copy of its points, with the quantities that the whole sample
/// adsorbed and their relative pressures, the branch counts, the adsorptive's constants, the mass and the temperature.
/// The data set is filled as far as it can be even when a problem is found.
EReportHeaderError FillReportHeader(const CGasAdsCollectedData& data, GAD& set,
                                    const SReportCorrections& corrections = {});
/// The sentence that tells the user of a problem; empty for none.
CStr GetReportHeaderErrorText(const CGasAdsCollectedData& data, EReportHeaderError error);
