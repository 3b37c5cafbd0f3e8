#include "gasads_reports/manufacturing/manu_isotherm_report.h"

#include "foundation/format.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/report_items.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_model.h"
#include "report_model/report_type_data.h"
#include "texts/chem_reports.h"
#include "texts/gas_isotherm.h"
#include "texts/status_views.h"
#include "units/base_units.h"
#include "units/value_types/result_values.h"

namespace {

constexpr SReportIdentity kIdentity{EOption::ServiceMode, report_id::ManufacturingIsotherm, text::ManuIsothermTitle,
                                    text::ManuIsothermName, false};
constexpr int kLongestPath = 54;
constexpr double kOneAtmosphere = 760;  ///< mmHg.
/// The desorption branch is drawn mirrored to the right of the adsorption branch, from 1 to 2.
constexpr double kMirror = 2.000001;
/// In the calibration-volume plot the box stands a little away from the volume.
constexpr double kBoxMargin = 0.05;
constexpr ReportColor kDesorptionColor = MakeReportColor(128, 0, 0);

constexpr ReportColor kCurveColors[] = {
    MakeReportColor(255, 0, 0),   MakeReportColor(0, 255, 0),     MakeReportColor(0, 0, 255),
    MakeReportColor(0, 128, 128), MakeReportColor(128, 0, 128),   MakeReportColor(128, 128, 0),
    MakeReportColor(0, 0, 0),     MakeReportColor(128, 128, 128), MakeReportColor(0, 255, 255),
    MakeReportColor(255, 0, 255), MakeReportColor(0, 255, 255),   MakeReportColor(255, 255, 0),
    MakeReportColor(0, 128, 128), MakeReportColor(128, 0, 128),   MakeReportColor(0, 128, 0),
    MakeReportColor(0, 0, 128)};

enum class EFamily { Ternova, Family1024, Bivex, Other };

/// A line through (x, y) points.
ManuLimitLine Line(std::initializer_list<CKQPoint> points, ReportColor color = MakeReportColor(0, 0, 255),
                   const CStr& label = {}) {
  ManuLimitLine line;
  line.color = color;
  line.label = label;
  for (const CKQPoint& point : points) line.points[line.pointCount++] = point;
  return line;
}

/// The lower and upper lines through x = 0, 1 and 2 of a free-space limit of ±y0, ±y1, ±y0.
void AddFreeSpacePair(ManuSection& section, double y0, double y1, ReportColor color = MakeReportColor(0, 0, 255),
                      const CStr& label = {}) {
  section.lines.push_back(Line({{0, -y0}, {1, -y1}, {2, -y0}}, color));
  section.lines.push_back(Line({{0, y0}, {1, y1}, {2, y0}}, color, label));
}

CStr TubeLabel(const wchar_t* size) { return CStr(size) + L"\" Tube Limits"; }

}  // namespace

ManuCurveSet::ManuCurveSet(const GAD& dataSet) : adsorptionCount(dataSet.GetPointCount(GAD::Adsorption)) {
  const double mass = dataSet.GetValue(GAD::SampleMass);
  for (const CPressureData& entry : dataSet.GetPressureTable()) {
    const double q = mass > 0 ? entry[CPressureData::QuantityAdsorbed] / mass : entry[CPressureData::QuantityAdsorbed];
    relative.Add({entry[CPressureData::RelativePressure], q});
    absolute.Add({entry[CPressureData::AbsolutePressure], q});
  }
}

double ManuCurveSet::GetVolumeAtOneAtmosphere(int point) const {
  if (point >= GetPointCount()) return 0;
  const double pressure = absolute.GetAt(point).x;
  return pressure == 0 ? 0 : absolute.GetAt(point).y * kOneAtmosphere / pressure;
}

