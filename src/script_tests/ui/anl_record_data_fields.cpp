// The editor fields of a recording step's selection.

#include "script_tests/anl_record_data.h"
#include "ui_framework/forms.h"

void CScrAnlRecordData::AddFields(CKQBaseView& view, int nameId, int firstItemId, std::size_t limit) {
  view.AddField<CKQTextEditField>(nameId, &name_, 0, input::kPrintable);
  const std::size_t count = limit == 0 ? flags_.size() : std::min(limit, flags_.size());
  for (std::size_t item = 0; item < count; ++item)
    if (codes_[item] != kNotOffered) AddItemField(view, firstItemId + static_cast<int>(item), item);
}

void CScrAnlRecordData::AddItemField(CKQBaseView& view, int id, std::size_t item) {
  if (item < flags_.size()) view.AddField<CKQCheckField>(id, &flags_[item].on);
}
