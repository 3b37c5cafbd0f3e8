#include "gasads_reports/report_options.h"

#include "adsorptives/adsorptive_data.h"
#include "chemisorption_reports/q41d_edit_report_type.h"
#include "foundation/storage/subset_types.h"
#include "gasads_reports/admin/admin_reports.h"
#include "gasads_reports/hk/hk_report_type.h"
#include "gasads_reports/params/hk_physical_params.h"
#include "report_model/report_options_table.h"
#include "texts/gas_reports.h"
#include "texts/units.h"

namespace {

enum Version : std::uint8_t { Flat = 1, WithBaseRecord = 2, WithPoreData = 4, Current = WithPoreData };

constexpr size_t kOldDescriptionBytes = 41;
constexpr size_t kOldTitleBytes = 51;

/// Where the report choices stand in the records of older instruments.
constexpr size_t kLegacyOptionBlock = 202;
/// The report types tell the option block of layout B by this variant.
constexpr int kLayoutBVariant = 1;

/// A byte of an old record; what lies beyond its end reads as 0.
std::uint8_t At(ByteSpan record, size_t offset) { return offset < record.size() ? record[offset] : 0; }
bool IsSet(ByteSpan record, size_t offset) { return At(record, offset) != 0; }
bool IsEitherSet(ByteSpan record, size_t first, size_t second) { return IsSet(record, first) || IsSet(record, second); }

}  // namespace

CReportOptionsSubset::CReportOptionsSubset(const CReportListBase& catalogue, CFileManager* manager,
                                           const CFileSpec& path, EAccessMode mode)
    : CReportOptionsBase(manager, path, mode, std::make_unique<ReportList>()) {
  GetReportList().FillFrom(catalogue, this);
  Load();
}

CReportOptionsSubset::CReportOptionsSubset(const CReportListBase& catalogue, CCoordSubset* sample)
    : CReportOptionsBase(std::make_unique<ReportList>(), sample) {
  GetReportList().FillFrom(catalogue, this);
  Load();
}

SubsetType CReportOptionsSubset::GetTypeId() const { return subset_type::GasAdsReportOptions; }

std::uint8_t CReportOptionsSubset::GetVersion() const { return Current; }

CReportType* CReportOptionsSubset::GetSelectedReport(int n) const {
  return dynamic_cast<CReportType*>(GetSelectedReportType(n));
}

bool CReportOptionsSubset::SetTubeDiameter(double diameter) {
  if (!(diameter >= kMinTubeDiameter && diameter <= kMaxTubeDiameter)) return false;
  tubeDiameter_ = diameter;
  return true;
}

void CReportOptionsSubset::SetDefaults() {
  tubeDiameter_ = kDefaultTubeDiameter;
  thermalTranspiration_ = false;
  poreData_.SetDefaults();
  CReportOptionsBase::SetDefaults();
  NameNewOptionsFile();
}

bool CReportOptionsSubset::ReadData(ByteReader& in) {
  if (StoredVersion() == Flat) return ReadFirstVersion(in);
  if (!CReportOptionsBase::ReadData(in)) return false;
  in.Read(tubeDiameter_, AsFlag16(thermalTranspiration_));
  poreData_.SetDefaults();
  if (StoredVersion() >= WithPoreData) in.Read(poreData_);
  return in.Good();
}

bool CReportOptionsSubset::WriteData(ByteWriter& out) const {
  return CReportOptionsBase::WriteData(out) && out.Write(tubeDiameter_, AsFlag16(thermalTranspiration_), poreData_);
}

// The first records kept the base's fields among their own, and report ids that later programs no longer have.
bool CReportOptionsSubset::ReadFirstVersion(ByteReader& in) {
  const int count = in.U16();
  if (count > kMaxSelected) return in.Fail();
  std::vector<ReportId> stored(kMaxSelected);
  for (ReportId& id : stored) id = in.U16();
  stored.resize(count);
  SetDescription(in.FixedNarrow(kOldDescriptionBytes));
  SReportHeaderOptions& header = GetHeaderOptions();
  header = {};
  header.title = in.FixedNarrow(kOldTitleBytes);
  in.Read(tubeDiameter_, AsFlag16(thermalTranspiration_));
  in.Skip(sizeof(std::uint16_t));
  SetHeaderValues(0, in.U16());
  GetOverlays().SetDefaults();
  if (in.Good()) in.Read(GetOverlays());
  if (in.Good()) SkipOldTextBlock(in);
  poreData_.SetDefaults();

  ClearSelection();
  for (ReportId id : stored) {
    CReportType* type = GetReports().FindGasReportType(id);
    if (!type) continue;
    AddSelected(id);
    type->NoteOldSelection(true);
  }
  if (CReportType* summary = GetReports().FindGasReportType(report_id::Summary)) summary->ApplyLegacySelection();
  // Those records had no logo; the title always showed.
  header.showTitle = true;
  header.showLogo = false;
  return in.Good();
}

void CReportOptionsSubset::AddOwnOptions(CReportOptionsTable& table) const {
  if (!HasFeature(EFeature::ThermalTranspiration)) return;
  table.AddYesNo(text::ThermalTranspirationLabel, IsThermalTranspirationOn());
  if (IsThermalTranspirationOn())
    table.AddFixed(text::TubeDiameterLabel, 2, tubeDiameter_, CStr(text::UnitTubeDiameter));
}