CManuIsothermReport::CManuIsothermReport(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CReportType(manager, path, mode, kIdentity) {
  SetDefaults();
  Load();
}

CManuIsothermReport::CManuIsothermReport(CCoordSubset* parent) : CReportType(parent, kIdentity) {
  SetDefaults();
  Load();
}

CManuIsothermReport::~CManuIsothermReport() = default;

std::unique_ptr<CReportTypeBase> CManuIsothermReport::CreateInstance(CCoordSubset* parent) const {
  return std::make_unique<CManuIsothermReport>(parent);
}

// Pages.

std::vector<int> CManuIsothermReport::GetPageList() const {
  std::vector<int> pages;
  if (errorPagePending_) pages.push_back(-1);
  for (int section = 0; section < kSectionCount; ++section) {
    if (sectionSelected[section]) pages.push_back(section);
  }
  return pages;
}

int CManuIsothermReport::GetSubReportCount() const { return static_cast<int>(GetPageList().size()); }

CStr CManuIsothermReport::GetOutputTitle(int output) const {
  const std::vector<int> pages = GetPageList();
  if (output < 0 || output >= std::ssize(pages)) return {};
  if (pages[output] < 0) return L"Manufacturing Error Report";
  return CStr(sections_[pages[output]].title);
}

CReportDataItemBase* CManuIsothermReport::BuildReport(int output, CReportModel& model, CReportTypeData* page,
                                                      const GADList& dataSets, CReportDataItemBase* previous) {
  const std::vector<int> pages = GetPageList();
  if (output < 0 || output >= std::ssize(pages)) return previous;
  if (pages[output] < 0 || dataSets.GetCount() == 0) return DoError(page, model, previous);
  return BuildSection(pages[output], model, page, dataSets, previous);
}

// Calculation.

bool CManuIsothermReport::CalculateData(const GADList& dataSets, int) {
  const int count = std::min(dataSets.GetCount(), kMaxDataSets);
  if (count == 0) {
    ReportNoDataError();
    return false;
  }
  SetUpLimits(*dataSets.GetAt(0));
  rejected_.fill(false);
  errorPagePending_ = false;
  AddErrorById(text::ManuReportedSampleHeading);
  for (int index = 0; index < count; ++index) {
    const GAD& dataSet = *dataSets.GetAt(index);
    if (index > 0) {
      AddErrorById(text::DataSetSeparator);
      AddError(CStr(text::OverlaySampleHeading) + dataSet.GetFileSpec().GetCompactPath(kLongestPath));
      AddErrorById(text::DataSetSeparator);
    }
    curveSets_[index] = std::make_unique<ManuCurveSet>(dataSet);
    if (curveSets_[index]->HasPoints()) {
      if (index > 0) AddErrorById(text::DataSetWithoutProblems);
      continue;
    }
    AddErrorById(text::NoAdsorptionPoints);
    if (index == 0) {
      AddErrorById(text::PrimaryDataSetFailed);
    } else {
      rejected_[index] = true;
      errorPagePending_ = true;
    }
  }
  return true;
}

void CManuIsothermReport::SetUpLimits(const GAD& first) {
  for (ManuSection& section : sections_) section.lines.clear();
  const CGasAdsSample* sample = first.GetSample();
  const CStr source = sample ? sample->GetGasCollectedData().GetSourceName() : CStr();
  EFamily family = EFamily::Other;
  if (HasFeature(EFeature::PortVolume) || source.Find(L"Ternova") >= 0) {
    family = EFamily::Ternova;
  } else if (HasFeature(EFeature::PoFormWithPsatTable)) {
    family = EFamily::Family1024;
  } else if (HasFeature(EFeature::PoFormOfThreeTables) || source.Find(L"Bivex") >= 0) {
    family = EFamily::Bivex;
  }

  ManuSection& freeSpace = sections_[0];
  freeSpace.xMinimum = 0;
  freeSpace.xMaximum = 2.1;
  switch (family) {
    case EFamily::Ternova:
      freeSpace.yMinimum = -0.075;
      freeSpace.yMaximum = 0.075;
      AddFreeSpacePair(freeSpace, 0.006, 0.026, MakeReportColor(0, 128, 128), TubeLabel(L"1/4"));
      AddFreeSpacePair(freeSpace, 0.017, 0.073, MakeReportColor(0, 0, 255), TubeLabel(L"3/8"));
      AddFreeSpacePair(freeSpace, 0.039, 0.167, MakeReportColor(255, 0, 0), TubeLabel(L"1/2"));
      break;
    case EFamily::Family1024:
      freeSpace.yMinimum = -0.55;
      freeSpace.yMaximum = 0.55;
      AddFreeSpacePair(freeSpace, 0.15, 0.5);
      break;
    case EFamily::Bivex:
      freeSpace.yMinimum = -0.028;
      freeSpace.yMaximum = 0.028;
      AddFreeSpacePair(freeSpace, 0.006, 0.026);
      break;
    case EFamily::Other:
      freeSpace.yMinimum = -0.35;
      freeSpace.yMaximum = 0.35;
      freeSpace.lines.push_back(Line({{0, -0.05}, {1, -0.3}, {2, -0.15}}));
      freeSpace.lines.push_back(Line({{0, 0.05}, {1, 0.3}, {2, 0.15}}));
      break;
  }

  ManuSection& calibration = sections_[1];
  calibration.xMinimum = 0.4;
  calibration.xMaximum = 1.6;
  const bool bivex = family == EFamily::Bivex;
  calibration.yMinimum = bivex ? 0.98 : 0.99;
  calibration.yMaximum = bivex ? 1.02 : 1.01;
  const double a = bivex ? 0.99 : 0.995;
  const double b = bivex ? 1.01 : 1.005;
  calibration.lines.push_back(Line({{0.5, a}, {1.5, a}, {1.5, b}, {0.5, b}, {0.5, a}}));

  ManuSection& low = sections_[3];
  low.xMinimum = 0;
  low.xMaximum = 0.35;
  low.yMinimum = -0.0015;
  low.yMaximum = 0.004;
  low.lines.push_back(Line({{0.06, -0.0005}, {0.12, -0.0006}, {0.18, -0.0007}, {0.24, -0.001}, {0.3, -0.0012}}));
  low.lines.push_back(Line({{0.06, 0.0022}, {0.12, 0.0027}, {0.18, 0.0031}, {0.24, 0.0035}, {0.3, 0.0039}}));
}

CReportDataItemBase* CManuIsothermReport::BuildSection(int index, CReportModel& model, CReportTypeData* page,
                                                       const GADList& dataSets, CReportDataItemBase* previous) const {
  const ManuSection& section = sections_[index];
  const double volume = calibrationVolume;
  CReportGraphData* graph = AddGraph(page, previous, kPlotHeight);
  graph->SetTitle(CStr(section.title));
  graph->SetSubtitle(section.subtitleFormat.IsEmpty() ? CStr() : CStr(MakeFormat(section.subtitleFormat) % volume));
  graph->SetLegendMode(ELegendMode::Top);

  CRSGraphAxisData* x = graph->AddAxis(
      LoadFormat(text::RelativePressureAxis) % GetBaseUnits().GetUnitsLabel(UnitsOf<GasRelativePressure_T>()),
      EAxisKind::X, kXAxisId);
  if (section.xMinimum != 0 || section.xMaximum != 0) {
    x->SetTickFlags(false, false);
    x->SetRange(section.xMinimum, section.xMaximum);
  }
  ApplyAxisDefaults(*x);
  CRSGraphAxisData* y =
      graph->AddAxis(LoadFormat(text::LiveGraphQuantityAxis) % DVolumeAds().GetUnitsLabel(), EAxisKind::Y, kYAxisId);
  if (section.yMinimum != 0 || section.yMaximum != 0) {
    const double factor = section.scaled ? volume : 1;
    y->SetTickFlags(false, false);
    y->SetRange(DVolumeAds(section.yMinimum * factor).GetDisplayValue(),
                DVolumeAds(section.yMaximum * factor).GetDisplayValue());
  }
  ApplyAxisDefaults(*y);

  const int count = overlayDataSets ? std::min(dataSets.GetCount(), kMaxDataSets) : 1;
  for (int set = 0; set < count; ++set) {
    const ManuCurveSet* curves = curveSets_[set].get();
    if (!curves || rejected_[set]) continue;
    const auto yOf = [&](int point) {
      return DVolumeAds(section.scaled ? curves->GetVolumeAtOneAtmosphere(point) : curves->GetQuantity(point))
          .GetDisplayValue();
    };
    const CStr name = dataSets.GetAt(set)->GetFileSpec().GetCompactPath(kLongestPath);
    const auto addBranch = [&](bool adsorption) {
      CDataSetColumn* xs = model.AddDataSetColumn();
      CDataSetColumn* ys = model.AddDataSetColumn();
      const int begin = adsorption ? 0 : curves->adsorptionCount - 1;
      const int end = adsorption ? curves->adsorptionCount : curves->GetPointCount();
      for (int point = std::max(begin, 0); point < end; ++point) {
        const double p = DPressureRel(curves->GetRelativePressure(point)).GetDisplayValue();
        xs->AddDouble(adsorption ? p : kMirror - p);
        ys->AddDouble(yOf(point));
      }
      const CStr label = count < 2 ? CStr(adsorption ? text::ManuAdsorptionCurve : text::ManuDesorptionCurve) : name;
      CRSGraphCurveData* curve = graph->AddCurve(label, xs, kXAxisId, ys, kYAxisId);
      curve->SetLineFlag(true);
      curve->SetGraphType(EGraphType::CurveAndPoints);
      if (count < 2) {
        curve->SetColor(adsorption ? MakeReportColor(0, 0, 0) : kDesorptionColor);
        curve->SetMarker(adsorption ? ECurveMarker::Plus : ECurveMarker::Circle);
      } else {
        curve->SetColor(kCurveColors[set % std::size(kCurveColors)]);
        curve->SetMarker(CurveMarkerForIndex(set));
      }
    };
    addBranch(true);
    if (curves->GetPointCount() > curves->adsorptionCount) addBranch(false);
  }

  for (int number = 0; const ManuLimitLine& line : section.lines) {
    CDataSetColumn* xs = model.AddDataSetColumn();
    CDataSetColumn* ys = model.AddDataSetColumn();
    for (int point = 0; point < line.pointCount; ++point) {
      xs->AddDouble(DPressureRel(line.points[point].x).GetDisplayValue());
      double value = line.points[point].y;
      if (section.scaled) {
        // The box stands a little outside the band that it marks.
        value *= volume;
        value += value < volume ? -kBoxMargin : kBoxMargin;
      }
      ys->AddDouble(DVolumeAds(value).GetDisplayValue());
    }
    ++number;
    const CStr name = line.label.IsEmpty() ? CStr(MakeFormat(L"Overlay %d") % number) : line.label;
    CRSGraphCurveData* curve = graph->AddCurve(name, xs, kXAxisId, ys, kYAxisId);
    curve->SetLineFlag(false);
    curve->SetGraphType(EGraphType::Curve);
    curve->SetColor(line.color);
    curve->SetMarker(ECurveMarker::Circle);
  }
  return graph;
}

// The record.

void CManuIsothermReport::SetDefaults() {
  CReportType::SetDefaults();
  sectionSelected = {false, false, true, false};
  overlayDataSets = true;
  calibrationVolume = kDefaultVolume;
  static constexpr TextId kTitles[] = {text::ManuFreeSpaceSection, text::ManuCalibrationSection,
                                       text::ManuIsothermSection, text::ManuLowPressureSection};
  for (int index = 0; index < kSectionCount; ++index) {
    sections_[index] = ManuSection{};
    sections_[index].title = kTitles[index];
  }
  sections_[1].scaled = true;
  sections_[1].subtitleFormat = L"Calibration Volume : %.3f cm³";
}

bool CManuIsothermReport::ReadData(ByteReader& in) {
  if (!CReportType::ReadData(in)) return false;
  for (bool& selected : sectionSelected) in.Read(AsFlag16(selected));
  return in.Read(AsFlag16(overlayDataSets), calibrationVolume);
}

bool CManuIsothermReport::WriteData(ByteWriter& out) const {
  CReportType::WriteData(out);
  for (const bool selected : sectionSelected) out.Write(AsFlag16(selected));
  return out.Write(AsFlag16(overlayDataSets), calibrationVolume);
}
