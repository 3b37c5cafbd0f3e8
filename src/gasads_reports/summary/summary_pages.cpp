// The summary page: one titled list for each kind of result, each there only when one of its rows applies, and the
// pass/fail criteria.

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "foundation/format.h"
#include "gasads_reports/alphas/alphas_report.h"
#include "gasads_reports/bet/bet_report.h"
#include "gasads_reports/bjh/bjh_report_type.h"
#include "gasads_reports/dubinin/dubinin_report_type.h"
#include "gasads_reports/freundlich/freundlich_report.h"
#include "gasads_reports/gad.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/hk/hk_report_type.h"
#include "gasads_reports/kernels/kernel_report_type.h"
#include "gasads_reports/langmuir/langmuir_report.h"
#include "gasads_reports/mp/mp_report_type.h"
#include "gasads_reports/report_items.h"
#include "gasads_reports/summary/summary_report.h"
#include "gasads_reports/temkin/temkin_report.h"
#include "gasads_reports/tplot/tplot_report.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/items/report_rect.h"
#include "report_model/report_options_table.h"
#include "report_model/report_type_data.h"
#include "texts/alphas_report.h"
#include "texts/freundlich_report.h"
#include "texts/gas_reports.h"
#include "texts/pore_reports.h"
#include "texts/summary_report.h"
#include "texts/temkin_report.h"
#include "units/base_units.h"

namespace {

CStr UnitLabel(const CUnitsType& kind, bool label = true) { return GetBaseUnits().GetUnitsLabel(kind, label); }

/// The word of the pore dimension, "width", "radius" or "diameter".
CStr DimensionWord() {
  CStr word = UnitLabel(BJHPoreDim_T::Instance(), false);
  return word.MakeLower();
}

CStr WidthFormula() {
  return CStr(GetBaseUnits().GetActiveUnitId(BJHPoreDim_T::Instance()) == EUnit::PoreRadius ? text::SummaryTwoVOverA
                                                                                            : text::SummaryFourVOverA);
}

}  // namespace

/// What one build found of the other report types: each is null when absent, and "calculated" when its calculation
/// on the run's data sets gave the sample results of its own (`HasResultsFor`).
struct CSummaryReportType::SPageState {
  template <class T>
  struct SType {
    T* type = nullptr;
    bool calculated = false;
  };
  SType<CBETReportType> bet;
  SType<CLangmuirReportType> langmuir;
  SType<CTPlotReportType> tplot;
  std::array<SType<CBJHBaseReportType>, 4> pores;  ///< BJH adsorption, desorption, D-H adsorption, desorption.
  SType<CDubininReportType> dubinin;
  SType<CFreundlichReportType> freundlich;
  SType<CTemkinReportType> temkin;
  SType<CAlphaSReportType> alphas;
  std::array<SType<CDFTReportType>, 3> kernels;  ///< Pore size, surface energy, dual model.
  SType<CHorvathKawazoe> hk;
  SType<CMPMethod> mp;
  std::vector<CReportType*> found;
  double density = 0;
  /// Whether the quantities are the whole sample's, its mass being 0 or less, so that nothing is per gram.
  bool wholeSample = false;
};

namespace {

enum EPore { BjhAds = 0, BjhDes = 1, DhAds = 2, DhDes = 3 };

/// What one row of a section adds to its table; empty for a row that counts for the section but shows nothing.
using SRowAdder = std::function<void(CReportOptionsTable&)>;

/// One section of the summary page, in the order of the page: a titled table that stands when one of its rows
/// applies, or one that a report type lays out itself (`own`, which adds it below an item and returns its last).
struct SSummarySection {
  SSummarySection() = default;
  explicit SSummarySection(TextId heading) : title(heading) {}
  /// A row that applies.
  void Add(SRowAdder row) {
    shown = true;
    rows.push_back(std::move(row));
  }

