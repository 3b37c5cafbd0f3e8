#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "ui_framework/fields/field.h"
#include "ui_framework/form/form.h"

class CSubEditor;
class QRect;

/// What every view and dialog carries beside its Qt class: the fields of its controls and its sub-editors, which it
/// owns, the current field, and the modified and error state.
class CKQBaseView : public CEventServer {
 public:
  explicit CKQBaseView(int templateId = 0);
  CKQBaseView(const CKQBaseView&) = delete;
  CKQBaseView& operator=(const CKQBaseView&) = delete;
  ~CKQBaseView() override;

  /// The widget that holds the view's controls.
  virtual QWidget* GetWnd() = 0;
  int GetTemplateId() const { return templateId_; }
  virtual void SetTitle(const CStr& title);
  CStr GetTitle();
  virtual bool IsEnabled();

  // Controls.
  /// Null when the form has no control with this id.
  QWidget* GetControl(int id);
  bool HasControl(int id) { return GetControl(id) != nullptr; }
  /// Puts a widget into a `form::Host`, which then owns it. A child view hands its messages, errors and changes on to
  /// this view. To replace the widget, delete it first.
  void Embed(int hostId, QWidget* widget);
  /// Creates a control at a fixed place, for views that are drawn and not laid out.
  QWidget* CreateControl(const form::Element& control, const QRect& place);

  // Fields.
  /// Makes and registers a field: `AddField<CKQCheckField>(Purge, &data.purge)`. When a field of this class has the id
  /// already, that one is returned.
  template <std::derived_from<CKQField> Field, class... Args>
  Field* AddField(Args&&... args) {
    return AddField(std::make_unique<Field>(std::forward<Args>(args)...));
  }
  /// The same, deducing the number type: `AddField<CKQNumericEditField>(Limit, &data.limit, LimitLabel, LimitUnit)`.
  template <template <class> class Field, class... Args>
  auto* AddField(Args&&... args) {
    return AddField<decltype(Field(std::forward<Args>(args)...))>(std::forward<Args>(args)...);
  }
  template <std::derived_from<CKQField> Field>
  Field* AddField(std::unique_ptr<Field> field) {
    if (auto* registered = dynamic_cast<Field*>(FindField(field->GetId()))) return registered;
    return static_cast<Field*>(Register(std::move(field)));
  }
  CKQField* FindField(int id) const;
  virtual bool HasFields() { return !fields_.empty(); }

  /// Attaches and fills the fields added since the last call, without firing their events. Views call it at the end of
  /// their constructor; dialogs do so by themselves. False when a field that is not optional found no fitting control.
  virtual bool InitView();
  /// Shows the bound data in every field, then refreshes the sub-editors.
  virtual void UpdateControls();
  /// Detaches every field, so that none reacts any more.
  void ReleaseControls();

  /// These act on the field with the id or, when there is none, on the bare control.
  void EnableField(int id, bool enable = true);
  void ShowField(int id, bool show = true);
  void SetFieldText(int id, const CStr& text);
  /// What a control reads, as the user sees it, without its mnemonic; empty when the form has no such control.
  CStr GetControlCaption(int id);
  void DisableAllFields();
  void SetAutoNotifyAll(bool on);

  // Sub-editors; their constructor and destructor call these.
  void AddSubEditor(CSubEditor* subEditor);
  void RemoveSubEditor(CSubEditor* subEditor);

  // Focus.
  CKQField* GetCurrentField() const { return currentField_; }
  /// Also names the field that gets the focus when the view opens.
  void SetCurrentField(CKQField* field) { currentField_ = field; }
  /// Stores what the user has typed into the current field as if they had left it. Call it before acting on the data
  /// for a command that does not move the focus.
  void CommitCurrentField();
  /// The first and the last active field in tab order, or null.
  CKQField* GetDefaultFocusField();
  CKQField* GetLastFocusField();
  /// Gives the focus to the current field, else to the first one, else to the view.
  virtual void ActivateFocus();
  /// True while a dialog closes; its fields then ignore that they lose the focus.
  bool IsClosing() const { return closing_; }

  // State.
  virtual void SetModified(bool modified);
  virtual bool IsModified() { return modified_; }
  /// Whether an enabled field, here or in an embedded view, is in error.
  virtual bool HasFieldError();
  /// A field entered the error state; null when `InitView` found the view in error.
  virtual void SetFieldError(CKQField* field);
  virtual void ClearFieldError(CKQField* field);
  /// Shows the current field's error or hint; an empty text clears it.
  virtual void ShowFieldMessage(const CStr& text);
  /// For views that are one step of something larger: takes over the input; false keeps the user in the view.
  virtual bool CommitView() { return true; }
  /// For views that show results of their data: a field or a sub-form has changed it.
  virtual void OnDataChanged() {}

  // Locking, which only `CKQIEditor` acts on.
  virtual void RegisterLockControl(CKQField* /*field*/, unsigned /*lockBits*/) {}
  virtual void RegisterAccessControl(CKQField* /*field*/, bool /*lockInTemplate*/, unsigned /*lockBits*/) {}
  virtual void RegisterAccessControlEx(CKQField* /*field*/, bool /*lockInTemplate*/, bool /*lockForOperator*/) {}

  /// Logs captions that do not fit their controls, when the settings ask for it.
  void CheckFieldSizes();
  void CheckControlSize(QWidget* control);

 protected:
  void SetClosing(bool closing) { closing_ = closing; }
  std::vector<CKQField*> GetFields() const;

 private:
  struct Entry {
    std::unique_ptr<CKQField> field;
    bool initialised = false;
  };

  CKQField* Register(std::unique_ptr<CKQField> field);
  bool AttachField(CKQField& field);
  std::vector<CKQField*> GetActiveFieldsInTabOrder();

  int templateId_;
  std::vector<Entry> fields_;
  /// Fields whose id was taken. They are never attached, but their creators may keep using them.
  std::vector<std::unique_ptr<CKQField>> surplusFields_;
  std::vector<CSubEditor*> subEditors_;
  CKQField* currentField_ = nullptr;
  CKQBaseView* parentView_ = nullptr;
  std::vector<CKQBaseView*> embeddedViews_;
  bool modified_ = false;
  bool closing_ = false;
};
