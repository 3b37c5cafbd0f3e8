#include "gasads_reports/tplot/tplot_report.h"

#include <algorithm>

#include "gasads_reports/bet/bet_report.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/langmuir/langmuir_report.h"
#include "gasads_reports/legacy_record.h"
#include "gasads_reports/pore_pages.h"
#include "gasads_reports/summary_legacy_flags.h"
#include "report_model/script_data_series.h"
#include "texts/gas_reports.h"
#include "texts/thickness_curves.h"
#include "texts/tplot_report.h"

namespace {

constexpr SReportIdentity kIdentity{EOption::GasAdsReports, report_id::TPlot, text::TPlotTitle, text::TPlotName, true};
constexpr SMethodReportRow kRow{
    {kIdentity, subset_type::GasTPlotReport, L"TPlotReportType", L"t-Plot Reports", text::TPlotExtra, 4,
     CTPlotReportType::kEditorForm, CTPlotReportType::kInteractiveForm},
    text::TPlotTitle,
    true};
/// The t-plot's place in the summary's tables of old selections.
constexpr int kSummaryFlag = 2;
/// The user's total area that an older record implies.
constexpr double kOldUserArea = 1.0;

}  // namespace

void CTPlotReportType::SResult::Clear() {
  valid = false;
  plot.fitted = 0;
  plot.line.Clear();
  areas = {};
  microporeArea = 0;
}

const SMethodReportRow& CTPlotReportType::Row() { return kRow; }

SMethodPages CTPlotReportType::ChosenPages() const { return {tablesSelected, graphSelected, plot.overlay}; }

void CTPlotReportType::NoteOldSelection(bool selected) {
  CSummaryLegacyFlags::Set(CSummaryLegacyFlags::B, kSummaryFlag, selected);
}

const Equation& CTPlotReportType::GetEquation() const {
  const Equation* selected = thickness.Selected();
  return selected ? *selected : thickness.halsey;
}

CStr CTPlotReportType::GetEquationName() const {
  switch (thickness.selection) {
    case Equation::eHalsey:
      return CStr(text::HalseyName);
    case Equation::eHarkinsJura:
      return CStr(text::HarkinsJuraName);
    case Equation::eCarbonBlack:
      return CStr(text::CarbonBlackName);
    case Equation::eBroekhoffDeBoer:
      return CStr(text::BroekhoffDeBoerName);
    case Equation::eUserDefined:
      return thickness.userDefined.GetName();
    case Equation::eKrukJaroniecSayari:
      return CStr(text::KrukJaroniecSayariName);
    default:
      return {};
  }
}

CStr CTPlotReportType::GetTotalAreaSourceText() const {
  switch (totalAreaSource) {
    case AreaFromBet:
      return CStr(text::TPlotAreaFromBet);
    case AreaFromLangmuir:
      return CStr(text::TPlotAreaFromLangmuir);
    case AreaFromUser:
      return CStr(text::TPlotAreaFromUser);
    default:
      return {};
  }
}

std::uint16_t CTPlotReportType::GetPlotFlag(int n) const {
  const bool flags[] = {plot.drawCurve, plot.drawPoints, plot.autoX, plot.autoY, plot.overlay};
  return n >= 0 && n < std::ssize(flags) && flags[n] ? 1 : 0;
}

void CTPlotReportType::SetThicknessRange(double lower, double upper) {
  lowerThickness = lower;
  upperThickness = upper;
}

// Calculation.

double CTPlotReportType::GetTotalSurfaceArea(const GADList& dataSets) {
  if (totalAreaSource == AreaFromUser) return userTotalArea.GetValue();
  const GAD* first = dataSets.GetAt(0);
  if (!first) return 0;
  if (totalAreaSource == AreaFromBet) {
    auto* bet = dynamic_cast<CBETReportType*>(first->GetReportType(report_id::Bet));
    return bet ? bet->GetSurfaceArea(dataSets, 0) : 0;
  }
  // A Langmuir fit that failed leaves no area, whatever an earlier one gave; its own pages say why.
  auto* langmuir = dynamic_cast<CLangmuirReportType*>(first->GetReportType(report_id::Langmuir));
  if (!langmuir) return 0;
  const CErrorsHeldBack quiet(*langmuir);
  return langmuir->Calculate(dataSets) && langmuir->IsResultValid() ? langmuir->GetSurfaceArea() : 0;
}

