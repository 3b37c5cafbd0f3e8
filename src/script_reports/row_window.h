#pragma once

#include <cstdint>

#include "foundation/str.h"

class ByteReader;
class ByteWriter;
class CScrCollTableData;

/// Which entries of a recording a table or a graph shows: every step-th one within a time window, and of those only
/// the first or the last so many.
struct SScrRowWindow {
  enum ELimit : std::uint16_t { FirstRows = 0, LastRows = 1 };

  std::uint16_t step = 1;  ///< 0 counts as 1.
  bool startOn = false;
  bool endOn = false;
  double startMinutes = 0;
  double endMinutes = 10000;
  std::uint16_t limit = LastRows;
  std::uint16_t firstCount = 2000;
  std::uint16_t lastCount = 2000;
  /// Set: the times count from the first entry; clear: they are time stamps.
  bool fromFirstEntry = true;

  /// The entries chosen: `first`, `first` + `step`... while below `end`.
  struct SRange {
    std::uint32_t first = 0;
    std::uint32_t end = 0;
    std::uint32_t step = 1;
  };
  SRange Select(CScrCollTableData& table) const;
};

/// "1:02:03.45": hours, minutes, seconds and hundredths; the hours do not wrap.
CStr FormatScrClockTime(std::uint32_t milliseconds);