  TextId title{};
  bool shown = false;
  std::vector<SRowAdder> rows;
  std::function<CReportDataItemBase*(CReportDataItemBase*)> own;
};

/// A label and its value, then a blank row.
SRowAdder Spaced(const CStr& label, const CStr& value) {
  return [label, value](CReportOptionsTable& table) {
    table.AddRow(label, value);
    table.AddBlankRow();
  };
}

/// A quantity by its label, then a blank row.
template <class T>
SRowAdder Labelled(TextId label, const T& value) {
  return [label, value](CReportOptionsTable& table) {
    AddLabelledValueById(table, label, value);
    table.AddBlankRow();
  };
}

/// A heading, the range that the value covers with the value, then a blank row.
SRowAdder InRange(TextId heading, const CStr& range, const CStr& value) {
  return [heading, range, value](CReportOptionsTable& table) {
    table.AddRow(CStr(heading), L" ");
    table.AddRow(range, value);
    table.AddBlankRow();
  };
}

template <class T>
void Find(CSummaryReportType::SPageState& state, const GAD& first, ReportId id, T*& out) {
  out = dynamic_cast<T*>(first.GetReportType(id));
  if (out) state.found.push_back(out);
}

/// The text in place of a result that its report, calculated for the sample, gives as a ratio over nothing: the MP
/// hydraulic radius without micropore area, a BJH or D-H average width without pore area, and the nanoparticle size
/// without a density, or from the area of the whole sample where there is no mass; the Horvath-Kawazoe median width
/// where no width holds half the pore volume; and the t-plot micropore area where the t-plot itself gives none (a total
/// area that it could not have, or no micropore volume). None where the result is a figure or its report was not
/// calculated, which its caller tells.
TextId UndefinedText(int quantity, const CSummaryReportType::SPageState& s) {
  using Q = CSummaryPassFail::EQuantity;
  const auto width = [&s](EPore which) {
    const auto& entry = s.pores[which];
    return entry.calculated && !entry.type->GetAveragePoreDiameter() ? text::SummaryNoPoreArea : TextId::None;
  };
  switch (quantity) {
    case Q::TPlotMicroporeArea:
      return s.tplot.calculated && !s.tplot.type->HasMicroporeArea() ? text::SummaryNoTPlotMicroporeArea : TextId::None;
    case Q::MpRadius:
      return s.mp.calculated && !s.mp.type->GetHydraulicRadius() ? text::SummaryNoMicroporeArea : TextId::None;
    case Q::NanoparticleSize:
      if (!s.bet.calculated) return TextId::None;
      if (s.wholeSample) return text::SummaryNoMassForSize;  // Density is per gram; the area is then not.
      return !(s.density > 0) ? text::SummaryNoDensity : TextId::None;
    case Q::HkWidth:
      return s.hk.calculated && !s.hk.type->GetMedianWidth() ? text::HkNoMedianWidth : TextId::None;
    case Q::BjhAdsorptionWidth:
      return width(BjhAds);
    case Q::BjhDesorptionWidth:
      return width(BjhDes);
    case Q::DhAdsorptionWidth:
      return width(DhAds);
    case Q::DhDesorptionWidth:
      return width(DhDes);
    default:
      return TextId::None;
  }
}

/// Whether the result is a ratio of amounts, a width or a size, which is the same for the whole sample as per gram.
bool IsIndependentOfMass(int quantity) {
  using Q = CSummaryPassFail::EQuantity;
  static constexpr std::array kWidths{Q::AverageWidth,      Q::BjhAdsorptionWidth, Q::BjhDesorptionWidth,
                                      Q::NanoparticleSize,  Q::MpRadius,           Q::HkWidth,
                                      Q::DhAdsorptionWidth, Q::DhDesorptionWidth};
  return std::ranges::find(kWidths, quantity) != kWidths.end();
}

/// The row of a result, or, where it is `undefined`, its label with the text that says why it is none.
SRowAdder Defined(TextId undefined, const CStr& label, SRowAdder row) {
  return undefined == TextId::None ? std::move(row) : Spaced(label, CStr(undefined));
}

}  // namespace

