#pragma once

#include "script_tests/anl_script.h"
#include "script_tests/document/segment_part.h"

class CKQBaseView;

/// The analysis conditions of a script test: a title and the script, whose steps and record blocks the unit runs. Saved
/// alone they form a conditions file ("*.SAC", or "*.SAC-529" for a degas unit).
class CScrAnalysisCond final : public CScrSegmentPart {
 public:
  /// A part of the document, read from its file.
  CScrAnalysisCond(int kind, CCoordSubset* document);
  /// A conditions file of its own.
  CScrAnalysisCond(int kind, CFileManager* manager, const CFileSpec& path, EAccessMode mode);

  CScrAnlScript& GetScript() { return script_; }
  const CScrAnlScript& GetScript() const { return script_; }

  /// The full editor; it stands beside the other editors of the script test.
  bool Edit(CContainer* window) override;

 private:
  CReportDataItemBase* AddBodyToReport(CReportTypeData* page, CReportModel& model,
                                       CReportDataItemBase* previous) override;

  CScrAnlScript script_;
};
