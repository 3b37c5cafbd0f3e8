#pragma once

#include "gasads_reports/editable_report_type.h"
#include "gasads_reports/isotherm/isotherm_report.h"

/// The isotherm report as the catalogue offers it: with its option form and the forms of its five plots.
class Isotherm final : public TFormReportType<Isotherm, CIsothermReportType, 11050> {
 public:
  /// The forms of the plots, in the order of `EPlot`.
  static constexpr int kFirstPlotForm = 11051;

  using TFormReportType::TFormReportType;

  /// The options report's list of the switches, the quantities and the axes of each selected plot.
  CReportDataItemBase* AddOptionsList(CReportTypeData* page, CReportModel& model, int output,
                                      CReportDataItemBase* previous, bool show) override;

  /// False when the form cannot be made.
  bool Edit(CContainer* window) override;
  /// The long record, the block of the second layout and the short block; each sets the pages, the branches and the
  /// first plots from its bytes.
  void ImportLegacyOptions(CReportListBase& reports, ByteSpan record) override;
  void ImportLegacyOptions(CReportListBase& reports, ByteSpan record, int variant, const CStr& adsorptive) override;
  void ImportLegacyOptions(CReportListBase& reports, ByteSpan record, const CStr& adsorptive) override;
};
