#include "gasads_reports/linear_isotherm_report.h"

#include "foundation/byte_stream.h"
#include "gasads_reports/data_set_loop.h"
#include "gasads_reports/gad.h"
#include "report_model/items/report_graph_data.h"

bool CLinearIsothermReportType::CalculateData(const GADList& dataSets, int count) {
  calculated_ = false;
  calculated_ = CalculateEachDataSet(*this, dataSets, count, failed_, errorPage_, [this](const GAD& dataSet) {
    return CalculateDataSet(dataSet) && GetLineResults().points.GetCount() >= 2 && GetLineResults().fit.valid;
  });
  return calculated_;
}

CReportDataItemBase* CLinearIsothermReportType::BuildPage(int kind, CReportModel& model, CReportTypeData* page,
                                                          const GADList& dataSets, CReportDataItemBase* previous) {
  RecalculateFirst(dataSets);
  if (kind == 0) return BuildResultsPage(page, model, previous);
  return BuildPlotPage(page, model, dataSets, previous, kind == 2);
}

CReportDataItemBase* CLinearIsothermReportType::BuildPlotPage(CReportTypeData* page, CReportModel& model,
                                                              const GADList& dataSets, CReportDataItemBase* previous,
                                                              bool isotherm) {
  return BuildFitPlot(
      *this, page, previous, dataSets, kDataSetCount, FitPlot(isotherm), [this](int index) { return failed_[index]; },
      [this](const GAD& dataSet) { CalculateDataSet(dataSet); },
      [&](CReportGraphData& graph, int index, const CStr& name) {
        AddDataSetCurve(graph, model, index, name, isotherm);
      },
      [&] { RecalculateFirst(dataSets); });
}

void CLinearIsothermReportType::AddDataSetCurve(CReportGraphData& graph, CReportModel& model, int index,
                                                const CStr& name, bool isotherm) {
  AddFitCurve(graph, model, index, name, FitCurve(index, isotherm));
}

bool CLinearIsothermReportType::FailsValidation(const GADList& dataSets) {
  CalculateQuietlyOnce(*this, dataSets, calculated_);
  return AnyCheckFails(Checks());
}

CReportDataItemBase* CLinearIsothermReportType::AddValidationDetails(CReportTypeData* page, CReportModel& model, int,
                                                                     const GADList& dataSets,
                                                                     CReportDataItemBase* previous) {
  return AddFitChecks(*this, page, model, dataSets, previous, [this] { return Checks(); });
}

void CLinearIsothermReportType::RecalculateFirst(const GADList& dataSets) {
  RecalculateFirstQuietly(*this, dataSets, [this](const GAD& dataSet) { return CalculateDataSet(dataSet); });
}

void CLinearIsothermReportType::ReadPointsInUserUnits(const GAD& dataSet, PointTable& points) const {
  PointTable internal;
  const CReportType* own = dataSet.GetReportType(GetOptionCode());
  dataSet.GetPoints(internal, CPressureData::AbsolutePressure, GetOptionCode(),
                    own ? own->GetPressureRange() : GetPressureRange(), GAD::Adsorption, false);
  for (const CKQPoint& point : internal) {
    points.Add(CKQPoint(DPressureAbs(point.x).GetDisplayValue(), DVolumeAds(point.y).GetDisplayValue()));
  }
}

void CLinearIsothermReportType::ReadFurtherFlags(ByteReader& in, int version) {
  if (version >= 3) {
    in.Read(AsFlag16(furtherFlags[0]), AsFlag16(furtherFlags[1]), AsFlag16(furtherFlags[2]));
  } else {
    furtherFlags = {true, false, false};
  }
}

void CLinearIsothermReportType::SetDefaults() {
  CReportType::SetDefaults();
  SetOptionDefaults();
  GetPressureRange() = CPressureRange(0, 1000, false);
}

bool CLinearIsothermReportType::ReadData(ByteReader& in) {
  if (!CReportType::ReadData(in) || !ReadOptions(in)) return false;
  ReadPressureRange(in, StoredVersion() >= shape_.rangeRecordVersion, false);
  return in.Good();
}

void CLinearIsothermReportType::TakeLegacyDefaults() {
  SetDefaults();
  isothermPlotSelected = false;
  isothermPlot.autoX = isothermPlot.autoY = true;
  isothermPlot.lower = {0, 0};
  isothermPlot.upper = {shape_.legacyIsothermPressure, shape_.legacyIsothermQuantity};
  isothermPlot.overlay = false;
}