std::optional<double> CSummaryReportType::QuantityValue(const CSummaryPassFail& criterion, const GADList& dataSets,
                                                        SPageState& s) {
  const GAD& first = *dataSets.GetAt(0);
  using Q = CSummaryPassFail::EQuantity;
  const auto pore = [&](int which, int what) -> std::optional<double> {
    const auto& entry = s.pores[which];
    if (!entry.calculated) return std::nullopt;
    switch (what) {
      case 0:
        return entry.type->GetTotalPoreArea().GetValue();
      case 1:
        return entry.type->GetTotalPoreVolume().GetValue();
      default: {
        const std::optional<DPoreSize> width = entry.type->GetAveragePoreDiameter();
        return width ? std::optional(width->GetValue()) : std::nullopt;
      }
    }
  };
  // A ratio over nothing is no figure to judge.
  if (UndefinedText(criterion.GetQuantity(), s) != TextId::None) return std::nullopt;
  const bool astakhov = s.dubinin.calculated && s.dubinin.type->GetMethodSwitch(0);
  const bool radushkevich = s.dubinin.calculated && s.dubinin.type->GetMethodSwitch(1);
  switch (criterion.GetQuantity()) {
    case Q::SinglePointArea:
      if (!s.bet.type || !CalculateSinglePointArea(first)) return std::nullopt;
      return area_;
    case Q::BetArea:
      if (!s.bet.calculated) return std::nullopt;
      return s.bet.type->GetSurfaceArea(dataSets, 0);
    case Q::LangmuirArea:
      if (!s.langmuir.calculated) return std::nullopt;
      return s.langmuir.type->GetSurfaceArea();
    case Q::TPlotMicroporeArea:
      if (!s.tplot.calculated) return std::nullopt;
      return s.tplot.type->GetMicroporeArea();
    case Q::TPlotExternalArea:
      if (!s.tplot.calculated) return std::nullopt;
      return s.tplot.type->GetExternalSurfaceArea();
    case Q::BjhAdsorptionArea:
      return pore(BjhAds, 0);
    case Q::BjhDesorptionArea:
      return pore(BjhDes, 0);
    // The criterion names its own pressure, so its volume is taken there.
    case Q::SinglePointAdsorptionVolume:
      return VolumeAt(first, criterion.GetAdsorptionPressure(), GAD::Adsorption);
    case Q::SinglePointDesorptionVolume:
      return VolumeAt(first, criterion.GetDesorptionPressure(), GAD::Desorption);
    case Q::TPlotMicroporeVolume:
      if (!s.tplot.calculated) return std::nullopt;
      return s.tplot.type->GetMicroporeVolume();
    case Q::BjhAdsorptionVolume:
      return pore(BjhAds, 1);
    case Q::BjhDesorptionVolume:
      return pore(BjhDes, 1);
    case Q::AverageWidth:
      CalculateAverageWidths(dataSets, s.bet.type, s.langmuir.type);
      if (averageValid_[0]) return average_[0];
      if (averageValid_[1]) return average_[1];
      return std::nullopt;
    case Q::BjhAdsorptionWidth:
      return pore(BjhAds, 2);
    case Q::BjhDesorptionWidth:
      return pore(BjhDes, 2);
    case Q::NanoparticleSize:
      if (!s.bet.calculated) return std::nullopt;
      return MakeNanoparticleSize(s.bet.type->GetSurfaceArea(dataSets, 0), s.density).GetValue();
    case Q::AstakhovArea:
      if (!astakhov) return std::nullopt;
      return s.dubinin.type->GetAstakhovArea().GetValue();
    case Q::AstakhovVolume:
      if (!astakhov) return std::nullopt;
      return s.dubinin.type->GetAstakhovPoreVolume().GetValue();
    case Q::RadushkevichArea:
      if (!radushkevich) return std::nullopt;
      return s.dubinin.type->GetRadushkevichArea().GetValue();
    case Q::RadushkevichCapacity:
      if (!radushkevich) return std::nullopt;
      return s.dubinin.type->GetRadushkevichCapacity().GetValue();
    case Q::MpArea:
      if (!s.mp.calculated) return std::nullopt;
      return s.mp.type->GetMicroporeArea().GetValue();
    case Q::MpVolume:
      if (!s.mp.calculated) return std::nullopt;
      return s.mp.type->GetMicroporeVolume().GetValue();
    case Q::MpRadius:
      if (!s.mp.calculated) return std::nullopt;
      return s.mp.type->GetHydraulicRadius()->GetValue();  // One without a radius is undefined, above.
    case Q::HkVolume:
      if (!s.hk.calculated) return std::nullopt;
      return s.hk.type->GetMaximumVolume().GetValue();
    case Q::HkWidth:
      if (!s.hk.calculated) return std::nullopt;
      return s.hk.type->GetMedianWidth()->GetValue();  // One without a median is undefined, above.
    case Q::DhAdsorptionArea:
      return pore(DhAds, 0);
    case Q::DhDesorptionArea:
      return pore(DhDes, 0);
    case Q::DhAdsorptionVolume:
      return pore(DhAds, 1);
    case Q::DhDesorptionVolume:
      return pore(DhDes, 1);
    case Q::DhAdsorptionWidth:
      return pore(DhAds, 2);
    case Q::DhDesorptionWidth:
      return pore(DhDes, 2);
    default:
      return 0.0;  // A damaged record's quantity: it reads as 0, as a generic number.
  }
}

