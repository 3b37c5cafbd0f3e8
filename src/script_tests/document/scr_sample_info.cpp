#include "script_tests/document/scr_sample_info.h"

#include "foundation/storage/subset_types.h"
#include "report_model/items/report_rect.h"
#include "report_model/report_options_table.h"
#include "texts/chem_sample.h"
#include "texts/script_tests.h"

namespace {

/// Records before it end with the base's fields.
constexpr std::uint8_t kFirstWithTail = 16;
constexpr std::uint8_t kTailVersion = 1;

}  // namespace

CScrSampleInfo::CScrSampleInfo(int kind, CCoordSubset* document) : CSampleInformationBase(document), kind_(kind) {
  Load();
}

SubsetType CScrSampleInfo::GetTypeId() const { return subset_type::ScriptTestInfo; }

void CScrSampleInfo::SetDefaults() {
  Prompt[0] = CStr(L"Test");
  Prompt[1] = CStr(L"Operator");
  for (int field = 0; field < 3; ++field) FieldValue[field].Empty();
  Omit2 = false;
  Omit3 = true;
  askBeforeRun = false;
  count = kDefaultCount;
}

bool CScrSampleInfo::ReadData(ByteReader& in) {
  askBeforeRun = false;
  count = kDefaultCount;
  if (!CSampleInformationBase::ReadData(in)) return false;
  if (StoredVersion() < kFirstWithTail) return true;
  in.U8();  // Any version of the tail reads alike.
  in.Read(AsFlag16(askBeforeRun), count);
  return in.Good();
}

bool CScrSampleInfo::WriteData(ByteWriter& out) const {
  CSampleInformationBase::WriteData(out);
  return out.Write(kTailVersion, AsFlag16(askBeforeRun), count);
}

CReportDataItemBase* CScrSampleInfo::AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts&,
                                                 CReportDataItemBase* previous) {
  CReportOptionsTable list(page, previous, CStr(text::SampleInformationSection), kReportLeft, kReportRight, model);
  list.SetLabelFraction(0.5);
  list.AddRow(GetPrompt(1), GetFieldValue(1));
  if (!IsFieldOmitted(2)) list.AddRow(GetPrompt(2), GetFieldValue(2));
  return list.GetItem();
}
