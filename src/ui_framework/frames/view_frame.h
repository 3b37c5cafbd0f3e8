#pragma once

#include <QMdiSubWindow>
#include <vector>

#include "foundation/events/event_server.h"
#include "foundation/str.h"
#include "platform/posted_calls.h"
#include "ui_framework/views/frame_interface.h"

class CStatusLine;
class QVBoxLayout;

/// A window of the main window's work area that holds panels and moves the keyboard focus between them.
///
/// A frame is made with `new` and belongs to the work area. It ends by an accepted close or by DestroyFrame, and is
/// then deleted from the event loop; whoever keeps a pointer uses QPointer or listens for `WindowClosing`.
class CKQViewFrame : public QMdiSubWindow, public CEventServer, public CPanelHost {
 public:
  CKQViewFrame();
  ~CKQViewFrame() override;

  /// Puts the frame, still hidden, into the work area and runs InitFrame, which may show it. An empty rectangle leaves
  /// place and size to the work area. On failure the frame is destroyed and must not be used again.
  bool CreateAndShow(const QRect& rect = {});
  /// Ends the frame without asking.
  void DestroyFrame();
  /// Asks the frame to close once the running handler has returned.
  void PostClose();
  bool IsDestroyed() const { return destroyed_; }

  QWidget* GetFrameWidget() override { return client_; }
  /// The column in which the panels stand.
  QVBoxLayout* ClientLayout() const { return layout_; }

  /// Lists a panel (not owned) at `index`, or at the end when that is negative. Null is ignored.
  void AddChild(CKQFrameInterface* panel, int index = -1);
  /// Empties the panel's entry; the other panels keep their indices.
  void RemoveChild(CKQFrameInterface* panel) override;
  /// Ignored for a panel that is not listed or cannot take the focus.
  void SetCurrentChild(CKQFrameInterface* panel) override;
  CKQFrameInterface* GetCurrentChild() const { return current_; }
  /// Move the focus to the next or previous panel that takes it, wrapping round; false when none does.
  virtual bool NextChild();
  virtual bool PrevChild();

  /// Restores the frame when minimised, brings it to the front and gives its current panel the focus.
  virtual void ActivateFrame();
  /// Whether the frame, activated while the active one is maximised, stands over that one, which stays maximised.
  /// Otherwise the frame takes its place, maximised, as the work area has it.
  virtual bool StandsOverMaximised() const { return false; }
  /// Hides the frame; when it was the active one, the window below it becomes that, and when it was also maximised, the
  /// work area stays so (see StandsOverMaximised).
  void HideFrame();
  /// Shows a text in the status line, when the frame has one.
  void SetStatusText(const CStr& text) override;
  CStr GetStatusText() const;

  /// Limits for resizing; a width or height of 0 sets none.
  void SetMinTrackSize(QSize size);
  void SetMaxTrackSize(QSize size);
  /// Resizes the frame so that its client has `size`, as far as the work area has room.
  void ResizeClient(QSize size);

 protected:
  /// Builds the content. A frame that is to be created overrides it and answers true.
  virtual bool InitFrame() { return false; }
  virtual bool CanClose() { return true; }
  /// Runs when a close was accepted, before OnDestroyFrame.
  virtual void OnCloseFrame() {}
  /// Runs once when the frame ends, however it ends.
  virtual void OnDestroyFrame() {}
  /// Runs after the frame was resized, minimised or restored.
  virtual void LayoutFrame() {}
  virtual void OnMoveHook() {}
  /// Runs when the frame becomes the active one; gives the current panel the focus.
  virtual void OnMDIActivateHook();

  /// The status line, made on first use; the derived frame puts it into its layout.
  CStatusLine* StatusBar();
  void ClearChildren();
  /// Calls that are dropped when the frame ends.
  PostedCalls& Posted() { return posted_; }

  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  class ClientWidget;

  bool CycleFocus(bool forwards);
  bool LeavePanel(bool forwards);
  CKQFrameInterface* PanelOf(const QWidget* widget) const;

  QWidget* client_;
  QVBoxLayout* layout_;
  CStatusLine* statusBar_ = nullptr;
  std::vector<CKQFrameInterface*> panels_;
  CKQFrameInterface* current_ = nullptr;
  bool destroyed_ = false;
  PostedCalls posted_;
};
