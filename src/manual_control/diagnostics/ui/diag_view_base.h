#pragma once

#include <memory>
#include <vector>

#include "manual_control/diagnostics/diag_data.h"
#include "ui_framework/frames/draw_view.h"
#include "units/base_units.h"

/// Shows a unit's diagnostics as rows of tiles. A tile's context menu resets its item.
class CDiagViewBase : public CKQDrawView, private CDiagData::CObserver, private CBaseUnitsNotify {
 public:
  static constexpr QColor kBackground{105, 105, 105};

  CDiagViewBase(CPanelHost* frame, std::shared_ptr<CDiagData> data, const QColor& background = kBackground);
  ~CDiagViewBase() override;

  /// Where the items stand at the view's present width.
  std::vector<QRect> GetTiles() const { return LayOut(width()); }
  /// Room for one row of all tiles.
  QSize sizeHint() const override;
  bool CanTakeFocus() override { return true; }

 protected:
  void Draw(QPainter& painter) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void OnDiagDataChanged() override { update(); }
  void OnUnitsChanged() override { update(); }
  std::vector<QRect> LayOut(int width) const;

  std::shared_ptr<CDiagData> data_;
};
