#include "script_reports/column_catalogue.h"

#include <cstring>
#include <optional>

#include "foundation/format.h"
#include "script_tests/coll_table_data.h"
#include "script_tests/record_block_list.h"
#include "script_tests/record_item_ref.h"
#include "script_tests/step_library.h"
#include "units/base_units.h"

namespace {

/// The item's entry of the kind's table of other units; null when the table offers it none.
const SScrUnitChoices* Choices(int kind, std::uint16_t column) {
  const SScrUnitChoices* choices = GetScrStepLibrary(kind).GetUnitChoices(column);
  return choices && (!choices->unitIds.empty() || !choices->factors.empty()) ? choices : nullptr;
}

/// The kind of unit whose active unit shows the item; none for an item shown in the unit that it names.
std::optional<CUnitsType> ShownKind(int kind, std::uint16_t column) {
  const CScrRecordItemRef item(column);
  if (!item.IsValid(kind) || item.GetItem(kind).unitKind == 0) return std::nullopt;
  return CUnitsType(item.GetItem(kind).unitKind);
}

}  // namespace

CStr ScrColumnName(int kind, std::uint16_t column) {
  const CScrRecordItemRef item(column);
  return item.IsValid(kind) ? CStr(item.GetNameTextId(kind)) : CStr();
}

CStr ScrColumnUnit(int kind, std::uint16_t column) {
  if (const auto shown = ShownKind(kind, column)) return GetBaseUnits().GetUnitsLabel(*shown);
  const CScrRecordItemRef item(column);
  return item.IsValid(kind) ? CStr(item.GetUnitTextId(kind)) : CStr();
}

double ScrColumnToShown(int kind, std::uint16_t column, double recorded) {
  const auto shown = ShownKind(kind, column);
  return shown ? GetBaseUnits().ToDisplay(recorded, *shown) : recorded;
}

CStr ScrColumnValue(int kind, std::uint16_t column, double value) {
  return CScrRecordItemRef(column).FormatValue(kind, value);
}

CStr ScrColumnRecordedValue(int kind, std::uint16_t column, double recorded) {
  return ScrColumnValue(kind, column, ScrColumnToShown(kind, column, recorded));
}

std::uint16_t ScrUnitChoiceCount(int kind, std::uint16_t column) {
  const SScrUnitChoices* choices = Choices(kind, column);
  if (!choices) return 1;
  return static_cast<std::uint16_t>(std::max(choices->unitIds.size(), choices->factors.size()));
}

CStr ScrUnitChoiceText(int kind, std::uint16_t column, std::uint16_t choice, EScrUnits units) {
  const SScrUnitChoices* choices = Choices(kind, column);
  if (!choices && units == EScrUnits::Shown) return ScrColumnUnit(kind, column);
  if (choices && choice < choices->unitIds.size()) return TextId{choices->unitIds[choice]};
  const CScrRecordItemRef item(column);
  return item.IsValid(kind) ? CStr(item.GetUnitTextId(kind)) : CStr();
}

SScrShownScale ScrUnitChoiceScale(int kind, std::uint16_t column, std::uint16_t choice, EScrUnits units) {
  if (const SScrUnitChoices* choices = Choices(kind, column))
    return {choice < choices->factors.size() ? choices->factors[choice] : 1.0, 0.0};
  if (units == EScrUnits::Choice) return {};
  const auto shown = ShownKind(kind, column);
  if (!shown) return {};
  return {GetBaseUnits().GetFactor(*shown), GetBaseUnits().ToDisplay(0.0, *shown)};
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
