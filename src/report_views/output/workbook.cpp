#include "report_views/output/workbook.h"

#include <gsf/gsf.h>

#include <QRegularExpression>
#include <mutex>

#include "foundation/byte_stream.h"
#include "report_model/report_model.h"
#include "report_views/output/cell_sheet.h"
#include "report_views/output/gsf_library.h"

namespace {

enum class ERecord : std::uint16_t {
  EndOfStream = 0x000A,
  Font = 0x0031,
  Continue = 0x003C,
  Window = 0x003D,
  CodePage = 0x0042,
  ColumnInfo = 0x007D,
  BoundSheet = 0x0085,
  CellFormat = 0x00E0,
  SharedStrings = 0x00FC,
  TextCell = 0x00FD,
  Dimensions = 0x0200,
  NumberCell = 0x0203,
  SheetWindow = 0x023E,
  Style = 0x0293,
  BeginOfStream = 0x0809,
};

enum class EStream : std::uint16_t { Globals = 0x0005, Worksheet = 0x0010 };

constexpr int kSheetRows = 65536;
constexpr int kSheetColumns = 256;
constexpr size_t kLargestRecord = 8224;
constexpr int kLongestName = 31;
constexpr int kLongestText = 32767;
constexpr std::uint8_t kUtf16 = 1;
/// The format prescribes fifteen style formats, and then the one that cells have by default.
constexpr std::uint16_t kCellFormat = 15;

struct Worksheet {
  QString name;
  CellSheet::Cells cells;
};

void PutRecord(ByteWriter& out, ERecord kind, const ByteWriter& body) {
  out.Write(kind, static_cast<std::uint16_t>(body.Size()));
  out.Raw(body.Data());
}

ByteWriter Words(std::initializer_list<int> words) {
  ByteWriter body;
  for (const int word : words) body.U16(static_cast<std::uint16_t>(word));
  return body;
}

void PutCharacters(ByteWriter& out, QStringView text) {
  out.U8(kUtf16);
  for (const QChar character : text) out.U16(character.unicode());
}

void PutShortText(ByteWriter& out, const QString& text) {
  out.U8(static_cast<std::uint8_t>(text.size()));
  PutCharacters(out, text);
}

void BeginStream(ByteWriter& out, EStream stream) {
  constexpr int kBiff8 = 0x0600;
  constexpr int kBuild = 0x0DBB;
  constexpr int kYear = 1996;
  PutRecord(out, ERecord::BeginOfStream,
            Words({kBiff8, static_cast<int>(stream), kBuild, kYear, 0, 0, kBiff8 >> 8, 0}));
}

/// Every text of the workbook, once.
class StringTable {
 public:
  std::uint32_t IndexOf(const CStr& text) {
    ++uses_;
    const auto [entry, isNew] = indices_.emplace(text, static_cast<std::uint32_t>(texts_.size()));
    if (isNew) texts_.push_back(text.ToQString().left(kLongestText));
    return entry->second;
  }

  void Write(ByteWriter& out) const {
    ERecord kind = ERecord::SharedStrings;
    ByteWriter body;
    const auto flush = [&] { PutRecord(out, std::exchange(kind, ERecord::Continue), std::exchange(body, {})); };
    body.Write(uses_, static_cast<std::uint32_t>(texts_.size()));
    for (QStringView rest : texts_) {
      // A text may run on into the next record, but not before its first character, nor inside one.
      constexpr size_t kLengthFlagAndCharacter = 7;
      if (body.Size() + kLengthFlagAndCharacter > kLargestRecord) flush();
      body.U16(static_cast<std::uint16_t>(rest.size()));
      while (true) {
        qsizetype count = std::min(rest.size(), static_cast<qsizetype>(kLargestRecord - body.Size() - 1) / 2);
        if (count < rest.size() && rest[count].isLowSurrogate()) --count;
        PutCharacters(body, rest.first(count));
        rest = rest.sliced(count);
        if (rest.isEmpty()) break;
        flush();
      }
    }
    flush();
  }

