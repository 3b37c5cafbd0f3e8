// The listing of the BJH and Dollimore-Heal options, and their validation checks.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/format.h"
#include "gasads_reports/bjh/bjh_common.h"
#include "gasads_reports/bjh/bjh_report_type.h"
#include "gasads_reports/gad.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/pore_pages.h"
#include "gasads_reports/pore_validation.h"
#include "gasads_reports/pores/imported_pore_data.h"
#include "gasads_reports/pores/imported_pore_source.h"
#include "gasads_reports/summary_legacy_flags.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "platform/user_locale.h"
#include "report_model/items/report_color.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_rect.h"
#include "report_model/report_model.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "report_model/report_type_data.h"
#include "report_model/script_data_series.h"
#include "shell/defaults.h"
#include "texts/bet_report.h"
#include "texts/gas_isotherm.h"
#include "texts/gas_reports.h"
#include "texts/pore_reports.h"
#include "texts/thickness_curves.h"
#include "texts/units.h"
#include "units/base_units.h"

using namespace bjh;

// Options listing and validation.

bool CBJHBaseReportType::WantsOverlays() const {
  for (int plot = 0; plot < kPlotCount; ++plot) {
    if (GetReportFlag(plot + 1) && plots_[plot].overlaySelection == eOverlaySamples) return true;
  }
  return false;
}

void CBJHBaseReportType::NoteOldSelection(bool selected) {
  CSummaryLegacyFlags::Set(CSummaryLegacyFlags::B, kSummaryAdsorption, selected);
  CSummaryLegacyFlags::Set(CSummaryLegacyFlags::B, kSummaryDesorption, selected);
}

CReportDataItemBase* CBJHBaseReportType::AddOptionsList(CReportTypeData* page, CReportModel& model, int,
                                                        CReportDataItemBase* previous, bool show) {
  if (!page) return previous;
  CStr name = Label(BJHPoreDim_T::Instance(), false);
  name.MakeLower();  // Inside a phrase.
  const CStr length = Label(SmallLength_T::Instance());
  CReportOptionsTable list(show, page, previous, GetDisplayName(), kReportLeft, kReportRight, model);
  if (const Equation* equation = thickness_.Selected()) equation->AddCoefficientRows(list);
  AddLabelledValue(list, LoadFormat(text::MinimumPoreLabel) % name, GetMinPoreSize());
  AddLabelledValue(list, LoadFormat(text::MaximumPoreLabel) % name, GetMaxPoreSize());
  if (IsBJH()) list.AddRow(CStr(text::FractionOptionLabel), Format(L"%8.2f", DecimalPoint()) % fraction_);
  list.AddYesNo(text::SmoothedDerivativesLabel, derivative_);
  list.AddRow(CStr(text::CumulativeFromLabel),
              GetCumulativeFromSmallest() ? CStr(text::FromSmallestPores) : CStr(text::FromLargestPores));
  list.AddBlankRow();
  list.AddRow(L" ", CStr(text::PropertyFactorsHeading));
  list.AddRow(CStr(text::AdsorptiveColumnLabel), LoadFormat(text::PropertyFactorColumn) % length);
  for (unsigned short i = 0; i < adsorptives_.GetCount(); ++i) {
    const AdsData& entry = adsorptives_.GetAt(i);
    if (entry.IsFree()) continue;
    list.AddRow(entry.GetName(),
                Format(L"%9.5f", DecimalPoint()) % ToDisplay(entry.GetValue(0), SmallLength_T::Instance()));
  }
  list.AddBlankRow();
  const TextId tableName = IsBJH() ? text::BjhTabularReportName : text::DhTabularReportName;
  list.AddYesNo(tableName, GetReportFlag(0));
  for (int plot = 0; plot < kPlotCount; ++plot)
    list.AddYesNoText(GetOverlayName(plots_[plot].quantity), GetReportFlag(plot + 1));
  previous = list.GetItem();

  if (GetReportFlag(0)) {
    CReportOptionsTable table(show, page, previous, CStr(tableName), kReportLeft, kReportRight, model);
    table.AddRow(CStr(text::ReportAtLabel), columnMode_ == eFixedSizes ? CStr(LoadFormat(text::ReportAtFixed) % name)
                                                                       : CStr(text::ReportAtIntervals));
    table.AddRow(CStr(text::ColumnsHeading), L" ");
    for (int column = 0; column < BJHColumnArray::kCount; ++column) {
      table.AddRow(LoadFormat(text::ColumnNumberLabel) % (column + 1), GetColumnKindName(columns_.GetKind(column)));
    }
    if (columnMode_ == eFixedSizes) fixedSizes_.PrintToValueList(table);
    previous = table.GetItem();
  }
  for (int plot = 0; plot < kPlotCount; ++plot) {
    if (!GetReportFlag(plot + 1)) continue;
    const CBJHPlotData& options = plots_[plot];
    CUnitsList xUnits = PoreUnits();
    previous = options.AddAxisRangeTable(page, model, previous, xUnits, options.GetUnits(),
                                         GetOverlayName(options.quantity), false, false, show);
    CReportOptionsTable overlay(show, page, previous, GetOverlayName(options.quantity) + CStr(text::OverlaySuffix),
                                kReportLeft, kReportRight, model);
    overlay.AddRow(CStr(text::OverlayLabel), GetOverlayName(options.overlaySelection));
    previous = overlay.GetItem();
  }
  return previous;
}

