#pragma once

#include "ui_framework/fields/button_field.h"
#include "ui_framework/fields/enable_rule.h"

class CKQRadioField;

/// One button of a radio group.
class CKQRadioButton : public CKQButtonField {
 public:
  CKQRadioButton(int id, CKQRadioField& group) : CKQButtonField(id), group_(group) {}

  void OnClicked() override;
  void OnBecameCurrent() override;
  void ValidateOnLeave() override;

 private:
  CKQRadioField& group_;
};

/// Radio buttons with consecutive ids, bound to a variable that holds the position of the selected one. A form may lack
/// some of the buttons. A click writes the variable and fires `ButtonClicked` with the first id.
class CKQRadioField : public CKQField {
 public:
  /// Reads and writes the bound position.
  struct CRadioData {
    std::function<int()> Get;
    std::function<void(int)> Set;
  };

  /// A variable that names no button is set to 0. T is an enumeration, an integer or bool.
  template <class T>
  CKQRadioField(int firstId, int lastId, T* value)
      : CKQRadioField(firstId, lastId,
                      CRadioData{[value] { return static_cast<int>(*value); },
                                 [value](int position) { *value = static_cast<T>(position); }}) {}
  CKQRadioField(int firstId, int lastId, CRadioData data);

  /// The target is enabled while any of the buttons given for it is selected.
  CKQRadioField* EnableWhenSelected(CKQField* target, int buttonId);
  /// The target is enabled while none of the buttons given for it is selected.
  CKQRadioField* EnableWhenNotSelected(CKQField* target, int buttonId);
  CKQRadioField* AddRule(CKQField* target, NKQActionField::SEnableIf rule);

  void EnableButton(int buttonId, bool enable);
  void ShowButton(int buttonId, bool show);
  /// Null for an id outside the group.
  CKQRadioButton* GetButton(int buttonId) const;
  int GetSelectedId() const { return GetId() + data_.Get(); }

  virtual void OnButtonClicked();

  bool Attach(CKQBaseView* view) override;
  void Detach() override;
  QWidget* GetWnd() const override;
  std::vector<QWidget*> GetWindows() const override;
  void Enable(bool enable = true) override;
  void Show(bool show = true) override;
  bool IsEnabled() const override;
  bool IsVisible() const override;
  bool HasFocus() const override;
  void SetFocus() override;
  bool NotifyChanged() override;
  void UpdateControl() override;

 private:
  struct Rule {
    CKQField* target;
    NKQActionField::SEnableIf evaluate;
  };

  void ResetInvalidPosition();
  void ApplyRules();

  CRadioData data_;
  std::vector<std::unique_ptr<CKQRadioButton>> buttons_;
  std::vector<Rule> rules_;
};
