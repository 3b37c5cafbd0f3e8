#include "script_tests/anl_step.h"

bool CScrAnlStep::CanInsertAt(Steps /*steps*/, std::uint16_t /*position*/) const { return true; }

bool CScrAnlStep::Edit(QWidget* /*parent*/, bool /*editable*/, CScrRecordBlockList* /*blocks*/, bool /*isNew*/) {
  return false;
}

bool CScrAnlStep::EditInScript(QWidget* parent, bool editable, CScrRecordBlockList* blocks, bool isNew, Steps /*steps*/,
                               std::uint16_t /*index*/) {
  return Edit(parent, editable, blocks, isNew);
}
