#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class ByteReader;
class ByteWriter;
class CInstrumentSystemFrame;
class CKQFrameInterface;
class CStr;
class CWizzardButtonView;
class QWidget;

/// A wizard's four buttons, by their usual purpose. The first two stand at the left of the bar, the others at the
/// right.
namespace wizard_button {
inline constexpr int Back = 0;
inline constexpr int Next = 1;
inline constexpr int Stop = 2;
inline constexpr int Cancel = 3;
inline constexpr int kCount = 4;
}  // namespace wizard_button

/// One step of a wizard. What concerns the buttons and the window it passes on to its owner, the wizard.
///
/// A step that has been left is deleted later, after the next one has entered: undo what it did to shared objects in
/// `Leave`, not in the destructor.
class CWizzardState {
 public:
  enum class EStatus : std::int32_t { Inactive = 0, Active = 3 };
  enum class EKind { Plain = 0, Composite = 2 };

  /// `owner` is null for a wizard itself.
  explicit CWizzardState(CWizzardState* owner) : owner_(owner) {}
  CWizzardState(const CWizzardState&) = delete;
  CWizzardState& operator=(const CWizzardState&) = delete;
  virtual ~CWizzardState() = default;

  CWizzardState* GetOwner() const { return owner_; }
  EStatus GetStatus() const { return status_; }
  bool IsActive() const { return status_ == EStatus::Active; }
  virtual EKind GetStateKind() const { return EKind::Plain; }

  virtual void Enter() { status_ = EStatus::Active; }
  virtual void Leave() { status_ = EStatus::Inactive; }
  /// Resumes a state that was read from a file, without entering it; false when it cannot go on.
  virtual bool Activate();
  /// Makes the step's page, with `new`; the frame will own it. Null for a step without one.
  virtual CKQFrameInterface* CreateView(CInstrumentSystemFrame& /*frame*/) { return nullptr; }
  /// What the step needs to resume. A failure to read fails the stream.
  virtual void ReadState(ByteReader& /*in*/) {}
  virtual void WriteState(ByteWriter& /*out*/) const {}

  /// Calls the handler of a `wizard_button`; any other code does nothing.
  virtual void OnButton(int button);
  virtual void OnButton0() {}
  virtual void OnButton1() {}
  virtual void OnButton2() {}
  virtual void OnButton3() {}
  /// A field of a page entered or left the error state; `hasError` tells whether any is left in it.
  virtual void OnButtonState(bool /*hasError*/, CKQFrameInterface* /*page*/) {}

  // These go to the owner, and do nothing without one.
  /// Follows the wizard's transition for this button from the current step.
  virtual void Navigate(int button);
  virtual bool IsButtonActive(int button) const;
  virtual void EnableButton(int button, bool enable);
  virtual void ShowButton(int button, bool show);
  virtual void SetButtonText(int button, const CStr& text);
  /// Rebuilds the page and brings the buttons up to date.
  virtual void RefreshButtons();
  virtual QWidget* GetPageWindow() const;
  virtual CWizzardButtonView* GetButtonBar() const;
  /// A step was entered; a wizard that outlives the program stores itself here.
  virtual void OnStateChanged();

 protected:
  /// A step is being replaced: its page goes, unless the frame shows something else.
  virtual void CloseStatePage();

 private:
  CWizzardState* owner_;
  EStatus status_ = EStatus::Inactive;
};

/// A state that holds one current sub-state and lets that act for it.
class CWizzardStateMgr : public CWizzardState {
 public:
  static constexpr int kNoState = -1;

  using CWizzardState::CWizzardState;
  ~CWizzardStateMgr() override;

  int GetCurrentIndex() const { return index_; }
  CWizzardState* GetSubState() const { return state_.get(); }
  /// Leaves the current sub-state and takes `state`, which may be null, in its place. A sub-state may call this from
  /// its own handler: it is deleted later.
  void SetSubState(std::unique_ptr<CWizzardState> state, int index, bool enter = true);

  EKind GetStateKind() const override { return EKind::Composite; }
  /// Both leave the manager without a sub-state.
  void Enter() override;
  void Leave() override;
  bool Activate() override;
  CKQFrameInterface* CreateView(CInstrumentSystemFrame& frame) override;
  /// The index alone, in 16 bits. Reading drops the sub-state and makes no new one.
  void ReadState(ByteReader& in) override;
  void WriteState(ByteWriter& out) const override;
  void OnButton(int button) override;
  void OnButtonState(bool hasError, CKQFrameInterface* page) override;

 protected:
  /// Deletes the current sub-state and those that wait for deletion, without leaving them. A derived destructor calls
  /// it when its steps use its members.
  void DeleteStates();

 private:
  std::unique_ptr<CWizzardState> state_;
  int index_ = kNoState;
  /// States that were left and wait to be deleted; they must not outlive their owner.
  std::vector<std::weak_ptr<std::unique_ptr<CWizzardState>>> leftStates_;
};
