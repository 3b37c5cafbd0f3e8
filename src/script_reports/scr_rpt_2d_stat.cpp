#include "script_reports/scr_rpt_2d_stat.h"

#include <cmath>

#include "foundation/format.h"
#include "numerics/linear_fit.h"
#include "platform/user_locale.h"
#include "report_model/items/report_rect.h"
#include "report_model/report_exchange_table.h"
#include "report_model/report_options_table.h"
#include "script_reports/column_catalogue.h"
#include "script_tests/coll_table_data.h"
#include "script_tests/record_block_list.h"
#include "texts/adsorptives.h"
#include "texts/bet_report.h"
#include "texts/report_model.h"
#include "texts/script_reports.h"

CScr2DComboBoxData& CScr2DComboBoxData::operator=(const CScr2DComboBoxData& other) {
  xMode = other.xMode;
  xColumn = other.xColumn;
  yColumn = other.yColumn;
  xRange = other.xRange;
  xMinimum = other.xMinimum;
  xMaximum = other.xMaximum;
  xUnitChoice = other.xUnitChoice;
  yUnitChoice = other.yUnitChoice;
  return *this;
}

void CScr2DComboBoxData::SetDefaults() {
  xMode = Elapsed;
  xColumn = 0;
  yColumn = 0;
  xRange = false;
  xMinimum = 0;
  xMaximum = 1;
  xUnitChoice = 0;
  yUnitChoice = 0;
}

bool CScr2DComboBoxData::ReadData(ByteReader& in) {
  return in.Read(xMode, xColumn, yColumn, AsFlag16(xRange), xMinimum, xMaximum, xUnitChoice, yUnitChoice);
}

bool CScr2DComboBoxData::WriteData(ByteWriter& out) const {
  return out.Write(xMode, xColumn, yColumn, AsFlag16(xRange), xMinimum, xMaximum, xUnitChoice, yUnitChoice);
}

