// The text form of CAdsorptiveProperties: a version line, a keyed line for each constant and each curve, and then a
// line for each pressure above 0 with its row of the table.

#include <algorithm>
#include <cerrno>
#include <cwchar>
#include <functional>
#include <locale>
#include <sstream>
#include <vector>

#include "numerics/adsorptive_properties.h"
#include "platform/encoding.h"
#include "platform/file_system.h"
#include "platform/user_locale.h"

namespace {

using EStatus = CAdsorptiveProperties::EStatus;
using ECurve = CAdsorptiveProperties::ECurve;
using SConstants = CAdsorptiveProperties::SConstants;
using Words = std::vector<std::wstring_view>;

constexpr std::wstring_view kVersionPrefix = L"FPIv";
constexpr std::wstring_view kTemperatureKey = L"temperature";
constexpr int kSignificantDigits = 15;
constexpr int kMaxLinesPlusColumns = 16'000;
constexpr int kMaxCells = 144'000;

struct ConstantKey {
  std::wstring_view key;
  int firstVersion;
  double SConstants::*value;  // Null for the one flag.
};
constexpr ConstantKey kConstantKeys[] = {
    {L"MW", 2, &SConstants::molecularWeight},
    {L"MFC", 4, &SConstants::massFlowConstant},
    {L"Kalrez", 4, nullptr},
    {L"HSD", 2, &SConstants::hardSphereDiameter},
    {L"Tcrit", 2, &SConstants::criticalTemperature},
    {L"Pcrit", 2, &SConstants::criticalPressure},
    {L"Ttrip", 2, &SConstants::triplePointTemperature},
    {L"Ptrip", 2, &SConstants::triplePointPressure},
};

constexpr std::pair<std::wstring_view, ECurve> kCurveKeys[] = {
    {L"psat", ECurve::SaturationPressure},
    {L"psub", ECurve::SublimationPressure},
    {L"gamma", ECurve::Gamma},
    {L"vliquid", ECurve::LiquidMolarVolume},
};

/// The non-empty pieces of `text` between separators.
Words Split(std::wstring_view text, std::wstring_view separators) {
  Words pieces;
  for (std::size_t start = text.find_first_not_of(separators); start != text.npos;) {
    const std::size_t end = text.find_first_of(separators, start);
    pieces.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

/// The numbers after the first word of a line; false when one of them is none.
bool ParseValues(const Words& line, CDoubleArray& values) {
  values.Resize(line.size() - 1);
  for (int i = 0; i < values.GetCount(); ++i) {
    const auto value = ParsePortableNumber(line[i + 1]);
    if (!value) return false;
    values[i] = *value;
  }
  return true;
}

void WriteValues(std::wostream& out, std::span<const double> values) {
  for (const double value : values) out << L'\t' << value;
  out << L'\n';
}

}  // namespace

class CAdsorptiveProperties::TextReader {
 public:
  TextReader(std::wstring_view text, CAdsorptiveProperties& record) : record_(record) {
    for (const std::wstring_view line : Split(text, L"\r\n")) {
      if (Words words = Split(line, L" \t"); !words.empty()) lines_.push_back(std::move(words));
    }
  }

  EStatus Read() {
    ReadVersion();
    if (version_ > kVersion) return EStatus::NewerVersion;
    while (LinesLeft() > 0 && lines_[next_].front().starts_with(L'#')) ++next_;
    record_.Reset();
    for (const auto section : {&TextReader::ReadConstants, &TextReader::ReadTemperatures, &TextReader::ReadCurves}) {
      if (const EStatus status = (this->*section)(); status != EStatus::Ok) return status;
    }
    return ReadRows();
  }

 private:
  int LinesLeft() const { return lines_.size() - next_; }
  bool NextKeyIs(std::wstring_view key) const { return LinesLeft() > 0 && EqualsNoCase(lines_[next_].front(), key); }

  void ReadVersion() {
    if (lines_.empty()) return;
    const std::wstring_view word = lines_.front().front();
    if (!word.starts_with(kVersionPrefix) || word == kVersionPrefix) return;
    version_ = std::wcstol(std::wstring(word.substr(kVersionPrefix.size())).c_str(), nullptr, 10);
    ++next_;
  }

  EStatus ReadConstants() {
    for (const auto& [key, firstVersion, member] : kConstantKeys) {
      if (version_ < firstVersion) continue;
      if (!NextKeyIs(key)) return EStatus::BadLayout;
      const Words& line = lines_[next_++];
      const auto value = std::ssize(line) > 1 ? ParsePortableNumber(line[1]) : std::nullopt;
      if (!value) return EStatus::ReadFailed;
      if (member) {
        record_.constants_.*member = *value;
      } else {
        record_.constants_.kalrez = *value != 0;
      }
    }
    return EStatus::Ok;
  }

  EStatus ReadTemperatures() {
    if (LinesLeft() < std::ssize(kCurveKeys)) return EStatus::BadLayout;
    const int columns = lines_[next_].size() - 1;
    if (LinesLeft() + columns > kMaxLinesPlusColumns || LinesLeft() * columns > kMaxCells)
      return EStatus::TableTooLarge;
    if (columns == 0) return EStatus::ReadFailed;
    // The first version allowed any label here.
    if (version_ > 1 && !NextKeyIs(kTemperatureKey)) return EStatus::BadLayout;

    CDoubleArray temperatures;
    if (!ParseValues(lines_[next_++], temperatures)) return EStatus::ReadFailed;
    if (std::ranges::adjacent_find(temperatures, std::greater_equal()) != temperatures.end()) {
      return EStatus::TemperaturesNotAscending;
    }
    record_.SetTable({}, temperatures, {});
    return EStatus::Ok;
  }

  EStatus ReadCurves() {
    for (const auto& [key, curve] : kCurveKeys) {
      if (!NextKeyIs(key)) {
        if (version_ <= 1 && curve == ECurve::SublimationPressure) continue;  // It came with the second version.
        return EStatus::BadLayout;
      }
      CDoubleArray values;
      if (!ParseValues(lines_[next_++], values)) return EStatus::ReadFailed;
      if (!record_.SetCurve(curve, values)) return EStatus::BadLayout;
    }
    return EStatus::Ok;
  }

  EStatus ReadRows() {
    const int columns = record_.temperatures_.GetCount();
    CDoubleArray pressures(LinesLeft() + 1);
    CDoubleMatrix table(pressures.GetCount(), columns);
    std::ranges::fill(table.GetRow(0), 1.0);  // At no pressure every gas is ideal.

    EStatus status = EStatus::Ok;
    for (int row = 1; row < pressures.GetCount(); ++row) {
      Words& line = lines_[next_++];
      if (std::ssize(line) != columns + 1) status = EStatus::IrregularRow;
      line.resize(std::min<int>(line.size(), columns + 1));
      const auto pressure = ParsePortableNumber(line.front());
      CDoubleArray values;
      if (!pressure || !ParseValues(line, values)) return EStatus::ReadFailed;
      if (*pressure <= pressures[row - 1]) return EStatus::PressuresNotAscending;
      pressures[row] = *pressure;
      for (int i = 0; i < columns; ++i) table(row, i) = i < values.GetCount() ? values[i] : kMissing;
    }
    record_.SetTable(pressures, record_.temperatures_, table);
    return status;
  }

  CAdsorptiveProperties& record_;
  std::vector<Words> lines_;
  int next_ = 0;
  long version_ = 1;
};

EStatus CAdsorptiveProperties::FromText(std::wstring_view text) { return status_ = TextReader(text, *this).Read(); }

std::wstring CAdsorptiveProperties::ToText() const {
  std::wostringstream out;
  out.imbue(std::locale::classic());
  out.precision(kSignificantDigits);
  out << kVersionPrefix << kVersion << L'\n';
  for (const auto& [key, firstVersion, member] : kConstantKeys) {
    out << key << L'\t' << (member ? constants_.*member : constants_.kalrez) << L'\n';
  }
  WriteValues(out << kTemperatureKey, temperatures_);
  for (const auto& [key, curve] : kCurveKeys) WriteValues(out << key, GetCurve(curve));
  for (int row = 1; row < pressures_.GetCount(); ++row) WriteValues(out << pressures_[row], table_.GetRow(row));
  return out.str();
}

EStatus CAdsorptiveProperties::Load(const CStr& path) {
  path_ = path;
  const auto text = ReadTextFile(path);
  return status_ = text ? FromText(*text) : EStatus::CannotOpen;
}

EStatus CAdsorptiveProperties::Save(const CStr& path) {
  path_ = path;
  if (WriteTextFile(path, ToText())) return status_ = EStatus::Ok;
  const int error = LastFileError();
  const bool whileWriting = error == ENOSPC || error == EDQUOT || error == EFBIG || error == EIO;
  return status_ = whileWriting ? EStatus::WriteFailed : EStatus::CannotCreate;
}
