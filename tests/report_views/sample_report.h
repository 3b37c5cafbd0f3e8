#pragma once

#include <memory>

#include "report_model/items/report_graph_data.h"
#include "report_model/report_model.h"

namespace test {

/// A report as a chemist gets it: a summary, an isotherm table of `rows` rows, and three pages of graphs.
std::unique_ptr<CReportModel> MakeSampleReport(int rows = 70);

/// Gives the graph its x and y axes and one curve of circles.
CRSGraphCurveData* AddPoints(CReportModel& model, CReportGraphData& graph, const std::vector<double>& x,
                             const std::vector<double>& y);

}  // namespace test
