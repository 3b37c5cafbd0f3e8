#include "adsorptives/property_file_gas.h"

#include <array>
#include <charconv>
#include <cmath>

#include "adsorptives/adsorptive_data.h"
#include "numerics/adsorptive_properties.h"
#include "platform/user_locale.h"

namespace {

/// More decimals than any weight is given with; a number that needs more is read to as many.
constexpr int kMostDecimals = 9;

/// The shortest text that reads back as the value, with a point and no exponent.
std::string ShortestText(double value) {
  std::array<char, 64> buffer{};
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

int GivenDecimals(double value) {
  const std::string text = ShortestText(value);
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return 0;
  return std::min(static_cast<int>(text.size() - point - 1), kMostDecimals);
}

}  // namespace

bool AreSameMolecularWeight(double a, double b) {
  if (!(a > 0) || !(b > 0)) return false;
  const double scale = std::pow(10.0, std::min(GivenDecimals(a), GivenDecimals(b)));
  return std::round(a * scale) == std::round(b * scale);
}

CStr MolecularWeightText(double weight) {
  const std::string text = ShortestText(weight);
  return CStr(LocalizeNumber(std::wstring(text.begin(), text.end())));
}

double GetPointsMolecularWeight(const CAdsorptiveProperties& used, const CGasAdsAdsorptiveData* adsorptive) {
  if (const double weight = used.Constants().molecularWeight; weight > 0) return weight;
  if (!adsorptive) return 0;
  // The adsorptive's property data is locked with the analysis, and gives its weight with the decimals of its file.
  if (const double weight = adsorptive->Properties.Record.Constants().molecularWeight; weight > 0) return weight;
  return std::max(adsorptive->GetKnownMolecularWeight(), 0.0);
}

EPropertyFileGas JudgePropertyFileGas(double fileWeight, double pointsWeight) {
  if (!(fileWeight > 0) || !(pointsWeight > 0)) return EPropertyFileGas::Unknown;
  return AreSameMolecularWeight(fileWeight, pointsWeight) ? EPropertyFileGas::Same : EPropertyFileGas::Other;
}
