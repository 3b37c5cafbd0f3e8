// The summary as the catalogue holds it: the listing of its options and what it takes from the older programs.

#include "foundation/format.h"
#include "gasads_reports/summary/summary_report.h"
#include "report_model/items/report_rect.h"
#include "report_model/report_options_table.h"
#include "texts/summary_report.h"
#include "units/base_units.h"

namespace {

using S = CSummaryReportType;

struct SListedLine {
  int option;
  TextId label;
};

constexpr SListedLine kAreaLines[] = {
    {S::SinglePointArea, text::ResultSinglePointArea},     {S::BetArea, text::ResultBetArea},
    {S::LangmuirArea, text::ResultLangmuirArea},           {S::TPlotMicroporeArea, text::ResultTPlotMicroporeArea},
    {S::TPlotExternalArea, text::ResultTPlotExternalArea}, {S::BjhAdsorptionArea, text::ResultBjhAdsArea},
    {S::BjhDesorptionArea, text::ResultBjhDesArea},        {S::DhAdsorptionArea, text::ResultDhAdsArea},
    {S::DhDesorptionArea, text::ResultDhDesArea},
};
constexpr SListedLine kVolumeLines[] = {
    {S::TPlotMicroporeVolume, text::ResultTPlotMicroporeVolume},
    {S::BjhAdsorptionVolume, text::ResultBjhAdsVolume},
    {S::BjhDesorptionVolume, text::ResultBjhDesVolume},
    {S::DhAdsorptionVolume, text::ResultDhAdsVolume},
    {S::DhDesorptionVolume, text::ResultDhDesVolume},
};
constexpr SListedLine kSizeLines[] = {
    {S::AverageWidth, text::ResultAverageWidth},      {S::BjhAdsorptionWidth, text::ResultBjhAdsWidth},
    {S::BjhDesorptionWidth, text::ResultBjhDesWidth}, {S::DhAdsorptionWidth, text::ResultDhAdsWidth},
    {S::DhDesorptionWidth, text::ResultDhDesWidth},
};
constexpr SListedLine kMethodLines[] = {
    {S::Freundlich, text::SummaryFreundlichLine},
    {S::Temkin, text::SummaryTemkinLine},
    {S::AlphaS, text::SummaryAlphaSLine},
    {S::DftPoreSize, text::SummaryDftPoreLine},
    {S::DftSurfaceEnergy, text::SummaryDftEnergyLine},
    {S::Nanoparticle, text::SummaryNanoparticleSection},
};

/// The old long record's bytes of the report selections.
enum ELegacyOffset : size_t {
  BjhSelected = 8349,
  BjhBranches = 8372,  ///< Bit 0 adsorption, bit 1 desorption.
  LegacyBet = 8296,
  LegacyLangmuir = 8297,
  LegacySinglePoint = 8298,
  LegacyTPlot = 8299,
  LegacyPoreVolume = 8334,  ///< 1 the adsorption branch, 2 the desorption branch.
};

}  // namespace

void CSummaryReport::ClearMethodLines() {
  for (int option : {Freundlich, Temkin, AlphaS, DftPoreSize, DftSurfaceEnergy, Nanoparticle}) SetOn(option, false);
  for (int option = HkVolume; option <= MpRadius; ++option) SetOn(option, false);
}

