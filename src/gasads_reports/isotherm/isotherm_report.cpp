#include "gasads_reports/isotherm/isotherm_report.h"

#include <algorithm>

#include "foundation/format.h"
#include "gasads_reports/bet/bet_report.h"
#include "gasads_reports/gad_list.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "texts/chem_reports.h"
#include "texts/gas_isotherm.h"
#include "texts/python_reports.h"

namespace {

constexpr SReportIdentity kIdentity{EOption::GasAdsReports, report_id::Isotherm, text::GasIsothermReportName,
                                    text::IsothermName, false};
constexpr int kErrorPage = -1;
constexpr int kLongestPath = 54;

/// Every point, whatever its pressure.
CPressureRange FullRange() {
  const double limit = DPressureAbs().GetMax();
  return {-limit, limit, false};
}

}  // namespace

IsothermCurveSet::IsothermCurveSet(const GAD& dataSet)
    : sampleMass(dataSet.GetValue(GAD::SampleMass)), samplePath(dataSet.GetFileSpec()) {
  const CPressureRange range = FullRange();
  dataSet.GetPoints(relative, CPressureData::RelativePressure, report_id::Isotherm, range, GAD::BothBranches, false);
  dataSet.GetPoints(absolute, CPressureData::AbsolutePressure, report_id::Isotherm, range, GAD::BothBranches, false);
  PointTable branch;
  dataSet.GetPoints(branch, CPressureData::RelativePressure, report_id::Isotherm, range, GAD::Adsorption, false);
  adsorptionCount = branch.GetCount();
  dataSet.GetPoints(branch, CPressureData::RelativePressure, report_id::Isotherm, range, GAD::Desorption, false);
  desorptionCount = branch.GetCount();
  hasAdsorption = !relative.IsEmpty() && adsorptionCount > 0;
}

CIsothermReportType::CIsothermReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CReportType(manager, path, mode, kIdentity) {
  SetDefaults();
  Load();
}

CIsothermReportType::CIsothermReportType(CCoordSubset* parent) : CReportType(parent, kIdentity) {
  SetDefaults();
  Load();
}

CIsothermReportType::~CIsothermReportType() = default;

std::unique_ptr<CReportTypeBase> CIsothermReportType::CreateInstance(CCoordSubset* parent) const {
  return std::make_unique<CIsothermReportType>(parent);
}

// Pages.

bool CIsothermReportType::AnyPlotSelected() const {
  return std::any_of(pageSelected.begin() + 1, pageSelected.end(), [](bool on) { return on; });
}

std::vector<int> CIsothermReportType::GetPageList() const {
  std::vector<int> pages;
  if (errorPagePending_) pages.push_back(kErrorPage);
  for (int page = 0; page < kPageKinds; ++page) {
    if (pageSelected[page] && (page == TablePage || plottable_)) pages.push_back(page);
  }
  return pages;
}

int CIsothermReportType::GetSubReportCount() const { return static_cast<int>(GetPageList().size()); }

CStr CIsothermReportType::GetOutputTitle(int output) const {
  static constexpr TextId kTitles[kPageKinds] = {text::GasIsothermTableTitle, text::LinearIsothermPlotTitle,
                                                 text::LogIsothermPlotTitle,  text::LinearAbsolutePlotTitle,
                                                 text::LogAbsolutePlotTitle,  text::PressureCompositionPlotTitle};
  const std::vector<int> pages = GetPageList();
  if (output < 0 || output >= std::ssize(pages)) return CStr(text::IsothermName) + CStr(text::UnknownPageSuffix);
  const int page = pages[output];
  if (page == kErrorPage) return CStr(text::IsothermName) + CStr(text::ErrorReportSuffix);
  return CStr(kTitles[page]);
}

CReportDataItemBase* CIsothermReportType::BuildReport(int output, CReportModel& model, CReportTypeData* page,
                                                      const GADList& dataSets, CReportDataItemBase* previous) {
  const std::vector<int> pages = GetPageList();
  if (output < 0 || output >= std::ssize(pages)) return previous;
  if (dataSets.GetCount() == 0) {
    ReportNoDataError();
    return DoError(page, model, previous);
  }
  const int kind = pages[output];
  if (kind == kErrorPage) return DoError(page, model, previous);
  if (kind == TablePage) return BuildTablePage(page, model, dataSets, previous);
  return BuildPlotPage(page, model, dataSets, previous, static_cast<EPlot>(kind - 1));
}

bool CIsothermReportType::WantsOverlays() const {
  return std::any_of(plots.begin(), plots.end(), [](const CPlotData& plot) { return plot.overlay; });
}

const IsothermCurveSet* CIsothermReportType::GetCurveSet(int index) const {
  return index >= 0 && index < kMaxDataSets ? curveSets_[index].get() : nullptr;
}

