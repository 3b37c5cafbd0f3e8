#pragma once

#include "instrument/config/unit_subset.h"
#include "platform/posted_calls.h"
#include "ui_framework/wizard/wizzard_handler.h"

class CInstConfigBase;

/// What the wizards share that set an operation up, hand it to the unit and watch it: one button that goes on and one
/// that cancels, and a record in the unit's state file through which a run is taken up again after a restart.
class CalibrationWizard : public CWizzardHandler, public UnitSubset {
 public:
  static constexpr int kGoButton = 0;
  static constexpr int kCancelButton = 3;
  /// The capacity of a script that starts an operation.
  static constexpr size_t kScriptBytes = 2048;

  /// Whether it is between `Enter` and `Leave`, or has taken up a run.
  virtual bool IsInUse() const = 0;
  /// Whether it goes on when its window is closed without asking, as at a change of user.
  virtual bool OutlastsWindow() const { return false; }
  /// The controller has opened the window of a wizard that was in use.
  virtual void OnResumed() {}
  /// How the wizard has its window opened again, for a page that it comes to while the window is closed.
  void SetWindowOpener(std::function<void()> open) { openWindow_ = std::move(open); }

  void OnButton0() override { OnNext(); }
  void OnButton3() override { OnCancel(); }
  void OnButtonState(bool hasError, CKQFrameInterface* page) override;

  virtual void OnNext() = 0;
  virtual void OnCancel() = 0;

 protected:
  explicit CalibrationWizard(const CInstConfigBase& config);

  /// Shows the present state's page, with the go button captioned `go` (hidden for none), and stores the state.
  void ShowState(TextId go);
  /// A failure is logged and no more: all that is lost is the chance to take the run up after a restart.
  void StoreState();

  /// Between these two the program asks before it closes, and starts again at the next logon.
  void BeginCriticalOperation();
  void EndCriticalOperation();
  /// Opens the window, unless it is open, once control is back in the event loop.
  void ShowWindow();

 private:
  bool critical_ = false;
  std::function<void()> openWindow_;
  PostedCalls posted_;
};
