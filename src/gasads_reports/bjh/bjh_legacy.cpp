// The BJH options that the older program's records hold.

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

namespace {

/// Where an old short record keeps the BJH options.
constexpr size_t kLegacyBlock = 132;

}  // namespace

// Take-overs of the older program's records.

void CBJHBaseReportType::ImportLegacyOptions(CReportListBase&, ByteSpan record, const CStr&) {
  if (!IsBJH()) return;
  const size_t b = kLegacyBlock;
  const bool harkins = LegacyByte(record, b) == 1;
  thickness_.selection = harkins ? Equation::eHarkinsJura : Equation::eHalsey;
  if (harkins) {
    thickness_.harkinsJura.Coefficient(0) = LegacyFloat(record, b + 1);
    thickness_.harkinsJura.Coefficient(1) = LegacyFloat(record, b + 5);
    thickness_.harkinsJura.Coefficient(2) = LegacyFloat(record, b + 9);
  } else {
    thickness_.halsey.Coefficient(0) = LegacyFloat(record, b + 5);
    thickness_.halsey.Coefficient(1) = LegacyFloat(record, b + 1);
    thickness_.halsey.Coefficient(2) = LegacyFloat(record, b + 9);
  }
  minPoreSize_ = LegacyFloat(record, b + 14);
  maxPoreSize_ = LegacyFloat(record, b + 18);
  fraction_ = LegacyFloat(record, b + 22);
  if (LegacyByte(record, b + 26) != 0) items_[0] = true;
  if (LegacyByte(record, b + 27) == 1) importMessage_ += CStr(text::LegacyBjhNote);
  const int first = LegacyByte(record, b + 30);
  columns_.SetKind(0, first == 10 ? eDiameterInterval : first);
  for (int column = 1; column < BJHColumnArray::kCount; ++column)
    columns_.SetKind(column, LegacyByte(record, b + 30 + column));
  for (int plot = 0; plot < kPlotCount; ++plot) {
    const size_t offset = b + 36 + 20 * plot;
    if (offset + 20 > record.size()) break;
    if (record[offset] != 0) items_[plot + 1] = true;
    plots_[plot].ImportLegacy(record.subspan(offset, 20));
  }
  if (LegacyByte(record, 33) != 0) items_[7] = true;
  columnMode_ = eIntervals;
}

void CBJHBaseReportType::ImportLegacyOptions(CReportListBase&, ByteSpan record) {
  if (!IsBJH()) return;
  minPoreSize_ = LegacyFloat(record, 8350);
  maxPoreSize_ = LegacyFloat(record, 8354);
  const bool harkins = LegacyByte(record, 8358) == 0;
  thickness_.selection = harkins ? Equation::eHarkinsJura : Equation::eHalsey;
  if (harkins) {
    thickness_.harkinsJura.Coefficient(0) = LegacyFloat(record, 8360);
    thickness_.harkinsJura.Coefficient(1) = LegacyFloat(record, 8364);
    thickness_.harkinsJura.Coefficient(2) = LegacyFloat(record, 8368);
  } else {
    thickness_.halsey.Coefficient(0) = -LegacyFloat(record, 8364);
    thickness_.halsey.Coefficient(1) = LegacyFloat(record, 8360);
    thickness_.halsey.Coefficient(2) = LegacyFloat(record, 8368);
  }
  items_[0] = true;
  items_[7] = true;
  static constexpr std::array<size_t, 6> kAdsorption{8472, 8478, 8482, 8474, 8476, 8480};
  static constexpr std::array<size_t, 6> kDesorption{8486, 8490, 8494, 8484, 8488, 8492};
  const auto& offsets = IsAdsorption() ? kAdsorption : kDesorption;
  for (int plot = 0; plot < kPlotCount; ++plot) items_[plot + 1] = LegacyShort(record, offsets[plot]) != 0;
  columnMode_ = eIntervals;
}
