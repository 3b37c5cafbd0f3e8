#include "script_reports/column_catalogue.h"

#include <cstring>

#include "foundation/format.h"
#include "script_tests/coll_table_data.h"
#include "script_tests/record_block_list.h"
#include "script_tests/record_item_ref.h"
#include "script_tests/step_library.h"

namespace {

const SScrUnitChoices* Choices(int kind, std::uint16_t column) {
  return GetScrStepLibrary(kind).GetUnitChoices(column);
}

}  // namespace

CStr ScrColumnName(int kind, std::uint16_t column) {
  const CScrRecordItemRef item(column);
  return item.IsValid(kind) ? CStr(item.GetNameTextId(kind)) : CStr();
}

CStr ScrColumnUnit(int kind, std::uint16_t column) {
  const CScrRecordItemRef item(column);
  return item.IsValid(kind) ? CStr(item.GetUnitTextId(kind)) : CStr();
}

CStr ScrColumnValue(int kind, std::uint16_t column, double value) {
  return CScrRecordItemRef(column).FormatValue(kind, value);
}

std::uint16_t ScrUnitChoiceCount(int kind, std::uint16_t column) {
  const SScrUnitChoices* choices = Choices(kind, column);
  if (!choices) return 1;
  const std::size_t count = std::max(choices->unitIds.size(), choices->factors.size());
  return static_cast<std::uint16_t>(std::max<std::size_t>(count, 1));
}

TextId ScrUnitChoiceTextId(int kind, std::uint16_t column, std::uint16_t choice) {
  const SScrUnitChoices* choices = Choices(kind, column);
  if (choices && choice < choices->unitIds.size()) return TextId{choices->unitIds[choice]};
  const CScrRecordItemRef item(column);
  return item.IsValid(kind) ? item.GetUnitTextId(kind) : TextId::None;
}

double ScrUnitChoiceFactor(int kind, std::uint16_t column, std::uint16_t choice) {
  const SScrUnitChoices* choices = Choices(kind, column);
  return choices && choice < choices->factors.size() ? choices->factors[choice] : 1.0;
}

CStr ScrColumnHeading(int kind, std::uint16_t column) {
  return MakeFormat(L"%s (%s)") % ScrColumnName(kind, column) % ScrColumnUnit(kind, column);
}

std::uint32_t SScrEntry::Time() const {
  std::uint32_t time = 0;
  if (IsValid()) std::memcpy(&time, bytes.data(), 4);
  return time;
}

double SScrEntry::Value(std::size_t position) const {
  float value = 0;
  if (bytes.size() >= 8 + 4 * position) std::memcpy(&value, bytes.data() + 4 + 4 * position, 4);
  return value;
}

std::uint16_t ScrFindColumn(const CScrRecordBlock& block, const CScrCollTableData& table, std::uint16_t column) {
  const std::uint16_t position = block.FindRecordedColumn(column);
  if (table.GetEntryCount() > 0 && position >= table.GetValuesPerRow()) return block.GetColumnCount();
  return position;
}

bool ScrIsRecorded(const CScrRecordBlock& block, std::uint16_t position) { return position < block.GetColumnCount(); }
