#pragma once

#include <functional>

class CReportGraphRangeWin;
class CReportGraphWin;

/// One step of dragging the lower end of a range window, or a marker, from the mouse event to the repainted page: the
/// window's owner recalculates and refills whatever it shows, and what has changed of the page around the window is
/// painted before the step ends. `at` is the end's x and a y inside the axes, in the window's units; `moved` tells
/// afterwards whether the drag reached the owner.
double SecondsPerDragStep(CReportGraphWin& window, double atX, double atY, const std::function<bool()>& moved);
/// One replot of the window's curves by the bare plotting library, without anything of the report around it.
double SecondsPerReplot(const CReportGraphWin& window);