bool CTPlotReportType::CalculateDataSet(const GAD& dataSet, SResult& result) {
  // An overlay is read with its own sample's curve and range, and this report's correction factor.
  const auto* own = dynamic_cast<const CTPlotReportType*>(dataSet.GetReportType(report_id::TPlot));
  if (!own) own = this;
  dataSet.GetReportPoints(result.points, CPressureData::RelativePressure, *this);
  const Equation& equation = own->GetEquation();
  result.plot = ComputeTPlot(
      result.points, [&equation](double x) { return equation.CalcThickness(x); }, own->lowerThickness,
      own->upperThickness);
  if (result.points.GetCount() < 2 || !result.plot.HasLine()) {
    AddErrorById(result.points.GetCount() < 2 ? text::TPlotTooFewPoints : text::TPlotTooFewInRange);
    result.Clear();
    return false;
  }
  result.areas = TPlotAreas(result.plot.line, dataSet.GetValue(GAD::DensityFactor), correctionFactor);
  result.microporeArea = result.totalArea - result.areas.externalArea;
  result.valid = true;
  return true;
}

bool CTPlotReportType::CalculateData(const GADList& dataSets, int count) {
  calculated_ = false;
  count = StartDataSets(count);
  if (count == 0) return false;
  // A data set that this run leaves out keeps no result of an earlier one.
  for (SResult& result : results_) result.Clear();
  const double total = GetTotalSurfaceArea(dataSets);
  results_[0].totalArea = total;
  for (int index = 0; index < count; ++index) {
    headings_.Head(*this, dataSets, index);
    // A total area that the reported sample cannot have is its problem, listed under it: its data are then not
    // without problems, though its line is still fitted.
    const bool noTotal = index == 0 && total <= 0;
    if (noTotal) {
      AddErrorById(totalAreaSource == AreaFromBet ? text::TPlotNoBetArea : text::TPlotNoTotalArea);
      errorPage_ = true;
    }
    if (CalculateDataSet(*dataSets.GetAt(index), results_[index])) {
      if (!noTotal) headings_.NoteSuccess(*this);
      continue;
    }
    errorPage_ = true;
    if (index == 0) return false;
    failed_[index] = true;
  }
  calculated_ = true;
  return true;
}

void CTPlotReportType::AppendScriptData(SScriptDataSeries& series, int dataSet) {
  if (dataSet < 0 || dataSet >= kDataSetCount || !calculated_ || !results_[dataSet].valid) return;
  const STPlotAreas& areas = results_[dataSet].areas;
  series.values.insert(series.values.end(), {areas.externalArea, areas.microporeVolume});
}

std::vector<std::pair<TextId, bool>> CTPlotReportType::Checks() const {
  const SResult& r = results_[0];
  return {{text::TPlotExternalAreaLabel, r.areas.externalArea < 0},
          {text::TPlotMicroporeAreaCheck, r.microporeArea < 0},
          {text::TPlotMicroporeVolumeCheck, r.areas.microporeVolume < 0}};
}

bool CTPlotReportType::FailsValidation(const GADList& dataSets) {
  if (!calculated_) {
    const bool collecting = IsCollectingErrors();
    SetCollectErrors(false);
    Calculate(dataSets);
    SetCollectErrors(collecting);
  }
  const auto checks = Checks();
  return std::any_of(checks.begin(), checks.end(), [](const auto& check) { return check.second; });
}

// The record.

void CTPlotReportType::SetDefaults() {
  CReportType::SetDefaults();
  tablesSelected = graphSelected = true;
  lowerThickness = 3.5;
  upperThickness = 5.0;
  correctionFactor = 1.0;
  thickness.SetDefaults();
  totalAreaSource = AreaFromBet;
  userTotalArea = DSurfaceArea();
  plot.SetDefaults();
  GetPressureRange() = CPressureRange(0.05, 0.7, true);
}

void CTPlotReportType::DefaultNewerOptions() {
  thickness.broekhoffDeBoer.SetDefaults();
  thickness.userDefined.SetDefaults();
  totalAreaSource = AreaFromBet;
  userTotalArea.Value() = kOldUserArea;
}

bool CTPlotReportType::ReadData(ByteReader& in) {
  if (!CReportType::ReadData(in)) return false;
  const int version = StoredVersion();
  in.Read(thickness.selection, thickness.halsey, thickness.harkinsJura, plot, lowerThickness, upperThickness,
          correctionFactor);
  if (version >= 3) {
    in.Read(AsFlag16(tablesSelected), AsFlag16(graphSelected));
  } else {
    // Five words, of which the first two choose the pages and the fourth the summary's use of the t-plot.
    std::array<std::uint16_t, 5> words{};
    for (std::uint16_t& word : words) in.Read(word);
    tablesSelected = words[0] != 0;
    graphSelected = words[1] != 0;
    CSummaryLegacyFlags::Set(CSummaryLegacyFlags::A, kSummaryFlag, words[3] != 0);
  }
  if (version >= 2) {
    in.Read(thickness.carbonBlack, GetPressureRange());
  } else {
    thickness.carbonBlack.SetDefaults();
    GetPressureRange().SetDefaults();
  }
  if (version >= 3) {
    in.Read(thickness.broekhoffDeBoer, thickness.userDefined);
    if (version >= 4) {
      in.Read(thickness.krukJaroniecSayari);
    } else {
      thickness.krukJaroniecSayari.SetDefaults();
    }
    in.Read(totalAreaSource, userTotalArea);
  } else {
    DefaultNewerOptions();
    thickness.krukJaroniecSayari.SetDefaults();
  }
  return in.Good();
}

