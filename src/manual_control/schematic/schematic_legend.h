#pragma once

#include <QRectF>

#include "foundation/str.h"

class QPainter;

/// One line that says what an open and a closed valve look like, what `readouts` explains, and whether manual control
/// is on.
void DrawSchematicLegend(QPainter& painter, const QRectF& line, bool manualControl, const CStr& readouts = {});
