#include "instrument/config/inst_config_5917.h"

#include "foundation/format.h"
#include "texts/analyzer_status.h"

namespace {

constexpr SMessageRange kAnalyzerMessages[] = {
    {200, 249, text::StatusIdle},
    {100, 144, TextId{34050}},
    {0, 25, TextId{34200}},
};

}  // namespace

CInstConfig5917::CInstConfig5917(int unitNumber)
    : CInstConfigBase(unitNumber, {}, L"Unit %d", 0), messageTable_(kAnalyzerMessages) {}

CFileSpec CInstConfig5917::GetSequenceFilePattern() const {
  return GetConfigFolder().WithFileName(GetUnitId() + L"*.SEQ");
}

void CInstConfig5917::SetGasName(int index, const CStr& name) {
  if (index >= 0 && index < kGasCount) gasNames_[index] = name;
}

CStr CInstConfig5917::GetGasName(int gasNumber) const {
  const std::uint32_t index = gasNumber - gas_inlet::kFirstConfigured;
  return index < gasNames_.size() ? gasNames_[index] : CStr();
}

int CInstConfig5917::IndexOfGasName(const CStr& name) const {
  const auto found = std::ranges::find(gasNames_, name);
  return found == gasNames_.end() ? 0 : static_cast<int>(found - gasNames_.begin());
}

std::uint32_t CInstConfig5917::GasNumberOfName(const CStr& name) const {
  const int index = IndexOfGasName(name);
  return gasNames_[index] == name ? gas_inlet::kFirstConfigured + index : gas_inlet::kNone;
}

CStr CInstConfig5917::FormatStatusMessage(int code, std::span<const float> values) const {
  for (const SMessageRange& range : messageTable_) {
    if (code < range.first || code >= range.end) continue;
    const TextId id = range.firstText + (code - range.first);
    return HasText(id) ? FormatReadingText(id, values) : CStr(LoadFormat(text::StatusWithoutWording) % code);
  }
  return {};
}
