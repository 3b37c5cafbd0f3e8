#pragma once

#include <iosfwd>
#include <vector>

#include "foundation/file_spec.h"
#include "units/value_types/adsorption_values.h"

/// One sample of a heat-of-adsorption report.
struct CHOASampleData {
  CFileSpec file;
  DBathTemp temperature;
};

/// What a heat-of-adsorption report is made from. Its files are text, in the internal units:
///
///     Samples 2                       a settings file (*.HOA) holds both lists,
///     308.15 /data/first.SMP
///     348.15 second.SMP
///     Quantities 2                    a quantities file (*.QNT) only this one
///     0.3
///     0.4
struct SHOASettings {
  /// After a failure nothing has changed. Relative paths are taken from the folder of `file`.
  bool Read(std::wistream& in, const CFileSpec& file);
  void Write(std::wostream& out) const;
  bool ReadQuantities(std::wistream& in);
  void WriteQuantities(std::wostream& out) const;

  std::vector<CHOASampleData> samples;
  /// In cm3/g STP.
  std::vector<double> quantities;
};
