#pragma once

#include "ui_framework/views/base_view.h"

/// A reusable group of fields inside a view. Create it with `new`: the view deletes it, and owns its fields too.
class CSubEditor {
 public:
  explicit CSubEditor(CKQBaseView* view);
  CSubEditor(const CSubEditor&) = delete;
  CSubEditor& operator=(const CSubEditor&) = delete;
  /// The fields stay with the view.
  virtual ~CSubEditor();

  CKQBaseView* GetView() const { return view_; }

  /// As `CKQBaseView::AddField`; the field also joins the group.
  template <std::derived_from<CKQField> Field, class... Args>
  Field* AddField(Args&&... args) {
    return AddField(std::make_unique<Field>(std::forward<Args>(args)...));
  }
  template <template <class> class Field, class... Args>
  auto* AddField(Args&&... args) {
    return AddField<decltype(Field(std::forward<Args>(args)...))>(std::forward<Args>(args)...);
  }
  template <std::derived_from<CKQField> Field>
  Field* AddField(std::unique_ptr<Field> field) {
    return static_cast<Field*>(Include(view_ ? view_->AddField(std::move(field)) : Keep(std::move(field))));
  }
  /// Has a field that the view owns already join the group.
  CKQField* Include(CKQField* field);
  CKQField* FindField(int id) const;

  /// Called when the view updates its controls, after all fields.
  virtual void Refresh() {}
  virtual void EnableAll();
  virtual void DisableAll();
  virtual void HideAll();
  virtual bool AnyModified() const;
  /// Disabled fields count here, as they do not for the view.
  virtual bool AnyError() const;

  virtual void RegisterAccessControl(CKQField* field, bool lockInTemplate, unsigned lockBits);
  /// The view's `RegisterAccessControlEx`.
  virtual void ForwardToEditor(CKQField* field, bool lockInTemplate, bool lockForOperator);

 protected:
  const std::vector<CKQField*>& GetFields() const { return fields_; }

 private:
  CKQField* Keep(std::unique_ptr<CKQField> field);

  CKQBaseView* view_;
  std::vector<CKQField*> fields_;
  /// Only without a view.
  std::vector<std::unique_ptr<CKQField>> ownFields_;
};
