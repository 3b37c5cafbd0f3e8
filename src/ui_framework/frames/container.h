#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/storage/request.h"
#include "foundation/storage/subset_key.h"
#include "platform/observer_list.h"
#include "ui_framework/frames/view_frame.h"
#include "ui_framework/views/editor_host.h"
#include "units/base_units.h"

class CCoordSubset;
class CTabPanel;
class ContainerBar;
class Editor;
class QStackedWidget;
template <class Owner>
class NotifyKQI;

/// The document window: shows one stored subset through its editors, switches between its editing modes, saves it and
/// asks before changes are lost. A child container shows a part of the same document in a window of its own.
///
/// An editor opens a sub-form so:
///
///     GetHostWindow<CContainer>()->OpenChild(this, kOptionsForm, [&](CContainer* child) {
///       (new OptionsEditor(child, options))->SaveSnapshot();
///     });
class CContainer : public CKQViewFrame, public CEditorHost, public CBaseUnitsNotify {
 public:
  class CObserver {
   public:
    virtual ~CObserver() = default;
    virtual void OnContainerCreated(CContainer*) {}
    /// The container is ending; its subset is still there.
    virtual void OnContainerDestroyed(CContainer*) {}
    virtual void OnContainerSaved(CContainer*) {}
    virtual void OnContainerRetargeted(CContainer*) {}
    virtual void OnContainerReplaced(CContainer*, CContainer* /*newWindow*/) {}
  };
  enum class EEvent { Created, Destroyed, Saved, Retargeted, Replaced };

  /// The custom editors' modes follow these; a container without a full editor counts them from 1.
  static constexpr int kSimpleMode = 0;
  static constexpr int kFullMode = 1;

  /// A main container. Call CreateAndShow next; when that fails, the subset stays the caller's.
  CContainer(CCoordSubset* subset, bool ownsSubset);
  ~CContainer() override;

  /// Null in a child that shows no subset of its own, and once the container has ended.
  CCoordSubset* GetSubset() const { return subset_; }
  /// Whether the container deletes its subset when it ends.
  void SetOwnsSubset(bool owns) { ownsSubset_ = owns; }
  bool OwnsSubset() const { return ownsSubset_; }
  bool IsReadOnly() const override { return false; }
  CPanelHost* GetPanelHost() override { return this; }

  // Views. An editor adds and removes itself; the container deletes those that it still holds when it is done with
  // them.
  void AddView(Editor* view) override;
  void RemoveView(Editor* view) override;
  void SelectView(int index, bool focus = true);
  int GetViewCount() const { return static_cast<int>(views_.size()); }
  Editor* GetView(int index) const;
  int GetCurrentIndex() const;
  Editor* GetCurrentView() const { return currentView_; }
  void UpdateTabTitle(Editor* view) override;
  /// A view reports that a field went into error, or that its error or modified state changed otherwise.
  void OnEditorError(Editor* view) override;
  void UpdateEditorState(Editor* view) override;
  /// Resets the title and has every view, also those of the children, show its data again.
  void RefreshAll();
  /// Stores what the user has typed into a field but not yet left, here and in the children.
  void CommitPendingInput();

  // Children. `caller` is the view for which a child was opened: the child shows and closes with it.
  /// Shows the child that holds the page `viewId` (`Editor::GetViewId`), or makes one, has `createView` put an editor
  /// with that id into it, and shows it.
  /// Null when no editor came of it.
  CContainer* OpenChild(Editor* caller, int viewId, const std::function<void(CContainer*)>& createView);
  /// Makes a hidden child and returns its index, or -1. The child does not own `subset`.
  int AddChild(Editor* caller, CCoordSubset* subset = nullptr);
  void ShowChild(int index, bool show = true);
  /// Fits a child to its views and shows it beside this window.
  void RestoreChild(int index);
  void CloseChild(int index);
  void CloseChildrenOf(const Editor* caller);
  /// The index of the first child that holds the page `viewId`, or -1.
  int FindChild(int viewId) const;
  CContainer* GetChild(int index) const;
  int GetChildCount() const { return static_cast<int>(children_.size()); }
  CContainer* GetParent() const { return parent_; }
  CContainer* GetRoot();