namespace {

enum EStat : std::size_t {
  Slope,
  Intercept,
  InterceptXOnY,
  Correlation,
  StdDevX,
  StdDevY,
  Covariance,
  MinX,
  MaxX,
  MinY,
  MaxY,
  LargestDeviation,
  BandSlope,
  BandSpan,
  LargestDifference
};

/// Where x and y stand in the entries, and whether both are recorded.
struct SPositions {
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  bool recorded = false;
};

SPositions FindPositions(const CScrRecordBlock& block, const CScrCollTableData& table,
                         const C2DCommonDataInterface& choice) {
  SPositions positions;
  positions.y = ScrFindColumn(block, table, choice.GetYColumn());
  positions.recorded = ScrIsRecorded(block, positions.y);
  if (choice.GetXMode() == CScr2DComboBoxData::Column) {
    positions.x = ScrFindColumn(block, table, choice.GetXColumn());
    positions.recorded = positions.recorded && ScrIsRecorded(block, positions.x);
  }
  return positions;
}

bool IsXColumn(const CScr2DComboBoxData& choice) { return choice.xMode == CScr2DComboBoxData::Column; }

/// Calls `use` (x, y) for each entry whose x lies in the range, both in the units that they are shown or judged in: the
/// range is kept in the recorded unit, so it is tested first.
template <class Use>
void ForEachPoint(int kind, const CScrRecordBlock& block, CScrCollTableData& table,
                  const C2DCommonDataInterface& choice, EScrUnits shown, Use use) {
  const std::uint32_t count = table.GetEntryCount();
  const SPositions positions = FindPositions(block, table, choice);
  if (count == 0 || !positions.recorded) return;
  const CScr2DComboBoxData& units = choice.Get2DChoice();
  const SScrShownScale xScale =
      IsXColumn(units) ? ScrUnitChoiceScale(kind, units.xColumn, units.xUnitChoice, shown) : SScrShownScale{};
  const SScrShownScale yScale = ScrUnitChoiceScale(kind, units.yColumn, units.yUnitChoice, shown);
  const std::uint32_t first = SScrEntry{table.GetEntry(0)}.Time();
  for (std::uint32_t i = 0; i < count; ++i) {
    const SScrEntry entry{table.GetEntry(i)};
    double x = 0;
    switch (choice.GetXMode()) {
      case CScr2DComboBoxData::Time:
        x = entry.Time() / 60'000.0;
        break;
      case CScr2DComboBoxData::Elapsed:
        x = (static_cast<double>(entry.Time()) - first) / 60'000.0;
        break;
      default:
        x = entry.Value(positions.x);
    }
    if (choice.GetXRangeFlag() && (x < choice.GetXMinimum() || x > choice.GetXMaximum())) continue;
    use(xScale(x), yScale(entry.Value(positions.y)));
  }
}

bool IsFitStatistic(std::size_t statistic) {
  return statistic == Slope || statistic == Intercept || statistic == InterceptXOnY || statistic == Correlation ||
         statistic == Covariance || statistic == LargestDeviation;
}

/// The group of units that a statistic follows: y over x, y, x, or none.
enum class EUnits { YPerX, Y, X, None, XY, XMinusY };

EUnits UnitsOf(std::size_t statistic) {
  switch (statistic) {
    case Slope:
    case BandSlope:
      return EUnits::YPerX;
    case Covariance:
      return EUnits::XY;
    case Intercept:
    case StdDevY:
    case MinY:
    case MaxY:
      return EUnits::Y;
    case LargestDifference:
      return EUnits::XMinusY;
    case Correlation:
    case LargestDeviation:
      return EUnits::None;
    default:
      return EUnits::X;
  }
}

CStr XUnit(int kind, const CScr2DComboBoxData& choice, EScrUnits units) {
  if (!IsXColumn(choice)) return text::MinutesAbbreviation;
  return ScrUnitChoiceText(kind, choice.xColumn, choice.xUnitChoice, units);
}

CStr YUnit(int kind, const CScr2DComboBoxData& choice, EScrUnits units) {
  return ScrUnitChoiceText(kind, choice.yColumn, choice.yUnitChoice, units);
}

CStr XFormat(int kind, const CScr2DComboBoxData& choice, double value) {
  return IsXColumn(choice) ? ScrColumnValue(kind, choice.xColumn, value)
                           : CStr(Format(L"%.4f", DecimalPoint()) % value);
}

}  // namespace

CScrRpt2DStat::CScrRpt2DStat(int scriptKind) : CScrRptItem(scriptKind), CScrShowIfBase(scriptKind) {
  CScrRpt2DStat::SetDefaults();
}

void CScrRpt2DStat::SetDefaults() {
  GetShowIfData().SetDefaults();
  choice.SetDefaults();
  stats.SetDefaults();
  title = text::ScrRpt2DName;
}

bool CScrRpt2DStat::ReadData(ByteReader& in) {
  const std::uint8_t version = StoredVersion();
  SetDefaults();
  ReadShowIf(in, version, 10);
  if (version >= 8) return stats.ReadBody(in, choice, title);
  const std::uint16_t mode = in.U16();
  if (version >= 6) {
    choice.xMode = mode;
  } else {
    choice.xMode = mode == 0 ? CScr2DComboBoxData::Column : CScr2DComboBoxData::Time;  // A flag: x is the time.
  }
  in.Read(choice.xColumn, choice.yColumn, AsFlag16(choice.xRange), choice.xMinimum, choice.xMaximum);
  if (version == 7) {
    stats.ReadShown(in, kCount);
    title = in.Str();
    stats.ReadPair(in, 0);
    in.Read(choice.xUnitChoice, choice.yUnitChoice);
    stats.ReadPair(in, 1);
    stats.ReadTexts(in);
    stats.ReadMessages(in);
    return in.Good();
  }
  stats.ReadShown(in, version == 1 ? 11 : version == 2 ? 14 : kCount);
  title = in.FixedNarrow(64);
  if (version >= 4) stats.ReadPair(in, 0);
  if (version >= 5) {
    in.Read(choice.xUnitChoice, choice.yUnitChoice);
    stats.ReadPair(in, 1);
    stats.ReadNarrowTexts(in);
    stats.ReadMessages(in);
  }
  return in.Good();
}

