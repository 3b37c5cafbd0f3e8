#pragma once

#include <functional>

#include "ui_framework/form/form.h"

class CKQBaseView;
class CKQComboBoxField;
class CScrRecordBlock;
struct SScrRowWindow;

// What the editors of the script reports' items share.

namespace scr_form {

enum Control {
  Name = 1551,
  Step = 2000,
  StartOn = 2001,
  EndOn = 2002,
  Start = 2003,
  End = 2004,
  StartUnit = 2005,
  EndUnit = 2006,
  FirstRows = 2009,
  LastRows = 2010,
  FirstCount = 2011,
  LastCount = 2012,
  FirstCountUnit = 2013,
  LastCountUnit = 2014,
};

/// The title, with the show-if button beside it.
form::Element TitleRow();
/// The step, the time window and the limit of rows of a table or a graph.
form::Element RowWindowGroup();
/// Binds the fields of RowWindowGroup; the time fields are `startWidth` and `endWidth` characters wide.
void AddRowWindowFields(CKQBaseView& view, SScrRowWindow& window, int startWidth, int endWidth);

}  // namespace scr_form

/// Calls `offer` (position, item) for each column that an editor offers: the block's in their order, or without a
/// block every recordable item of the kind; an item without a name is passed over.
void ForEachOfferedColumn(int kind, const CScrRecordBlock* block,
                          const std::function<void(std::uint16_t position, std::uint16_t item)>& offer);
/// The item at that position of what ForEachOfferedColumn offers: the block's column when it has columns, else the
/// position itself.
std::uint16_t OfferedColumn(const CScrRecordBlock* block, std::uint16_t position);
/// Fills the combo box with `first` entries given, then one for each column offered, its value `offset` + position.
/// Returns the value of the entry whose item is `selected`, or `otherwise`.
int FillColumnCombo(CKQComboBoxField& combo, int kind, const CScrRecordBlock* block, int offset, std::uint16_t selected,
                    int otherwise);
