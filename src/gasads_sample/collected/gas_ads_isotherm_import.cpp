// The import of isotherm text into CGasAdsCollectedData.

#include <algorithm>
#include <array>
#include <iterator>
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

/// The texts that tell the user what to do next, which differ for a file and for the clipboard: a paste is pasted
/// again, not imported from a file.
struct SSourceTexts {
  TextId decimalComma;
  TextId rejectedNote;
  TextId unusualNote;
  TextId tooManyPoints;
  TextId summary;
  TextId firstHelpLine;
  TextId lastHelpLine;
};

SSourceTexts SourceTexts(bool pasted) {
  using namespace text;
  if (pasted)
    return {PastedIsothermDecimalComma,  PastedIsothermRejectedNote2, PastedIsothermUnusualNote,
            PastedIsothermTooManyPoints, PastedIsothermSummary,       PastedIsothermHelp1,
            PastedIsothermHelp9};
  return {IsothermImportDecimalComma,  IsothermImportRejectedNote2, IsothermImportUnusualNote,
          IsothermImportTooManyPoints, IsothermImportSummary,       IsothermImportHelp1,
          IsothermImportHelp9};
}

CStr FormatExplanation(const SSourceTexts& texts) {
  using namespace text;
  return Lines({texts.firstHelpLine}) + Lines({IsothermImportHelp2}, L"\n\n") +
         Lines({IsothermImportHelp3, IsothermImportHelp4, IsothermImportHelp5, IsothermImportHelp6, IsothermImportHelp7,
                IsothermImportHelp8, texts.lastHelpLine});
}

/// A line of the text that holds a point, counted from 1.
struct SDataLine {
  int line = 0;
  double pressure = 0;
  double quantity = 0;
  /// It holds further numbers, which the import does not use.
  bool crowded = false;
};

/// A line of two numbers with a decimal comma each.
struct SDecimalCommaLine {
  int line = 0;
  std::string text;
  std::string withPoints;
};

struct SDataLines {
  std::vector<SDataLine> pairs;
  /// Lines that begin with a number but hold no pair of finite numbers.
  std::vector<int> malformed;
  /// How many lines begin with a number, and how many of them are two decimal-comma numbers, the first of which is
  /// kept.
  int numberLines = 0;
  int decimalCommaLines = 0;
  /// Lines of two whole numbers, which read alike with either decimal sign.
  int wholeNumberLines = 0;
  SDecimalCommaLine firstDecimalComma;
  /// The line that holds a point beyond the most that the isotherm keeps; 0 when there is none.
  int beyondLimit = 0;
  /// The line of the header, counted from 1.
  int headingLine = 0;
};

/// Reads every line after the header, where the stream stands. Text lines are passed over; the whole rest is read, so
/// that a line that cannot be taken is found wherever it stands.
SDataLines ReadDataLines(std::istream& in) {
  SDataLines lines;
  in.clear();
  const std::int64_t start = in.tellg();
  if (start < 0) return lines;
  in.seekg(0);
  const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto from = std::min<std::size_t>(static_cast<std::size_t>(start), all.size());
  int number = 1 + static_cast<int>(std::count(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(from), '\n'));
  lines.headingLine = number - 1;
  std::string_view rest = std::string_view(all).substr(from);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    double pressure = 0;
    double quantity = 0;
    const ENumberLine kind = ScanNumberPair(line, pressure, quantity);
    if (kind != ENumberLine::NoPair) {
      ++lines.numberLines;
      if (std::string withPoints = WithDecimalPoints(line); !withPoints.empty()) {
        if (lines.decimalCommaLines++ == 0) lines.firstDecimalComma = {number, std::string(line), withPoints};
      } else if (IsWholeNumberPair(line)) {
        ++lines.wholeNumberLines;
      }
    }
    switch (kind) {
      case ENumberLine::Pair:
        if (lines.pairs.size() == kMaxPoints) {
          lines.beyondLimit = number;
          return lines;
        }
        lines.pairs.push_back({number, pressure, quantity, CountNumberTokens(line) > 2});
        break;
      case ENumberLine::Malformed:
        lines.malformed.push_back(number);
        break;
      case ENumberLine::NoPair:
        break;
    }
    ++number;
  }
  return lines;
}

