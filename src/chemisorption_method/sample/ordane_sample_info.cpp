#include "chemisorption_method/sample/ordane_sample_info.h"

#include "report_model/export_opts.h"
#include "texts/samples.h"

namespace {

enum Version { WithExtension = 15, WithMassInBase = 18 };
constexpr SubsetType kSubsetType = 500;
constexpr int kExtensionWithMetals = 2;

}  // namespace

COrdaneSampleInfo::COrdaneSampleInfo(CCoordSubset* sample) : CSampleInformationBase(sample) { Load(); }

SubsetType COrdaneSampleInfo::GetTypeId() const { return kSubsetType; }

TextId COrdaneSampleInfo::GetStatusTextId() const {
  if (StatusWord == CollectedDataType::Collected) return text::DataCollected;
  return StatusWord == CollectedDataType::Entered ? text::DataEntered : TextId::None;
}

void COrdaneSampleInfo::SetDefaults() {
  CSampleInformationBase::SetDefaults();
  metals_.SetDefaults();
}

bool COrdaneSampleInfo::ReadData(ByteReader& in) {
  if (!CSampleInformationBase::ReadData(in)) return false;
  const int extension = StoredVersion() >= WithExtension ? in.U8() : 0;
  if (StoredVersion() >= WithExtension && StoredVersion() < WithMassInBase) ReadOldMass(in);
  if (extension >= kExtensionWithMetals) return in.Read(metals_);
  metals_.SetDefaults();
  return in.Good();
}

void COrdaneSampleInfo::ReadOldMass(ByteReader& in) {
  CSampleMass::EMassType kind{};
  double tube = 0;
  double sample = 0;
  double total = 0;
  in.Read(kind, tube, sample, total);
  Mass = CSampleMass(kind, sample, tube, 1);
}

bool COrdaneSampleInfo::WriteData(ByteWriter& out) const {
  return CSampleInformationBase::WriteData(out) && out.Write(GetExtensionVersion(), metals_);
}

CReportDataItemBase* COrdaneSampleInfo::AddToReport(CReportTypeData* page, CReportModel& model,
                                                    const CExportOpts& options, CReportDataItemBase* previous) {
  previous = CSampleInformationBase::AddToReport(page, model, options, previous);
  return metals_.AddReportTable(page, model, previous, options.headings);
}