// Calculation.

void CIsothermReportType::ResetErrors() {
  CReportType::ResetErrors();
  // Without its list of errors a run must give its headings again, or its error page would lack them.
  mainHeading_.Empty();
  calculationNote_.Empty();
}

void CIsothermReportType::AddOnce(const CStr& text, CStr& remembered) {
  if (text == remembered) return;
  remembered = text;
  AddError(text);
}

bool CIsothermReportType::CalculateData(const GADList& dataSets, int count) {
  if (count == 0) {
    AddError(L"1056- INTERNAL: no GADs in Isotherm::DoPlotReport.");
    errorPagePending_ = true;
    ReportNoDataError();
    return false;
  }
  rejected_.fill(false);
  errorPagePending_ = false;
  plottable_ = false;
  count = std::min(count, kMaxDataSets);

  for (int index = 0; index < count; ++index) {
    const GAD& dataSet = *dataSets.GetAt(index);
    if (index == 0) {
      AddOnce(CStr(text::ReportedSampleHeading), mainHeading_);
    } else {
      AddErrorById(text::DataSetSeparator);
      AddError(CStr(text::OverlaySampleHeading) + dataSet.GetFileSpec().GetCompactPath(kLongestPath));
    }
    curveSets_[index] = std::make_unique<IsothermCurveSet>(dataSet);
    const IsothermCurveSet& set = *curveSets_[index];
    plottable_ = plottable_ || plotAdsorption || (plotDesorption && set.desorptionCount > 1);

    if (!set.hasAdsorption) {
      AddErrorById(text::NoAdsorptionPoints);
      errorPagePending_ = true;
      if (index == 0) {
        AddErrorById(text::PrimaryDataSetFailed);
        return false;
      }
      rejected_[index] = true;
      continue;
    }
    CheckDataSet(dataSets, index);
  }

  if (AnyPlotSelected() && !plottable_) {
    AddError(L"1055- Neither the adsorption nor desorption isotherm is selected for plotting.");
    errorPagePending_ = true;
  }
  if (IsSurfaceAreaNormalised()) {
    // Quantities per square metre need an area for every data set that is shown, the reported sample's as well.
    bool separated = false;
    for (int index = 0; index < count; ++index) {
      double factor = 0;
      if (rejected_[index] || GetNormalisationFactor(dataSets, index, factor)) continue;
      if (!separated) AddErrorById(text::DataSetSeparator);
      separated = true;
      AddError(CStr(text::NoUsableSurfaceArea) + dataSets.GetAt(index)->GetFileSpec().GetCompactPath(kLongestPath));
      errorPagePending_ = true;
    }
  }
  return true;
}

void CIsothermReportType::CheckDataSet(const GADList& dataSets, int index) {
  const IsothermCurveSet& set = *curveSets_[index];
  // The points drawn for the data set must not have a negative pressure.
  int first = 0;
  int end = plotDesorption ? set.GetPointCount() : set.adsorptionCount;
  if (!plotAdsorption) first = set.desorptionCount < 2 ? end : set.GetPointCount() - set.desorptionCount;
  if (!plotAdsorption && set.desorptionCount < 2) end = first;
  bool negative = false;
  for (int point = first; point < end; ++point) negative = negative || set.absolute.GetAt(point).x < 0;

  CStr message;
  if (negative) message += CStr(text::NegativePressureFound);
  // The adsorptive's properties must be known at the last adsorption point, at the analysis temperature or near it.
  const GAD& dataSet = *dataSets.GetAt(index);
  if (dataSet.GetSample() && set.adsorptionCount > 0) {
    double shift = 0;
    if (!(dataSet.GetTopPressureProperty(&shift) > 0)) {
      message += CStr(text::NoAdsorptiveProperties);
    } else if (const DBathTemp offset(shift); shift != 0 && offset.DiffersAsText(0)) {
      message += CStr(LoadFormat(text::PropertyTemperatureOffset) % offset.GetValueText());
    }
  }
  if (message.IsEmpty()) {
    AddOnce(CStr(text::DataSetWithoutProblems), calculationNote_);
  } else {
    AddError(message);
    errorPagePending_ = true;
  }
}

bool CIsothermReportType::GetNormalisationFactor(const GADList& dataSets, int index, double& factor) const {
  factor = surfaceAreaSource == PerGram ? 1 : 0;
  if (surfaceAreaSource == PerGram) return true;
  const GAD* dataSet = dataSets.GetAt(index);
  if (!dataSet) return false;
  // The data set's own sample tells which area it has.
  const auto* own = dynamic_cast<const CIsothermReportType*>(dataSet->GetReportType(report_id::Isotherm));
  if (!own) own = this;
  double area = 0;
  if (own->surfaceAreaSource == PerEnteredArea) {
    area = own->enteredSurfaceArea.GetValue();
  } else if (own->surfaceAreaSource == PerBetArea) {
    auto* bet = dynamic_cast<CBETReportType*>(dataSet->GetReportType(report_id::Bet));
    if (!bet) return false;
    area = bet->GetSurfaceArea(dataSets, index);
  } else {
    return false;
  }
  const double mass = dataSet->GetValue(GAD::SampleMass);
  if (!(area * (mass > 0 ? mass : 1) > 0)) return false;
  factor = 1 / area;
  return true;
}