 private:
  std::unordered_map<CStr, std::uint32_t> indices_;
  std::vector<QString> texts_;
  std::uint32_t uses_ = 0;
};

/// A name that a spreadsheet program accepts, and that no earlier sheet has.
QString SheetName(const CStr& pageName, const std::vector<Worksheet>& earlier) {
  static const QRegularExpression kForbidden(QStringLiteral(R"([\[\]:*?/\\'\x00-\x1F])"));
  QString base = pageName.ToQString().replace(kForbidden, QStringLiteral(" ")).simplified();
  if (base.isEmpty()) base = QStringLiteral("Sheet");
  for (int number = 1;; ++number) {
    const QString suffix = number > 1 ? QStringLiteral(" (%1)").arg(number) : QString();
    const QString name = base.left(kLongestName - suffix.size()).trimmed() + suffix;
    const auto same = [&](const Worksheet& sheet) { return sheet.name.compare(name, Qt::CaseInsensitive) == 0; };
    if (std::ranges::none_of(earlier, same)) return name;
  }
}

std::vector<Worksheet> CollectSheets(const CReportModel& model) {
  std::vector<Worksheet> sheets;
  for (const auto& page : model.GetPages()) {
    const CellSheet whole(*page);
    std::map<std::pair<int, int>, CellSheet::Cells> parts;
    parts[{0, 0}];
    for (const auto& [place, cell] : whole.GetCells()) {
      const auto [row, column] = place;
      parts[{row / kSheetRows, column / kSheetColumns}][{row % kSheetRows, column % kSheetColumns}] = cell;
    }
    for (auto& [place, cells] : parts) sheets.push_back({SheetName(page->GetName(), sheets), std::move(cells)});
  }
  return sheets;
}

Bytes MakeSheetStream(const Worksheet& sheet, bool isFirst, StringTable& strings) {
  int rows = 0;
  int columns = 1;
  for (const auto& [place, cell] : sheet.cells) {
    rows = place.first + 1;
    columns = std::max(columns, place.second + 1);
  }

  ByteWriter out;
  BeginStream(out, EStream::Worksheet);
  constexpr int kColumnWidth = 26 * 256;  // In 256ths of a digit.
  PutRecord(out, ERecord::ColumnInfo, Words({0, columns - 1, kColumnWidth, kCellFormat, 0, 0}));
  PutRecord(out, ERecord::Dimensions, Words({0, 0, rows, rows >> 16, 0, columns, 0}));
  for (const auto& [place, cell] : sheet.cells) {
    ByteWriter body = Words({place.first, place.second, kCellFormat});
    const double* number = std::get_if<double>(&cell);
    number ? body.F64(*number) : body.U32(strings.IndexOf(std::get<CStr>(cell)));
    PutRecord(out, number ? ERecord::NumberCell : ERecord::TextCell, body);
  }
  constexpr int kGridAndHeadings = 0x00B6;
  constexpr int kSelected = 0x0600;
  constexpr int kAutomaticColor = 64;
  PutRecord(out, ERecord::SheetWindow,
            Words({kGridAndHeadings | (isFirst ? kSelected : 0), 0, 0, kAutomaticColor, 0, 0, 0, 0, 0}));
  PutRecord(out, ERecord::EndOfStream, {});
  return out.Take();
}

/// The least that a workbook must say about its looks: one font, and the default formats.
void PutFormats(ByteWriter& out) {
  constexpr int kFonts = 4;
  constexpr int kTenPoints = 200;
  constexpr int kTextColor = 0x7FFF;
  constexpr int kNormalWeight = 400;
  ByteWriter font = Words({kTenPoints, 0, kTextColor, kNormalWeight, 0, 0, 0});
  PutShortText(font, QStringLiteral("Arial"));
  for (int i = 0; i < kFonts; ++i) PutRecord(out, ERecord::Font, font);

  constexpr int kLockedStyle = 0xFFF5;
  constexpr int kLockedCell = 0x0001;
  constexpr int kAtBottom = 0x0020;
  constexpr int kNoFill = 0x20C0;
  for (int i = 0; i <= kCellFormat; ++i) {
    PutRecord(out, ERecord::CellFormat,
              Words({0, 0, i < kCellFormat ? kLockedStyle : kLockedCell, kAtBottom, 0, 0, 0, 0, 0, kNoFill}));
  }
  constexpr int kBuiltIn = 0x8000;
  constexpr int kNormalStyle = 0xFF00;
  PutRecord(out, ERecord::Style, Words({kBuiltIn, kNormalStyle}));
}

/// `firstSheetAt` is the length of this very stream, which does not depend on it.
Bytes MakeGlobals(const std::vector<Worksheet>& sheets, const std::vector<Bytes>& streams, const StringTable& strings,
                  size_t firstSheetAt) {
  ByteWriter out;
  BeginStream(out, EStream::Globals);
  constexpr int kUtf16CodePage = 1200;
  PutRecord(out, ERecord::CodePage, Words({kUtf16CodePage}));
  constexpr int kWidth = 20000;
  constexpr int kHeight = 12000;
  constexpr int kScrollBarsAndTabs = 0x0038;
  constexpr int kTabShare = 750;
  PutRecord(out, ERecord::Window, Words({0, 0, kWidth, kHeight, kScrollBarsAndTabs, 0, 0, 1, kTabShare}));
  PutFormats(out);

  size_t position = firstSheetAt;
  for (size_t i = 0; i < sheets.size(); position += streams[i++].size()) {
    ByteWriter body;
    body.Write(static_cast<std::uint32_t>(position), std::uint16_t{0});
    PutShortText(body, sheets[i].name);
    PutRecord(out, ERecord::BoundSheet, body);
  }
  strings.Write(out);
  PutRecord(out, ERecord::EndOfStream, {});
  return out.Take();
}

std::optional<Bytes> InCompoundFile(const Bytes& stream) {
  if (!GsfLibrary().Open()) return std::nullopt;
  static std::once_flag initialised;
  std::call_once(initialised, gsf_init);
  const auto own = [](auto* object) {
    return std::unique_ptr<GsfOutput, void (*)(gpointer)>(GSF_OUTPUT(object), g_object_unref);
  };
  const auto memory = own(gsf_output_memory_new());
  const auto container = own(gsf_outfile_msole_new(memory.get()));
  const auto child = own(gsf_outfile_new_child(GSF_OUTFILE(container.get()), "Workbook", FALSE));
  if (!child || !gsf_output_write(child.get(), stream.size(), stream.data()) || !gsf_output_close(child.get()) ||
      !gsf_output_close(container.get())) {
    return std::nullopt;
  }
  const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
  return Bytes(bytes, bytes + gsf_output_size(memory.get()));
}

}  // namespace

std::optional<Bytes> MakeWorkbook(const CReportModel& model) {
  const std::vector<Worksheet> sheets = CollectSheets(model);
  StringTable strings;
  std::vector<Bytes> streams;
  for (const Worksheet& sheet : sheets) streams.push_back(MakeSheetStream(sheet, streams.empty(), strings));

  Bytes workbook = MakeGlobals(sheets, streams, strings, MakeGlobals(sheets, streams, strings, 0).size());
  for (const Bytes& stream : streams) workbook.insert(workbook.end(), stream.begin(), stream.end());
  return InCompoundFile(workbook);
}
