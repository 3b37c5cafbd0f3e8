#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "report_model/items/report_data_item_base.h"
#include "report_views/windows/context.h"

/// The window of one report item. Its parent widget owns it, and it does not own the item: either may die first.
/// Columns of data tell nobody when they change, so their owner sends `Update(EReportUpdate::Reload)`.
class CReportDataItemViewBase : public QWidget, public CLinkView<CReportDataItemBase> {
 public:
  /// Shows `item` as a visible child of `parent`, under the item's key.
  void CreateView(CReportDataItemBase& item, QWidget* parent);

  /// Takes the item's rectangle as the layout rectangle.
  void UpdateLayoutRect();
  void SetLayoutRect(const QRect& rect) { layoutRect_ = rect; }
  const QRect& GetLayoutRect() const { return layoutRect_; }
  /// Resizes the window to its layout rectangle. A window that stands in a layout needs none of this.
  void FitWindow();

  /// Has `handler` (not owned) extend the context menu.
  void AppendToNotifyList(CContext* handler);
  void RemoveFromNotifyList(CContext* handler) { std::erase(handlers_, handler); }
  /// The menu that a right click opens; empty unless the item has its Frame flag.
  std::unique_ptr<QMenu> CreateContextMenu();

 protected:
  explicit CReportDataItemViewBase(QWidget* parent);

  /// The window's own items, which stand before those of the handlers.
  virtual void AddOwnMenuItems(QMenu& /*menu*/) {}
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QRect layoutRect_;
  std::vector<CContext*> handlers_;
};
