// The analysis conditions and the report options of a script test.

#include "foundation/storage/subset_types.h"
#include "script_tests/document/scr_analysis_cond.h"
#include "script_tests/document/scr_report_opt.h"
#include "texts/script_tests.h"

namespace {

const CScrSegmentPart::SPartKind kConditions{L"AnlCond",
                                             L"Script Test Conditions",
                                             subset_type::ScriptTestConditions,
                                             subset_type::DegasScriptTestConditions,
                                             text::ScriptConditionsSection,
                                             text::ScriptConditionsTitleLabel,
                                             text::ScriptConditionsOpenFailed};
const CScrSegmentPart::SPartKind kReportOptions{L"ROpts",
                                                L"Script Test Report Options",
                                                subset_type::ScriptTestReportOptions,
                                                subset_type::DegasScriptTestReportOptions,
                                                text::ScriptReportOptionsSection,
                                                text::ScriptReportOptionsTitleLabel,
                                                text::ScriptReportOptionsOpenFailed};

}  // namespace

CScrAnalysisCond::CScrAnalysisCond(int kind, CCoordSubset* document)
    : CScrSegmentPart(kind, document, script_, kConditions), script_(kind) {
  LoadPart(true);
}

CScrAnalysisCond::CScrAnalysisCond(int kind, CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CScrSegmentPart(kind, manager, path, mode, script_, kConditions), script_(kind) {
  LoadPart(false);
}

CReportDataItemBase* CScrAnalysisCond::AddBodyToReport(CReportTypeData* page, CReportModel& model,
                                                       CReportDataItemBase* previous) {
  return script_.AddToReport(page, model, previous);
}

CScrReportOpt::CScrReportOpt(int kind, CCoordSubset* document)
    : CScrSegmentPart(kind, document, list_, kReportOptions), list_(kind) {
  LoadPart(true);
}

CScrReportOpt::CScrReportOpt(int kind, CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CScrSegmentPart(kind, manager, path, mode, list_, kReportOptions), list_(kind) {
  LoadPart(false);
}

CReportDataItemBase* CScrReportOpt::AddBodyToReport(CReportTypeData* page, CReportModel& model,
                                                    CReportDataItemBase* previous) {
  return list_.AddOptionsListing(page, model, previous);
}
