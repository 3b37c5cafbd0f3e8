#pragma once

#include "chemisorption_reports/ordane_report_type.h"
#include "chemisorption_reports/q41d_edit_report_type.h"
#include "chemisorption_reports/report_content.h"
#include "report_model/plot_data.h"

class CAD;
class CReportOptionsTable;

/// The forms in which the report types' options are edited.
namespace report_form {
enum Id {
  Isotherm = 14022,
  ManufacturingIsotherm = 14023,
  Difference = 14024,
  Sinfelt = 14025,
  Langmuir = 14026,
  Freundlich = 14027,
  Temkin = 14028,
};
}  // namespace report_form

/// A report type whose pages are a table with the results above it, and plots on which other samples may be overlaid.
/// A concrete class says what it makes of one sample, and ends its constructors with `Start`.
class CPlottedReportType : public COrdaneReportType, public CQ41DEditReportType {
 public:
  struct SPlotPage {
    bool selected = true;
    CPlotData options;
  };

  using COrdaneReportType::COrdaneReportType;

  virtual std::vector<SPlotLayout> DescribePlots() const = 0;
  /// Empty for a type that has no such page.
  virtual CStr GetTableTitle() const = 0;
  virtual SSampleResults Evaluate(const CAD& data) const = 0;

  /// Evaluates the sample and, if asked, its overlays; records what fails. False when the sample itself does.
  bool Calculate(const COrdaneReportGen& generator, bool withOverlays);
  /// The sample's own results of the last calculation.
  const SSampleResults& GetResults() const { return results_; }
  /// The sample's series of that plot and, if asked, those of the overlays, each under its sample's name.
  PlotSeriesList GetSeries(int plot, bool withOverlays) const;

  bool PrepareReport(COrdaneReportGen& generator) override;
  int GetSubReportCount() const override { return static_cast<int>(GetSelectedPages().size()); }
  CStr GetSubReportTitle(int index) const override;
  CReportDataItemBase* BuildSubReport(int index, COrdaneSample& sample, CReportTypeData* page,
                                      COrdaneReportGen& generator, CReportModel& model,
                                      CReportDataItemBase* previous) override;

  CEditReportType* GetEditInterface() override { return this; }
  bool Edit(CContainer* window) override;
  CContainer* OpenContainer() override { return OpenContainerWindow(); }
  /// Adds the fields of the options that only this class has to its form.
  virtual void BindOwnOptions(CKQBaseView& /*form*/) {}
  /// After an option has changed what the plots show (the √P of dissociative adsorption for P): each fixed axis range
  /// that still holds the defaults of the layout `before` takes those of `after`. True when one did.
  bool TakeNewLayoutDefaults(const std::vector<SPlotLayout>& before, const std::vector<SPlotLayout>& after);

  /// Subclasses call these first and add their own part.
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;

  bool tableSelected = true;
  /// One for each of `DescribePlots`. Their number never changes, so a form may bind to them.
  std::vector<SPlotPage> plots;

 protected:
  /// Sets the defaults, then loads what the file holds.
  void Start();
  /// Adds the subclass's rows to the listing of the options.
  virtual void ListOwnOptions(CReportOptionsTable& /*list*/) const {}
  /// Adds what stands between the results and the table, and returns the last item.
  virtual CReportDataItemBase* AddSampleDetails(const CAD& data, CReportTypeData* page, CReportModel& model,
                                                CReportDataItemBase* previous) const;

 private:
  static constexpr int kTablePage = -1;

  struct Overlay {
    CStr name;
    std::vector<PlotSeriesList> plots;
  };

  /// `kTablePage`, and the numbers of plots.
  std::vector<int> GetSelectedPages() const;

  CStr sampleName_;
  SSampleResults results_;
  std::vector<Overlay> overlays_;
};
