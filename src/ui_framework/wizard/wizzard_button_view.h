#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "ui_framework/views/view.h"
#include "ui_framework/wizard/wizzard_state.h"

class CKQButtonField;
class CWizzardHandler;

/// The bar of a wizard's four buttons. The wizard holds their captions and states; the bar shows them and passes clicks
/// back.
class CWizzardButtonView final : public CKQView {
 public:
  /// The control of `wizard_button` n has this id plus n.
  static constexpr int kFirstButtonId = 500;

  CWizzardButtonView(CPanelHost& frame, CWizzardHandler& handler);

  /// Null once the wizard has let go of the bar.
  CWizzardHandler* GetHandler() const { return handler_; }
  void ForgetHandler() { handler_ = nullptr; }

  /// Takes a button's caption and state from the wizard.
  void UpdateButton(int button);
  /// Null unless the button is shown and enabled.
  CKQButtonField* GetActiveButton(int button) const;
  /// Chooses the button that gets the focus when the bar does: Next, else Back, Stop or Cancel.
  void SetDefaultButton();
  /// What a click does; nothing for a button that is not active.
  void Press(int button);

 private:
  /// The second click of a double click does nothing: after a step its button may stand where the first one was.
  bool eventFilter(QObject* watched, QEvent* event) override;

  CWizzardHandler* handler_;
  std::array<CKQButtonField*, wizard_button::kCount> buttons_{};
  std::optional<std::uint64_t> lastPressTime_;
};
