#include "adsorptives/pressure_table_base.h"

#include <algorithm>
#include <cmath>

#include "adsorptives/mass_spec_table.h"
#include "report_model/report_list_base.h"
#include "report_model/report_type_base.h"

namespace {

constexpr double kSameTargetTolerance = 1e-9;
/// A smaller turn of the pressure is noise, not the end of a branch.
constexpr double kSweepTolerance = 0.00004;

bool IsSameTarget(double a, double b) { return std::abs(a - b) < kSameTargetTolerance; }

/// Report types own pressure tables, so a table that cloned them would never be done.
std::unique_ptr<CReportListBase> Share(const CReportListBase* reports) {
  auto shared = std::make_unique<CReportListBase>();
  if (reports) reports->CopyTo(*shared);
  return shared;
}

SDosingPoint DosingPoint(double pressure, const CPressureData& row) {
  return {DPressureAbs(pressure * CPressureTableBase::kAbsolutePressureScale), DPressureRel(pressure),
          DVolumeAds(row.doseIncrement.GetValue()), DEquilibrationInterval(row.equilibrationInterval.GetValue())};
}

}  // namespace

CPressureTableBase::CPressureTableBase(const CReportListBase* reports) : reports_(Share(reports)) {
  CPressureTableBase::PruneReportList();
}

CPressureTableBase::CPressureTableBase(const CPressureTableBase& other)
    : TDynamicTableDC(other),
      AssignmentTable(other),
      pressureMode_(other.pressureMode_),
      modeOverride_(other.modeOverride_),
      reports_(Share(other.reports_.get())),
      gases_(other.gases_) {}

CPressureTableBase& CPressureTableBase::operator=(const CPressureTableBase& other) {
  if (this != &other) CPressureTableBase::CopyFrom(other);
  return *this;
}

CPressureTableBase::~CPressureTableBase() = default;

void CPressureTableBase::CopyFrom(const CPressureTableBase& other) {
  TDynamicTableDC::operator=(other);
  AssignmentTable::operator=(other);
  pressureMode_ = other.pressureMode_;
  modeOverride_ = other.modeOverride_;
  reports_ = Share(other.reports_.get());
  gases_ = other.gases_;
}

int CPressureTableBase::PruneReportList() {
  for (int i = reports_->GetCount() - 1; i >= 0; --i) {
    if (!reports_->GetAt(i)->GetPressurePointFlag()) reports_->RemoveAt(i);
  }
  return reports_->GetCount();
}

void CPressureTableBase::SetAllPointFlags(bool on) {
  for (CPressureData& row : *this) row.SetAllFlags(on);
}

AssignmentData& CPressureTableBase::GetAssignmentData(int row) {
  AssignmentData& data = GetAt(row);
  data.SetFlagBitNumber(GetFlagBitNumber());
  data.SetColumnSelector(GetColumnSelector());
  return data;
}

void CPressureTableBase::SetFlagBitNumber(int bit) {
  AssignmentTable::SetFlagBitNumber(bit);
  for (CPressureData& row : *this) row.SetFlagBitNumber(bit);
}

void CPressureTableBase::SetColumnSelector(int column) {
  AssignmentTable::SetColumnSelector(column);
  for (CPressureData& row : *this) row.SetColumnSelector(column);
}

std::uint16_t CPressureTableBase::SetPressureModeIfEmpty(std::uint16_t mode) {
  if (IsEmpty()) pressureMode_ = mode;
  return pressureMode_;
}

const SNumericFormat& CPressureTableBase::GetAbsoluteFormat() const {
  static const SNumericFormat format = SNumericFormat::Fixed(8, 4);
  return format;
}

const SNumericFormat& CPressureTableBase::GetRelativeFormat() const {
  static const SNumericFormat format = SNumericFormat::Fixed(11, 9);
  return format;
}

void CPressureTableBase::SetColumnFrom(const PointTable& points, int coordinate, int column) {
  for (int i = 0; i < GetCount() && i < points.GetCount(); ++i) GetAt(i)[column] = points[i][coordinate];
}

void CPressureTableBase::ConvertColumn0ToThousandths() {
  for (CPressureData& row : *this) {
    row[CPressureData::RelativePressure] = row[CPressureData::AbsolutePressure] / kAbsolutePressureScale;
  }
}

void CPressureTableBase::MakePointTable(PointTable& points, int column, double scale) const {
  points.RemoveAll();
  for (const CPressureData& row : *this) {
    points.Add({row[column], row[CPressureData::QuantityAdsorbed] / (scale > 0 ? scale : 1)});
  }
}

