#include "manual_control/diagnostics/ui/diag_view_base.h"

#include <QContextMenuEvent>
#include <QPainter>

#include "ui_framework/menus/menu.h"

namespace {

constexpr int kGap = 15;
constexpr CommandId kResetItem = 3568;

const menu::Template kItemMenu{3567, {menu::Item(kResetItem, L"&Reset...")}};

}  // namespace

CDiagViewBase::CDiagViewBase(CPanelHost* frame, std::shared_ptr<CDiagData> data, const QColor& background)
    : CKQDrawView(frame, background), data_(std::move(data)) {
  data_->AddObserver(this);
}

CDiagViewBase::~CDiagViewBase() { data_->RemoveObserver(this); }

std::vector<QRect> CDiagViewBase::LayOut(int width) const {
  std::vector<QRect> tiles;
  int right = 0;
  int top = kGap;
  int rowHeight = 0;
  for (int index = 0; index < data_->GetItemCount(); ++index) {
    const QSize size = data_->GetItem(index)->GetTileSize();
    // A tile goes on the row while it ends a gap short of the view's edge, as the first starts a gap from the other.
    if (index > 0 && right + kGap + size.width() + kGap > width) {
      right = 0;
      top += std::exchange(rowHeight, 0) + kGap;
    }
    rowHeight = std::max(rowHeight, size.height());
    tiles.emplace_back(right + kGap, top, size.width(), rowHeight);
    right += kGap + size.width();
  }
  return tiles;
}

QSize CDiagViewBase::sizeHint() const {
  QRect all;
  for (const QRect& tile : LayOut(QWIDGETSIZE_MAX)) all |= tile;
  return all.size() + QSize(2 * kGap, 2 * kGap);
}

void CDiagViewBase::Draw(QPainter& painter) {
  constexpr QColor kRim(180, 180, 180);
  constexpr double kRimWidth = 2;
  constexpr double kCornerRadius = 8.5;

  painter.setRenderHint(QPainter::Antialiasing);
  const std::vector<QRect> tiles = GetTiles();
  for (int index = 0; index < std::ssize(tiles); ++index) {
    painter.setPen(QPen(kRim, kRimWidth));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(tiles[index].adjusted(-1, -1, 1, 1), kCornerRadius, kCornerRadius);
    data_->GetItem(index)->Draw(tiles[index], painter);
  }
}

void CDiagViewBase::contextMenuEvent(QContextMenuEvent* event) {
  const std::vector<QRect> tiles = GetTiles();
  const auto hit = std::ranges::find_if(tiles, [&](const QRect& tile) { return tile.contains(event->pos()); });
  if (hit == tiles.end()) return;

  const auto index = static_cast<int>(hit - tiles.begin());
  const std::shared_ptr<CDiagData> data = data_;  // The unit may close this view while the menu is open.
  data->SelectItem(index);
  zMenu menu;
  menu.LoadMenu(kItemMenu.Id());
  menu.EnableMenuItem(kResetItem, data->GetItem(index)->MayReset());
  menu.OnCommand(kResetItem, data.get(), &CDiagData::ResetSelectedItem);
  menu.TrackPopupMenu(event->globalPos());
}
