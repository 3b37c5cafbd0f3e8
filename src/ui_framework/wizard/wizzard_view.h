#pragma once

#include <QPointer>
#include <vector>

class CInstrumentSystemFrame;
class CKQFrameInterface;
class CWizzardHandler;

/// Keeps the page of a wizard's current step in the main place of its frame.
///
/// A page that is replaced disappears at once but is deleted later, since its own handler may be what replaced it. Its
/// destructor therefore runs after its successor's constructor.
class CWizzardView {
 public:
  CWizzardView(CInstrumentSystemFrame& frame, CWizzardHandler& handler);
  CWizzardView(const CWizzardView&) = delete;
  CWizzardView& operator=(const CWizzardView&) = delete;
  ~CWizzardView();

  /// Rebuilds the current step's page; a page that does not follow the state stays.
  void ShowCurrentPage();
  /// Shows any view, or none, in place of the step's page.
  void ShowPage(CKQFrameInterface* page);
  void ClosePage();
  /// Deletes the page, and those that wait for deletion, at once.
  void DeletePages();

  /// Switch it off while a page that belongs to no step is shown, so that a change of step leaves that in place.
  void SetFollowsState(bool follows) { followsState_ = follows; }
  bool FollowsState() const { return followsState_; }
  QWidget* GetPageWindow() const { return page_; }

 private:
  QPointer<CInstrumentSystemFrame> frame_;
  CWizzardHandler& handler_;
  QPointer<QWidget> page_;
  std::vector<QPointer<QWidget>> closedPages_;
  bool followsState_ = true;
};