bool CScrRpt2DStat::WriteData(ByteWriter& out) const {
  GetShowIfData().Write(out);
  return stats.WriteBody(out, choice, title);
}

void CScrRpt2DStat::CollectPoints(int scriptKind, const CScrRecordBlock& block, CScrCollTableData& table,
                                  CNumLinearRegression& fit, CRunningStatistics& x, CRunningStatistics& y,
                                  const C2DCommonDataInterface& choice, EScrUnits units) {
  ForEachPoint(scriptKind, block, table, choice, units, [&](double px, double py) {
    fit.Add(px, py);
    x.Add(px);
    y.Add(py);
  });
}

void CScrRpt2DStat::CollectBandPoints(int scriptKind, const CScrRecordBlock& block, CScrCollTableData& table,
                                      const CNumLinearRegression& fit, CNumLinearRegression& bandFit,
                                      SScrBandRecord& band, const C2DCommonDataInterface& choice, EScrUnits units) {
  const bool hasLine = fit.GetCount() >= 2;
  const double slope = fit.GetSlope();
  const double intercept = fit.GetIntercept();
  ForEachPoint(scriptKind, block, table, choice, units, [&](double x, double y) {
    if (band.lower <= y && y <= band.upper) {
      bandFit.Add(x, y);
      band.bandXMin = std::min(band.bandXMin, x);
      band.bandXMax = std::max(band.bandXMax, x);
    }
    if (hasLine) {
      const double predicted = slope * x + intercept;
      const double deviation = predicted > 0 ? std::abs(y - predicted) / predicted : 0;
      band.fittedNotAbove0 = band.fittedNotAbove0 || !(predicted > 0);
      band.largestDeviation = std::max(band.largestDeviation, deviation);
    }
    band.largestDifference = std::max(band.largestDifference, std::abs(x - y));
  });
}

bool CScrRpt2DStat::GetStatistic(std::size_t statistic, const CNumLinearRegression& fit,
                                 const CNumLinearRegression& bandFit, const CRunningStatistics& x,
                                 const CRunningStatistics& y, const SScrBandRecord& band, double& value,
                                 bool& fitStatistic) {
  value = 0;
  fitStatistic = IsFitStatistic(statistic);
  const bool bandHasLine = bandFit.GetCount() >= 2;
  switch (statistic) {
    case Slope:
      value = fit.GetSlope();
      return true;
    case Intercept:
      value = fit.GetIntercept();
      return true;
    case InterceptXOnY:
      value = fit.GetInterceptXOnY();
      return true;
    case Correlation:
      value = fit.GetCorrelation();
      return true;
    case StdDevX:
      value = x.GetStdDev();
      return true;
    case StdDevY:
      value = y.GetStdDev();
      return true;
    case Covariance:
      value = fit.GetCovariance();
      return true;
    case MinX:
      value = x.GetMin();
      return true;
    case MaxX:
      value = x.GetMax();
      return true;
    case MinY:
      value = y.GetMin();
      return true;
    case MaxY:
      value = y.GetMax();
      return true;
    case LargestDeviation:
      value = band.largestDeviation;
      return true;
    case BandSlope:
      value = bandHasLine ? bandFit.GetSlope() : kNoValue;
      return true;
    case BandSpan: {
      const double slope = bandFit.GetSlope();
      value = !bandHasLine ? kNoValue : slope != 0 ? (band.upper - band.lower) / slope : 0;
      return true;
    }
    case LargestDifference:
      value = band.largestDifference;
      return true;
    default:
      return false;
  }
}

