#pragma once

#include <algorithm>
#include <utility>
#include <vector>

/// What changed in a page or an item. From 6 upwards the meaning depends on the item's kind.
enum class EReportUpdate {
  All = 0,
  Moved = 1,
  Resized = 2,
  RectChanged = 3,
  LinksChanged = 4,
  Reload = 5,  ///< Sent to a view by its owner: lay out and draw anew from the item.

  TextChanged = 6,
  TextStyleChanged = 7,
  TextAlignmentChanged = 8,
  TextOptionChanged = 9,

  TableCleared = 6,
  ColumnsRebound = 7,
  ColumnsAdded = 8,
  ColumnChanged = 9,
  TableStyleChanged = 10,
  TableWidthChanged = 11,

  GraphTitleChanged = 7,
  CurveAdded = 10,
};

template <class T>
class CLinkBase;

/// The view side of the link between a page or item T and whatever shows it. Either side may die first.
template <class T>
class CLinkView {
 public:
  CLinkView() = default;
  CLinkView(const CLinkView&) = delete;
  CLinkView& operator=(const CLinkView&) = delete;
  virtual ~CLinkView() { Detach(); }

  /// Follows `source` from now on, in place of what was followed before.
  void AttachTo(CLinkBase<T>& source) { source.Attach(this); }
  void Detach() {
    if (link_) link_->Detach(this);
  }
  /// What the view shows; null when it is detached or its subject has been deleted.
  T* GetLinked() const { return static_cast<T*>(link_); }

  virtual void Update(EReportUpdate code) = 0;

 private:
  friend class CLinkBase<T>;
  CLinkBase<T>* link_ = nullptr;
};

/// The model side of the link. T derives from it. Views are not owned.
template <class T>
class CLinkBase {
 public:
  // NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility): the class has no use without a T.
  CLinkBase() = default;
  CLinkBase(const CLinkBase&) = delete;
  CLinkBase& operator=(const CLinkBase&) = delete;
  virtual ~CLinkBase() { Detach(nullptr); }

  CLinkView<T>* Attach(CLinkView<T>* view) {
    view->Detach();
    views_.push_back(view);
    view->link_ = this;
    return view;
  }

  /// Detaches one view, or all of them when `view` is null.
  void Detach(CLinkView<T>* view) {
    std::erase_if(views_, [view](CLinkView<T>* attached) {
      if (view && attached != view) return false;
      attached->link_ = nullptr;
      return true;
    });
  }

  int GetViewCount() const { return static_cast<int>(views_.size()); }
  CLinkView<T>* GetView(int index) const { return index >= 0 && index < GetViewCount() ? views_[index] : nullptr; }

  /// Tells every view, in the order attached. Between BeginUpdate and EndUpdate each code is held back, once.
  void Notify(EReportUpdate code) {
    if (views_.empty()) return;
    if (updateLock_ > 0) return HoldBack(code);
    // A view may detach itself or another while it is told.
    for (CLinkView<T>* view : std::vector(views_)) {
      if (std::ranges::count(views_, view) != 0) view->Update(code);
    }
  }

  void BeginUpdate() { ++updateLock_; }

  /// The outermost call delivers what was held back.
  void EndUpdate() {
    updateLock_ = std::max(updateLock_ - 1, 0);
    if (updateLock_ > 0) return;
    for (EReportUpdate code : std::exchange(pending_, {})) Notify(code);
  }

 private:
  void HoldBack(EReportUpdate code) {
    const auto isPending = [this](EReportUpdate wanted) { return std::ranges::count(pending_, wanted) != 0; };
    if (code == EReportUpdate::All) pending_.clear();
    if (!isPending(EReportUpdate::All) && !isPending(code)) pending_.push_back(code);
  }

  std::vector<CLinkView<T>*> views_;
  std::vector<EReportUpdate> pending_;
  int updateLock_ = 0;
};
