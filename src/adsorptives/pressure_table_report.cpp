// The report tables of CPressureTableBase.

#include <functional>

#include "adsorptives/pressure_table_base.h"
#include "foundation/format.h"
#include "report_model/export_opts.h"
#include "report_model/report_std_table.h"
#include "texts/adsorptives.h"

namespace {

constexpr int kTargetColumnWidth = 105;
constexpr int kCollectedColumnWidth = 104;
constexpr int kElapsedTimeColumnWidth = 88;

struct TextColumn {
  CStr heading;
  std::function<CStr(const CPressureData&)> cell;
};

template <class Value>
CStr Heading(TextId format) {
  return LoadFormat(format) % Value().GetUnitsLabel();
}

template <class Value>
TextColumn ValueColumn(TextId heading, CPressureData::Column column, double scale = 1) {
  return {Heading<Value>(heading), [=](const CPressureData& row) { return Value(row[column] * scale).GetEditText(); }};
}

template <class Pressure>
std::vector<TextColumn> TargetColumns(TextId targetHeading, TextId incrementHeading, double scale) {
  const auto increment = [scale](const CPressureData& row) {
    const double step = row.pressureIncrement.GetValue();
    return step > 0 ? Pressure(step * scale).GetEditText() : CStr();
  };
  return {ValueColumn<Pressure>(targetHeading, CPressureData::RelativePressure, scale),
          {Heading<Pressure>(incrementHeading), increment}};
}

CStr DoseCell(const CPressureData& row) {
  return row.doseIncrement.GetValue() > 0 ? row.doseIncrement.GetEditText() : CStr(L" ");
}

CStr IntervalCell(const CPressureData& row) {
  return row.equilibrationInterval.GetValue() != 0 ? CStr::FromInt(row.equilibrationInterval.GetValue()) : CStr();
}

STableColumnInfo* AddColumn(CReportStdTable& table, int column, const CStr& heading, int width) {
  STableColumnInfo* info = table.AddColumn(column, heading);
  info->SetAlignMode2();
  info->displayWidth = width;
  return info;
}

void Fill(CReportStdTable& table, const std::vector<TextColumn>& columns, int width, const CPressureTableBase& rows) {
  for (int column = 0; column < std::ssize(columns); ++column) {
    AddColumn(table, column, columns[column].heading, width);
    for (const CPressureData& row : rows) table.AddString(column, columns[column].cell(row));
  }
}

}  // namespace

CReportDataItemBase* CPressureTableBase::BuildTargetTable(CReportTypeData* page, CReportModel& model,
                                                          CReportDataItemBase* previous, bool absolute,
                                                          bool fourColumns, const CExportOpts* options) const {
  if (!options) return previous;
  std::vector<TextColumn> columns =
      absolute ? TargetColumns<DPressureReading>(text::AbsolutePressureHeading, text::AbsoluteIncrementHeading,
                                                 kAbsolutePressureScale)
               : TargetColumns<DPressureRel>(text::RelativePressureHeading, text::RelativeIncrementHeading, 1);
  if (fourColumns) {
    columns.push_back({Heading<DVolumeAds>(text::DoseIncrementHeading), DoseCell});
    columns.push_back({text::EquilibrationIntervalHeading, IntervalCell});
  }
  CReportStdTable table(options->headings, page, previous, text::TargetTableTitle, std::ssize(columns), kReportLeft,
                        kReportRight, model);
  Fill(table, columns, kTargetColumnWidth, *this);
  return table.GetItem();
}

CReportDataItemBase* CPressureTableBase::BuildCollectedTable(CReportTypeData* page, CReportModel& model,
                                                             CReportDataItemBase* previous, bool entered,
                                                             const CExportOpts* options) const {
  if (!options || (!options->quantities && !options->codes)) return previous;
  const bool isotherm = options->quantities;
  const bool dosing = options->codes;

  using enum CPressureData::Column;
  std::vector<TextColumn> columns;
  if (dosing || !IsModeSetOrForced())
    columns.push_back(ValueColumn<DPressureAbs>(text::AbsolutePressureHeading, AbsolutePressure));
  if (isotherm && IsModeClearOrForced())
    columns.push_back(ValueColumn<DPressureRel>(text::RelativePressureHeading, RelativePressure));
  if (dosing) columns.push_back(ValueColumn<DQuantityDosed>(text::QuantityDosedHeading, QuantityDosed));
  if (isotherm) columns.push_back(ValueColumn<DVolumeAds>(text::QuantityAdsorbedHeading, QuantityAdsorbed));

  const int timeColumn = std::ssize(columns);
  CReportStdTable table(options->headings, page, previous,
                        entered ? text::EnteredPointsTitle : text::CollectedPointsTitle, timeColumn + (dosing ? 1 : 0),
                        kReportLeft, kReportRight, model);
  Fill(table, columns, kCollectedColumnWidth, *this);
  if (dosing) {
    const CStr heading = MakeFormat(L"%s (%s)") % text::ElapsedTimeHeading % text::MinutesAbbreviation;
    AddColumn(table, timeColumn, heading, kElapsedTimeColumnWidth)->SetFixedDecimals(0);
    for (const CPressureData& row : *this) table.AddNumber(timeColumn, row.option);
  }
  return table.GetItem();
}