void CSummaryReportType::AddPassFailSection(CReportTypeData* page, CReportModel& model, const GADList& dataSets,
                                            SPageState& state, CReportDataItemBase*& last) {
  bool any = false;
  for (const CSummaryPassFail& criterion : criteria_) any = any || criterion.IsEnabled();
  if (!any) return;
  CReportOptionsTable table(page, last, CStr(text::SummaryPassFailSection), kReportLeft, kReportRight, model);
  for (const CSummaryPassFail& criterion : criteria_) {
    if (!criterion.IsEnabled()) continue;
    CStr label = CSummaryPassFail::GetQuantityText(criterion.GetQuantity());
    const int quantity = criterion.GetQuantity();
    if (state.bet.type && (quantity == CSummaryPassFail::SinglePointAdsorptionVolume ||
                           quantity == CSummaryPassFail::SinglePointDesorptionVolume)) {
      const double pressure = quantity == CSummaryPassFail::SinglePointAdsorptionVolume
                                  ? criterion.GetAdsorptionPressure()
                                  : criterion.GetDesorptionPressure();
      label += LoadFormat(text::CriterionAtPressure) % UnitLabel(GasRelativePressure_T::Instance()) %
               DPressureRel(pressure).GetEditText();
    }
    // A limit on an amount is one per gram; without a mass above 0 only the ratios of amounts, the widths, compare.
    if (state.wholeSample && !IsIndependentOfMass(quantity)) {
      criterion.AddVerdictRows(table, label, std::nullopt, text::VerdictNeedsMass);
      continue;
    }
    criterion.AddVerdictRows(table, label, QuantityValue(criterion, dataSets, state), UndefinedText(quantity, state));
  }
  last = table.GetItem();
}

