#include "gasads_reports/summary_legacy_flags.h"

std::array<std::array<bool, CSummaryLegacyFlags::kCount>, 2>& CSummaryLegacyFlags::Tables() {
  static std::array<std::array<bool, kCount>, 2> tables{};
  return tables;
}

bool CSummaryLegacyFlags::Get(ETable table, int index) {
  return index >= 0 && index < kCount && Tables()[table][index];
}

void CSummaryLegacyFlags::Set(ETable table, int index, bool on) {
  if (index >= 0 && index < kCount) Tables()[table][index] = on;
}

void CSummaryLegacyFlags::Clear() {
  for (auto& table : Tables()) table.fill(false);
}
