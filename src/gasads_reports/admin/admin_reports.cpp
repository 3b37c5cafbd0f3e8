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

constexpr SReportIdentity kValidation{EOption::GasAdsReports, report_id::Validation, text::ValidationReportName,
                                      text::ValidationTitle, false};
constexpr SReportIdentity kSampleLog{EOption::GasAdsReports, report_id::SampleLog, text::SampleLogReportName,
                                     text::LogReportName, false};
constexpr SReportIdentity kOptions{EOption::GasAdsReports, report_id::OptionsReport, text::GasOptionsReportName,
                                   text::OptionsReportName, false};
constexpr std::uint8_t kTaggedString = 0xE0;
constexpr int kOldStringBytes = 80;

/// These types report on the sample itself, and need nothing but one.
bool HasDataSet(CReportType& type, int count) { return count > 0 || (type.ReportNoDataError(), false); }

}  // namespace

// Validation.

CValidationReportType::CValidationReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CReportType(manager, path, mode, kValidation) {
  SetDefaults();
  Load();
}

CValidationReportType::CValidationReportType(CCoordSubset* parent) : CReportType(parent, kValidation) {
  SetDefaults();
  Load();
}

std::unique_ptr<CReportTypeBase> CValidationReportType::CreateInstance(CCoordSubset* parent) const {
  return std::make_unique<CValidationReportType>(parent);
}

CStr CValidationReportType::GetOutputTitle(int) const { return CStr(text::ValidationReportName); }

bool CValidationReportType::CalculateData(const GADList&, int count) { return HasDataSet(*this, count); }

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
  for (int index = 0; index < kEntryCount; ++index) {
    if (!entries[index]) continue;
    any = true;
    CReportType* type = first ? first->GetReportType(static_cast<ReportId>(100 + index)) : nullptr;
    if (type && type->SupportsValidation() && type->FailsValidation(dataSets))
      previous = type->AddValidationDetails(page, model, 0, dataSets, previous);
  }
  if (!any) previous = AddTextLine(CStr(text::NoReportValidated), page, previous, {kReportLeft, 0, kReportRight, 25});
  return previous;
}

void CValidationReportType::SetDefaults() {
  CReportType::SetDefaults();
  entries.fill(false);
  entries[report_id::Isotherm - 100] = entries[report_id::Bet - 100] = true;
}

bool CValidationReportType::ReadData(ByteReader& in) {
  if (!CReportType::ReadData(in)) return false;
  // The first records knew the first ten reports; those after them take their defaults, which leave them clear.
  const int stored = StoredVersion() >= 2 ? kEntryCount : 10;
  std::fill(entries.begin() + stored, entries.end(), false);
  for (int index = 0; index < stored; ++index) in.Read(AsFlag16(entries[index]));
  return in.Good();
}

bool CValidationReportType::WriteData(ByteWriter& out) const {
  CReportType::WriteData(out);
  for (const bool entry : entries) out.Write(AsFlag16(entry));
  return out.Good();
}

// The sample log.

CSmpLogReportType::CSmpLogReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CReportType(manager, path, mode, kSampleLog) {
  SetDefaults();
  Load();
}

CSmpLogReportType::CSmpLogReportType(CCoordSubset* parent) : CReportType(parent, kSampleLog) {
  SetDefaults();
  Load();
}

std::unique_ptr<CReportTypeBase> CSmpLogReportType::CreateInstance(CCoordSubset* parent) const {
  return std::make_unique<CSmpLogReportType>(parent);
}

CStr CSmpLogReportType::GetOutputTitle(int) const { return CStr(text::SampleLogReportName); }

bool CSmpLogReportType::CalculateData(const GADList&, int count) { return HasDataSet(*this, count); }

CReportDataItemBase* CSmpLogReportType::BuildReport(int, CReportModel& model, CReportTypeData* page,
                                                    const GADList& dataSets, CReportDataItemBase* previous) {
  const GAD* first = dataSets.GetAt(0);
  CSampleLog* log = first && first->GetSample() ? first->GetSample()->GetSampleLog() : nullptr;
  if (!log) return DoError(page, model, previous);
  return log->AddToReport(page, model, CExportOpts(), previous);
}

void CSmpLogReportType::SetDefaults() {
  CReportType::SetDefaults();
  pageFlag = 1;
}

bool CSmpLogReportType::ReadData(ByteReader& in) { return CReportType::ReadData(in) && in.Read(pageFlag); }

bool CSmpLogReportType::WriteData(ByteWriter& out) const {
  CReportType::WriteData(out);
  return out.Write(pageFlag);
}

// The options.

COptionsReportType::COptionsReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : CReportType(manager, path, mode, kOptions) {
  SetDefaults();
  Load();
}

COptionsReportType::COptionsReportType(CCoordSubset* parent) : CReportType(parent, kOptions) {
  SetDefaults();
  Load();
}

std::unique_ptr<CReportTypeBase> COptionsReportType::CreateInstance(CCoordSubset* parent) const {
  return std::make_unique<COptionsReportType>(parent);
}

CStr COptionsReportType::GetOutputTitle(int) const { return CStr(text::GasOptionsReportName); }

bool COptionsReportType::CalculateData(const GADList&, int count) { return HasDataSet(*this, count); }

CReportDataItemBase* COptionsReportType::BuildReport(int, CReportModel& model, CReportTypeData* page,
                                                     const GADList& dataSets, CReportDataItemBase* previous) {
  const GAD* first = dataSets.GetAt(0);
  if (!first || !first->GetSample()) return DoError(page, model, previous);
  // The listing only reads the report options, which the run holds as constant.
  auto* reports = const_cast<CReportOptionsBase*>(first->GetReportOptions());
  return first->GetSample()->BuildOptionsSection(page, model, reports, previous);
}

void COptionsReportType::SetDefaults() {
  CReportType::SetDefaults();
  pageFlag = 1;
}

bool COptionsReportType::ReadData(ByteReader& in) {
  if (!CReportType::ReadData(in)) return false;
  if (StoredVersion() == 1) {
    // A block that no program reads any more: a byte, a count, a word and one string more than the count.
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
  return in.Read(pageFlag);
}

bool COptionsReportType::WriteData(ByteWriter& out) const {
  CReportType::WriteData(out);
  return out.Write(pageFlag);
}