void CSummaryReport::ImportLegacyOptions(CReportListBase& /*reports*/, ByteSpan record) {
  if (record.size() <= BjhBranches) return;
  const auto byte = [&](size_t offset) { return static_cast<std::int8_t>(record[offset]); };
  const bool bjh = byte(BjhSelected) != 0;
  const bool bjhAdsorption = bjh && (byte(BjhBranches) & 1) != 0;
  const bool bjhDesorption = bjh && (byte(BjhBranches) & 2) != 0;
  SetOn(SinglePointArea, byte(LegacySinglePoint) != 0);
  SetOn(BetArea, byte(LegacyBet) != 0);
  SetOn(LangmuirArea, byte(LegacyLangmuir) != 0);
  for (int option : {TPlotMicroporeArea, TPlotExternalArea, TPlotMicroporeVolume}) SetOn(option, byte(LegacyTPlot));
  for (int option : {BjhAdsorptionArea, BjhAdsorptionVolume, BjhAdsorptionWidth}) SetOn(option, bjhAdsorption);
  for (int option : {BjhDesorptionArea, BjhDesorptionVolume, BjhDesorptionWidth}) SetOn(option, bjhDesorption);
  SetOn(SinglePointAdsorptionVolume, byte(LegacyPoreVolume) == 1);
  SetOn(SinglePointDesorptionVolume, byte(LegacyPoreVolume) == 2);
  // The old program had no Dollimore-Heal report, so its record never chose those rows.
  for (int option : {DhAdsorptionArea, DhDesorptionArea, DhAdsorptionVolume, DhDesorptionVolume, DhAdsorptionWidth,
                     DhDesorptionWidth}) {
    SetOn(option, false);
  }
  ClearMethodLines();
}

void CSummaryReport::ImportLegacyOptions(CReportListBase& /*reports*/, ByteSpan /*record*/, int /*variant*/,
                                         const CStr& /*adsorptive*/) {
  ClearMethodLines();
}

void CSummaryReport::ImportLegacyOptions(CReportListBase& /*reports*/, ByteSpan /*record*/,
                                         const CStr& /*adsorptive*/) {
  ClearMethodLines();
}

CReportDataItemBase* CSummaryReport::AddOptionsList(CReportTypeData* page, CReportModel& model, int /*output*/,
                                                    CReportDataItemBase* previous, bool show) {
  CReportDataItemBase* last = previous;
  const auto list = [&](TextId title, const auto& lines, auto&& extra) {
    CReportOptionsTable table(show, page, last, CStr(title), kReportLeft, kReportRight, model);
    extra(table);
    for (const SListedLine& line : lines) table.AddYesNo(line.label, IsOn(line.option));
    last = table.GetItem();
  };
  const auto nothing = [](CReportOptionsTable&) {};
  list(text::SummaryAreaList, kAreaLines, nothing);
  list(text::SummaryVolumeList, kVolumeLines, [this](CReportOptionsTable& table) {
    const CStr unit = GetBaseUnits().GetUnitsLabel(GasRelativePressure_T::Instance());
    for (int branch : {0, 1}) {
      const int option = branch == 0 ? SinglePointAdsorptionVolume : SinglePointDesorptionVolume;
      table.AddYesNo(branch == 0 ? text::ResultSinglePointAdsVolume : text::ResultSinglePointDesVolume, IsOn(option));
      if (!IsOn(option)) continue;
      table.AddFixed(text::SummaryPressureRow, 9, GetSinglePointPressure(static_cast<ESummaryFilter>(branch)), unit);
    }
  });
  list(text::SummarySizeList, kSizeLines, nothing);
  list(text::SummaryMethodList, kMethodLines, nothing);

  CReportOptionsTable criteria(show, page, last, CStr(text::SummaryPassFailSection), kReportLeft, kReportRight, model);
  for (int i = 0; i < kCriteria; ++i) {
    const CSummaryPassFail& criterion = GetCriterion(i);
    const CStr label = LoadFormat(text::SummaryCriterionRow) % CStr(text::SummaryPassFailSection) % (i + 1);
    if (!criterion.IsEnabled()) {
      criteria.AddRow(label, CStr(YesNoStringId(false)));
      continue;
    }
    criteria.AddRow(label, CSummaryPassFail::GetQuantityText(criterion.GetQuantity()));
    if (criterion.IsMinimumOn()) {
      AddLabelledValueById(criteria, text::SummaryMinimumRow, criterion.GetMinimum());
      criteria.AddLabelIdRow(text::SummaryBelowMessageRow, criterion.GetBelowMinimumMessage());
    }
    if (criterion.IsMaximumOn()) {
      AddLabelledValueById(criteria, text::SummaryMaximumRow, criterion.GetMaximum());
      criteria.AddLabelIdRow(text::SummaryAboveMessageRow, criterion.GetAboveMaximumMessage());
    }
  }
  return criteria.GetItem();
}
