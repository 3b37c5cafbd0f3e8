#include "manual_control/schematic/schematic_legend.h"

#include <QPainter>

#include "manual_control/schematic/sketch.h"
#include "texts/schematic.h"

using namespace sketch;

void DrawSchematicLegend(QPainter& painter, const QRectF& line, bool manualControl, const CStr& readouts) {
  constexpr double kValveLength = 20;
  constexpr double kValveEntryWidth = 76;
  constexpr double kBadgeWidth = 150;
  const auto heading = [&painter](const QRectF& box, const CStr& text) {
    DrawText(painter, box, Qt::AlignLeft, text.ToQString(), SmallFont(), kMutedInk);
  };
  QRectF rest = line;
  for (const bool open : {true, false}) {
    DrawValve(painter, {rest.left() + kValveLength / 2, rest.center().y()}, Qt::Horizontal, kValveLength, open,
              open            ? kActive
              : manualControl ? kOperable
                              : kPaper);
    heading(rest.adjusted(kValveLength + 6, 0, 0, 0), open ? text::SchematicLegendOpen : text::SchematicLegendClosed);
    rest.setLeft(rest.left() + kValveEntryWidth);
  }
  if (!readouts.IsEmpty()) heading(rest.adjusted(kCell, 0, -kBadgeWidth, 0), readouts);

  rest.setLeft(rest.right() - kBadgeWidth);
  DrawBox(painter, rest, rest.height() / 2, manualControl ? kFocus : kPanel);
  DrawText(painter, rest, Qt::AlignHCenter,
           CStr(manualControl ? text::SchematicManualControlOn : text::SchematicManualControlOff).ToQString(),
           SmallFont(manualControl), manualControl ? kPaper : kMutedInk);
}
