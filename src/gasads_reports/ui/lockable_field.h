#pragma once

#include "ui_framework/views/kqi_editor.h"

/// Enters a field of a report type's option form among those that audit mode locks, and returns it.
template <class Field>
Field* Lockable(CKQIEditor& editor, Field* field) {
  editor.RegisterAccessControlEx(field, true, false);
  return field;
}