SScrStatFigure CScrRpt2DStat::GetFigure(std::size_t statistic, const CNumLinearRegression& fit,
                                        const CNumLinearRegression& bandFit, const CRunningStatistics& x,
                                        const CRunningStatistics& y, const SScrBandRecord& band) {
  double value = 0;
  bool fitStatistic = false;
  if (!GetStatistic(statistic, fit, bandFit, x, y, band, value, fitStatistic)) return SScrStatFigure::None({});
  if (fit.GetCount() == 0) return SScrStatFigure::None(CStr(text::ScrRptTooFewPoints));
  if (fitStatistic && fit.GetCount() < 2) return SScrStatFigure::None(CStr(text::ScrRptTooFewPoints));
  const bool ofBand = statistic == BandSlope || statistic == BandSpan;
  if (ofBand && value == kNoValue)
    return SScrStatFigure::None(LoadFormat(text::ScrStat2DBandTooFew) % band.lower % band.upper);
  // The extremes are exact where sums would round: three x of 0.1 leave a determinant of about 1e-17, not 0.
  const bool sameX = x.GetMin() == x.GetMax();
  const bool sameY = y.GetMin() == y.GetMax();
  const bool onLine = statistic == Slope || statistic == Intercept || statistic == Correlation ||
                      statistic == LargestDeviation || ofBand;
  if (sameX && onLine) return SScrStatFigure::None(CStr(text::ScrNoLineSameX));
  if (ofBand && band.bandXMin == band.bandXMax)
    return SScrStatFigure::None(LoadFormat(text::ScrNoBandLineSameX) % band.lower % band.upper);
  if (statistic == Correlation && sameY) return SScrStatFigure::None(CStr(text::ScrNoCorrelationSameY));
  if (statistic == Correlation && !CorrelationOf(fit.GetCount(), value))
    return SScrStatFigure::NotJudged(value, CStr(text::CorrelationNotJudged));
  // Two points lie on their line, so they deviate from it by 0 whatever they are, as r is 1.
  if (statistic == LargestDeviation && !CorrelationOf(fit.GetCount(), value))
    return SScrStatFigure::NotJudged(value, CStr(text::CorrelationNotJudged));
  if (statistic == LargestDeviation && band.fittedNotAbove0)
    return SScrStatFigure::NotJudged(value, CStr(text::ScrNotJudgedFittedNotAbove0));
  if (statistic == InterceptXOnY && sameY) return SScrStatFigure::NotJudged(value, CStr(text::ScrNotJudgedSameY));
  if (statistic == BandSpan && (band.upper == band.lower || bandFit.GetSlope() == 0))
    return SScrStatFigure::NotJudged(value, CStr(text::ScrNotJudgedFlatBand));
  return SScrStatFigure::Defined(value);
}

CStr CScrRpt2DStat::GetStatUnit(int scriptKind, std::size_t statistic, const CScr2DComboBoxData& choice,
                                EScrUnits units) {
  const CStr x = XUnit(scriptKind, choice, units);
  const CStr y = YUnit(scriptKind, choice, units);
  switch (UnitsOf(statistic)) {
    case EUnits::YPerX:
      return MakeFormat(L"%s / %s") % y % x;
    case EUnits::XY:
      return MakeFormat(L"%s %s") % x % y;
    case EUnits::XMinusY:
      return MakeFormat(L"%s - %s") % x % y;
    case EUnits::Y:
      return y;
    case EUnits::X:
      return x;
    default:
      return {};
  }
}

CStr CScrRpt2DStat::DefaultFormat(int scriptKind, std::size_t statistic, const CScr2DComboBoxData& choice,
                                  double value) {
  switch (statistic) {
    case Slope:
    case Covariance:
    case BandSlope:  // In the user's notation, as the columns' own formats are.
      return Format(L"%g", DecimalPoint()) % value;
    case Correlation:
    case LargestDeviation:
      return Format(L"%.6f", DecimalPoint()) % value;
    default:
      return UnitsOf(statistic) == EUnits::X ? XFormat(scriptKind, choice, value)
                                             : ScrColumnValue(scriptKind, choice.yColumn, value);
  }
}

