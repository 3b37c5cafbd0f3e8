#pragma once

#include <memory>
#include <vector>

#include "gasads_reports/data_set_report_type.h"
#include "gasads_reports/editable_report_type.h"
#include "gasads_reports/report_type_row.h"

class ByteReader;

/// What names a method report, its record and its forms, and how its pages are titled: one row a type.
struct SMethodReportRow {
  SReportTypeRow names;
  /// The name that begins the titles of its pages.
  TextId pageTitle;
  /// Whether a page shows the validation report's warning above its content.
  bool pageWarning;
};

/// What a method report's options choose of its pages, the results page, the linear plot and the isotherm plot, and
/// whether each plot draws the overlays.
struct SMethodPages {
  bool report = false;
  bool linearPlot = false;
  bool linearOverlays = false;
  bool isothermPlot = false;
  bool isothermOverlays = false;
};

/// The frame of the method reports (BET, Langmuir, Freundlich, Temkin, t-plot, alpha-S and f-ratio). Each calculates
/// every data set of a run on its own, keeps which of them failed and whether an error page comes first, has
/// validation checks, and is edited in a form of its own. Its row gives its names, its record's version and its forms.
class CMethodReportType : public TRowReportType<TEditableReportType<CDataSetReportType>> {
 public:
  CMethodReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode, const SMethodReportRow& row)
      : TRowReportType(manager, path, mode, row.names), pageTitle_(row.pageTitle), pageWarning_(row.pageWarning) {}
  CMethodReportType(CCoordSubset* parent, const SMethodReportRow& row)
      : TRowReportType(parent, row.names), pageTitle_(row.pageTitle), pageWarning_(row.pageWarning) {}

  int GetInteractivePageCount() const override { return GetRow().interactiveForm != 0 ? 1 : 0; }
  bool SupportsValidation() const override { return true; }

  // Pages: the error page when a data set failed, then those that the options choose, in the order results page (0),
  // linear plot (1) and isotherm plot (2).

  int GetSubReportCount() const override { return static_cast<int>(GetPageList().size()); }
  /// The row's page title followed by the page's suffix.
  CStr GetOutputTitle(int output) const override;
  /// Begins the page as every method report does, then has the type build it.
  CReportDataItemBase* BuildReport(int output, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                   CReportDataItemBase* previous) override;
  bool WantsOverlays() const override;

  /// Each of the older programs' layouts gives what `TakeLegacyDefaults` gives, unless the type reads its options
  /// from the record.
  void ImportLegacyOptions(CReportListBase& /*reports*/, ByteSpan /*record*/) override { TakeLegacyDefaults(); }
  void ImportLegacyOptions(CReportListBase& /*reports*/, ByteSpan /*record*/, int /*variant*/,
                           const CStr& /*adsorptive*/) override {
    TakeLegacyDefaults();
  }
  void ImportLegacyOptions(CReportListBase& /*reports*/, ByteSpan /*record*/, const CStr& /*adsorptive*/) override {
    TakeLegacyDefaults();
  }

 protected:
  /// What the options choose of the pages.
  virtual SMethodPages ChosenPages() const = 0;
  /// Builds page `kind` (0, 1 or 2) of a run that has data sets, below `previous`.
  virtual CReportDataItemBase* BuildPage(int kind, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                         CReportDataItemBase* previous) = 0;
  /// The pages in their order, -1 for the error page.
  std::vector<int> GetPageList() const;

  /// Reads the report's pressure range: a record of its own when `asRecord`, else its two ends, as older versions
  /// kept them, with `flag`.
  void ReadPressureRange(ByteReader& in, bool asRecord, bool flag);
  /// What an older program's record gives a type whose options it does not hold; nothing here.
  virtual void TakeLegacyDefaults() {}

 private:
  TextId pageTitle_;
  bool pageWarning_;
};