/// A line of the text as a message shows it: tabs as blanks.
CStr ShownLine(const std::string& line) {
  std::string shown;
  for (const char c : line) {
    if (c == '\t') {
      shown += "  ";
    } else if (c != '\r') {
      shown += c;
    }
  }
  return CStr::FromAnsi(shown);
}

/// The lines whose points a chemist would look at twice; empty when every point is plausible.
CStr DescribeUnusualPoints(const std::vector<SDataLine>& lines, const CGasCollPressTable& table, const CStr& file,
                           TextId note) {
  std::vector<int> negativeQuantity;
  std::vector<int> negativePressure;
  std::vector<int> aboveSaturation;
  std::vector<int> fallingAdsorption;
  std::vector<int> flatAdsorption;
  std::vector<int> crowded;
  const SDataLine* firstCrowded = nullptr;
  const int adsorption = table.GetAdsorptionCount();
  for (int i = 0; i < table.GetPointCount() && i < static_cast<int>(lines.size()); ++i) {
    const CPressureData& point = table.GetPoints()[i];
    const int line = lines[i].line;
    if (point[CPressureData::QuantityAdsorbed] < 0) negativeQuantity.push_back(line);
    if (point[CPressureData::AbsolutePressure] < 0 || point[CPressureData::RelativePressure] < 0)
      negativePressure.push_back(line);
    if (point[CPressureData::RelativePressure] > 1) aboveSaturation.push_back(line);
    if (i > 0 && i < adsorption) {
      const double before = table.GetPoints()[i - 1][CPressureData::RelativePressure];
      if (point[CPressureData::RelativePressure] < before) fallingAdsorption.push_back(line);
      if (point[CPressureData::RelativePressure] == before) flatAdsorption.push_back(line);
    }
    if (lines[i].crowded) {
      crowded.push_back(line);
      if (!firstCrowded) firstCrowded = &lines[i];
    }
  }
  CStr message;
  using namespace text;
  for (const auto& [kind, found] : {std::pair{IsothermImportNegativeQuantity, &negativeQuantity},
                                    std::pair{IsothermImportNegativePressure, &negativePressure},
                                    std::pair{IsothermImportAboveSaturation, &aboveSaturation},
                                    std::pair{IsothermImportFallingAdsorption, &fallingAdsorption},
                                    std::pair{IsothermImportFlatAdsorption, &flatAdsorption}}) {
    if (!found->empty()) message += CStr(LoadFormat(kind) % LineNumberList(*found)) + L"\n";
  }
  if (firstCrowded) {
    const CStr pressure = DataFileNumber(firstCrowded->pressure);
    const CStr quantity = DataFileNumber(firstCrowded->quantity);
    message += crowded.size() == 1
                   ? CStr(LoadFormat(IsothermImportCrowdedLine) % LineNumberList(crowded) % pressure % quantity)
                   : CStr(LoadFormat(IsothermImportCrowdedLines) % LineNumberList(crowded) % firstCrowded->line %
                          pressure % quantity);
    message += L"\n";
  }
  if (message.IsEmpty()) return {};
  return CStr(LoadFormat(IsothermImportUnusualPoints) % file) + L"\n\n" + message + L"\n" + CStr(note);
}

}  // namespace

