// What the measured data of a gas-adsorption sample adds to a listing of the sample.

#include "foundation/format.h"
#include "foundation/storage/product_features.h"
#include "gasads_sample/collected/gas_ads_collected_data.h"
#include "report_model/export_opts.h"
#include "report_model/items/report_rect.h"
#include "report_model/report_options_table.h"
#include "samples/sample_information_base.h"
#include "texts/gas_collected_data.h"

CReportDataItemBase* CGasAdsCollectedData::AddToReport(CReportTypeData* page, CReportModel& model,
                                                       const CExportOpts& options, CReportDataItemBase* previous) {
  if (options.method) {
    CReportOptionsTable table(options.headings, page, previous, {}, kReportLeft, kReportRight, model);
    table.AddLabelIdRow(text::CollectedStartedLabel, GetStartText());
    table.AddLabelIdRow(text::CollectedEndedLabel, GetEndText());
    table.AddLabelIdRow(text::CollectedModelLabel, CStr(MakeFormat(L"%c") % GetKindLetter()));
    table.AddFixed(text::CollectedUnitLabel, 0, GetSubKindCode());
    table.AddLabelIdRow(text::CollectedSerialLabel, GetCollectionMethod());
    table.AddYesNo(text::CollectedEditedLabel, GetOptionWord() != 0);
    previous = table.GetItem();
  }
  if (options.conditions) {
    previous = poAndT_.AddToReport(page, model, previous, options.headings);
    previous = AddFreeSpaceRows(page, model, previous, options.headings);
  }
  // The points as the pages show them: relative pressures from their Po, quantities per gram.
  Recalculate(-1, true);
  const bool entered = information_ && information_->StatusWord == CollectedDataType::Entered;
  return pressureTable_.AddToReport(page, model, previous, entered, options);
}

CReportDataItemBase* CGasAdsCollectedData::AddFreeSpaceRows(CReportTypeData* page, CReportModel& model,
                                                            CReportDataItemBase* previous, bool headings) const {
  const bool measuredLabels = HasFeature(EFeature::HighPressure);
  const bool coldOnly = HasFeature(EFeature::NoWarmFreeSpace);
  const TextId warmLabel = measuredLabels ? text::CollectedMeasuredWarmLabel : text::CollectedWarmFreeSpaceLabel;
  const TextId coldLabel = measuredLabels ? text::CollectedMeasuredColdLabel
                           : coldOnly     ? text::CollectedFreeSpaceLabel
                                          : text::CollectedColdFreeSpaceLabel;
  const CGasCollFreespace::SPair spaces = GetFreeSpaceValues();
  const DFreespaceVolume warm(spaces.warm);
  const DFreespaceVolume cold(spaces.cold);

  CReportOptionsTable table(headings, page, previous, CStr(text::CollectedFreeSpaceTitle), kReportLeft, kReportRight,
                            model);
  const EGasFreeSpaceMode mode = freeSpace_.mode;
  if (mode > EGasFreeSpaceMode::None) return table.GetItem();
  if (mode != EGasFreeSpaceMode::QuasiEquilibrium) table.AddRow({}, CStr(FreeSpaceModeText(mode)));
  switch (mode) {
    case EGasFreeSpaceMode::QuasiEquilibrium:
      AddLabelledValueById(table, text::FreeSpaceQuasiEquilibrium, cold);
      return freeSpace_.AppendExportText(page, model, table.GetItem(), headings);
    case EGasFreeSpaceMode::MeasuredAgain:
      AddLabelledValueById(table, text::CollectedFreeSpaceLabel, cold);
      break;
    case EGasFreeSpaceMode::None:
      break;
    default:
      // A product that measures only the cold free space shows no warm one, but where the user measured it by a method.
      if (!coldOnly || mode == EGasFreeSpaceMode::MeasuredByMethod) AddLabelledValueById(table, warmLabel, warm);
      AddLabelledValueById(table, coldLabel, cold);
      if ((mode == EGasFreeSpaceMode::FromTube || mode == EGasFreeSpaceMode::BlankCorrected) &&
          HasFeature(EFeature::PortVolume)) {
        AddLabelledValueById(table, text::CollectedPortVolumeLabel, GetPortVolume());
      }
      break;
  }
  return table.GetItem();
}
