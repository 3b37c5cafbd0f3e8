#include "gasads_reports/pores/imported_pore_data_parser.h"

#include <algorithm>
#include <array>
#include <istream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/format.h"
#include "foundation/text_scan.h"
#include "gasads_reports/pores/imported_pore_data.h"
#include "texts/pore_data.h"
#include "units/base_units.h"
#include "units/unit_kinds.h"

namespace {

constexpr std::size_t kLineBuffer = 1000;
constexpr std::size_t kLongestSizeUnit = 2;
constexpr std::size_t kLongestVolumeUnit = 7;

/// The text between two positions of a line, without the characters at them, trimmed.
CStr Between(const std::string& line, std::size_t from, std::size_t to) {
  CStr part = CStr::FromAnsi(line.substr(from + 1, to - from - 1));
  return part.Trim();
}

/// -1 for none, as the comparisons of the headings expect.
long long At(std::size_t position) { return position == std::string::npos ? -1 : static_cast<long long>(position); }

TextId ReasonOf(EPoreImportStatus status) {
  switch (status) {
    case EPoreImportStatus::Truncated:
      return text::PoreImportTooManyPairs;
    case EPoreImportStatus::TooFewPairs:
      return text::PoreImportTooFewPairs;
    case EPoreImportStatus::VolumesUnordered:
      return text::PoreImportVolumesUnordered;
    case EPoreImportStatus::NoHeader:
    case EPoreImportStatus::BadSizeUnit:
    case EPoreImportStatus::BadVolumeUnit:
    case EPoreImportStatus::BadDataKind:
      return text::PoreImportNoHeading;
    case EPoreImportStatus::SizesUnordered:
      return text::PoreImportSizesUnordered;
    default:
      return TextId::None;
  }
}

/// The number of line ends before `position`. The stream keeps its place and its state.
int LinesBefore(std::istream& in, std::int64_t position) {
  const std::ios::iostate state = in.rdstate();
  in.clear();
  const std::int64_t now = in.tellg();
  in.seekg(0);
  int lines = 0;
  for (std::int64_t at = 0; at < position && in.good(); ++at) {
    if (in.get() == '\n') ++lines;
  }
  in.clear();
  if (now >= 0) in.seekg(now);
  in.setstate(state);
  return lines;
}

CStr Description(TextId first, TextId second, TextId third) {
  return CStr(first) + L"\n\n" + CStr(second) + L"\n" + CStr(third) + L"\n\n";
}

}  // namespace

