#include "gasads_sample/conditions/pressure_table.h"

#include "gasads_sample/catalogue.h"

CPressureTable::CPressureTable(const CReportListBase* reports)
    : CPressureTableBase(reports ? reports : &GetGasAdsCatalogue()) {
  CPressureTable::SetDefaults();
}

CPressureTable& CPressureTable::operator=(const CPressureTable& other) {
  if (this == &other) return *this;
  CopyFrom(other);
  stateWord_ = other.stateWord_;
  return *this;
}

bool CPressureTable::AppendPoint(const CPressureData& point) {
  const int count = GetCount();
  if (SetCount(count + 1) <= count) return false;
  GetAt(count) = point;
  return true;
}

void CPressureTable::SetDefaults() {
  RemoveAll();
  stateWord_ = 0;
}

bool CPressureTable::ReadData(ByteReader& in) { return CPressureTableBase::ReadData(in) && in.Read(stateWord_); }

bool CPressureTable::WriteData(ByteWriter& out) const {
  return CPressureTableBase::WriteData(out) && out.Write(stateWord_);
}