bool CTPlotReportType::WriteData(ByteWriter& out) const {
  CReportType::WriteData(out);
  return out.Write(thickness.selection, thickness.halsey, thickness.harkinsJura, plot, lowerThickness, upperThickness,
                   correctionFactor, AsFlag16(tablesSelected), AsFlag16(graphSelected), thickness.carbonBlack,
                   GetPressureRange(), thickness.broekhoffDeBoer, thickness.userDefined, thickness.krukJaroniecSayari,
                   totalAreaSource, userTotalArea);
}

// Older records. Their numbers are 4-byte floats.

namespace {

double Float(ByteSpan record, std::size_t offset) { return LegacyValueAt<float>(record, offset); }
bool Byte(ByteSpan record, std::size_t offset) { return LegacyValueAt<std::uint8_t>(record, offset) != 0; }

}  // namespace

void CTPlotReportType::ImportLegacyOptions(CReportListBase&, ByteSpan record) {
  const auto coefficients = [&](Equation& equation, std::array<double, 3> values) {
    for (int i = 0; i < 3; ++i) equation.Coefficient(i) = values[static_cast<std::size_t>(i)];
  };
  const double a = Float(record, 8310);
  const double b = Float(record, 8314);
  const double c = Float(record, 8318);
  switch (LegacyValueAt<std::uint8_t>(record, 8308)) {
    case 0:
      thickness.selection = Equation::eHarkinsJura;
      coefficients(thickness.harkinsJura, {a, b, c});
      break;
    case 1:
      // The older program kept Halsey's exponent's base with the other sign, and its two factors swapped.
      thickness.selection = Equation::eHalsey;
      coefficients(thickness.halsey, {-b, a, c});
      break;
    case 2:
      thickness.selection = Equation::eCarbonBlack;
      coefficients(thickness.carbonBlack, {a, b, c});
      break;
    default:
      break;
  }
  lowerThickness = Float(record, 8322);
  upperThickness = Float(record, 8326);
  correctionFactor = Float(record, 8330);
  graphSelected = LegacyValueAt<std::uint16_t>(record, 8470) != 0;
  tablesSelected = true;
  plot.autoX = plot.autoY = true;
  DefaultNewerOptions();
}

void CTPlotReportType::ImportLegacyOptions(CReportListBase&, ByteSpan record, int, const CStr&) {
  thickness.selection = LegacyValueAt<std::uint8_t>(record, 110) == 1 ? Equation::eHarkinsJura : Equation::eHalsey;
  Equation& equation = *thickness.Selected();
  for (int i = 0; i < 3; ++i) equation.Coefficient(i) = Float(record, 111 + 4 * static_cast<std::size_t>(i));
  lowerThickness = Float(record, 123);
  upperThickness = Float(record, 127);
  tablesSelected = Byte(record, 131);
  correctionFactor = Float(record, 132);
  graphSelected = Byte(record, 136);
  if (record.size() > 136) plot.ImportOldOptions(LegacyPlotOptions(record.subspan(136)));
  DefaultNewerOptions();
}

void CTPlotReportType::ImportLegacyOptions(CReportListBase&, ByteSpan record, const CStr&) {
  const double first = Float(record, 89);
  const double second = Float(record, 93);
  const double third = Float(record, 97);
  if (LegacyValueAt<std::uint8_t>(record, 88) == 1) {
    thickness.selection = Equation::eHarkinsJura;
    for (int i = 0; i < 3; ++i) thickness.harkinsJura.Coefficient(i) = std::array{first, second, third}[i];
  } else {
    thickness.selection = Equation::eHalsey;
    for (int i = 0; i < 3; ++i) thickness.halsey.Coefficient(i) = std::array{second, first, third}[i];
  }
  tablesSelected = Byte(record, 102);
  correctionFactor = Float(record, 103);
  lowerThickness = Float(record, 107);
  upperThickness = Float(record, 111);
  graphSelected = Byte(record, 115);
  ImportLegacyRange(record, 116, plot.autoX, plot.lower.x, plot.upper.x);
  ImportLegacyRange(record, 124, plot.autoY, plot.lower.y, plot.upper.y);
  DefaultNewerOptions();
}
