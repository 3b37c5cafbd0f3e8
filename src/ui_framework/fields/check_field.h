#pragma once

#include "ui_framework/fields/button_field.h"
#include "ui_framework/fields/enable_rule.h"

/// A check box that writes its flag on each click, and can enable other fields by its state.
class CKQCheckField : public CKQButtonField {
 public:
  CKQCheckField(int id, bool* flag) : CKQButtonField(id), flag_(flag) {}

  /// With `cascade`, disabling the check box disables the target too.
  CKQCheckField* EnableWhenChecked(CKQField* target, bool cascade = true);
  CKQCheckField* EnableWhenUnchecked(CKQField* target, bool cascade = true);
  /// Of several rules for one target, the last one decides.
  CKQCheckField* AddRule(CKQField* target, NKQActionField::SEnableIf rule, bool cascade = true);

  bool GetCheck() const;
  /// Writes the flag and the box; fires nothing and applies no rules.
  void SetCheck(bool checked);

  void Enable(bool enable = true) override;
  void Disable() override;
  bool NotifyChanged() override;
  void UpdateControl() override;
  void OnClicked() override;

 protected:
  bool BindControl(QWidget& control) override;

 private:
  struct Rule {
    CKQField* target;
    NKQActionField::SEnableIf evaluate;
    bool cascade;
  };

  void ApplyRules();

  bool* flag_;
  std::vector<Rule> rules_;
};
