#pragma once

#include "ui_framework/fields/button_field.h"

class CScrShowIfBase;

/// The button of an item's editor that edits when the item is shown. It is grey for a kind of script without
/// conditions.
class CScrShowIfButton final : public CKQButtonField {
 public:
  static constexpr int kId = 2308;

  CScrShowIfButton(CScrShowIfBase& holder, QWidget* dialog);

  bool Attach(CKQBaseView* view) override;
  void OnClicked() override;

 private:
  CScrShowIfBase& holder_;
  QWidget* dialog_;
};
