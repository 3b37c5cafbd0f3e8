#include "gasads_reports/standard_points.h"

#include "adsorptives/pressure_table_base.h"

namespace {

constexpr double kPlaceholder = 1e-9;
constexpr double kOne[] = {0.3};
constexpr double kThree[] = {0.08, 0.14, 0.2};
constexpr double kFive[] = {0.06, 0.08, 0.12, 0.16, 0.2};
constexpr double kLowFive[] = {0.01, 0.03, 0.06, 0.08, 0.1};

double PressureAt(const CPressureTableBase& table, int row) {
  return table.GetAt(row)[CPressureData::RelativePressure];
}

}  // namespace

std::span<const double> StandardPressures(EStandardPoints choice) {
  switch (choice) {
    case EStandardPoints::None:
      return {};
    case EStandardPoints::OnePoint:
      return kOne;
    case EStandardPoints::ThreePoints:
      return kThree;
    case EStandardPoints::FivePoints:
      return kFive;
    case EStandardPoints::LowFivePoints:
      return kLowFive;
  }
  return {};
}

int GetAscendingEnd(const CPressureTableBase& table) {
  for (int row = 1; row < table.GetCount(); ++row) {
    if (PressureAt(table, row) < PressureAt(table, row - 1)) return row - 1;
  }
  return table.GetCount() - 1;
}

void AddStandardPoints(CPressureTableBase& table, EStandardPoints choice) {
  int end = GetAscendingEnd(table);
  if (table.GetCount() == 1 && PressureAt(table, 0) == kPlaceholder) {
    table.RemoveAll();
    end = 0;
  }
  for (const double pressure : StandardPressures(choice)) table.InsertAscending(pressure, end);
}
