#pragma once

#include <array>

#include "foundation/file_spec.h"
#include "foundation/records/point.h"
#include "gasads_reports/data_set_loop.h"
#include "gasads_reports/method_report_type.h"
#include "report_model/plot_data.h"

class GAD;

namespace subset_type {
inline constexpr SubsetType GasFRatioReport = 327;
}  // namespace subset_type

/// The f-ratio method: each adsorption point's quantity divided by the quantity that a reference sample adsorbs at
/// the same relative pressure. The reference sample's whole isotherm is copied into the options when the user chooses
/// it, so that a report needs no other file. A table of the ratios and a plot of them.
class CFPlotReportType : public TReportTypeOf<CFPlotReportType, CMethodReportType> {
 public:
  static constexpr int kEditorForm = 11153;

  CFPlotReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
      : TReportTypeOf(manager, path, mode) {
    SetDefaultsAndLoad();
  }
  explicit CFPlotReportType(CCoordSubset* parent) : TReportTypeOf(parent) { SetDefaultsAndLoad(); }
  static const SMethodReportRow& Row();

  // Pages.

  CReportDataItemBase* AddOptionsList(CReportTypeData* page, CReportModel& model, int output,
                                      CReportDataItemBase* previous, bool show) override;
  /// The reference as the options show it: its full path, or that none has been chosen yet.
  static CStr ReferenceText(const CFileSpec& reference);

  // Calculation.

  /// Every data set against this report's reference. False when the first fails.
  bool CalculateData(const GADList& dataSets, int count) override;
  /// Forgets the data sets that the list named.
  /// Fills the points of one data set that the reference covers, and the reference quantities at their pressures,
  /// from `reference`. The number of the text that tells why not, or `TextId::None`.
  TextId ComputeReferenceValues(const GAD& dataSet, const PointTable& reference);
  /// (relative pressure, quantity per gram) of the data set computed last, and the reference's at each one.
  const PointTable& GetPoints() const { return points_; }
  const PointTable& GetReferenceValues() const { return referenceValues_; }

  const CFileSpec& GetReferenceFile() const { return referenceFile; }
  const PointTable& GetReferenceIsotherm() const { return referenceIsotherm; }
  void SetReferenceFile(const CFileSpec& file) { referenceFile = file; }
  /// Makes the isotherm of the gas-adsorption sample in `file` the reference: both branches, every point, quantities
  /// per gram, or as they stand when the sample has no mass. False, and nothing changes, when the file holds no
  /// gas-adsorption sample.
  bool TakeReferenceSample(CFileManager& manager, const CFileSpec& file);

  // Editing.

  bool Edit(CContainer* window) override;
  /// The long layout gives the defaults; the others change nothing.
  void ImportLegacyOptions(CReportListBase& reports, ByteSpan record) override;

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  // Options.

  bool tableSelected = true;
  bool plotSelected = true;
  /// x is relative pressure, y the f-ratio.
  CPlotData plot;
  /// Empty while no reference has been chosen.
  CFileSpec referenceFile;
  /// Kept with the options; nothing shows it.
  CStr referenceDescription;
  /// (relative pressure, quantity per gram), in the reference sample's order.
  PointTable referenceIsotherm;

 private:
  enum EPage { ErrorPage = -1, TablePage = 0, PlotPage = 1 };
  SMethodPages ChosenPages() const override;
  /// Computes the sample's own points against the reference again first.
  CReportDataItemBase* BuildPage(int kind, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                 CReportDataItemBase* previous) override;

  CReportDataItemBase* BuildTablePage(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous);
  CReportDataItemBase* BuildPlotPage(CReportTypeData* page, CReportModel& model, const GADList& dataSets,
                                     CReportDataItemBase* previous);
  void AddRatioCurve(CReportGraphData& graph, CReportModel& model, int index, const CStr& name) const;

  PointTable points_;
  PointTable referenceValues_;
};
