#include "manual_control/schematic/elements/mc_control.h"

#include <QPointer>

#include "ui_framework/views/form_dialog.h"

QRectF CMCControl::GetPaintBounds() const {
  constexpr int kOverhang = 3;  // Of strokes along the edge.
  return GetBounds().adjusted(-kOverhang, -kOverhang, kOverhang, kOverhang);
}

bool CMCControl::Confirm(CKQFormDialog& dialog, QWidget& view) const {
  const QPointer alive(&view);
  return dialog.RunModal() && alive && IsOperable() && IsEnabled();
}
