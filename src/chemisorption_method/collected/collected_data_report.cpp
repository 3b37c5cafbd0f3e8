// The listings of CollectedData.

#include <functional>
#include <limits>

#include "chemisorption_method/collected/cad.h"
#include "chemisorption_method/collected/collected_data.h"
#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "foundation/format.h"
#include "report_model/export_opts.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "samples/sample_status.h"
#include "texts/chem_conditions.h"
#include "texts/chem_tasks.h"
#include "texts/collected_data.h"
#include "texts/units.h"

namespace {

using enum CPressureData::Column;
using Pair = COrdanePressureEntryPair;

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
constexpr int kValueWidth = 87;
constexpr int kMarkWidth = 40;
constexpr TextId kExclusionHeadings[] = {text::ListingExcludedDifference, text::ListingExcludedSinfelt,
                                         text::ListingExcludedLangmuir, text::ListingExcludedFreundlich,
                                         text::ListingExcludedTemkin};

/// Where a table goes.
struct Place {
  CReportTypeData* page;
  CReportModel& model;
  CReportDataItemBase* previous;
  bool headings;
};

/// A column of a table with one `Row` to a line. It shows `text`, or else `number`, or else nothing.
template <class Row>
struct Column {
  CStr heading{};
  std::function<CStr(const Row&)> text{};
  std::function<double(const Row&)> number{};
  SNumericFormat format = SNumericFormat::Fixed(0, 0);
  int width = 0;  ///< 0 for an even share.
};

template <class Value, class Row>
Column<Row> ValueColumn(TextId heading, std::function<double(const Row&)> value) {
  return {.heading = LoadFormat(heading) % Value().GetUnitsLabel(),
          .number = [value](const Row& row) { return Value(value(row)).GetDisplayValue(); },
          .format = Value().GetNumericFormat()};
}

template <class Row>
CReportDataItemBase* AddTable(const Place& place, const CStr& title, const std::vector<Column<Row>>& columns,
                              const auto& rows, EReportAlignment alignment) {
  CReportStdTable table(place.headings, place.page, place.previous, title, std::ssize(columns), kReportLeft,
                        kReportRight, place.model);
  for (int i = 0; const Column<Row>& column : columns) {
    STableColumnInfo* info = table.AddColumn(i, column.heading);
    info->alignment = alignment;
    if (column.width > 0) info->displayWidth = column.width;
    ApplyColumnFormat(info, column.format);
    for (const Row& row : rows) {
      if (column.number) {
        table.AddNumber(i, column.number(row));
      } else {
        table.AddString(i, column.text ? column.text(row) : CStr());
      }
    }
    ++i;
  }
  return table.GetItem();
}

/// The columns of one of the two analyses. Those that the options leave out are there, but empty.
class SeriesColumns {
 public:
  SeriesColumns(const CAD& data, const CExportOpts& options, bool repeat)
      : data_(data), options_(options), repeat_(repeat) {}

  /// The seconds since the run's first point, as numbers that a workbook can calculate with; entered points have none.
  Column<Pair> Code() const {
    if (data_.GetSample().GetTypeWord() == sample_status::Entered) {
      const auto none = [*this](const Pair& pair) { return PointOf(pair) ? CStr(L"---") : CStr(); };
      return Shown(options_.codes, Prefixed({.heading = text::ListingElapsedHeading, .text = none}));
    }
    const auto seconds = [*this](const Pair& pair) {
      const CPressureData* point = PointOf(pair);
      return point ? static_cast<double>(point->option) : kNoValue;
    };
    return Shown(options_.codes, Prefixed({.heading = text::ListingElapsedHeading, .number = seconds}));
  }
  Column<Pair> Pressure() const {
    const auto pressure = [*this](const Pair& pair) { return ValueOf(pair, AbsolutePressure); };
    return Shown(true, Prefixed(ValueColumn<DPressureAbs, Pair>(text::ListingPressureHeading, pressure)));
  }
  Column<Pair> Adsorbed() const {
    return Shown(options_.quantities, Quantity(text::ListingAdsorbedHeading, QuantityAdsorbed));
  }
  Column<Pair> Dosed() const { return Shown(options_.codes, Quantity(text::ListingDosedHeading, QuantityDosed)); }

