#include "gasads_reports/admin/admin_reports.h"

#include <algorithm>

#include "gasads_reports/gad_list.h"
#include "gasads_reports/report_items.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/export_opts.h"
#include "report_model/report_options_base.h"
#include "samples/sample_log.h"
#include "texts/chem_reports.h"
#include "texts/gas_isotherm.h"
#include "texts/gas_reports.h"

namespace {

constexpr SReportTypeRow kValidation{
    {EOption::GasAdsReports, report_id::Validation, text::ValidationReportName, text::ValidationTitle, false},
    subset_type::GasValidationReport,
    L"CValidationReportType",
    L"Validation Report",
    TextId::None,
    2,
    0,
    0};
constexpr SReportTypeRow kSampleLog{
    {EOption::GasAdsReports, report_id::SampleLog, text::SampleLogReportName, text::LogReportName, false},
    subset_type::GasSampleLogReport,
    L"SmpLogReportType",
    L"Sample Log Report",
    TextId::None,
    1,
    0,
    0};
constexpr SReportTypeRow kOptions{
    {EOption::GasAdsReports, report_id::OptionsReport, text::GasOptionsReportName, text::OptionsReportName, false},
    subset_type::GasOptionsReport,
    L"OptionsReportType",
    L"Options Report",
    TextId::None,
    2,
    0,
    0};
constexpr std::uint8_t kTaggedString = 0xE0;
constexpr int kOldStringBytes = 80;

}  // namespace

bool CSampleReportType::CalculateData(const GADList&, int count) {
  if (count > 0) return true;
  ReportNoDataError();
  return false;
}

void CPageFlagReportType::SetDefaults() {
  CSampleReportType::SetDefaults();
  pageFlag = 1;
}

bool CPageFlagReportType::ReadData(ByteReader& in) {
  if (!CSampleReportType::ReadData(in)) return false;
  SkipOlderFields(in);
  return in.Read(pageFlag);
}

bool CPageFlagReportType::WriteData(ByteWriter& out) const {
  CSampleReportType::WriteData(out);
  return out.Write(pageFlag);
}

// Validation.

CValidationReportType::CValidationReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CSampleReportType(manager, path, mode, kValidation) {
  SetDefaults();
  Load();
}

CValidationReportType::CValidationReportType(CCoordSubset* parent) : CSampleReportType(parent, kValidation) {
  SetDefaults();
  Load();
}

std::unique_ptr<CReportTypeBase> CValidationReportType::CreateInstance(CCoordSubset* parent) const {
  return std::make_unique<CValidationReportType>(parent);
}

CReportDataItemBase* CValidationReportType::BuildReport(int, CReportModel& model, CReportTypeData* page,
                                                        const GADList& dataSets, CReportDataItemBase* previous) {
  if (dataSets.GetCount() == 0) return DoError(page, model, previous);
  return BuildValidationSection(page, model, dataSets, previous);
}

CReportDataItemBase* CValidationReportType::BuildValidationSection(CReportTypeData* page, CReportModel& model,
                                                                   const GADList& dataSets,
                                                                   CReportDataItemBase* previous) const {
  previous = AddTextLine(CStr(text::ValidationSectionHeading), page, previous, {kReportLeft, 0, kReportRight, 50});
  const GAD* first = dataSets.GetAt(0);
  bool any = false;
  bool failed = false;
  for (int index = 0; index < kEntryCount; ++index) {
    if (!entries[index]) continue;
    any = true;
    CReportType* type = first ? first->GetReportType(static_cast<ReportId>(100 + index)) : nullptr;
    if (type && type->SupportsValidation() && type->FailsValidation(dataSets)) {
      previous = type->AddValidationDetails(page, model, 0, dataSets, previous);
      failed = true;
    }
  }
  // A page that passes says so, where its heading alone would look as if the checks had not been made.
  if (!any || !failed) {
    const TextId note = any ? text::NoValidationCheckFailed : text::NoReportValidated;
    previous = AddTextLine(CStr(note), page, previous, {kReportLeft, 0, kReportRight, 25});
  }
  return previous;
}

void CValidationReportType::SetDefaults() {
  CSampleReportType::SetDefaults();
  entries.fill(false);
  entries[report_id::Isotherm - 100] = entries[report_id::Bet - 100] = true;
}

bool CValidationReportType::ReadData(ByteReader& in) {
  if (!CSampleReportType::ReadData(in)) return false;
  // The first records knew the first ten reports; those after them take their defaults, which leave them clear.
  const int stored = StoredVersion() >= 2 ? kEntryCount : 10;
  std::fill(entries.begin() + stored, entries.end(), false);
  for (int index = 0; index < stored; ++index) in.Read(AsFlag16(entries[index]));
  return in.Good();
}

bool CValidationReportType::WriteData(ByteWriter& out) const {
  CSampleReportType::WriteData(out);
  for (const bool entry : entries) out.Write(AsFlag16(entry));
  return out.Good();
}

// The sample log.

CSmpLogReportType::CSmpLogReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CPageFlagReportType(manager, path, mode, kSampleLog) {
  SetDefaults();
  Load();
}

CSmpLogReportType::CSmpLogReportType(CCoordSubset* parent) : CPageFlagReportType(parent, kSampleLog) {
  SetDefaults();
  Load();
}

std::unique_ptr<CReportTypeBase> CSmpLogReportType::CreateInstance(CCoordSubset* parent) const {
  return std::make_unique<CSmpLogReportType>(parent);
}

CReportDataItemBase* CSmpLogReportType::BuildReport(int, CReportModel& model, CReportTypeData* page,
                                                    const GADList& dataSets, CReportDataItemBase* previous) {
  const GAD* first = dataSets.GetAt(0);
  CSampleLog* log = first && first->GetSample() ? first->GetSample()->GetSampleLog() : nullptr;
  if (!log) return DoError(page, model, previous);
  return log->AddToReport(page, model, CExportOpts(), previous);
}

// The options.

COptionsReportType::COptionsReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CPageFlagReportType(manager, path, mode, kOptions) {
  SetDefaults();
  Load();
}

COptionsReportType::COptionsReportType(CCoordSubset* parent) : CPageFlagReportType(parent, kOptions) {
  SetDefaults();
  Load();
}

std::unique_ptr<CReportTypeBase> COptionsReportType::CreateInstance(CCoordSubset* parent) const {
  return std::make_unique<COptionsReportType>(parent);
}

CReportDataItemBase* COptionsReportType::BuildReport(int, CReportModel& model, CReportTypeData* page,
                                                     const GADList& dataSets, CReportDataItemBase* previous) {
  const GAD* first = dataSets.GetAt(0);
  if (!first || !first->GetSample()) return DoError(page, model, previous);
  // The listing only reads the report options, which the run holds as constant.
  auto* reports = const_cast<CReportOptionsBase*>(first->GetReportOptions());
  return first->GetSample()->BuildOptionsSection(page, model, reports, previous);
}

void COptionsReportType::SkipOlderFields(ByteReader& in) {
  if (StoredVersion() != 1) return;
  // A byte, a count, a word and one string more than the count.
  in.Skip(1);
  const int count = in.U16();
  in.Skip(2);
  for (int string = 0; string <= count && in.Good(); ++string) {
    if (in.Peek() == kTaggedString) {
      in.Str();
    } else {
      in.Skip(kOldStringBytes);
    }
  }
}
