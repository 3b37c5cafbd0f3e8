#include "report_views/windows/report_data_item_view_base.h"

#include <QContextMenuEvent>
#include <QMenu>

CReportDataItemViewBase::CReportDataItemViewBase(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CReportDataItemViewBase::CreateView(CReportDataItemBase& item, QWidget* parent) {
  AttachTo(item);
  setAccessibleName(item.GetKey().ToQString());
  UpdateLayoutRect();
  Update(EReportUpdate::Reload);
  if (!parent) return;
  setParent(parent);
  show();
}

void CReportDataItemViewBase::UpdateLayoutRect() {
  if (!GetLinked()) return;
  const SReportRect& rect = GetLinked()->GetRect();
  layoutRect_ = QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

void CReportDataItemViewBase::FitWindow() { resize(layoutRect_.size().expandedTo(minimumSizeHint())); }

void CReportDataItemViewBase::AppendToNotifyList(CContext* handler) {
  RemoveFromNotifyList(handler);
  handlers_.push_back(handler);
}

std::unique_ptr<QMenu> CReportDataItemViewBase::CreateContextMenu() {
  auto menu = std::make_unique<QMenu>();
  if (!GetLinked() || !GetLinked()->GetFlag(EReportItemFlag::Frame)) return menu;
  AddOwnMenuItems(*menu);
  for (CContext* handler : handlers_) {
    menu->addSeparator();
    const QList<QAction*> before = menu->findChildren<QAction*>();
    handler->AddContextMenuItems(*menu);
    for (QAction* action : menu->findChildren<QAction*>()) {
      if (before.contains(action) || !action->data().isValid()) continue;
      connect(action, &QAction::triggered, this, [this, handler, command = action->data().toInt()] {
        if (std::ranges::count(handlers_, handler) != 0) handler->OnContextMenuCommand(command);
      });
    }
  }
  return menu;
}

void CReportDataItemViewBase::contextMenuEvent(QContextMenuEvent* event) {
  // The menu has no parent, because one of its commands may end this window.
  const std::unique_ptr<QMenu> menu = CreateContextMenu();
  if (!menu->isEmpty()) menu->exec(event->globalPos());
}
