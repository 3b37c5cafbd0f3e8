#pragma once

#include "ui_framework/fields/field.h"

/// A label, value or group title whose text the program sets.
class CKQStaticField : public CKQField {
 public:
  /// An empty `text` leaves the template's text in place.
  explicit CKQStaticField(int id, const CStr& text = {}) : CKQField(id) { CKQField::SetText(text); }

  bool IsActive() const override { return false; }
};
