#pragma once

#include "script_tests/document/scr_rpt_list.h"
#include "script_tests/document/segment_part.h"

class QWidget;

/// The report options of a script test: a title and the list of reports that the test produces. Saved alone they form
/// a report-options file ("*.SRO", or "*.SRO-529" for a degas unit).
class CScrReportOpt final : public CScrSegmentPart {
 public:
  /// A part of the document, read from its file.
  CScrReportOpt(int kind, CCoordSubset* document);
  /// The report options of another file, such as one whose reports an editor adds.
  CScrReportOpt(int kind, CFileManager* manager, const CFileSpec& path, EAccessMode mode);

  CScrRptList& GetReportList() { return list_; }
  const CScrRptList& GetReportList() const { return list_; }

  bool Edit(CContainer* window) override;
  /// Lets the user tick the reports to produce; false, with every tick as it was, when they cancel.
  bool SelectReports(QWidget* parent);

 private:
  CReportDataItemBase* AddBodyToReport(CReportTypeData* page, CReportModel& model,
                                       CReportDataItemBase* previous) override;

  CScrRptList list_;
};
