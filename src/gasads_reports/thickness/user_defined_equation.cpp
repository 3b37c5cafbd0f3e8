#include "gasads_reports/thickness/user_defined_equation.h"

#include <locale>
#include <sstream>

#include "foundation/format.h"
#include "platform/user_locale.h"
#include "report_model/report_options_table.h"
#include "texts/thickness_curves.h"
#include "units/value_types/result_values.h"

namespace {

constexpr size_t kStoredPointBytes = 18;
constexpr size_t kNarrowTitleBytes = 40;
constexpr double kMargin = 1e-7;
constexpr double kDefaultPressure = 1e-9;

}  // namespace

UserDefinedEquation::UserDefinedEquation() : Equation(0, 0, 0, eUserDefined, text::UserDefinedCurveName) {
  UserDefinedEquation::SetDefaults();
}

void UserDefinedEquation::SetDefaults() {
  points_.RemoveAll();
  points_.Add({kDefaultPressure, DThickness().GetValue()});
  rebuild_ = true;
  title_ = CStr(text::UserDefinedCurveName);
}

bool UserDefinedEquation::ReadData(ByteReader& in) {
  points_.RemoveAll();
  rebuild_ = true;
  const size_t count = in.Count16(kStoredPointBytes);
  for (size_t i = 0; i < count && in.Good(); ++i) {
    CKQPoint point;
    if (in.Read(point)) points_.Add(point);
  }
  if (StoredVersion() >= 4) {
    in.Read(title_);
  } else if (StoredVersion() == 3) {
    title_ = in.FixedNarrow(kNarrowTitleBytes);
  } else {
    title_ = CStr(text::UserDefinedCurveName);
  }
  return in.Good();
}

bool UserDefinedEquation::WriteData(ByteWriter& out) const {
  out.U16(static_cast<uint16_t>(points_.GetCount()));
  for (const CKQPoint& point : points_) out.Write(point);
  return out.Write(title_);
}

double UserDefinedEquation::CalcThickness(double x) const {
  if (points_.IsEmpty()) return -1;
  if (x - points_[0].x < -kMargin || x - points_[points_.GetCount() - 1].x > kMargin) return -1;
  if (rebuild_) {
    interpolator_.Prepare(points_, points_.GetCount());
    rebuild_ = false;
  }
  return interpolator_.IsValid() ? interpolator_.ValueAt(x) : -1;
}

void UserDefinedEquation::AddCoefficientRows(CReportOptionsTable& list) const {
  list.AddLabelIdRow(text::UserDefinedRowsHeading, L" ");
  for (int i = 0; i < points_.GetCount(); ++i) {
    list.AddRow(Format(L"%d: %s", DecimalPoint()) % (i + 1) % DPressureRel(points_[i].x).GetDisplayText(),
                DThickness(points_[i].y).GetDisplayText());
  }
}

void UserDefinedEquation::AddPoint(const CKQPoint& point) {
  points_.Add(point);
  rebuild_ = true;
}

UserDefinedEquation::ETaken UserDefinedEquation::TakeThicknessText(std::string_view text) {
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  PointTable points;
  bool whole = true;
  while (points.GetCount() < kMostPoints && !(in >> std::ws).eof()) {
    double pressure = 0;
    double thickness = 0;
    if (!(in >> pressure >> thickness)) {
      whole = false;
      break;
    }
    DPressureRel x;
    DThickness y;
    x.SetConverted(pressure);
    y.SetConverted(thickness);
    points.Add({x.GetValue(), y.GetValue()});
  }
  // A thickness that does not grow with pressure would give pores of no width or of a negative one.
  if (!RisesStrictly(points)) return ETaken::Refused;
  if (points.GetCount() < 2) return ETaken::TooFew;
  points_ = std::move(points);
  rebuild_ = true;
  return whole ? ETaken::Whole : ETaken::Cut;
}

void UserDefinedEquation::WriteFormula(std::wostream& out) const { out << *this; }

std::wostream& operator<<(std::wostream& out, const UserDefinedEquation& equation) {
  out << CStr(text::UserDefinedFormula) << equation.GetTitle() << L'\0';
  return out;
}