int CGasAdsCollectedData::ImportIsothermText(std::istream& in, const CStr& source) {
  using namespace text;
  const CStr file = source.IsEmpty() ? CStr(ImportSourceClipboard) : source;
  const SSourceTexts texts = SourceTexts(source.IsEmpty());
  SHeader header;
  const bool recognised = ParseIsothermTextHeader(in, header);
  const SDataLines lines = recognised ? ReadDataLines(in) : SDataLines();
  const CStr refused = CStr(LoadFormat(IsothermImportFailed) % file) + L"\n\n";
  // A text that holds a line that cannot be read, or more points than an isotherm keeps, is refused whole: taking the
  // rest would give an isotherm that the file does not hold. So is one written with decimal commas, where each comma
  // would part a number in two.
  if (lines.decimalCommaLines > 0 && lines.decimalCommaLines + lines.wholeNumberLines == lines.numberLines) {
    const SDecimalCommaLine& first = lines.firstDecimalComma;
    CMsgBox::Error(refused + CStr(LoadFormat(texts.decimalComma) % first.line % ShownLine(first.text) %
                                  ShownLine(first.withPoints)));
    return 0;
  }
  if (!lines.malformed.empty()) {
    CMsgBox::Error(refused + CStr(LoadFormat(IsothermImportMalformedLines) % LineNumberList(lines.malformed)) +
                   L"\n\n" + CStr(IsothermImportMalformedNote));
    return 0;
  }
  if (lines.beyondLimit > 0) {
    CMsgBox::Error(refused + CStr(LoadFormat(texts.tooManyPoints) % static_cast<int>(kMaxPoints) % lines.beyondLimit));
    return 0;
  }

  const int linesRead = static_cast<int>(lines.pairs.size());
  int points = 0;
  CStr unusual;
  if (recognised) {
    // Into a table of its own: the isotherm stays unless the text has one. The doses are made with the free space that
    // the points then keep, which the sample's mass and density no longer change.
    CGasCollPressTable imported(pressureTable_);
    imported.GetPoints().RemoveAll();
    imported.SetTurnCount(0);
    CGasCollFreespace before(nullptr);
    before.CopySettingsFrom(freeSpace_);
    KeepFreeSpace();
    bool atAnalysisTemperature = false;
    for (const SDataLine& line : lines.pairs) {
      const double quantity = GasAmountAdsorbed_T::Instance().ToInternal(line.quantity, header.quantity);
      double absolute = 0;
      double relative = 0;
      if (header.pressure == kRelative) {
        relative = line.pressure;
        absolute = ToAbsolutePressure(relative);
      } else {
        absolute = GasPressure_T::Instance().ToInternal(line.pressure, header.pressure);
        relative = ToRelativePressure(absolute, 0);
      }
      imported.AppendPoint(absolute, relative, quantity, DoseFromQuantity(quantity, absolute, atAnalysisTemperature));
    }
    points = imported.GetPointCount();
    if (points > 0) {
      unusual = DescribeUnusualPoints(lines.pairs, imported, file, texts.unusualNote);
      pressureTable_ = imported;
      NotifyObservers();
    } else {
      freeSpace_.CopySettingsFrom(before);
    }
  }

  const int rejected = linesRead - points;
  const CStr summary = CStr(LoadFormat(IsothermImportLinesRead) % linesRead) + L"\n" +
                       CStr(LoadFormat(IsothermImportPointsKept) % points) + L"\n" +
                       CStr(LoadFormat(IsothermImportLinesRejected) % rejected);
  CStr message;
  if (!recognised || points == 0) {
    message = refused;
    if (recognised) {
      message += CStr(texts.summary) + L"\n\n" + summary + L"\n\n" +
                 CStr(LoadFormat(IsothermImportHeadingLine) % lines.headingLine) + L" " +
                 CStr(IsothermImportNoPointsNote);
    } else {
      message += FormatExplanation(texts);
    }
  } else if (rejected > 1) {
    message = CStr(LoadFormat(IsothermImportRejectedLines) % file) + L"\n\n" + CStr(texts.summary) + L"\n\n" + summary +
              L"\n\n" + CStr(IsothermImportRejectedNote1) + L"\n" + CStr(texts.rejectedNote);
  }
  if (!message.IsEmpty()) CMsgBox::Error(message);
  if (!unusual.IsEmpty()) CMsgBox::Error(unusual);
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
