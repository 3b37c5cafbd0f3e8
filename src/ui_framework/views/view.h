#pragma once

#include <QWidget>

#include "ui_framework/views/base_view.h"
#include "ui_framework/views/frame_interface.h"

class QHBoxLayout;

/// A panel of a frame that holds fields. It is a child widget of the frame, which places and deletes it.
class CKQPanelView : public QWidget, public CKQBaseView, public CKQFrameInterface {
 public:
  ~CKQPanelView() override;

  QColor GetBackgroundColour() const { return palette().color(QPalette::Window); }
  void SetBackgroundColour(const QColor& colour);

  QWidget* GetWnd() override { return this; }
  bool CanTakeFocus() override { return HasFields(); }
  void Activate() override { ActivateFocus(); }
  void FocusFirst() override { SetCurrentField(GetDefaultFocusField()); }
  void FocusLast() override { SetCurrentField(GetLastFocusField()); }

 protected:
  CKQPanelView(CPanelHost* frame, int templateId);

  /// The view was resized.
  virtual void OnSizeHook(int /*width*/, int /*height*/) {}
  void resizeEvent(QResizeEvent* event) override;

 private:
  QMetaObject::Connection focusWatch_;
};

/// A bar whose controls are made by code and stand in one row.
class CKQView : public CKQPanelView {
 public:
  enum class EPlace {
    Right = 1,
    Left = 2,
    /// At the left; one such control makes the spare width go into the gaps.
    Spread = 3,
  };

  explicit CKQView(CPanelHost* frame, int templateId = 0);

  /// Creates a control, places it, and registers a field for it:
  /// `AddResizableField<CKQButtonField>(form::Button{Save, L"&Save"}, EPlace::Left, Save)`. The controls of one side
  /// stand from left to right as they were added. `InitView` attaches the fields.
  template <class Field, class... Args>
  Field* AddResizableField(const form::Element& control, EPlace place, Args&&... args) {
    auto field = std::make_unique<Field>(std::forward<Args>(args)...);
    if (!FindField(field->GetId())) AddControl(control, place);
    return AddField(std::move(field));
  }
  /// Creates and places a control that needs no field.
  QWidget* AddControl(const form::Element& control, EPlace place);

 private:
  void RecalcLayout();

  std::vector<QWidget*> left_;
  std::vector<QWidget*> right_;
  bool spread_ = false;
  QHBoxLayout* row_;
};
