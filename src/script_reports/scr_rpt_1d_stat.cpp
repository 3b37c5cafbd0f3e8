#include "script_reports/scr_rpt_1d_stat.h"

#include "foundation/format.h"
#include "platform/user_locale.h"
#include "report_model/items/report_rect.h"
#include "report_model/report_exchange_table.h"
#include "report_model/report_options_table.h"
#include "script_reports/column_catalogue.h"
#include "script_tests/coll_table_data.h"
#include "script_tests/record_block_list.h"
#include "texts/adsorptives.h"
#include "texts/report_model.h"
#include "texts/script_reports.h"

CScr1DComboBoxData& CScr1DComboBoxData::operator=(const CScr1DComboBoxData& other) {
  column = other.column;
  windowMinutes = other.windowMinutes;
  unitChoice = other.unitChoice;
  return *this;
}

void CScr1DComboBoxData::SetDefaults() {
  column = 0;
  windowMinutes = 60;
  unitChoice = 0;
}

CScrRpt1DStat::CScrRpt1DStat(int scriptKind) : CScrRptItem(scriptKind), CScrShowIfBase(scriptKind) {
  CScrRpt1DStat::SetDefaults();
}

void CScrRpt1DStat::SetDefaults() {
  GetShowIfData().SetDefaults();
  choice.SetDefaults();
  stats.SetDefaults();
  title = text::ScrRpt1DName;
}

bool CScrRpt1DStat::ReadData(ByteReader& in) {
  const std::uint8_t version = StoredVersion();
  SetDefaults();
  ReadShowIf(in, version, 8);
  if (version >= 6) return stats.ReadBody(in, choice, title);
  choice.column = in.U16();
  stats.ReadShown(in, version == 1 ? std::size_t{5} : std::size_t{kCount});
  title = version <= 4 ? in.FixedNarrow(64) : in.Str();
  if (version >= 2) choice.windowMinutes = in.U16();
  if (version >= 3) stats.ReadPair(in, 0);
  if (version >= 4) {
    choice.unitChoice = in.U16();
    stats.ReadPair(in, 1);
  }
  if (version == 4) {
    stats.ReadNarrowTexts(in);
    stats.ReadMessages(in);
  } else if (version == 5) {
    stats.ReadTexts(in);
    stats.ReadMessages(in);
  }
  return in.Good();
}

bool CScrRpt1DStat::WriteData(ByteWriter& out) const {
  GetShowIfData().Write(out);
  return stats.WriteBody(out, choice, title);
}

double CScrRpt1DStat::AccumulateColumn(CRunningStatistics& stats, std::uint16_t position, CScrCollTableData& table,
                                       std::uint16_t windowMinutes, const SScrShownScale& scale) {
  const std::uint32_t count = table.GetEntryCount();
  if (count == 0) return 0;
  const std::uint32_t window = std::uint32_t{windowMinutes} * 60'000;
  double largest = 0;
  std::uint32_t start = 0;
  double low = 0;
  double high = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    const SScrEntry entry{table.GetEntry(i)};
    const double value = scale(entry.Value(position));
    const std::uint32_t time = entry.Time();
    stats.Add(value);
    if (i == 0) {
      start = time;
      low = high = value;
    } else if (time - start < window) {
      low = std::min(low, value);
      high = std::max(high, value);
    } else {
      largest = std::max(largest, high - low);
      start = time;
      low = high = value;
    }
  }
  return std::max(largest, high - low);
}

