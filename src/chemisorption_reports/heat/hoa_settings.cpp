#include "chemisorption_reports/heat/hoa_settings.h"

#include <istream>
#include <optional>
#include <ostream>

#include "foundation/format.h"
#include "units/value_types/result_values.h"

namespace {

constexpr auto kSamples = L"Samples";
constexpr auto kQuantities = L"Quantities";

/// Reads a keyword, a count and that many elements.
template <class T, class ReadElement>
std::optional<std::vector<T>> ReadList(std::wistream& in, const wchar_t* keyword, ReadElement read) {
  std::wstring word;
  int count = 0;
  if (!(in >> word >> count) || word != keyword || count < 0) return std::nullopt;
  std::vector<T> list;
  while (std::ssize(list) < count) {
    if (!read(list.emplace_back())) return std::nullopt;
  }
  return list;
}

CStr NumberText(double number) { return MakeFormat(L"%.15g") % number; }

}  // namespace

bool SHOASettings::Read(std::wistream& in, const CFileSpec& file) {
  const auto list = ReadList<CHOASampleData>(in, kSamples, [&](CHOASampleData& sample) {
    std::wstring path;
    if (!std::getline(in >> sample.temperature.Value(), path)) return false;
    sample.file = CStr(path).Trim();
    if (sample.file.IsEmpty()) return false;
    sample.file.MakeAbsolute(file);
    return sample.temperature.IsInRange();
  });
  if (!list || !ReadQuantities(in)) return false;
  samples = *list;
  return true;
}

void SHOASettings::Write(std::wostream& out) const {
  out << kSamples << L' ' << samples.size() << L'\n';
  for (const CHOASampleData& sample : samples)
    out << NumberText(sample.temperature.GetValue()) << L' ' << sample.file.GetPath() << L'\n';
  WriteQuantities(out);
}

bool SHOASettings::ReadQuantities(std::wistream& in) {
  const auto list = ReadList<double>(
      in, kQuantities, [&](double& quantity) { return in >> quantity && DVolumeAds(quantity).IsInRange(); });
  if (list) quantities = *list;
  return list.has_value();
}

void SHOASettings::WriteQuantities(std::wostream& out) const {
  out << kQuantities << L' ' << quantities.size() << L'\n';
  for (double quantity : quantities) out << NumberText(quantity) << L'\n';
}
