#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/events/event_server.h"
#include "foundation/str.h"
#include "ui_framework/fields/field_error.h"

class CKQBaseView;
class QEvent;
class QWidget;

/// The program's handle on one control of a view: it reads and writes the control, validates what the user enters and
/// tells the view and its subscribers. The view owns the field; Qt owns the control.
///
/// Until the view attaches it, a field remembers its text and whether it is to be enabled and shown.
class CKQField : public CEventServer {
 public:
  explicit CKQField(int id);
  CKQField(const CKQField&) = delete;
  CKQField& operator=(const CKQField&) = delete;
  ~CKQField() override;

  int GetId() const { return id_; }
  /// Null until the field is attached.
  CKQBaseView* GetView() const { return view_; }
  /// The control; null while the field is not attached.
  virtual QWidget* GetWnd() const;
  /// The control and whatever else belongs to the field, such as its labels.
  virtual std::vector<QWidget*> GetWindows() const;

  /// Binds the field to the view's control with its id and applies what it has remembered. False when there is no such
  /// control or `BindControl` refuses it. An attached field answers true at once.
  virtual bool Attach(CKQBaseView* view);
  /// Lets go of the control and the view, keeping the text. The field hears no more of either.
  virtual void Detach();
  /// Declares that some of the templates that the view serves lack this control.
  CKQField* Optional();
  bool IsOptional() const { return optional_; }

  /// Calls `handler` for each event of this kind, for as long as the field lives, without consuming the event.
  CKQField* On(EEventKind kind, std::function<void()> handler);

  /// Does not count as an edit by the user.
  virtual void SetText(const CStr& text);
  virtual CStr GetText() const;

  virtual void Enable(bool enable = true);
  virtual void Disable() { Enable(false); }
  virtual void Show(bool show = true);
  virtual void Hide() { Show(false); }
  /// Of a field without control: whether it was told to be enabled, or shown.
  virtual bool IsEnabled() const;
  virtual bool IsVisible() const;
  /// Whether the user can work in the field now.
  virtual bool IsActive() const;
  virtual bool HasFocus() const;
  virtual void SetFocus();
  void Invalidate();

  /// Whether the user has changed the content since it was last stored.
  virtual bool IsModified() const { return modified_; }
  virtual void SetModified(bool modified) { modified_ = modified; }
  /// While off, the field neither stores its content nor marks the view modified.
  virtual CKQField* SetAutoNotify(bool on);
  bool IsAutoNotify() const { return autoNotify_; }
  /// Stores the content in the bound data and marks the view modified. False with auto-notify off or without a view.
  virtual bool NotifyChanged();
  void MarkViewModified();
  /// Shows the bound data in the control.
  virtual void UpdateControl() {}

  virtual EFieldError Validate() { return EFieldError::None; }
  virtual bool HasError() const { return error_ != EFieldError::None; }
  EFieldError GetError() const { return error_; }
  /// What the status line shows while the field is current: its error, or a hint.
  const CStr& GetErrorText() const { return errorText_; }
  /// Leaves the error state (`valid`) or enters it with `code`, and tells the view. A field that is in error already
  /// keeps its code.
  virtual void SetErrorState(bool valid, EFieldError code, bool refreshText = true);
  virtual void LoadErrorText(EFieldError code);
  void ShowErrorIfCurrent();

  /// The control received the focus.
  virtual void OnBecameCurrent();
  /// The user is done with the control: a modified field is validated and, when valid, stored.
  virtual void ValidateOnLeave();

  /// The numbered text that explains an error code; empty for none.
  static CStr DescribeError(EFieldError code);

 protected:
  /// Checks the class of the control that `Attach` found, sets it up and connects its signals to `Receiver()`.
  virtual bool BindControl(QWidget& /*control*/) { return true; }
  /// Sees the events of the control before it does; true swallows one. Overrides call the base, which tracks the focus.
  virtual bool FilterEvent(QEvent& event);
  /// The error code has changed.
  virtual void OnErrorChanged() { Invalidate(); }

  /// The context for Qt connections, which end when the field is detached or destroyed.
  QObject* Receiver() const { return receiver_.get(); }
  /// For a field that has no single control: takes the view and creates the receiver.
  bool BindView(CKQBaseView* view);
  /// Has `FilterEvent` see the events of a further widget.
  void Watch(QWidget& widget);
  void ReapplyState();
  /// Fires an event with the field's id.
  void FireEvent(EEventKind kind, int code = 0);
  /// Takes any code, shows its text, and tells the view when the field enters or leaves the error state.
  void SetError(EFieldError code);
  void SetErrorText(const CStr& text) { errorText_ = text; }
  /// A disabled field's error does not count, so the view must hear when such a field is switched.
  void ReportErrorOfSwitchedField();

 private:
  class Watcher;

  int id_;
  CKQBaseView* view_ = nullptr;
  QPointer<QObject> control_;
  std::unique_ptr<QObject> receiver_;
  CStr cachedText_;
  CStr errorText_;
  EFieldError error_ = EFieldError::None;
  std::optional<bool> shown_;
  std::optional<bool> enabled_;
  bool modified_ = false;
  bool autoNotify_ = true;
  bool optional_ = false;
};
