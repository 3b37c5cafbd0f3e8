#pragma once

#include "chemisorption_method/collected/ranged_report.h"
#include "chemisorption_reports/ordane_pressure_range.h"
#include "report_model/report_type_base.h"

class CKQBaseView;
class COrdaneReportGen;
class COrdaneSample;

/// The base of the chemisorption report types. A run calls `PrepareReport` once, and then for each page
/// `GetSubReportTitle` and `BuildSubReport`; a type that was not ready gets one page, on which it says why.
///
/// The ranges are not part of the base's stored form: a type that uses them stores them.
class COrdaneReportType : public CReportTypeBase, public CRangedReport {
 public:
  using CReportTypeBase::CReportTypeBase;

  /// Calculates from the generator's samples, to which no pointer may be kept. False when there is nothing to report.
  virtual bool PrepareReport(COrdaneReportGen& generator) = 0;
  /// No two pages of a run may have the same title.
  virtual CStr GetSubReportTitle(int index) const = 0;
  /// Adds the page's items below `previous`, which may be null, and returns the last of them.
  virtual CReportDataItemBase* BuildSubReport(int index, COrdaneSample& sample, CReportTypeData* page,
                                              COrdaneReportGen& generator, CReportModel& model,
                                              CReportDataItemBase* previous) = 0;
  /// Lists the errors of this run below `previous`, and returns the list.
  CReportDataItemBase* DoError(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous) const;

  COrdanePressureRange& GetPressureRange() override { return range_; }
  const COrdanePressureRange& GetPressureRange() const { return range_; }
  COrdanePressureRange& GetSecondRange() override { return secondRange_; }
  /// Lets the user choose `range`, and the points to leave out of this report, on the sample's isotherm. False, with
  /// nothing changed, after Cancel and when there is no sample.
  bool EditPressureRange(CKQBaseView& view, COrdanePressureRange& range, COrdanePressureRange* secondRange = nullptr);

  /// Whether an interactive editor shows the overlay samples. Not stored.
  bool GetOverlayFlag() const { return showOverlays_; }
  void SetOverlayFlag(bool on) { showOverlays_ = on; }

  /// The sample to whose report options this type belongs; null in a catalogue and in a file of report options.
  COrdaneSample* GetSample();

 private:
  COrdanePressureRange range_;
  COrdanePressureRange secondRange_;
  bool showOverlays_ = true;
};