  // Modes.
  int GetMode() const { return mode_; }
  void SetMode(int mode);
  bool IsCustomMode() const { return mode_ >= FirstCustomMode(); }
  /// Replaces the views by those of the current mode; false when the subset opened none.
  bool OpenModeViews(bool relayout);
  /// Rebuilds the views in place once the running handler has returned, so a view may ask for its own replacement.
  void Regenerate();
  /// Takes up the user's restriction as it now stands, as the window would have had it when opened: restricted, a
  /// sample keeps no full editor and leaves it for its basic page; each view is built anew, and so locks as a
  /// restricted user's does, or unlocks. Unsaved changes stay in the document.
  void FollowRestriction();
  /// Shows the container with its current view; `place` first fits it to its views.
  void ShowLaidOut(bool place);

  /// A child is a form over its document window, which stays maximised beneath it.
  bool StandsOverMaximised() const override { return parent_ != nullptr; }

  bool IsModified() const;
  bool HasErrors() const;
  /// Marks this window and its views modified, or clears that here and in every child.
  void SetModified(bool modified);

  /// An empty text stands for the standing title, or without one for the path of the subset's file.
  void SetTitle(const CStr& text);
  /// For a window that is not named after its file: the title stays through refreshes and mode changes.
  void SetStandingTitle(const CStr& text) {
    standingTitle_ = text;
    SetTitle(text);
  }
  CStr GetTitle() const;
  /// Marks a new document, whose first save asks for a file name.
  void SetUntitled(bool untitled);
  bool IsUntitled() const { return untitled_; }

  /// Saves a modified document; a child hands its changes to its parent and closes. On failure or cancellation the user
  /// has been told, the answer is false and the container stays modified.
  virtual bool Save(bool fromButton);
  /// Asks about unsaved changes, and saves or drops them; false keeps the window open.
  virtual bool QueryClose();
  /// Closes, at once or from the event loop, when QueryClose allows it.
  bool CloseFrame(bool atOnce);
  /// Offers to save a modified document and closes, unless that save fails.
  bool CloseWindow();

  void AddObserver(CObserver* observer);
  void RemoveObserver(CObserver* observer);
  void NotifyObservers(EEvent event, CContainer* other = nullptr);

  // What the other users of the file tell and ask.
  void OnDataNotify(const CSubsetKey& key, CBaseRequest& notice);
  EAnswer MatchRequest(const CSubsetKey& key, CBaseRequest& request);
  void OnUnitsChanged() override;

 protected:
  bool InitFrame() override;
  bool CanClose() override;
  void OnDestroyFrame() override;
  void LayoutFrame() override;
  void OnMoveHook() override;
  /// Its children stay above it, as a dialog stays above the window that opened it.
  void OnMDIActivateHook() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct Child {
    CContainer* window;
    Editor* caller;
  };

  CContainer(CContainer* parent, CCoordSubset* subset);

  void BuildContent();
  void RegisterWithFileManager();
  int FirstMode() const;
  /// Rebuilds the views of the current mode at once, keeping the page shown where the mode still has it.
  bool ReopenViews();
  int FirstCustomMode() const { return hasFullEditor_ ? kFullMode + 1 : kFullMode; }
  bool AskSubsetForViews();
  void CloseViews();
  void ReleaseContent();
  void UpdateButtons();
  void UpdateSampleControls();
  void ShowTitle();
  /// How wide the window must be to show its whole title beside the title bar's icon and buttons.
  int TitleWidth() const;
  void Place();
  void ShowChildrenOf(const Editor* caller, bool show);
  void RaiseChildren();
  Editor* GetCaller() const;

  bool SaveDocument(bool fromButton);
  bool SaveToOwnFile();
  void HandChangesToParent();
  void Revert();

  CCoordSubset* subset_;
  bool ownsSubset_;
  CContainer* parent_ = nullptr;
  std::vector<Child> children_;
  std::vector<Editor*> views_;
  Editor* currentView_ = nullptr;
  CTabPanel* tabs_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  ContainerBar* bar_ = nullptr;
  std::unique_ptr<NotifyKQI<CContainer>> fileUse_;
  CSubsetKey fileKey_;
  ObserverList<CObserver> observers_;
  /// Empty while the title is the path of the file.
  CStr title_;
  /// Of a child that has been placed: where it stands, seen from its parent.
  std::optional<QPoint> offsetToParent_;
  int mode_ = -1;
  bool isSample_ = false;
  bool hasFullEditor_ = false;
  bool forcedModified_ = false;
  bool untitled_ = false;
  CStr standingTitle_;
  bool reverted_ = false;
  bool wasMinimised_ = false;
};