double CIsothermReportType::GetMolarMass(const GADList& dataSets, int index) const {
  const GAD* dataSet = dataSets.GetAt(index);
  if (dataSet && dataSet->GetSample()) {
    const double own = dataSet->GetSample()->GetAdsorptive().MolecularWeight.GetValue();
    if (own != 0) return own;
  }
  return molarMass.GetValue();
}

// The record.

void CIsothermReportType::SetDefaults() {
  CReportType::SetDefaults();
  for (CPlotData& plot : plots) plot.SetDefaults();
  plotAdsorption = plotDesorption = true;
  pageSelected.fill(true);
  showElapsedTime = true;
  showInterval = showWeightPercent = false;
  surfaceAreaSource = PerGram;
  enteredSurfaceArea.SetDefault();
  molarMass.SetDefault();
  interactivePlotType = RelativePressurePlot;
}

bool CIsothermReportType::ReadData(ByteReader& in) {
  if (!CReportType::ReadData(in)) return false;
  const int version = StoredVersion();
  CPlotData& linear = plots[LinearPlot];
  CPlotData& log = plots[LogPlot];
  if (version < 3) {
    plots[LinearAbsolutePlot].SetDefaults();
    plots[LogAbsolutePlot].SetDefaults();
    showElapsedTime = true;
    showInterval = showWeightPercent = false;
    pageSelected[1 + LinearAbsolutePlot] = pageSelected[1 + LogAbsolutePlot] = false;
    surfaceAreaSource = PerGram;
    enteredSurfaceArea.SetDefault();
  }
  if (version < 4) {
    plots[PressureCompositionPlot].SetDefaults();
    molarMass.SetDefault();
  }
  if (version == 1) {
    std::uint16_t legacyWord = 0;
    bool linearSelected = false;
    in.Read(legacyWord, linear, AsFlag16(plotAdsorption), AsFlag16(plotDesorption), AsFlag16(pageSelected[TablePage]),
            AsFlag16(linearSelected));
    pageSelected[1 + LinearPlot] = linearSelected;
    pageSelected[1 + LogPlot] = false;
    log.SetDefaults();
    // The oldest files had one plot, whose scale the legacy word chose.
    if (linearSelected && legacyWord == 0) {
      pageSelected[1 + LinearPlot] = false;
      pageSelected[1 + LogPlot] = true;
      log.drawCurve = linear.drawCurve;
      log.drawPoints = linear.drawPoints;
      log.autoX = linear.autoX;
      log.autoY = linear.autoY;
      log.overlay = linear.overlay;
      log.lower = linear.lower;
      log.upper = linear.upper;
    }
  } else {
    in.Read(linear, log);
    if (version >= 3) in.Read(plots[LinearAbsolutePlot], plots[LogAbsolutePlot]);
    if (version >= 4) {
      in.Read(plots[PressureCompositionPlot], AsFlag16(showElapsedTime), AsFlag16(showInterval),
              AsFlag16(showWeightPercent));
    } else if (version == 3) {
      in.Read(AsFlag16(showElapsedTime), AsFlag16(showInterval));
    }
    if (version >= 3) in.Read(surfaceAreaSource, enteredSurfaceArea);
    in.Read(AsFlag16(plotAdsorption), AsFlag16(plotDesorption));
    const int selections = version >= 4 ? 6 : version == 3 ? 5 : 3;
    for (int page = 0; page < selections; ++page) in.Read(AsFlag16(pageSelected[page]));
    if (version >= 4) in.Read(molarMass);
  }
  interactivePlotType = RelativePressurePlot;
  if (version >= 5) in.Read(interactivePlotType);
  olderThan6_ = version < 6;
  return in.Good();
}

bool CIsothermReportType::WriteData(ByteWriter& out) const {
  CReportType::WriteData(out);
  for (const CPlotData& plot : plots) out.Write(plot);
  out.Write(AsFlag16(showElapsedTime), AsFlag16(showInterval), AsFlag16(showWeightPercent), surfaceAreaSource,
            enteredSurfaceArea, AsFlag16(plotAdsorption), AsFlag16(plotDesorption));
  for (const bool selected : pageSelected) out.Write(AsFlag16(selected));
  return out.Write(molarMass, interactivePlotType);
}
