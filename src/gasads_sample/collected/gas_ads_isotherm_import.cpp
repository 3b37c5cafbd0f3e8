// The import of isotherm text into CGasAdsCollectedData.

#include <array>
#include <sstream>

#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/text_scan.h"
#include "gasads_sample/collected/gas_ads_collected_data.h"
#include "platform/encoding.h"
#include "platform/file_system.h"
#include "texts/collected_data.h"
#include "texts/gas_collected_data.h"
#include "units/unit_kinds.h"

namespace {

struct SKeyword {
  const char* word;
  EUnit unit;
};

/// Stands for relative pressures, which have no unit.
constexpr EUnit kRelative = EUnit::None;

constexpr std::array kPressureKeywords{SKeyword{"Relative", kRelative}, SKeyword{"mmHg", EUnit::MmHg},
                                       SKeyword{"kPa", EUnit::KPa}, SKeyword{"mbar", EUnit::Mbar}};
// "cm\xB3/g" also finds the UTF-8 form of the superscript.
constexpr std::array kQuantityKeywords{SKeyword{"cm3/g", EUnit::Cm3Stp}, SKeyword{"cm\xB3/g", EUnit::Cm3Stp},
                                       SKeyword{"mmol/g", EUnit::Mmol}};
constexpr char kAbsoluteKeyword[] = "Absolute";
constexpr std::size_t kHeaderLineLimit = 1000;
constexpr std::size_t kMaxPoints = 65535;

struct SFound {
  std::int64_t after = -1;
  EUnit unit = EUnit::None;
};

/// The one keyword of the list that the file holds; none when it holds none or more than one.
template <std::size_t N>
SFound FindUnitKeyword(std::istream& in, const std::array<SKeyword, N>& keywords) {
  SFound found;
  for (const SKeyword& keyword : keywords) {
    const std::int64_t after = FindKeyword(in, keyword.word, 0);
    if (after < 0) continue;
    if (found.after >= 0) return {};
    found = {after, keyword.unit};
  }
  return found;
}

struct SHeader {
  EUnit pressure = EUnit::None;
  EUnit quantity = EUnit::None;
};

/// On success the stream stands at the start of the line after the header line.
bool ParseIsothermTextHeader(std::istream& in, SHeader& header) {
  const SFound pressure = FindUnitKeyword(in, kPressureKeywords);
  const SFound quantity = FindUnitKeyword(in, kQuantityKeywords);
  const bool absolute = FindKeyword(in, kAbsoluteKeyword, 0) >= 0;
  if (pressure.after < 0 || quantity.after < 0) return false;
  if (absolute == (pressure.unit == kRelative)) return false;

  in.clear();
  in.seekg(pressure.after);
  std::string rest(kHeaderLineLimit, '\0');
  in.getline(rest.data(), static_cast<std::streamsize>(rest.size()));
  if (in.fail()) return false;
  const std::int64_t nextLine = pressure.after + in.gcount();
  header = {pressure.unit, quantity.unit};
  return pressure.after < quantity.after && quantity.after <= nextLine;
}

CStr Lines(std::initializer_list<TextId> lines, const wchar_t* after = L"\n") {
  CStr text;
  for (const TextId line : lines) text += CStr(line) + after;
  return text;
}

CStr FormatExplanation() {
  using namespace text;
  return Lines({IsothermImportHelp1}) + Lines({IsothermImportHelp2}, L"\n\n") +
         Lines({IsothermImportHelp3, IsothermImportHelp4, IsothermImportHelp5, IsothermImportHelp6, IsothermImportHelp7,
                IsothermImportHelp8, IsothermImportHelp9});
}

}  // namespace

int CGasAdsCollectedData::ImportIsothermText(std::istream& in, const CStr& source) {
  const CStr file = source.IsEmpty() ? CStr(text::ImportSourceClipboard) : source;
  SHeader header;
  const bool recognised = ParseIsothermTextHeader(in, header);
  int linesRead = 0;
  int points = 0;
  if (recognised) {
    std::vector<double> pressures;
    std::vector<double> quantities;
    ReadNumberPairs(in, pressures, quantities, kMaxPoints);
    linesRead = static_cast<int>(pressures.size());

    // Into a table of its own: the isotherm stays unless the text has one.
    CGasCollPressTable imported(pressureTable_);
    imported.GetPoints().RemoveAll();
    imported.SetTurnCount(0);
    bool atAnalysisTemperature = false;
    for (std::size_t i = 0; i < pressures.size(); ++i) {
      const double quantity = GasAmountAdsorbed_T::Instance().ToInternal(quantities[i], header.quantity);
      double absolute = 0;
      double relative = 0;
      if (header.pressure == kRelative) {
        relative = pressures[i];
        absolute = ToAbsolutePressure(relative);
      } else {
        absolute = GasPressure_T::Instance().ToInternal(pressures[i], header.pressure);
        relative = ToRelativePressure(absolute, 0);
      }
      imported.AppendPoint(absolute, relative, quantity, DoseFromQuantity(quantity, absolute, atAnalysisTemperature));
    }
    points = imported.GetPointCount();
    if (points > 0) {
      pressureTable_ = imported;
      NotifyObservers();
    }
  }

  using namespace text;
  const int rejected = linesRead - points;
  const CStr summary = CStr(LoadFormat(IsothermImportLinesRead) % linesRead) + L"\n" +
                       CStr(LoadFormat(IsothermImportPointsKept) % points) + L"\n" +
                       CStr(LoadFormat(IsothermImportLinesRejected) % rejected);
  CStr message;
  if (!recognised || points == 0) {
    message = CStr(LoadFormat(IsothermImportFailed) % file) + L"\n\n";
    if (recognised) {
      message += CStr(IsothermImportSummary) + L"\n\n" + summary + L"\n\n" + CStr(IsothermImportNoPointsNote);
    } else {
      message += FormatExplanation();
    }
  } else if (rejected > 1) {
    message = CStr(LoadFormat(IsothermImportRejectedLines) % file) + L"\n\n" + CStr(IsothermImportSummary) + L"\n\n" +
              summary + L"\n\n" + CStr(IsothermImportRejectedNote1) + L"\n" + CStr(IsothermImportRejectedNote2);
  }
  if (!message.IsEmpty()) CMsgBox::Error(message);
  return linesRead;
}

int CGasAdsCollectedData::ImportIsothermFile(const CFileSpec& file) {
  const std::optional<Bytes> bytes = ReadWholeFile(file.GetPath().GetString());
  if (!bytes) {
    CMsgBox::Error(CStr(LoadFormat(text::IsothermImportFailed) % file.GetPath()) + L"\n\n" +
                   CStr(text::ImportUnreadable));
    return 0;
  }
  // Users' files come in UTF-8 or Windows-1252 (or UTF-16); the reader takes 8-bit text.
  std::istringstream in(ToWindows1252(DecodeText(*bytes)));
  return ImportIsothermText(in, file.GetPath());
}
