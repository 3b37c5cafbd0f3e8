#include "chemisorption_reports/heat/hoa_report.h"

#include <cmath>
#include <set>

#include "chemisorption_reports/report_drawing.h"
#include "foundation/format.h"
#include "foundation/records/date_time_value.h"
#include "report_model/items/report_header_data.h"
#include "report_model/report_hooks.h"
#include "report_model/report_model.h"
#include "report_model/report_options_base.h"
#include "texts/chem_reports.h"
#include "texts/heat_of_adsorption.h"

namespace {

constexpr int kHeatDecimals = 2;
/// Isosteres are plotted against 1000/T, which gives handier numbers.
constexpr double kInverseTemperatureScale = 1000;

double Shown(double quantity) { return DVolumeAds(quantity).GetDisplayValue(); }

CStr CoverageText(const PointTable& isotherm) {
  if (isotherm.IsEmpty()) return text::HeatNoPoints;
  const auto [least, most] = std::ranges::minmax(isotherm, {}, &CKQPoint::y);
  const int decimals = DVolumeAds::Formatter().GetEditFormat().precision;
  return LoadFormat(text::RangeValue) % FixedText(Shown(least.y), decimals) % FixedText(Shown(most.y), decimals) %
         DVolumeAds().GetUnitsLabel();
}

std::vector<SReportColumn> HeatColumns(const CHOAReport::Branch& branch) {
  const CStr heatUnit = DHeatOfAdsorption().GetUnitsLabel();
  const SNumericFormat heatFormat = SNumericFormat::Fixed(0, kHeatDecimals);
  SReportColumn quantity{ColumnHeading({}, text::QuantityColumnHeading, DVolumeAds().GetUnitsLabel()),
                         DVolumeAds::Formatter().GetDisplayFormat()};
  SReportColumn heat{ColumnHeading({}, text::HeatHeading, heatUnit), heatFormat};
  SReportColumn error{ColumnHeading({}, text::HeatErrorHeading, heatUnit), heatFormat};
  SReportColumn count{text::HeatIsothermsHeading};
  SReportColumn remark{.heading = text::HeatRemarkHeading, .weight = 2};
  for (const CHOAIsostere& isostere : branch.isosteres) {
    quantity.numbers.push_back(Shown(isostere.quantity));
    heat.numbers.push_back(isostere.HasHeat() ? isostere.heat : NAN);
    error.numbers.push_back(isostere.HasError() ? isostere.heatError : NAN);
    count.numbers.push_back(isostere.points.GetCount());
    remark.texts.emplace_back(isostere.HasError()  ? CStr()
                              : isostere.HasHeat() ? CStr(text::HeatNoErrorEstimate)
                                                   : CStr(text::HeatNotReached));
  }
  if (std::ranges::all_of(remark.texts, &CStr::IsEmpty)) return {quantity, heat, error, count};
  return {quantity, heat, error, count, remark};
}

SPlotSeries IsostereSeries(const CHOAIsostere& isostere) {
  const auto shown = [](double inverseTemperature, double lnPressure) {
    return CKQPoint(inverseTemperature * kInverseTemperatureScale, DLnPressureAbs(lnPressure).GetDisplayValue());
  };
  SPlotSeries series{QuantityText(Shown(isostere.quantity), {})};
  for (const CKQPoint& point : isostere.points) series.points.Add(shown(point.x, point.y));
  const auto [first, last] = std::ranges::minmax(isostere.points, {}, &CKQPoint::x);
  for (double x : {first.x, last.x}) series.fitted.Add(shown(x, isostere.line.intercept + isostere.line.slope * x));
  return series;
}

}  // namespace

bool CHOAReport::Fail(const CStr& reason) {
  failure_ = reason;
  return false;
}

bool CHOAReport::Calculate() {
  std::set<double> temperatures;
  for (const CHOASampleData& sample : settings_.samples) temperatures.insert(sample.temperature.GetValue());
  if (temperatures.size() < 2 || *temperatures.begin() <= 0) return Fail(text::HeatNeedsTemperatures);
  const std::set quantities(settings_.quantities.begin(), settings_.quantities.end());
  if (quantities.empty()) return Fail(text::HeatNeedsQuantities);
  if (!ReadSamples()) return false;

  bool found = false;
  for (Branch& branch : branches_) {
    for (double quantity : quantities)
      found |= branch.isosteres.emplace_back(FitIsostere(branch.isotherms, quantity)).HasHeat();
  }
  return found || Fail(CStr(text::HeatNoQuantityReached) + DescribeCoverage());
}

