#pragma once

#include <cstdint>
#include <span>

#include "foundation/str.h"

class CScrCollTableData;
class CScrRecordBlock;

// What the reports of a script test need to know of a recordable item: its name, unit and number format, and the
// other units in which it may be shown. An item that the kind's library does not list has empty texts.

CStr ScrColumnName(int kind, std::uint16_t column);
/// The unit in which the item is shown: the user's active unit of its unit kind, or, for an item without one, the unit
/// that it names.
CStr ScrColumnUnit(int kind, std::uint16_t column);
/// A recorded value in the unit of ScrColumnUnit.
double ScrColumnToShown(int kind, std::uint16_t column, double recorded);
/// The value, already in the unit in which it is shown, in the item's own format; empty for an unknown item.
CStr ScrColumnValue(int kind, std::uint16_t column, double value);
/// ScrColumnValue of a recorded value, converted to the unit of ScrColumnUnit first.
CStr ScrColumnRecordedValue(int kind, std::uint16_t column, double recorded);

// The units that a report item may choose for a statistic. Where the kind's table offers the item other units, they
// convert from the recorded unit; without them there is one choice, the unit of ScrColumnUnit. A shown value is
// recorded × factor + offset; a difference of two values takes the factor alone.

//
// Limits and formulas take a statistic in the unit of the unit choice itself: the table's unit, or without a table the
// unit in which the item is recorded (mmHg, °C), whatever Options > Units shows. A limit is kept as a bare number, so a
// verdict that followed the display would judge another figure under every other unit.

/// In which units a statistic is taken: as shown, or in the unit of its unit choice, as limits and formulas take it.
enum class EScrUnits { Shown, Choice };

std::uint16_t ScrUnitChoiceCount(int kind, std::uint16_t column);
/// The table's text of the choice, else the item's own unit; without a table, ScrColumnUnit when shown and the unit
/// that the item names when judged.
CStr ScrUnitChoiceText(int kind, std::uint16_t column, std::uint16_t choice, EScrUnits units = EScrUnits::Shown);
/// How a recorded value becomes the value shown in a unit choice: recorded × factor + offset. With a table the factor
/// is the table's (else 1) and there is no offset; without, they are those of the user's unit (as from °C to K) when
/// shown, and none when judged.
struct SScrShownScale {
  double factor = 1;
  double offset = 0;
  double operator()(double recorded) const { return recorded * factor + offset; }
};
SScrShownScale ScrUnitChoiceScale(int kind, std::uint16_t column, std::uint16_t choice,
                                  EScrUnits units = EScrUnits::Shown);

/// "%s (%s)" of the item's name and unit.
CStr ScrColumnHeading(int kind, std::uint16_t column);

/// One entry of a recorded table: its time word in milliseconds, then a 32-bit float for each recorded column. The
/// bytes belong to the table and die when it loads another block.
struct SScrEntry {
  std::span<const std::uint8_t> bytes;

  bool IsValid() const { return bytes.size() >= 4; }
  std::uint32_t Time() const;
  /// 0 for a position that the entry does not hold.
  double Value(std::size_t position) const;
};

/// The position of the item's values in the block's entries, or the block's column count when the block does not
/// record it. A position that the table's entries are too short to hold also counts as not recorded.
std::uint16_t ScrFindColumn(const CScrRecordBlock& block, const CScrCollTableData& table, std::uint16_t column);
/// Whether `position`, as ScrFindColumn gave it, is recorded.
bool ScrIsRecorded(const CScrRecordBlock& block, std::uint16_t position);