 private:
  const CPressureData* PointOf(const Pair& pair) const {
    if (repeat_) return pair.HasSecond() ? pair.second : nullptr;
    return pair.HasFirst() ? pair.first : nullptr;
  }
  double ValueOf(const Pair& pair, int column) const { return PointOf(pair) ? (*PointOf(pair))[column] : kNoValue; }
  Column<Pair> Quantity(TextId heading, int column) const {
    return Prefixed(ValueColumn<DVolumeAds, Pair>(
        heading, [*this, column](const Pair& pair) { return data_.PerGram(ValueOf(pair, column)); }));
  }
  Column<Pair> Prefixed(Column<Pair> column) const {
    if (repeat_) column.heading = CStr(text::RepeatAnalysisLabel) + L" " + column.heading;
    return column;
  }
  static Column<Pair> Shown(bool shown, Column<Pair> column) {
    if (!shown) column = {};
    column.width = kValueWidth;
    return column;
  }

  const CAD& data_;
  const CExportOpts& options_;
  bool repeat_;
};

CReportDataItemBase* AddIsothermTable(const Place& place, const CAD& data, const CExportOpts& options) {
  const SeriesColumns first(data, options, false);
  const SeriesColumns repeat(data, options, true);
  return AddTable<Pair>(place, text::ListingIsothermTitle,
                        {first.Code(), first.Pressure(), first.Adsorbed(), first.Dosed(), repeat.Code(),
                         repeat.Pressure(), repeat.Adsorbed(), repeat.Dosed()},
                        data.GetPairs(), EReportAlignment::Right);
}

CReportDataItemBase* AddExclusionTable(const Place& place, const CAD& data, const CExportOpts& options) {
  const SeriesColumns first(data, options, false);
  const SeriesColumns repeat(data, options, true);
  std::vector columns{first.Code(), first.Pressure(), first.Adsorbed(), repeat.Pressure(), repeat.Adsorbed()};
  for (int bit = 0; bit < std::ssize(kExclusionHeadings); ++bit) {
    const auto mark = [bit](const Pair& pair) {
      return CStr(pair.HasFirst() && pair.first->TestFlag(bit) ? L"X" : L"");
    };
    columns.push_back({.heading = kExclusionHeadings[bit], .text = mark, .width = kMarkWidth});
  }
  return AddTable(place, L"   ", columns, data.GetPairs(), EReportAlignment::Center);
}

CReportDataItemBase* AddExperimentTable(const Place& place, const CExperimentLog& log, bool withFurnace) {
  using Event = CExperimentEvent;
  std::vector<Column<Event>> columns{
      {.heading = text::ExperimentNumberHeading, .number = &Event::number},
      {.heading = text::ExperimentTaskHeading, .text = &Event::stepText},
      {.heading = text::ExperimentStartHeading, .text = &Event::GetTimeText},
      {.heading = text::ExperimentGasHeading, .text = &Event::GetDetailText},
  };
  if (withFurnace)
    columns.push_back(ValueColumn<DTaskTemperature, Event>(text::ExperimentFurnaceHeading, &Event::firstTemperature));
  columns.push_back(ValueColumn<DTaskTemperature, Event>(text::ExperimentSampleHeading, &Event::secondTemperature));
  columns.push_back({.heading = text::ExperimentDurationHeading, .number = &Event::value});
  // A step's pressure is shown as a pressure is read; only the isotherm's points keep their finer step.
  columns.push_back(ValueColumn<DPressureReading, Event>(text::ExperimentPressureHeading, &Event::GetPressure));
  return AddTable(place, text::ExperimentLogTitle, columns, log, EReportAlignment::Center);
}

CReportDataItemBase* AddLeakTable(const Place& place, const CLeakTestResults& results) {
  using Entry = CLeakTestEntry;
  const auto limit = [](const Entry& entry) { return entry.GetFirstRate().GetValue(); };
  const auto observed = [](const Entry& entry) { return entry.GetDisplayedSecondRate().GetValue(); };
  return AddTable<Entry>(place, text::LeakResultsTitle,
                         {{.heading = text::LeakStartHeading, .text = &Entry::GetTimeText},
                          ValueColumn<DLeakOutgasRate, Entry>(text::LeakLimitHeading, limit),
                          ValueColumn<DLeakOutgasRate, Entry>(text::LeakObservedHeading, observed),
                          {.heading = text::LeakStatusHeading, .text = &Entry::GetResultText}},
                         results, EReportAlignment::Center);
}

void AddFreeSpaceRows(CReportOptionsTable& table, const COrdaneCollFreespace& freeSpace) {
  const bool entered = freeSpace.GetMode();
  AddLabelledValueById(table, entered ? text::ListingEnteredWarm : text::ListingMeasuredWarm, freeSpace.GetWarm());
  if (!entered) table.AddInteger(text::ListingMeasuredAt, freeSpace.GetWarmCode(), text::UnitMinute);
  if (!freeSpace.IsColdUsed()) return;
  AddLabelledValueById(table, entered ? text::ListingEnteredCold : text::ListingMeasuredCold, freeSpace.GetCold());
  if (!entered) table.AddInteger(text::ListingMeasuredAt, freeSpace.GetColdCode(), text::UnitMinute);
}

void AddRow(CReportStdTable& table, const std::array<CStr, CollectedData::kEventTableColumns>& cells) {
  for (int column = 0; column < std::ssize(cells); ++column) table.AddString(column, cells[column]);
}

}  // namespace

