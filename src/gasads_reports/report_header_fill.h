#pragma once

#include "foundation/str.h"

class CGasAdsCollectedData;
class GAD;

/// What filling a data set corrects in the measured points: what the report options of the data set's own sample ask
/// for, or those of the data set where the sample has none.
struct SReportCorrections {
  bool thermalTranspiration = false;
  double tubeDiameter = 0;  ///< mm.
  /// The pressures up to a tenth of Po are read from a smoothed curve of pressure over quantity.
  bool lowPressureSmoothing = false;
};

/// Why a data set could not be filled; the first problem found is the one reported.
enum class EReportHeaderError {
  None = 0,
  NoTemperature = 1,  ///< The analysis temperature is not above 0.
  SmoothingFailed = 2,
  NoPo = 3,        ///< A point's Po is not known.
  NotReduced = 4,  ///< The points could not be reduced to quantities adsorbed.
};

/// The corrections that filling this data set applies.
SReportCorrections GetReportCorrections(const GAD& set);

/// Fills a data set from a sample's measured data: a copy of its points, with the quantities that the whole sample
/// adsorbed and their relative pressures, corrected as `GetReportCorrections` tells, the branch counts, the
/// adsorptive's constants, the mass and the temperature; the set tells whether its low pressures were smoothed. This is
/// the one way in which a report, a dialog or an export reads a sample's points, so that each sees them alike. The data
/// set is filled as far as it can be even when a problem is found.
EReportHeaderError FillReportHeader(const CGasAdsCollectedData& data, GAD& set);
/// The sentence that tells the user of a problem; empty for none.
CStr GetReportHeaderErrorText(const CGasAdsCollectedData& data, EReportHeaderError error);
