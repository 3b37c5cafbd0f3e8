#include "foundation/format.h"
#include "report_model/export_opts.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "samples/degas/degas_cond.h"
#include "texts/degas_conditions.h"

namespace {

/// Adds the sections of the conditions to a page, one below the other.
struct DegasReport {
  void Section(TextId title, auto addRows) {
    CReportOptionsTable table(headings, page, last, title, kReportLeft, kReportRight, model);
    addRows(table);
    last = table.GetItem();
  }

  void AddEvacuation() {
    Section(text::DegasEvacuationSection, [&](CReportOptionsTable& table) {
      AddLabelledValueById(table, text::DegasEvacRampRate, degas.evacuationRampRate);
      AddLabelledValueById(table, text::DegasEvacTarget, degas.evacuationTarget);
      AddVacuumRows(table, degas.vacuumSetPoint);
    });
  }

  void AddDegasUnit() {
    Section(text::DegasUnitSection, [&](CReportOptionsTable& table) {
      table.AddValueRow(text::DegasBackfill, degas.GetBackfillTextId());
      AddVacuumRows(table, degas.vacuumLevel);
      AddLabelledValueById(table, text::DegasEvacRampRate, degas.evacuationRampRate);
      AddLabelledValueById(table, text::DegasEvacTarget, degas.evacuationTarget);
      AddLabelledValueById(table, text::DegasHoldPressure, degas.holdPressure);
    });
  }

  void AddVacuumRows(CReportOptionsTable& table, const TFormattedNumeric<double>& vacuum) const {
    AddLabelledValueById(table, text::DegasEvacRate, degas.evacuationRate);
    AddLabelledValueById(table, text::DegasUnrestrictedFrom, degas.unrestrictedPressure);
    // Typed as its leading digit alone, the level is shown to six places, which in another unit than the one it was
    // typed in is the difference between 0.1 and 0.1333 kPa.
    AddDisplayedValueById(table, text::DegasVacuumLevel, vacuum);
    AddLabelledValueById(table, text::DegasEvacTime, degas.evacuationTime);
  }

  void AddHeating() {
    Section(text::DegasHeatingSection, [&](CReportOptionsTable& table) {
      AddLabelledValueById(table, text::DegasHeatingRampRate, degas.heatingRampRate);
      AddLabelledValueById(table, text::DegasHeatingTarget, degas.heatingTarget);
      AddLabelledValueById(table, text::DegasSoakTime, degas.soakTime);
    });
  }

  void AddSteps() {
    enum Column { Stage, Temperature, RampRate, Time, ColumnCount };
    CReportStdTable table(headings, page, last, text::DegasHeatingSection, ColumnCount, kReportLeft, kReportRight,
                          model);
    const CStr degrees = degas.heatingTarget.GetUnitsLabel();
    // Figures stand to the right, so that they line up by their last digit and a workbook takes them for numbers.
    table.AddColumn(Stage, text::DegasStageHeading)->SetAlignMode2();
    table.AddColumn(Temperature, LoadFormat(text::DegasSoakTempHeading) % degrees)->SetAlignMode2();
    table.AddColumn(RampRate, LoadFormat(text::DegasRampRateHeading) % degrees)->SetAlignMode2();
    table.AddColumn(Time, text::DegasSoakTimeHeading)->SetAlignMode2();
    for (int step = 0; step < degas.GetStepCount(); ++step) {
      table.AddString(Stage, CStr::FromInt(step + 1));
      table.AddString(Temperature, degas.GetStepSoakTemp(step).GetDisplayText());
      table.AddString(RampRate, degas.GetStepRampRate(step).GetDisplayText());
      table.AddString(Time, degas.GetStepSoakTime(step).GetDisplayText());
    }
    last = table.GetItem();
  }

  void AddHoldAndBackfill() {
    Section(text::DegasHoldSection, [&](CReportOptionsTable& table) {
      AddLabelledValueById(table, text::DegasHoldPressure, degas.holdPressure);
    });
    Section(text::DegasBackfillSection,
            [&](CReportOptionsTable& table) { table.AddYesNo(text::DegasBackfill, degas.backfill); });
  }

  const CDegasCond& degas;
  CReportTypeData* page;
  CReportModel& model;
  bool headings;
  CReportDataItemBase* last;
};

}  // namespace

CReportDataItemBase* CDegasCond::AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                             CReportDataItemBase* previous) {
  DegasReport report{*this, page, model, options.headings, previous};
  report.Section(TextId::None,
                 [&](CReportOptionsTable& table) { table.AddLabelIdRow(text::DegasDescriptionLabel, description); });
  switch (GetDegasMode()) {
    case EDegasMode::SingleStep:
      report.AddEvacuation();
      report.AddHeating();
      report.AddHoldAndBackfill();
      break;
    case EDegasMode::Steps:
      report.AddEvacuation();
      report.AddSteps();
      report.AddHoldAndBackfill();
      break;
    case EDegasMode::DegasUnit:
      report.AddDegasUnit();
      report.AddSteps();
      break;
  }
  return report.last;
}
