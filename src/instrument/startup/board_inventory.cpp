#include "instrument/startup/board_inventory.h"

#include <ostream>

#include "foundation/format.h"

namespace {

using Labels = std::array<const wchar_t*, std::tuple_size_v<BoardTexts>>;

constexpr Labels kBackplaneLabels{L"Version:  ", L"Date:     ", L"Part #:   ", L"Revision: ",
                                  L"Model #:  ", L"Serial #: ", L"App info: "};
constexpr Labels kBoardLabels{L"Version:    ", L"Date:       ", L"Part #:     ", L"Revision:   ",
                              L"Base Addr:  ", L"Block Size: ", L"App info:   "};

CStr TextOf(const auto& field) { return CStr::FromAnsi(field.Get()); }

BoardTexts Describe(const auto& record, const CStr& fifth, const CStr& sixth) {
  return {CStr::FromInt(record.version),
          TextOf(record.date),
          TextOf(record.partNumber),
          TextOf(record.revision),
          fifth,
          sixth,
          TextOf(record.applicationInfo)};
}

void WriteLines(std::wostream& out, const Labels& labels, const BoardTexts& texts) {
  for (std::size_t line = 0; line < labels.size(); ++line) out << L"   " << labels[line] << texts[line] << L'\n';
}

}  // namespace

BoardTexts DescribeBoard(const SBackplaneRecord& backplane) {
  return Describe(backplane, TextOf(backplane.model), TextOf(backplane.serial));
}

BoardTexts DescribeBoard(const SBoardRecord& board) {
  return Describe(board, MakeFormat(L"0x%08lX") % board.baseAddress, MakeFormat(L"0x%02X") % board.blockSize);
}

void WriteBoardRecords(std::wostream& out, const SBoardInventory& inventory) {
  out << L"\nBackplane\n";
  WriteLines(out, kBackplaneLabels, DescribeBoard(inventory.backplane));
  int slot = 0;
  for (const SBoardRecord& board : inventory.boards) {
    out << L"\nSlot " << ++slot << L'\n';
    WriteLines(out, kBoardLabels, DescribeBoard(board));
  }
}
