#pragma once

#include <QPointer>
#include <array>
#include <functional>

#include "foundation/str.h"
#include "ui_framework/wizard/wizzard_state.h"

class CWizzardView;

/// A wizard: its steps by index, the transitions between them, its four buttons and its page. It lives without a window
/// too; an activity's frame shows it with `CInstrumentSystemFrame::ShowWizard`.
class CWizzardHandler : public CWizzardStateMgr {
 public:
  /// The target of a transition that ends the wizard; no step can have this index.
  static constexpr int kEnd = 0;

  struct SButton {
    CStr caption;
    bool shown = true;
    bool enabled = true;
  };

  CWizzardHandler();
  ~CWizzardHandler() override;

  /// Of several for one step and button, the first counts.
  void AddTransition(int from, int button, int to);
  /// Without a transition nothing happens.
  void Navigate(int button) override;
  /// Enters the step that `CreateState` makes for the index.
  void GoTo(int index) { SetSubState(CreateState(index), index); }
  /// Whether the wizard stands at a step, or has read the index of one.
  bool HasStoredState() const { return GetCurrentIndex() != kNoState && GetCurrentIndex() != kEnd; }
  /// Ends the wizard and has its frame close.
  void Leave() override;

  // A number that is no `wizard_button` is ignored.
  bool IsButtonActive(int button) const override;
  void EnableButton(int button, bool enable) override;
  void ShowButton(int button, bool show) override;
  void SetButtonText(int button, const CStr& text) override;
  const SButton& GetButton(int button) const { return buttons_.at(button); }
  void RefreshButtons() override;

  /// Puts the wizard's buttons into the frame, which owns them.
  virtual CWizzardButtonView* CreateButtonBar(CInstrumentSystemFrame& frame);
  CWizzardButtonView* GetButtonBar() const override;
  /// The holder of the frame's page, which the wizard owns.
  CWizzardView* GetOrCreatePageView(CInstrumentSystemFrame& frame);
  CWizzardView* GetPageView() const { return pageView_.get(); }
  QWidget* GetPageWindow() const override;
  /// Lets go of the bar and the page; for when the frame ends.
  void ReleaseViews();

 protected:
  /// Makes the step of an index, with this wizard as its owner.
  virtual std::unique_ptr<CWizzardState> CreateState(int /*index*/) { return nullptr; }
  void CloseStatePage() override;

 private:
  struct STransition {
    int from;
    int button;
    int to;
  };

  void ChangeButton(int button, const std::function<void(SButton&)>& change);

  std::vector<STransition> transitions_;
  std::array<SButton, wizard_button::kCount> buttons_;
  QPointer<CWizzardButtonView> buttonBar_;
  std::unique_ptr<CWizzardView> pageView_;
};