bool CBJHBaseReportType::CheckHighPressure(const GADList& dataSets) const {
  const GAD* sample = dataSets.GetAt(0);
  if (!sample) return false;
  PointTable points;
  sample->GetPoints(points, 1, GetOptionCode(), GetPressureRange(), IsAdsorption() ? GAD::Adsorption : GAD::Desorption,
                    false);
  if (points.IsEmpty()) return false;
  // The highest pressure reached, whichever end of the branch it lies at.
  double highest = 0;
  for (const CKQPoint& point : points) highest = std::max(highest, point.x);
  return highest < 0.95;
}

bool CBJHBaseReportType::CheckMonolayerRange(const GADList& dataSets) const {
  const GAD* sample = dataSets.GetAt(0);
  if (!sample || !IsAdsorption()) return false;
  PointTable points;
  sample->GetPoints(points, 1, GetOptionCode(), GetPressureRange(), GAD::Adsorption, false);
  return std::any_of(points.begin(), points.end(),
                     [](const CKQPoint& point) { return point.x >= 0.40 && point.x <= 0.45; });
}

bool CBJHBaseReportType::FailsValidation(const GADList& dataSets) {
  return CheckHighPressure(dataSets) || CheckMonolayerRange(dataSets) || minPoreSize_ < 17 ||
         thickness_.selection == Equation::eCarbonBlack;
}

std::vector<SValidationRow> CBJHBaseReportType::ValidationRows(const GADList& dataSets) const {
  std::vector<SValidationRow> rows;
  const GAD* sample = dataSets.GetAt(0);
  PointTable points;
  if (sample)
    sample->GetPoints(points, 1, GetOptionCode(), GetPressureRange(),
                      IsAdsorption() ? GAD::Adsorption : GAD::Desorption, false);
  if (!points.IsEmpty()) {
    rows.push_back({CStr(text::HighPressureCheck), CheckHighPressure(dataSets),
                    LoadFormat(text::HighPressureVerdict) % GetMethodText(), CStr(text::HighPressureComment)});
    if (IsAdsorption())
      rows.push_back({CStr(text::MonolayerRangeCheck), CheckMonolayerRange(dataSets), CStr(text::MonolayerRangeVerdict),
                      CStr(text::MonolayerRangeComment)});
  }
  const EUnit unit = GetBaseUnits().GetActiveUnitId(BJHPoreDim_T::Instance());
  const TextId dimension = unit == EUnit::PoreWidth    ? text::UnitWidthName
                           : unit == EUnit::PoreRadius ? text::UnitRadiusName
                                                       : text::UnitDiameterName;
  rows.push_back({LoadFormat(text::MinimumPoreLabel) % CStr(dimension), minPoreSize_ < 17,
                  CStr(text::MinimumPoreVerdict), CStr(text::MinimumPoreComment)});
  rows.push_back({CStr(text::CarbonBlackCheck), thickness_.selection == Equation::eCarbonBlack,
                  CStr(text::CarbonBlackVerdict), CStr(text::CarbonBlackComment)});
  return rows;
}

CReportDataItemBase* CBJHBaseReportType::AddValidationDetails(CReportTypeData* page, CReportModel& model, int,
                                                              const GADList& dataSets, CReportDataItemBase* previous) {
  CReportDataItemBase* note = AddNotGeneratedNote(dataSets, page, previous);
  if (note != previous) return note;
  return AddValidationRows(page, model, GetDisplayName(), ValidationRows(dataSets), previous);
}
