#pragma once

#include "foundation/str.h"
#include "link/records/calibration_record.h"
#include "units/formatter.h"

// The texts that all displays of a calibration share.

/// Half of a summary pair: the reference value, or the analyzer's reading.
enum class ECalSide { Value, Reading };

/// A number of the analyzer's summary as it is shown, with the date of its calibration.
struct SCalItem {
  /// A value in the active unit of `formatter`, with the unit's label.
  SCalItem(const SCalSummaryValue& value, const TFormatter<double>& formatter);
  SCalItem(const SCalSummaryPair& pair, ECalSide side, const TFormatter<double>& formatter);

  CalDate date;
  CStr number;
};

/// The local date and time; empty for what was never calibrated.
CStr GetCalDateText(CalDate date);
CStr GetCalReadingText(float reading);
/// "Port 1" to "Port 6", then "Manifold".
CStr GetPositionName(std::uint32_t position);