bool CScrRpt1DStat::GetStatistic(std::size_t statistic, const CRunningStatistics& stats, CScrCollTableData& table,
                                 double windowRange, double& value) {
  value = 0;
  switch (statistic) {
    case Mean:
      value = stats.GetMean();
      return true;
    case StdDev:
      value = stats.GetStdDev();
      return true;
    case RelStdDev:
      value = stats.GetRelStdDev();
      return true;
    case Minimum:
      value = stats.GetMin();
      return true;
    case Maximum:
      value = stats.GetMax();
      return true;
    case Elapsed: {
      const std::uint32_t count = table.GetEntryCount();
      if (count == 0) return true;
      const std::uint32_t first = SScrEntry{table.GetEntry(0)}.Time();  // Copied before another block loads.
      const std::uint32_t last = SScrEntry{table.GetEntry(count - 1)}.Time();
      value = static_cast<double>((last - first + 29'000U) / 60'000U);
      return true;
    }
    case WindowRange:
      value = windowRange;
      return true;
    default:
      return false;
  }
}

SScrStatFigure CScrRpt1DStat::GetFigure(std::size_t statistic, const CRunningStatistics& stats,
                                        CScrCollTableData& table, double windowRange) {
  double value = 0;
  if (!GetStatistic(statistic, stats, table, windowRange, value)) return SScrStatFigure::None({});
  if (stats.GetCount() == 0) return SScrStatFigure::None(CStr(text::ScrRptRecordingEmpty));
  if (statistic == RelStdDev && !(stats.GetMean() > 0))
    return SScrStatFigure::NotJudged(value, CStr(text::ScrNotJudgedMeanNotAbove0));
  return SScrStatFigure::Defined(value);
}

CStr CScrRpt1DStat::GetStatUnit(int scriptKind, std::size_t statistic, const CScr1DComboBoxData& choice,
                                EScrUnits units) {
  if (statistic == RelStdDev) return {};
  if (statistic == Elapsed) return text::MinutesAbbreviation;
  return ScrUnitChoiceText(scriptKind, choice.column, choice.unitChoice, units);
}

CStr CScrRpt1DStat::DefaultFormat(int scriptKind, std::size_t statistic, std::uint16_t column, double value) {
  // In the user's notation, as the columns' own formats are.
  if (statistic == RelStdDev) return Format(L"%.6f (%.4f%%)", DecimalPoint()) % value % (value * 100);
  if (statistic == Elapsed) return Format(L"%.0f", DecimalPoint()) % value;
  return ScrColumnValue(scriptKind, column, value);
}

CStr CScrRpt1DStat::StatName(std::size_t statistic, std::uint16_t windowMinutes) {
  return LoadFormat(text::ScrStatMean + static_cast<int>(statistic)) % windowMinutes;
}

struct CScrRpt1DStat::SComputed {
  bool recorded = false;
  std::array<SScrStatFigure, kCount> values{};
  /// In the unit of the unit choice, in which the limits are.
  std::array<SScrStatFigure, kCount> judged{};
};

CScrRpt1DStat::SComputed CScrRpt1DStat::Compute(const CScrRecordBlock* block, CScrCollTableData* table) const {
  SComputed computed;
  if (!block || !table) return computed;
  const std::uint16_t position = ScrFindColumn(*block, *table, choice.column);
  computed.recorded = ScrIsRecorded(*block, position);
  if (!computed.recorded) return computed;
  const auto take = [&](EScrUnits units, std::array<SScrStatFigure, kCount>& values) {
    CRunningStatistics accumulated;
    const double range = AccumulateColumn(accumulated, position, *table, choice.windowMinutes,
                                          ScrUnitChoiceScale(GetScriptKind(), choice.column, choice.unitChoice, units));
    for (std::size_t i = 0; i < kCount; ++i) values[i] = GetFigure(i, accumulated, *table, range);
  };
  take(EScrUnits::Shown, computed.values);
  bool judged = false;
  for (std::size_t i = 0; i < kCount; ++i) judged = judged || stats.HasLimits(i);
  if (judged) take(EScrUnits::Choice, computed.judged);
  return computed;
}

void CScrRpt1DStat::StatCells(std::size_t i, const SComputed& computed, bool verdicts, CStr& value, CStr& unit) const {
  const auto fallback = [this, i](double v) { return DefaultFormat(GetScriptKind(), i, choice.column, v); };
  const bool verdict = verdicts && stats.HasLimits(i);
  const SScrStatFigure& figure = verdict ? computed.judged[i] : computed.values[i];
  if (!figure.shown) {  // The reason stands in the value's place.
    value = CStr();
    unit = figure.reason;
    return;
  }
  if (verdict) {  // The verdict line stands in the second part of the cell.
    unit = stats.GetVerdictLine(i, figure.value, stats.FormatValue(i, figure.value, fallback),
                                GetStatUnit(GetScriptKind(), i, choice, EScrUnits::Choice), fallback, figure.reason);
    value = CStr();
    return;
  }
  value = stats.FormatValue(i, figure.value, fallback);
  unit = GetStatUnit(GetScriptKind(), i, choice);
}

void CScrRpt1DStat::FillList(CReportOptionsTable& list, const CScrRecordBlock* block, CScrCollTableData* table) const {
  list.ClearBoth();
  const SComputed computed = Compute(block, table);
  if (!computed.recorded) list.AddRow(L" ", text::ScrRptColumnNotRecorded);
  list.AddRow(L" ", ScrColumnName(GetScriptKind(), choice.column));
  if (!computed.recorded) return;
  for (std::size_t i = 0; i < kCount; ++i) {
    if (!stats.IsShown(i)) continue;
    const CStr label = stats.Label(i).IsEmpty() ? StatName(i, choice.windowMinutes) : stats.Label(i);
    CStr value;
    CStr unit;
    StatCells(i, computed, true, value, unit);
    list.AddRow(MakeFormat(L"%s:") % label, ScrStatCellText(value, unit));
  }
}

CReportDataItemBase* CScrRpt1DStat::AddToReport(CReportTypeData* page, CReportModel& model,
                                                CReportDataItemBase* previous, const CScrRecordBlock* block,
                                                CScrCollTableData* table, CSampleLog* /*log*/, bool exchange,
                                                const CStr& reportTitle) {
  if (exchange) {
    CReportExchangeTable rows(page, previous, reportTitle, title, model);
    const SComputed computed = Compute(block, table);
    for (std::size_t i = 0; computed.recorded && i < kCount; ++i) {
      if (!stats.IsShown(i)) continue;
      CStr value;
      CStr unit;
      StatCells(i, computed, false, value, unit);
      rows.AddRow(stats.Label(i).IsEmpty() ? StatName(i, choice.windowMinutes) : stats.Label(i), value, unit);
    }
    rows.BuildColumns();
    return rows.GetItem();
  }
  CReportOptionsTable list(page, previous, title, kReportLeft, kReportRight, model);
  list.SetLabelFraction(0.33);
  FillList(list, block, table);
  return list.GetItem();
}

CReportDataItemBase* CScrRpt1DStat::AddOptionsListing(CReportTypeData* page, CReportModel& model,
                                                      CReportDataItemBase* previous) {
  CReportOptionsTable list(page, previous, text::ScrRpt1DListing, kReportLeft, kReportRight, model);
  list.AddRow(text::ScrRptNameLabel, title);
  AddShowIfRows(list);
  list.AddRow(text::ScrRptColumnLabel, ScrColumnName(GetScriptKind(), choice.column));
  for (std::size_t i = 0; i < kCount; ++i) {
    const CStr label = StatName(i, choice.windowMinutes);
    if (!stats.IsShown(i)) {
      list.AddRow(label, text::No);
      continue;
    }
    const auto fallback = [this, i](double v) { return DefaultFormat(GetScriptKind(), i, choice.column, v); };
    // The limits are listed in the unit in which they judge.
    stats.AddListingRows(list, i, label, GetStatUnit(GetScriptKind(), i, choice, EScrUnits::Choice), fallback);
  }
  return list.GetItem();
}
