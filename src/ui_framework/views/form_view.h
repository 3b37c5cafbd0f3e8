#pragma once

#include "ui_framework/views/view.h"

class QScrollArea;

/// A panel built from a form template; it scrolls when its frame is too small. Its fields' messages go to the frame's
/// status line. A derived class adds its fields and calls `InitView` at the end of its constructor.
class CKQFormView : public CKQPanelView {
 public:
  /// Without a frame the view has no parent, until it is embedded in another view.
  CKQFormView(CPanelHost* frame, int templateId);

  void ShowFieldMessage(const CStr& text) override;
  void SetFieldError(CKQField* field) override;
  void ClearFieldError(CKQField* field) override;

  /// The size at which the form needs no scrolling.
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QScrollArea* scroller_;
};

/// Measures a form before any view of it exists. A missing template is reported to the user in a notice.
class CDialogSizeProbe {
 public:
  explicit CDialogSizeProbe(int templateId);

  bool IsValid() const { return !size_.isNull(); }
  QSize GetSize() const { return size_; }

 private:
  QSize size_{0, 0};
};