struct CScrRpt2DStat::SComputed {
  bool xRecorded = true;
  bool yRecorded = false;
  int points = 0;
  SScrBandRecord band;
  std::array<SScrStatFigure, kCount> values{};
};

CScrRpt2DStat::SComputed CScrRpt2DStat::Compute(const CScrRecordBlock* block, CScrCollTableData* table,
                                                EScrUnits units) const {
  SComputed computed;
  if (!block || !table) return computed;
  const SPositions positions = FindPositions(*block, *table, *this);
  computed.yRecorded = ScrIsRecorded(*block, positions.y);
  computed.xRecorded = !IsXColumn(choice) || ScrIsRecorded(*block, positions.x);
  CNumLinearRegression fit;
  CRunningStatistics x;
  CRunningStatistics y;
  CollectPoints(GetScriptKind(), *block, *table, fit, x, y, *this, units);
  computed.points = fit.GetCount();
  if (computed.points == 0) return computed;
  const double spread = y.GetMax() - y.GetMin();
  computed.band.lower = y.GetMin() + 0.1 * spread;
  computed.band.upper = y.GetMin() + 0.9 * spread;
  CNumLinearRegression bandFit;
  CollectBandPoints(GetScriptKind(), *block, *table, fit, bandFit, computed.band, *this, units);
  for (std::size_t i = 0; i < kCount; ++i) computed.values[i] = GetFigure(i, fit, bandFit, x, y, computed.band);
  return computed;
}

bool CScrRpt2DStat::HasAnyLimits() const {
  for (std::size_t i = 0; i < kCount; ++i)
    if (stats.HasLimits(i)) return true;
  return false;
}

void CScrRpt2DStat::StatCells(std::size_t i, const SComputed& shown, const SComputed* judged, CStr& value,
                              CStr& unit) const {
  const auto fallback = [this, i](double v) { return DefaultFormat(GetScriptKind(), i, choice, v); };
  // A statistic with limits is judged, and shown, in the units that its limits are in.
  const bool verdict = judged && stats.HasLimits(i);
  const SScrStatFigure& figure = (verdict ? *judged : shown).values[i];
  if (!figure.shown) {  // The reason stands in the value's place.
    value = CStr();
    unit = figure.reason;
    return;
  }
  value = stats.FormatValue(i, figure.value, fallback);
  unit = GetStatUnit(GetScriptKind(), i, choice, verdict ? EScrUnits::Choice : EScrUnits::Shown);
  if (verdict) {
    unit = stats.GetVerdictLine(i, figure.value, value, unit, fallback, figure.reason);
    value = CStr();
  }
}

CStr CScrRpt2DStat::XText() const {
  switch (choice.xMode) {
    case CScr2DComboBoxData::Time:
      return text::ScrRptChoiceTime;
    case CScr2DComboBoxData::Elapsed:
      return text::ScrRptChoiceElapsed;
    default:
      return ScrColumnName(GetScriptKind(), choice.xColumn);
  }
}

