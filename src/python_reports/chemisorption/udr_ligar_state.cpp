#include "python_reports/chemisorption/udr_ligar_state.h"

#include <algorithm>

#include "texts/python_reports.h"

SUDRLigarConfig::SUDRLigarConfig() { title = text::ChemUserReportDefaultTitle; }

bool SUDRLigarConfig::ReadData(ByteReader& in) {
  return in.Read(AsFlag32(enabled), AsFlag16(useOverlays), scriptId, title, range);
}

bool SUDRLigarConfig::WriteData(ByteWriter& out) const {
  return out.Write(AsFlag32(enabled), AsFlag16(useOverlays), scriptId, title, range);
}

SUDRLigarState::SUDRLigarState() : SUDRState(kScriptCapacity) {
  for (auto& config : configs) config = std::make_shared<SUDRLigarConfig>();
}

UDRConfigs SUDRLigarState::GetConfigs() const {
  UDRConfigs shared;
  std::ranges::copy(configs, shared.begin());
  return shared;
}