bool CHOAReport::ReadSamples() {
  samples_.clear();
  branches_.clear();
  for (const CStr& name : GetBranchNames()) branches_.push_back({name});
  for (const CHOASampleData& listed : settings_.samples) {
    const std::optional<Sample> sample = ReadSample(listed.file);
    if (!sample) return Fail(LoadFormat(text::HeatSampleUnusable) % listed.file.GetPath());
    // Equal quantities are equal coverages only per gram.
    if (sample->wholeSample) return Fail(LoadFormat(text::HeatSampleWithoutMass) % listed.file.GetPath());
    samples_.push_back(*sample);
    for (size_t i = 0; i < branches_.size(); ++i)
      branches_[i].isotherms.push_back({listed.temperature.GetValue(), sample->isotherms.at(i)});
  }
  return true;
}

CStr CHOAReport::DescribeCoverage() const {
  CStr lines;
  for (size_t i = 0; i < samples_.size(); ++i)
    lines += L"\n" + settings_.samples[i].file.GetFileName() + L": " + CoverageText(samples_[i].isotherms.front());
  return lines;
}

CReportTypeData* CHOAReport::AddPage(CReportModel& model, const CStr& title) const {
  CReportTypeData* page = model.AddReportTypeData(title);
  CReportHeaderData& header = *page->AddHeaderItem();
  SReportHeaderOptions options;
  options.showTitle = false;
  FillHeaderTop(header, options);
  header.SetHeadingNumber(1);
  const CStr& gas = samples_.front().gas;
  header.AddSampleInfoPair(text::HeaderAdsorptive, gas);
  header.AddSampleInfoPair(text::HeaderReportTime, CDateTimeValue::Now().GetDateTimeText());
  if (std::ranges::any_of(samples_, [&](const Sample& sample) { return sample.gas != gas; }))
    header.AddNote(text::HeatDifferentGases);
  return page;
}

void CHOAReport::AddTablePage(CReportModel& model) const {
  SReportColumn file{.heading = text::HeatFileHeading, .weight = 2};
  SReportColumn name{.heading = text::HeatSampleHeading, .weight = 3};
  SReportColumn temperature{ColumnHeading({}, text::HeatTemperatureHeading, DBathTemp().GetUnitsLabel()),
                            DBathTemp::Formatter().GetDisplayFormat()};
  for (size_t i = 0; i < samples_.size(); ++i) {
    file.texts.push_back(settings_.samples[i].file.GetFileName());
    name.texts.push_back(samples_[i].name);
    temperature.numbers.push_back(settings_.samples[i].temperature.GetDisplayValue());
  }
  std::vector<SReportColumn> columns{file, name, temperature};
  // What each isotherm that the report uses covers.
  for (size_t branch = 0; branch < branches_.size(); ++branch) {
    SReportColumn& coverage = columns.emplace_back(
        SReportColumn{.heading = LoadFormat(text::HeatCoveredHeading) % branches_[branch].name, .weight = 2});
    for (const Sample& sample : samples_) coverage.texts.push_back(CoverageText(sample.isotherms.at(branch)));
  }
  CReportTypeData* page = AddPage(model, text::HeatReportTitle);
  CReportDataItemBase* previous = AddTable(text::HeatSamplesTitle, columns, page, model, nullptr);
  for (const Branch& branch : branches_)
    previous = AddTable(LoadFormat(text::HeatTableTitle) % branch.name, HeatColumns(branch), page, model, previous);
}

void CHOAReport::AddPlotPages(CReportModel& model) const {
  const SPlotAxis inverseTemperature{L"1000 / (T / K)", &DGeneric::Formatter()};
  const SPlotAxis lnPressure{L"ln(P / " + DPressureAbs().GetUnitsLabel() + L")", &DLnPressureAbs::Formatter()};
  PlotSeriesList heats;
  for (const Branch& branch : branches_) {
    PlotSeriesList isosteres;
    SPlotSeries heat{branch.name};
    for (const CHOAIsostere& isostere : branch.isosteres) {
      if (!isostere.HasHeat()) continue;
      isosteres.push_back(IsostereSeries(isostere));
      heat.points.Add({Shown(isostere.quantity), isostere.heat});
      heat.errors.push_back(isostere.HasError() ? isostere.heatError : NAN);
    }
    if (isosteres.empty()) continue;
    heats.push_back(std::move(heat));
    const CStr title = LoadFormat(text::IsosteresTitle) % branch.name;
    AddPlot({title, inverseTemperature, lnPressure}, CPlotData(), isosteres, AddPage(model, title), model, nullptr);
  }
  const SPlotLayout layout{text::HeatPlotTitle, QuantityAxis(), {text::HeatHeading, &DHeatOfAdsorption::Formatter()}};
  AddPlot(layout, CPlotData(), heats, AddPage(model, layout.title), model, nullptr);
}

void CHOAReport::FillModel(CReportModel& model) const {
  model.SetTitle(text::HeatReportTitle);
  AddTablePage(model);
  AddPlotPages(model);
}

bool CHOAReport::Show(const CReportDest& destination) const {
  auto model = std::make_unique<CReportModel>();
  FillModel(*model);
  const CFileSpec source = settings_.samples.front().file.WithFileName(text::HeatReportTitle);
  return OpenReportWindow(std::move(model), destination, source);
}
