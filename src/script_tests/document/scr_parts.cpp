// The analysis conditions and the report options of a script test.

#include "foundation/storage/subset_types.h"
#include "report_model/items/report_rect.h"
#include "report_model/report_options_table.h"
#include "script_tests/document/scr_analysis_cond.h"
#include "script_tests/document/scr_report_opt.h"
#include "texts/script_tests.h"

namespace {

constexpr wchar_t kConditionsTag[] = L"AnlCond";
constexpr wchar_t kReportOptionsTag[] = L"ROpts";

CReportDataItemBase* AddTitleList(TextId heading, TextId label, const CStr& title, CReportTypeData* page,
                                  CReportModel& model, CReportDataItemBase* previous) {
  CReportOptionsTable list(page, previous, CStr(heading), kReportLeft, kReportRight, model);
  list.SetLabelFraction(0.5);
  list.AddLabelIdRow(label, title);
  return list.GetItem();
}

}  // namespace

// The analysis conditions.

CScrAnalysisCond::CScrAnalysisCond(int kind, CCoordSubset* document)
    : CScrSegmentPart(kind, document, script_, kConditionsTag), script_(kind) {
  Load();
  ReadFromFile(GetSubsetFile());
}

CScrAnalysisCond::CScrAnalysisCond(int kind, CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CScrSegmentPart(kind, manager, path, mode, script_, kConditionsTag), script_(kind) {
  Load();
  if (CSubsetFile* file = GetSubsetFile()) ReadFromFile(file);
}

SubsetType CScrAnalysisCond::GetTypeId() const {
  return IsDegas() ? subset_type::DegasScriptTestConditions : subset_type::ScriptTestConditions;
}

void CScrAnalysisCond::SetDefaults() {
  title = CStr(L"Script Test Conditions");
  script_.SetDefaults();
  FreeSegment(nullptr);
}

CReportDataItemBase* CScrAnalysisCond::AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts&,
                                                   CReportDataItemBase* previous) {
  previous =
      AddTitleList(text::ScriptConditionsSection, text::ScriptConditionsTitleLabel, title, page, model, previous);
  return script_.AddToReport(page, model, previous);
}

// The report options.

CScrReportOpt::CScrReportOpt(int kind, CCoordSubset* document)
    : CScrSegmentPart(kind, document, list_, kReportOptionsTag), list_(kind) {
  Load();
  ReadFromFile(GetSubsetFile());
}

CScrReportOpt::CScrReportOpt(int kind, CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CScrSegmentPart(kind, manager, path, mode, list_, kReportOptionsTag), list_(kind) {
  Load();
  if (CSubsetFile* file = GetSubsetFile()) ReadFromFile(file);
}

SubsetType CScrReportOpt::GetTypeId() const {
  return IsDegas() ? subset_type::DegasScriptTestReportOptions : subset_type::ScriptTestReportOptions;
}

void CScrReportOpt::SetDefaults() {
  title = CStr(L"Script Test Report Options");
  list_.SetDefaults();
  FreeSegment(nullptr);
}

CReportDataItemBase* CScrReportOpt::AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts&,
                                                CReportDataItemBase* previous) {
  previous =
      AddTitleList(text::ScriptReportOptionsSection, text::ScriptReportOptionsTitleLabel, title, page, model, previous);
  return list_.AddOptionsListing(page, model, previous);
}
