#include "gasads_reports/legacy_files.h"

#include <algorithm>
#include <array>
#include <vector>

#include "foundation/file_spec.h"
#include "foundation/format.h"
#include "gasads_reports/bjh/bjh_report_type.h"
#include "gasads_reports/report_options.h"
#include "gasads_reports/report_type.h"
#include "gasads_reports/summary/summary_report.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "platform/file_system.h"
#include "report_model/report_options_base.h"
#include "samples/sample_status.h"
#include "texts/legacy_files.h"
#include "ui_framework/files/file_selector_options.h"

namespace {

constexpr int kPathLengthInLog = 54;

void ImportOptionsA(CReportOptionsSubset& options, CStr& messages, const CStr& title, ByteSpan record,
                    const CStr& adsorptive) {
  options.ImportLayoutAOptions(messages, title, record, adsorptive);
}

void ImportOptionsB(CReportOptionsSubset& options, CStr& messages, const CStr& title, ByteSpan record,
                    const CStr& adsorptive) {
  options.ImportLayoutBOptions(messages, title, record, adsorptive);
}

void ImportOptionsD(CReportOptionsSubset& options, CStr& messages, const CStr&, ByteSpan record, const CStr&) {
  options.ImportLayoutDOptions(messages, record);
}

using Data = CGasAdsCollectedData;

// Layout C shares layout A's options block; its entered records hold no isotherm.
constexpr std::array<SLegacyFileKind, 4> kKinds{{
    {L".MGD", nullptr, ELegacyLayout::D, &Data::ImportLayoutDRecord, nullptr, ImportOptionsD},
    {nullptr, L"SI", ELegacyLayout::A, &Data::ImportLayoutARecord, &Data::ImportLayoutAEnteredRecord, ImportOptionsA},
    {nullptr, L"SM", ELegacyLayout::B, &Data::ImportLayoutBRecord, &Data::ImportLayoutBEnteredRecord, ImportOptionsB},
    {nullptr, L"SK", ELegacyLayout::C, &Data::ImportLayoutCRecord, nullptr, ImportOptionsA},
}};

TextId FaultText(ELegacyFault fault) {
  switch (fault) {
    case ELegacyFault::TooShort:
      return text::LegacyFileTooShort;
    case ELegacyFault::CountBeyondRoom:
      return text::LegacyFileCountBeyondRoom;
    case ELegacyFault::UnterminatedText:
      return text::LegacyFileUnterminatedText;
    case ELegacyFault::NoWeight:
      return text::LegacyFileNoWeight;
    case ELegacyFault::NoData:
      return text::LegacyFileNoData;
    case ELegacyFault::None:
      break;
  }
  return TextId::None;
}

/// The report types of a sample's options, as the conversion of version-1 point flags sees them.
class CSampleVersion1Reports final : public CVersion1Reports {
 public:
  explicit CSampleVersion1Reports(CReportOptionsSubset& options) : options_(options) {}

  CPressureRange* FindPressureRange(std::uint16_t id) override {
    CReportType* type = options_.GetReports().FindGasReportType(id);
    return type ? &type->GetPressureRange() : nullptr;
  }

  void SetSinglePointPressures(double adsorption, double desorption) override {
    auto* summary = dynamic_cast<CSummaryReportType*>(options_.GetReports().FindGasReportType(report_id::Summary));
    if (!summary) return;
    summary->SetSinglePointPressure(CSummaryReportType::AdsorptionPoreVolume, adsorption);
    summary->SetSinglePointPressure(CSummaryReportType::DesorptionPoreVolume, desorption);
  }

  std::optional<double> GetTranspirationDiameter() const override {
    if (!options_.IsThermalTranspirationOn()) return std::nullopt;
    return options_.GetTubeDiameter();
  }

 private:
  CReportOptionsSubset& options_;
};

/// Moves the notes that the report types left while they took their options into the log, each once, as a remark.
void LogReportTypeNotes(ReportList& reports, CStr& log) {
  std::vector<CStr> notes;
  for (int position = 0; position < reports.GetCount(); ++position) {
    auto* bjh = dynamic_cast<CBJHBaseReportType*>(reports.GetReportType(position));
    if (!bjh || bjh->GetImportMessage().IsEmpty()) continue;
    CStr note = bjh->GetImportMessage();
    bjh->GetImportMessage() = CStr();
    if (std::find(notes.begin(), notes.end(), note.Trim()) == notes.end()) notes.push_back(note);
  }
  for (const CStr& note : notes) log += L"    " + note + L"\n";
}

}  // namespace