void CReportOptionsSubset::SelectHKAdsorptive(const CGasAdsAdsorptiveData& adsorptive) {
  auto* report = dynamic_cast<CHorvathKawazoe*>(GetReports().FindGasReportType(report_id::HorvathKawazoe));
  if (!report) return;
  CHKPhysicalParams* parameters = &report->GetPhysicalParams();
  // The parameters are found by the formula, as the data sets of a run name their gas.
  const CStr& name = adsorptive.Formula;
  if (name.IsEmpty()) return;
  if (parameters->FindAdsorptive(name) < 0) {
    CPhysParameter row;
    row.SetName(name);
    parameters->StoreAdsorptive(row);
  }
  parameters->SetAdsorptiveName(name);
}

int CReportOptionsSubset::SelectOnlySampleLog() {
  const ReportList& reports = GetReports();
  for (int position = 0; position < reports.GetCount(); ++position) {
    const CReportTypeBase* type = reports.GetReportType(position);
    if (type->GetTypeId() == subset_type::GasSampleLogReport) {
      AddSelected(type->GetOptionCode());
    } else {
      RemoveSelected(type->GetOptionCode());
    }
  }
  return reports.GetCount();
}

void CReportOptionsSubset::ReplaceSelection(std::initializer_list<std::pair<ReportId, bool>> choices) {
  ClearSelection();
  for (const auto& [id, chosen] : choices) {
    if (chosen) AddSelected(id);
  }
}

void CReportOptionsSubset::TakeLegacyNameAndTitle(ByteSpan block, const CStr& title) {
  ByteReader in(block);
  SetDescription(in.FixedNarrow(std::min(block.size(), kOldDescriptionBytes)));
  GetHeaderOptions().title = title;
  SetHeaderValues(0, 0);
}

namespace {

/// Has every report type that can take its own options from an old record do so.
template <class Import>
void ImportReportTypeOptions(ReportList& reports, Import import) {
  for (int position = 0; position < reports.GetCount(); ++position) {
    CReportTypeBase* type = reports.GetReportType(position);
    if (auto* editable = dynamic_cast<CQ41DEditReportType*>(type ? type->GetEditInterface() : nullptr))
      import(*editable);
  }
}

ByteSpan OptionBlock(ByteSpan record) {
  return record.size() > kLegacyOptionBlock ? record.subspan(kLegacyOptionBlock) : ByteSpan();
}

}  // namespace

void CReportOptionsSubset::ImportLayoutAOptions(CStr& /*messages*/, const CStr& title, ByteSpan record,
                                                const CStr& adsorptive) {
  using namespace report_id;
  const ByteSpan block = OptionBlock(record);
  TakeLegacyNameAndTitle(block, title);
  thermalTranspiration_ = false;
  const bool fits = IsSet(block, 27);
  ReplaceSelection({{Isotherm, IsEitherSet(block, 25, 26)},
                    {Bet, fits && IsEitherSet(block, 52, 53)},
                    {Langmuir, fits && IsEitherSet(block, 70, 71)},
                    {TPlot, IsSet(block, 28)},
                    {BjhAdsorption, IsSet(block, 29)},
                    {BjhDesorption, IsSet(block, 30)},
                    {Summary, IsSet(block, 33)}});
  ImportReportTypeOptions(
      GetReports(), [&](CQ41DEditReportType& type) { type.ImportLegacyOptions(GetReportList(), block, adsorptive); });
}

void CReportOptionsSubset::ImportLayoutBOptions(CStr& /*messages*/, const CStr& title, ByteSpan record,
                                                const CStr& adsorptive) {
  using namespace report_id;
  const ByteSpan block = OptionBlock(record);
  TakeLegacyNameAndTitle(block, title);
  thermalTranspiration_ = IsSet(block, 25);
  if (block.size() >= 30) {
    ByteReader in(block.subspan(26, 4));
    SetTubeDiameter(in.F32());
  }
  const bool fits = IsSet(block, 38);
  ReplaceSelection({{Isotherm, IsEitherSet(block, 36, 37)},
                    {Bet, fits && IsEitherSet(block, 66, 68)},
                    {Langmuir, fits && IsEitherSet(block, 88, 90)},
                    {TPlot, IsSet(block, 39)},
                    {HorvathKawazoe, IsSet(block, 40)},
                    {Dubinin, IsSet(block, 41)},
                    {MpMethod, IsSet(block, 42)},
                    {Summary, IsSet(block, 43)}});
  ImportReportTypeOptions(GetReports(), [&](CQ41DEditReportType& type) {
    type.ImportLegacyOptions(GetReportList(), block, kLayoutBVariant, adsorptive);
  });
}

void CReportOptionsSubset::ImportLayoutDOptions(CStr& /*messages*/, ByteSpan record) {
  using namespace report_id;
  const bool pores = IsSet(record, 8349);
  ReplaceSelection({{Isotherm, true},
                    {Bet, IsSet(record, 8296)},
                    {Langmuir, IsSet(record, 8297)},
                    {TPlot, IsSet(record, 8299)},
                    {BjhAdsorption, pores && (At(record, 8372) & 1) != 0},
                    {BjhDesorption, pores && (At(record, 8372) & 2) != 0},
                    {Summary, true}});
  ImportReportTypeOptions(GetReports(),
                          [&](CQ41DEditReportType& type) { type.ImportLegacyOptions(GetReportList(), record); });
}
