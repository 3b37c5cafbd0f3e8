#pragma once

#include <QStringList>
#include <memory>

#include "report_model/items/report_graph_data.h"
#include "report_model/report_model.h"

class CFileSpec;

namespace test {

/// A report as a chemist gets it: a summary, an isotherm table of `rows` rows, and three pages of graphs.
std::unique_ptr<CReportModel> MakeSampleReport(int rows = 70);

/// Gives the graph its x and y axes and one curve of circles.
CRSGraphCurveData* AddPoints(CReportModel& model, CReportGraphData& graph, const std::vector<double>& x,
                             const std::vector<double>& y);

/// What another program prints; its failure fails the test.
QString OutputOf(const QString& program, const QStringList& arguments);

/// The text of each sheet, as pdftotext reads it, with single blanks.
QStringList SheetsOfPdf(const CFileSpec& file);

}  // namespace test