CReportDataItemBase* CSummaryReportType::BuildReport(int /*output*/, CReportModel& model, CReportTypeData* page,
                                                     const GADList& dataSets, CReportDataItemBase* previous) {
  if (!page) return previous;
  if (dataSets.GetCount() == 0) {
    ReportNoDataError();
    return previous;
  }
  const GAD& first = *dataSets.GetAt(0);
  SPageState s;
  Find(s, first, report_id::Bet, s.bet.type);
  Find(s, first, report_id::Langmuir, s.langmuir.type);
  Find(s, first, report_id::TPlot, s.tplot.type);
  constexpr ReportId kPoreIds[] = {report_id::BjhAdsorption, report_id::BjhDesorption, report_id::DhAdsorption,
                                   report_id::DhDesorption};
  for (int i = 0; i < 4; ++i) Find(s, first, kPoreIds[i], s.pores[i].type);
  Find(s, first, report_id::Dubinin, s.dubinin.type);
  Find(s, first, report_id::Freundlich, s.freundlich.type);
  Find(s, first, report_id::Temkin, s.temkin.type);
  Find(s, first, report_id::AlphaS, s.alphas.type);
  constexpr ReportId kKernelIds[] = {report_id::DftPoreSize, report_id::DftSurfaceEnergy, report_id::DftDualModel};
  for (int i = 0; i < 3; ++i) Find(s, first, kKernelIds[i], s.kernels[i].type);
  Find(s, first, report_id::HorvathKawazoe, s.hk.type);
  Find(s, first, report_id::MpMethod, s.mp.type);
  if (CGasAdsSample* sample = first.GetSample()) {
    s.density = sample->GetSampleInformation().Mass.GetDensity();
    s.wholeSample = sample->GetSampleInformation().Mass.GivesWholeSampleQuantities();
  }

  // Their failures show on their own pages, not here.
  std::deque<CErrorsHeldBack> quiet;
  for (CReportType* type : s.found) quiet.emplace_back(*type);
  // A type whose sample failed gives no rows and no verdict, even where it goes on for its overlays.
  const auto calculate = [&](auto& entry, bool wanted) {
    entry.calculated = wanted && entry.type && entry.type->Calculate(dataSets) && entry.type->HasResultsFor(0);
  };
  // A type that only a criterion reads is calculated for it, as one that its rows read.
  const auto judged = [this](std::initializer_list<CSummaryPassFail::EQuantity> quantities) {
    return std::ranges::any_of(criteria_, [&](const CSummaryPassFail& criterion) {
      return criterion.IsEnabled() && std::ranges::find(quantities, criterion.GetQuantity()) != quantities.end();
    });
  };
  using Q = CSummaryPassFail::EQuantity;

  if (IsOn(SinglePointArea) && s.bet.type) CalculateSinglePointArea(first);
  const bool areaRow = s.bet.type && IsOn(SinglePointArea) && areaValid_;
  calculate(s.bet, true);
  if (s.bet.calculated) s.bet.calculated = s.bet.type->GetSurfaceArea(dataSets, 0) > 0;
  calculate(s.langmuir, true);
  NoteResultValidity(s.bet.type, s.langmuir.type);
  calculate(s.tplot, true);
  for (auto& entry : s.pores) calculate(entry, true);
  const bool betRow = s.bet.calculated && IsOn(BetArea);
  const bool langmuirRow = s.langmuir.calculated && IsOn(LangmuirArea);
  const bool microRow = s.tplot.calculated && IsOn(TPlotMicroporeArea);
  const bool externalRow = s.tplot.calculated && IsOn(TPlotExternalArea);
  const std::array<bool, 4> poreArea{
      s.pores[0].calculated && IsOn(BjhAdsorptionArea), s.pores[1].calculated && IsOn(BjhDesorptionArea),
      s.pores[2].calculated && IsOn(DhAdsorptionArea), s.pores[3].calculated && IsOn(DhDesorptionArea)};
  CalculateSinglePointVolumes(dataSets);
  const std::array<bool, 2> pointVolume{IsOn(SinglePointAdsorptionVolume) && volumeValid_[0],
                                        IsOn(SinglePointDesorptionVolume) && volumeValid_[1]};
  const bool tplotVolume = s.tplot.calculated && IsOn(TPlotMicroporeVolume);
  const std::array<bool, 4> poreVolume{
      s.pores[0].calculated && IsOn(BjhAdsorptionVolume), s.pores[1].calculated && IsOn(BjhDesorptionVolume),
      s.pores[2].calculated && IsOn(DhAdsorptionVolume), s.pores[3].calculated && IsOn(DhDesorptionVolume)};
  std::array<bool, 2> averageRow{};
  if (IsOn(AverageWidth) && CalculateAverageWidths(dataSets, s.bet.type, s.langmuir.type)) {
    averageRow = {averageValid_[0] && pointVolume[0], averageValid_[1] && pointVolume[1]};
  } else if (!IsOn(AverageWidth)) {
    averageValid_ = {};
  }
  const std::array<bool, 4> poreWidth{
      s.pores[0].calculated && IsOn(BjhAdsorptionWidth), s.pores[1].calculated && IsOn(BjhDesorptionWidth),
      s.pores[2].calculated && IsOn(DhAdsorptionWidth), s.pores[3].calculated && IsOn(DhDesorptionWidth)};

  const CStr dimension = DimensionWord();
  const CStr lengthUnit = UnitLabel(SmallLength_T::Instance());
  const auto poreRange = [&](const CBJHBaseReportType& type) {
    return CStr(LoadFormat(text::SummaryBetweenSizes) % type.GetMinPoreSize().GetEditText() % lengthUnit %
                type.GetMaxPoreSize().GetEditText() % lengthUnit % dimension);
  };
  std::vector<SSummarySection> sections;

  SSummarySection& areas = sections.emplace_back(text::SummaryAreaSection);
  if (areaRow) {
    areas.Add(Spaced(LoadFormat(text::SummarySinglePointAreaAt) % UnitLabel(GasRelativePressure_T::Instance()) %
                         DPressureRel(areaPointPressure_).GetEditText(),
                     DSurfaceArea(area_).GetValueText()));
  }
  if (betRow) areas.Add(Labelled(text::SummaryBetArea, DSurfaceArea(s.bet.type->GetSurfaceArea(dataSets, 0))));
  if (langmuirRow) areas.Add(Labelled(text::SummaryLangmuirArea, DSurfaceArea(s.langmuir.type->GetSurfaceArea())));
  // A micropore area that the t-plot does not give (negative, say) shows no row, but its section stands.
  if (microRow) {
    const double micropores = s.tplot.type->GetMicroporeArea();
    areas.Add(s.tplot.type->HasMicroporeArea() ? Labelled(text::SummaryTPlotMicroporeArea, DSurfaceArea(micropores))
                                               : SRowAdder());
  }
  if (externalRow) {
    areas.Add(Labelled(text::SummaryTPlotExternalArea, DSurfaceArea(s.tplot.type->GetExternalSurfaceArea())));
  }
  constexpr TextId kAreaTitles[] = {text::SummaryBjhAdsArea, text::SummaryBjhDesArea, text::SummaryDhAdsArea,
                                    text::SummaryDhDesArea};
  for (int i = 0; i < 4; ++i) {
    const CBJHBaseReportType* type = s.pores[i].type;
    if (poreArea[i]) areas.Add(InRange(kAreaTitles[i], poreRange(*type), type->GetTotalPoreArea().GetValueText()));
  }

  SSummarySection& volumes = sections.emplace_back(text::SummaryVolumeSection);
  for (int branch : {0, 1}) {
    if (!pointVolume[branch]) continue;
    const double x = branch == 0 ? adsorptionPressure_ : desorptionPressure_;
    const DPoreSize width(width_[branch]);
    volumes.Add(InRange(branch == 0 ? text::SummarySinglePointAdsVolume : text::SummarySinglePointDesVolume,
                        LoadFormat(text::SummaryLessThanAt) % width.GetEditText() % width.GetUnitsLabel() % dimension %
                            UnitLabel(GasRelativePressure_T::Instance()) % DPressureRel(x).GetEditText(),
                        DPoreVolume(volume_[branch]).GetValueText()));
  }
  if (tplotVolume) {
    volumes.Add(Spaced(CStr(text::SummaryTPlotMicroporeVolume),
                       DPoreVolume(s.tplot.type->GetMicroporeVolume()).GetValueText()));
  }
  constexpr TextId kVolumeTitles[] = {text::SummaryBjhAdsVolume, text::SummaryBjhDesVolume, text::SummaryDhAdsVolume,
                                      text::SummaryDhDesVolume};
  for (int i = 0; i < 4; ++i) {
    const CBJHBaseReportType* type = s.pores[i].type;
    if (poreVolume[i]) {
      volumes.Add(InRange(kVolumeTitles[i], poreRange(*type), type->GetTotalPoreVolume().GetValueText()));
    }
  }

  SSummarySection& sizes = sections.emplace_back(text::SummarySizeSection);
  for (int branch : {0, 1}) {
    if (!averageRow[branch]) continue;
    sizes.Add(
        Spaced(LoadFormat(branch == 0 ? text::SummaryAdsAverageWidth : text::SummaryDesAverageWidth) % averageSource_,
               DLength(average_[branch]).GetValueText()));
  }
  constexpr TextId kWidthTitles[] = {text::SummaryBjhAdsWidth, text::SummaryBjhDesWidth, text::SummaryDhAdsWidth,
                                     text::SummaryDhDesWidth};
  constexpr CSummaryPassFail::EQuantity kWidths[] = {Q::BjhAdsorptionWidth, Q::BjhDesorptionWidth, Q::DhAdsorptionWidth,
                                                     Q::DhDesorptionWidth};
  for (int i = 0; i < 4; ++i) {
    if (poreWidth[i]) {
      const CStr label = LoadFormat(kWidthTitles[i]) % dimension % WidthFormula();
      const std::optional<DPoreSize> width = s.pores[i].type->GetAveragePoreDiameter();
      sizes.Add(Spaced(label, width ? width->GetValueText() : CStr(UndefinedText(kWidths[i], s))));
    }
  }

  // Fitted constants, each calculated only when its section is wanted.
  calculate(s.freundlich, IsOn(Freundlich));
  if (s.freundlich.calculated) {
    sections.emplace_back(text::SummaryFreundlichSection).Add([&s](CReportOptionsTable& table) {
      s.freundlich.type->AddConstantRows(table, true);
    });
  }
  calculate(s.temkin, IsOn(Temkin));
  if (s.temkin.calculated) {
    sections.emplace_back(text::SummaryTemkinSection).Add([&s](CReportOptionsTable& table) {
      s.temkin.type->AddConstantRows(table, true);
    });
  }
  calculate(s.alphas, IsOn(AlphaS));
  if (s.alphas.calculated) {
    sections.emplace_back(text::SummaryAlphaSSection).Add([&s](CReportOptionsTable& table) {
      const CAlphaSReportType& a = *s.alphas.type;
      if (a.GetReferenceArea() > 0) {
        const std::optional<double> area = a.GetSurfaceArea();
        table.AddRow(CStr(text::AlphaSSurfaceAreaLabel),
                     area ? DSurfaceArea(*area).GetValueText() : CStr(text::AlphaSNoQuantityAt04));
      }
      AddLabelledValueById(table, text::AlphaSMicroporeVolumeLabel, DPoreVolume(a.GetMicroporeVolume()));
    });
  }
  // A kernel report lays out its own section, or says why its totals are not given.
  constexpr int kKernelOptions[] = {DftPoreSize, DftSurfaceEnergy, DftDualModel};
  for (int i = 0; i < 3; ++i) {
    CDFTReportType* kernel = s.kernels[i].type;
    // Its section is the sample's totals, or the one row that says why they are not given.
    if (!IsOn(kKernelOptions[i]) || !kernel || !kernel->Calculate(dataSets) || !kernel->HasSummarySection()) continue;
    s.kernels[i].calculated = kernel->HasResultsFor(0);
    sections.emplace_back().own = [kernel, page, &model](CReportDataItemBase* previous) {
      return kernel->AddSummarySection(page, model, previous);
    };
  }
  if (IsOn(Nanoparticle) && s.bet.calculated) {
    const DNanoparticleSize size = MakeNanoparticleSize(s.bet.type->GetSurfaceArea(dataSets, 0), s.density);
    sections.emplace_back(text::SummaryNanoparticleSection)
        .Add(Defined(UndefinedText(Q::NanoparticleSize, s), CStr(text::SummaryNanoparticleSize),
                     Labelled(text::SummaryNanoparticleSize, size)));
  }
  calculate(s.hk, IsOn(HkVolume) || IsOn(HkWidth) || judged({Q::HkVolume, Q::HkWidth}));
  if (s.hk.calculated) {
    const CHorvathKawazoe& hk = *s.hk.type;
    SSummarySection& section = sections.emplace_back(text::SummaryHkSection);
    if (IsOn(HkVolume)) {
      const DPressureRel pressure = hk.GetPressureAtMaximum();
      section.Add(Spaced(LoadFormat(text::SummaryHkVolumeAt) % pressure.GetUnitsLabel() % pressure.GetEditText(),
                         hk.GetMaximumVolume().GetValueText()));
    }
    if (IsOn(HkWidth)) {
      const std::optional<DPoreWidth3> median = hk.GetMedianWidth();
      section.Add(median ? Labelled(text::SummaryHkMedianWidth, *median)
                         : Spaced(CStr(text::SummaryHkMedianWidth), CStr(UndefinedText(Q::HkWidth, s))));
    }
  }
  const bool dubininRows =
      IsOn(RadushkevichArea) || IsOn(RadushkevichVolume) || IsOn(AstakhovArea) || IsOn(AstakhovVolume);
  calculate(s.dubinin,
            dubininRows || judged({Q::AstakhovArea, Q::AstakhovVolume, Q::RadushkevichArea, Q::RadushkevichCapacity}));
  if (s.dubinin.calculated && dubininRows) {
    const CDubininReportType& d = *s.dubinin.type;
    if (d.GetMethodSwitch(1)) {
      SSummarySection& section = sections.emplace_back(text::DubininRadushkevichCaption);
      if (IsOn(RadushkevichArea)) section.Add(Labelled(text::SummaryMicroporeArea, d.GetRadushkevichArea()));
      if (IsOn(RadushkevichVolume)) {
        section.Add(Labelled(text::SummaryMonolayerCapacity, d.GetRadushkevichCapacity()));
      }
    }
    if (d.GetMethodSwitch(0)) {
      SSummarySection& section = sections.emplace_back(text::DubininAstakhovCaption);
      if (IsOn(AstakhovArea)) section.Add(Labelled(text::SummaryMicroporeArea, d.GetAstakhovArea()));
      if (IsOn(AstakhovVolume)) section.Add(Labelled(text::SummaryMicroporeVolume, d.GetAstakhovPoreVolume()));
    }
  }
  const bool mpRows = IsOn(MpArea) || IsOn(MpVolume) || IsOn(MpRadius);
  calculate(s.mp, mpRows || judged({Q::MpArea, Q::MpVolume, Q::MpRadius}));
  if (s.mp.calculated && mpRows) {
    const CMPMethod& mp = *s.mp.type;
    const DLength from = mp.GetFirstThickness();
    const DLength to = mp.GetLastThickness();
    const CStr range = LoadFormat(text::SummaryBetweenRadii) % from.GetEditText() % from.GetUnitsLabel() %
                       to.GetEditText() % to.GetUnitsLabel();
    SSummarySection& section = sections.emplace_back(text::SummaryMpSection);
    if (IsOn(MpArea)) section.Add(InRange(text::SummaryMpArea, range, mp.GetMicroporeArea().GetValueText()));
    if (IsOn(MpVolume)) section.Add(InRange(text::SummaryMpVolume, range, mp.GetMicroporeVolume().GetValueText()));
    if (IsOn(MpRadius)) {
      const std::optional<DLength> radius = mp.GetHydraulicRadius();
      section.Add(radius ? Labelled(text::SummaryMpRadius, *radius)
                         : Spaced(CStr(text::SummaryMpRadius), CStr(UndefinedText(Q::MpRadius, s))));
    }
  }

  CReportDataItemBase* last = previous;
  {
    CReportOptionsTable heading(page, last, CStr(text::SummaryHeading), kReportLeft, kReportRight, model);
    last = heading.GetItem();
  }
  bool anySection = false;
  for (const SSummarySection& section : sections) {
    if (section.own) {
      CReportDataItemBase* added = section.own(last);
      anySection = anySection || added != last;
      last = added;
      continue;
    }
    if (!section.shown) continue;
    anySection = true;
    CReportOptionsTable table(page, last, CStr(section.title), kReportLeft, kReportRight, model);
    for (const SRowAdder& row : section.rows) {
      if (row) row(table);
    }
    last = table.GetItem();
  }

  AddPassFailSection(page, model, dataSets, s, last);
  if (!anySection) {
    CReportDataItemBase* none = AddTextLine(CStr(text::SummaryNothingSelected), page, last, {75, 0, 775, 25});
    last = none;
  }
  return last;
}
