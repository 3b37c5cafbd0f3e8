#include "report_model/report_list_base.h"

int CReportListBase::FindReportTypeIndex(ReportId id) const {
  for (int position = 0; position < GetCount(); ++position) {
    if (GetAt(position) && GetAt(position)->GetOptionCode() == id) return position;
  }
  return kNotFound;
}

void CReportListBase::FillFrom(const CReportListBase& source, CCoordSubset* parent) {
  RemoveAll();
  source.CloneTo(*this, parent);
}

CReportListBase& CReportListBase::CloneTo(CReportListBase& target, CCoordSubset* parent) const {
  target.SetOwning(true);
  for (const CReportTypeBase* type : *this) target.Adopt(type->CreateInstance(parent));
  return target;
}

std::unique_ptr<CReportListBase> CReportListBase::NewClone(CCoordSubset* parent) const {
  return std::make_unique<CReportListBase>(*this, parent);
}

CReportListBase& CReportListBase::CopyTo(CReportListBase& target) const {
  target.SetOwning(false);
  for (CReportTypeBase* type : *this) target.Add(type);
  return target;
}

std::unique_ptr<CReportListBase> CReportListBase::NewCopy() const {
  auto copy = std::make_unique<CReportListBase>();
  CopyTo(*copy);
  return copy;
}

void CReportListBase::ResetErrors() const {
  for (CReportTypeBase* type : *this) type->ResetErrors();
}
