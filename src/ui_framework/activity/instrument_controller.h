#pragma once

#include <QPointer>
#include <functional>
#include <memory>

#include "ui_framework/activity/activity_unit.h"
#include "ui_framework/activity/instrument_frame.h"
#include "ui_framework/frames/window_placement_memory.h"
#include "ui_framework/menus/icons.h"

class CWizzardHandler;

/// What tells one activity from another.
struct SActivityDescriptor {
  /// From the unit's command base.
  CommandId commandOffset = 0;
  /// Whether the window opens at a first start.
  bool openByDefault = false;
  /// In the unit's section of the settings file.
  const wchar_t* placementKey = L"";
  /// Takes the unit's number when it holds "%d", else its display name.
  TextId title = TextId::None;
  IconId icon = IconId::None;
  /// For the minimised window; may be none.
  TextId shortTitle = TextId::None;
};

/// Owns one activity of one unit (an analysis, a calibration, a status window): serves its menu command, opens its
/// frame, and has the frame come back at the next start if it was open at the last.
class CInstrumentControllerBase {
 public:
  /// With a `databaseCommand` the activity has no window: its command, whose id is then the bare offset, runs that.
  CInstrumentControllerBase(std::shared_ptr<const ActivityUnit> unit, const SActivityDescriptor& activity,
                            std::function<void()> databaseCommand = {});
  CInstrumentControllerBase(const CInstrumentControllerBase&) = delete;
  CInstrumentControllerBase& operator=(const CInstrumentControllerBase&) = delete;
  virtual ~CInstrumentControllerBase();

  /// Subscribes to the main menu and reopens a frame that was left open. The last step of a derived constructor.
  void Start();
  /// What the menu command does.
  virtual void OnCommand();
  /// Opens the frame if need be, and brings it to the front.
  void ShowFrame();
  /// Ends the frame without asking. It still counts as open at the next start.
  virtual void CloseFrame();
  void UpdateTitle();

  /// Null while the frame is closed.
  CInstrumentSystemFrame* GetFrame() const { return frame_; }
  /// Null for an activity without one.
  CWizzardHandler* GetWizard() const { return wizard_.get(); }
  CommandId GetCommandId() const { return commandId_; }
  const ActivityUnit& GetUnit() const { return *unit_; }

 protected:
  /// Makes the activity's frame with `new`; null when the activity cannot open now.
  virtual CInstrumentSystemFrame* CreateFrame() = 0;
  /// Greys or enables the command's item, through `GetMainMenu()`.
  virtual void UpdateMenuItem(CommandId /*command*/) {}
  virtual void OnFrameOpened(bool /*atStartUp*/) {}
  virtual void ShowUnavailable();

  void SetWizard(std::unique_ptr<CWizzardHandler> wizard);
  /// Deletes the frame, its views and the wizard at once. A derived destructor calls it when they use its members.
  void ReleaseActivity();

 private:
  friend class CInstrumentSystemFrame;

  void OpenFrame(bool atStartUp);
  void FrameClosedByUser();
  void FrameDestroyed();

  std::shared_ptr<const ActivityUnit> unit_;
  SActivityDescriptor activity_;
  std::function<void()> databaseCommand_;
  CommandId commandId_;
  CWindowPlacementMemory placement_;
  std::unique_ptr<CWizzardHandler> wizard_;
  QPointer<CInstrumentSystemFrame> frame_;
  /// Frames that have ended and wait to be deleted; their views must not outlive the activity.
  std::vector<QPointer<CInstrumentSystemFrame>> endedFrames_;
  /// While `OpenFrame` makes and shows the frame, which has no title yet.
  bool opening_ = false;
};

/// An activity made of up to three plain views.
class CInstrumentSimpleController : public CInstrumentControllerBase {
 public:
  /// Starts itself.
  CInstrumentSimpleController(std::shared_ptr<const ActivityUnit> unit, const SActivityDescriptor& activity,
                              SSimpleViews views, std::function<void()> databaseCommand = {});
  ~CInstrumentSimpleController() override { ReleaseActivity(); }

 protected:
  CInstrumentSystemFrame* CreateFrame() override;

 private:
  SSimpleViews views_;
};