bool CImportedPoreDataParser::ReadLine(std::istream& in, std::string& line) {
  std::array<char, kLineBuffer> buffer{};
  in.getline(buffer.data(), buffer.size());
  if (in.fail()) return false;
  line.assign(buffer.data());
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

std::int64_t CImportedPoreDataParser::FindEnd(std::istream& in) {
  const std::int64_t start = in.tellg();
  if (start < 0) return -1;
  std::int64_t end = -1;
  for (std::int64_t at = start; in.good(); ++at) {
    const int c = in.get();
    if (c == std::char_traits<char>::eof()) break;
    if (c == '(') {
      end = at + 1;
      break;
    }
  }
  in.clear();
  in.seekg(start);
  return end;
}

bool CImportedPoreDataParser::ReadHeader(std::istream& in, CStr& name, CStr& sizeUnit, CStr& volumeUnit, CStr& dataKind,
                                         bool& diameter, std::int64_t& end) {
  std::string line;
  while (ReadLine(in, line)) {
    if (line.empty()) continue;
    const long long open = At(line.rfind('('));
    const long long firstComma = At(line.find(','));
    const long long lastComma = At(line.rfind(','));
    const long long close = At(line.rfind(')'));
    if (!(open > 0 && open < firstComma && firstComma < lastComma && lastComma < close)) continue;
    name = CStr::FromAnsi(line.substr(0, open)).Trim();
    sizeUnit = Between(line, open, firstComma);
    volumeUnit = Between(line, firstComma, lastComma);
    dataKind = Between(line, lastComma, close);
    diameter = true;
    end = FindEnd(in);
    return true;
  }
  return false;
}

bool CIntrusaParser::ReadHeader(std::istream& in, CStr& name, CStr& sizeUnit, CStr& volumeUnit, CStr& dataKind,
                                bool& diameter, std::int64_t& end) {
  name.Empty();
  sizeUnit.Empty();
  volumeUnit.Empty();
  dataKind.Empty();
  diameter = false;
  bool directionFound = false;
  std::string line;
  while (ReadLine(in, line)) {
    if (line.empty()) continue;
    if (!directionFound && line.find("trusion for") != std::string::npos) {
      const long long intrusion = At(line.find("Intrusion"));
      const long long extrusion = At(line.find("Extrusion"));
      if (intrusion * extrusion <= 0) {
        directionFound = true;
        name = intrusion >= 0 ? L"Intrusion" : L"Extrusion";
      }
    }
    if (line.find('(') == std::string::npos) continue;
    const long long diameterAt = At(line.find("Diameter"));
    const long long radiusAt = At(line.find("Radius"));
    diameter = diameterAt > 0;
    // Exactly one of the two words, and not at the start of the line.
    if (!(diameterAt * radiusAt < 0)) return false;
    const long long firstOpen = At(line.find('('));
    const long long firstClose = At(line.find(')'));
    const long long volumeWord = At(line.rfind("Intrusion"));
    const long long lastOpen = At(line.rfind('('));
    const long long lastClose = At(line.rfind(')'));
    if (!(firstOpen > 0 && firstOpen < firstClose && firstClose < volumeWord && volumeWord < lastOpen &&
          lastOpen < lastClose)) {
      continue;
    }
    sizeUnit = Between(line, firstOpen, firstClose);
    dataKind = Between(line, firstClose, volumeWord);
    volumeUnit = Between(line, lastOpen, lastClose);
    name.Trim();
    end = FindEnd(in);
    return true;
  }
  return false;
}

CStr CImportedPoreDataParser::GetFormatDescription() const {
  return Description(text::PoreFormatHelp1, text::PoreFormatHelp2, text::PoreFormatHelp3);
}

CStr CIntrusaParser::GetFormatDescription() const {
  return Description(text::PorosimeterFormatHelp1, text::PorosimeterFormatHelp2, text::PorosimeterFormatHelp3);
}

CImportedPoreDataParser::ESizeUnit CImportedPoreDataParser::ParseSizeUnit(const CStr& word) {
  if (word.IsEmpty() || word.GetLength() > static_cast<int>(kLongestSizeUnit)) return BadSizeUnit;
  if (word.EqualsNoCase(L"A")) return Angstrom;
  if (word.EqualsNoCase(L"nm")) return Nanometer;
  if (word.EqualsNoCase(L"um")) return Micrometer;
  return BadSizeUnit;
}

CImportedPoreDataParser::EVolumeUnit CImportedPoreDataParser::ParseVolumeUnit(const CStr& word) {
  if (word.IsEmpty() || word.GetLength() > static_cast<int>(kLongestVolumeUnit)) return BadVolumeUnit;
  for (const wchar_t* known : {L"cm³/g", L"cm3/g", L"ml/g"}) {
    if (word.EqualsNoCase(known)) return Cm3PerGram;
  }
  return BadVolumeUnit;
}

CImportedPoreDataParser::EDataKind CImportedPoreDataParser::ParseDataKind(const CStr& word) {
  if (word.EqualsNoCase(L"cumulative")) return Cumulative;
  if (word.EqualsNoCase(L"incremental")) return Incremental;
  return BadDataKind;
}

double CImportedPoreDataParser::ConvertSize(double value, int sizeUnit, bool diameter) {
  static constexpr std::array kUnits{EUnit::Angstrom, EUnit::Nanometer, EUnit::Micrometer};
  if (sizeUnit >= 0 && sizeUnit < std::ssize(kUnits))
    value = SmallLength_T::Instance().ToInternal(value, kUnits[sizeUnit]);
  return BJHPoreDim_T::Instance().ToInternal(value, diameter ? EUnit::PoreDiameter : EUnit::PoreRadius);
}

double CImportedPoreDataParser::ConvertVolume(double value, int volumeUnit) {
  return volumeUnit == Cm3PerGram ? GetBaseUnits().ToInternal(value, Volume_T::Instance()) : value;
}

EPoreImportStatus CImportedPoreDataParser::ParseDataSet(std::istream& in, CImportedPoreDataSetList& list) {
  CStr name;
  CStr sizeWord;
  CStr volumeWord;
  CStr kindWord;
  bool diameter = true;
  std::int64_t end = -1;
  if (!ReadHeader(in, name, sizeWord, volumeWord, kindWord, diameter, end)) return EPoreImportStatus::NoHeader;
  const ESizeUnit sizeUnit = ParseSizeUnit(sizeWord);
  if (sizeUnit == BadSizeUnit) return EPoreImportStatus::BadSizeUnit;
  const EVolumeUnit volumeUnit = ParseVolumeUnit(volumeWord);
  if (volumeUnit == BadVolumeUnit) return EPoreImportStatus::BadVolumeUnit;
  const EDataKind kind = ParseDataKind(kindWord);
  if (kind == BadDataKind) return EPoreImportStatus::BadDataKind;

  std::vector<double> sizes;
  std::vector<double> volumes;
  std::vector<int> lines;
  const std::int64_t start = in.tellg();
  if (start < 0 || !ReadNumberPairs(in, sizes, volumes, kMostPairs, end, &lines)) return EPoreImportStatus::ReadFailed;
  const bool truncated = sizes.size() >= kMostPairs;
  if (sizes.size() < 2) return EPoreImportStatus::TooFewPairs;

  bool rising = true;
  bool neverRising = true;
  for (std::size_t i = 1; i < sizes.size(); ++i) {
    if (!(sizes[i] > sizes[i - 1])) rising = false;
    if (sizes[i] > sizes[i - 1]) neverRising = false;
  }
  if (rising == neverRising) return EPoreImportStatus::SizesUnordered;
  // Equal sizes are taken, but the derivatives have no value between them: the report names them.
  std::vector<int> repeats;
  for (std::size_t i = 1; i < sizes.size(); ++i) {
    if (sizes[i] == sizes[i - 1]) repeats.push_back(static_cast<int>(i));
  }
  CStr remark;
  if (!repeats.empty()) {
    const int firstLine = LinesBefore(in, start);
    const CStr size = DataFileNumber(sizes[repeats.front()]) + L" " + sizeWord;
    const int line = firstLine + lines[repeats.front()];
    if (repeats.size() == 1) {
      remark = LoadFormat(text::PoreImportSizeRepeated) % setNumber_ % size % line;
    } else {
      std::vector<int> repeatLines;
      for (const int i : repeats) repeatLines.push_back(firstLine + lines[i]);
      remark = LoadFormat(text::PoreImportSizesRepeated) % setNumber_ % LineNumberList(repeatLines) % size % line;
    }
  }
  if (rising) {
    std::ranges::reverse(sizes);
    std::ranges::reverse(volumes);
  }
  for (double& size : sizes) size = ConvertSize(size, sizeUnit, diameter);
  for (double& volume : volumes) volume = ConvertVolume(volume, volumeUnit);
  if (kind == Cumulative && !CumulativeToIncremental(volumes)) return EPoreImportStatus::VolumesUnordered;

  list.emplace_back(CDoubleArray(std::move(sizes)), CDoubleArray(std::move(volumes)), name);
  if (!remark.IsEmpty()) remarks_.push_back(remark);
  if (truncated) return EPoreImportStatus::Truncated;
  return end == -1 ? EPoreImportStatus::Last : EPoreImportStatus::More;
}

EPoreImportStatus CImportedPoreDataParser::Parse(std::istream& in, CImportedPoreDataSetList& list, CStr& report,
                                                 const CStr& source) {
  int number = 0;
  bool errors = false;
  CStr log;
  EPoreImportStatus status = EPoreImportStatus::ReadFailed;
  const auto logLimit = [&] {
    errors = true;
    log += LoadFormat(text::PoreImportListFull) % CImportedPoreDataSetList::kMaxSets;
    log += L"\n";
  };
  bool hadRemarks = false;
  const auto logRemarks = [&] {
    hadRemarks = hadRemarks || !remarks_.empty();
    for (const CStr& remark : remarks_) log += remark + L"\n";
    remarks_.clear();
  };
  remarks_.clear();
  while (in.good()) {
    if (list.IsFull()) {
      logLimit();
      break;
    }
    setNumber_ = ++number;
    status = ParseDataSet(in, list);
    if (status == EPoreImportStatus::Last || status == EPoreImportStatus::More) {
      log += LoadFormat(text::PoreImportSetRead) % number;
      log += L"\n";
      logRemarks();
      if (status == EPoreImportStatus::Last) break;
      if (list.IsFull()) {
        logLimit();
        break;
      }
      continue;
    }
    errors = true;
    log += LoadFormat(text::PoreImportSetRefused) % number % CStr(ReasonOf(status));
    log += L"\n";
    logRemarks();  // A set of too many points is still taken.
    if (status == EPoreImportStatus::TooFewPairs) continue;
    if (status == EPoreImportStatus::Truncated && in.good() && in.peek() != std::char_traits<char>::eof()) continue;
    break;
  }
  if (errors) {
    report = CStr(LoadFormat(text::PoreImportHeading) % source) + L"\n\n" + log + L"\n" + GetFormatDescription() +
             CStr(text::PoreImportClosing1) + L"\n" + CStr(text::PoreImportClosing2) + L"\n" +
             CStr(text::PoreImportClosing3) + L"\n\n" + CStr(text::PoreImportClosing4) + CStr(text::PoreImportClosing5);
  } else if (hadRemarks) {
    // Every set was taken, but the user is told what the graphs will not show.
    report = CStr(LoadFormat(text::PoreImportHeading) % source) + L"\n\n" + log;
  }
  return status;
}
