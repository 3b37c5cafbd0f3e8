#pragma once

#include <QPointer>
#include <array>
#include <functional>

#include "ui_framework/frames/view_frame.h"

class CInstrumentControllerBase;
class CWizzardButtonView;
class CWizzardHandler;

/// The window of an activity. From the top: a header, the main view, a wizard's status line and buttons, a bottom
/// panel; each is optional. The frame owns the panels that it is given.
class CInstrumentSystemFrame : public CKQViewFrame {
 public:
  /// Joins the work area, still hidden, and becomes the controller's frame; the controller shows it.
  explicit CInstrumentSystemFrame(CInstrumentControllerBase& controller);
  ~CInstrumentSystemFrame() override;

  /// Null once the frame has ended.
  CInstrumentControllerBase* GetController() const { return controller_; }

  /// Each replaces the panel that stood there, which is deleted later; null leaves the place empty.
  void SetHeader(CKQFrameInterface* panel) { SetPanel(Header, panel); }
  void SetMainView(CKQFrameInterface* panel) { SetPanel(Main, panel); }
  void SetBottomPanel(CKQFrameInterface* panel) { SetPanel(Bottom, panel); }
  void SetButtonBar(CWizzardButtonView* bar);
  /// From now on the bar has no say in closing; for when its wizard has ended.
  void DropButtonBar();
  /// Shows the wizard's buttons and current page here: all that the frame of a plain wizard needs.
  void ShowWizard(CWizzardHandler& wizard);

  /// The size of the client when no placement is remembered; by default what the panels ask for.
  virtual QSize GetPreferredSize() const;
  void SetPreferredSize(QSize size) { preferredSize_ = size; }
  /// The same in average characters and lines of the window's font.
  void SetPreferredChars(int columns, int lines);

  /// Has the controller end the frame, without asking.
  void CloseActivity();
  void NotifyButtonBar(bool hasError, CKQFrameInterface* panel) override;

 protected:
  /// The places from top to bottom, which are also the indices of their panels.
  enum Place { Header, Main, Buttons, Middle, Bottom, PlaceCount };

  void SetPanel(Place place, CKQFrameInterface* panel);
  QWidget* GetPanelWidget(Place place) const { return widgets_[place]; }

  bool InitFrame() override { return true; }
  /// With a wizard, closing presses its button 2, or else its button 3; the wizard then decides.
  bool CanClose() override;
  void OnCloseFrame() override;
  void OnDestroyFrame() override;
  void LayoutFrame() override;
  void OnMDIActivateHook() override;

 private:
  CInstrumentControllerBase* controller_;
  std::array<QVBoxLayout*, PlaceCount> places_{};
  std::array<QPointer<QWidget>, PlaceCount> widgets_;
  QPointer<CWizzardButtonView> buttonBar_;
  QSize preferredSize_;
};

/// The views of a simple activity. Only the main view is required.
struct SSimpleViews {
  /// Makes a view, with `new`, for the frame.
  using Factory = std::function<CKQFrameInterface*(CKQViewFrame&)>;

  Factory main;
  /// Of the whole client; when invalid, what the views ask for.
  QSize preferredSize;
  Factory bottom;
  /// A height of 0 leaves it to the view.
  int bottomHeight = 0;
  /// Between the other two.
  Factory third;
  int thirdHeight = 0;
};

class CInstrumentSimpleFrame : public CInstrumentSystemFrame {
 public:
  CInstrumentSimpleFrame(CInstrumentControllerBase& controller, const SSimpleViews& views);

  void SetBottomHeight(int height) { SetHeight(Bottom, height); }

 private:
  void SetHeight(Place place, int height);
};
