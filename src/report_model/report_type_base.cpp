#include "report_model/report_type_base.h"

#include "report_model/report_run.h"
#include "report_model/stored_text.h"

namespace {

constexpr size_t kOldTextBytes = 80;
constexpr Padding kReserved{4};

}  // namespace

CReportTypeBase::CReportTypeBase(CFileManager* manager, const CFileSpec& path, EAccessMode mode,
                                 const SReportIdentity& identity)
    : CCoordSubset(manager, path, mode) {
  TakeIdentity(identity);
}

CReportTypeBase::CReportTypeBase(CCoordSubset* parent, const SReportIdentity& identity) : CCoordSubset(parent) {
  TakeIdentity(identity);
}

void CReportTypeBase::TakeIdentity(const SReportIdentity& identity) {
  category_ = identity.category;
  usesPressurePoints_ = identity.usesPressurePoints;
  SetReportIdentity(identity.id, identity.title, identity.name);
  defaultName_ = name_;
}

void CReportTypeBase::SetReportIdentity(ReportId id, TextId title, TextId name) {
  id_ = id;
  title_ = title;
  name_ = name;
}

bool CReportTypeBase::UsesPoint(int index, int, int adsorptionCount, int) const { return index < adsorptionCount; }

void CReportTypeBase::AppendScriptData(SScriptDataSeries&, int) {}

CStr CReportTypeBase::GetEntryName(int) const { return GetDefaultName(); }

bool CReportTypeBase::RunEntry(CContainer*, CReportTypeBase&, std::shared_ptr<CReportRun>, CCoordSubset&, int) {
  return false;
}

bool CReportTypeBase::AddError(const CStr& text) {
  if (collectErrors_) errors_.push_back(text);
  return collectErrors_;
}

bool CReportTypeBase::ReportNoDataError() {
  return AddError(L"1001-  INTERNAL ERROR: No sample data items passed to class " + GetTypeKey());
}

bool CReportTypeBase::ReportMemoryError() {
  return AddError(L"1002-  INTERNAL: Memory Exhausted Generating This Report");
}

bool CReportTypeBase::ReadData(ByteReader& in) {
  const bool tagged = IsTaggedTextNext(in);
  const CStr name = ReadStoredText(in, tagged, kOldTextBytes);
  const CStr title = ReadStoredText(in, tagged, kOldTextBytes);
  in.Read(kReserved, Padding{sizeof id_});  // A report type keeps the id that its class gave it.
  const bool usesPressurePoints = in.Flag16();
  // `SetDefaults` could not undo half a read.
  if (!in.Good()) return false;
  name_ = name;
  title_ = title;
  usesPressurePoints_ = usesPressurePoints;
  return true;
}

bool CReportTypeBase::WriteData(ByteWriter& out) const {
  return out.Write(name_, title_, kReserved, id_, AsFlag16(usesPressurePoints_));
}
