#pragma once

#include <iosfwd>

#include "foundation/str.h"
#include "link/records/startup_records.h"

/// The identification of a backplane or a board as text: version, date, part number and revision; then a backplane's
/// model and serial number or a board's base address and block size; then the application's information.
using BoardTexts = std::array<CStr, 7>;

BoardTexts DescribeBoard(const SBackplaneRecord& backplane);
BoardTexts DescribeBoard(const SBoardRecord& board);

/// Lists the backplane and every slot, used or not.
void WriteBoardRecords(std::wostream& out, const SBoardInventory& inventory);
