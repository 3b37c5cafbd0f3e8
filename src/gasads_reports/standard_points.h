#pragma once

#include <span>

class CPressureTableBase;

/// The sets of relative pressures that can be added at once to a report's interpolation table.
enum class EStandardPoints { None = 0, OnePoint = 1, ThreePoints = 2, FivePoints = 3, LowFivePoints = 4 };

/// The pressures of a set, rising.
std::span<const double> StandardPressures(EStandardPoints choice);

/// The index of the last row of the table's first run of rows whose relative pressures do not fall; -1 when empty.
int GetAscendingEnd(const CPressureTableBase& table);

/// Puts each pressure of the set into the rising start of the table, where it is missing. A table that holds only
/// the placeholder 1e-9 is replaced.
void AddStandardPoints(CPressureTableBase& table, EStandardPoints choice);
