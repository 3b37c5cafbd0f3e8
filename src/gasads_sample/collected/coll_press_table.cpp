#include "gasads_sample/collected/coll_press_table.h"

namespace {

enum Version : std::uint8_t { WithoutSelectionFlag = 3 };

/// Exclusion bit 30 belongs to the analysis and is not copied with the user's exclusions.
constexpr int kCopiedFlagBits = 30;

}  // namespace

CGasCollPressTable::CGasCollPressTable() {
  points_.SetPressureMode(1);
  CGasCollPressTable::SetDefaults();
}

void CGasCollPressTable::SetDefaults() {
  points_.RemoveAll();
  points_.SetDefaults();
  turnCount_ = 0;
  stateWord_ = 0;
}

bool CGasCollPressTable::WriteData(ByteWriter& out) const { return out.Write(points_, turnCount_, stateWord_); }

bool CGasCollPressTable::ReadData(ByteReader& in) {
  if (!in.Read(points_)) return false;
  in.Read(turnCount_, stateWord_);
  if (StoredVersion() < WithoutSelectionFlag) in.Read(version1Selection_);
  return in.Good();
}

int CGasCollPressTable::GetDesorptionCount() const {
  const int count = GetPointCount() - turnCount_;
  return mode4Flag_ ? count : count + 1;
}

int CGasCollPressTable::GetAdsorptionCount() const {
  return static_cast<std::uint16_t>(GetPointCount() - GetDesorptionCount());
}

void CGasCollPressTable::SetPoint(int index, double absolutePressure, double dosed, std::uint16_t group,
                                  bool adsorption) {
  if (index < 0) return;
  points_.SetCount(index + 1);
  if (points_.GetCount() <= index) return;
  CPressureData& point = points_[index];
  point[CPressureData::AbsolutePressure] = absolutePressure;
  point[CPressureData::QuantityDosed] = dosed;
  point.option = group;
  const int count = index + 1;
  if (adsorption && count > turnCount_) turnCount_ = static_cast<std::uint16_t>(count);
  if (turnCount_ > count) turnCount_ = static_cast<std::uint16_t>(count);
}

bool CGasCollPressTable::AppendPoint(double absolutePressure, double relativePressure, double adsorbed, double dosed) {
  const double previous = points_.IsEmpty() ? 0 : points_[points_.GetCount() - 1][CPressureData::RelativePressure];
  if (!points_.Add(CPressureData(absolutePressure, relativePressure, adsorbed, dosed))) return false;
  if (relativePressure > previous) turnCount_ = static_cast<std::uint16_t>(points_.GetCount());
  return true;
}

void CGasCollPressTable::ResetToOnePoint() {
  SetDefaults();
  points_.RemoveAll();
  points_.Add(CPressureData(0, 0, 0, 0));
  turnCount_ = 1;
}

namespace {

/// Arrays longer than the table are filled as far as it goes.
int ArrayCount(std::size_t size, int points) { return static_cast<int>(std::min<std::size_t>(size, points)); }

}  // namespace

int CGasCollPressTable::GetPointArrays(std::span<double> relative, std::span<double> adsorbed) const {
  if (points_.IsEmpty()) return 0;
  const int count = ArrayCount(std::min(relative.size(), adsorbed.size()), GetPointCount());
  for (int i = 0; i < count; ++i) {
    relative[i] = points_[i][CPressureData::RelativePressure];
    adsorbed[i] = points_[i][CPressureData::QuantityAdsorbed];
  }
  return count;
}

int CGasCollPressTable::GetPointArrays(std::span<double> absolute) const {
  if (points_.IsEmpty()) return 0;
  const int count = ArrayCount(absolute.size(), GetPointCount());
  for (int i = 0; i < count; ++i) absolute[i] = points_[i][CPressureData::AbsolutePressure];
  return count;
}

int CGasCollPressTable::GetPointArrays(std::span<std::uint16_t> groups) const {
  if (points_.IsEmpty()) return 0;
  const int count = ArrayCount(groups.size(), GetPointCount());
  for (int i = 0; i < count; ++i) groups[i] = points_[i].option;
  return count;
}

int CGasCollPressTable::CopyExclusions(const CGasCollPressTable& other) {
  const int count = std::min(other.GetPointCount(), GetPointCount());
  for (int i = 0; i < count; ++i) {
    for (int bit = 0; bit < kCopiedFlagBits; ++bit) points_[i].SetFlag(bit, other.points_[i].TestFlag(bit));
  }
  return other.GetPointCount();
}

bool CGasCollPressTable::MergeFrom(const CGasCollPressTable& other) {
  turnCount_ = other.turnCount_;
  mode4Flag_ = other.mode4Flag_;
  const int own = GetPointCount();
  if (other.GetPointCount() < own) return false;
  for (int i = own; i < other.GetPointCount(); ++i) points_.Add(other.points_[i]);
  if (GetPointCount() != other.GetPointCount()) return false;
  for (int i = 0; i < own; ++i) {
    for (const int column : {CPressureData::AbsolutePressure, CPressureData::QuantityDosed})
      points_[i][column] = other.points_[i][column];
    points_[i].option = other.points_[i].option;
  }
  return true;
}

CReportDataItemBase* CGasCollPressTable::AddToReport(CReportTypeData* page, CReportModel& model,
                                                     CReportDataItemBase* previous, bool entered,
                                                     const CExportOpts& options) const {
  return points_.BuildCollectedTable(page, model, previous, entered, &options);
}
