#include <cmath>

#include "foundation/format.h"
#include "instrument/config/inst_config_5917.h"
#include "platform/user_locale.h"
#include "texts/instrument.h"
#include "units/value_types.h"

namespace {

struct SReadingToken {
  const wchar_t* token;
  const TFormatter<double>& formatter;
  bool isUnit = false;
};

const SReadingToken* FindReadingToken(const CStr& token) {
  static const SReadingToken kTokens[] = {
      {L"[PR0]", DPressure0::Formatter()},
      {L"[PR1]", DPressure1::Formatter()},
      {L"[PR2]", DPressure2::Formatter()},
      {L"[PR3]", DPressure3::Formatter()},
      {L"[PR4]", DPressure4::Formatter()},
      {L"[PR5]", DPressure5::Formatter()},
      {L"[VAS2]", DVolAdsSpec2::Formatter()},
      {L"[VA1]", DVolAds1::Formatter()},
      {L"[VAC0]", DMCVacLevel::Formatter()},
      {L"[VAC1]", DMCVacLevel1::Formatter()},
      {L"[T1]", DTargetTemperature::Formatter()},
      {L"[OUTG0]", DLeakOutgasRate::Formatter()},
      {L"[PR-U]", DPressure0::Formatter(), true},
      {L"[VAS-U]", DVolAdsSpec2::Formatter(), true},
      {L"[VA-U]", DVolAds1::Formatter(), true},
      {L"[VAC-U]", DMCVacLevel::Formatter(), true},
      {L"[T-U]", DTargetTemperature::Formatter(), true},
      {L"[OUTG-U]", DLeakOutgasRate::Formatter(), true},
  };
  const auto found = std::ranges::find_if(kTokens, [&](const SReadingToken& entry) { return token == entry.token; });
  return found == std::end(kTokens) ? nullptr : found;
}

/// The values come from the analyzer and may be anything, so a plain cast will not do.
int Truncate(double value) { return std::isnan(value) ? -1 : static_cast<int>(std::clamp(value, -1e9, 1e9)); }

float Take(std::span<const float>& values) {
  if (values.empty()) return 0;
  const float value = values.front();
  values = values.subspan(1);
  return value;
}

CStr GasText(const CInstConfig5917& config, int number) {
  const bool isInlet = number - gas_inlet::kFirstConfigured < gas_inlet::kConfiguredCount;
  return isInlet ? config.GetGasName(number) : CStr(text::UnknownInletGas);
}

CStr PortText(int port) {
  return static_cast<unsigned>(port) < kAnalyzerPorts ? CStr(MakeFormat(L"Port %i") % (port + 1)) : CStr(L"Manifold");
}

CStr FixedPointText(const CStr& token, float value) {
  const long decimals = std::wcstol(token.GetString() + 1, nullptr, 10);
  return Format(MakeFormat(L"%%.%df") % decimals, DecimalPoint()) % value;
}

CStr ExpandToken(const CInstConfig5917& config, const CStr& token, std::span<const float>& values) {
  if (token == L"[G]") return GasText(config, Truncate(Take(values)));
  if (token == L"[PORT]") return PortText(Truncate(Take(values)));
  if (token == L"[SEC]") return CStr::FromInt(std::max(1, Truncate(Take(values) + 0.5)));
  if (std::iswdigit(token[1])) return FixedPointText(token, Take(values));

  const SReadingToken* reading = FindReadingToken(token);
  if (!reading) return token;
  const TFormatter<double>& formatter = reading->formatter;
  if (reading->isUnit) return formatter.GetUnitsLabel();
  return formatter.GetEditText(std::clamp<double>(Take(values), formatter.GetMin(), formatter.GetMax()));
}

}  // namespace

CStr CInstConfig5917::FormatReadingText(const CStr& pattern, std::span<const float> values) const {
  CStr result;
  CStr rest = pattern;
  for (int open = rest.Find(L'['); open >= 0; open = rest.Find(L'[')) {
    const int close = rest.Find(L']', open);
    const int end = close < 0 ? rest.GetLength() : close + 1;
    result += rest.Left(open) + ExpandToken(*this, rest.Left(end).From(open), values);
    rest = rest.From(end);
  }
  return result + rest;
}
