#pragma once

#include <memory>

class CKQFrameInterface;
class CStr;
class QWidget;

/// What a panel needs of the frame that holds it.
class CPanelHost {
 public:
  virtual ~CPanelHost() = default;

  /// The widget that becomes the parent of the frame's panels.
  virtual QWidget* GetFrameWidget() = 0;
  /// Forgets a panel, which is being destroyed.
  virtual void RemoveChild(CKQFrameInterface* panel) = 0;
  /// The keyboard focus has entered the panel.
  virtual void SetCurrentChild(CKQFrameInterface* panel) = 0;
  virtual void SetStatusText(const CStr& text) = 0;
  /// A field of the panel entered or left the error state; `hasError` tells whether any is left in it.
  virtual void NotifyButtonBar(bool /*hasError*/, CKQFrameInterface* /*panel*/) {}

 private:
  friend class CKQFrameInterface;

  // Qt deletes a frame's child widgets after the frame's own destructor has run; this tells them that it is gone.
  std::shared_ptr<CPanelHost*> self_ = std::make_shared<CPanelHost*>(this);
};

/// The face that a panel (form view, drawn view, bar, tab strip) shows to its frame.
class CKQFrameInterface {
 public:
  explicit CKQFrameInterface(CPanelHost* frame);
  CKQFrameInterface(const CKQFrameInterface&) = delete;
  CKQFrameInterface& operator=(const CKQFrameInterface&) = delete;
  /// Removes the panel from its frame.
  virtual ~CKQFrameInterface();

  /// Null when the panel has no frame, or no longer has one.
  CPanelHost* GetOwnerFrame() const;

  virtual QWidget* GetWnd() = 0;
  virtual bool CanTakeFocus() = 0;
  /// Gives the panel the keyboard focus.
  virtual void Activate() {}
  /// Chooses the panel's first or last field as the one that `Activate` will focus.
  virtual void FocusFirst() {}
  virtual void FocusLast() {}
  /// The height that the panel wants at the bottom of its frame.
  virtual int GetPanelHeight() { return 0; }

 private:
  std::weak_ptr<CPanelHost*> frame_;
};
