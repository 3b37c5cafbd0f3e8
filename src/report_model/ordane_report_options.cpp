#include "report_model/ordane_report_options.h"

#include "foundation/storage/subset_types.h"
#include "report_model/report_hooks.h"
#include "report_model/report_options_table.h"
#include "texts/report_model.h"

namespace {

enum Version { LastWithOldIds = 3, WithFillerRod = 5, WithDiameter = 6, WithoutMetals = 7, Current = WithoutMetals };

/// Old files number the report types from 120.
constexpr ReportId kOldIdOffset = 880;

}  // namespace

COrdaneROSubset::COrdaneROSubset(const CReportListBase& catalogue, CFileManager* manager, const CFileSpec& path,
                                 EAccessMode mode)
    : CReportOptionsBase(manager, path, mode, std::make_unique<CReportListBase>()) {
  GetReportList().FillFrom(catalogue, this);
  Load();
}

COrdaneROSubset::COrdaneROSubset(const CReportListBase& catalogue, CCoordSubset* sample)
    : CReportOptionsBase(std::make_unique<CReportListBase>(), sample) {
  GetReportList().FillFrom(catalogue, this);
  Load();
}

SubsetType COrdaneROSubset::GetTypeId() const { return subset_type::ChemReportOptions; }

std::uint8_t COrdaneROSubset::GetVersion() const { return Current; }

void COrdaneROSubset::SetDefaults() {
  fillerRod_ = true;
  fillerRodDiameter_.SetDefault();
  oldMetalTable_.reset();
  CReportOptionsBase::SetDefaults();
  NameNewOptionsFile();
}

void COrdaneROSubset::ConvertSelection(std::vector<ReportId>& selected) const {
  if (StoredVersion() > LastWithOldIds) return;
  for (ReportId& id : selected) id += kOldIdOffset;
}

bool COrdaneROSubset::ReadData(ByteReader& in) {
  if (!CReportOptionsBase::ReadData(in)) return false;
  oldMetalTable_.reset();
  if (StoredVersion() < WithoutMetals) {
    const auto& create = GetReportHooks().createOldMetalTable;
    if (!create) return in.Fail();
    oldMetalTable_ = create();
    in.Read(*oldMetalTable_);
  }
  fillerRod_ = StoredVersion() >= WithFillerRod && in.Flag16();
  fillerRodDiameter_.SetDefault();
  if (StoredVersion() >= WithDiameter) in.Read(fillerRodDiameter_);
  return in.Good();
}

bool COrdaneROSubset::WriteData(ByteWriter& out) const {
  return CReportOptionsBase::WriteData(out) && out.Write(AsFlag16(fillerRod_), fillerRodDiameter_);
}

void COrdaneReportOptions::AddOwnOptions(CReportOptionsTable& table) const {
  table.AddYesNo(text::FillerRodLabel, GetFillerRod());
  if (GetFillerRod()) AddLabelledValueById(table, text::FillerRodDiameterLabel, GetFillerRodDiameter());
}