std::span<const SLegacyFileKind> LegacyFileKinds() { return kKinds; }

const SLegacyFileKind* FindLegacyFileKind(const CFileSpec& file) {
  for (const SLegacyFileKind& kind : kKinds) {
    if (kind.extension && file.GetExtension().EqualsNoCase(kind.extension)) return &kind;
  }
  const CStr prefix = file.GetBaseName().Left(2);
  for (const SLegacyFileKind& kind : kKinds) {
    if (kind.prefix && prefix.EqualsNoCase(kind.prefix)) return &kind;
  }
  return nullptr;
}

bool ImportLegacySampleFile(CGasAdsSample& sample, CStr& log, const CFileSpec& source) {
  const CStr where = source.GetCompactPath(kPathLengthInLog);
  const auto refuse = [&](TextId reason) {
    log += LoadFormat(reason) % where;
    return false;
  };
  const SLegacyFileKind* kind = FindLegacyFileKind(source);
  if (!kind) return refuse(text::LegacyFileUnknown);
  const std::optional<Bytes> bytes = ReadWholeFile(source.GetPath());
  if (!bytes) return refuse(text::LegacyFileNotRead);
  ByteSpan record = *bytes;
  // The driver software wrote a record of fixed size; what follows it is not the sample's.
  if (kind->layout == ELegacyLayout::D) record = record.first(std::min(record.size(), kLayoutDBytes));
  if (const ELegacyFault fault = CheckLegacyRecord(kind->layout, record); fault != ELegacyFault::None)
    return refuse(FaultText(fault));

  const bool entered = kind->layout != ELegacyLayout::D && record[0] == legacy_status::Entered;
  const auto importData = entered ? kind->importEntered : kind->importMeasured;
  if (!importData) return refuse(text::LegacyFileNoData);

  // The points are kept as doses for the sample's mass, so the mass comes first.
  const double weight = LegacySampleWeight(kind->layout, record);
  CGasAdsSmpInfo& information = sample.GetSampleInformation();
  information.Mass.SampleMass.Value() = weight;
  information.StatusWord = entered ? CollectedDataType::Entered : CollectedDataType::Collected;
  sample.SetTypeWord(entered ? sample_status::Entered : sample_status::Complete);
  // Readings that the data did not use would leave every point at the entered Po.
  const bool readings = LegacyRecordFillsPo(kind->layout, record);
  if (readings) sample.GetAnalysisCond().poAndT.poMode = PoAndTDC::PoMeasuredEach;
  CGasAdsCollectedData& data = sample.GetGasCollectedData();
  data.FollowConditionsWhileEmpty();
  (data.*importData)(record, log);

  if (auto* options = dynamic_cast<CReportOptionsSubset*>(sample.GetReportOptions())) {
    kind->importOptions(*options, log, source.GetFileName(), record, sample.GetAdsorptive().Formula);
    LogReportTypeNotes(options->GetReports(), log);
  }
  log += LoadFormat(text::LegacyFileKeptDefaults) % information.Mass.SampleMass.GetEditText();
  if (readings && data.GetPoAndT().poMode == PoAndTDC::PoMeasuredEach) log += text::LegacyFilePoReadings;
  return true;
}

bool UpgradeVersion1Flags(CGasAdsSample& sample) {
  auto* options = dynamic_cast<CReportOptionsSubset*>(sample.GetReportOptions());
  if (!options) return false;
  CSampleVersion1Reports reports(*options);
  CGasAdsCollectedData& data = sample.GetGasCollectedData();
  return data.GetPressureTable().UpgradeVersion1Flags(reports, data);
}

void RegisterLegacyFileTypes() {
  SetConvertFileTypes(
      {{text::ConvertMgdFiles, text::ConvertMgdPattern, 0}, {text::ConvertDatFiles, text::ConvertDatPattern, 1}});
}