void CScrRpt2DStat::FillList(CReportOptionsTable& list, const CScrRecordBlock* block, CScrCollTableData* table) const {
  const int kind = GetScriptKind();
  list.ClearBoth();
  const SComputed computed = Compute(block, table, EScrUnits::Shown);
  const SComputed judged = HasAnyLimits() ? Compute(block, table, EScrUnits::Choice) : computed;
  if (!computed.xRecorded) list.AddRow(L" ", text::ScrRptColumnNotRecorded);
  list.AddRow(MakeFormat(L"%s %s") % ScrColumnName(kind, choice.yColumn) % CStr(text::ScrRptAgainst), XText());
  if (choice.xRange) {
    if (!IsXColumn(choice)) {
      const TextId range = choice.xMode == CScr2DComboBoxData::Time ? text::ScrRptTimeRange : text::ScrRptElapsedRange;
      list.AddRow(L" ", LoadFormat(range) % choice.xMinimum % choice.xMaximum);
    } else {
      list.AddRow(L" ",
                  LoadFormat(text::ScrRptColumnFrom) % ScrColumnRecordedValue(kind, choice.xColumn, choice.xMinimum));
      list.AddRow(L" ", LoadFormat(text::ScrRptColumnTo) %
                            ScrColumnRecordedValue(kind, choice.xColumn, choice.xMaximum) %
                            ScrColumnUnit(kind, choice.xColumn));
    }
  }
  if (!computed.yRecorded) list.AddRow(L" ", text::ScrRptColumnNotRecorded);
  if (computed.points == 0) return list.AddRow(L" ", text::ScrRptTooFewPoints);
  for (std::size_t i = 0; i < kCount; ++i) {
    if (!stats.IsShown(i)) continue;
    const CStr label = stats.Label(i).IsEmpty() ? CStr(text::ScrStat2DSlope + static_cast<int>(i)) : stats.Label(i);
    CStr value;
    CStr unit;
    StatCells(i, computed, &judged, value, unit);
    list.AddRow(MakeFormat(L"%s:") % label, ScrStatCellText(value, unit));
  }
}

CReportDataItemBase* CScrRpt2DStat::AddToReport(CReportTypeData* page, CReportModel& model,
                                                CReportDataItemBase* previous, const CScrRecordBlock* block,
                                                CScrCollTableData* table, CSampleLog* /*log*/, bool exchange,
                                                const CStr& reportTitle) {
  if (exchange) {
    CReportExchangeTable rows(page, previous, reportTitle, title, model);
    const SComputed computed = Compute(block, table, EScrUnits::Shown);
    for (std::size_t i = 0; computed.points > 0 && i < kCount; ++i) {
      if (!stats.IsShown(i)) continue;
      CStr value;
      CStr unit;
      StatCells(i, computed, nullptr, value, unit);
      rows.AddRow(stats.Label(i).IsEmpty() ? CStr(text::ScrStat2DSlope + static_cast<int>(i)) : stats.Label(i), value,
                  unit);
    }
    rows.BuildColumns();
    return rows.GetItem();
  }
  CReportOptionsTable list(page, previous, title, kReportLeft, kReportRight, model);
  list.SetLabelFraction(0.33);
  FillList(list, block, table);
  return list.GetItem();
}

CReportDataItemBase* CScrRpt2DStat::AddOptionsListing(CReportTypeData* page, CReportModel& model,
                                                      CReportDataItemBase* previous) {
  const int kind = GetScriptKind();
  CReportOptionsTable list(page, previous, text::ScrRpt2DListing, kReportLeft, kReportRight, model);
  list.AddRow(text::ScrRptNameLabel, title);
  AddShowIfRows(list);
  list.AddRow(text::ScrRptXLabel, XText());
  list.AddRow(text::ScrRptYLabel, ScrColumnName(kind, choice.yColumn));
  for (std::size_t i = 0; i < kCount; ++i) {
    const CStr label(text::ScrStat2DSlope + static_cast<int>(i));
    const bool simple = i == StdDevX || i == StdDevY || (i >= MinX && i <= MaxY);
    if (simple || !stats.IsShown(i)) {
      list.AddRow(label, stats.IsShown(i) ? text::Yes : text::No);
      continue;
    }
    const auto fallback = [this, i](double v) { return DefaultFormat(GetScriptKind(), i, choice, v); };
    // The limits are listed in the units in which they judge.
    stats.AddListingRows(list, i, label, GetStatUnit(kind, i, choice, EScrUnits::Choice), fallback);
  }
  return list.GetItem();
}
