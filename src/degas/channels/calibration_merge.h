#pragma once

#include "degas/channels/oper_records.h"

/// What merging a unit's calibration into the program's copy found.
struct SCalMergeFlags {
  bool storedNewer = false;    ///< The program's copy holds a later calibration than the unit.
  bool unitNewer = false;      ///< The unit holds a later one, which the copy took.
  bool unitTimeUnset = false;  ///< The unit had a calibration without its time, which got the present one.

  /// Whether the unit is to get the merged copy back.
  bool ShouldSendBack() const { return storedNewer || (unitNewer && unitTimeUnset); }
};

/// Merges what a unit reported into the program's copy, one calibration at a time, by their time stamps: the later
/// one wins. A calibration without a time stamp (-1) is taken to be of `now`. A block read for `degas_read_reason::
/// Replace` replaces the copy as it stands. The second half of group 2 stays the program's.
SCalMergeFlags MergeCalibration(SDSGCalibration& stored, const SDSGUnitConfig& received, std::int32_t now);