CReportDataItemBase* CollectedData::AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                                CReportDataItemBase* previous) {
  if (options.method) previous = AddRunValues(page, model, previous, options.headings);
  if (!GetSample()) return previous;
  CAD data(*GetSample());
  if (FillReportData(data) == ECalculationStatus::NotComputed) return previous;

  previous = AddIsothermTable({page, model, previous, options.headings}, data, options);
  if (!options.method) return previous;
  previous = AddExclusionTable({page, model, previous, options.headings}, data, options);
  return AddLogTablesToReport(page, model, previous, options.headings);
}

CReportDataItemBase* CollectedData::AddRunValues(CReportTypeData* page, CReportModel& model,
                                                 CReportDataItemBase* previous, bool headings) const {
  CReportOptionsTable table(headings, page, previous, {}, kReportLeft, kReportRight, model);
  table.AddLabelIdRow(text::ListingStarted, GetStartText());
  // A run cut short names how, as the report header does: the end of a run that the analyzer lost is the time of its
  // last point, that of a cancelled one the time of the cancel.
  const unsigned status = GetSample() ? GetSample()->GetTypeWord() : sample_status::Complete;
  table.AddLabelIdRow(
      sample_status::ByEnd(status, text::ListingCompleted, text::ListingCancelled, text::ListingInterrupted),
      GetEndText());
  table.AddInteger(text::ListingUnitNumber, GetSubKindCode());
  table.AddLabelIdRow(text::ListingSerialNumber, GetCollectionMethod());
  // A run records its port counted from 1; data that no run collected has none to name.
  if (GetSourceIndex() > 0) table.AddInteger(text::ListingPort, GetSourceIndex());
  if (conditions_)
    AddLabelledValueById(table, text::ListingTemperature, conditions_->temperature.GetAnalysisTemperature());
  AddFreeSpaceRows(table, freeSpace_);
  return table.GetItem();
}

CReportDataItemBase* CollectedData::AddLogTablesToReport(CReportTypeData* page, CReportModel& model,
                                                         CReportDataItemBase* previous, bool headings) const {
  if (!log_.IsEmpty()) {
    previous = AddExperimentTable({page, model, previous, headings}, log_, HasFeature(EFeature::FirstEventTemperature));
  }
  return leakTests_.IsEmpty() ? previous : AddLeakTable({page, model, previous, headings}, leakTests_);
}

void CollectedData::SetupEventTable(CReportStdTable& table) {
  using enum EReportAlignment;
  constexpr std::pair<int, EReportAlignment> kColumns[kEventTableColumns] = {
      {40, Right}, {70, Left}, {70, Right}, {150, Right}};
  for (int column = 0; column < kEventTableColumns; ++column) {
    if (STableColumnInfo* info = table.AddColumn(column, {}))
      std::tie(info->displayWidth, info->alignment) = kColumns[column];
  }
  table.HideHeadings();
}

void CollectedData::FillEventTable(CReportStdTable& table) const {
  table.ClearAll();
  for (const CExperimentEvent& event : log_) {
    AddRow(table, {event.GetTimeText(), event.stepText + L" " + event.GetDetailText(),
                   DTaskTemperature(event.secondTemperature).GetValueText(),
                   event.HasPressure() ? DPressureReading(event.pressure).GetValueText() : CStr()});
  }
  AddRow(table, {});
  for (const CLeakTestEntry& entry : leakTests_) {
    AddRow(table, {entry.GetTimeText(), text::LeakTaskName, entry.GetResultText(),
                   CStr(text::LeakEventRate) + entry.GetDisplayedSecondRate().GetValueText()});
  }
}