int CPressureTableBase::FindSweepEnd() const {
  int end = 0;  // The highest row so far, and then the lowest.
  int row = 1;
  for (const double direction : {1.0, -1.0}) {
    for (; row < GetCount(); ++row) {
      const double advance = direction * (TargetAt(row) - TargetAt(end));
      if (advance < -kSweepTolerance) break;
      if (advance > 0) end = row;
    }
  }
  return end;
}

int CPressureTableBase::InsertAscending(double target, int& branchEnd) {
  branchEnd = std::clamp(branchEnd, 0, std::max(GetCount() - 1, 0));
  if (IsEmpty()) return InsertTarget(target, 0);
  int row = 0;
  for (; row <= branchEnd; ++row) {
    if (IsSameTarget(TargetAt(row), target)) return row;
    if (target < TargetAt(row)) break;
  }
  row = InsertTarget(target, row);
  if (row >= 0) ++branchEnd;
  return row;
}

int CPressureTableBase::InsertDescending(double target, int& branchStart) {
  if (IsEmpty()) branchStart = 0;
  if (GetCount() == 1)
    return IsSameTarget(TargetAt(0), target) ? 0 : InsertTarget(target, TargetAt(0) > target ? 1 : 0);
  for (int row = std::max(branchStart, 0); row < GetCount(); ++row) {
    if (IsSameTarget(TargetAt(row), target)) return row;
    // A target above the turning point becomes the new one.
    if (target > TargetAt(row)) return InsertTarget(target, row == branchStart ? ++branchStart : row);
  }
  return InsertTarget(target, GetCount());
}

int CPressureTableBase::InsertTarget(double target, int row) {
  return InsertAt(CPressureData(0, target, 0, 0), row) ? row : -1;
}

SDosingPlan CPressureTableBase::ExpandDosingPoints() const {
  // A step that would read like its target is left out.
  const double tolerance = 0.5 * std::pow(10.0, -DPressureRel::Formatter().GetStoredDisplayFormat().precision);
  SDosingPlan plan;
  for (int i = 0; i < GetCount(); ++i) {
    const CPressureData& row = GetAt(i);
    const double start = i == 0 ? 0 : TargetAt(i - 1);
    const double distance = std::abs(TargetAt(i) - start);
    const double step = row.pressureIncrement.GetValue();
    const auto before = std::ssize(plan.points);
    if (step != 0 && !(step > 0 && before + distance / step <= kMaxCount)) {
      plan.refusedRow = i;
      break;
    }

    const bool rising = start < TargetAt(i);
    for (int n = 1; step != 0 && n * step < distance - tolerance; ++n) {
      plan.points.push_back(DosingPoint(rising ? start + n * step : start - n * step, row));
    }
    plan.points.push_back(DosingPoint(TargetAt(i), row));
    if (rising) plan.ascendingCount += std::ssize(plan.points) - before;
  }
  return plan;
}

void CPressureTableBase::SetMassSpecGases(const CMassSpecList& gases) {
  CMassSpecList chosen;
  MergeMassSpecGases(gases, chosen);
  gases_ = chosen;
}

void CPressureTableBase::UpdateMassSpecGases(const CMassSpecList& gases) {
  CMassSpecList chosen;
  for (const SMassSpecGas& gas : gases_) {
    if (gases.IndexOf(gas) >= 0) chosen.Append(gas);
  }
  MergeMassSpecGases(gases, chosen);
  gases_ = chosen;
}

void CPressureTableBase::SetDefaults() {
  std::ranges::fill(*this, CPressureData());
  pressureMode_ = 1;
  modeOverride_ = false;
}

bool CPressureTableBase::ReadData(ByteReader& in) { return TDynamicTableDC::ReadData(in) && FinishRead(in); }

bool CPressureTableBase::ReadOlderLayout(ByteReader& in) {
  const int count = static_cast<int>(in.Count16(1));
  if (!in.Read(Padding{sizeof(std::uint16_t)}, GetDefault(), Padding{1})) return false;
  SetCount(count);
  for (CPressureData& row : *this) {
    if (!row.ReadDataAndMark(in)) return false;
  }
  return FinishRead(in);
}

bool CPressureTableBase::FinishRead(ByteReader& in) {
  modeOverride_ = false;
  if (!in.Read(pressureMode_)) return false;
  AfterRead();
  for (CPressureData& row : *this) row.FlagsFromReportCodes(*reports_);
  return true;
}

bool CPressureTableBase::WriteData(ByteWriter& out) const {
  TDynamicTableDC<CPressureData> rows = *this;
  for (CPressureData& row : rows) row.ReportCodesFromFlags(*reports_);
  return rows.WriteData(out) && out.Write(pressureMode_);
}
