#pragma once

#include "report_views/graph/graph_plot.h"

std::unique_ptr<GraphPlot::Drawing> NewGraphDrawing();
